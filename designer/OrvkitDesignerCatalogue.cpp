/*
 * Lists the suite widgets offered to Qt Designer. Each entry pairs a class name with the header a
 * generated form must include, its palette group, a tool tip, a container flag and a factory.
 * DesignerCatalogue builds the list once, as a function-local static, so every caller shares one
 * vector in one fixed order. The factory Make<T> creates the widget, turns a top-level window into
 * a plain child widget, and passes the designing flag on to classes that have SetDesigning. Each
 * class-name string and its template argument are written separately, so the two have to be kept
 * in step by hand.
 */
#include "OrvkitDesignerCatalogue.h"

#include <orvkit/calculators/OrvkitCalcEdit.h>
#include <orvkit/calculators/OrvkitCalcForm.h>
#include <orvkit/calculators/OrvkitCurrCalcEdit.h>
#include <orvkit/calculators/OrvkitProgCalcForm.h>
#include <orvkit/calculators/OrvkitSciCalcEdit.h>
#include <orvkit/calculators/OrvkitSciCalcForm.h>
#include <orvkit/calendar/OrvkitCalEdit.h>
#include <orvkit/calendar/OrvkitCalPanel.h>
#include <orvkit/calendar/OrvkitCalendarForm.h>
#include <orvkit/controls/OrvkitCheckBox.h>
#include <orvkit/controls/OrvkitColorComboBox.h>
#include <orvkit/controls/OrvkitComboBox.h>
#include <orvkit/controls/OrvkitDateTimeComboBox.h>
#include <orvkit/controls/OrvkitFontComboBox.h>
#include <orvkit/controls/OrvkitGroupBox.h>
#include <orvkit/controls/OrvkitGroupCtrls.h>
#include <orvkit/controls/OrvkitLabel.h>
#include <orvkit/controls/OrvkitLine.h>
#include <orvkit/controls/OrvkitListBox.h>
#include <orvkit/controls/OrvkitMemo.h>
#include <orvkit/controls/OrvkitRadioBtn.h>
#include <orvkit/controls/OrvkitStateComboBox.h>
#include <orvkit/controls/OrvkitTimeComboBox.h>
#include <orvkit/controls/OrvkitTimeStatus.h>
#include <orvkit/controls/OrvkitUrlLabel.h>
#include <orvkit/edits/OrvkitComplexEdit.h>
#include <orvkit/edits/OrvkitCurrEdit.h>
#include <orvkit/edits/OrvkitDMSEdit.h>
#include <orvkit/edits/OrvkitDateEdits.h>
#include <orvkit/edits/OrvkitDateTimeEdit.h>
#include <orvkit/edits/OrvkitDurationEdit.h>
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
#include <orvkit/spin/OrvkitCurrSpinEdit.h>
#include <orvkit/spin/OrvkitDateTimeSpinEdit.h>
#include <orvkit/spin/OrvkitDurationSpinEdit.h>
#include <orvkit/spin/OrvkitNumSpinEdits.h>
#include <orvkit/spin/OrvkitSpinEdit.h>

