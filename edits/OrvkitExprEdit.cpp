/*
 * Evaluates expression text with the simple or advanced evaluator, and keeps an expression edit's
 * expression and value in step with each other and with the shown text. Setters store either the
 * expression or the value, derive the other, and redisplay. ConvertText reads the shown text back
 * into both, except while displaying, while null, or while the text is the one written for the
 * value. Evaluate is shared by the setters and ConvertText: it either reports a match with the
 * null string, after which the caller makes the edit null, or stores the evaluated value.
 * DoDisplay shows the expression or the formatted value and sets the sign.
 */
#include <orvkit/edits/OrvkitExprEdit.h>

#include <orvkit/core/OrvkitConvert.h>
#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/core/OrvkitMath.h>
#include <orvkit/edits/OrvkitNumEdit.h>
#include <orvkit/edits/OrvkitNumEditRules.h>
#include <orvkit/engines/OrvkitExpressions.h>

#include <algorithm>
#include <cmath>

namespace orv {

Extended EvaluateExpressionText(const QString& text, TOrvExpressionType type)
{
    try {
        return type == eetSimple ? EvaluateSimpleExpression(text) : EvaluateExpression(text, amRadians);
    } catch (const std::exception&) {
        // The evaluator reports its failures as a value; anything else still must not
        // reach the edit's caller.
        return 0;
    }
}

QString ExpressionTextOf(Extended value, TOrvExpressionType type)
{
    // Both process-wide flags are held off while the text is made, so it has no plus sign and a
    // zero is written as a number, not blank.
    const TOrvScopedValue posSign(GlobalShowPosSign, false);
    const TOrvScopedValue blank(GlobalBlankWhenZero, false);
    const QString plain = FloatToTrimmedText(value, 18);
    // The simple level takes the plain decimals unchecked; the advanced level keeps them only if
    // they evaluate back exactly to the value.
    if (type == eetSimple || EvaluateExpressionText(plain, type) == value)
        return plain;
    // Otherwise the exponent form is tried, and the plain text remains the fallback when neither
    // form reads back exactly.
    const QString exponent = FloatToTrimmedExpText(value, 18);
    return EvaluateExpressionText(exponent, type) == value ? exponent : plain;
}

TOrvExpressEdit::TOrvExpressEdit(QWidget* parent) : TOrvBaseEdit(parent)
{
    DoDisplay();
}

Extended TOrvExpressEdit::AsFloat()
{
    // Converting first makes the result follow text typed since the last read.
    ConvertText();
    return fValue;
}

void TOrvExpressEdit::SetAsFloat(Extended value)
{
    // The unchanged-value shortcut applies only when not null, so writing the current value to a
    // null edit still takes it out of the null state.
    if (!std::isfinite(value) || (value == fValue && !Null()))
        return;
    fValue = value;
    // The expression is the value's own text, so reading it back gives the value written.
    fExpression = ExpressionTextOf(value, fExpressionType);
    SetNull(false);
    DoDisplay();
}

void TOrvExpressEdit::SetAsExpression(const QString& value)
{
    if (value == fExpression && !Null())
        return;
    fExpression = value;
    // A text equal to the null string makes the edit null and returns before the redisplay below.
    if (Evaluate()) {
        SetNull(true);
        return;
    }
    SetNull(false);
    DoDisplay();
}

void TOrvExpressEdit::SetDecimalPlaces(int value)
{
    // The int is clamped before narrowing, so 300 stores 255 and -1 stores 0.
    if (AssignChanged(fDecimalPlaces, uint8_t(std::clamp(value, 0, 255))))
        DoDisplay();
}

void TOrvExpressEdit::SetTrimTrailingZeroes(bool value)
{
    if (AssignChanged(fTrimTrailingZeroes, value))
        DoDisplay();
}

void TOrvExpressEdit::SetExpressionDisplay(TOrvExpressionDisplay value)
{
    if (AssignChanged(fExpressionDisplay, value))
        DoDisplay();
}

void TOrvExpressEdit::SetExpressionType(TOrvExpressionType value)
{
    if (!AssignChanged(fExpressionType, value))
        return;
    // A null edit keeps its state; otherwise the stored expression is read again by the new
    // evaluator, which can change the value or make the edit null.
    if (!Null() && Evaluate())
        SetNull(true);
    DoDisplay();
}

void TOrvExpressEdit::SetBlankWhenZero(bool value)
{
    if (value == BlankWhenZero())
        return;
    TOrvBaseEdit::SetBlankWhenZero(value);
    DoDisplay();
}

bool TOrvExpressEdit::Evaluate()
{
    const QString trimmed = fExpression.trimmed();
    // Without a null string an empty text is a blank expression, which leaving the edit
    // treats by the blank rules, not a null one that typing would run into.
    const QString nullStr = EffectiveBlanks().NullStr;
    // The match ignores letter case and the expression's surrounding spaces.
    if (!nullStr.isEmpty() && trimmed.compare(nullStr, Qt::CaseInsensitive) == 0)
        return true;
    fValue = EvaluateExpressionText(trimmed, fExpressionType);
    return false;
}

void TOrvExpressEdit::ConvertText()
{
    if (Displaying())
        return;
    // While null, the expression is what a null edit shows, empty or the null string by the blank
    // settings, and the value is 0.
    if (Null()) {
        const TOrvBlankSettings blanks = EffectiveBlanks();
        fExpression = blanks.BlankWhenNull ? QString() : blanks.NullStr;
        fValue = 0;
        return;
    }
    // The shown text was written for the value: reading it could only round the value
    // and lose the expression behind it.
    if (ShowsValue())
        return;
    fExpression = text();
    // A typed null string makes the edit null; any other text, even one that fails to evaluate
    // (giving 0), leaves it not null.
    if (Evaluate()) {
        SetNull(true);
        return;
    }
    SetSign(FloatSign(fValue));
}

void TOrvExpressEdit::DoDisplay()
{
    if (Null()) {
        TOrvBaseEdit::DoDisplay();
        return;
    }
    const bool blankZero = EffectiveBlanks().BlankWhenZero;
    // The edit's effective blank-when-zero rule governs the process-wide flag while the value is
    // formatted.
    const TOrvScopedValue blank(GlobalBlankWhenZero, blankZero);
    QString shown;
    // In expression display the expression is shown as stored, even when its value is zero and
    // zeros are blanked.
    if (fExpressionDisplay == eedExpr)
        shown = fExpression;
    else if (blankZero && FloatIsZero(fValue))
        shown.clear();
    else
        shown = fTrimTrailingZeroes ? FloatToTrimmedText(fValue, fDecimalPlaces)
                                    : FloatToFixedText(fValue, fDecimalPlaces);
    ShowValueText(shown);
    SetSign(FloatSign(fValue));
}

void TOrvExpressEdit::ValidateBounds()
{
    if (!BoundsEnabled())
        return;
    const TOrvBoundsValidationtype type = FloatBoundsCheck(fValue, fBoundLower, fBoundUpper);
    SetBoundsValidationType(type);
    // The reported bound is the lower one only for evtBelowLower; any other type names the upper
    // bound, at the edit's decimal places.
    const QString bound = FloatToFixedText(type == evtBelowLower ? fBoundLower : fBoundUpper, fDecimalPlaces);
    ReportBoundsError(*this, type, bound);
}

} // namespace orv
