/*
 * Builds the table of control classes that the tests walk: each entry pairs a class name with a
 * factory that makes one control under a given parent. Small templates in the anonymous namespace
 * make the factories: one just constructs the class, and others first fill in items, turn a window
 * into a child widget, or replace a modal popup with code that answers at once. ControlClasses
 * builds the table once and hands out the same vector on every call. The class-contrast test
 * relies on the names, looking them up in its own sets and maps and comparing their counts against
 * this table.
 */
#include "MonkeyControls.h"

#include <orvkit/calculators/OrvkitCalcEdit.h>
#include <orvkit/calculators/OrvkitCalcForm.h>
#include <orvkit/calculators/OrvkitCurrCalcEdit.h>
#include <orvkit/calculators/OrvkitProgCalcForm.h>
#include <orvkit/calculators/OrvkitSciCalcEdit.h>
#include <orvkit/calculators/OrvkitSciCalcForm.h>
#include <orvkit/calendar/OrvkitCalEdit.h>
#include <orvkit/calendar/OrvkitCalPanel.h>
#include <orvkit/calendar/OrvkitCalendar.h>
#include <orvkit/calendar/OrvkitCalendarForm.h>
#include <orvkit/controls/OrvkitCheckBox.h>
#include <orvkit/controls/OrvkitColorComboBox.h>
#include <orvkit/controls/OrvkitComboBox.h>
#include <orvkit/controls/OrvkitDateTimeComboBox.h>
#include <orvkit/controls/OrvkitFontComboBox.h>
#include <orvkit/controls/OrvkitStateComboBox.h>
#include <orvkit/controls/OrvkitTimeComboBox.h>
#include <orvkit/controls/OrvkitGroupBox.h>
#include <orvkit/controls/OrvkitGroupCtrls.h>
#include <orvkit/controls/OrvkitLabel.h>
#include <orvkit/controls/OrvkitLine.h>
#include <orvkit/controls/OrvkitListBox.h>
#include <orvkit/controls/OrvkitMemo.h>
#include <orvkit/controls/OrvkitRadioBtn.h>
#include <orvkit/edits/OrvkitComplexEdit.h>
#include <orvkit/controls/OrvkitTimeStatus.h>
#include <orvkit/controls/OrvkitUrlLabel.h>
#include <orvkit/edits/OrvkitCurrEdit.h>
#include <orvkit/edits/OrvkitDateEdits.h>
#include <orvkit/edits/OrvkitDateTimeEdit.h>
#include <orvkit/edits/OrvkitDurationEdit.h>
#include <orvkit/edits/OrvkitDMSEdit.h>
#include <orvkit/edits/OrvkitExprEdit.h>
#include <orvkit/edits/OrvkitFloatEdit.h>
#include <orvkit/edits/OrvkitFractEdit.h>
#include <orvkit/edits/OrvkitFractionEdit.h>
#include <orvkit/edits/OrvkitIPHexEdit.h>
#include <orvkit/edits/OrvkitMathLabel.h>
#include <orvkit/edits/OrvkitMatrixEdit.h>
#include <orvkit/edits/OrvkitMonthDOWEdits.h>
#include <orvkit/edits/OrvkitNumEdit.h>
#include <orvkit/edits/OrvkitTimeEdits.h>
#include <orvkit/edits/OrvkitVectorEdit.h>
#include <orvkit/framework/OrvkitEdit.h>
#include <orvkit/framework/OrvkitSpeedBtn.h>
#include <orvkit/spin/OrvkitDateTimeSpinEdit.h>
#include <orvkit/spin/OrvkitDurationSpinEdit.h>
#include <orvkit/spin/OrvkitCurrSpinEdit.h>
#include <orvkit/spin/OrvkitNumSpinEdits.h>
#include <orvkit/spin/OrvkitSpinEdit.h>

