#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace orvbench {

/// Shows a top-level window and waits until the platform exposes it: before that,
/// repaint() paints nothing, and a "first paint" would measure no painting at all.
inline void ShowExposed(QWidget& window)
{
    window.show();
    while (!window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace orvbench
