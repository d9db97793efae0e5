/*
 * Implements the window-free rules of the fraction edit. ReadFractText treats a text as decimal
 * when it holds the decimal separator; otherwise it matches a regular expression and reads each
 * digit run with ReadPart. The float conversions check finiteness and range before they build a
 * mixed fraction, and FloatToFittingFraction searches for the most digits whose reduced numerator
 * fits 32 bits. Failures raise EConvertError, with a translated invalid-fraction or bounds
 * message, or EMathError for a zero denominator.
 */
#include <orvkit/edits/OrvkitFractEditRules.h>

#include <orvkit/core/OrvkitConvert.h>
#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/core/OrvkitFormatSettings.h>
#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/edits/OrvkitNumEditRules.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>
#include <numeric>

namespace orv {

namespace {

// QT_TRANSLATE_NOOP only marks the text for extraction; it is translated when raised, in the
// "OrvkitFractEdit" context.
constexpr const char* kNotAFraction = QT_TRANSLATE_NOOP("OrvkitFractEdit", "'%1' is not a valid fraction");

[[noreturn]] void RaiseNotAFraction(const QString& text)
{
    throw EConvertError(QCoreApplication::translate("OrvkitFractEdit", kNotAFraction).arg(text));
}

[[noreturn]] void RaiseBeyondPart(bool negative)
{
    const QString bound = QString::number(kMaxFractionPart);
    // A negative reading quotes minus the largest part as its lower bound; a positive one quotes
    // the upper bound.
    throw EConvertError(negative ? BoundsMessage(evtBelowLower, u'-' + bound) : BoundsMessage(evtAboveUpper, bound));
}

/// A run of ASCII digits as a part of the fraction; an empty run is `empty`.
uint32_t ReadPart(QStringView digits, uint32_t empty, bool negative)
{
    // Callers pass 0 for an absent whole part or numerator, and 1 for an empty denominator such as
    // "4/".
    if (digits.isEmpty())
        return empty;
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok);
    // An overflowing run fails toULongLong, so both it and "4294967296" (one above UINT32_MAX) end
    // in the bounds message.
    if (!ok || value > kMaxFractionPart)
        RaiseBeyondPart(negative);
    return uint32_t(value);
}

} // namespace

void RaiseZeroDenominator()
{
    throw EMathError(FractionMessageText(efmDenominatorZero));
}

TOrvFractReading ReadFractText(const QString& text)
{
    TOrvFractReading reading;
    QString t = text;
    // A space as thousands separator stays: it parts the whole number from the fraction.
    if (!FormatSettings.ThousandSeparator.isSpace())
        t.remove(FormatSettings.ThousandSeparator);
    t = t.trimmed();
    if (t.isEmpty())
        return reading;
    if (t.contains(FormatSettings.DecimalSeparator)) {
        reading.Decimal = true;
        bool ok = false;
        ParseFloatText(t, reading.Float, ok);
        if (!ok)
            RaiseNotAFraction(text);
        // A decimal reading is thereby guaranteed to fit a whole part.
        if (std::fabs(reading.Float) > Extended(kMaxFractionPart))
            RaiseBeyondPart(reading.Float < 0);
        return reading;
    }
    // For example, "-2 3/4" captures "-", "2", "3", "/4" and "4"; "3/4" has no third group; "5"
    // has no slash.
    static const QRegularExpression kForm(QStringLiteral("^([+-]?)\\s*([0-9]+)(?:\\s+([0-9]+))?\\s*(/\\s*([0-9]*))?$"));
    const QRegularExpressionMatch match = kForm.match(t);
    if (!match.hasMatch())
        RaiseNotAFraction(text);
    const bool negative = match.capturedView(1) == u"-";
    const bool slash = match.hasCaptured(4);
    // Without a slash the first number is whole, so "2 3" reads as 2 and 3/1; with a slash alone,
    // "3/4", it is the numerator.
    const bool whole = match.hasCaptured(3) || !slash;
    TOrvMixedFraction& m = reading.Fraction;
    if (whole) {
        m.WholePart = ReadPart(match.capturedView(2), 0, negative);
        m.Numerator = ReadPart(match.capturedView(3), 0, negative);
    } else {
        m.Numerator = ReadPart(match.capturedView(2), 0, negative);
    }
    m.Denominator = slash ? ReadPart(match.capturedView(5), 1, negative) : 1;
    if (m.Denominator == 0)
        RaiseZeroDenominator();
    // "-0/5" thus reads as plain, non-negative zero.
    m.Negative = negative && !MixedIsZero(m);
    return reading;
}

bool FloatToMixedChecked(Extended x, uint8_t digits, TOrvMixedFraction& m)
{
    const Extended magnitude = std::fabs(x);
    if (!std::isfinite(x) || magnitude > Extended(kMaxFractionPart))
        return false;
    // Within the largest whole part no fraction part rounds up past it.
    m = FloatToMixed(x, digits);
    m.Negative = m.Negative && !MixedIsZero(m);
    return true;
}

TOrvMixedFraction FloatToMixedOrRaise(Extended x, uint8_t digits)
{
    TOrvMixedFraction m;
    if (!FloatToMixedChecked(x, digits, m))
        RaiseBeyondPart(x < 0);
    return m;
}

TOrvFraction FloatToFittingFraction(Extended x)
{
    // The limit is 2^31, the magnitude of INT32_MIN.
    if (std::isfinite(x) && std::fabs(x) < Extended(2147483648.0L)) {
        uint64_t power = 1000000000;
        for (int digits = 9; digits >= 0; --digits, power /= 10) {
            // As FloatToFraction rounds: to nearest, ties to even.
            const int64_t scaled = std::llrint(x * Extended(power));
            // Negating in unsigned arithmetic avoids signed overflow for the most negative scaled
            // value.
            const uint64_t magnitude = scaled < 0 ? 0 - uint64_t(scaled) : uint64_t(scaled);
            const uint64_t numerator = magnitude / std::gcd(magnitude, power);
            // Negatives may reach INT32_MAX + 1, which is INT32_MIN's magnitude. For 1/3 at 9
            // digits, scaled is 333333333, its gcd with 10^9 is 1, and it fits.
            if (numerator <= (scaled < 0 ? uint64_t(INT32_MAX) + 1 : uint64_t(INT32_MAX)))
                return FloatToFraction(x, uint8_t(digits));
        }
    }
    const QString bound = QString::number(INT32_MAX);
    // Negative values quote INT32_MIN as the bound crossed.
    throw EConvertError(x < 0 ? BoundsMessage(evtBelowLower, QString::number(INT32_MIN))
                              : BoundsMessage(evtAboveUpper, bound));
}

QString MixedExpression(const TOrvMixedFraction& m)
{
    const TOrvScopedValue blank(GlobalBlankWhenZero, false);
    const TOrvScopedValue posSign(GlobalShowPosSign, false);
    return MixedToText(m);
}

} // namespace orv
