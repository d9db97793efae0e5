#include "CalculatorsPage.h"

#include "DemoLabels.h"

#include <orvkit/edits/OrvkitExprEdit.h>

#include <QCoreApplication>
#include <QPushButton>

namespace orv {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("CalculatorsPage", text);
}

TOrvExpressEdit* AddExpressEdit(QWidget& page, const TDemoShared& shared, const char* name, const QRect& place,
                                const char* caption, bool stateItem)
{
    auto* edit = AttachControl(PlaceControl<TOrvExpressEdit>(page, name, place), shared.OrvUICtrl1,
                               stateItem ? &shared.OrvStateCtrl1 : nullptr);
    edit->SetExpressionType(eetAdvanced);
    AttachCaption(*edit, Tr(caption));
    return edit;
}

} // namespace

void BuildCalculatorsPage(QWidget& page, const TDemoShared& shared)
{
    auto* expression =
        AddExpressEdit(page, shared, "OrvExpressEdit1", {140, 167, 647, 22}, "Expression Edit:", true);
    expression->SetExpressionDisplay(eedExpr);
    expression->SetAsExpression(QStringLiteral("5 + 4 * PI / 3 + Sin(1.2)"));

    auto* evaluate = PlaceControl<QPushButton>(page, "EvalBtn", {140, 205, 81, 27});
    evaluate->setText(Tr("Evaluate"));

    auto* result = AddExpressEdit(page, shared, "OrvExpressEdit2", {140, 242, 222, 22}, "Result:", false);
    result->SetReadOnly(true);
    result->SetTabStop(false);
    result->SetDecimalPlaces(8);

    auto* typed = AddExpressEdit(page, shared, "OrvExpressEdit3", {140, 302, 146, 22}, "Expression Edit:", true);
    typed->SetAlignment(taRightJustify);
    typed->SetDecimalPlaces(8);
    AddFreeLabel(page, Tr("Above displays Float but allows Expression input, like 4+5"), {140, 330}, 12, true,
                 elsSunken);

    QObject::connect(evaluate, &QPushButton::clicked, result,
                     [expression, result] { result->SetAsExpression(expression->AsExpression()); });
}

} // namespace orv