namespace orv::designer {

namespace {

// Group names for the palette. Each entry takes one of these strings, so all entries of a group
// share one text.
constexpr const char* kEdits = "Orvkit Edits";
constexpr const char* kDateEdits = "Orvkit Date and Time Edits";
constexpr const char* kSpinEdits = "Orvkit Spin Edits";
constexpr const char* kCalculators = "Orvkit Calculators";
constexpr const char* kCalendars = "Orvkit Calendars";
constexpr const char* kComboBoxes = "Orvkit Combo Boxes";
constexpr const char* kChecks = "Orvkit Buttons and Groups";
// This group also takes TOrvMathLabel, although its header sits under orvkit/edits.
constexpr const char* kLabels = "Orvkit Labels and Lines";
constexpr const char* kLists = "Orvkit Lists and Memos";

// The widget is made with new and parent. When parent is set, the parent owns it under Qt's
// parent-child rule; when parent is null, whoever receives the pointer must delete it.
template <class T>
QWidget* Make(QWidget* parent, bool designing)
{
    // Calculator and calendar forms are windows. Without the flag change they would open as
    // separate top-level windows instead of sitting inside the form being designed.
    auto* widget = new T(parent);
    // Windows of the suite sit on a form in Designer like any other widget.
    if (widget->isWindow())
        widget->setWindowFlags(Qt::Widget);
    // The requires-expression is checked at compile time for each T. For types without
    // SetDesigning the call is dropped and the designing argument is ignored.
    if constexpr (requires { widget->SetDesigning(true); })
        widget->SetDesigning(designing);
    return widget;
}

// A constexpr builder for one entry. The container flag defaults to false, and in the list below
// only TOrvGroupBox passes true.
template <class T>
constexpr TDesignerEntry Entry(const char* className, const char* header, const char* group,
                               const char* toolTip, bool container = false)
{
    // The factory is stored as a plain function pointer to Make<T>, so an entry carries no state
    // and can be copied freely.
    return {className, header, group, toolTip, container, &Make<T>};
}

} // namespace

// The static is built on the first call, with initialisation that is thread-safe since C++11, and
// it lives until the program ends. The returned reference therefore stays valid, and the const
// reference prevents changes.
const std::vector<TDesignerEntry>& DesignerCatalogue()
{
    // Entries are grouped in the same order as the group constants above, and within a group the
    // order here is the order of the vector. Each header string is an include path of the form
    // used by this file's own includes. Several entries hold one class each of a header that
    // declares others too, such as OrvkitFloatEdit.h with four classes. The forms listed under
    // kCalculators and kCalendars rely on Make to become child widgets.
    static const std::vector<TDesignerEntry> catalogue = {
        Entry<TOrvkitEdit>("TOrvkitEdit", "orvkit/framework/OrvkitEdit.h", kEdits,
            "Text edit that trims and can proper-case its text"),
        Entry<TOrvPosEdit>("TOrvPosEdit", "orvkit/edits/OrvkitNumEdit.h", kEdits,
            "Non-negative integer edit (64-bit)"),
        Entry<TOrvIntEdit>("TOrvIntEdit", "orvkit/edits/OrvkitNumEdit.h", kEdits,
            "Signed integer edit with bounds"),
        Entry<TOrvPosFloatEdit>("TOrvPosFloatEdit", "orvkit/edits/OrvkitFloatEdit.h", kEdits,
            "Non-negative floating-point edit"),
        Entry<TOrvFloatEdit>("TOrvFloatEdit", "orvkit/edits/OrvkitFloatEdit.h", kEdits,
            "Floating-point edit with bounds and comparison prefixes"),
        Entry<TOrvPercentEdit>("TOrvPercentEdit", "orvkit/edits/OrvkitFloatEdit.h", kEdits,
            "Percentage edit"),
        Entry<TOrvSciFloatEdit>("TOrvSciFloatEdit", "orvkit/edits/OrvkitFloatEdit.h", kEdits,
            "Floating-point edit in scientific notation"),
        Entry<TOrvHexEdit>("TOrvHexEdit", "orvkit/edits/OrvkitIPHexEdit.h", kEdits,
            "Hexadecimal number edit"),
        Entry<TOrvIPEdit>("TOrvIPEdit", "orvkit/edits/OrvkitIPHexEdit.h", kEdits,
            "IPv4 address edit"),
        Entry<TOrvFractEdit>("TOrvFractEdit", "orvkit/edits/OrvkitFractEdit.h", kEdits,
            "Mixed fraction edit (\"5 4/7\")"),
        Entry<TOrvFractionEdit>("TOrvFractionEdit", "orvkit/edits/OrvkitFractionEdit.h", kEdits,
            "Fraction edit: numerator over denominator"),
        Entry<TOrvDMSEdit>("TOrvDMSEdit", "orvkit/edits/OrvkitDMSEdit.h", kEdits,
            "Angle edit in degrees, minutes and seconds"),
        Entry<TOrvComplexEdit>("TOrvComplexEdit", "orvkit/edits/OrvkitComplexEdit.h", kEdits,
            "Complex number edit"),
        Entry<TOrvMatrixEdit>("TOrvMatrixEdit", "orvkit/edits/OrvkitMatrixEdit.h", kEdits,
            "Matrix edit: a grid of float cells"),
        Entry<TOrvVectorEdit>("TOrvVectorEdit", "orvkit/edits/OrvkitVectorEdit.h", kEdits,
            "Vector edit: a column of float cells"),
        Entry<TOrvLabelledVectorEdit>("TOrvLabelledVectorEdit", "orvkit/edits/OrvkitVectorEdit.h", kEdits,
            "Vector edit with a label beside each cell"),
        Entry<TOrvExpressEdit>("TOrvExpressEdit", "orvkit/edits/OrvkitExprEdit.h", kEdits,
            "Edit that evaluates the expression typed into it"),
        Entry<TOrvCurrEdit>("TOrvCurrEdit", "orvkit/edits/OrvkitCurrEdit.h", kEdits,
            "Currency edit holding hundredths"),
        Entry<TOrvLongCurrEdit>("TOrvLongCurrEdit", "orvkit/edits/OrvkitCurrEdit.h", kEdits,
            "Currency edit holding millionths"),
        Entry<TOrvCurrencyEdit>("TOrvCurrencyEdit", "orvkit/edits/OrvkitCurrEdit.h", kEdits,
            "Currency edit holding ten-thousandths"),

        Entry<TOrvYearEdit>("TOrvYearEdit", "orvkit/edits/OrvkitDateEdits.h", kDateEdits,
            "Year edit"),
        Entry<TOrvDateEdit>("TOrvDateEdit", "orvkit/edits/OrvkitDateEdits.h", kDateEdits,
            "Date edit that accepts \"+1\" and \"-7\" as days from today"),
        Entry<TOrvTimeEdit>("TOrvTimeEdit", "orvkit/edits/OrvkitTimeEdits.h", kDateEdits,
            "Time edit"),
        Entry<TOrvMonthEdit>("TOrvMonthEdit", "orvkit/edits/OrvkitMonthDOWEdits.h", kDateEdits,
            "Month edit, 1 to 12, by number or name"),
        Entry<TOrvDOWEdit>("TOrvDOWEdit", "orvkit/edits/OrvkitMonthDOWEdits.h", kDateEdits,
            "Day-of-the-week edit"),
        Entry<TOrvDurationEdit>("TOrvDurationEdit", "orvkit/edits/OrvkitDurationEdit.h", kDateEdits,
            "Duration edit in days, hours, minutes or seconds"),
        Entry<TOrvDateTimeEdit>("TOrvDateTimeEdit", "orvkit/edits/OrvkitDateTimeEdit.h", kDateEdits,
            "Date and time edit on one panel"),

        Entry<TOrvBaseSpinEdit>("TOrvBaseSpinEdit", "orvkit/spin/OrvkitSpinEdit.h", kSpinEdits,
            "Signed 32-bit spin edit"),
        Entry<TOrvIntSpinEdit>("TOrvIntSpinEdit", "orvkit/spin/OrvkitSpinEdit.h", kSpinEdits,
            "Integer spin edit"),
        Entry<TOrvPosSpinEdit>("TOrvPosSpinEdit", "orvkit/spin/OrvkitNumSpinEdits.h", kSpinEdits,
            "Unsigned 32-bit spin edit"),
        Entry<TOrvFloatSpinEdit>("TOrvFloatSpinEdit", "orvkit/spin/OrvkitNumSpinEdits.h", kSpinEdits,
            "Floating-point spin edit"),
        Entry<TOrvYearSpinEdit>("TOrvYearSpinEdit", "orvkit/spin/OrvkitDateTimeSpinEdit.h", kSpinEdits,
            "Year spin edit"),
        Entry<TOrvMonthSpinEdit>("TOrvMonthSpinEdit", "orvkit/spin/OrvkitDateTimeSpinEdit.h", kSpinEdits,
            "Month spin edit"),
        Entry<TOrvDOWSpinEdit>("TOrvDOWSpinEdit", "orvkit/spin/OrvkitDateTimeSpinEdit.h", kSpinEdits,
            "Day-of-the-week spin edit"),
        Entry<TOrvDurationSpinEdit>("TOrvDurationSpinEdit", "orvkit/spin/OrvkitDurationSpinEdit.h", kSpinEdits,
            "Duration spin edit"),
        Entry<TOrvDateSpinEdit>("TOrvDateSpinEdit", "orvkit/spin/OrvkitDateTimeSpinEdit.h", kSpinEdits,
            "Date spin edit"),
        Entry<TOrvCurrencySpinEdit>("TOrvCurrencySpinEdit", "orvkit/spin/OrvkitCurrSpinEdit.h", kSpinEdits,
            "Currency spin edit stepping exact amounts"),

        Entry<TOrvCalcEdit>("TOrvCalcEdit", "orvkit/calculators/OrvkitCalcEdit.h", kCalculators,
            "Float edit with a calculator popup"),
        Entry<TOrvSciCalcEdit>("TOrvSciCalcEdit", "orvkit/calculators/OrvkitSciCalcEdit.h", kCalculators,
            "Float edit with a scientific calculator popup"),
        Entry<TOrvCurrencyCalcEdit>("TOrvCurrencyCalcEdit", "orvkit/calculators/OrvkitCurrCalcEdit.h",
            kCalculators, "Currency edit with a calculator popup"),
        Entry<TOrvCalcForm>("TOrvCalcForm", "orvkit/calculators/OrvkitCalcForm.h", kCalculators,
            "Calculator window"),
        Entry<TOrvSciCalcForm>("TOrvSciCalcForm", "orvkit/calculators/OrvkitSciCalcForm.h", kCalculators,
            "Scientific calculator window"),
        Entry<TOrvProgCalcForm>("TOrvProgCalcForm", "orvkit/calculators/OrvkitProgCalcForm.h", kCalculators,
            "Programmer's calculator window"),

        Entry<TOrvCalPanel>("TOrvCalPanel", "orvkit/calendar/OrvkitCalPanel.h", kCalendars,
            "Month calendar"),
        Entry<TOrvCalEdit>("TOrvCalEdit", "orvkit/calendar/OrvkitCalEdit.h", kCalendars,
            "Date edit with a calendar popup"),
        Entry<TOrvCalendarForm>("TOrvCalendarForm", "orvkit/calendar/OrvkitCalendarForm.h", kCalendars,
            "Calendar window"),

        Entry<TOrvComboBox>("TOrvComboBox", "orvkit/controls/OrvkitComboBox.h", kComboBoxes,
            "Combo box"),
        Entry<TOrvMonthComboBox>("TOrvMonthComboBox", "orvkit/controls/OrvkitDateTimeComboBox.h",
            kComboBoxes, "Month combo box"),
        Entry<TOrvDOWComboBox>("TOrvDOWComboBox", "orvkit/controls/OrvkitDateTimeComboBox.h", kComboBoxes,
            "Day-of-the-week combo box"),
        Entry<TOrvTZComboBox>("TOrvTZComboBox", "orvkit/controls/OrvkitDateTimeComboBox.h", kComboBoxes,
            "Time zone combo box"),
        Entry<TOrvTimeComboBox>("TOrvTimeComboBox", "orvkit/controls/OrvkitTimeComboBox.h", kComboBoxes,
            "Time combo box listing times at a fixed step"),
        Entry<TOrvStateComboBox>("TOrvStateComboBox", "orvkit/controls/OrvkitStateComboBox.h", kComboBoxes,
            "State or territory combo box"),
        Entry<TOrvColorComboBox>("TOrvColorComboBox", "orvkit/controls/OrvkitColorComboBox.h", kComboBoxes,
            "Colour combo box"),
        Entry<TOrvFontComboBox>("TOrvFontComboBox", "orvkit/controls/OrvkitFontComboBox.h", kComboBoxes,
            "Font combo box"),

        Entry<TOrvSpeedBtn>("TOrvSpeedBtn", "orvkit/framework/OrvkitSpeedBtn.h", kChecks,
            "Button that repeats its click while held down"),
        Entry<TOrvCheckBox>("TOrvCheckBox", "orvkit/controls/OrvkitCheckBox.h", kChecks,
            "Check box"),
        Entry<TOrvRadioBtn>("TOrvRadioBtn", "orvkit/controls/OrvkitRadioBtn.h", kChecks,
            "Radio button"),
        Entry<TOrvGroupBox>("TOrvGroupBox", "orvkit/controls/OrvkitGroupBox.h", kChecks,
            "Group box", true),
        Entry<TOrvRadioGroup>("TOrvRadioGroup", "orvkit/controls/OrvkitGroupCtrls.h", kChecks,
            "Group of radio buttons made from a list of items"),
        Entry<TOrvCheckGroup>("TOrvCheckGroup", "orvkit/controls/OrvkitGroupCtrls.h", kChecks,
            "Group of check boxes made from a list of items"),

        Entry<TOrvkitLabel>("TOrvkitLabel", "orvkit/controls/OrvkitLabel.h", kLabels,
            "Label with raised or sunken text that can attach to a control"),
        Entry<TOrvUrlLabel>("TOrvUrlLabel", "orvkit/controls/OrvkitUrlLabel.h", kLabels,
            "Label that opens a web or mail address"),
        Entry<TOrvTimerLabel>("TOrvTimerLabel", "orvkit/controls/OrvkitTimeStatus.h", kLabels,
            "Label showing the time elapsed or the time of day"),
        Entry<TOrvMathLabel>("TOrvMathLabel", "orvkit/edits/OrvkitMathLabel.h", kLabels,
            "Label drawing mathematical symbols"),
        Entry<TOrvHLine>("TOrvHLine", "orvkit/controls/OrvkitLine.h", kLabels,
            "Horizontal line"),
        Entry<TOrvVLine>("TOrvVLine", "orvkit/controls/OrvkitLine.h", kLabels,
            "Vertical line"),
        Entry<TOrvDLine>("TOrvDLine", "orvkit/controls/OrvkitLine.h", kLabels,
            "Diagonal line from corner to corner"),

        Entry<TOrvListBox>("TOrvListBox", "orvkit/controls/OrvkitListBox.h", kLists,
            "List box"),
        Entry<TOrvMemo>("TOrvMemo", "orvkit/controls/OrvkitMemo.h", kLists,
            "Memo: multi-line text with its lines"),
    };
    // Every call returns the same vector; nothing is rebuilt or copied here.
    return catalogue;
}

} // namespace orv::designer
