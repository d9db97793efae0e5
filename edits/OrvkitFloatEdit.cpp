/*
 * Four numeric edits built on TOrvFloatValueT: a positive-only float edit with an optional
 * comparison prefix, a float edit that adds negative input and bracketed negatives, a percent
 * edit, and a scientific-notation edit. Each pairs a formatter (FormatShown, reached through
 * DisplayText or DoDisplay) that writes the stored value as text with a ConvertText that reads
 * GetText back into the value. Conversion is skipped while the edit is displaying, reads 0 while
 * null, and ends by setting the sign. The value is kept unscaled where Scale applies; the scaled
 * form is made only for display and AsScaledFloat. IsValidChar filters typed keys for each edit,
 * and setters redisplay only on a change.
 */
#include <orvkit/edits/OrvkitFloatEdit.h>

#include <orvkit/core/OrvkitConvert.h>
#include <orvkit/core/OrvkitMath.h>

#include <cmath>

namespace orv {

// ---- TOrvPosFloatEdit

// Made with the zero a new edit shows (the default format's), so that its first display
// sets no text: each text set while the edit is being made is laid out and gets the edit
// an accessible face anew. Any other text is put right by the display.
TOrvPosFloatEdit::TOrvPosFloatEdit(QWidget* parent) : TOrvFloatValueT(parent, FormatFixed(0, TOrvFixedFormat{}))
{
    DoDisplay();
}

Extended TOrvPosFloatEdit::AsFloat()
{
    // Converting first makes the result follow text typed since the last read.
    ConvertText();
    return fFloatValue;
}

Extended TOrvPosFloatEdit::AsScaledFloat()
{
    ConvertText();
    // The stored value is unscaled; Scale is applied on the way out, the same factor the display
    // uses.
    return ScaledOf(fFloatValue, Scale());
}

void TOrvPosFloatEdit::SetShowComparisonType(bool value)
{
    if (AssignChanged(fShowComparisonType, value))
        DoDisplay();
}

void TOrvPosFloatEdit::SetComparisonType(TOrvComparisonType value)
{
    if (AssignChanged(fComparisonType, value))
        DoDisplay();
}

QString TOrvPosFloatEdit::FormatShown(Extended shown)
{
    const auto separators = Separators();
    const bool fullEdit = FullEditNow();
    const bool blank = EffectiveBlankWhenZero();
    const TOrvScopedValue blankZero(GlobalBlankWhenZero, blank);
    // The magnitude goes without a sign; the sign is put on after padding.
    const TOrvScopedValue noPosSign(GlobalShowPosSign, false);
    const TOrvFixedFormat format{ShownDecimals(fullEdit), ShownTrimmed(fullEdit),
                                 ThousandSeparators() != essNone, LakhFormatting()};
    const int width = MaxLength();
    TOrvFloatDecoration decoration;
    decoration.BlankWhenZero = blank;
    // Padding applies only with ZeroPad and a positive MaxLength; a width of 0 means no padding.
    decoration.ZeroPadWidth = ZeroPad() && width > 0 ? width : 0;
    decoration.NegAsBrackets = NegBrackets();
    decoration.ShowPosSign = ShowPosSign();
    decoration.ShowComparison = fShowComparisonType;
    decoration.Comparison = fComparisonType;
    // The absolute value is formatted and DecorateMagnitude adds the sign, brackets or comparison
    // from the signed value, so padding falls before the sign.
    return DecorateMagnitude(FormatFixed(std::fabs(shown), format), shown, decoration);
}

QString TOrvPosFloatEdit::DisplayText()
{
    return FormatShown(ScaledOf(fFloatValue, Scale()));
}

bool TOrvPosFloatEdit::IsValidChar(QChar key)
{
    if (AllowAllChars())
        return true;
    // '+' is always accepted but '-' is not, so this class takes no negative input; comparison
    // characters only while the comparison is shown, and separators only when allowed and equal to
    // the edit's own characters.
    return IsAsciiDigit(key) || key == u'+' ||
           (fShowComparisonType && (key == u'<' || key == u'=' || key == u'>')) ||
           (AllowThouSepInput() && key == ThousandsChar()) || (AllowDecSepInput() && key == DecimalChar());
}

void TOrvPosFloatEdit::ConvertText()
{
    if (Displaying())
        return;
    const QString text = GetText();
    QString number = text.trimmed();
    // Only the text left after TakeComparisonPrefix is read as the number.
    if (fShowComparisonType)
        number = TakeComparisonPrefix(number, fComparisonType);
    const auto separators = Separators();
    // Reading with Scale() turns the shown, scaled number back into the stored, unscaled value.
    fFloatValue = Null() ? 0 : ReadStored(number, Scale(), true);
    SetSign(FloatSign(fFloatValue));
}

// ---- TOrvFloatEdit

TOrvFloatEdit::TOrvFloatEdit(QWidget* parent) : TOrvPosFloatEdit(parent) {}

void TOrvFloatEdit::SetNegAsBrackets(bool value)
{
    if (AssignChanged(fNegAsBrackets, value))
        DoDisplay();
}

bool TOrvFloatEdit::NegBrackets() const
{
    // Whether negatives show in brackets also depends on the UI control and usage, so
    // fNegAsBrackets alone may not decide it.
    return EffectiveNegAsBrackets(UICtrl(), UIUsage(), fNegAsBrackets);
}

bool TOrvFloatEdit::IsValidChar(QChar key)
{
    if (TOrvPosFloatEdit::IsValidChar(key))
        return true;
    // Bracket keys are accepted only while negatives are shown in brackets, and either negative
    // form only with negative input allowed.
    return AllowNegInput() && (key == u'-' || (NegBrackets() && (key == u'(' || key == u')')));
}

// ---- TOrvPercentEdit

TOrvPercentEdit::TOrvPercentEdit(QWidget* parent) : TOrvFloatValueT(parent)
{
    // The percent edit defaults to two decimals, set before its first display.
    SetDecimalPlaces(2);
    DoDisplay();
}

Extended TOrvPercentEdit::AsPercentage()
{
    ConvertText();
    return fFloatValue;
}

Extended TOrvPercentEdit::AsFloat()
{
    ConvertText();
    // With fScaled the stored number is the percentage, so 25 gives 0.25; otherwise the stored
    // number is the fraction itself.
    return fScaled ? fFloatValue / 100 : fFloatValue;
}

void TOrvPercentEdit::SetAsFloat(Extended value)
{
    SetFloatValue(fScaled ? value * 100 : value);
}

void TOrvPercentEdit::SetScaled(bool value)
{
    if (!AssignChanged(fScaled, value))
        return;
    // Rescaling keeps AsFloat unchanged across the switch: an unscaled 0.25 becomes a stored 25
    // when scaling is turned on.
    fFloatValue = value ? fFloatValue * 100 : fFloatValue / 100;
    DoDisplay();
}

void TOrvPercentEdit::SetShowPercent(bool value)
{
    if (AssignChanged(fShowPercent, value))
        DoDisplay();
}

QString TOrvPercentEdit::FormatShown(Extended percentage)
{
    const auto separators = Separators();
    const bool fullEdit = FullEditNow();
    const bool blank = EffectiveBlankWhenZero();
    const TOrvScopedValue blankZero(GlobalBlankWhenZero, blank);
    const TOrvScopedValue posSign(GlobalShowPosSign, ShowPosSign());
    const TOrvFixedFormat format{ShownDecimals(fullEdit), ShownTrimmed(fullEdit),
                                 ThousandSeparators() != essNone, LakhFormatting()};
    QString text = FormatFixed(percentage, format);
    // A blanked zero stays empty, with no percent sign or padding.
    if (text.isEmpty() && blank)
        return text;
    if (fShowPercent)
        text += u'%';
    const int width = MaxLength();
    // Padding follows the percent sign, so the width counts the '%'.
    if (ZeroPad() && width > 0)
        text = ZeroPadSigned(text, width);
    return text;
}

QString TOrvPercentEdit::DisplayText()
{
    return FormatShown(fFloatValue);
}

bool TOrvPercentEdit::IsValidChar(QChar key)
{
    if (AllowAllChars())
        return true;
    return IsAsciiDigit(key) || key == u'+' || key == u'%' || (AllowNegInput() && key == u'-') ||
           (AllowThouSepInput() && key == ThousandsChar()) || (AllowDecSepInput() && key == DecimalChar());
}

void TOrvPercentEdit::ConvertText()
{
    if (Displaying())
        return;
    const QString text = GetText();
    const auto separators = Separators();
    // The whole text, including any '%', is read at scale 1.
    fFloatValue = Null() ? 0 : ReadStored(text, 1, false);
    SetSign(FloatSign(fFloatValue));
}

// ---- TOrvSciFloatEdit

TOrvSciFloatEdit::TOrvSciFloatEdit(QWidget* parent) : TOrvFloatValueT(parent)
{
    DoDisplay();
}

Extended TOrvSciFloatEdit::AsFloat()
{
    ConvertText();
    return fValue;
}

Extended TOrvSciFloatEdit::AsScaledFloat()
{
    ConvertText();
    return ScaledOf(fValue, Scale());
}

void TOrvSciFloatEdit::SetSciRange(bool value)
{
    if (AssignChanged(fSciRange, value))
        DoDisplay();
}

void TOrvSciFloatEdit::SetSciMin(Extended value)
{
    // DifferentFloat decides the change test here instead of plain equality.
    if (!DifferentFloat(value, fSciMin))
        return;
    fSciMin = value;
    DoDisplay();
}

void TOrvSciFloatEdit::SetSciMax(Extended value)
{
    if (!DifferentFloat(value, fSciMax))
        return;
    fSciMax = value;
    DoDisplay();
}

void TOrvSciFloatEdit::SetShowThousandSeparators(bool value)
{
    if (AssignChanged(fShowThousandSeparators, value))
        DoDisplay();
}

QString TOrvSciFloatEdit::FormatShown(Extended shown)
{
    const TOrvScopedValue blankZero(GlobalBlankWhenZero, EffectiveBlanks().BlankWhenZero);
    const bool fullEdit = FullEditNow();
    const uint8_t decimals = ShownDecimals(fullEdit);
    const bool trimmed = ShownTrimmed(fullEdit);
    const Extended magnitude = std::fabs(shown);
    // Fixed notation needs SciRange and either zero or a magnitude strictly between SciMin and
    // SciMax, e.g. with bounds 0.001 and 1e6, 123.4 is fixed but 1e6 is exponent form.
    if (fSciRange && (FloatIsZero(shown) || (fSciMin < magnitude && magnitude < fSciMax)))
        return FormatFixed(shown, {decimals, trimmed, fShowThousandSeparators, false});
    return trimmed ? FloatToTrimmedExpText(shown, decimals) : FloatToExpText(shown, decimals);
}

void TOrvSciFloatEdit::DoDisplay()
{
    // A null edit is shown by the base display.
    if (Null())
        TOrvFloatValueT::DoDisplay();
    else
        ShowText(FormatShown(ScaledOf(fValue, Scale())));
}

bool TOrvSciFloatEdit::IsValidChar(QChar key)
{
    if (AllowAllChars())
        return true;
    // Unlike the other edits here, '-' is always accepted, and the separators are the process-wide
    // ones, not the edit's own.
    return IsAsciiDigit(key) || key == u'+' || key == u'-' || key == u'e' || key == u'E' ||
           key == FormatSettings.ThousandSeparator || key == FormatSettings.DecimalSeparator;
}

void TOrvSciFloatEdit::ConvertText()
{
    if (Displaying())
        return;
    const QString text = GetText();
    fValue = Null() ? 0 : ReadStored(text, Scale(), true);
    SetSign(FloatSign(fValue));
}

} // namespace orv
