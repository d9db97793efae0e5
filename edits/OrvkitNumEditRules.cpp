/*
 * Implements the window-free rules behind the numeric edits: separator scoping and assignment,
 * zero padding, comparison prefixes, fixed-point formatting and the sign and padding around a
 * magnitude, decimal-count and regrouping checks while typing, sign forcing, reading a float text
 * into its stored value, scale normalising and the bounds message. The functions keep no state of
 * their own. The shared state they change is the global FormatSettings, which TOrvSeparatorScope
 * overwrites and restores in its destructor, so calls meant to see custom separators must run
 * while such a scope lives.
 */
#include <orvkit/edits/OrvkitNumEditRules.h>

#include <orvkit/core/OrvkitConvert.h>
#include <orvkit/core/OrvkitFormatSettings.h>
#include <orvkit/core/OrvkitMath.h>
#include <orvkit/framework/OrvkitEdit.h>

#include <cmath>
#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace orv {

namespace {

// Must equal the context given to QT_TRANSLATE_NOOP below, or translate in BoundsMessage finds no
// translation and returns the source text.
constexpr const char* kContext = "OrvkitNumEdit";
constexpr const char* kBelowLower = QT_TRANSLATE_NOOP("OrvkitNumEdit", "Your entered Value is below the lower limit of");
constexpr const char* kAboveUpper = QT_TRANSLATE_NOOP("OrvkitNumEdit", "Your entered Value is above the upper limit of");

bool IsSignChar(QChar c)
{
    return c == u'-' || c == u'+';
}

} // namespace

// The previous separators are captured even when use is false, but the destructor only writes them
// back when fUsed, so an unused scope leaves FormatSettings untouched.
TOrvSeparatorScope::TOrvSeparatorScope(bool use, QChar thousands, QChar decimal)
    : fUsed(use), fThousands(FormatSettings.ThousandSeparator), fDecimal(FormatSettings.DecimalSeparator)
{
    if (!use)
        return;
    FormatSettings.ThousandSeparator = thousands;
    FormatSettings.DecimalSeparator = decimal;
}

TOrvSeparatorScope::~TOrvSeparatorScope()
{
    if (!fUsed)
        return;
    FormatSettings.ThousandSeparator = fThousands;
    FormatSettings.DecimalSeparator = fDecimal;
}

// Example: separator '.', other ',', value ',' makes other '.' and separator ',', swapping the
// pair. A value equal to the separator returns false because nothing would change.
bool AssignSeparator(QChar& separator, QChar& other, QChar value)
{
    static const QString kTaken = QStringLiteral("+-()eE");
    if (value.isNull() || value.isDigit() || kTaken.contains(value) || value == separator)
        return false;
    if (value == other)
        other = separator;
    separator = value;
    return true;
}

// Example: "-42" with width 5 pads "42" to 4, giving "-0042"; the sign takes one place of the
// width.
QString ZeroPadSigned(const QString& text, int width)
{
    if (!text.isEmpty() && IsSignChar(text.front()))
        return text.front() + PadLeftWith(text.mid(1), u'0', width - 1);
    return PadLeftWith(text, u'0', width);
}

QString ComparisonPrefix(TOrvComparisonType type)
{
    switch (type) {
    case ecEqual:
        return QStringLiteral("= ");
    case ecNotEqual:
        return QStringLiteral("<> ");
    case ecGreater:
        return QStringLiteral("> ");
    case ecGreaterEq:
        return QStringLiteral(">= ");
    case ecLess:
        return QStringLiteral("< ");
    case ecLessEq:
        return QStringLiteral("<= ");
    }
    return QString();
}

// Only text after a found prefix is trimmed; text without a prefix comes back exactly as given.
QString TakeComparisonPrefix(const QString& text, TOrvComparisonType& type)
{
    struct TPrefix {
        const char16_t* text;
        TOrvComparisonType type;
    };
    // Two-character prefixes first, so "<=" is not read as "<".
    static constexpr TPrefix kPrefixes[] = {{u"<>", ecNotEqual}, {u"<=", ecLessEq}, {u">=", ecGreaterEq},
                                            {u"=", ecEqual},     {u">", ecGreater}, {u"<", ecLess}};
    for (const TPrefix& p : kPrefixes) {
        const QString prefix = QString::fromUtf16(p.text);
        if (text.startsWith(prefix)) {
            type = p.type;
            return text.mid(prefix.size()).trimmed();
        }
    }
    return text;
}

QString FormatFixed(Extended x, const TOrvFixedFormat& format)
{
    if (format.Grouped)
        return format.Trimmed ? FloatToTrimmedGroupedText(x, format.Decimals, format.Lakh)
                              : FloatToGroupedText(x, format.Decimals, format.Lakh);
    return format.Trimmed ? FloatToTrimmedText(x, format.Decimals) : FloatToFixedText(x, format.Decimals);
}

// Example: "0.00" and "0E+0" give true; "" and "-" give false because they hold no digit at all.
bool ShowsZero(const QString& number)
{
    bool digits = false;
    for (const QChar c : number) {
        if (c >= u'1' && c <= u'9')
            return false;
        digits = digits || c == u'0';
    }
    return digits;
}

