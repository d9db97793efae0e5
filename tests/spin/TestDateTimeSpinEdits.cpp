/*
 * Drives the month, day-of-week, duration, date and year spin edits with keys and button clicks,
 * and checks where each step lands. Each widget comes from SpinEditFixture, whose spin, Key, Type,
 * Focus and next members the tests use to send input and move the focus. The Do helper maps the
 * shared Act names to a key press on the inner edit or a click on the panel's up or down button.
 * Parameterised suites list a start value, settings and acts with the expected result. The fixed
 * tests cover out-of-range reads, bad input, two-digit year completion and enum properties set by
 * key name.
 */
#include <orvkit/datetime/OrvkitDateTime.h>
#include <orvkit/spin/OrvkitDateTimeSpinEdit.h>
#include <orvkit/spin/OrvkitDurationSpinEdit.h>

#include "spin/SpinEditFixture.h"
#include "support/EnumProperties.h"
#include "support/PanelButtons.h"

#include <orvkit/core/OrvkitGuards.h>

#include <QSignalSpy>
#include <cmath>
#include <limits>

namespace orv {
namespace {

constexpr TDateTime kMarch10 = 45361; // Sunday, 10 March 2024

/// The keys and clicks the spin edits share, by name.
enum class Act { Up, Down, PageUp, PageDown, CtrlPageUp, CtrlPageDown, CtrlUp, ButtonUp, ButtonDown };

// Key acts go to the inner edit returned by Edit(), so they pass through the same key handling as
// typed keys, while ButtonUp and ButtonDown click the panel's own buttons. CtrlUp exists so that
// cases can check that a modified arrow does not step.
void Do(TOrvCustomSpinEdit& spin, Act act)
{
    QWidget* edit = spin.Edit();
    switch (act) {
    case Act::Up: QTest::keyClick(edit, Qt::Key_Up); break;
    case Act::Down: QTest::keyClick(edit, Qt::Key_Down); break;
    case Act::PageUp: QTest::keyClick(edit, Qt::Key_PageUp); break;
    case Act::PageDown: QTest::keyClick(edit, Qt::Key_PageDown); break;
    case Act::CtrlPageUp: QTest::keyClick(edit, Qt::Key_PageUp, Qt::ControlModifier); break;
    case Act::CtrlPageDown: QTest::keyClick(edit, Qt::Key_PageDown, Qt::ControlModifier); break;
    case Act::CtrlUp: QTest::keyClick(edit, Qt::Key_Up, Qt::ControlModifier); break;
    case Act::ButtonUp: test::ClickButton(spin.UpBtn()); break;
    case Act::ButtonDown: test::ClickButton(spin.DownBtn()); break;
    }
}

// ---- month and day of the week

struct NamedCase {
    // name is printed on failure. from, step and wrap configure the spin edit before the acts run
    // in order, and expected is the month read back after the last act.
    const char* name;
    int from;
    int step;
    bool wrap;
    std::vector<Act> acts;
    int expected;
};

class MonthSpinTest : public SpinEditFixture<TOrvMonthSpinEdit>, public ::testing::WithParamInterface<NamedCase> {};

TEST_P(MonthSpinTest, StepsWrapOnlyFromTheEnd)
{
    const NamedCase& c = GetParam();
    spin->SetMonth(c.from);
    spin->SetStep(c.step);
    spin->SetWrap(c.wrap);
    for (Act act : c.acts)
        Do(*spin, act);
    EXPECT_EQ(spin->Month(), c.expected) << c.name;
}

// Worked case: with step 3, one Up from 11 would reach 14 and stops at 12, and only the next Up,
// which starts at the end, wraps to 1. Page keys move by three (7 down to 4, 11 up held at 12).
// Ctrl+Page keys jump to the ends whether or not wrap is on.
INSTANTIATE_TEST_SUITE_P(
    Months, MonthSpinTest,
    ::testing::Values(NamedCase{"December wraps to January", 12, 1, true, {Act::Up}, 1},
                      NamedCase{"November +3 clamps first", 11, 3, true, {Act::Up}, 12},
                      NamedCase{"then wraps", 11, 3, true, {Act::Up, Act::Up}, 1},
                      NamedCase{"January down without wrap", 1, 1, false, {Act::Down}, 1},
                      NamedCase{"January down with wrap", 1, 1, true, {Act::ButtonDown}, 12},
                      NamedCase{"Ctrl+Page Up is December", 1, 1, false, {Act::CtrlPageUp}, 12},
                      NamedCase{"Ctrl+Page Down is January", 7, 1, true, {Act::CtrlPageDown}, 1},
                      NamedCase{"Page Down by three", 7, 1, true, {Act::PageDown}, 4},
                      NamedCase{"Page Up past the end clamps", 11, 1, true, {Act::PageUp}, 12},
                      NamedCase{"Ctrl+Up does not step", 5, 1, true, {Act::CtrlUp}, 5},
                      NamedCase{"button up", 5, 1, true, {Act::ButtonUp}, 6}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Writing 0 straight into the inner edit reads back as 1, and that read also rewrites the edit.
// SetMonth clamps 40 to 12 and -3 to 1 rather than wrapping them.
TEST_F(MonthSpinTest, ReadingMapsOutOfRangeNumbersAndWritesThemBack)
{
    spin->ValueEdit().SetMonth(0);
    EXPECT_EQ(spin->Month(), 1);
    EXPECT_EQ(spin->ValueEdit().Month(), 1);
    spin->SetMonth(40);
    EXPECT_EQ(spin->ValueEdit().Month(), 12);
    spin->SetMonth(-3);
    EXPECT_EQ(spin->ValueEdit().Month(), 1);
}

// A new month spin edit shows short names. Setting MonthFormat by its enum key switches to long
// names, and SetMonthShort parses a short name back to its number.
TEST_F(MonthSpinTest, ShowsShortNamesAtStartAndFormatsFollowTheProperty)
{
    spin->SetMonth(3);
    EXPECT_EQ(spin->Text(), QStringLiteral("Mar"));
    ASSERT_TRUE(spin->setProperty("MonthFormat", QStringLiteral("emfLongMonth")));
    EXPECT_EQ(spin->Text(), QStringLiteral("March"));
    spin->SetMonthShort(QStringLiteral("Dec"));
    EXPECT_EQ(spin->Month(), 12);
}

// With the editor disabled the typed characters are dropped, yet the key and the button still
// step: 4 plus two steps is 6.
TEST_F(MonthSpinTest, EditorDisabledDropsTypingButStillSteps)
{
    spin->SetMonth(4);
    spin->SetEditorEnabled(false);
    QTest::keyClicks(spin->Edit(), QStringLiteral("9x"));
    EXPECT_EQ(spin->Text(), QStringLiteral("Apr"));
    Key(Qt::Key_Up);
    test::ClickButton(spin->UpBtn());
    EXPECT_EQ(spin->Month(), 6);
}

TEST_F(MonthSpinTest, ReadOnlyDoesNotStep)
{
    spin->SetMonth(4);
    spin->SetReadOnly(true);
    for (Act act : {Act::Up, Act::PageDown, Act::CtrlPageUp, Act::ButtonUp})
        Do(*spin, act);
    EXPECT_EQ(spin->Month(), 4);
}

// Two Up presses from 4 emit monthChanged twice, the second carrying 6. Month must also be the
// meta-object's user property, the one Qt's user-property lookups pick.
TEST_F(MonthSpinTest, TheValueSignalFiresOncePerStep)
{
    spin->SetMonth(4);
    QSignalSpy months(spin, &TOrvMonthSpinEdit::monthChanged);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    ASSERT_EQ(months.count(), 2);
    EXPECT_EQ(months.at(1).at(0).toInt(), 6);
    EXPECT_EQ(spin->metaObject()->userProperty().name(), QByteArray("Month"));
}

class DOWSpinTest : public SpinEditFixture<TOrvDOWSpinEdit> {};

// Without ISO 8601, 7 is Saturday and Up wraps it to 1, shown as Sun. With ISO, 1 is Monday.
// SetDOW(9) clamps to 7 instead of wrapping.
TEST_F(DOWSpinTest, SaturdayWrapsToSundayAndNamesFollowISO)
{
    spin->SetDOW(7);
    Key(Qt::Key_Up);
    EXPECT_EQ(spin->DOW(), 1);
    EXPECT_EQ(spin->Text(), QStringLiteral("Sun"));
    spin->SetISO8601(true);
    spin->SetDOW(1);
    EXPECT_EQ(spin->Text(), QStringLiteral("Mon"));
    spin->SetDOW(9);
    EXPECT_EQ(spin->DOW(), 7);
}

// ---- duration

struct DurationCase {
    const char* name;
    double from;
    bool wrap;
    Act act;
    double expected;
};

class DurationSpinTest : public SpinEditFixture<TOrvDurationSpinEdit>,
                         public ::testing::WithParamInterface<DurationCase> {};

// Wrap is set before the value. The cases imply default bounds of 0 to 100, step 1 and page step
// 3.
TEST_P(DurationSpinTest, StepsWithinTheBounds)
{
    const DurationCase& c = GetParam();
    spin->SetWrap(c.wrap);
    spin->SetValue(c.from);
    Do(*spin, c.act);
    EXPECT_DOUBLE_EQ(spin->Value(), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Durations, DurationSpinTest,
    ::testing::Values(DurationCase{"99.5 up clamps", 99.5, true, Act::Up, 100},
                      DurationCase{"100 up wraps", 100, true, Act::Up, 0},
                      DurationCase{"100 up without wrap stays", 100, false, Act::Up, 100},
                      DurationCase{"2 up is 3", 2, true, Act::ButtonUp, 3},
                      DurationCase{"page up by three", 2, true, Act::PageUp, 5},
                      DurationCase{"0 down wraps", 0, true, Act::Down, 100},
                      DurationCase{"Ctrl+Page Up is Max", 7, true, Act::CtrlPageUp, 100}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A value read through the inner edit is clamped and written back, so 250 becomes 100 in both
// places. SetMax(40) below the value pulls it down to 40. SetMin(50) above Max raises Max to 50
// and the value with it.
TEST_F(DurationSpinTest, ReadingClampsAndWritesBackAndBoundsPullTheValue)
{
    spin->ValueEdit().SetAsDays(250);
    EXPECT_DOUBLE_EQ(spin->Value(), 100);
    EXPECT_DOUBLE_EQ(spin->ValueEdit().AsDays(), 100);
    spin->SetAsDays(-4);
    EXPECT_DOUBLE_EQ(spin->AsDays(), 0);
    spin->SetValue(60);
    spin->SetMax(40);
    EXPECT_DOUBLE_EQ(spin->Value(), 40);
    spin->SetMin(50);
    EXPECT_DOUBLE_EQ(spin->Max(), 50);
    EXPECT_DOUBLE_EQ(spin->Value(), 50);
}

// NaN and infinity are refused whole: the value stays 12 and Max keeps its default of 100.
TEST_F(DurationSpinTest, NotANumberChangesNothing)
{
    spin->SetValue(12);
    spin->SetValue(std::numeric_limits<double>::quiet_NaN());
    spin->SetAsDays(std::numeric_limits<double>::infinity());
    spin->SetMax(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(spin->Value(), 12);
    EXPECT_DOUBLE_EQ(spin->Max(), 100);
}

// ---- date

struct DateCase {
    const char* name;
    TDateTime from;
    TOrvDateSpinType type;
    Act act;
    uint16_t year, month, day;
};

class DateSpinTest : public SpinEditFixture<TOrvDateSpinEdit>, public ::testing::WithParamInterface<DateCase> {};

// The spin type picks the part the arrows move. The date is set before the type, so the type
// change must not alter it.
TEST_P(DateSpinTest, StepsTheChosenPart)
{
    const DateCase& c = GetParam();
    spin->SetAsDateTime(c.from);
    spin->SetSpinType(c.type);
    Do(*spin, c.act);
    EXPECT_EQ(spin->AsDateTime(), MakeDate(c.year, c.month, c.day)) << c.name;
}

const TDateTime kJan31 = MakeDate(2024, 1, 31);

INSTANTIATE_TEST_SUITE_P(
    Dates, DateSpinTest,
    ::testing::Values(DateCase{"31 January + 1 month is 29 February", kJan31, edstMonth, Act::Up, 2024, 2, 29},
                      DateCase{"Page Down adds three months, clamped", kJan31, edstMonth, Act::PageDown, 2024, 4, 30},
                      DateCase{"Page Up subtracts a week", kMarch10, edstDay, Act::PageUp, 2024, 3, 3},
                      DateCase{"Page Down adds a week", kMarch10, edstDay, Act::PageDown, 2024, 3, 17},
                      DateCase{"Down a day", kMarch10, edstDay, Act::ButtonDown, 2024, 3, 9},
                      DateCase{"Page Up ten years", kMarch10, edstYear, Act::PageUp, 2014, 3, 10},
                      DateCase{"Ctrl+Page Up does nothing", kMarch10, edstDay, Act::CtrlPageUp, 2024, 3, 10},
                      DateCase{"Ctrl+Up does nothing", kMarch10, edstMonth, Act::CtrlUp, 2024, 3, 10}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Up from 31 December 9999 would leave the calendar, so the date stays. With the year page step at
// the smallest int, both page directions also leave the date unchanged.
TEST_F(DateSpinTest, AStepOutOfTheCalendarKeepsTheDate)
{
    const TDateTime last = MakeDate(9999, 12, 31);
    spin->SetAsDateTime(last);
    Key(Qt::Key_Up);
    EXPECT_EQ(spin->AsDateTime(), last);
    spin->SetSpinType(edstYear);
    spin->SetPageStepYears(std::numeric_limits<int>::min());
    Key(Qt::Key_PageUp);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(spin->AsDateTime(), last);
}

// NaN, 1e12 and a value before year 1 are refused. A time of day on the same date is dropped. None
// of these changes the date or emits dateChanged.
TEST_F(DateSpinTest, BadValuesAreIgnored)
{
    spin->SetAsDateTime(kMarch10);
    QSignalSpy dates(spin, &TOrvDateSpinEdit::dateChanged);
    spin->SetAsDateTime(std::numeric_limits<double>::quiet_NaN());
    spin->SetAsDateTime(1e12);
    spin->SetAsDateTime(-800000); // before 0001
    spin->SetAsDateTime(kMarch10 + 0.75); // the same day
    EXPECT_EQ(spin->AsDateTime(), kMarch10);
    EXPECT_EQ(dates.count(), 0);
    QStringList errors;
    spin->ValueEdit().OnConvertError = [&](QObject*, const QString& text) { errors << text; };
    // Text that does not parse is handed to OnConvertError when the focus tries to leave, and the
    // focus stays in the edit.
    Type(QStringLiteral("junk"));
    Focus(next);
    EXPECT_EQ(errors, QStringList{QStringLiteral("junk")});
    EXPECT_TRUE(spin->Edit()->hasFocus());
    // Junk is no date to step from: the text stays for the user to mend.
    Key(Qt::Key_Up);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(spin->Text(), QStringLiteral("junk"));
    // Typed as day/month/year, 11/03/2024 parses on leaving to kMarch10 plus one day.
    Type(QStringLiteral("11/03/2024"));
    Focus(next);
    EXPECT_EQ(spin->AsDateTime(), kMarch10 + 1);
}

// ---- year

class YearSpinTest : public SpinEditFixture<TOrvYearSpinEdit> {};

// The global cut-off is set to 1900 for this scope and would complete 5 as 1905. The edit's own
// cut-off of 1950 takes precedence, so 5 becomes 2005 and 75 becomes 1975. A fresh edit is used,
// outside the fixture.
TEST_F(YearSpinTest, TwoDigitYearsAreCompletedByTheOwnRule)
{
    const TOrvScopedValue globalCutOff(GlobalTwoDigitYearCutOff, uint16_t(1900));
    TOrvYearSpinEdit fresh;
    fresh.SetYearCutOff(1950);
    fresh.SetYearDigitType(edyCutOff);
    fresh.SetYear(5);
    EXPECT_EQ(fresh.Year(), 2005);
    fresh.SetYear(75);
    EXPECT_EQ(fresh.Year(), 1975);
}

// With cut-off 1950, the typed 24 becomes 2024 when the focus leaves. The default bounds of 1900
// to 2100 are untouched.
TEST_F(YearSpinTest, ATypedTwoDigitYearIsCompletedOnLeaving)
{
    spin->SetYearDigitType(edyCutOff);
    spin->SetYearCutOff(1950);
    Type(QStringLiteral("24"));
    Focus(next);
    EXPECT_EQ(spin->Year(), 2024);
    EXPECT_EQ(spin->Min(), 1900);
    EXPECT_EQ(spin->Max(), 2100);
}

// -9998 is first clamped to Min 1, which is below 100, so the same exit completes it by cut-off
// 1920 to 2001. A second enter and exit leaves the text at 2001.
TEST_F(YearSpinTest, AYearClampedBelowOneHundredIsCompletedOnTheSameExit)
{
    spin->SetYearDigitType(edyCutOff);
    spin->SetYearCutOff(1920);
    spin->SetMin(1);
    spin->SetMax(9999);
    Type(QStringLiteral("-9998"));
    Focus(next);
    EXPECT_EQ(spin->Year(), 2001);
    Focus(spin->Edit());
    Focus(next);
    EXPECT_EQ(spin->Text(), QStringLiteral("2001"));
}

TEST_F(YearSpinTest, StartsOnTheCurrentYear)
{
    EXPECT_EQ(spin->Year(), TodayYear());
}

// Each enum property is written and read back by its key name, and SpinType is then also checked
// through its getter.
TEST(DateSpinEnumProperties, ReadAndWriteByKeyName)
{
    TOrvDateSpinEdit date;
    orvtest::ExpectEnumPropertiesByKey(date, {{"SpinType", "edstYear"}, {"FormatType", "edfLongDate"}});
    EXPECT_EQ(date.SpinType(), edstYear);
    TOrvDurationSpinEdit duration;
    orvtest::ExpectEnumPropertiesByKey(duration, {{"DurationType", "dtHrs"}});
    TOrvYearSpinEdit year;
    orvtest::ExpectEnumPropertiesByKey(year, {{"YearDigitType", "edyHistoric"}});
}

} // namespace
} // namespace orv
