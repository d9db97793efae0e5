/*
 * Checks the time combo box through its setters, keystrokes and the window's Enter helper, each
 * test on a fresh box that the fixture adds to a shown test window. Each test then compares the
 * listed items, the selected index, the shown text and the stored time. The list runs from the
 * start time to the end time in steps of the interval, with both ends listed, and several tests
 * rely on the default 15-minute step over a whole day. Conversion failures are checked as thrown
 * exceptions, as events and signals, and as an error box whose text Enter returns.
 */
#include <orvkit/controls/OrvkitTimeComboBox.h>
#include <orvkit/core/OrvkitExceptions.h>

#include "edits/EditTestWindow.h"

#include <QSignalSpy>
#include <string>
#include <vector>

namespace orv {
namespace {

class TimeCombo : public test::DateEditTest {
protected:
    void SetUp() override
    {
        // Auto-complete is turned off so the typed text in the entry tests stays exactly as typed.
        combo = fWindow.Add(new TOrvTimeComboBox);
        combo->SetAutoComplete(false);
        fWindow.Show();
    }
    void Pick(Qt::Key key)
    {
        // Focus comes first so the key event is handled by the box itself.
        test::EditWindow::Focus(combo);
        QTest::keyClick(combo, key);
    }

    TOrvTimeComboBox* combo = nullptr;
};

TEST_F(TimeCombo, ShowsTheClocksTimeAndListsTheDayEveryQuarter)
{
    // At a 15-minute step a day has 24 × 4 = 96 items. Item 95 is 95 × 15 = 1425 minutes, which is
    // 23:45, and 23:30 is item 1410 / 15 = 94.
    EXPECT_EQ(combo->currentText(), QStringLiteral("23:30"));
    ASSERT_EQ(combo->count(), 96);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("00:00"));
    EXPECT_EQ(combo->itemText(95), QStringLiteral("23:45"));
    EXPECT_EQ(combo->ItemIndex(), 94);
    // At a 2-hour step 24 / 2 = 12 items remain, and the last one, item 11, is 11 × 120 = 1320
    // minutes, which is 22:00.
    combo->SetTimeInterval(ti2hr);
    EXPECT_EQ(combo->count(), 12);
    EXPECT_EQ(combo->Interval(), 120);
    EXPECT_EQ(combo->itemText(11), QStringLiteral("22:00"));
}

TEST_F(TimeCombo, SettingATimeHighlightsTheNearestItemAndShowsTheTime)
{
    combo->SetStartTime(T(12, 0));
    combo->SetEndTime(T(18, 0));
    // From 12:00 to 18:00 at 15 minutes there are 6 × 4 = 24 steps, and both ends are listed, so
    // 25 items.
    ASSERT_EQ(combo->count(), 25);
    EXPECT_EQ(combo->itemText(24), QStringLiteral("18:00"));
    const struct {
        TDateTime time;
        int item;
        const char* shown;
    } cases[] = {
        {T(12, 7), 0, "12:07"}, {T(12, 8), 1, "12:08"}, {T(12, 22, 30), 2, "12:22"},
        {T(11, 0), 0, "11:00"}, {T(19, 0), 24, "19:00"},
    };
    // The nearest item is selected. 12:07 is 7 minutes from 12:00 and 8 from 12:15, while 12:08 is
    // the reverse. 12:22:30 lies exactly between 12:15 and 12:30 and gets the later item. Times
    // before the start or after the end select the first or last item, while the text shows the
    // time set.
    for (const auto& c : cases) {
        combo->SetTime(c.time);
        EXPECT_EQ(combo->ItemIndex(), c.item) << c.shown;
        EXPECT_EQ(combo->currentText(), QString::fromLatin1(c.shown));
        // The shown text keeps the seconds it does not show.
        EXPECT_EQ(combo->Time(), c.time) << c.shown;
    }
}

TEST_F(TimeCombo, BoundaryItemsAreListedAndSelected)
{
    // A running sum of the interval lost 06:00 and 09:00 and then selected 07:15 for 07:00.
    combo->SetStartTime(T(6, 0));
    combo->SetEndTime(T(9, 0));
    // 06:00 to 09:00 is 3 × 4 = 12 steps, so 13 items with both ends included.
    ASSERT_EQ(combo->count(), 13);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("06:00"));
    EXPECT_EQ(combo->itemText(12), QStringLiteral("09:00"));
    combo->SetTime(T(7, 0));
    EXPECT_EQ(combo->itemText(combo->ItemIndex()), QStringLiteral("07:00"));

    combo->SetStartTime(0);
    combo->SetEndTime(T(1, 0));
    // A 5-minute step over one hour gives 60 / 5 = 12 steps, so 13 items, the last exactly 01:00.
    combo->SetTimeInterval(ti5min);
    ASSERT_EQ(combo->count(), 13);
    EXPECT_EQ(combo->itemText(12), QStringLiteral("01:00"));
}

