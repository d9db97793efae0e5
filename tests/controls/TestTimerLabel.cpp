/*
 * Checks the timer label, the functions that split a duration and format its caption, and the
 * shared pool that ticks every label. Label tests put the label on a hand-moved fake clock and
 * call the pool's Tick directly, so elapsed time comes from nanosecond readings rather than from
 * waiting. The pool exists only while some registration lives, so its tests expect no label left
 * alive from earlier tests. The rows cover rounding with carry, clamping of out-of-range input,
 * the order of change events, and the start, pause, stop and reset transitions.
 */
#include <orvkit/controls/OrvkitTimeStatus.h>
#include <orvkit/controls/OrvkitTimerPool.h>

#include <orvkit/core/OrvkitExceptions.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace orv {
namespace {

// Nanoseconds per second, the unit the fake clock reads in.
constexpr int64_t kSecond = 1000000000;

/// A clock the test moves by hand.
struct TFakeClock {
    // Starting at 5 s rather than zero means a label that showed the raw reading, not the time
    // since its start, would fail.
    int64_t now = 5 * kSecond;
    TOrvElapsedClock Clock()
    {
        // The returned function reads now through this pointer, so the fake clock must outlive
        // every label that holds it.
        return [this] { return now; };
    }
    // Seconds are rounded to whole nanoseconds, and negative values move the clock back.
    void Advance(double seconds) { now += int64_t(std::llround(seconds * 1e9)); }
};

/// A timer label on a fake clock; Tick() is one tick of the pool.
struct TTimer {
    // Declared before the label so it is destroyed after it, which keeps the captured pointer
    // valid for the label's whole life.
    TFakeClock clock;
    TOrvTimerLabel label;
    TTimer() { label.SetElapsedClock(clock.Clock()); }
    // Drives the pool by hand instead of waiting for its interval. The pool exists here because
    // the label holds a registration.
    void Tick() { TOrvTimerPool::Instance()->Tick(); }
    void Run(double seconds)
    {
        clock.Advance(seconds);
        Tick();
    }
};

TEST(TimerSplit, HoursMinutesAndRoundedSecondsWithCarry)
{
    const struct {
        const char* name;
        Extended hours;
        uint8_t decimals;
        TOrvTimerParts parts;
    } rows[] = {
        {"zero", 0, 0, {0, 0, 0}},
        {"1:05:03", 1 + 5 / 60.0L + 3 / 3600.0L, 0, {1, 5, 3}},
        {"half an hour", 0.5L, 0, {0, 30, 0}},
        {"59.4 s at no decimals", 59.4L / 3600, 0, {0, 0, 59}},
        {"59.96 s at one decimal carries", 59.96L / 3600, 1, {0, 1, 0}},
        {"59.94 s at one decimal stays", 59.94L / 3600, 1, {0, 0, 59.9L}},
        {"59:59.96 carries into the hour", (59 * 60 + 59.96L) / 3600, 1, {1, 0, 0}},
        {"negative", -3, 0, {0, 0, 0}},
        {"not a number", std::numeric_limits<Extended>::quiet_NaN(), 0, {0, 0, 0}},
        {"beyond the longest", 1e300L, 0, {2147483646, 0, 0}},
        {"infinite", std::numeric_limits<Extended>::infinity(), 2, {2147483646, 0, 0}},
    };
    // 59.94 s at one decimal stays 59.9, but 59.96 rounds to 60.0 and carries into the minute.
    // 59:59.96 carries through the minutes into the hour. Negative and NaN hours give zero, and
    // huge or infinite hours clamp to 2147483646 with zero minutes and seconds.
    for (const auto& row : rows) {
        const TOrvTimerParts parts = SplitTimerDuration(row.hours, row.decimals);
        EXPECT_EQ(parts.Hours, row.parts.Hours) << row.name;
        EXPECT_EQ(parts.Minutes, row.parts.Minutes) << row.name;
        EXPECT_NEAR(double(parts.Seconds), double(row.parts.Seconds), 1e-9) << row.name;
    }
}

TEST(TimerCaption, TheFormsOfTheCaption)
{
    TOrvTimerCaptionFormat units;
    units.ShowUnitsAll = true;
    TOrvTimerCaptionFormat tenths;
    tenths.Decimals = 1;
    TOrvTimerCaptionFormat dots;
    dots.Separator = u'.';
    const TOrvTimerCaptionFormat plain;
    const struct {
        TOrvTimerParts parts;
        const TOrvTimerCaptionFormat& format;
        const char* caption;
    } rows[] = {
        {{1, 5, 3}, plain, "1:05:03"},
        {{1, 5, 3}, units, "1hours:05mins:03secs"},
        {{0, 1, 0}, tenths, "0:01:00.0"},
        {{12, 0, 9.5L}, tenths, "12:00:09.5"},
        {{0, 0, 10}, plain, "0:00:10"},
        {{1, 5, 3}, dots, "1.05.03"},
        {{960, 59, 59}, plain, "960:59:59"},
    };
    // Hours are unpadded while minutes and seconds take two digits, so 960 hours prints in full.
    // The separator replaces both colons, units add a suffix after each part, and decimals follow
    // the seconds, as in 12:00:09.5.
    for (const auto& row : rows)
        EXPECT_EQ(TimerCaption(row.parts, row.format), QString::fromUtf8(row.caption)) << row.caption;
}

TEST(TimerLabel, ANewLabelIsResetAndShowsZero)
{
    TOrvTimerLabel label;
    EXPECT_TRUE(label.IsReset());
    EXPECT_FALSE(label.IsActive());
    EXPECT_FALSE(label.IsPaused());
    EXPECT_EQ(label.Caption(), QStringLiteral("0:00:00"));
    EXPECT_EQ(label.DecimalPlaces(), 0);
    EXPECT_EQ(label.DurationSeparator(), QChar(u':'));
    EXPECT_EQ(label.SuffixHrs(), QStringLiteral("hours"));
    EXPECT_EQ(label.SuffixMins(), QStringLiteral("mins"));
    EXPECT_EQ(label.SuffixSecs(), QStringLiteral("secs"));
    // The caption is published as a property that cannot be written.
    const QMetaObject* mo = label.metaObject();
    EXPECT_FALSE(mo->property(mo->indexOfProperty("Caption")).isWritable());
}

TEST(TimerLabel, SecondsThatRoundToSixtyShowTheNextMinute)
{
    TTimer t;
    t.label.SetDecimalPlaces(1);
    t.label.StartTimer();
    // 59.96 s at one decimal rounds to 60.0, so the caption and both portions show one minute and
    // zero seconds.
    t.Run(59.96);
    EXPECT_EQ(t.label.Caption(), QStringLiteral("0:01:00.0"));
    EXPECT_EQ(t.label.MinutesPortion(), 1);
    EXPECT_EQ(t.label.SecondsPortion(), 0);
}

TEST(TimerLabel, TheFourChangeEventsComeInOrderWithTotals)
{
    TTimer t;
    std::vector<std::pair<std::string, double>> log;
    t.label.OnDisplayChange = [&](QObject*) { log.emplace_back("display", 0); };
    t.label.OnSecondsChange = [&](QObject*, Extended& v) { log.emplace_back("seconds", double(v)); };
    t.label.OnMinutesChange = [&](QObject*, Extended& v) { log.emplace_back("minutes", double(v)); };
    t.label.OnHoursChange = [&](QObject*, Extended& v) { log.emplace_back("hours", double(v)); };
    QSignalSpy shown(&t.label, &TOrvTimerLabel::displayChanged);
    QSignalSpy hours(&t.label, &TOrvTimerLabel::hoursChanged);
    t.label.StartTimer();
    // 3661.25 s at no decimals shows 1:01:01. Each event gets the total in its own unit, taken
    // from the shown 3661 s and not the raw value. That is 3661 / 60 = 61 + 1/60 minutes and 3661
    // / 3600 hours. The events fire in the order display, seconds, minutes, hours.
    t.Run(3661.25);
    EXPECT_EQ(t.label.Caption(), QStringLiteral("1:01:01"));
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].first, "display");
    EXPECT_EQ(log[1].first, "seconds");
    EXPECT_DOUBLE_EQ(log[1].second, 3661);
    EXPECT_EQ(log[2].first, "minutes");
    EXPECT_DOUBLE_EQ(log[2].second, 61 + 1 / 60.0);
    EXPECT_EQ(log[3].first, "hours");
    EXPECT_DOUBLE_EQ(log[3].second, 1 + 1 / 60.0 + 1 / 3600.0);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.front().front().toString(), QStringLiteral("1:01:01"));
    EXPECT_EQ(hours.count(), 1);
    // The same seconds shown again: nothing changed, nothing fires.
    log.clear();
    // At 3661.45 s the caption is still 1:01:01, so no event fires.
    t.Run(0.2);
    EXPECT_TRUE(log.empty());
    // Only the seconds change.
    t.Run(1);
    // At 3662.45 s the caption becomes 1:01:02. Minutes and hours keep their shown values, so
    // their events stay silent.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].first, "display");
    EXPECT_EQ(log[1].first, "seconds");
}

