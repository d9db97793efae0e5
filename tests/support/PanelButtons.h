#pragma once

// The mouse on a panel's button: the panel draws its buttons and takes their mouse, so the
// clicks go to the panel at the button's place.

#include <orvkit/framework/OrvkitPanelButton.h>

#include <QTest>
#include <QWidget>

namespace orv::test {

inline void ClickButton(const TOrvPanelButton* button, Qt::MouseButton mouse = Qt::LeftButton)
{
    QTest::mouseClick(&button->panel(), mouse, {}, button->geometry().center());
}

inline void PressButton(const TOrvPanelButton* button)
{
    QTest::mousePress(&button->panel(), Qt::LeftButton, {}, button->geometry().center());
}

inline void ReleaseButton(const TOrvPanelButton* button)
{
    QTest::mouseRelease(&button->panel(), Qt::LeftButton, {}, button->geometry().center());
}

} // namespace orv::test
