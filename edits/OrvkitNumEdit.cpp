/*
 * Numeric edits. TOrvBaseNumericEdit holds the display options; each setter redisplays only when
 * AssignChanged reports a change. It also handles keys across three steps: KeyDown remembers the
 * text, KeyPress filters the typed character, and KeyUp regroups and decides whether to
 * auto-advance. TOrvPosEdit keeps an int64_t that ConvertText reads from the text whenever a value
 * is asked for, and it formats that value in DisplayText and checks its bounds. TOrvIntEdit only
 * adds the minus key.
 */
#include <orvkit/edits/OrvkitNumEdit.h>

#include <orvkit/core/OrvkitConvert.h>
#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/core/OrvkitMath.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orv {

// evtNone reports nothing; any other type goes to the edit with its message.
void ReportBoundsError(TOrvBaseEdit& edit, TOrvBoundsValidationtype type, const QString& boundText)
{
    if (type != evtNone)
        edit.ReportBoundsViolation(type, BoundsMessage(type, boundText));
}

// ---- TOrvBaseNumericEdit

TOrvBaseNumericEdit::TOrvBaseNumericEdit(QWidget* parent, const QString& shownText)
    : TOrvDisplayedValueT(parent, shownText), fCustomThousands(FormatSettings.ThousandSeparator),
      fCustomDecimal(FormatSettings.DecimalSeparator)
{
}

void TOrvBaseNumericEdit::SetShowPosSign(bool value)
{
    if (AssignChanged(fShowPosSign, value))
        DoDisplay();
}

void TOrvBaseNumericEdit::SetThousandSeparators(TOrvSeparatorStyle value)
{
    if (AssignChanged(fThousandSeparators, value))
        DoDisplay();
}

void TOrvBaseNumericEdit::SetLakhFormatting(bool value)
{
    if (AssignChanged(fLakhFormatting, value))
        DoDisplay();
}

void TOrvBaseNumericEdit::SetZeroPad(bool value)
{
    if (AssignChanged(fZeroPad, value))
        DoDisplay();
}

// The value is clamped before it is stored: 300 becomes 255, and -1 becomes 0.
void TOrvBaseNumericEdit::SetDecimalPlaces(int value)
{
    if (AssignChanged(fDecimalPlaces, uint8_t(std::clamp(value, 0, 255))))
        DoDisplay();
}

// Turning the option on also turns AutoAdvance on; turning it off leaves AutoAdvance as it was.
void TOrvBaseNumericEdit::SetAutoAdvDecimals(bool value)
{
    fAutoAdvDecimals = value;
    if (value)
        SetAutoAdvance(true);
}

void TOrvBaseNumericEdit::SetCustomSeparators(bool value)
{
    if (AssignChanged(fCustomSeparators, value))
        DoDisplay();
}

void TOrvBaseNumericEdit::SetCustomThousands(QChar value)
{
    if (AssignSeparator(fCustomThousands, fCustomDecimal, value))
        DoDisplay();
}

void TOrvBaseNumericEdit::SetCustomDecimal(QChar value)
{
    if (AssignSeparator(fCustomDecimal, fCustomThousands, value))
        DoDisplay();
}

// The text is converted first, so the result reflects what was typed.
Extended TOrvBaseNumericEdit::AsFloat()
{
    ConvertText();
    return fFloatValue;
}

void TOrvBaseNumericEdit::SetAsFloat(Extended value)
{
    SetFloatValue(value);
}

// Both stored values take the sign, so integer and float readers agree.
void TOrvBaseNumericEdit::ForceSign(bool negative)
{
    fIntValue = WithSign(fIntValue, negative);
    fFloatValue = WithSign(fFloatValue, negative);
}

