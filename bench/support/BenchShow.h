#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <malloc.h>
#include <cstddef>
#include <memory>

namespace orvbench {

/// Shows a top-level window and waits until the platform exposes it: before that,
/// repaint() paints nothing, and a "first paint" would measure no painting at all.
inline void ShowExposed(QWidget& window)
{
    window.show();
    while (!window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

/// Heap bytes the window `make()` returns holds once shown and painted, beyond what was in
/// use before it was made.
template <typename Make>
size_t HeapHeldBy(Make&& make)
{
    const size_t before = mallinfo2().uordblks;
    const std::unique_ptr<QWidget> window = make();
    ShowExposed(*window);
    window->repaint();
    return mallinfo2().uordblks - before;
}

} // namespace orvbench