TEST(TimerLabel, ACaptionThatChangesOnlyItsLetterCaseIsNoChange)
{
    TOrvTimerLabel label;
    label.SetShowUnitsAll(true);
    int shown = 0;
    label.OnDisplayChange = [&](QObject*) { ++shown; };
    // The new caption differs from the old one only in letter case, so no display change is
    // reported. "h" differs in its letters and is reported once.
    label.SetSuffixHrs(QStringLiteral("HOURS"));
    EXPECT_EQ(label.Caption(), QStringLiteral("0HOURS:00mins:00secs"));
    EXPECT_EQ(shown, 0);
    label.SetSuffixHrs(QStringLiteral("h"));
    EXPECT_EQ(shown, 1);
}

TEST(TimerLabel, PauseThenStartContinues)
{
    TTimer t;
    t.label.StartTimer();
    t.Run(10);
    t.clock.Advance(0.1);
    // Pausing reads the clock at that moment, so the extra 0.1 s counts, giving 10.1 s. A paused
    // label is still active.
    t.label.PauseTimer();
    EXPECT_TRUE(t.label.IsPaused());
    EXPECT_TRUE(t.label.IsActive());
    EXPECT_NEAR(double(t.label.AsSecs()), 10.1, 1e-9);
    // While paused, clock readings are ignored, and 10.1 s shows as 0:00:10.
    t.Run(50);
    EXPECT_EQ(t.label.Caption(), QStringLiteral("0:00:10"));
    t.label.StartTimer();
    EXPECT_FALSE(t.label.IsPaused());
    // Start resumes from 10.1 s rather than restarting, giving 15.1 s and the caption 0:00:15.
    t.Run(5);
    EXPECT_EQ(t.label.Caption(), QStringLiteral("0:00:15"));
    EXPECT_NEAR(double(t.label.AsSecs()), 15.1, 1e-9);
}