// A null value is shown by the base. Otherwise the separators and two globals are set through
// scoped values around DisplayText, so the formatting routines see this edit's options.
void TOrvBaseNumericEdit::DoDisplay()
{
    if (Null()) {
        TOrvDisplayedValueT::DoDisplay();
        return;
    }
    const auto separators = Separators();
    const TOrvScopedValue blank(GlobalBlankWhenZero, EffectiveBlankWhenZero());
    const TOrvScopedValue posSign(GlobalShowPosSign, fShowPosSign);
    ShowText(DisplayText());
}

void TOrvBaseNumericEdit::RegroupText()
{
    const auto separators = Separators();
    QString grouped;
    int cursor = 0;
    // If RegroupNumberText declines, the text and cursor are left untouched.
    if (!RegroupNumberText(text(), cursorPosition(), fLakhFormatting, grouped, cursor))
        return;
    // Separators put into a text at the native edit's limit would make the native edit cut
    // its last digits; the text reads the same ungrouped.
    if (grouped.size() > maxLength())
        return;
    SetTextWithoutRedisplay(grouped);
    setCursorPosition(cursor);
}

// A null edit becomes an empty, non-null text, so the first key starts a fresh number. Otherwise
// any selection is removed, so the key replaces it.
void TOrvBaseNumericEdit::ClearForTyping()
{
    if (Null()) {
        SetNull(false);
        SetNativeText(QString());
    } else if (hasSelectedText()) {
        del();
    }
}

void TOrvBaseNumericEdit::FilterAcceptedKey(QChar& key)
{
    if (AllowAllChars())
        return;
    const QChar decimal = DecimalChar();
    // With text "12", "-" converts it, forces it negative, swallows the key and redisplays. On
    // empty text, "-" is typed as usual, while "+" is dropped unless ShowPosSign is on.
    if ((key == u'+' || key == u'-') && fUseSignToggling) {
        const bool negative = key == u'-';
        ClearForTyping();
        if (!text().isEmpty()) {
            ConvertText();
            ForceSign(negative);
            key = QChar();
            DoDisplay();
        } else if (!negative && !fShowPosSign) {
            key = QChar();
        }
        setModified(true);
    } else if (key == decimal) {
        // Decided before the selection goes, so that a refused key deletes nothing.
        if (!Null() && DecimalKeyRefused(text(), selectionStart(), int(selectedText().size()), decimal))
            key = QChar();
        else
            ClearForTyping();
    } else if (IsAsciiDigit(key) && fForceDecimals && !hasSelectedText() &&
               DecimalsFull(text(), cursorPosition(), decimal, fDecimalPlaces)) {
        key = QChar();
    }
}

void TOrvBaseNumericEdit::KeyDown(uint16_t& key, TShiftState shift)
{
    // KeyUp compares against this copy to tell whether the key changed the text.
    fHeldText = text();
    TOrvBaseEdit::KeyDown(key, shift);
}

void TOrvBaseNumericEdit::KeyPress(QChar& key)
{
    {
        // Not around the base's handling below: Enter may move the focus on, and the
        // next control must see the locale's separators.
        const auto separators = Separators();
        NotifyKeyPress(key);
        if (key.isNull())
            return;
        if (KeypadDecimalPressed()) {
            key = DecimalChar();
            SetKeypadDecimalPressed(false);
        }
        // A read-only edit keeps its value; the base swallows the key.
        if (!ReadOnly() && IsValidChar(key))
            FilterAcceptedKey(key);
    }
    // The key is processed outside the separator scope above.
    if (!key.isNull())
        ProcessKey(key);
}

void TOrvBaseNumericEdit::KeyUp(uint16_t& key, TShiftState shift)
{
    TOrvBaseEdit::KeyUp(key, shift);
    // Regrouping runs only in automatic mode and only when the text differs from the text held at
    // KeyDown.
    if (fThousandSeparators == essAuto && text() != fHeldText)
        RegroupText();
    if (key == 0 || Loading() || !AutoAdvance())
        return;
    const QString current = GetText();
    const int length = int(current.size());
    // The keys that would advance an edit at full length advance after the decimals too.
    const bool advanceKey = AutoAdvanceRule(key, shift, 1, 1);
    const bool advances = AutoAdvanceRule(key, shift, MaxLength(), length) ||
                          (advanceKey && fAutoAdvDecimals && DecimalsReached(current, DecimalChar(), fDecimalPlaces));
    if (advances) {
        SelectNextControl(true);
        key = 0;
    }
}

