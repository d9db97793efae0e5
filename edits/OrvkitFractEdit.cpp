/*
 * Implements the mixed-fraction edit, which holds one value in three forms: fFraction, fFloat and
 * fExpr. Every setter passes a new value through StoreForms, which writes all three forms, clears
 * the null state and redisplays, so the forms never drift apart. Each getter calls ConvertText
 * first, so typed text that has not been read yet is parsed into the three forms before anything
 * is returned. DoDisplay then writes either the expression or the float text, as FractionDisplay
 * chooses. The arithmetic methods read the fraction, apply a routine from the fractions library
 * and set the result back through SetAsFraction.
 */
#include <orvkit/edits/OrvkitFractEdit.h>

#include <orvkit/core/OrvkitConvert.h>
#include <orvkit/core/OrvkitFormatSettings.h>
#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/core/OrvkitMath.h>
#include <orvkit/edits/OrvkitFractEditRules.h>

#include <algorithm>

namespace orv {

TOrvFractEdit::TOrvFractEdit(QWidget* parent) : TOrvDisplayedValueT(parent)
{
    DoDisplay();
}

Extended TOrvFractEdit::AsFloat()
{
    ConvertText();
    return fFloat;
}

void TOrvFractEdit::SetAsFloat(Extended value)
{
    TOrvMixedFraction m;
    // A value with no mixed fraction (NaN, infinite, or a magnitude beyond kMaxFractionPart) is
    // dropped silently, before the equality test can run.
    if (!FloatToMixedChecked(value, fDecimalsFract, m))
        return;
    // An equal float is skipped only when the edit is not null, so a null edit set to its own
    // stored float still leaves the null state.
    if (value == fFloat && !Null())
        return;
    StoreForms(m, value);
}

QString TOrvFractEdit::AsExpr()
{
    ConvertText();
    return fExpr;
}

void TOrvFractEdit::SetAsExpr(const QString& value)
{
    const TOrvFractReading reading = ReadFractText(value);
    // Decimal text is compared by its float and fraction text by its expression form; a null edit
    // takes the value in both cases.
    if (reading.Decimal) {
        const TOrvMixedFraction m = FloatToMixedOrRaise(reading.Float, fDecimalsFract);
        if (reading.Float != fFloat || Null())
            StoreForms(m, reading.Float);
        return;
    }
    if (MixedExpression(reading.Fraction) == fExpr && !Null())
        return;
    StoreForms(reading.Fraction, MixedToFloat(reading.Fraction));
}

TOrvMixedFraction TOrvFractEdit::AsFraction()
{
    ConvertText();
    return fFraction;
}

void TOrvFractEdit::SetAsFraction(const TOrvMixedFraction& value)
{
    // Checked before any copy or comparison, so a zero denominator raises while all three stored
    // forms stay unchanged.
    if (value.Denominator == 0)
        RaiseZeroDenominator();
    TOrvMixedFraction m = value;
    // Zero shows without a sign, so it reads back as plain zero.
    m.Negative = m.Negative && !MixedIsZero(m);
    if (!MixedDiffer(m, fFraction, true) && !Null())
        return;
    StoreForms(m, MixedToFloat(m));
}

void TOrvFractEdit::StoreForms(const TOrvMixedFraction& fraction, Extended value)
{
    fFraction = fraction;
    fFloat = value;
    fExpr = MixedExpression(fraction);
    // Null is cleared before DoDisplay, because a null edit displays through the base path and
    // would ignore the new forms.
    SetNull(false);
    DoDisplay();
}

void TOrvFractEdit::SetFractionDisplay(TOrvFractionDisplay value)
{
    // Values outside the two enum members are ignored rather than stored.
    if (value != eftExpr && value != eftFloat)
        return;
    if (AssignChanged(fFractionDisplay, value))
        DoDisplay();
}

void TOrvFractEdit::SetDecimalPlaces(int value)
{
    if (AssignChanged(fDecimalPlaces, uint8_t(std::clamp(value, 0, 255))))
        DoDisplay();
}

void TOrvFractEdit::SetDecimalsFract(int value)
{
    if (!AssignChanged(fDecimalsFract, uint8_t(std::clamp(value, 0, 255))))
        return;
    TOrvMixedFraction m;
    // Only the fraction and expression are derived again from the unchanged float; a float with no
    // mixed fraction keeps its old fraction and expression.
    if (FloatToMixedChecked(fFloat, fDecimalsFract, m)) {
        fFraction = m;
        fExpr = MixedExpression(m);
    }
    DoDisplay();
}

void TOrvFractEdit::SetTrimTrailingZeroes(bool value)
{
    if (AssignChanged(fTrimTrailingZeroes, value))
        DoDisplay();
}

void TOrvFractEdit::SetFullAccuracy(bool value)
{
    if (!AssignChanged(fFullAccuracy, value))
        return;
    // Switching off re-reads the text before redisplay, so the float drops to whatever the shown
    // text says.
    if (!value)
        ConvertText();
    DoDisplay();
}

void TOrvFractEdit::Add(const TOrvMixedFraction& m)
{
    // AsFraction reads pending typed text first, so it takes part in the sum; SetAsFraction
    // rejects a zero denominator in the result.
    SetAsFraction(AddMixed(AsFraction(), m));
}

void TOrvFractEdit::Subtract(const TOrvMixedFraction& m)
{
    SetAsFraction(SubtractMixed(AsFraction(), m));
}

void TOrvFractEdit::Multiply(const TOrvMixedFraction& m)
{
    SetAsFraction(MultiplyMixed(AsFraction(), m));
}

void TOrvFractEdit::Divide(const TOrvMixedFraction& m)
{
    SetAsFraction(DivideMixed(AsFraction(), m));
}

void TOrvFractEdit::Invert()
{
    SetAsFraction(InvertMixed(AsFraction()));
}

void TOrvFractEdit::Reduce()
{
    SetAsFraction(ReduceMixed(AsFraction()));
}

QString TOrvFractEdit::FloatText(Extended value) const
{
    // Blank-when-zero and the plus sign are held off for this call, so zero never formats as empty
    // text and the result matches what ConvertText compares against.
    const TOrvScopedValue blank(GlobalBlankWhenZero, false);
    const TOrvScopedValue posSign(GlobalShowPosSign, false);
    return fTrimTrailingZeroes ? FloatToTrimmedText(value, fDecimalPlaces) : FloatToFixedText(value, fDecimalPlaces);
}

bool TOrvFractEdit::IsValidChar(QChar key)
{
    if (AllowAllChars())
        return true;
    // The space parts the whole number from the fraction; the minus sign is accepted only while
    // AllowNegInput is on.
    return IsAsciiDigit(key) || key == u' ' || key == u'+' || key == u'/' || key == FormatSettings.ThousandSeparator ||
           key == FormatSettings.DecimalSeparator || (fAllowNegInput && key == u'-');
}

void TOrvFractEdit::ConvertText()
{
    // Text is not read back while DoDisplay is writing it.
    if (Displaying())
        return;
    // A null edit reads as zero in all three forms, with sign 0.
    if (Null()) {
        fExpr = QStringLiteral("0");
        fFloat = 0;
        fFraction = TOrvMixedFraction();
        SetSign(0);
        return;
    }
    const QString text = GetText();
    try {
        const TOrvFractReading reading = ReadFractText(text);
        if (reading.Decimal) {
            // Under FullAccuracy the text the float shows as stands for the float itself.
            const Extended value = fFullAccuracy && text == FloatText(fFloat) ? fFloat : reading.Float;
            fFraction = FloatToMixedOrRaise(value, fDecimalsFract);
            fFloat = value;
        } else {
            fFloat = MixedToFloat(reading.Fraction);
            fFraction = reading.Fraction;
        }
        fExpr = MixedExpression(fFraction);
    } catch (const std::exception&) {
        // Half-typed text leaves the value as it was; leaving the edit reports it.
        if (CheckForErrors())
            throw;
    }
    // The sign follows the float even when reading failed, so it matches the value that was kept.
    SetSign(FloatSign(fFloat));
}

void TOrvFractEdit::DoDisplay()
{
    if (Null()) {
        TOrvDisplayedValueT::DoDisplay();
        return;
    }
    // Zero is judged by the fraction, so with blanking on, a zero value shows empty text in either
    // display mode.
    if (EffectiveBlanks().BlankWhenZero && MixedIsZero(fFraction)) {
        ShowText(QString());
        return;
    }
    ShowText(fFractionDisplay == eftExpr ? fExpr : FloatText(fFloat));
}

void TOrvFractEdit::ValidateBounds()
{
    if (!BoundsEnabled())
        return;
    const TOrvBoundsValidationtype type = FloatBoundsCheck(fFloat, fBoundLower, fBoundUpper);
    SetBoundsValidationType(type);
    // The message quotes the bound that was crossed, formatted with DecimalPlaces.
    ReportBoundsError(*this, type, FloatToFixedText(type == evtBelowLower ? fBoundLower : fBoundUpper, fDecimalPlaces));
}

int TOrvFractEdit::ValueSign() const
{
    return FloatSign(fFloat);
}

} // namespace orv