TEST(TimerLabel, StartOnARunningTimerRestartsFromZero)
{
    TTimer t;
    t.label.StartTimer();
    t.Run(30);
    EXPECT_EQ(t.label.Caption(), QStringLiteral("0:00:30"));
    // Start on a running timer drops the 30 s and counts from the new start.
    t.label.StartTimer();
    t.Run(2);
    EXPECT_EQ(t.label.Caption(), QStringLiteral("0:00:02"));
}

TEST(TimerLabel, StopKeepsTheTimeAndStopAgainResets)
{
    TTimer t;
    std::vector<std::string> log;
    t.label.OnStopTimer = [&](QObject*) { log.push_back(t.label.IsActive() ? "stop while active" : "stop"); };
    t.label.OnResetTimer = [&](QObject*) { log.push_back("reset"); };
    t.label.OnStartTimer = [&](QObject*) { log.push_back(t.label.IsActive() ? "start while active" : "start"); };
    t.label.StartTimer();
    t.Run(15);
    t.clock.Advance(0.5);
    // Stop reads the clock first, keeping 15.5 s, and later ticks leave that value alone.
    t.label.StopTimer();
    EXPECT_FALSE(t.label.IsActive());
    EXPECT_FALSE(t.label.IsPaused());
    EXPECT_FALSE(t.label.IsReset());
    EXPECT_NEAR(double(t.label.AsSecs()), 15.5, 1e-9);
    t.Run(20);
    EXPECT_NEAR(double(t.label.AsSecs()), 15.5, 1e-9);
    // A second stop on a stopped but unreset timer resets it to zero.
    t.label.StopTimer();
    EXPECT_TRUE(t.label.IsReset());
    EXPECT_EQ(t.label.Caption(), QStringLiteral("0:00:00"));
    EXPECT_EQ(t.label.AsSecs(), 0);
    // Each transition fires its event before it happens.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "stop while active", "stop", "reset"}));
}

