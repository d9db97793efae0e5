/*
 * Turns a currency amount text into a plain number text, then into a floating value or an exact
 * scaled 64-bit count, and regroups the whole units of a typed amount. CurrencyNumberText removes
 * brackets, one sign and the FormatSettings.CurrencyString symbol, and keeps only digits, one
 * decimal separator and a leading '-'. IsCurrencyAmountText, ReadCurrencyText and
 * DecimalTextToCount all work on that output. Every step reads the process-wide FormatSettings and
 * globals, which TOrvCurrencyFormatScope sets for a scope and its scoped members put back.
 */
#include <orvkit/edits/OrvkitCurrEditRules.h>

#include <orvkit/core/OrvkitConvert.h>
#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/core/OrvkitFormatSettings.h>
#include <orvkit/core/OrvkitMathErrors.h>
#include <orvkit/edits/OrvkitNumEditRules.h>

#include <algorithm>

namespace orv {

namespace {

// Every rejection in this file raises this same EConvertError, so callers cannot tell one cause
// from another.
[[noreturn]] void RaiseInvalidAmount()
{
    throw EConvertError(MathMessageText(emmInvalidValue));
}

// Takes one negative mark (or a plus) off either end; a second one is refused.
void TakeSign(QString& t, bool& negative, bool& signed_)
{
    const bool lead = t.startsWith(u'-') || t.startsWith(u'+');
    // Only a trailing '-' is taken; a trailing '+' stays in the text and the digit loop then
    // refuses it.
    const bool trail = !lead && t.endsWith(u'-');
    if (!lead && !trail)
        return;
    // signed_ carries over between calls and from a bracket, so "-5 EUR-" and "(-5)" both raise.
    if (signed_)
        RaiseInvalidAmount();
    signed_ = true;
    // A '+' never clears a minus already found.
    negative = negative || (lead ? t.front() == u'-' : true);
    t = (lead ? t.mid(1) : t.chopped(1)).trimmed();
}

bool TakeSymbol(QString& t)
{
    const QString& symbol = FormatSettings.CurrencyString;
    const qsizetype length = symbol.size();
    // With an empty symbol setting no symbol is ever removed.
    if (length == 0 || t.size() < length)
        return false;
    const QString upper = LocaleUpperText(symbol);
    // The front is tried before the back, and only one end is removed.
    if (LocaleUpperText(t.left(length)) == upper) {
        t = t.mid(length).trimmed();
        return true;
    }
    if (LocaleUpperText(t.right(length)) == upper) {
        t = t.chopped(length).trimmed();
        return true;
    }
    return false;
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

// Each scoped member saves its global before any change, so the body may assign symbol, placement
// and negative format only for ecfCustom and they are still restored. The symbol is hidden only
// for ecfFloat.
TOrvCurrencyFormatScope::TOrvCurrencyFormatScope(const TOrvCurrencyFormat& format)
    : fSymbol(FormatSettings.CurrencyString), fPlacement(GlobalCurrencyFormat), fNegative(GlobalNegativeFormat),
      fShowSymbol(GlobalShowCurrencySymbol, format.FormatType != ecfFloat),
      fThousands(GlobalCurrencyThousands, format.Grouped), fBlankWhenZero(GlobalBlankWhenZero, format.BlankWhenZero)
{
    if (format.FormatType == ecfCustom) {
        FormatSettings.CurrencyString = format.Symbol;
        GlobalCurrencyFormat = format.Placement;
        GlobalNegativeFormat = format.Negative;
    }
}

QString CurrencyNumberText(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return t;
    bool negative = false;
    if (t.startsWith(u'(')) {
        // "(5" raises, and "()" passes here but then fails the digit check.
        if (t.size() < 2 || !t.endsWith(u')'))
            RaiseInvalidAmount();
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    }
    // A bracketed amount has its mark already.
    bool signed_ = negative;
    TakeSign(t, negative, signed_);
    // The second call lets the sign sit on either side of the symbol: "EUR -5" and "-5 EUR" both
    // give "-5".
    if (TakeSymbol(t))
        TakeSign(t, negative, signed_);

    const QChar decimal = FormatSettings.DecimalSeparator;
    const QChar thousands = FormatSettings.ThousandSeparator;
    QString number;
    number.reserve(t.size() + 1);
    if (negative)
        number += u'-';
    bool digits = false;
    bool point = false;
    // Thousands separators are dropped anywhere before the decimal point, with no check on group
    // size, and raise after it: "(1,234.50)" gives "-1234.50".
    for (const QChar c : std::as_const(t)) {
        if (IsDigit(c)) {
            digits = true;
            number += c;
        } else if (c == decimal && !point) {
            point = true;
            number += c;
        } else if (c != thousands || point) {
            RaiseInvalidAmount();
        }
    }
    // A text holding only a sign or the symbol, such as "-", raises.
    if (!digits)
        RaiseInvalidAmount();
    return number;
}

bool IsCurrencyAmountText(const QString& text)
{
    try {
        (void)CurrencyNumberText(text);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

Extended ReadCurrencyText(const QString& text)
{
    const QString number = CurrencyNumberText(text);
    if (number.isEmpty())
        return 0;
    // Float errors are forced to raise during the conversion and restored afterwards.
    const TOrvScopedValue raise(GlobalRaiseFloatErrors, true);
    return TextToExtended(number);
}

int64_t DecimalTextToCount(const QString& number, int digits)
{
    if (number.isEmpty())
        return 0;
    const bool negative = number.startsWith(u'-');
    const QChar decimal = FormatSettings.DecimalSeparator;
    // 2^64 bounds every step, so the 128-bit sums cannot overflow.
    constexpr unsigned __int128 kLimit = (unsigned __int128)1 << 64;
    unsigned __int128 count = 0;
    int taken = -1; // decimals taken so far, -1 before the separator
    int roundDigit = -1;
    bool stickyBeyond = false;
    // Example with digits 2: "12.345" gives 1234 (round digit 5, nothing after it, even count),
    // "12.355" gives 1236, and "7" gives 700 through the padding loop.
    for (qsizetype i = negative ? 1 : 0; i < number.size(); ++i) {
        const QChar c = number.at(i);
        if (c == decimal) {
            taken = 0;
            continue;
        }
        if (!IsDigit(c))
            RaiseInvalidAmount();
        const int digit = c.unicode() - u'0';
        // Before the separator taken is -1, so this holds only for decimals past `digits`. The
        // first one decides rounding, and later ones only mark a nonzero remainder.
        if (taken >= digits) {
            if (roundDigit < 0)
                roundDigit = digit;
            else
                stickyBeyond = stickyBeyond || digit != 0;
            continue;
        }
        count = count * 10 + unsigned(digit);
        if (taken >= 0)
            ++taken;
        // Keeping count below 2^64 at every step means the next count*10+9 fits in 128 bits.
        if (count >= kLimit)
            RaiseInvalidAmount();
    }
    for (int i = std::max(taken, 0); i < digits; ++i) {
        count *= 10;
        if (count >= kLimit)
            RaiseInvalidAmount();
    }
    if (roundDigit > 5 || (roundDigit == 5 && (stickyBeyond || count % 2 != 0)))
        ++count;
    // A negative amount may reach 2^63, so INT64_MIN reads. The unsigned negation below avoids
    // signed overflow.
    const unsigned __int128 limit = negative ? (unsigned __int128)1 << 63 : ((unsigned __int128)1 << 63) - 1;
    if (count > limit)
        RaiseInvalidAmount();
    return negative ? int64_t(0 - uint64_t(count)) : int64_t(uint64_t(count));
}

bool RegroupCurrencyText(const QString& text, int cursor, QChar thousands, QChar decimal, QString& result,
                         int& newCursor)
{
    // The whole units run left from the decimal separator, or from the last digit.
    qsizetype end = text.indexOf(decimal);
    if (end < 0) {
        end = text.size();
        while (end > 0 && !IsDigit(text.at(end - 1)))
            --end;
    }
    auto inRun = [&](qsizetype i) {
        // A separator counts as part of the run only after a digit, so one before the first digit
        // stays outside.
        return IsDigit(text.at(i)) || (text.at(i) == thousands && i > 0 && IsDigit(text.at(i - 1)));
    };
    qsizetype start = end;
    while (start > 0 && inRun(start - 1))
        --start;
    QString units;
    for (qsizetype i = start; i < end; ++i)
        if (IsDigit(text.at(i)))
            units += text.at(i);
    if (units.isEmpty())
        return false;
    QString grouped;
    for (qsizetype i = 0; i < units.size(); ++i) {
        // For units "1234567" (size 7) separators go before indexes 1 and 4, giving "1,234,567".
        if (i > 0 && (units.size() - i) % 3 == 0)
            grouped += thousands;
        grouped += units.at(i);
    }
    result = text.left(start) + grouped + text.mid(end);

    auto isRunSeparator = [&](const QString& s, qsizetype i, qsizetype runEnd) {
        return i >= start && i < runEnd && s.at(i) == thousands;
    };
    int kept = 0;
    // Example: text "12345" with cursor 4 keeps 4 characters. The walk over "12,345" skips the new
    // ',' and stops at 5, right after the '4'.
    for (int i = 0; i < std::clamp(cursor, 0, int(text.size())); ++i)
        if (!isRunSeparator(text, i, end))
            ++kept;
    const qsizetype groupedEnd = start + grouped.size();
    newCursor = 0;
    while (kept > 0 && newCursor < result.size()) {
        if (!isRunSeparator(result, newCursor, groupedEnd))
            --kept;
        ++newCursor;
    }
    return true;
}

bool IsUsableCurrencySymbol(const QString& symbol, QChar thousands, QChar decimal)
{
    return std::none_of(symbol.begin(), symbol.end(), [&](QChar c) {
        return IsDigit(c) || c == u'+' || c == u'-' || c == u'(' || c == u')' || c == decimal ||
               (c == thousands && c != u' ');
    });
}

} // namespace orv
