#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/core/OrvkitEvent.h>

#include <orvkit/controls/OrvkitLabel.h>
#include <orvkit/controls/OrvkitTimerPool.h>
#include <orvkit/core/OrvkitGlobals.h>

#include <cstdint>
#include <functional>
#include <memory>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// A value event: the sender and a value the handler may change.
using TOrvFloatEvent = TOrvEvent<void(QObject* sender, Extended& value)>;

/// A monotonic clock: nanoseconds since a fixed moment, never going back, untouched by
/// changes of the wall clock or of daylight-saving time.
using TOrvElapsedClock = std::function<int64_t()>;
/// The process's monotonic clock (QElapsedTimer).
int64_t MonotonicNanoseconds();

/// The longest time a timer label holds, in hours (about 245 000 years): its hours still
/// fit a 32-bit integer after a carry.
inline constexpr Extended kMaxTimerHours = 2147483646.0L;

/// A duration split for showing: whole hours and minutes, seconds rounded.
struct TOrvTimerParts {
    int32_t Hours = 0;
    int32_t Minutes = 0;
    Extended Seconds = 0;
    bool operator==(const TOrvTimerParts&) const = default;
};

/// `hours` (taken as 0 when negative or not a number, at most kMaxTimerHours) split into
/// hours, minutes and seconds rounded to `decimals`; seconds that round to 60 carry into
/// the minutes, and 60 minutes into the hours.
TOrvTimerParts SplitTimerDuration(Extended hours, uint8_t decimals);

/// What a timer caption looks like.
struct TOrvTimerCaptionFormat {
    uint8_t Decimals = 0;
    QChar Separator = u':';
    bool ShowUnitsAll = false;
    QString SuffixHrs = QStringLiteral("hours");
    QString SuffixMins = QStringLiteral("mins");
    QString SuffixSecs = QStringLiteral("secs");
};

/// The seconds as shown: `decimals` decimals, two digits before the point.
QString TimerSecondsText(Extended seconds, uint8_t decimals);
/// "1:05:03", or with ShowUnitsAll "1hours:05mins:03secs".
QString TimerCaption(const TOrvTimerParts& parts, const TOrvTimerCaptionFormat& format);

