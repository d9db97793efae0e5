// The whole demonstration program walked through as a user would: every page, one edit of
// each kind typed into, the calculators and the calendar popped up and closed with a
// result, and every switch and colour picker of the bottom panel applied.
#include <orvkit/calculators/OrvkitCalcComponent.h>
#include <orvkit/calculators/OrvkitCalcFormBase.h>
#include <orvkit/calendar/OrvkitCalendar.h>
#include <orvkit/calendar/OrvkitCalendarForm.h>
#include <orvkit/controls/OrvkitCheckBox.h>
#include <orvkit/controls/OrvkitColorComboBox.h>
#include <orvkit/datetime/OrvkitDateTime.h>
#include <orvkit/demo/ControlsMain.h>
#include <orvkit/framework/OrvkitEdit.h>
#include <orvkit/framework/OrvkitEditBtnPanel.h>

#include "calculators/CalcTestSupport.h"

#include <QApplication>
#include <QMetaProperty>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

using namespace orv;

// A fixed moment for the clock override, so the date and time edits and the calendar never depend
// on the real clock.
const TDateTime kNow = MakeDate(2026, 3, 10) + MakeTime(14, 30, 0, 0);

// Searches every descendant of the form by object name, and returns null if none matches.
QWidget* Control(const TForm1& form, const char* name)
{
    return form.findChild<QWidget*>(QLatin1String(name));
}

/// The line edit a user types into: the control itself or the edit on its panel.
QLineEdit* TypingTarget(QWidget& control)
{
    // A button panel is typed into through its inner edit; any other control counts only if it is
    // itself a line edit, and otherwise the result is null.
    if (auto* panel = qobject_cast<TOrvEditBtnPanel*>(&control))
        return panel->Edit();
    return qobject_cast<QLineEdit*>(&control);
}

/// The control's value as its USER property gives it.
QVariant ValueOf(QWidget& control)
{
    const QMetaProperty user = control.metaObject()->userProperty();
    return user.isValid() ? user.read(&control) : QVariant();
}

