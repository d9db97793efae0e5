#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/core/OrvkitCurrency.h>
#include <orvkit/core/OrvkitGuards.h>

#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

ORVKIT_EXPORT_BEGIN
namespace orv {

// The rules of the currency edits that need no window: the format settings in force for
// one call, reading an amount text, the decimal key and regrouping while typing.

/// What a currency edit puts in force around one formatting or reading call.
struct TOrvCurrencyFormat {
    TOrvCurrencyFormatType FormatType = ecfFloat;
    QString Symbol;                             ///< used with ecfCustom
    TCurrencyFormatType Placement = cftSymVal;  ///< used with ecfCustom
    TNegativeFormatType Negative = nftFront;    ///< used with ecfCustom
    bool Grouped = false;
    bool BlankWhenZero = false;
};

/// Sets the symbol, its placement and negative format, whether the symbol shows, the
/// currency grouping and blank-when-zero for the length of a scope, and restores all of
/// them on every path out of it.
class [[nodiscard]] TOrvCurrencyFormatScope {
public:
    explicit TOrvCurrencyFormatScope(const TOrvCurrencyFormat& format);

private:
    TOrvScopedValue<QString> fSymbol;
    TOrvScopedValue<TCurrencyFormatType> fPlacement;
    TOrvScopedValue<TNegativeFormatType> fNegative;
    TOrvScopedValue<bool> fShowSymbol;
    TOrvScopedValue<bool> fThousands;
    TOrvScopedValue<bool> fBlankWhenZero;
};

/// The number of an amount text written in any placement and negative format, with the
/// symbol in force (FormatSettings.CurrencyString, compared in locale upper case) and the
/// locale's separators: "-1234.5" for "(1,234.50 EUR)". The symbol may stand only at
/// either end, inside or outside one negative mark; a second mark, a symbol anywhere else,
/// an exponent or any other character raises EConvertError "Invalid Value". An empty text
/// gives an empty one.
QString CurrencyNumberText(const QString& text);

/// Whether CurrencyNumberText reads the text (an empty one included).
bool IsCurrencyAmountText(const QString& text);

/// The amount of an amount text (see CurrencyNumberText); 0 for an empty one.
Extended ReadCurrencyText(const QString& text);

/// The exact count of 10^-digits units of a number text as CurrencyNumberText gives it
/// (locale decimal separator), rounded half to even beyond `digits` decimals; EConvertError
/// "Invalid Value" when the count does not fit 64 bits. 0 for an empty text.
int64_t DecimalTextToCount(const QString& number, int digits);

/// The text with the whole units of its amount regrouped in threes, and the caret placed
/// after as many characters other than those separators as before it, so it stays where
/// the user typed. False when the text holds no digit.
bool RegroupCurrencyText(const QString& text, int cursor, QChar thousands, QChar decimal, QString& result,
                         int& newCursor);

/// Whether a symbol could be read back beside an amount: no digit, sign, bracket,
/// separator or exponent mark in it.
bool IsUsableCurrencySymbol(const QString& symbol, QChar thousands, QChar decimal);

} // namespace orv
ORVKIT_EXPORT_END
