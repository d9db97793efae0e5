/*
 * Drives the calendar form directly, through the ShowCalendar and ShowCalendarAt functions and
 * through the TOrvCalendar component, checking that the month box, year spin, date label and
 * fast-dates menu stay in step with the day panel. Tests that open the window as a modal dialog
 * first give WhenModal a callback, which receives the dialog while it is open. The callback reads
 * or changes the form and usually closes it with OK, Cancel or reject, and the call that opened it
 * then reports the outcome. TOrvClockOverride fixes today at kToday for the scope it lives in, so
 * results that fall back to today can be compared exactly.
 */
#include <orvkit/calendar/OrvkitCalPanel.h>
#include <orvkit/calendar/OrvkitCalendar.h>
#include <orvkit/calendar/OrvkitCalendarForm.h>
#include <orvkit/controls/OrvkitDateTimeComboBox.h>
#include <orvkit/controls/OrvkitLabel.h>
#include <orvkit/datetime/OrvkitDateTime.h>
#include <orvkit/spin/OrvkitDateTimeSpinEdit.h>

#include "calculators/CalcTestSupport.h"
#include "datetime/PrintQString.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <limits>

namespace orv {
namespace {

using orvtest::WhenModal;

constexpr TDateTime kMarch10 = 45361; // Sunday, 10 March 2024
constexpr TDateTime kToday = 45500;   // 27 July 2024

// Turns the dialog that WhenModal hands over into the calendar form it is; a failed cast is
// reported as a test failure.
TOrvCalendarForm& CalendarOf(QDialog& dialog)
{
    auto* form = qobject_cast<TOrvCalendarForm*>(&dialog);
    EXPECT_NE(form, nullptr);
    return *form;
}

TEST(CalendarFormTest, TheComboTheSpinAndTheLabelFollowTheCalendar)
{
    TOrvCalendarForm form;
    form.SetDate(kMarch10);
    // SetDate pushes the day into the month box, year spin and label; the label holds the long
    // date, a line break and a second line that is empty when the day has no holiday.
    EXPECT_EQ(form.MonthCB()->Month(), 3);
    EXPECT_EQ(form.YearSE()->Year(), 2024);
    EXPECT_EQ(form.DateLbl()->text(), QStringLiteral("Sunday, 10 March 2024\n"));

    // Changing the month or year from the controls moves the panel and keeps the rest of the date:
    // July keeps the 10th and 2024, then 2023 keeps 10 July.
    form.MonthCB()->SetMonth(7);
    EXPECT_EQ(form.CalPanel()->Date(), MakeDate(2024, 7, 10));
    form.YearSE()->SetYear(2023);
    EXPECT_EQ(form.CalPanel()->Date(), MakeDate(2023, 7, 10));
    // Changes also flow the other way: NextMonth from 10 July 2023 gives 10 August 2023, and both
    // the month box and the label follow.
    form.CalPanel()->NextMonth();
    EXPECT_EQ(form.MonthCB()->Month(), 8);
    EXPECT_EQ(form.DateLbl()->text(), QStringLiteral("Thursday, 10 August 2023\n"));
}

TEST(CalendarFormTest, TheDateLabelIsAFixedCentredWrappingSuiteLabel)
{
    TOrvCalendarForm form;
    TOrvkitLabel* label = form.DateLbl();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Alignment(), taCenter);
    EXPECT_TRUE(label->WordWrap());
    EXPECT_FALSE(label->AutoSize());
    // A long text wraps inside the label's place instead of resizing it.
    form.SetDate(kMarch10);
    EXPECT_EQ(label->geometry(), QRect(5, 214, 260, 36));
}

TEST(CalendarFormTest, ATypedYearMovesTheCalendarAndIsCompletedOnLeaving)
{
    TOrvCalendarForm form;
    // The form must be shown and active so that moving focus between its widgets delivers the
    // focus-out that finishes the typed year.
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.SetDate(kMarch10);
    QWidget* year = form.YearSE()->Edit();
    year->setFocus();
    // Ctrl+A selects the whole year text so the single typed digit replaces it.
    QTest::keyClick(year, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(year, QStringLiteral("1"));
    // Leaving the spin edit for the panel completes the short entry: the digit 1 becomes 2001, and
    // the panel moves to that year.
    form.CalPanel()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(form.YearSE()->Edit()->text(), QStringLiteral("2001"));
    EXPECT_EQ(form.CalPanel()->Year(), 2001);
    // Entering and leaving again must keep 2001 rather than completing the already full year a
    // second time.
    year->setFocus();
    form.CalPanel()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(form.YearSE()->Edit()->text(), QStringLiteral("2001"));
}

TEST(CalendarFormTest, TheLabelNamesTheHoliday)
{
    TOrvCalendarForm form;
    // Each holiday gives a description, a date and two flags; the first flag is the one
    // DatePosInSpecialsDays later reports as a non-working day.
    form.CalPanel()->SetHolidays({{QStringLiteral("Census"), kMarch10, true, false}});
    // Going to another day and back means the label text comes from a change of day made after the
    // holiday list was set.
    form.SetDate(kMarch10 + 1);
    form.SetDate(kMarch10);
    EXPECT_EQ(form.DateLbl()->text(), QStringLiteral("Sunday, 10 March 2024\nCensus"));
}

TEST(CalendarFormTest, FastDatesJumpAndTheMenuOpensBelowTheButton)
{
    // With today fixed at kToday, the Today item's result can be compared exactly.
    const TOrvClockOverride clock(kToday);
    TOrvCalendarForm form;
    form.show();
    form.SetDate(kMarch10);
    const QList<QAction*> items = form.CalPM()->actions();
    // The fast-dates menu holds five built-in items; item 3 jumps to the first and item 4 to the
    // last day of the shown year, here 2024.
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[0]->text(), QStringLiteral("&Today"));
    items[3]->trigger();
    EXPECT_EQ(form.Date(), MakeDate(2024, 1, 1));
    items[4]->trigger();
    EXPECT_EQ(form.Date(), MakeDate(2024, 12, 31));
    // Today also moves the year spin, since a panel change flows to the other controls.
    items[0]->trigger();
    EXPECT_EQ(form.Date(), kToday);
    EXPECT_EQ(form.YearSE()->Year(), 2024);
    // The menu is placed at the button's bottom-left corner in screen coordinates, so it opens
    // just below the button.
    EXPECT_EQ(form.FastDatesMenuPos(), form.FastBtn()->mapToGlobal(QPoint(0, form.FastBtn()->height())));
}

TEST(CalendarFormTest, ADoubleClickOnADayIsOK)
{
    TDateTime date = kMarch10;
    // The double click on cell 16 of the panel's grid closes the dialog as OK, so ShowCalendar
    // returns true with the clicked day.
    WhenModal([](QDialog& dialog) {
        TOrvCalendarForm& form = CalendarOf(dialog);
        TOrvCalPanel& panel = *form.CalPanel();
        const QRect cell = panel.Geometry().DayCellRect(16); // a day of the third week
        QTest::mouseDClick(&panel, Qt::LeftButton, {}, cell.center());
    });
    ASSERT_TRUE(ShowCalendar(QStringLiteral("Pick"), date));
    // The exact day is not pinned; it only has to differ from the 10th and stay in March.
    EXPECT_NE(date, kMarch10);
    EXPECT_EQ(DateMonth(date), 3);
}

TEST(ShowCalendarTest, OpensOnTheDateOrTodayAndGivesTheDayOnOK)
{
    const TOrvClockOverride clock(kToday);
    // Each row pairs a start value with the day the window should open on: a time part is dropped,
    // and starts whose whole-day part is 0, such as 0.4 or -0.9, count as no date and open on
    // today.
    struct Row {
        TDateTime start;
        TDateTime shown;
    } rows[] = {{kMarch10 + 0.5, kMarch10}, {0, kToday}, {0.4, kToday}, {-0.9, kToday}};
    for (const Row& row : rows) {
        TDateTime date = row.start;
        TDateTime shown = -1;
        QString title;
        // The callback records the opened day and the title, moves one day forward and presses OK,
        // so the written-back date is the opened day plus one with no time part: kMarch10 + 0.5
        // opens on kMarch10 and returns kMarch10 + 1.
        WhenModal([&](QDialog& dialog) {
            shown = CalendarOf(dialog).Date();
            title = dialog.windowTitle();
            CalendarOf(dialog).CalPanel()->NextDay();
            CalendarOf(dialog).OkBtn()->click();
        });
        // ShowCalendarAt also takes a screen position, 40 and 50 here, which this test does not
        // check.
        EXPECT_TRUE(ShowCalendarAt(QStringLiteral("When?"), date, 40, 50));
        EXPECT_EQ(shown, row.shown);
        EXPECT_EQ(title, QStringLiteral("When?"));
        EXPECT_EQ(date, row.shown + 1);
    }
}

// A date the calendar cannot show opens the window on today; OK then gives that day.
TEST(ShowCalendarTest, ADateOutsideTheCalendarOpensOnToday)
{
    const TOrvClockOverride clock(kToday);
    for (const TDateTime start : {std::numeric_limits<double>::quiet_NaN(), 1e9, -700000.0,
                                  std::numeric_limits<double>::infinity()}) {
        TDateTime date = start;
        TDateTime shown = -1;
        WhenModal([&](QDialog& dialog) {
            shown = CalendarOf(dialog).Date();
            CalendarOf(dialog).OkBtn()->click();
        });
        EXPECT_TRUE(ShowCalendar(QStringLiteral("x"), date));
        EXPECT_EQ(shown, kToday) << start;
        EXPECT_EQ(date, kToday) << start;
    }
    // Outside the window, the component itself stores NaN as 0, the null date.
    TOrvCalendar calendar;
    calendar.SetAsDateTime(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(calendar.AsDateTime(), 0);
}

TEST(ShowCalendarTest, CancelLeavesTheDate)
{
    TDateTime date = kMarch10;
    // The panel is moved before Cancel so that any written-back date would show up as a change.
    WhenModal([](QDialog& dialog) {
        CalendarOf(dialog).CalPanel()->NextDay();
        CalendarOf(dialog).CancelBtn()->click();
    });
    // Cancel makes ShowCalendar return false and leaves the caller's variable as it was.
    EXPECT_FALSE(ShowCalendar(QStringLiteral("x"), date));
    EXPECT_EQ(date, kMarch10);
}

TEST(CalendarComponentTest, ExecuteOpensOnTodayOrOnTheNullDate)
{
    const TOrvClockOverride clock(kToday);
    TOrvCalendar calendar;
    // With NullUsesToday on, a date of 0 opens the window on today; with it off, it opens on 0
    // itself; either way a rejected dialog leaves the component's date at 0.
    for (const bool nullUsesToday : {true, false}) {
        calendar.SetNullUsesToday(nullUsesToday);
        calendar.SetAsDateTime(0);
        TDateTime shown = -1;
        WhenModal([&](QDialog& dialog) {
            shown = CalendarOf(dialog).Date();
            dialog.reject();
        });
        EXPECT_FALSE(calendar.Execute());
        EXPECT_EQ(shown, nullUsesToday ? kToday : 0);
        EXPECT_EQ(calendar.AsDateTime(), 0);
    }
}

TEST(CalendarComponentTest, TheWindowTakesTheComponentsSettings)
{
    // Every setting made on the component before Execute must reach the form it builds: the title,
    // ISO mode, hidden fast-dates button, OK caption, day colour and the special-day list that the
    // label reads.
    TOrvCalendar calendar;
    calendar.SetTitle(QStringLiteral("Due date"));
    calendar.SetISOMode(true);
    calendar.SetHideFastDatesBtn(true);
    calendar.SetOkCaption(QStringLiteral("Take"));
    calendar.SetColorDay(0x00123456);
    calendar.SetAsDateTime(kMarch10);
    calendar.AddSpecialDay({QStringLiteral("Census"), kMarch10, true, false});
    // The spies count the popup signals: one opened and one closed per Execute, with the closed
    // signal's first argument true when the dialog ended with OK; NextWeek then makes OK write
    // kMarch10 + 7.
    QSignalSpy opened(&calendar, &TOrvCalendar::popupOpened);
    QSignalSpy closed(&calendar, &TOrvCalendar::popupClosed);
    WhenModal([](QDialog& dialog) {
        TOrvCalendarForm& form = CalendarOf(dialog);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Due date"));
        EXPECT_TRUE(form.CalPanel()->ISOMode());
        EXPECT_FALSE(form.FastBtn()->isVisibleTo(&dialog));
        EXPECT_EQ(form.OkBtn()->text(), QStringLiteral("Take"));
        EXPECT_EQ(form.CalPanel()->ColorDay(), 0x00123456);
        EXPECT_EQ(form.DateLbl()->text(), QStringLiteral("Sunday, 10 March 2024\nCensus"));
        form.CalPanel()->NextWeek();
        form.OkBtn()->click();
    });
    EXPECT_TRUE(calendar.Execute());
    EXPECT_EQ(calendar.AsDateTime(), kMarch10 + 7);
    EXPECT_EQ(opened.count(), 1);
    ASSERT_EQ(closed.count(), 1);
    EXPECT_TRUE(closed.at(0).at(0).toBool());
}

TEST(CalendarComponentTest, ExecutePosPlacesTheWindowAndOnExecuteReplacesIt)
{
    TOrvCalendar calendar;
    QPoint where;
    // The callback only reads where the dialog sits, which must be the left and top given to
    // ExecutePos.
    WhenModal([&](QDialog& dialog) { where = dialog.pos(); });
    EXPECT_FALSE(calendar.ExecutePos(33, 44));
    EXPECT_EQ(where, QPoint(33, 44));

    // Once OnExecutePos is set, its result is what ExecutePos returns, here true only for 1 and 2;
    // OnExecute does the same for Execute.
    calendar.OnExecutePos = [](QObject*, int32_t left, int32_t top, bool& result) { result = left == 1 && top == 2; };
    EXPECT_TRUE(calendar.ExecutePos(1, 2));
    calendar.OnExecute = [](QObject*, bool& result) { result = false; };
    EXPECT_FALSE(calendar.Execute());
}

// One parameterised case: what the count handler reports (-1 leaves it untouched), the names by
// item index, and the user items and separators the menu should end up with.
struct MenuCase {
    const char* name;
    int count;
    QStringList names;
    int expectedItems;
    int expectedSeparators;
};

class UserMenuTest : public ::testing::TestWithParam<MenuCase> {};

TEST_P(UserMenuTest, ItemsComeFromTheCountAndNameEvents)
{
    const MenuCase& c = GetParam();
    TOrvCalendar calendar;
    // The component calls the count handler with count already at -1; the handler changes it only
    // when the case gives a count.
    calendar.OnUserMenuCount = [&](QObject*, int& count) {
        EXPECT_EQ(count, -1);
        if (c.count >= 0)
            count = c.count;
    };
    // QStringList::value gives an empty string past the list's end, and the menu skips empty
    // names.
    calendar.OnUserMenuName = [&](QObject*, int item, QString& name) { name = c.names.value(item); };
    calendar.OnUserMenuClick = [](QObject*, int, TDateTime&, bool&) {};
    int items = -1;
    int separators = -1;
    WhenModal([&](QDialog& dialog) {
        items = separators = 0;
        // Counting happens inside the open dialog, after the form has built its menu; the five
        // built-in items include no separator.
        for (QAction* action : CalendarOf(dialog).CalPM()->actions())
            ++(action->isSeparator() ? separators : items);
    });
    calendar.Execute();
    // The count acts as the last item's index: 2 asks for names 0, 1 and 2, so three items are
    // added; a dash becomes a separator and an empty name adds nothing.
    EXPECT_EQ(items, 5 + c.expectedItems) << c.name;
    EXPECT_EQ(separators, c.expectedSeparators) << c.name;
}

// Case names use the index because gtest accepts only letters, digits and underscores in parameter
// names, which the descriptions break; each description is printed on failure instead.
INSTANTIATE_TEST_SUITE_P(
    Menus, UserMenuTest,
    ::testing::Values(MenuCase{"count left at -1 adds none", -1, {QStringLiteral("A")}, 0, 0},
                      MenuCase{"count 2 adds three", 2, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, 3, 0},
                      MenuCase{"a dash is a separator, empty is skipped", 2,
                               {QStringLiteral("-"), QString(), QStringLiteral("C")}, 1, 1}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(UserMenuClickTest, TheClickSetsTheDateUnlessAborted)
{
    TOrvCalendar calendar;
    calendar.SetAsDateTime(kMarch10);
    // Count 1 yields user items 0 and 1 after the five built-in ones, so they sit at actions 5 and
    // 6.
    calendar.OnUserMenuCount = [](QObject*, int& count) { count = 1; };
    calendar.OnUserMenuName = [](QObject*, int item, QString& name) { name = item == 0 ? "Later" : "Never"; };
    // The handler receives the current date to change; setting aborted, as item 1 does, discards
    // the change.
    calendar.OnUserMenuClick = [](QObject*, int item, TDateTime& value, bool& aborted) {
        value += 30;
        aborted = item == 1;
    };
    WhenModal([](QDialog& dialog) {
        TOrvCalendarForm& form = CalendarOf(dialog);
        const QList<QAction*> items = form.CalPM()->actions();
        items[6]->trigger(); // "Never": aborted
        EXPECT_EQ(form.Date(), kMarch10);
        // Item 0 is not aborted, so its 30 days are kept and OK writes kMarch10 + 30 back.
        items[5]->trigger();
        form.OkBtn()->click();
    });
    EXPECT_TRUE(calendar.Execute());
    EXPECT_EQ(calendar.AsDateTime(), kMarch10 + 30);
}

// The list is kept in date order: Early, on kMarch10, is index 0 though added second, and Late is
// index 1.
TEST(CalendarComponentTest, ANewHolidayIsFoundAfterAdding)
{
    TOrvCalendar calendar;
    calendar.AddSpecialDay({QStringLiteral("Late"), kMarch10 + 100, false, false});
    calendar.AddSpecialDay({QStringLiteral("Early"), kMarch10, true, false});
    // The lookup ignores the time of day: kMarch10 + 0.3 still finds Early.
    EXPECT_TRUE(calendar.DateInSpecialDays(kMarch10 + 0.3));
    bool nonWork = false;
    // DatePosInSpecialsDays returns the index and reports the entry's first flag through nonWork.
    EXPECT_EQ(calendar.DatePosInSpecialsDays(kMarch10, nonWork), 0);
    EXPECT_TRUE(nonWork);
    EXPECT_EQ(calendar.GetSpecialDayDesc(1), QStringLiteral("Late"));
    // Deleting only marks the entry, so the count stays at two and GetSpecialDayDeleted turns
    // true.
    calendar.DelSpecialDay(1);
    EXPECT_TRUE(calendar.GetSpecialDayDeleted(1));
    // Outside the list: nothing given, nothing changed.
    EXPECT_EQ(calendar.GetSpecialDayDate(2), 0);
    EXPECT_EQ(calendar.GetSpecialDayDesc(-1), QString());
    calendar.SetSpecialDayDesc(9, QStringLiteral("x"));
    calendar.SetSpecialDayDate(-4, 1);
    EXPECT_EQ(calendar.SpecialDayCount(), 2);
}

} // namespace
} // namespace orv