TEST_F(TimeCombo, AStartAfterTheEndListsNothing)
{
    combo->SetStartTime(T(18, 0));
    combo->SetEndTime(T(12, 0));
    // With no items nothing is selected, yet the text still shows the time, and AdjustTime has
    // nothing to snap to.
    EXPECT_EQ(combo->count(), 0);
    combo->SetTime(T(14, 0));
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->currentText(), QStringLiteral("14:00"));
    combo->AdjustTime();
    EXPECT_EQ(combo->Time(), T(14, 0));
}

TEST_F(TimeCombo, BlankWhenZeroBlanksMidnight)
{
    combo->SetBlankWhenZero(true);
    combo->SetTime(0);
    // Midnight is both item 0 and the time set, so both show blank, while Time still returns 0.
    EXPECT_EQ(combo->itemText(0), QString());
    EXPECT_EQ(combo->currentText(), QString());
    EXPECT_EQ(combo->Time(), 0);
}

TEST_F(TimeCombo, StepsWrapWithinTheDay)
{
    const struct {
        TDateTime start;
        void (*step)(TOrvTimeComboBox&);
        TDateTime result;
    } cases[] = {
        {T(23, 0), [](TOrvTimeComboBox& c) { c.AddHours(2); }, T(1, 0)},
        {T(0, 10), [](TOrvTimeComboBox& c) { c.SubtractMinutes(30); }, T(23, 40)},
        {T(12, 0), [](TOrvTimeComboBox& c) { c.AddSeconds(90); }, T(12, 1, 30)},
        {T(1, 0), [](TOrvTimeComboBox& c) { c.SubtractHours(49); }, T(0, 0)},
    };
    // Results wrap within one day. 23:00 + 2 h gives 01:00, and 00:10 − 30 min gives 23:40. 01:00
    // − 49 h is −48 h, a whole number of days, so it gives 00:00.
    for (const auto& c : cases) {
        combo->SetTime(c.start);
        c.step(*combo);
        EXPECT_NEAR(combo->Time(), c.result, 1e-9) << c.start;
    }
    combo->SetTime(T(10, 0));
    // An infinite step is not applied, so the time stays at 10:00.
    combo->AddHours(std::numeric_limits<Extended>::infinity());
    EXPECT_EQ(combo->Time(), T(10, 0));
}

TEST_F(TimeCombo, AdjustTimeOnExitSnapsToTheList)
{
    combo->SetAdjustTimeOnExit(true);
    // Enter returns the text of any error box shown, empty here. 10:08 is 7 minutes from 10:15 and
    // 8 from 10:00, so leaving the box snaps to 10:15.
    EXPECT_EQ(fWindow.Enter(combo, QStringLiteral("10:08")), QString());
    EXPECT_EQ(combo->currentText(), QStringLiteral("10:15"));
    EXPECT_EQ(combo->itemText(combo->ItemIndex()), QStringLiteral("10:15"));
    EXPECT_EQ(combo->Time(), T(10, 15));
    EXPECT_TRUE(combo->ConvertOK());

    // A handler that clears furtherChecking skips the rest of the exit handling. 10:08 is then
    // kept unsnapped, and "99" raises no error but leaves 00:00 and a time of 0.
    combo->OnExitStart = [](QObject*, QString&, bool& furtherChecking) { furtherChecking = false; };
    EXPECT_EQ(fWindow.Enter(combo, QStringLiteral("10:08")), QString());
    EXPECT_EQ(combo->Time(), T(10, 8));
    EXPECT_EQ(fWindow.Enter(combo, QStringLiteral("99")), QString());
    EXPECT_EQ(combo->currentText(), QStringLiteral("00:00"));
    EXPECT_EQ(combo->Time(), 0);
}

TEST_F(TimeCombo, TextThatIsNoTimeIsReportedAndKeepsTheFocus)
{
    std::vector<std::string> log;
    combo->OnConvertError = [&](QObject*, const QString& text) { log.push_back(text.toStdString()); };
    QSignalSpy spy(combo, &TOrvTimeComboBox::convertError);
    // The bad text reaches both the handler and the convertError signal exactly once, and focus
    // stays on the box.
    fWindow.Enter(combo, QStringLiteral("99"));
    EXPECT_EQ(log, std::vector<std::string>{"99"});
    EXPECT_EQ(spy.size(), 1);
    EXPECT_TRUE(combo->hasFocus());
    EXPECT_FALSE(combo->ConvertOK());

    // Without a handler an error box says why.
    combo->OnConvertError = nullptr;
    // With the handler cleared, the failure shows an error box instead, and Enter returns its
    // text.
    const QString shown = fWindow.Enter(combo, QStringLiteral("25:99"));
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Invalid Time"))) << shown.toStdString();
    EXPECT_TRUE(combo->hasFocus());

    // Ignoring conversion errors lets the exit pass.
    combo->SetIgnoreConvertError(true);
    EXPECT_EQ(fWindow.Enter(combo, QStringLiteral("99")), QString());
    EXPECT_TRUE(combo->ConvertOK());
}

