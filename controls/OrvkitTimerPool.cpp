/*
 * Drives every TOrvTimerEvent from one shared QTimer. Each event registers in its constructor and
 * unregisters in its destructor. The first registration creates the pool under the
 * QCoreApplication instance, and the last unregistration drops it, deferring the delete while a
 * tick runs.
 */
#include <orvkit/controls/OrvkitTimerPool.h>

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <exception>
#include <utility>

namespace orv {

namespace {

QPointer<TOrvTimerPool>& ThePool()
{
    // QPointer turns null once the pool is destroyed, for instance together with the application
    // object.
    static QPointer<TOrvTimerPool> pool;
    return pool;
}

} // namespace

TOrvTimerEvent::TOrvTimerEvent(QObject* sender, TNotifyEvent onTimer) : fSender(sender), fOnTimer(std::move(onTimer))
{
    TOrvTimerPool::Register(this);
}

TOrvTimerEvent::~TOrvTimerEvent()
{
    TOrvTimerPool::Unregister(this);
}

TOrvTimerPool::TOrvTimerPool() : QObject(QCoreApplication::instance())
{
    fTimer.setInterval(kInterval);
    connect(&fTimer, &QTimer::timeout, this, &TOrvTimerPool::Tick);
    fTimer.start();
}

TOrvTimerPool* TOrvTimerPool::Instance()
{
    return ThePool();
}

void TOrvTimerPool::SetActive(bool value)
{
    if (value == fActive)
        return;
    fActive = value;
    if (value)
        fTimer.start();
    else
        fTimer.stop();
}

void TOrvTimerPool::Register(TOrvTimerEvent* event)
{
    QPointer<TOrvTimerPool>& pool = ThePool();
    if (!pool)
        pool = new TOrvTimerPool();
    pool->fEvents.push_back(event);
}

void TOrvTimerPool::Unregister(TOrvTimerEvent* event)
{
    TOrvTimerPool* pool = ThePool();
    if (!pool)
        return;
    std::erase(pool->fEvents, event);
    if (!pool->fEvents.empty())
        return;
    // Cleared first, so a registration made during a tick creates a new pool instead of joining
    // the one that is going.
    ThePool() = nullptr;
    pool->fTimer.stop();
    // A tick in progress still runs in the pool: it goes when the tick has ended.
    if (pool->fTicking > 0)
        pool->fDisposed = true;
    else
        delete pool;
}

void TOrvTimerPool::Tick()
{
    // A copy, so handlers may register or unregister events while the loop runs.
    const std::vector<TOrvTimerEvent*> events = fEvents;
    ++fTicking;
    for (TOrvTimerEvent* event : events) {
        // An earlier handler may have ended this registration.
        if (std::find(fEvents.begin(), fEvents.end(), event) == fEvents.end() || !event->OnTimer())
            continue;
        try {
            event->OnTimer()(event->Sender());
        } catch (const std::exception& e) {
            // A failing handler is only logged, and the remaining handlers still run.
            qWarning("TOrvTimerPool: a timer handler failed: %s", e.what());
        }
    }
    if (--fTicking == 0 && fDisposed)
        deleteLater();
}

} // namespace orv
