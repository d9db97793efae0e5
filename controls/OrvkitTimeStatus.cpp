/*
 * Implements the stopwatch label and the helpers that split a duration in hours into shown parts
 * and build its caption. While running, the elapsed time is fBaseHours plus the nanoseconds since
 * fStartNs on the label's clock; pausing, stopping and SetAsHrs freeze that sum into
 * fElapsedHours, and StartTimer goes on from it. Every shown value passes through Show, which
 * clamps it, splits it with SplitTimerDuration and calls UpdateCaption. UpdateCaption compares the
 * result with what was shown last to decide which change events fire. The shared pool's ticks
 * reach TimerTick through the TOrvTimerEvent made in the constructor.
 */
#include <orvkit/controls/OrvkitTimeStatus.h>

#include <orvkit/core/OrvkitConvert.h>
#include <orvkit/core/OrvkitMath.h>

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// 3600 seconds times 1e9 nanoseconds.
constexpr Extended kNanosecondsPerHour = 3.6e12L;
// The ceiling SetSecondsPortion puts on seconds of 60 or more, so the seconds stay below a whole
// minute.
constexpr Extended kLongestSeconds = 59.99L;

// NaN and negatives become 0, and infinity becomes kMaxTimerHours through std::min.
Extended ClampHours(Extended hours)
{
    if (std::isnan(hours) || hours < 0)
        return 0;
    return std::min(hours, kMaxTimerHours);
}

} // namespace

int64_t MonotonicNanoseconds()
{
    // A function-local static, started on the first call, so every reading shares one origin and
    // the difference of two readings is the time between them.
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.nsecsElapsed();
}

// For example, 1.0841666 hours gives 1 whole hour, then 0.0841666 * 60 = 5.05 minutes, so 5
// minutes and 0.05 * 60 = 3 seconds.
TOrvTimerParts SplitTimerDuration(Extended hours, uint8_t decimals)
{
    hours = ClampHours(hours);
    TOrvTimerParts parts;
    const Extended wholeHours = std::trunc(hours);
    parts.Hours = int32_t(wholeHours);
    const Extended minutes = (hours - wholeHours) * 60;
    const Extended wholeMinutes = std::trunc(minutes);
    parts.Minutes = int32_t(wholeMinutes);
    parts.Seconds = RoundToDecimals((minutes - wholeMinutes) * 60, decimals);
    // The fraction times 60 is below 60, so only rounding reaches 60. For example, 59.996 with 2
    // decimals rounds to 60.00, becomes 0 and adds a minute, and 59 minutes then carry into the
    // hours.
    if (parts.Seconds >= 60) {
        ++parts.Minutes;
        parts.Seconds -= 60;
        if (parts.Minutes >= 60) {
            ++parts.Hours;
            parts.Minutes -= 60;
        }
    }
    return parts;
}

QString TimerSecondsText(Extended seconds, uint8_t decimals)
{
    QString text = FloatToFixedText(seconds, decimals);
    // 7 with 0 decimals gives "07", and 12.5 with 1 decimal stays "12.5".
    if (seconds < 10)
        text.prepend(u'0');
    return text;
}

QString TimerCaption(const TOrvTimerParts& parts, const TOrvTimerCaptionFormat& format)
{
    const QString hours = QString::number(parts.Hours);
    // The minutes are padded to two digits; the hours are not padded and may have any number of
    // digits.
    const QString minutes = QStringLiteral("%1").arg(parts.Minutes, 2, 10, QChar(u'0'));
    const QString seconds = TimerSecondsText(parts.Seconds, format.Decimals);
    if (!format.ShowUnitsAll)
        return hours + format.Separator + minutes + format.Separator + seconds;
    return hours + format.SuffixHrs + format.Separator + minutes + format.SuffixMins + format.Separator + seconds +
           format.SuffixSecs;
}

TOrvTimerLabel::TOrvTimerLabel(QWidget* parent) : TOrvCustomLabel(parent)
{
    // The label owns its registration, so destroying the label removes it from the pool. Show(0)
    // fires the caption and seconds signals at once, because fLastCaption and fLastSecondsText
    // start as "zzzz".
    fTimerEvent = std::make_unique<TOrvTimerEvent>(this, [this](QObject*) { TimerTick(); });
    Show(0);
}

