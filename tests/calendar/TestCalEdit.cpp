/*
 * Exercises TOrvCalEdit, an edit whose button opens a modal TOrvCalendarForm, either alone or
 * through an attached TOrvCalendar component. The fixture shows a window holding the edit, set to
 * kMarch10 and linked to a component. PopupWith arms a WhenModal callback and then calls DoPopup,
 * so the callback acts on the dialog while it runs modally and closes it. The tests check the date
 * written back, title handling, enabled states during and after the popup, the order of the event
 * hooks, and what happens when the component is missing, replaced or destroyed.
 */
#include <orvkit/calendar/OrvkitCalEdit.h>
#include <orvkit/calendar/OrvkitCalPanel.h>
#include <orvkit/calendar/OrvkitCalendar.h>
#include <orvkit/calendar/OrvkitCalendarForm.h>
#include <orvkit/datetime/OrvkitDateTime.h>

#include "calculators/CalcTestSupport.h"
#include "datetime/PrintQString.h"
#include "support/PanelButtons.h"

#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

namespace orv {
namespace {

using orvtest::WhenModal;

constexpr TDateTime kMarch10 = 45361;

/// A shown window with a calendar edit attached to a calendar component.
class CalEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 120);
        edit = new TOrvCalEdit(&window);
        edit->move(10, 10);
        calendar = new TOrvCalendar(&window);
        edit->SetCalendarControl(calendar);
        edit->SetAsDateTime(kMarch10);
        window.show();
        window.activateWindow();
        // Waiting for activation keeps focus and keyboard checks from running against an inactive
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    /// Runs a popup that does `act` on the shown window, then cancels it if still open.
    void PopupWith(std::function<void(TOrvCalendarForm&)> act)
    {
        // The callback is armed before DoPopup and runs while the dialog is modal. The cast fails
        // the test if the shown dialog is not a calendar form.
        WhenModal([act = std::move(act)](QDialog& dialog) {
            auto* form = qobject_cast<TOrvCalendarForm*>(&dialog);
            ASSERT_NE(form, nullptr);
            act(*form);
        });
        edit->DoPopup();
    }

    QWidget window;
    TOrvCalEdit* edit = nullptr;
    // A QPointer, so a test that deletes the component sees it turn null instead of dangling.
    QPointer<TOrvCalendar> calendar;
};

// The popup uses the edit's CalTitle while the component keeps its own title. Moving one day and
// pressing OK writes kMarch10 + 1 back, raises dateChanged once and raises popupClosed with true.
TEST_F(CalEditTest, OpensOnTheEditsDateAndWritesTheChosenDayBackOnOK)
{
    calendar->SetTitle(QStringLiteral("Component title"));
    edit->SetCalTitle(QStringLiteral("Pick a day"));
    QSignalSpy dates(edit, &TOrvCalEdit::dateChanged);
    QSignalSpy closed(edit, &TOrvCalEdit::popupClosed);
    TDateTime shown = 0;
    QString title;
    PopupWith([&](TOrvCalendarForm& form) {
        shown = form.Date();
        title = form.windowTitle();
        form.CalPanel()->NextDay();
        form.OkBtn()->click();
    });
    EXPECT_EQ(shown, kMarch10);
    EXPECT_EQ(title, QStringLiteral("Pick a day"));
    EXPECT_EQ(calendar->Title(), QStringLiteral("Component title"));
    EXPECT_EQ(edit->AsDateTime(), kMarch10 + 1);
    EXPECT_EQ(dates.count(), 1);
    ASSERT_EQ(closed.count(), 1);
    EXPECT_TRUE(closed.at(0).at(0).toBool());
    EXPECT_FALSE(edit->Cancelled());
}

// Cancel discards the day moved to, sets Cancelled and leaves the component's title as it was.
TEST_F(CalEditTest, CancelKeepsTheDateAndRestoresTheTitle)
{
    calendar->SetTitle(QStringLiteral("Kept"));
    PopupWith([](TOrvCalendarForm& form) {
        form.CalPanel()->NextDay();
        form.CancelBtn()->click();
    });
    EXPECT_EQ(edit->AsDateTime(), kMarch10);
    EXPECT_TRUE(edit->Cancelled());
    EXPECT_EQ(calendar->Title(), QStringLiteral("Kept"));
}

// One combination of enabled states given to the edit's button and text field before the popup.
struct StateCase {
    const char* name;
    bool buttonEnabled;
    bool editEnabled;
};

class CalEditStateTest : public CalEditTest, public ::testing::WithParamInterface<StateCase> {};