TEST(WalkThrough, EveryPageEditKindPopupAndSwitchOfTheProgram)
{
    // The override stays in force for the whole walk-through.
    const TOrvClockOverride clock(kNow);
    const auto form = std::make_unique<TForm1>(nullptr, [] { return 0.5; });
    form->show();
    form->activateWindow();
    // Waits until the form is active, so focus and key clicks reach its widgets.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTabWidget* pages = form->PC();

    // Every page, in order.
    const char* const pageNames[] = {"Edits",       "OtherEdits", "ComboBoxes", "SpinEdits",
                                     "Calculators", "TabSheet1",  "TabSheet3",  "TabSheet2"};
    // The tab count must equal the list, so a page that is added or dropped fails here before the
    // order check.
    ASSERT_EQ(pages->count(), int(std::size(pageNames)));
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QApplication::processEvents();
        EXPECT_EQ(pages->currentWidget()->objectName(), QLatin1String(pageNames[i]));
        EXPECT_TRUE(pages->currentWidget()->isVisible()) << pageNames[i];
    }

    // One edit of each kind: typed into, left with Tab, its value read back.
    struct Typed {
        const char* page;
        const char* name;
        const char* text;
        double value; // of the USER property; NaN: the shown text is the value
    };
    // NaN marks rows checked by their text; std::isnan is used because NaN never compares equal,
    // not even to itself.
    const double kText = std::nan("");
    const Typed typed[] = {
        {"Edits", "OrvkitEdit1", "Typed text", kText},
        {"Edits", "OrvIntEdit1", "-42", -42},
        {"Edits", "OrvPosEdit1", "77", 77},
        {"Edits", "OrvFloatEdit1", "12.5", 12.5},
        {"Edits", "OrvHexEdit1", "FF", 255},
        {"Edits", "OrvIPEdit1", "10.0.0.1", 167772161},
        {"Edits", "OrvFractEdit1", "2 1/4", 2.25},
        {"Edits", "OrvDateEdit1", "01/02/2026", MakeDate(2026, 2, 1)},
        {"Edits", "OrvTimeEdit1", "09:15", MakeTime(9, 15, 0, 0)},
        {"SpinEdits", "LeftSE", "30", 30},
        {"SpinEdits", "OrvFloatSpinEdit1", "7.25", 7.25},
        {"Calculators", "OrvCalcEdit1", "42", 42},
        {"TabSheet1", "OrvCalEdit1", "01/02/2026", MakeDate(2026, 2, 1)},
    };
    for (const Typed& row : typed) {
        // The control's page is made current first, so the control is visible and can take focus.
        pages->setCurrentWidget(pages->findChild<QWidget*>(QLatin1String(row.page)));
        QWidget* control = Control(*form, row.name);
        ASSERT_NE(control, nullptr) << row.name;
        QLineEdit* target = TypingTarget(*control);
        ASSERT_NE(target, nullptr) << row.name;
        target->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        // Select-all and Delete clear the old content before typing, and Tab then moves focus away
        // so the edit takes its value before it is read.
        target->selectAll();
        QTest::keyClick(target, Qt::Key_Delete);
        QTest::keyClicks(target, QLatin1String(row.text));
        QTest::keyClick(target, Qt::Key_Tab);
        if (std::isnan(row.value))
            EXPECT_EQ(target->text(), QLatin1String(row.text)) << row.name;
        else
            EXPECT_NEAR(ValueOf(*control).toDouble(), row.value, 1e-9) << row.name;
    }

    // The three calculators, each closed with the result of 6 * 7 in its own notation.
    pages->setCurrentWidget(pages->findChild<QWidget*>(QStringLiteral("Calculators")));
    // Each row names the opening button, the component whose ValueDisp is read, and the text the
    // result must start with.
    const struct {
        const char* button;
        const char* component;
        const char* result;
    } calculators[] = {
        {"PopCalcBtn", "OrvCalculator1", "42"},
        {"PopSciCalcBtn", "OrvSciCalculator1", "4.2000E+1"},
        {"PopProgCalcBtn", "OrvProgCalculator1", "000000000000002A"},
    };
    for (const auto& row : calculators) {
        auto* button = form->findChild<QPushButton*>(QLatin1String(row.button));
        ASSERT_NE(button, nullptr) << row.button;
        bool shown = false;
        // The handler is set up before the click that opens the dialog; shown records that it ran,
        // so a dialog that never appears fails below instead of passing silently.
        orvtest::WhenModal([&](QDialog& dialog) {
            auto* window = qobject_cast<TOrvCalcFormBase*>(&dialog);
            ASSERT_NE(window, nullptr) << row.button;
            shown = true;
            orvtest::TypeText(*window->CalcPanel(), QStringLiteral("6*7="));
            // Once 6*7= has been typed, copExit is performed on the window to end the dialog.
            window->Perform(copExit);
        });
        button->click();
        EXPECT_TRUE(shown) << row.button;
        auto* component = form->findChild<QObject*>(QLatin1String(row.component));
        ASSERT_NE(component, nullptr) << row.component;
        // Only the start is compared, as 42 decimal, 4.2000E+1 scientific and 2A hexadecimal
        // padded to 16 digits; whatever follows on the display is ignored.
        EXPECT_TRUE(component->property("ValueDisp").toString().startsWith(QLatin1String(row.result)))
            << row.component << ": " << component->property("ValueDisp").toString().toStdString();
    }

    // The calendar, closed with OK on another day.
    pages->setCurrentWidget(pages->findChild<QWidget*>(QStringLiteral("TabSheet1")));
    // The picked date differs from the date of kNow, so a match proves the OK button took effect.
    const TDateTime picked = MakeDate(2026, 4, 1);
    orvtest::WhenModal([&](QDialog& dialog) {
        auto* window = qobject_cast<TOrvCalendarForm*>(&dialog);
        ASSERT_NE(window, nullptr);
        window->SetDate(picked);
        window->OkBtn()->click();
    });
    form->findChild<QPushButton*>(QStringLiteral("PopCalBtn"))->click();
    auto* calendar = form->findChild<TOrvCalendar*>(QStringLiteral("OrvCalendar1"));
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->AsDateTime(), picked);

    // The bottom panel: each switch ticked, its style checked, then unticked again.
    const TBottomPanel& panel = form->BottomPanel();
    QWidget* edit = Control(*form, "OrvFloatEdit1");
    // Each switch is paired with a check that is true while its effect is applied; the flat check
    // is inverted because the style starts flat.
    const struct {
        TOrvCheckBox* box;
        std::function<bool()> applied;
    } switches[] = {
        {panel.ROCB, [&] { return edit->property("ReadOnly").toBool(); }},
        {panel.DisabledCB, [&] { return !edit->isEnabled(); }},
        {panel.FlatCB, [&] { return !form->OrvUICtrl1()->ColorSet()->Flat(); }}, // starts flat
        {panel.HotCB, [&] { return form->OrvUICtrl1()->ColorSet()->HotTracking(); }},
    };
    // Each check must be false before, true after one click and false after a second click, so
    // every switch ends as it began and the next row starts clean.
    for (const auto& row : switches) {
        const QString name = row.box->objectName();
        EXPECT_FALSE(row.applied()) << name.toStdString();
        QTest::mouseClick(row.box, Qt::LeftButton, {}, QPoint(6, row.box->height() / 2));
        EXPECT_TRUE(row.applied()) << name.toStdString();
        QTest::mouseClick(row.box, Qt::LeftButton, {}, QPoint(6, row.box->height() / 2));
        EXPECT_FALSE(row.applied()) << name.toStdString();
    }
    // Each colour picker moved on by one colour, which the style takes at once.
    const struct {
        TOrvColorComboBox* combo;
        std::function<TColor()> styleColor;
    } pickers[] = {
        {panel.ROCCB, [&] { return form->OrvUICtrl1()->ColorSet()->ROColor(); }},
        {panel.FocusCCB, [&] { return form->OrvUICtrl1()->ColorSet()->FocusColor(); }},
        {panel.HotCCB, [&] { return form->OrvUICtrl1()->ColorSet()->HotColor(); }},
    };
    // Down moves each picker on by one colour, which must differ from before; the style must
    // already hold the new colour, with no other event in between.
    for (const auto& row : pickers) {
        const TColor before = row.combo->SelectColor();
        row.combo->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(row.combo, Qt::Key_Down);
        EXPECT_NE(row.combo->SelectColor(), before) << row.combo->objectName().toStdString();
        EXPECT_EQ(row.styleColor(), row.combo->SelectColor()) << row.combo->objectName().toStdString();
    }
}

} // namespace