/// A stopwatch label: shows the time elapsed since it was started as hours, minutes and
/// seconds, updated on each tick of the shared timer pool.
///
/// Elapsed time comes from a monotonic clock (replaceable with SetElapsedClock), so neither
/// setting the wall clock nor a change of daylight-saving time moves it. A new label is
/// reset, showing 0:00:00.
///
/// After each new caption, in this order: OnDisplayChange when the caption changed (letter
/// case aside), OnSecondsChange with the total seconds when the shown seconds changed,
/// OnMinutesChange with the total minutes when the minutes changed, OnHoursChange with the
/// total hours when the hours changed; each signal follows its event.
class TOrvTimerLabel : public TOrvCustomLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption NOTIFY displayChanged STORED false)
    Q_PROPERTY(int DecimalPlaces READ DecimalPlaces WRITE SetDecimalPlaces)
    Q_PROPERTY(QChar DurationSeparator READ DurationSeparator WRITE SetDurationSeparator)
    Q_PROPERTY(bool ShowUnitsAll READ ShowUnitsAll WRITE SetShowUnitsAll)
    Q_PROPERTY(QString SuffixHrs READ SuffixHrs WRITE SetSuffixHrs)
    Q_PROPERTY(QString SuffixMins READ SuffixMins WRITE SetSuffixMins)
    Q_PROPERTY(QString SuffixSecs READ SuffixSecs WRITE SetSuffixSecs)
    Q_PROPERTY(orv::EditEnums::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(orv::LabelEnums::TTextLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(double AsHrs READ AsHrs WRITE SetAsHrs STORED false)
    Q_PROPERTY(double AsMins READ AsMins WRITE SetAsMins STORED false)
    Q_PROPERTY(double AsSecs READ AsSecs WRITE SetAsSecs STORED false)
    Q_PROPERTY(int HoursPortion READ HoursPortion WRITE SetHoursPortion STORED false)
    Q_PROPERTY(int MinutesPortion READ MinutesPortion WRITE SetMinutesPortion STORED false)
    Q_PROPERTY(double SecondsPortion READ SecondsPortion WRITE SetSecondsPortion STORED false)
public:
    explicit TOrvTimerLabel(QWidget* parent = nullptr);
    ~TOrvTimerLabel() override;

    TNotifyEvent OnDisplayChange;
    TOrvFloatEvent OnSecondsChange;
    TOrvFloatEvent OnMinutesChange;
    TOrvFloatEvent OnHoursChange;
    TNotifyEvent OnStartTimer;
    TNotifyEvent OnPauseTimer;
    TNotifyEvent OnStopTimer;
    TNotifyEvent OnResetTimer;

    /// Decimals of the seconds, 0 to 255. This and the caption's other settings show at
    /// once while the timer is not running, else with the next tick.
    int DecimalPlaces() const { return fFormat.Decimals; }
    void SetDecimalPlaces(int value);
    QChar DurationSeparator() const { return fFormat.Separator; }
    void SetDurationSeparator(QChar value);
    /// Every part with its suffix.
    bool ShowUnitsAll() const { return fFormat.ShowUnitsAll; }
    void SetShowUnitsAll(bool value);
    const QString& SuffixHrs() const { return fFormat.SuffixHrs; }
    void SetSuffixHrs(const QString& value);
    const QString& SuffixMins() const { return fFormat.SuffixMins; }
    void SetSuffixMins(const QString& value);
    const QString& SuffixSecs() const { return fFormat.SuffixSecs; }
    void SetSuffixSecs(const QString& value);

    /// Starts from zero, or continues when paused (also after AsHrs was set).
    void StartTimer();
    /// A running timer stops counting and shows the time it stopped at.
    void PauseTimer();
    /// A running or paused timer stops and keeps its time; a stopped one is reset.
    void StopTimer();
    /// Back to zero, not running.
    void ResetTimer();
    bool IsActive() const { return fActive; }
    bool IsPaused() const { return fPaused; }
    bool IsReset() const { return fReset; }

    /// The elapsed time in hours, minutes or seconds; while running, up to this moment.
    Extended AsHrs() const;
    Extended AsMins() const { return AsHrs() * 60; }
    Extended AsSecs() const { return AsHrs() * 3600; }
    /// Sets the elapsed time (negative or not a number is 0, at most kMaxTimerHours) and
    /// shows it. A running timer goes on from there; any other becomes paused there, so
    /// that StartTimer continues from it.
    void SetAsHrs(Extended value);
    void SetAsMins(Extended value) { SetAsHrs(value / 60); }
    void SetAsSecs(Extended value) { SetAsHrs(value / 3600); }

    /// The parts shown. Setting one keeps the other two: hours below 0 are 0, minutes
    /// are held to 0..59, seconds below 0 are 0 and from 60 on 59.99.
    int HoursPortion() const { return fParts.Hours; }
    void SetHoursPortion(int value);
    int MinutesPortion() const { return fParts.Minutes; }
    void SetMinutesPortion(int value);
    Extended SecondsPortion() const { return fParts.Seconds; }
    void SetSecondsPortion(Extended value);

    /// The clock elapsed time is measured with; an empty one is the process's monotonic
    /// clock. A running timer keeps the time it has and goes on with the new clock.
    void SetElapsedClock(TOrvElapsedClock clock);

signals:
    void displayChanged(const QString& caption);
    void secondsChanged(double totalSeconds);
    void minutesChanged(double totalMinutes);
    void hoursChanged(double totalHours);
    void timerStarted();
    void timerPaused();
    void timerStopped();
    void timerReset();

protected:
    /// Each tick of the pool: a running timer shows the time elapsed.
    virtual void TimerTick();

private:
    int64_t Now() const;
    bool Running() const { return fActive && !fPaused; }
    void Show(Extended hours);
    void UpdateCaption();
    void FormatChanged();

    TOrvTimerCaptionFormat fFormat;
    TOrvElapsedClock fClock;
    bool fActive = false;
    bool fPaused = false;
    bool fReset = true;
    // While running: the hours counted before fStartNs, the clock reading it went on from.
    Extended fBaseHours = 0;
    int64_t fStartNs = 0;
    Extended fElapsedHours = 0;
    TOrvTimerParts fParts;
    QString fLastCaption = QStringLiteral("zzzz");
    QString fLastSecondsText = QStringLiteral("zzzz");
    int32_t fLastHours = 0;
    int32_t fLastMinutes = 0;
    std::unique_ptr<TOrvTimerEvent> fTimerEvent;
};

} // namespace orv
ORVKIT_EXPORT_END
