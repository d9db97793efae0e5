/*
 * Implements the behaviour shared by the currency edits: a float amount kept alongside a typed
 * money value, whose conversions and range checks come from the pure virtuals StoreAmounts,
 * StoreTypedText, CheckShownAmount and the typed-text methods. Most setters change a field and
 * then call DoDisplay, which builds the text in DisplayText with the edit's separators and
 * currency format in force. ConvertText reads the text back through OnConvert or OnConvertOther,
 * exactly in decimal when Scale is 1, or as a float multiplied by Scale. The Write* methods behind
 * the Qt properties run their setters inside Guarded, so a failure becomes a warning from
 * ReportWriteFailure. KeyDown keeps the text so that KeyUp can regroup separators only after a key
 * has changed it.
 */
#include <orvkit/edits/OrvkitCurrEdit.h>

#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/core/OrvkitMathErrors.h>
#include <orvkit/framework/OrvkitPlatform.h>

#include <QCoreApplication>
#include <QtDebug>
#include <cmath>
#include <limits>

namespace orv {

namespace {
constexpr const char* kContext = "OrvkitCurrEdit";
constexpr const char* kCannotHaveMore = QT_TRANSLATE_NOOP("OrvkitCurrEdit", "Cannot have more than");
constexpr const char* kDecimalPlaces = QT_TRANSLATE_NOOP("OrvkitCurrEdit", " Decimal Places");
} // namespace

// A count outside TOrvCurrency's range raises EConvertError "Invalid Value" instead of being
// narrowed.
TOrvCurrency TOrvCentsMoney::FromCount(int64_t n)
{
    if (n < std::numeric_limits<TOrvCurrency>::min() || n > std::numeric_limits<TOrvCurrency>::max())
        throw EConvertError(MathMessageText(emmInvalidValue));
    return TOrvCurrency(n);
}

// The count goes between the two translated pieces, and the second piece brings its own leading
// space: 2 gives "Cannot have more than 2 Decimal Places".
QString TooManyDecimalsMessage(int maximum)
{
    return QCoreApplication::translate(kContext, kCannotHaveMore) + u' ' + QString::number(maximum) +
           QCoreApplication::translate(kContext, kDecimalPlaces);
}

// The custom separators start as the locale's, so turning CustomSeparators on changes nothing
// until they are set.
TOrvBaseCurrEdit::TOrvBaseCurrEdit(QWidget* parent)
    : TOrvDisplayedValueT(parent), fCustomThousands(FormatSettings.ThousandSeparator),
      fCustomDecimal(FormatSettings.DecimalSeparator)
{
    GetSystemCurrencyFormat(fCurrencyStr, fCurrencyFormat, fNegativeFormat);
    fCurrencyStr = fCurrencyStr.trimmed();
}

Extended TOrvBaseCurrEdit::AsFloat()
{
    ConvertText();
    return fValue;
}

void TOrvBaseCurrEdit::SetAsFloat(Extended value)
{
    // A null edit whose amount already equals the value is still stored and leaves the null state.
    if (value == fValue && !Null())
        return;
    // StoreAmounts raises before anything is stored, so an amount that does not fit leaves both
    // the amount and the null state unchanged.
    StoreAmounts(value);
    SetNull(false);
    DoDisplay();
}

void TOrvBaseCurrEdit::SetScale(Extended value)
{
    const Extended magnitude = std::fabs(value);
    if (FloatIsZero(magnitude) || !std::isfinite(magnitude) || magnitude == fScale)
        return;
    // The amount is checked under the new scale before the scale is stored; a null edit counts as
    // 0. For example, an amount of 5 with a value of -2 takes magnitude 2 and checks 2.5.
    CheckShownAmount((Null() ? 0 : fValue) / magnitude);
    fScale = magnitude;
    DoDisplay();
}

void TOrvBaseCurrEdit::SetFullAccuracy(bool value)
{
    if (value == fFullAccuracy)
        return;
    fFullAccuracy = value;
    // Only turning the switch off re-reads the text; turning it on keeps the amount as it is.
    if (!value) {
        // A text that does not convert leaves the switch as it was.
        try {
            ConvertText();
        } catch (...) {
            // Restores the switch before the error reaches the caller, so a failed read leaves the
            // edit as it was.
            fFullAccuracy = true;
            throw;
        }
    }
    DoDisplay();
}

void TOrvBaseCurrEdit::SetFormatType(TOrvCurrencyFormatType value)
{
    if (value == fFormatType)
        return;
    fFormatType = value;
    // The symbol and both formats are reloaded after the new type is stored, so any custom symbol
    // is replaced.
    GetSystemCurrencyFormat(fCurrencyStr, fCurrencyFormat, fNegativeFormat);
    fCurrencyStr = fCurrencyStr.trimmed();
    DoDisplay();
}

void TOrvBaseCurrEdit::SetCurrencyStr(const QString& value)
{
    const QString symbol = value.trimmed();
    // The check takes the separators in force, custom or from the locale.
    if (fFormatType != ecfCustom || symbol == fCurrencyStr ||
        !IsUsableCurrencySymbol(symbol, ThousandsChar(), DecimalChar()))
        return;
    fCurrencyStr = symbol;
    DoDisplay();
}

void TOrvBaseCurrEdit::SetCurrencyFormat(TCurrencyFormatType value)
{
    // Redisplays only when the type is ecfCustom and AssignChanged reports a change.
    if (fFormatType == ecfCustom && AssignChanged(fCurrencyFormat, value))
        DoDisplay();
}

void TOrvBaseCurrEdit::SetNegativeFormat(TNegativeFormatType value)
{
    if (fFormatType == ecfCustom && AssignChanged(fNegativeFormat, value))
        DoDisplay();
}

void TOrvBaseCurrEdit::SetDecimalPlaces(int value)
{
    if (value == fDecimalPlaces)
        return;
    // An out-of-range count shows an error box and returns without raising, keeping the old count.
    if (value < 0 || value > MaxDecimals()) {
        ShowErrorBox(this, TooManyDecimalsMessage(MaxDecimals()));
        return;
    }
    fDecimalPlaces = uint8_t(value);
    DoDisplay();
}

void TOrvBaseCurrEdit::SetThousandSeparators(TOrvSeparatorStyle value)
{
    if (AssignChanged(fThousandSeparators, value))
        DoDisplay();
}

void TOrvBaseCurrEdit::SetCustomSeparators(bool value)
{
    if (AssignChanged(fCustomSeparators, value))
        DoDisplay();
}

void TOrvBaseCurrEdit::SetCustomThousands(QChar value)
{
    // The symbol stays readable beside the new separators.
    const QChar thousands = value, decimal = fCustomDecimal == value ? fCustomThousands : fCustomDecimal;
    // The symbol only has to be checked while custom separators are in use.
    if (fCustomSeparators && !IsUsableCurrencySymbol(fCurrencyStr, thousands, decimal))
        return;
    if (AssignSeparator(fCustomThousands, fCustomDecimal, value))
        DoDisplay();
}

void TOrvBaseCurrEdit::SetCustomDecimal(QChar value)
{
    const QChar decimal = value, thousands = fCustomThousands == value ? fCustomDecimal : fCustomThousands;
    if (fCustomSeparators && !IsUsableCurrencySymbol(fCurrencyStr, thousands, decimal))
        return;
    if (AssignSeparator(fCustomDecimal, fCustomThousands, value))
        DoDisplay();
}

void TOrvBaseCurrEdit::SetBlankWhenZero(bool value)
{
    // Compared with the effective setting, so setting an unchanged value does not redisplay.
    if (value == BlankWhenZero())
        return;
    TOrvDisplayedValueT::SetBlankWhenZero(value);
    DoDisplay();
}

void TOrvBaseCurrEdit::SetText(const QString& value)
{
    try {
        // A failed conversion is swallowed here, and leaving the edit reports it.
        TOrvDisplayedValueT::SetText(value);
    } catch (const std::exception&) {
        // Reported on leaving, as for a typed text.
    }
}

void TOrvBaseCurrEdit::SetBoundLower(Extended value)
{
    // The typed bound is stored first, so a bound it cannot hold raises and the float bound keeps
    // its old value.
    StoreTypedBound(false, value);
    fBoundLower = value;
}

void TOrvBaseCurrEdit::SetBoundUpper(Extended value)
{
    StoreTypedBound(true, value);
    fBoundUpper = value;
}

double TOrvBaseCurrEdit::PeekAsFloat()
{
    // When the text already shows the held amount, nothing is converted. A failed read is
    // swallowed, and the last held amount is returned.
    if (!ShowsValue())
        Guarded([this] { ConvertText(); });
    return double(fValue);
}

void TOrvBaseCurrEdit::WriteAsFloat(double value)
{
    Guarded([&] { SetAsFloat(value); });
}

void TOrvBaseCurrEdit::WriteScale(double value)
{
    Guarded([&] { SetScale(value); });
}

void TOrvBaseCurrEdit::WriteFullAccuracy(bool value)
{
    Guarded([&] { SetFullAccuracy(value); });
}

void TOrvBaseCurrEdit::WriteBoundLower(double value)
{
    Guarded([&] { SetBoundLower(value); });
}

void TOrvBaseCurrEdit::WriteBoundUpper(double value)
{
    Guarded([&] { SetBoundUpper(value); });
}

void TOrvBaseCurrEdit::ReportWriteFailure(const std::exception& e) const
{
    // The warning names the class and the object: "ClassName name: message".
    qWarning("%s %s: %s", metaObject()->className(), qPrintable(objectName()), e.what());
}

TOrvCurrencyFormat TOrvBaseCurrEdit::CurrentFormat() const
{
    TOrvCurrencyFormat format;
    format.FormatType = fFormatType;
    format.Symbol = fCurrencyStr;
    format.Placement = fCurrencyFormat;
    format.Negative = fNegativeFormat;
    format.Grouped = fThousandSeparators != essNone;
    // Taken from the effective blanking settings rather than from a field of this class.
    format.BlankWhenZero = EffectiveBlanks().BlankWhenZero;
    return format;
}

QString TOrvBaseCurrEdit::DisplayText()
{
    const auto separators = Separators();
    // Both scopes must live until the text is built, because the text functions read the settings
    // in force.
    const TOrvCurrencyFormatScope format(CurrentFormat());
    // Unscaled, the typed value gives the exact decimal text; the float could be a digit
    // off at the far end of the 64-bit types.
    const QString text = fScale == 1 ? TypedText(fDecimalPlaces) : ScaledText(fValue / fScale, fDecimalPlaces);
    // An amount that rounds to nothing blanks as zero does, so reading the text back
    // cannot change what shows.
    return GlobalBlankWhenZero && ShowsZero(text) ? QString() : text;
}

QString TOrvBaseCurrEdit::ScaledText(Extended shown, uint8_t decimals) const
{
    const QString text = fThousandSeparators != essNone ? FloatToGroupedCurrencyText(shown, decimals)
                                                        : FloatToCurrencyText(shown, decimals);
    // With every decimal shown, no rounding can carry the amount past the range; this ends the
    // recursion below after at most one extra call.
    if (decimals >= MaxDecimals())
        return text;
    // Rounded to fewer decimals, an amount at the end of the type's range could pass it
    // and not read back; it shows with all of them.
    try {
        CheckShownAmount(ReadCurrencyText(text));
        return text;
    } catch (const EConvertError&) {
        return ScaledText(shown, MaxDecimals());
    }
}

void TOrvBaseCurrEdit::DoDisplay()
{
    // A null edit leaves its display to the base class.
    if (Null())
        TOrvDisplayedValueT::DoDisplay();
    else
        ShowText(DisplayText());
}

void TOrvBaseCurrEdit::ConvertText()
{
    // Skips conversion while the edit is displaying, so the text being shown is not read back into
    // the amount.
    if (Displaying())
        return;
    if (Null()) {
        // A null edit converts to zero with sign 0.
        StoreAmounts(0);
        SetSign(0);
        return;
    }
    // The text still shows the held amount: reading it back could only round it.
    if (fFullAccuracy && ShowsValue()) {
        SetSign(FloatSign(fValue));
        return;
    }
    const QString text = GetText();
    Extended v = 0;
    bool keep = false;
    {
        const auto separators = Separators();
        const TOrvCurrencyFormatScope format(CurrentFormat());
        // OnConvert replaces every reading; OnConvertOther gets only texts that are not amounts,
        // and amounts fall through to the exact or float branches.
        if (OnConvert) {
            OnConvert(this, RemoveCurrencySymbol(text), v);
        } else if (OnConvertOther && !IsCurrencyAmountText(text)) {
            OnConvertOther(this, RemoveCurrencySymbol(text), v);
        } else if (fScale == 1) {
            // Read in decimal, so that every amount the type holds comes back exactly.
            StoreTypedText(CurrencyNumberText(text), fFullAccuracy);
            SetSign(FloatSign(fValue));
            return;
        } else {
            v = ReadCurrencyText(text);
        }
        // A handler's result is checked as well, so an infinity or NaN never reaches StoreAmounts.
        if (!std::isfinite(v))
            throw EConvertError(MathMessageText(emmInvalidValue));
        // Under FullAccuracy, a reading whose text matches the held amount's text keeps the held
        // amount. With 2 decimals, a held 1.234 shows as "1.23", and re-reading "1.23" leaves
        // 1.234.
        keep = fFullAccuracy && FloatToCurrencyText(v, fDecimalPlaces) ==
                                    FloatToCurrencyText(ScaledOf(fValue, fScale), fDecimalPlaces);
    }
    if (!keep)
        StoreAmounts(v * fScale);
    SetSign(FloatSign(fValue));
}

void TOrvBaseCurrEdit::ValidateBounds()
{
    if (!BoundsEnabled())
        return;
    // The bounds validation type is recorded even when it is evtNone, so a previous error state is
    // cleared.
    const TOrvBoundsValidationtype type = CheckTypedBounds();
    SetBoundsValidationType(type);
    if (type == evtNone)
        return;
    QString bound;
    {
        const auto separators = Separators();
        const TOrvCurrencyFormatScope format(CurrentFormat());
        // The bound text is built with the edit's own format, and the error is reported after the
        // scopes have ended.
        bound = TypedBoundText(type == evtAboveUpper, fDecimalPlaces);
    }
    ReportBoundsError(*this, type, bound);
}

void TOrvBaseCurrEdit::KeyDown(uint16_t& key, TShiftState shift)
{
    // KeyUp compares against this copy to decide whether to regroup.
    fHeldText = text();
    TOrvDisplayedValueT::KeyDown(key, shift);
}

void TOrvBaseCurrEdit::DecimalKey(QChar& key)
{
    if (Null()) {
        // Typing the decimal separator into a null edit empties it and leaves the null state; the
        // key then goes on to ProcessKey.
        SetNull(false);
        SetNativeText(QString());
        return;
    }
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    if (DecimalKeyRefused(text(), start, int(selectedText().size()), key)) {
        // A refused key is cleared, so KeyPress does not pass it to ProcessKey.
        key = QChar();
        Beep();
        return;
    }
    // The selection is deleted only after the key is accepted, so a refused key leaves the
    // selection intact.
    if (hasSelectedText())
        del();
}

void TOrvBaseCurrEdit::KeyPress(QChar& key)
{
    {
        // Not around the base's handling below: Enter may move the focus on, and the
        // next control must see the locale's separators.
        const auto separators = Separators();
        NotifyKeyPress(key);
        if (key.isNull())
            return;
        if (KeypadDecimalPressed()) {
            // A keypad decimal key types the edit's own decimal character, whatever character
            // arrived.
            key = DecimalChar();
            SetKeypadDecimalPressed(false);
        }
        if (key == DecimalChar() && !AllowAllChars() && !ReadOnly())
            DecimalKey(key);
    }
    if (!key.isNull())
        ProcessKey(key);
}

void TOrvBaseCurrEdit::KeyUp(uint16_t& key, TShiftState shift)
{
    TOrvDisplayedValueT::KeyUp(key, shift);
    // Regrouping happens only with essAuto and only when the key changed the text.
    if (fThousandSeparators == essAuto && text() != fHeldText)
        RegroupText();
}

void TOrvBaseCurrEdit::RegroupText()
{
    QString grouped;
    int cursor = 0;
    // If regrouping fails or produces the same text, the text and cursor stay as they are.
    if (!RegroupCurrencyText(text(), cursorPosition(), ThousandsChar(), DecimalChar(), grouped, cursor) ||
        grouped == text())
        return;
    // Separators put into a text at the native edit's limit would make the native edit cut
    // its last digits; the text reads the same ungrouped.
    if (grouped.size() > maxLength())
        return;
    SetTextWithoutRedisplay(grouped);
    // The cursor is set after the text, because replacing the text moves it.
    setCursorPosition(cursor);
}

void TOrvBaseCurrEdit::DoEnter()
{
    TOrvDisplayedValueT::DoEnter();
    // Refreshed after the base's enter handling, so later KeyUp calls compare against the text as
    // it now stands.
    fHeldText = text();
}

} // namespace orv
