#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/framework/OrvkitComponent.h>

#include <QObject>
#include <QTimer>
#include <vector>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// One registration with the timer pool: while it lives, the pool runs its handler on
/// every tick, with `sender` as the sender. The first registration of the process makes
/// the pool; when the last one goes, the pool is freed.
class TOrvTimerEvent {
public:
    TOrvTimerEvent(QObject* sender, TNotifyEvent onTimer);
    ~TOrvTimerEvent();
    TOrvTimerEvent(const TOrvTimerEvent&) = delete;
    TOrvTimerEvent& operator=(const TOrvTimerEvent&) = delete;

    QObject* Sender() const { return fSender; }
    const TNotifyEvent& OnTimer() const { return fOnTimer; }

private:
    QObject* fSender;
    TNotifyEvent fOnTimer;
};

/// The one timer of the process that every timer label ticks from: every 200 ms it fires
/// its registrations in the order they were made. It exists only while a registration
/// does (or until the application ends). A handler may end registrations, its own
/// included, while a tick runs; a registration made during a tick waits for the next one.
class TOrvTimerPool : public QObject {
    Q_OBJECT
public:
    static constexpr int kInterval = 200;

    /// The pool of the process; none while nothing is registered.
    static TOrvTimerPool* Instance();

    /// Whether the timer runs (on when made).
    bool Active() const { return fActive; }
    void SetActive(bool value);
    int Interval() const { return fTimer.interval(); }
    int Count() const { return int(fEvents.size()); }
    /// Fires every registration in list order, as each tick does. A handler that raises
    /// is reported as a warning and the others still run.
    void Tick();

private:
    friend class TOrvTimerEvent;
    TOrvTimerPool();
    static void Register(TOrvTimerEvent* event);
    static void Unregister(TOrvTimerEvent* event);

    QTimer fTimer;
    bool fActive = true;
    std::vector<TOrvTimerEvent*> fEvents;
    int fTicking = 0;
    bool fDisposed = false;
};

} // namespace orv
ORVKIT_EXPORT_END