TEST_F(TimeCombo, BlankIsNullMakesAnEmptyTextNull)
{
    combo->SetBlankIsNull(true);
    int nullChanges = 0;
    combo->OnNullChange = [&](QObject*) { ++nullChanges; };
    // An empty text under BlankIsNull makes the box null without firing OnNullChange. Leaving null
    // through SetTime later fires it once.
    fWindow.Enter(combo, QString());
    EXPECT_TRUE(combo->Null());
    EXPECT_EQ(nullChanges, 0);
    EXPECT_EQ(combo->Time(), 0);
    combo->SetNullStr(QStringLiteral("<none>"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("<none>"));
    combo->SetTime(T(8, 0));
    EXPECT_FALSE(combo->Null());
    EXPECT_EQ(nullChanges, 1);
}

TEST_F(TimeCombo, ImpossiblePartsFailAndLeaveTheTime)
{
    combo->SetTime(T(9, 30));
    // An hour of 24 makes the setter throw and keeps 09:30, while a valid minute changes only the
    // minutes.
    EXPECT_THROW(combo->SetHour(24), EConvertError);
    EXPECT_EQ(combo->Time(), T(9, 30));
    combo->SetMinute(45);
    EXPECT_EQ(combo->Time(), T(9, 45));
    EXPECT_EQ(combo->currentText(), QStringLiteral("09:45"));

    // Through the meta-object system the failure goes to the error event instead.
    std::vector<std::string> log;
    combo->OnConvertError = [&](QObject*, const QString& text) { log.push_back(text.toStdString()); };
    // setProperty still reports success. The handler receives the box's current text, and the time
    // is unchanged.
    EXPECT_TRUE(combo->setProperty("Second", 75));
    EXPECT_EQ(log, std::vector<std::string>{"09:45"});
    EXPECT_EQ(combo->Time(), T(9, 45));

    // A time outside every date shows nothing and so is never taken.
    for (const double outside : {-1.7976931348623157e308, 1e7, double(MinDateDay) - 1}) {
        // Each out-of-range value is dropped without an exception, leaving both the time and the
        // text.
        combo->setProperty("Time", outside);
        EXPECT_EQ(combo->Time(), T(9, 45)) << outside;
    }
    EXPECT_EQ(combo->currentText(), QStringLiteral("09:45"));
}

TEST_F(TimeCombo, NumericOnlyFiltersTyping)
{
    combo->SetFormatType(etfLongTime);
    // NumericOnly drops the letters, so "1a2:3b4" is read as 12:34 under the long time format.
    fWindow.Enter(combo, QStringLiteral("1a2:3b4"));
    EXPECT_EQ(combo->Time(), T(12, 34));
    combo->SetNumericOnly(false);
    test::EditWindow::Focus(combo);
    // Ctrl+A selects all, so the typed text replaces it, and with the filter off the letters and
    // space stay.
    QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(combo, QStringLiteral("3 pm"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("3 pm"));
}

TEST_F(TimeCombo, FormatChangesOnlyForTheCustomType)
{
    combo->SetTime(T(14, 5, 9));
    // Under the default format type the format string does not reach the text.
    combo->SetFormat(QStringLiteral("hh.nn"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("14:05"));
    combo->SetFormatType(etfCustom);
    // Once the type is custom, the format applies to the text and to every item, as in item 1
    // showing 00.15.
    combo->SetFormat(QStringLiteral("hh.nn"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("14.05"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("00.15"));
    EXPECT_TRUE(combo->FormatStored());
}

TEST_F(TimeCombo, AReadOnlyPickLeavesTheTime)
{
    combo->SetTime(T(10, 7));
    combo->SetReadOnly(true);
    QSignalSpy spy(combo, &TOrvTimeComboBox::timeChanged);
    // A read-only box ignores Down: the selection, the time and timeChanged stay as they were.
    Pick(Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), QStringLiteral("10:07"));
    EXPECT_EQ(combo->Time(), T(10, 7));
    EXPECT_EQ(spy.size(), 0);

    combo->SetReadOnly(false);
    // 10:07 sits nearest item 10:00, so Down selects the next item, 10:15, and emits timeChanged
    // once with that time as a double.
    Pick(Qt::Key_Down);
    EXPECT_EQ(combo->Time(), T(10, 15));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toDouble(), T(10, 15));
    // SetTime from code does not emit timeChanged.
    combo->SetTime(T(11, 0));
    EXPECT_EQ(spy.size(), 1);
}

} // namespace
} // namespace orv
