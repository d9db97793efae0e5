/*
 * Builds the "Spin Edits" page, with integer, float, duration, month, day-of-week, year, date and
 * currency spin edits. AddSpinEdit attaches each of them to OrvUICtrl1 and the state control,
 * except the line-mode day-of-week edit, which uses LineUICtrl. Two radio groups and a check box
 * change other controls from lambdas. Those lambdas reach the controls through QPointer, so a
 * click after a target is deleted does nothing. The flat-buttons check box changes the colour set
 * of the shared OrvUICtrl1 itself.
 */
#include "SpinEditsPage.h"

#include "DemoLabels.h"
#include "DemoWidgets.h"

#include <orvkit/controls/OrvkitCheckBox.h>
#include <orvkit/controls/OrvkitGroupCtrls.h>
#include <orvkit/framework/OrvkitColors.h>
#include <orvkit/spin/OrvkitDateTimeSpinEdit.h>
#include <orvkit/spin/OrvkitDurationSpinEdit.h>
#include <orvkit/spin/OrvkitCurrSpinEdit.h>
#include <orvkit/spin/OrvkitNumSpinEdits.h>
#include <orvkit/spin/OrvkitSpinEdit.h>

#include <QCoreApplication>
#include <QPointer>

namespace orv {

namespace {

// The texts of the page, under the context lupdate records them in.
struct Page {
    Q_DECLARE_TR_FUNCTIONS(SpinEditsPage)
};

// Places a T and attaches it in one call. The state control is passed by address.
template <class T>
T* AddSpinEdit(QWidget& page, const TDemoShared& shared, const char* name, const QRect& place)
{
    return AttachControl(PlaceControl<T>(page, name, place), shared.OrvUICtrl1, &shared.OrvStateCtrl1);
}

void AddAlignedSpinEdits(QWidget& page, const TDemoShared& shared)
{
    // One row per aligned spin edit. QT_TRANSLATE_NOOP only marks the captions, under the
    // SpinEditsPage context. Page::tr looks them up at run time under that same context, so the
    // two context names must stay equal.
    const struct {
        const char* name;
        int left;
        TAlignment alignment;
        int value;
        const char* caption;
    } rows[] = {
        {"LeftSE", 156, taLeftJustify, 25, QT_TRANSLATE_NOOP("SpinEditsPage", "Left")},
        {"CentreSE", 283, taCenter, 46, QT_TRANSLATE_NOOP("SpinEditsPage", "Centre")},
        {"RightSE", 409, taRightJustify, 78, QT_TRANSLATE_NOOP("SpinEditsPage", "Right")},
    };
    // Keeps the first spin edit made, which is the leftmost, so the free caption can be placed
    // against it after the loop.
    TOrvIntSpinEdit* first = nullptr;
    for (const auto& row : rows) {
        auto* spin = AddSpinEdit<TOrvIntSpinEdit>(page, shared, row.name, {row.left, 38, 94, 22});
        spin->SetAlignment(row.alignment);
        spin->SetAsInteger(row.value);
        AttachCaption(*spin, Page::tr(row.caption), edcAbove);
        if (!first)
            first = spin;
    }
    // A free caption for the row, where an attached one would sit.
    TOrvkitLabel* alignment = AddFreeLabel(page, Page::tr("Alignment:"), {}, 12, true);
    // The label ends 2 pixels left of the first spin edit and sits 2 pixels lower. With a label 60
    // wide and the edit at x 156, y 38, the label moves to 94, 40.
    alignment->move(first->x() - alignment->width() - 2, first->y() + 2);
}

void AddDurationSpin(QWidget& page, const TDemoShared& shared)
{
    // Steps by 1, pages by 3, and is capped at 100. Every unit suffix is a translated word.
    auto* duration = AddSpinEdit<TOrvDurationSpinEdit>(page, shared, "OrvDurationSpinEdit1", {156, 135, 125, 22});
    duration->SetStoreValue(false);
    duration->SetPageStep(3);
    duration->SetStep(1);
    duration->SetSuffixDays(Page::tr("days"));
    duration->SetSuffixWeeks(Page::tr("weeks"));
    duration->SetSuffixHrs(Page::tr("hours"));
    duration->SetSuffixMins(Page::tr("mins"));
    duration->SetSuffixSecs(Page::tr("secs"));
    duration->SetMax(100);
    AttachCaption(*duration, Page::tr("Duration SpinEdit:"));
}

/// The month and day spin edits in long names, with the group that switches their names.
void AddNameSpins(QWidget& page, const TDemoShared& shared)
{
    auto* month = AddSpinEdit<TOrvMonthSpinEdit>(page, shared, "OrvMonthSpinEdit1", {156, 172, 125, 22});
    month->SetStoreValue(false);
    month->SetMonthFormat(emfLongMonth);
    AttachCaption(*month, Page::tr("Month SpinEdit:"));

    auto* dow = AddSpinEdit<TOrvDOWSpinEdit>(page, shared, "OrvDOWSpinEdit1", {156, 205, 125, 22});
    dow->ColorSet()->SetFlat(true);
    dow->SetStoreValue(false);
    dow->SetDOWFormat(edfLongDOW);
    AttachCaption(*dow, Page::tr("DOW SpinEdit:"));

    auto* line = AttachControl(PlaceControl<TOrvDOWSpinEdit>(page, "LineSpinEdit", {156, 242, 125, 22}),
                               shared.LineUICtrl, &shared.OrvStateCtrl1);
    TOrvEditColorSet& lineSet = *line->ColorSet();
    lineSet.SetFlat(true);
    lineSet.SetLineEdit(true);
    lineSet.SetBorderColor(clNone);
    lineSet.SetRWColor(clNone);
    line->Redraw();
    line->SetDOWFormat(edfLongDOW);
    AttachCaption(*line, Page::tr("Line Mode:"));

    // The start index 2 picks "Long", the third item, which matches the long month and day formats
    // set above.
    auto* display = AddRadioGroup(page, shared, "DisplayRG2", {291, 201, 265, 28},
                                  {Page::tr("Numeric"), Page::tr("Short"), Page::tr("Long")}, 2);
    // The item index is cast straight into the format enums, so the order Numeric, Short, Long
    // must follow the enums' value order. The group is captured as a raw pointer, while the three
    // spin edits are guarded by QPointer.
    display->OnClick = [display, month = QPointer(month), dow = QPointer(dow), line = QPointer(line)](QObject*) {
        const int index = display->ItemIndex();
        // With no item selected the index is negative, and returning here keeps it out of the enum
        // casts.
        if (index < 0)
            return;
        if (month)
            month->SetMonthFormat(TOrvMonthFormatType(index));
        for (TOrvDOWSpinEdit* spin : {dow.data(), line.data()})
            if (spin)
                spin->SetDOWFormat(TOrvDOWFormatType(index));
    };
}

void AddYearSpin(QWidget& page, const TDemoShared& shared)
{
    auto* year = AddSpinEdit<TOrvYearSpinEdit>(page, shared, "OrvYearSpinEdit1", {474, 134, 97, 22});
    year->SetStoreValue(false);
    year->SetYearCutOff(1920);
    AttachCaption(*year, Page::tr("Year SpinEdit:"));
    AddToggleSize(page, *year, "Toggle3Btn", {587, 134, 81, 27});
}

void AddDateSpin(QWidget& page, const TDemoShared& shared)
{
    auto* date = AddSpinEdit<TOrvDateSpinEdit>(page, shared, "DateSpinEdit", {156, 289, 125, 22});
    date->SetStoreValue(false);
    AttachCaption(*date, Page::tr("Date SpinEdit:"));

    // The group starts on the spin edit's own part.
    auto* portion = AddRadioGroup(page, shared, "DatePortionRG", {291, 283, 130, 28},
                                  {Page::tr("D"), Page::tr("M"), Page::tr("Y")}, int(date->SpinType()));
    // The group starts on the index of the date's SpinType, and the handler casts the index back
    // to TOrvDateSpinType. D, M and Y must therefore follow that enum's order.
    portion->setToolTip(Page::tr("Select the portion of the Date to Spin in the Date SpinEdit"));
    // This group reacts to OnStateChange, not OnClick. It checks in one test that the date still
    // exists and that an item is selected.
    portion->OnStateChange = [portion, date = QPointer(date)](QObject*) {
        if (date && portion->ItemIndex() >= 0)
            date->SetSpinType(TOrvDateSpinType(portion->ItemIndex()));
    };
}

/// The currency spin edit: -50 to 50 in steps of 5, the arrow keys left to navigation,
/// the dollar before the amount and negatives in brackets.
void AddCurrencySpinEdit(QWidget& page, const TDemoShared& shared)
{
    // Bounds, step and page step are built from raw values multiplied by TCurrency::Scale, so each
    // one is a whole number of currency units: the range is -50 to 50, the step 5 and the page
    // step 10.
    auto* spin = AddSpinEdit<TOrvCurrencySpinEdit>(page, shared, "OrvCurrencySpinEdit1", {156, 102, 94, 22});
    spin->SetMax(TCurrency::FromRaw(50 * TCurrency::Scale));
    spin->SetMin(TCurrency::FromRaw(-50 * TCurrency::Scale));
    spin->SetArrows(false);
    spin->SetStep(TCurrency::FromRaw(5 * TCurrency::Scale));
    spin->SetPageStep(TCurrency::FromRaw(10 * TCurrency::Scale));
    spin->SetStoreValue(false);
    spin->SetFormatType(ecfCustom);
    spin->SetCurrencyFormat(cftSymVal);
    spin->SetCurrencyStr(QStringLiteral("$"));
    spin->SetNegativeFormat(nftBrackets);
    AttachCaption(*spin, Page::tr("Currency SpinEdit:"));
}

} // namespace

// The float spin edit is built here with 2 decimal places, a maximum of 100, a step of 1 and a
// page step of 10. The other spin edits are built in the helpers.
void BuildSpinEditsPage(QWidget& page, const TDemoShared& shared)
{
    AddAlignedSpinEdits(page, shared);

    auto* floatSpin = AddSpinEdit<TOrvFloatSpinEdit>(page, shared, "OrvFloatSpinEdit1", {156, 70, 94, 22});
    floatSpin->SetDecimalPlaces(2);
    floatSpin->SetStoreValue(false);
    floatSpin->SetMax(100);
    floatSpin->SetPageStep(10);
    floatSpin->SetStep(1);
    AttachCaption(*floatSpin, Page::tr("Float SpinEdit:"));

    AddDurationSpin(page, shared);
    AddNameSpins(page, shared);
    AddYearSpin(page, shared);
    AddDateSpin(page, shared);
    AddCurrencySpinEdit(page, shared);

    AddFreeLabel(page, Page::tr("You may want to make a template out of the controls above."), {156, 317});

    // The check box has its UI control set directly instead of through AttachControl, so it gets
    // no state control.
    auto* flatBtns = PlaceControl<TOrvCheckBox>(page, "FlatSpinBtnsCB", {156, 346, 152, 18});
    flatBtns->SetUICtrl(&shared.OrvUICtrl1);
    flatBtns->SetCaption(Page::tr("Flat Spin Edit Btns?"));
    flatBtns->SetChecked(true);
    flatBtns->setToolTip(Page::tr("When Checked all the Spin Edits Above will have \"Flat\" Up/Down Buttons"));
    // Guarded on both conditions: the shared UI control may be gone, or may have no colour set,
    // and in either case the click is ignored. The check box itself is captured raw, because the
    // handler runs on its own click.
    flatBtns->OnClick = [flatBtns, uiCtrl = QPointer<TOrvUICtrl>(&shared.OrvUICtrl1)](QObject*) {
        if (uiCtrl && uiCtrl->ColorSet())
            uiCtrl->ColorSet()->SetFlatBtns(flatBtns->Checked());
    };
}

} // namespace orv