namespace orv::monkey {

namespace {

// The factory only constructs T with the parent. Its lambda captures nothing, so every call makes
// a new, independent control.
template <class T>
TControlClass Plain(const char* name)
{
    return {name, [](QWidget* parent) -> QWidget* { return new T(parent); }};
}

template <class T>
TControlClass WithItems(const char* name)
{
    // The group is given three items before it is returned, so a freshly made group already has
    // entries to draw and place.
    return {name, [](QWidget* parent) -> QWidget* {
                auto* group = new T(parent);
                group->SetItems({QStringLiteral("&One"), QStringLiteral("Two"), QStringLiteral("Three")});
                return group;
            }};
}

/// A window made a child of the test form, so that the steps reach it where it shows.
template <class T>
TControlClass Embedded(const char* name)
{
    // The constructed window is still a top-level form until its flags change.
    return {name, [](QWidget* parent) -> QWidget* {
                auto* window = new T(parent);
                // Qt::Widget makes it an ordinary child, drawn inside the parent's area, so clicks
                // and keys aimed at the test window reach it.
                window->setWindowFlags(Qt::Widget);
                return window;
            }};
}

/// A calendar edit on a component that answers in place of its modal window, so that
/// clicks and Alt+Down run the whole popup without waiting for a user.
TControlClass CalEditOnComponent(const char* name)
{
    return {name, [](QWidget* parent) -> QWidget* {
                // The calendar is made with the edit as its parent, so the pointer the lambdas
                // capture refers to a child of the edit itself.
                auto* edit = new TOrvCalEdit(parent);
                auto* calendar = new TOrvCalendar(edit);
                // Each answer moves the calendar on by one day and reports success, so every popup
                // run ends with an accepted, changed date. For example, an edit that held the 9th
                // would receive the 10th.
                const auto answer = [calendar](bool& result) {
                    calendar->SetAsDateTime(calendar->AsDateTime() + 1);
                    result = true;
                };
                // Both hooks lead to the same answer, so it makes no difference whether the edit
                // opens the calendar with or without a position.
                calendar->OnExecute = [answer](QObject*, bool& result) { answer(result); };
                calendar->OnExecutePos = [answer](QObject*, int32_t, int32_t, bool& result) { answer(result); };
                edit->SetCalendarControl(calendar);
                return edit;
            }};
}

/// A calculator edit whose popup computes instead of showing a modal window, which no
/// step could close; every other step of the popup runs.
template <class T>
TControlClass WithComputedPopup(const char* name)
{
    // Each calculator edit gets its popup hook set before it is returned, so no step ever waits on
    // a calculator window.
    return {name, [](QWidget* parent) -> QWidget* {
                auto* edit = new T(parent);
                // The popup rewrites the value instead of asking for one. For example, 2 becomes 2
                // * 3 + 1 = 7, so a test can see that the popup ran.
                edit->OnPopupCalc = [](QObject*, Extended& value) { value = value * 3 + 1; };
                return edit;
            }};
}

} // namespace

// The vector is a function-local static, built on the first call and shared by every later caller.
// Its order is the order in which the tests make and measure the controls.
const std::vector<TControlClass>& ControlClasses()
{
    // The names must match the keys the tests use: kWithoutText and kPrepare in the class-contrast
    // test find their classes by these strings. That test also expects the classes it measures,
    // plus the text-free ones, to add up to the size of this table.
    static const std::vector<TControlClass> classes = {
        Plain<TOrvkitEdit>("TOrvkitEdit"),
        Plain<TOrvPosEdit>("TOrvPosEdit"),
        Plain<TOrvIntEdit>("TOrvIntEdit"),
        Plain<TOrvPosFloatEdit>("TOrvPosFloatEdit"),
        Plain<TOrvFloatEdit>("TOrvFloatEdit"),
        Plain<TOrvPercentEdit>("TOrvPercentEdit"),
        Plain<TOrvSciFloatEdit>("TOrvSciFloatEdit"),
        Plain<TOrvHexEdit>("TOrvHexEdit"),
        Plain<TOrvIPEdit>("TOrvIPEdit"),
        Plain<TOrvYearEdit>("TOrvYearEdit"),
        Plain<TOrvDateEdit>("TOrvDateEdit"),
        Plain<TOrvTimeEdit>("TOrvTimeEdit"),
        Plain<TOrvMonthEdit>("TOrvMonthEdit"),
        Plain<TOrvDOWEdit>("TOrvDOWEdit"),
        Plain<TOrvDurationEdit>("TOrvDurationEdit"),
        Plain<TOrvDateTimeEdit>("TOrvDateTimeEdit"),
        Plain<TOrvFractEdit>("TOrvFractEdit"),
        Plain<TOrvFractionEdit>("TOrvFractionEdit"),
        Plain<TOrvDMSEdit>("TOrvDMSEdit"),
        Plain<TOrvComplexEdit>("TOrvComplexEdit"),
        {"TOrvMatrixEdit", [](QWidget* parent) -> QWidget* {
             // The same 10 by 5 matrix that the right-to-left tests make, large enough that its
             // scroll bars and corner show.
             auto* matrix = new TOrvMatrixEdit(parent);
             matrix->MakeMatrix(10, 5);
             return matrix;
         }},
        {"TOrvVectorEdit", [](QWidget* parent) -> QWidget* {
             // Each vector edit gets ten entries, so it is made with more entries than a single
             // one.
             auto* vector = new TOrvVectorEdit(parent);
             vector->MakeVector(10);
             return vector;
         }},
        {"TOrvLabelledVectorEdit", [](QWidget* parent) -> QWidget* {
             auto* vector = new TOrvLabelledVectorEdit(parent);
             vector->MakeVector(10);
             return vector;
         }},
        Plain<TOrvCurrEdit>("TOrvCurrEdit"),
        Plain<TOrvLongCurrEdit>("TOrvLongCurrEdit"),
        Plain<TOrvCurrencyEdit>("TOrvCurrencyEdit"),
        Plain<TOrvBaseSpinEdit>("TOrvBaseSpinEdit"),
        Plain<TOrvIntSpinEdit>("TOrvIntSpinEdit"),
        Plain<TOrvPosSpinEdit>("TOrvPosSpinEdit"),
        Plain<TOrvFloatSpinEdit>("TOrvFloatSpinEdit"),
        Plain<TOrvYearSpinEdit>("TOrvYearSpinEdit"),
        Plain<TOrvMonthSpinEdit>("TOrvMonthSpinEdit"),
        Plain<TOrvDOWSpinEdit>("TOrvDOWSpinEdit"),
        Plain<TOrvDurationSpinEdit>("TOrvDurationSpinEdit"),
        Plain<TOrvDateSpinEdit>("TOrvDateSpinEdit"),
        Plain<TOrvCurrencySpinEdit>("TOrvCurrencySpinEdit"),
        WithComputedPopup<TOrvCalcEdit>("TOrvCalcEdit"),
        WithComputedPopup<TOrvSciCalcEdit>("TOrvSciCalcEdit"),
        WithComputedPopup<TOrvCurrencyCalcEdit>("TOrvCurrencyCalcEdit"),
        Plain<TOrvSpeedBtn>("TOrvSpeedBtn"),
        Plain<TOrvCalPanel>("TOrvCalPanel"),
        CalEditOnComponent("TOrvCalEdit"),
        Embedded<TOrvCalendarForm>("TOrvCalendarForm"),
        Plain<TOrvCheckBox>("TOrvCheckBox"),
        Plain<TOrvRadioBtn>("TOrvRadioBtn"),
        Plain<TOrvGroupBox>("TOrvGroupBox"),
        WithItems<TOrvRadioGroup>("TOrvRadioGroup"),
        WithItems<TOrvCheckGroup>("TOrvCheckGroup"),
        Plain<TOrvComboBox>("TOrvComboBox"),
        Plain<TOrvMonthComboBox>("TOrvMonthComboBox"),
        Plain<TOrvDOWComboBox>("TOrvDOWComboBox"),
        Plain<TOrvTZComboBox>("TOrvTZComboBox"),
        Plain<TOrvTimeComboBox>("TOrvTimeComboBox"),
        Plain<TOrvStateComboBox>("TOrvStateComboBox"),
        Plain<TOrvColorComboBox>("TOrvColorComboBox"),
        Plain<TOrvFontComboBox>("TOrvFontComboBox"),
        Plain<TOrvExpressEdit>("TOrvExpressEdit"),
        Plain<TOrvMathLabel>("TOrvMathLabel"),
        Plain<TOrvMemo>("TOrvMemo"),
        {"TOrvListBox", [](QWidget* parent) -> QWidget* {
             // The list gets three entries, so it draws text as soon as it shows.
             auto* list = new TOrvListBox(parent);
             list->SetItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
             return list;
         }},
        {"TOrvkitLabel", [](QWidget* parent) -> QWidget* {
             // The caption goes in through the constructor, and its ampersand is kept in the text.
             return new TOrvkitLabel(QStringLiteral("&Caption"), parent);
         }},
        {"TOrvUrlLabel", [](QWidget* parent) -> QWidget* {
             // The caption is set as well as the address, so the label has text of its own to
             // draw.
             auto* label = new TOrvUrlLabel(parent);
             label->SetCaption(QStringLiteral("A link"));
             label->SetURL(QStringLiteral("www.example.com"));
             return label;
         }},
        {"TOrvTimerLabel", [](QWidget* parent) -> QWidget* {
             auto* label = new TOrvTimerLabel(parent);
             // The timer is started before the label is returned, so the label is already running
             // when the tests receive it.
             label->StartTimer();
             return label;
         }},
        Plain<TOrvHLine>("TOrvHLine"),
        Plain<TOrvVLine>("TOrvVLine"),
        Plain<TOrvDLine>("TOrvDLine"),
        Embedded<TOrvCalcForm>("TOrvCalcForm"),
        Embedded<TOrvSciCalcForm>("TOrvSciCalcForm"),
        Embedded<TOrvProgCalcForm>("TOrvProgCalcForm"),
    };
    // Callers get a reference to the one static table and never a copy.
    return classes;
}

} // namespace orv::monkey
