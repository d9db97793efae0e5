/*
 * Fills the "Calculators" page with three calculator edits and three expression edits plus an
 * Evaluate button. The calculator edits are linked to the components of TCalcPopups, so it must be
 * built first. PrepareCalculatorsPage later sets random start values on the edits
 * BuildCalculatorsPage returns. Evaluate copies the first expression's text into the read-only
 * result edit.
 */
#include "CalculatorsPage.h"

#include "DemoLabels.h"

#include <orvkit/calculators/OrvkitCalcEdit.h>
#include <orvkit/calculators/OrvkitCurrCalcEdit.h>
#include <orvkit/calculators/OrvkitSciCalcEdit.h>
#include <orvkit/edits/OrvkitExprEdit.h>

#include <QCoreApplication>
#include <QPushButton>

namespace orv {

namespace {

// The texts of the page, under the context lupdate records them in.
struct Page {
    // Gives Page::tr the translation context "CalculatorsPage".
    Q_DECLARE_TR_FUNCTIONS(CalculatorsPage)
};

// With `stateItem` false the edit is attached to the UI control alone and gets no state control.
TOrvExpressEdit* AddExpressEdit(QWidget& page, const TDemoShared& shared, const char* name, const QRect& place,
                                const QString& caption, bool stateItem)
{
    auto* edit = AttachControl(PlaceControl<TOrvExpressEdit>(page, name, place), shared.OrvUICtrl1,
                               stateItem ? &shared.OrvStateCtrl1 : nullptr);
    edit->SetExpressionType(eetAdvanced);
    AttachCaption(*edit, caption);
    return edit;
}

// Unlike AddExpressEdit, calculator edits are always items of the state control.
template <class T>
T* AddCalcEdit(QWidget& page, const TDemoShared& shared, const char* name, const QRect& place, const QString& caption)
{
    auto* edit = AttachControl(PlaceControl<T>(page, name, place), shared.OrvUICtrl1, &shared.OrvStateCtrl1);
    edit->SetStoreValue(false);
    AttachCaption(*edit, caption);
    return edit;
}

// Tops 27, 59 and 92 stack the edits at x 140. The plain and currency edits pop up the same basic
// calculator; the scientific one uses the scientific calculator.
TCalcEditsPage AddCalcEdits(QWidget& page, const TDemoShared& shared, const TCalcPopups& calcs)
{
    TCalcEditsPage edits;
    edits.OrvCalcEdit1 = AddCalcEdit<TOrvCalcEdit>(page, shared, "OrvCalcEdit1", {140, 27, 109, 22}, Page::tr("CalcEdit:"));
    edits.OrvCalcEdit1->SetCalculatorControl(calcs.OrvCalculator1);

    edits.OrvCurrencyCalcEdit1 = AddCalcEdit<TOrvCurrencyCalcEdit>(page, shared, "OrvCurrencyCalcEdit1",
                                                                   {140, 59, 109, 22}, Page::tr("Currency CalcEdit:"));
    edits.OrvCurrencyCalcEdit1->SetCalculatorControl(calcs.OrvCalculator1);
    edits.OrvCurrencyCalcEdit1->SetFormatType(ecfSystem);

    edits.OrvSciCalcEdit1 = AddCalcEdit<TOrvSciCalcEdit>(page, shared, "OrvSciCalcEdit1", {140, 92, 109, 22},
                                                         Page::tr("Scientific CalcEdit:"));
    edits.OrvSciCalcEdit1->SetDecimalPlaces(3);
    edits.OrvSciCalcEdit1->SetSciMax(1000000);
    edits.OrvSciCalcEdit1->SetSciMin(1);
    edits.OrvSciCalcEdit1->SetCalculatorControl(calcs.OrvSciCalculator1);
    return edits;
}

} // namespace

// Each edit gets the random value scaled: by 1000 for the plain and currency edits, by 1.0E9 for
// the scientific edit.
void PrepareCalculatorsPage(const TCalcEditsPage& edits, const TDemoRandom& random)
{
    edits.OrvCalcEdit1->SetAsFloat(random() * 1000);
    edits.OrvCurrencyCalcEdit1->SetAsFloat(random() * 1000);
    edits.OrvSciCalcEdit1->SetAsFloat(random() * 1.0E9L);
}

TCalcEditsPage BuildCalculatorsPage(QWidget& page, const TDemoShared& shared, const TCalcPopups& calcs)
{
    const TCalcEditsPage edits = AddCalcEdits(page, shared, calcs);

    auto* expression =
        AddExpressEdit(page, shared, "OrvExpressEdit1", {140, 167, 647, 22}, Page::tr("Expression Edit:"), true);
    expression->SetExpressionDisplay(eedExpr);
    expression->SetAsExpression(QStringLiteral("5 + 4 * PI / 3 + Sin(1.2)"));

    auto* evaluate = PlaceControl<QPushButton>(page, "EvalBtn", {140, 205, 81, 27});
    evaluate->setText(Page::tr("Evaluate"));

    // The result is no state item, read-only and out of the tab order, so only Evaluate changes
    // it.
    auto* result = AddExpressEdit(page, shared, "OrvExpressEdit2", {140, 242, 222, 22}, Page::tr("Result:"), false);
    result->SetReadOnly(true);
    result->SetTabStop(false);
    result->SetDecimalPlaces(8);

    auto* typed = AddExpressEdit(page, shared, "OrvExpressEdit3", {140, 302, 146, 22}, Page::tr("Expression Edit:"), true);
    typed->SetAlignment(taRightJustify);
    typed->SetDecimalPlaces(8);
    AddFreeLabel(page, Page::tr("Above displays Float but allows Expression input, like 4+5"), {140, 330}, 12, true,
                 elsSunken);

    // The lambda holds the two edit pointers by value; with `result` as context the connection
    // ends when the result edit is destroyed.
    QObject::connect(evaluate, &QPushButton::clicked, result,
                     [expression, result] { result->SetAsExpression(expression->AsExpression()); });
    return edits;
}

} // namespace orv
