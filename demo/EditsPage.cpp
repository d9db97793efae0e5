/*
 * Builds the Edits page from edits at fixed places, each attached to a style controller, added to
 * OrvStateCtrl1 and given a caption. Edits made through AddEdit use OrvUICtrl1 unless told
 * otherwise; two of them use GrpUICtrl instead. BuildEditsPage returns the edits whose values come
 * from random numbers, and PrepareEditsPage fills them later with the window's generator. Most
 * edits turn StoreValue off, and the rest get fixed start values while being built.
 */
#include "EditsPage.h"

#include "DemoLabels.h"

#include <orvkit/edits/OrvkitCurrEdit.h>
#include <orvkit/edits/OrvkitDMSEdit.h>
#include <orvkit/edits/OrvkitComplexEdit.h>
#include <orvkit/edits/OrvkitDateEdits.h>
#include <orvkit/edits/OrvkitDateTimeEdit.h>
#include <orvkit/edits/OrvkitFloatEdit.h>
#include <orvkit/edits/OrvkitFractEdit.h>
#include <orvkit/edits/OrvkitFractionEdit.h>
#include <orvkit/edits/OrvkitIPHexEdit.h>
#include <orvkit/edits/OrvkitMonthDOWEdits.h>
#include <orvkit/edits/OrvkitNumEdit.h>
#include <orvkit/edits/OrvkitTimeEdits.h>
#include <orvkit/framework/OrvkitEdit.h>

#include <QCoreApplication>
#include <algorithm>