TEST(TimerLabel, PauseOnAStoppedTimerDoesNothingButTellsItsEvent)
{
    TOrvTimerLabel label;
    QSignalSpy paused(&label, &TOrvTimerLabel::timerPaused);
    // On a reset timer pause changes no state, yet timerPaused is emitted once.
    label.PauseTimer();
    EXPECT_FALSE(label.IsPaused());
    EXPECT_TRUE(label.IsReset());
    EXPECT_EQ(paused.count(), 1);
}

TEST(TimerLabel, SettingTheElapsedTimePausesAStoppedTimerThere)
{
    TTimer t;
    // Setting a time on a stopped timer leaves it paused there, not active. Start then continues
    // from 1:30:00, and 60 s later it shows 1:31:00.
    t.label.SetAsHrs(1.5L);
    EXPECT_TRUE(t.label.IsPaused());
    EXPECT_FALSE(t.label.IsActive());
    EXPECT_EQ(t.label.Caption(), QStringLiteral("1:30:00"));
    t.label.StartTimer();
    t.Run(60);
    EXPECT_EQ(t.label.Caption(), QStringLiteral("1:31:00"));
    // A running timer goes on from the time set.
    t.label.SetAsSecs(100);
    // Setting 100 s while running keeps the timer running, so 100 + 5 = 105 s shows as 0:01:45.
    EXPECT_TRUE(t.label.IsActive());
    EXPECT_FALSE(t.label.IsPaused());
    EXPECT_EQ(t.label.Caption(), QStringLiteral("0:01:40"));
    t.Run(5);
    EXPECT_EQ(t.label.Caption(), QStringLiteral("0:01:45"));
    // Negative and NaN times become zero, and 90 minutes splits into 1 hour and 30 minutes.
    t.label.SetAsMins(-3);
    EXPECT_EQ(t.label.AsHrs(), 0);
    t.label.SetAsHrs(std::numeric_limits<Extended>::quiet_NaN());
    EXPECT_EQ(t.label.AsHrs(), 0);
    t.label.SetAsMins(90);
    EXPECT_EQ(t.label.HoursPortion(), 1);
    EXPECT_EQ(t.label.MinutesPortion(), 30);
}

TEST(TimerLabel, PortionSettersClampAndKeepTheOtherParts)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        // -1 marks a part that is not set. The row for negative seconds therefore uses -0.5, so it
        // is not taken for the marker.
        int hours;      // -1: not set
        int minutes;    // -1: not set
        double seconds; // -1: not set
        TOrvTimerParts parts;
    } rows[] = {
        {"minutes 75", -1, 75, -1, {2, 59, 30}},
        {"minutes -3", -1, -3, -1, {2, 0, 30}},
        {"minutes 7", -1, 7, -1, {2, 7, 30}},
        {"hours -5", -5, -1, -1, {0, 10, 30}},
        {"hours 7", 7, -1, -1, {7, 10, 30}},
        {"hours largest", std::numeric_limits<int>::max(), -1, -1, {2147483646, 0, 0}},
        {"seconds 61", -1, -1, 61, {2, 10, 59.99L}},
        {"seconds -1", -1, -1, -0.5, {2, 10, 0}},
        {"seconds 12.25", -1, -1, 12.25, {2, 10, 12.25L}},
        {"seconds not a number", -1, -1, nan, {2, 10, 0}},
    };
    for (const auto& row : rows) {
        TOrvTimerLabel label;
        label.SetDecimalPlaces(2);
        // Each row starts from 2:10:30 at two decimals and sets one part. Minutes clamp to 0..59
        // and hours to no less than 0, keeping the other parts. Seconds clamp from 0 up to 59.99,
        // the largest value below 60 at two decimals, and NaN gives 0. The largest hours clamp to
        // 2147483646 and clear the minutes and seconds.
        label.SetAsHrs(2 + 10 / 60.0L + 30 / 3600.0L);
        if (row.hours != -1)
            label.SetHoursPortion(row.hours);
        if (row.minutes != -1)
            label.SetMinutesPortion(row.minutes);
        if (row.seconds != -1)
            label.SetSecondsPortion(row.seconds);
        EXPECT_EQ(label.HoursPortion(), row.parts.Hours) << row.name;
        EXPECT_EQ(label.MinutesPortion(), row.parts.Minutes) << row.name;
        EXPECT_NEAR(double(label.SecondsPortion()), double(row.parts.Seconds), 1e-9) << row.name;
    }
}