// The popup disables both while it shows and gives each back the state it had.
TEST_P(CalEditStateTest, ThePopupRestoresTheStatesItFound)
{
    const StateCase& c = GetParam();
    edit->CalBtn()->setEnabled(c.buttonEnabled);
    edit->Edit()->setEnabled(c.editEnabled);
    bool buttonDuring = true;
    bool editDuring = true;
    PopupWith([&](TOrvCalendarForm& form) {
        buttonDuring = edit->CalBtn()->isEnabled();
        editDuring = edit->Edit()->isEnabled();
        form.OkBtn()->click();
    });
    // Both parts are disabled during the popup whatever they were before, and afterwards each
    // returns to its own earlier state.
    EXPECT_FALSE(buttonDuring) << c.name;
    EXPECT_FALSE(editDuring) << c.name;
    EXPECT_EQ(edit->CalBtn()->isEnabled(), c.buttonEnabled) << c.name;
    EXPECT_EQ(edit->Edit()->isEnabled(), c.editEnabled) << c.name;
}

INSTANTIATE_TEST_SUITE_P(States, CalEditStateTest,
                         ::testing::Values(StateCase{"both enabled", true, true},
                                           StateCase{"button disabled", false, true},
                                           StateCase{"edit disabled", true, false},
                                           StateCase{"both disabled", false, false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// The handler would add 3 days if the popup ran. The check is that DoPopup on a disabled edit
// leaves the edit and both its parts disabled, and that enabling the edit again enables both.
TEST_F(CalEditTest, ADisabledCalendarEditStaysDisabled)
{
    edit->setEnabled(false);
    edit->OnPopupCalendar = [](QObject*, TDateTime& value) { value += 3; };
    edit->DoPopup();
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(edit->Edit()->isEnabled());
    EXPECT_FALSE(edit->CalBtn()->isEnabled());
    edit->setEnabled(true);
    EXPECT_TRUE(edit->CalBtn()->isEnabled());
    EXPECT_TRUE(edit->Edit()->isEnabled());
}

// A read-only edit ignores both DoPopup and a click on its button. The handler is never called and
// the text field stays enabled.
TEST_F(CalEditTest, AReadOnlyEditDoesNotPopUp)
{
    edit->SetReadOnly(true);
    int calls = 0;
    edit->OnPopupCalendar = [&](QObject*, TDateTime&) { ++calls; };
    edit->DoPopup();
    test::ClickButton(edit->CalBtn());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(edit->Edit()->isEnabled());
}

// Each hook gets the value by reference and the next one sees its change. Start adds 10, popup
// sees +10 and adds 1, and end sees +11 and adds 100, so the edit ends at kMarch10 + 111 with
// focus back in its text field.
TEST_F(CalEditTest, TheEventsRunInOrderAndMayChangeTheValue)
{
    QStringList order;
    edit->OnCalClick = [&](QObject*) { order << "click"; };
    edit->OnStartPopup = [&](QObject*, TDateTime& value) {
        order << "start";
        value += 10;
    };
    edit->OnPopupCalendar = [&](QObject*, TDateTime& value) {
        order << "popup";
        EXPECT_EQ(value, kMarch10 + 10);
        value += 1;
    };
    edit->OnEndPopup = [&](QObject*, TDateTime& value) {
        order << "end";
        EXPECT_EQ(value, kMarch10 + 11);
        value += 100;
    };
    edit->OnCalClickEnd = [&](QObject*) { order << "clickEnd"; };
    test::ClickButton(edit->CalBtn());
    EXPECT_EQ(order, QStringList({"click", "start", "popup", "end", "clickEnd"}));
    EXPECT_EQ(edit->AsDateTime(), kMarch10 + 111);
    EXPECT_TRUE(edit->Edit()->hasFocus());
}

// Alt+Down in the text field opens the popup. The armed callback rejects the dialog at once, so
// the key click returns.
TEST_F(CalEditTest, AltDownPopsUp)
{
    QSignalSpy opened(edit, &TOrvCalEdit::popupOpened);
    edit->Edit()->setFocus();
    WhenModal([](QDialog& dialog) { dialog.reject(); });
    QTest::keyClick(edit->Edit(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(opened.count(), 1);
}

// The component is deleted while its popup is open. Pressing OK must then write nothing back,
// re-enable both parts and clear the edit's pointer to the component.
TEST_F(CalEditTest, AComponentDestroyedWhileShownIsForgotten)
{
    PopupWith([this](TOrvCalendarForm& form) {
        form.CalPanel()->NextDay();
        delete calendar.data();
        form.OkBtn()->click();
    });
    EXPECT_TRUE(calendar.isNull());
    EXPECT_EQ(edit->CalendarControl(), nullptr);
    EXPECT_EQ(edit->AsDateTime(), kMarch10);
    EXPECT_TRUE(edit->Edit()->isEnabled());
    EXPECT_TRUE(edit->CalBtn()->isEnabled());
    // Without a component the edit opens the window on its own.
    PopupWith([](TOrvCalendarForm& form) {
        form.CalPanel()->NextDay();
        form.OkBtn()->click();
    });
    EXPECT_EQ(edit->AsDateTime(), kMarch10 + 1);
}

TEST_F(CalEditTest, ThePopupGoesBelowTheEditOrAboveItNearTheBottom)
{
    const QRect area = edit->screen()->availableGeometry();
    const QPoint below = edit->mapToGlobal(QPoint(0, edit->height()));
    // The +1 is needed because a QRect's bottom is its last row inside. The first check is skipped
    // on screens too short to fit the popup below.
    if (below.y() + TOrvCalEdit::kPopupHeight <= area.bottom() + 1) {
        EXPECT_EQ(edit->PopupPos(), below);
    }

    window.move(area.right() - 100, area.bottom() - 60);
    QApplication::processEvents();
    const QPoint corner = edit->mapToGlobal(QPoint(0, edit->height()));
    const QPoint pos = edit->PopupPos();
    // The edit's bottom minus its height is its top, so near the screen's bottom the popup sits
    // just above the edit.
    EXPECT_EQ(pos.y(), corner.y() - edit->height() - TOrvCalEdit::kPopupHeight);
    // The popup is pushed left until its right edge meets one past the screen's right edge.
    EXPECT_EQ(pos.x(), area.x() + area.width() - TOrvCalEdit::kPopupWidth);
}

// With no component and CalCenter set, the edit shows the calendar window itself under its own
// title, and the day moved back to is written.
TEST_F(CalEditTest, ACentredPopupWithoutAComponentShowsTheWindow)
{
    edit->SetCalendarControl(nullptr);
    edit->SetCalCenter(true);
    edit->SetCalTitle(QStringLiteral("Centred"));
    QString title;
    PopupWith([&](TOrvCalendarForm& form) {
        title = form.windowTitle();
        form.CalPanel()->PrevDay();
        form.OkBtn()->click();
    });
    EXPECT_EQ(title, QStringLiteral("Centred"));
    EXPECT_EQ(edit->AsDateTime(), kMarch10 - 1);
}

// Attaching a component takes its convert handler and glyph, and the 32 by 16 glyph shows at a 16
// by 16 icon size. Detaching clears the handler and gives back 14 by 16.
TEST_F(CalEditTest, TheComponentsConvertHandlerAndGlyphAreTaken)
{
    TOrvCalendar other;
    other.OnCalEditConvert = [](QObject*, QString& text) { text = QStringLiteral("15/03/2024"); };
    QPixmap glyph(32, 16);
    glyph.fill(Qt::red);
    other.SetCalEditGlyph(glyph);
    edit->SetCalendarControl(&other);
    EXPECT_EQ(edit->CalBtn()->iconSize(), QSize(16, 16));
    ASSERT_TRUE(bool(edit->ValueEdit().OnBeforeConvert));
    edit->SetCalendarControl(nullptr);
    EXPECT_FALSE(bool(edit->ValueEdit().OnBeforeConvert));
    EXPECT_EQ(edit->CalBtn()->iconSize(), QSize(14, 16));
}

// AsDateTime is the user property, so setProperty goes through the setter and raises dateChanged
// with the new value. NaN and 5e6 are both refused, leaving kMarch10 + 2.
TEST_F(CalEditTest, TheValueIsTheUserProperty)
{
    EXPECT_EQ(edit->metaObject()->userProperty().name(), QByteArray("AsDateTime"));
    QSignalSpy dates(edit, &TOrvCalEdit::dateChanged);
    ASSERT_TRUE(edit->setProperty("AsDateTime", kMarch10 + 2));
    ASSERT_EQ(dates.count(), 1);
    EXPECT_EQ(dates.at(0).at(0).toDouble(), kMarch10 + 2);
    edit->SetAsDateTime(std::numeric_limits<double>::quiet_NaN());
    edit->SetAsDateTime(5e6);
    EXPECT_EQ(edit->AsDateTime(), kMarch10 + 2);
}

} // namespace
} // namespace orv