namespace orv {

namespace {

// The texts of the page, under the context lupdate records them in.
struct Page {
    // Page::tr translates under the context EditsPage.
    Q_DECLARE_TR_FUNCTIONS(EditsPage)
};

/// A new edit of the page, attached and switched with the others, with its caption.
template <class T>
T* AddEdit(QWidget& page, const TDemoShared& shared, const char* name, const QRect& place, const QString& caption,
           TOrvUICtrl* uiCtrl = nullptr, TDemoCaptionPlace captionPlace = edcLeft)
{
    // AttachCaption parents its label to the edit's parent, so the edit must already be placed on
    // the page before the caption is added.
    T* edit = PlaceControl<T>(page, name, place);
    AttachControl(edit, uiCtrl ? *uiCtrl : shared.OrvUICtrl1, &shared.OrvStateCtrl1);
    AttachCaption(*edit, caption, captionPlace);
    return edit;
}

/// The year and date edits share their year rule: bound years 2001, two-digit years by
/// the cut-off 1950.
void SetYearRule(TOrvYearEdit& edit)
{
    edit.SetStoreValue(false);
    edit.SetBoundLowerYear(2001);
    edit.SetBoundUpperYear(2001);
    edit.SetYearDigitType(edyCutOff);
    edit.SetYearCutOff(1950);
}

// Stores in `edits` the edits that PrepareEditsPage fills later; the other edits get fixed values
// here.
void AddNumericEdits(QWidget& page, const TDemoShared& shared, TEditsPage& edits)
{
    AddEdit<TOrvkitEdit>(page, shared, "OrvkitEdit1", {156, 11, 200, 22}, Page::tr("String Edit:"))
        ->SetText(Page::tr("Just a lot of letters"));

    auto* posEdit = AddEdit<TOrvPosEdit>(page, shared, "OrvPosEdit1", {156, 38, 87, 22}, Page::tr("Positive Integer Edit:"));
    posEdit->SetAlignment(taRightJustify);
    posEdit->SetAsInteger(123456);

    // This edit's value is set later in PrepareEditsPage, not here.
    edits.OrvIntEdit1 = AddEdit<TOrvIntEdit>(page, shared, "OrvIntEdit1", {156, 65, 87, 22}, Page::tr("Integer Edit:"));
    edits.OrvIntEdit1->SetStoreValue(false);
    edits.OrvIntEdit1->SetAlignment(taRightJustify);
    edits.OrvIntEdit1->SetThousandSeparators(essExit);

    edits.OrvPosFloatEdit1 =
        AddEdit<TOrvPosFloatEdit>(page, shared, "OrvPosFloatEdit1", {156, 92, 87, 22}, Page::tr("Positive Float Edit:"));
    edits.OrvPosFloatEdit1->SetStoreValue(false);
    edits.OrvPosFloatEdit1->SetAlignment(taRightJustify);
    edits.OrvPosFloatEdit1->SetDecimalPlaces(6);
    edits.OrvPosFloatEdit1->SetScale(1);

    edits.OrvFloatEdit1 = AddEdit<TOrvFloatEdit>(page, shared, "OrvFloatEdit1", {156, 118, 87, 22}, Page::tr("Float Edit:"));
    edits.OrvFloatEdit1->SetStoreValue(false);
    edits.OrvFloatEdit1->SetAlignment(taRightJustify);
    edits.OrvFloatEdit1->SetScale(1);

    edits.OrvSciFloatEdit1 =
        AddEdit<TOrvSciFloatEdit>(page, shared, "OrvSciFloatEdit1", {156, 145, 87, 22}, Page::tr("Scientific Float Edit:"));
    edits.OrvSciFloatEdit1->SetStoreValue(false);
    edits.OrvSciFloatEdit1->SetAlignment(taRightJustify);
    edits.OrvSciFloatEdit1->SetSciMax(1000000);
    edits.OrvSciFloatEdit1->SetSciMin(1);
    edits.OrvSciFloatEdit1->SetScale(1);

    edits.OrvPercentEdit1 =
        AddEdit<TOrvPercentEdit>(page, shared, "OrvPercentEdit1", {156, 172, 87, 22}, Page::tr("Precentage Edit:"));
    edits.OrvPercentEdit1->SetStoreValue(false);
    edits.OrvPercentEdit1->SetAlignment(taRightJustify);
    edits.OrvPercentEdit1->SetDecimalPlaces(1);
    edits.OrvPercentEdit1->SetShowPercent(true);

    auto* hexEdit = AddEdit<TOrvHexEdit>(page, shared, "OrvHexEdit1", {156, 199, 87, 22}, Page::tr("Hexadecimal Edit:"));
    hexEdit->SetAlignment(taCenter);
    hexEdit->SetAsLongWord(123456789);

    auto* ipEdit = AddEdit<TOrvIPEdit>(page, shared, "OrvIPEdit1", {156, 226, 87, 22}, Page::tr("IP Address Edit:"));
    ipEdit->SetAlignment(taCenter);
    // The address is given as one unsigned 32-bit number rather than as dotted text.
    ipEdit->SetAsLongWord(167772185);
}

void AddDateEdits(QWidget& page, const TDemoShared& shared)
{
    // The year edit needs no setup beyond SetYearRule.
    SetYearRule(*AddEdit<TOrvYearEdit>(page, shared, "OrvYearEdit1", {156, 253, 50, 22}, Page::tr("Year Edit:")));

    auto* dateEdit = AddEdit<TOrvDateEdit>(page, shared, "OrvDateEdit1", {156, 280, 77, 22}, Page::tr("Date Edit:"));
    SetYearRule(*dateEdit);
    dateEdit->SetAlignment(taRightJustify);

    auto* monthsEdit =
        AddEdit<TOrvDateEdit>(page, shared, "OrvDateEdit2", {160, 306, 130, 22}, Page::tr("Date Edit with Months:"));
    SetYearRule(*monthsEdit);
    monthsEdit->SetAlignment(taRightJustify);
    // The format type is switched to custom before the custom format string is given.
    monthsEdit->SetFormatType(edfCustom);
    monthsEdit->SetFormat(QStringLiteral("dd-mmmm-yyyy"));

    auto* timeEdit = AddEdit<TOrvTimeEdit>(page, shared, "OrvTimeEdit1", {156, 334, 76, 22}, Page::tr("Time Edit:"));
    timeEdit->SetStoreValue(false);
    timeEdit->SetFormatType(etfCustom);
    timeEdit->SetFormat(QStringLiteral("hh:mm"));

    auto* dowEdit = AddEdit<TOrvDOWEdit>(page, shared, "OrvDOWEdit1", {573, 11, 98, 22}, Page::tr("Day of Week Edit:"));
    dowEdit->SetStoreValue(false);
    dowEdit->SetDOWFormat(edfLongDOW);

    auto* monthEdit = AddEdit<TOrvMonthEdit>(page, shared, "OrvMonthEdit1", {573, 38, 98, 22}, Page::tr("Month Edit:"));
    monthEdit->SetStoreValue(false);
    monthEdit->SetMonthFormat(emfLongMonth);

    // The panel keeps its default width, and with AutoSize its date edit's height.
    auto* dateTimeEdit = PlaceControl<TOrvDateTimeEdit>(page, "OrvDateTimeEdit1", {577, 64, 0, 22});
    dateTimeEdit->SetStoreValue(false);
    AttachControl(dateTimeEdit, shared.OrvUICtrl1, &shared.OrvStateCtrl1);
    AttachCaption(*dateTimeEdit, Page::tr("Date && Time Edit"));
}

void AddGroupedFloatEdits(QWidget& page, const TDemoShared& shared)
{
    auto* autoEdit = AddEdit<TOrvFloatEdit>(page, shared, "OrvFloatEdit2", {573, 280, 87, 22},
                                            Page::tr("Float Edit with Auto Thousands Separators:"));
    autoEdit->SetStoreValue(false);
    autoEdit->SetAlignment(taRightJustify);
    autoEdit->SetThousandSeparators(essAuto);

    auto* forcedEdit = AddEdit<TOrvFloatEdit>(page, shared, "OrvFloatEdit3", {573, 307, 87, 22},
                                              Page::tr("Float Edit with Forced 2 Decimal Places"), &shared.GrpUICtrl);
    forcedEdit->setToolTip(Page::tr("Try entering more than 2 decimal places"));
    forcedEdit->SetStoreValue(false);
    forcedEdit->SetAlignment(taRightJustify);
    forcedEdit->SetThousandSeparators(essAuto);
    forcedEdit->SetDecimalPlaces(2);
    forcedEdit->SetForceDecimals(true);
}

void AddFractionAndAngleEdits(QWidget& page, const TDemoShared& shared)
{
    // At 48 pixels high, twice the other edits, the caption is centred vertically on the edit.
    AddEdit<TOrvFractionEdit>(page, shared, "OrvFractionEdit1", {573, 199, 76, 48}, Page::tr("Fraction Edit:"), nullptr,
                              edcLeftCentred)
        ->SetAsFraction({71, 125});
    AddEdit<TOrvFractEdit>(page, shared, "OrvFractEdit1", {573, 253, 87, 22}, Page::tr("Mixed Fraction Edit:"))
        ->SetAsExpr(QStringLiteral("5 4/7"));
    // This edit also takes the group style.
    AddEdit<TOrvDMSEdit>(page, shared, "OrvDMSEdit1", {573, 334, 87, 22}, Page::tr("Degree/Minute/Second Edit:"),
                         &shared.GrpUICtrl)
        ->SetAsDegrees(123.067);
}

/// The three currency edits: the system's format, a long amount with its own symbol after
/// it, and the host currency with its own symbol before it and negatives in brackets.
void AddCurrencyEdits(QWidget& page, const TDemoShared& shared)
{
    auto* currEdit = AddEdit<TOrvCurrEdit>(page, shared, "OrvCurrEdit1", {573, 92, 108, 22}, Page::tr("OrvCurrency Edit:"));
    currEdit->SetStoreValue(false);
    currEdit->SetAlignment(taRightJustify);
    currEdit->SetFormatType(ecfSystem);
    currEdit->SetAsFloat(12.45L);

    auto* longEdit =
        AddEdit<TOrvLongCurrEdit>(page, shared, "OrvLongCurrEdit1", {573, 118, 108, 22}, Page::tr("OrvLongCurrency Edit:"));
    longEdit->SetStoreValue(false);
    longEdit->SetAlignment(taRightJustify);
    // The type first: changing it reloads the symbol and formats from the system's.
    longEdit->SetFormatType(ecfCustom);
    longEdit->SetCurrencyFormat(cftValSpaceSym);
    longEdit->SetCurrencyStr(QStringLiteral("$ USD"));
    longEdit->SetDecimalPlaces(4);
    longEdit->SetNegativeFormat(nftFront);
    longEdit->SetThousandSeparators(essExit);
    longEdit->SetAsFloat(-12342.4556L);

    auto* currencyEdit =
        AddEdit<TOrvCurrencyEdit>(page, shared, "OrvCurrencyEdit1", {573, 145, 108, 22}, Page::tr("Currency Edit:"));
    currencyEdit->SetStoreValue(false);
    currencyEdit->SetAlignment(taRightJustify);
    currencyEdit->SetFormatType(ecfCustom);
    currencyEdit->SetCurrencyFormat(cftSymSpaceVal);
    currencyEdit->SetCurrencyStr(QStringLiteral("DM"));
    currencyEdit->SetNegativeFormat(nftBrackets);
    currencyEdit->SetThousandSeparators(essExit);
    currencyEdit->SetAsFloat(12345.67L);

    // Their places were measured for a smaller font; an amount is never shown cut.
    for (TOrvBaseCurrEdit* edit : {static_cast<TOrvBaseCurrEdit*>(currEdit), static_cast<TOrvBaseCurrEdit*>(longEdit),
                                   static_cast<TOrvBaseCurrEdit*>(currencyEdit)})
        edit->resize(std::max(edit->width(), edit->WidthForText(edit->text())), edit->height());
}

} // namespace

// The order of these calls is the order the edits are created in, which Qt also uses as the
// default tab order. The complex edit is built here and returned for PrepareEditsPage to fill.
TEditsPage BuildEditsPage(QWidget& page, const TDemoShared& shared)
{
    TEditsPage edits;
    AddNumericEdits(page, shared, edits);
    AddDateEdits(page, shared);
    AddGroupedFloatEdits(page, shared);
    AddFractionAndAngleEdits(page, shared);
    edits.OrvComplexEdit1 =
        AddEdit<TOrvComplexEdit>(page, shared, "OrvComplexEdit1", {573, 172, 130, 22}, Page::tr("Complex Number Edit:"));
    edits.OrvComplexEdit1->SetStoreValue(false);
    AddCurrencyEdits(page, shared);
    AddFreeLabel(page, Page::tr("Try Entering  \"+1\" or say \"-7\" into the above Date Edit"), {48, 366}, 15, true,
                 elsSunken);
    return edits;
}

// Each call to random draws the next number, so each value depends on the order of the calls. With
// draws of 0.5 and then 0.25, the positive float edit shows 5000 and the float edit shows -2500.
void PrepareEditsPage(const TEditsPage& edits, const TDemoRandom& random)
{
    edits.OrvPosFloatEdit1->SetAsFloat(random() * 10000);
    edits.OrvFloatEdit1->SetAsFloat(random() * -10000);
    // The value ranges up to 1e12, above the SciMax of 1000000 set when the edit was built.
    edits.OrvSciFloatEdit1->SetAsFloat(random() * 1.0E12L);
    // SciMin is lowered from the 1 set at build time, and only after the value is set.
    edits.OrvSciFloatEdit1->SetSciMin(0.0001L);
    edits.OrvPercentEdit1->SetAsFloat(random());
    // The integer edit gets a fixed value, not a random one.
    edits.OrvIntEdit1->SetAsInteger(-123456);
    // The real part falls in [0, 100) and the imaginary part in (-100, 0].
    edits.OrvComplexEdit1->SetRealPortion(random() * 100);
    edits.OrvComplexEdit1->SetImaginaryPortion(random() * -100);
}

} // namespace orv