void TOrvBaseNumericEdit::DoEnter()
{
    TOrvBaseEdit::DoEnter();
    // The text held here lets the first KeyUp after focus compare against what was shown.
    fHeldText = text();
}

// ---- TOrvPosEdit

// Zero shows as "0" in every format a new edit can have.
TOrvPosEdit::TOrvPosEdit(QWidget* parent) : TOrvBaseNumericEdit(parent, QStringLiteral("0"))
{
    DoDisplay();
}

int32_t TOrvPosEdit::AsInteger()
{
    ConvertText();
    // Only the low 32 bits are kept: 4294967301 (2^32 + 5) gives 5, and 4294967295 gives -1.
    return int32_t(uint32_t(uint64_t(fIntValue)));
}

uint32_t TOrvPosEdit::AsLongWord()
{
    ConvertText();
    return uint32_t(uint64_t(fIntValue));
}

int64_t TOrvPosEdit::AsInt64()
{
    ConvertText();
    return fIntValue;
}

// NaN gives 0, values at or beyond ±2^63 saturate, and everything else is rounded by llround, half
// away from zero: 2.5 gives 3 and -2.5 gives -3.
void TOrvPosEdit::SetAsFloat(Extended value)
{
    constexpr Extended kTwoTo63 = 9223372036854775808.0L;
    if (std::isnan(value))
        SetIntValue(0);
    else if (value >= kTwoTo63)
        SetIntValue(std::numeric_limits<int64_t>::max());
    else if (value <= -kTwoTo63)
        SetIntValue(std::numeric_limits<int64_t>::min());
    else
        SetIntValue(std::llround(value));
}

bool TOrvPosEdit::IsValidChar(QChar key)
{
    if (AllowAllChars())
        return true;
    // "+" is accepted for sign toggling; "-" is left to TOrvIntEdit.
    return IsAsciiDigit(key) || key == u'+' || (AllowThouSepInput() && key == ThousandsChar());
}

void TOrvPosEdit::ConvertText()
{
    // While the edit is displaying, the text is not read back, so the value being shown is not
    // replaced by its own formatting.
    if (Displaying())
        return;
    const auto separators = Separators();
    fIntValue = Null() ? 0 : TextToInt64(GetText());
    SetSign(Int64Sign(fIntValue));
}

void TOrvPosEdit::ValidateBounds()
{
    if (!BoundsEnabled())
        return;
    const TOrvBoundsValidationtype type = BoundsCheck<int64_t>(fIntValue, fBoundLower, fBoundUpper);
    SetBoundsValidationType(type);
    // The bound text is the lower bound for a value below it and the upper bound otherwise; for
    // evtNone ReportBoundsError ignores it.
    ReportBoundsError(*this, type, Int32ToText(type == evtBelowLower ? fBoundLower : fBoundUpper));
}

QString TOrvPosEdit::DisplayText()
{
    QString text = ThousandSeparators() != essNone ? Int64ToGroupedText(fIntValue, LakhFormatting())
                                                   : Int64ToText(fIntValue);
    const int width = MaxLength();
    // Padding to MaxLength applies when the text is non-empty or blanking zero is off. A MaxLength
    // of 0 means no padding.
    if ((!text.isEmpty() || !EffectiveBlankWhenZero()) && ZeroPad() && width > 0)
        text = ZeroPadSigned(text, width);
    return text;
}

int TOrvPosEdit::ValueSign() const
{
    return Int64Sign(fIntValue);
}

// ---- TOrvIntEdit

bool TOrvIntEdit::IsValidChar(QChar key)
{
    return TOrvPosEdit::IsValidChar(key) || (AllowNegInput() && key == u'-');
}

} // namespace orv
