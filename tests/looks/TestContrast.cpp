#include "looks/LooksControls.h"
#include "support/TextContrast.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace orv::test {
namespace {

enum class TState { Enabled, Disabled, ReadOnly, Focused };

const char* StateName(TState state)
{
    switch (state) {
    case TState::Enabled:
        return "enabled";
    case TState::Disabled:
        return "disabled";
    case TState::ReadOnly:
        return "read-only";
    case TState::Focused:
        return "focused";
    }
    return "?";
}

/// Puts the control in the state; false when the state does not apply to it.
bool Enter(QWidget& window, QWidget& control, TState state)
{
    switch (state) {
    case TState::Enabled:
        return true;
    case TState::Disabled:
        control.setEnabled(false);
        return true;
    case TState::ReadOnly:
        return control.metaObject()->indexOfProperty("ReadOnly") >= 0 && control.setProperty("ReadOnly", true);
    case TState::Focused:
        if (control.focusPolicy() == Qt::NoFocus)
            return false;
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        control.setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        return control.hasFocus() || control.isAncestorOf(QApplication::focusWidget());
    }
    return false;
}

// Every control with visible text keeps its text readable, measured from the rendered
// pixels, under each palette and in each state that applies; the palette reaches the
// controls after they were made, so the colours have to follow it live.
TEST(Contrast, EveryControlsTextIsReadableUnderEveryPalette)
{
    int measured = 0;
    for (const TNamedPalette& palette : LooksPalettes())
        for (const TLooksControl& c : LooksControls())
            for (const TState state : {TState::Enabled, TState::Disabled, TState::ReadOnly, TState::Focused}) {
                QWidget window;
                window.resize(320, 200);
                // Takes the focus the window hands out on showing, unless the state is "focused".
                auto* elsewhere = new QWidget(&window);
                elsewhere->setFocusPolicy(Qt::StrongFocus);
                QWidget* control = c.Make(&window);
                control->move(10, 10);
                window.show();
                window.setPalette(palette.Palette);
                elsewhere->setFocus();
                if (!Enter(window, *control, state))
                    continue;
                QApplication::processEvents();
                const QImage image = control->grab().toImage();
                const double needed = TextContrastFor(state != TState::Disabled);
                for (const QRect& area : c.TextAreas(control)) {
                    const TMeasuredContrast m = MeasureTextContrast(image, area);
                    EXPECT_GE(m.Ratio, needed)
                        << c.Name << ", " << palette.Name << ", " << StateName(state) << ": text "
                        << m.Text.name().toStdString() << " on " << m.Background.name().toStdString();
                    ++measured;
                }
            }
    EXPECT_GT(measured, 200) << "the table was measured";
}

TEST(Contrast, TheMeasureFindsTextAndBackground)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(QColor(0xEF, 0xEF, 0xEF));
    for (int x = 5; x < 30; ++x)
        image.setPixelColor(x, 10, QColor(0x76, 0x76, 0x76));
    image.setPixelColor(2, 2, Qt::black); // a lone smoothed pixel does not count as text
    const TMeasuredContrast m = MeasureTextContrast(image, image.rect());
    EXPECT_EQ(m.Background, QColor(0xEF, 0xEF, 0xEF));
    EXPECT_EQ(m.Text, QColor(0x76, 0x76, 0x76));
    EXPECT_NEAR(m.Ratio, ContrastRatio(QColor(0x76, 0x76, 0x76), QColor(0xEF, 0xEF, 0xEF)), 1e-9);
    image.fill(Qt::white);
    EXPECT_EQ(MeasureTextContrast(image, image.rect()).Ratio, 1.0) << "no text, no contrast";
}

} // namespace
} // namespace orv::test