TEST(TimerLabel, RunningForDaysOrCenturiesNeitherDriftsNorOverflows)
{
    TTimer t;
    t.label.SetDecimalPlaces(1);
    t.label.StartTimer();
    // 40 days is 960 hours, and with 5.5 s more it shows 960:00:05.5 after one long step.
    t.Run(40 * 86400 + 5.5);
    EXPECT_EQ(t.label.Caption(), QStringLiteral("960:00:05.5"));
    EXPECT_NEAR(double(t.label.AsSecs()), 40 * 86400 + 5.5, 1e-6);
    // 9e18 ns, near the end of a 64-bit clock: 2 500 000 hours exactly.
    t.clock.now = 0;
    t.label.StartTimer();
    t.clock.now = 9000000000000000000;
    t.Tick();
    EXPECT_EQ(t.label.Caption(), QStringLiteral("2500000:00:00.0"));
    // A clock running from one end of its range to the other.
    t.clock.now = std::numeric_limits<int64_t>::min();
    t.label.StartTimer();
    t.clock.now = std::numeric_limits<int64_t>::max();
    t.Tick();
    // From the lowest reading to the highest is 2^64 − 1 ns, about 18446744073.7 s or 5124095.58
    // hours, so the whole hours are 5124095. The difference must be taken without signed 64-bit
    // overflow.
    EXPECT_EQ(t.label.HoursPortion(), 5124095);
    // The largest time the label holds carries into its hours without overflowing.
    t.label.PauseTimer();
    // One hour past kMaxTimerHours is clamped, showing 2147483646:00:00.0.
    t.label.SetAsHrs(kMaxTimerHours + 1);
    EXPECT_EQ(t.label.Caption(), QStringLiteral("2147483646:00:00.0"));
    t.label.SetDecimalPlaces(0);
    t.label.StopTimer();
    // 0.1 s short of kMaxTimerHours at no decimals rounds the seconds up to 60. The carry into the
    // hours still shows 2147483646 hours without overflowing.
    t.label.SetAsHrs(kMaxTimerHours - 0.1L / 3600);
    EXPECT_EQ(t.label.Caption(), QStringLiteral("2147483646:00:00"));
}

TEST(TimerLabel, AClockReadingBeforeTheStartIsNoTime)
{
    TTimer t;
    t.label.StartTimer();
    t.clock.Advance(-10);
    // A reading 10 s before the start would be a negative elapsed time, and it shows as zero.
    t.Tick();
    EXPECT_EQ(t.label.AsSecs(), 0);
    EXPECT_EQ(t.label.Caption(), QStringLiteral("0:00:00"));
}

TEST(TimerLabel, ANewClockTakesOverWhereTheOldOneWas)
{
    TTimer t;
    t.label.StartTimer();
    t.Run(7);
    TFakeClock other;
    other.now = -1000 * kSecond;
    // The new clock keeps the 7 s already elapsed, and only its later advance counts: 7 + 2 = 9 s.
    // This holds even though its readings are far from the old clock's.
    t.label.SetElapsedClock(other.Clock());
    other.Advance(2);
    t.Tick();
    EXPECT_EQ(t.label.Caption(), QStringLiteral("0:00:09"));
}

TEST(TimerLabel, TheCaptionSettingsShowAtOnceOnlyWhileNotRunning)
{
    TTimer t;
    // While not running, caption settings apply at once. 5 s at two decimals shows 0:00:05.00, and
    // then the separator replaces both colons.
    t.label.SetAsSecs(5);
    t.label.SetDecimalPlaces(2);
    EXPECT_EQ(t.label.Caption(), QStringLiteral("0:00:05.00"));
    t.label.SetDurationSeparator(u'-');
    EXPECT_EQ(t.label.Caption(), QStringLiteral("0-00-05.00"));
    t.label.StartTimer();
    // While running, the change waits for the next tick, which shows 6 s with the unit suffixes.
    t.label.SetShowUnitsAll(true);
    EXPECT_EQ(t.label.Caption(), QStringLiteral("0-00-05.00"));
    t.Run(1);
    EXPECT_EQ(t.label.Caption(), QStringLiteral("0hours-00mins-06.00secs"));
    // Decimal places are clamped to 0..255.
    t.label.SetDecimalPlaces(1000);
    EXPECT_EQ(t.label.DecimalPlaces(), 255);
    t.label.SetDecimalPlaces(-1);
    EXPECT_EQ(t.label.DecimalPlaces(), 0);
}