TOrvTimerLabel::~TOrvTimerLabel() = default;

int64_t TOrvTimerLabel::Now() const
{
    // An empty std::function tests false, so the process clock is used.
    return fClock ? fClock() : MonotonicNanoseconds();
}

Extended TOrvTimerLabel::AsHrs() const
{
    if (!Running())
        return fElapsedHours;
    const int64_t now = Now();
    // A reading before the start counts as the start; the difference of two readings
    // always fits in 64 unsigned bits.
    const Extended span = now > fStartNs ? Extended(uint64_t(now) - uint64_t(fStartNs)) : 0;
    // For example, a base of 0.5 hours plus a span of 1.8e12 ns gives 0.5 + 0.5 = 1.0 hours.
    return ClampHours(fBaseHours + span / kNanosecondsPerHour);
}

void TOrvTimerLabel::TimerTick()
{
    // A paused or stopped timer keeps its frozen caption through ticks.
    if (Running())
        Show(AsHrs());
}

void TOrvTimerLabel::Show(Extended hours)
{
    // What AsHrs returns whenever the timer is not running.
    fElapsedHours = ClampHours(hours);
    fParts = SplitTimerDuration(fElapsedHours, fFormat.Decimals);
    UpdateCaption();
}

void TOrvTimerLabel::UpdateCaption()
{
    const QString seconds = TimerSecondsText(fParts.Seconds, fFormat.Decimals);
    const QString caption = TimerCaption(fParts, fFormat);
    SetCaption(caption);
    const TOrvTimerParts parts = fParts;
    // Letter case is ignored, so a change only in the case of a suffix updates the caption without
    // OnDisplayChange.
    const bool newCaption = caption.compare(fLastCaption, Qt::CaseInsensitive) != 0;
    const bool newSeconds = seconds != fLastSecondsText;
    const bool newMinutes = parts.Minutes != fLastMinutes;
    const bool newHours = parts.Hours != fLastHours;
    // Remembered before the events, so that a handler that changes the timer starts from
    // what is shown.
    fLastCaption = caption;
    fLastSecondsText = seconds;
    fLastMinutes = parts.Minutes;
    fLastHours = parts.Hours;
    const Extended hours = parts.Hours;
    if (newCaption) {
        if (OnDisplayChange)
            OnDisplayChange(this);
        emit displayChanged(caption);
    }
    if (newSeconds) {
        // For 1 h 5 m 3 s this is 3 + 3600 + 300 = 3903. The handler gets the value by reference,
        // and the signal carries whatever the handler left in it.
        Extended value = parts.Seconds + hours * 3600 + parts.Minutes * 60;
        if (OnSecondsChange)
            OnSecondsChange(this, value);
        emit secondsChanged(double(value));
    }
    if (newMinutes) {
        // For 1 h 5 m 3 s this is 60 + 5 + 0.05 = 65.05.
        Extended value = hours * 60 + parts.Minutes + parts.Seconds / 60;
        if (OnMinutesChange)
            OnMinutesChange(this, value);
        emit minutesChanged(double(value));
    }
    if (newHours) {
        // For 1 h 5 m 3 s this is 1 + 5/60 + 3/3600, about 1.0842.
        Extended value = hours + Extended(parts.Minutes) / 60 + parts.Seconds / 3600;
        if (OnHoursChange)
            OnHoursChange(this, value);
        emit hoursChanged(double(value));
    }
}

void TOrvTimerLabel::FormatChanged()
{
    // Only a timer that is not active redraws at once; a running or paused one waits for its next
    // Show.
    if (!fActive)
        Show(fElapsedHours);
}

void TOrvTimerLabel::SetDecimalPlaces(int value)
{
    const auto decimals = uint8_t(std::clamp(value, 0, 255));
    if (decimals == fFormat.Decimals)
        return;
    fFormat.Decimals = decimals;
    FormatChanged();
}

void TOrvTimerLabel::SetDurationSeparator(QChar value)
{
    if (value == fFormat.Separator)
        return;
    fFormat.Separator = value;
    FormatChanged();
}