QString DecorateMagnitude(const QString& magnitude, Extended x, const TOrvFloatDecoration& decoration)
{
    // A value that shows as zero is treated as zero, so that the text reads back as itself.
    const bool zero = magnitude.isEmpty() || ShowsZero(magnitude);
    if (zero && decoration.BlankWhenZero)
        return QString();
    // A magnitude that shows as zero gets no sign, so -0.001 shown as "0.00" is not written
    // "-0.00".
    const bool negative = x < 0 && !zero;
    const bool positiveSign = x > 0 && !zero && decoration.ShowPosSign;
    const QString prefix = decoration.ShowComparison ? ComparisonPrefix(decoration.Comparison) : QString();
    QString text = magnitude;
    // Example: magnitude "5", x = -5, ZeroPadWidth 4, no brackets or prefix: signWidth is 1, so
    // the digits pad to 3 ("005") and the sign makes "-005".
    if (decoration.ZeroPadWidth > 0) {
        // A sign takes one place of the width; brackets count as one sign. The whole text,
        // prefix and brackets included, stays within what the native edit holds, or the
        // native edit would cut its digits.
        const int signWidth = negative || positiveSign ? 1 : 0;
        const int bracketWidth = negative && decoration.NegAsBrackets ? 1 : 0;
        const int room = TOrvCustomEdit::kMaxTypingLimit - int(prefix.size()) - bracketWidth;
        text = PadLeftWith(text, u'0', std::min(decoration.ZeroPadWidth, room) - signWidth);
    }
    if (negative)
        text = decoration.NegAsBrackets ? u'(' + text + u')' : u'-' + text;
    else if (positiveSign)
        text.prepend(u'+');
    return prefix + text;
}

// Example: "1.23" with places 2: at is 1 and two characters follow it, so a cursor at 3 gives
// true, while a cursor at 1 (before the separator) gives false and integer digits can still be
// typed.
bool DecimalsFull(const QString& text, int cursor, QChar decimalSeparator, int places)
{
    const qsizetype at = text.indexOf(decimalSeparator);
    return at >= 0 && cursor > at && text.size() - at - 1 >= places;
}

bool DecimalsReached(const QString& text, QChar decimalSeparator, int places)
{
    const qsizetype at = text.indexOf(decimalSeparator);
    return at >= 0 && text.size() - at - 1 >= places;
}

bool RegroupNumberText(const QString& text, int cursor, bool lakh, QString& result, int& newCursor)
{
    const QString clean = CleanNumberText(text);
    if (clean.isEmpty())
        return false;
    result = InsertThousandSeps(clean, lakh);
    // The caret moves by the change in length, so a caret at the end stays at the end; the clamp
    // keeps it inside the result.
    newCursor = std::clamp(cursor + int(result.size() - text.size()), 0, int(result.size()));
    return true;
}

int64_t WithSign(int64_t value, bool negative)
{
    if (negative)
        return value > 0 ? -value : value;
    // Negating the smallest int64 would overflow, so it is mapped to the largest; in the negative
    // branch it is already non-positive and is returned unchanged.
    if (value == std::numeric_limits<int64_t>::min())
        return std::numeric_limits<int64_t>::max();
    return value < 0 ? -value : value;
}

Extended WithSign(Extended value, bool negative)
{
    if (negative)
        return value > 0 ? -value : value;
    return value < 0 ? -value : value;
}

Extended ReadStoredFloat(const TOrvFloatReading& r)
{
    auto number = [&r] {
        Extended v = 0;
        if (r.OnConvert && *r.OnConvert)
            (*r.OnConvert)(r.Sender, r.NumberText, v);
        else
            v = TextToExtended(r.NumberText);
        return v;
    };
    // With full accuracy the stored value is kept while the text is unchanged, so rounding on
    // display loses nothing. Example: Stored 1/3 shown as "0.3333" with ShowsValue true returns
    // 1/3, not 0.3333 times Scale.
    if (!r.FullAccuracy)
        return number() * r.Scale;
    if (r.OnConvert && *r.OnConvert) {
        const Extended v = number();
        // v is a shown number already, so it is compared unscaled.
        return r.ShowsValue && r.DisplayOf(v) == r.ShownText ? r.Stored : v * r.Scale;
    }
    return r.ShowsValue ? r.Stored : TextToExtended(r.NumberText) * r.Scale;
}

Extended ScaledOf(Extended stored, Extended scale)
{
    return FloatIsZero(scale) ? 0 : stored / scale;
}

Extended NormalScale(Extended scale)
{
    const Extended magnitude = std::fabs(scale);
    // No scale that loses the value: zero, an infinity or NaN becomes 1.
    return FloatIsZero(magnitude) || !std::isfinite(magnitude) ? 1 : magnitude;
}

QString BoundsMessage(TOrvBoundsValidationtype type, const QString& boundText)
{
    // Any type other than evtBelowLower, evtNone included, gets the above-upper text.
    const char* text = type == evtBelowLower ? kBelowLower : kAboveUpper;
    return QCoreApplication::translate(kContext, text) + u' ' + boundText;
}

bool DecimalKeyRefused(const QString& text, int selStart, int selLength, QChar decimal)
{
    // The clamps keep an out-of-range selection inside the text. Example: "1.5" with selStart 1
    // and length 1 covers the ".", so neither side holds one and the key is not refused; it
    // replaces the separator.
    const int start = std::clamp(selStart, 0, int(text.size()));
    const int end = std::clamp(selStart + std::max(selLength, 0), start, int(text.size()));
    return text.left(start).contains(decimal) || text.mid(end).contains(decimal);
}

} // namespace orv