TEST(TimerPool, OneSharedTimerMadeWithTheFirstLabelAndFreedWithTheLast)
{
    // This relies on no label or registration surviving from earlier tests in the same process.
    ASSERT_EQ(TOrvTimerPool::Instance(), nullptr);
    auto first = std::make_unique<TOrvTimerLabel>();
    TOrvTimerPool* pool = TOrvTimerPool::Instance();
    ASSERT_NE(pool, nullptr);
    // A new pool has interval 200 and is already active.
    EXPECT_EQ(pool->Interval(), 200);
    EXPECT_TRUE(pool->Active());
    auto second = std::make_unique<TOrvTimerLabel>();
    EXPECT_EQ(TOrvTimerPool::Instance(), pool);
    // Count is the number of live registrations, and the second label joins the same pool.
    EXPECT_EQ(pool->Count(), 2);
    first.reset();
    EXPECT_EQ(TOrvTimerPool::Instance(), pool);
    EXPECT_EQ(pool->Count(), 1);
    // Destroying the last registration frees the pool, and Instance returns null.
    second.reset();
    EXPECT_EQ(TOrvTimerPool::Instance(), nullptr);
}

TEST(TimerPool, ATickFiresEveryRegistrationInOrder)
{
    std::vector<int> fired;
    QObject sender;
    std::vector<std::unique_ptr<TOrvTimerEvent>> events;
    // Each registration names a sender that its handler receives on each tick. A handler records
    // its index only when the sender matches, so the result also shows the tick order follows
    // creation order.
    for (int i = 0; i < 3; ++i)
        events.push_back(std::make_unique<TOrvTimerEvent>(&sender, [&fired, &sender, i](QObject* s) {
            if (s == &sender)
                fired.push_back(i);
        }));
    TOrvTimerPool::Instance()->Tick();
    EXPECT_EQ(fired, (std::vector<int>{0, 1, 2}));
}

TEST(TimerPool, HandlersMayEndRegistrationsDuringATick)
{
    std::vector<int> fired;
    std::vector<std::unique_ptr<TOrvTimerEvent>> events(3);
    events[0] = std::make_unique<TOrvTimerEvent>(nullptr, [&](QObject*) {
        fired.push_back(0);
        // Resetting events[1] inside handler 0 ends that registration before its turn, so it is
        // skipped.
        events[1].reset();
    });
    events[1] = std::make_unique<TOrvTimerEvent>(nullptr, [&](QObject*) { fired.push_back(1); });
    events[2] = std::make_unique<TOrvTimerEvent>(nullptr, [&](QObject*) {
        fired.push_back(2);
        // The exception from handler 2 does not escape Tick, because the test carries on
        // afterwards.
        throw Exception(QStringLiteral("a failing handler"));
    });
    TOrvTimerPool::Instance()->Tick();
    EXPECT_EQ(fired, (std::vector<int>{0, 2}));
    // Every registration ends inside a tick, its own included: the pool goes after it.
    events[2].reset();
    // This handler clears the whole vector, destroying its own registration in the middle of the
    // tick.
    events[0] = std::make_unique<TOrvTimerEvent>(nullptr, [&](QObject*) { events.clear(); });
    QPointer<TOrvTimerPool> pool = TOrvTimerPool::Instance();
    pool->Tick();
    EXPECT_EQ(TOrvTimerPool::Instance(), nullptr);
    // Instance is already null, but the object goes only when the posted deferred delete is
    // processed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pool.isNull());
    // A registration made afterwards creates a new pool.
    TOrvTimerEvent again(nullptr, [](QObject*) {});
    EXPECT_NE(TOrvTimerPool::Instance(), nullptr);
}

} // namespace
} // namespace orv