void TOrvTimerLabel::SetShowUnitsAll(bool value)
{
    if (value == fFormat.ShowUnitsAll)
        return;
    fFormat.ShowUnitsAll = value;
    FormatChanged();
}

void TOrvTimerLabel::SetSuffixHrs(const QString& value)
{
    if (value == fFormat.SuffixHrs)
        return;
    fFormat.SuffixHrs = value;
    FormatChanged();
}

void TOrvTimerLabel::SetSuffixMins(const QString& value)
{
    if (value == fFormat.SuffixMins)
        return;
    fFormat.SuffixMins = value;
    FormatChanged();
}

void TOrvTimerLabel::SetSuffixSecs(const QString& value)
{
    if (value == fFormat.SuffixSecs)
        return;
    fFormat.SuffixSecs = value;
    FormatChanged();
}

void TOrvTimerLabel::StartTimer()
{
    // The handlers run before the state changes, so they see the timer as it was.
    if (OnStartTimer)
        OnStartTimer(this);
    emit timerStarted();
    // A paused timer goes on from its frozen time (also one paused by SetAsHrs); a running or
    // stopped one starts from zero.
    fBaseHours = fPaused ? fElapsedHours : 0;
    fStartNs = Now();
    fActive = true;
    fPaused = false;
    fReset = false;
}

void TOrvTimerLabel::PauseTimer()
{
    if (OnPauseTimer)
        OnPauseTimer(this);
    emit timerPaused();
    // The event and signal fire even when there is nothing to pause.
    if (!fActive || fPaused)
        return;
    // The time frozen is the time of the pause, not of the last tick.
    const Extended hours = AsHrs();
    fPaused = true;
    Show(hours);
}

void TOrvTimerLabel::StopTimer()
{
    if (OnStopTimer)
        OnStopTimer(this);
    emit timerStopped();
    if (!fActive) {
        // This also fires OnResetTimer, after OnStopTimer.
        ResetTimer();
        return;
    }
    // AsHrs is read while fActive still holds, so a running timer's time is taken from the clock.
    const Extended hours = AsHrs();
    fActive = false;
    fPaused = false;
    Show(hours);
}

void TOrvTimerLabel::ResetTimer()
{
    if (OnResetTimer)
        OnResetTimer(this);
    emit timerReset();
    fActive = false;
    fPaused = false;
    fReset = true;
    fBaseHours = 0;
    Show(0);
}

void TOrvTimerLabel::SetAsHrs(Extended value)
{
    value = ClampHours(value);
    if (Running()) {
        fBaseHours = value;
        fStartNs = Now();
    } else {
        // fActive is left as it is, so a stopped timer becomes paused but not active, and
        // StartTimer continues from the value.
        fPaused = true;
    }
    Show(value);
}

void TOrvTimerLabel::SetHoursPortion(int value)
{
    // The current minutes and seconds are kept: 2 h 30 m 15 s with hours set to 5 gives 5 + 0.5 +
    // 15/3600.
    SetAsHrs(Extended(std::max(value, 0)) + Extended(fParts.Minutes) / 60 + fParts.Seconds / 3600);
}

void TOrvTimerLabel::SetMinutesPortion(int value)
{
    SetAsHrs(Extended(fParts.Hours) + Extended(std::clamp(value, 0, 59)) / 60 + fParts.Seconds / 3600);
}

void TOrvTimerLabel::SetSecondsPortion(Extended value)
{
    if (std::isnan(value) || value < 0)
        value = 0;
    else if (value >= 60)
        value = kLongestSeconds;
    SetAsHrs(Extended(fParts.Hours) + Extended(fParts.Minutes) / 60 + value / 3600);
}

void TOrvTimerLabel::SetElapsedClock(TOrvElapsedClock clock)
{
    // The time is read with the old clock before the swap, since the new clock's readings may
    // count from another origin.
    const Extended hours = AsHrs();
    fClock = std::move(clock);
    if (Running()) {
        fBaseHours = hours;
        fStartNs = Now();
    }
}

} // namespace orv
