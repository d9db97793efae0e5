/*
 * Checks the conversions of Extended values to text and back, against fixed rows and against
 * references computed independently inside the test. Output (fixed, exponent, trimmed, grouped and
 * zero-padded forms) is compared with ReferenceFixed and ReferenceExp. Those take glibc's exact
 * decimal expansion of the binary value and round it once, halves away from zero. Reading
 * (ParseFloatText, TextToExtended and the Def variants) is compared byte for byte with strtold_l
 * in the "C" locale. Global switches and FormatSettings separators are changed only through
 * TOrvScopedValue, so each change lasts to the end of its block. Random cases come from fixed
 * seeds, so every run sees the same values.
 */
#include <orvkit/core/OrvkitConvert.h>
#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/core/OrvkitFormatSettings.h>
#include <orvkit/core/OrvkitGuards.h>

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <random>
#include <string>

using namespace orv;

namespace {

// Infinity and quiet NaN of Extended, used where the tests expect the INF and NAN texts.
constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();

// Wraps a UTF-8 literal so it compares directly with the QString the converters return.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// ---------------------------------------------------------------------------------------
// Reference: glibc prints the exact binary value to as many digits as asked; the rounding
// (once, halves away from zero) is done here on that digit string.

struct ExactDigits {
    std::string digits; // 300 significant digits, the first one non-zero
    int exponent = 0;   // the value is 0.d1d2... * 10^(exponent + 1)
};

// Reads "%.299Le" output, which is one digit, a point, 299 digits, 'e' and a signed exponent. It
// copies the first digit, skips the point at buffer[1], collects digits up to 'e', then atoi reads
// the signed exponent. For 1.5 that gives digits "1500..." and exponent 0. The 320-byte buffer
// also holds a four-digit exponent. Callers pass a positive finite magnitude, since a zero would
// break the non-zero first digit.
ExactDigits ExactDigitsOf(Extended magnitude)
{
    char buffer[320];
    std::snprintf(buffer, sizeof buffer, "%.299Le", magnitude);
    ExactDigits out;
    out.digits.push_back(buffer[0]);
    const char* p = buffer + 2;
    while (*p != 'e')
        out.digits.push_back(*p++);
    out.exponent = std::atoi(p + 1);
    return out;
}

// Rounds `digits` (as an integer scaled so the first one has weight 10^exponent) at weight
// 10^place, halves away from zero; returns the kept digits as a decimal integer string.
std::string RoundDigitsAt(const ExactDigits& d, int place)
{
    // Example: 0.125 at place -2 has exponent -1, so kept is 2 and q is "12". The next digit is
    // '5', so q rounds up to "13".
    const int kept = d.exponent - place + 1; // how many leading digits survive
    // With kept 0 only the first digit decides, e.g. 0.6 at place 0 rounds "0" up to "1". With
    // kept negative the value is under half a unit and stays "0".
    std::string q = kept > 0 ? d.digits.substr(0, std::size_t(kept)) : std::string("0");
    // The reference needs the exact digit after the kept ones; 300 printed digits are
    // exact unless glibc had to round the 300th, which would show as a run of nines.
    const bool up = kept >= 0 && kept < int(d.digits.size()) && d.digits[std::size_t(kept)] >= '5';
    // Only marks the current test as failed. ReferenceExp keeps decimals + 1 digits, at most 256
    // for the uint8_t decimals used here.
    EXPECT_LT(kept, 290) << "reference precision too small";
    // Carries through trailing nines; if every kept digit was a nine a leading 1 is added, so
    // "999" becomes "1000". Callers detect that extra digit by its length.
    if (up) {
        int i = int(q.size()) - 1;
        while (i >= 0 && q[std::size_t(i)] == '9')
            q[std::size_t(i--)] = '0';
        if (i < 0)
            q.insert(q.begin(), '1');
        else
            ++q[std::size_t(i)];
    }
    // A "0" that was not rounded up comes back as "0".
    const std::size_t nonZero = q.find_first_not_of('0');
    return nonZero == std::string::npos ? std::string("0") : q.substr(nonZero);
}

// Keeps decimals + 1 significant digits by rounding at place exponent - significant + 1. Example:
// 9.99 with one decimal has exponent 0 and place -1, so "99" rounds up to "100". That is one digit
// too many, so a zero is dropped and the exponent becomes 1, giving "1.0E+1".
std::string ReferenceExp(Extended x, int decimals)
{
    // Negative zero also compares equal to 0, so it prints with no sign. It never reaches
    // ExactDigitsOf, whose digits would all be zero.
    if (x == 0)
        return "0" + (decimals ? "." + std::string(std::size_t(decimals), '0') : std::string()) + "E+0";
    const int significant = decimals + 1;
    const ExactDigits d = ExactDigitsOf(std::fabs(x));
    std::string q = RoundDigitsAt(d, d.exponent - significant + 1);
    int exponent = d.exponent;
    if (int(q.size()) > significant) { // 9.99 -> 10.0
        q.pop_back();
        ++exponent;
    }
    // The digits come from the magnitude, so the sign is taken from x itself.
    std::string out = std::signbit(x) ? "-" : "";
    out += q[0];
    if (decimals > 0)
        out += "." + q.substr(1);
    // The exponent always carries a sign and has no leading zeros, as in "E+0" or "E-400".
    out += exponent < 0 ? "E-" : "E+";
    out += std::to_string(std::abs(exponent));
    return out;
}

// From 10^18 on, fixed output hands over to the exponent form. Below that, at most 18 significant
// digits are kept and the rest of the decimals are zeros. Example: 0.1 with 20 decimals has
// exponent -1, so place is max(-18, -20) = -18. Eighteen digits survive, and two zeros are
// appended.
std::string ReferenceFixed(Extended x, int decimals)
{
    if (std::fabs(x) >= 1e18L)
        return ReferenceExp(x, decimals);
    std::string q = "0";
    int place = -decimals;
    if (x != 0) {
        const ExactDigits d = ExactDigitsOf(std::fabs(x));
        // The rounding place is whichever is coarser: the last requested decimal or the 18th
        // significant digit.
        place = std::max(d.exponent - 17, -decimals);
        q = RoundDigitsAt(d, place);
    }
    // q * 10^place written with `decimals` digits after the point.
    if (place > 0)
        q += std::string(std::size_t(place), '0');
    // Pads with leading zeros so at least one digit stays before the point. For example, "13" with
    // fraction 2 becomes "013", which splits into "0" and ".13".
    const int fraction = std::max(-place, 0);
    if (int(q.size()) <= fraction)
        q.insert(0, std::size_t(fraction - int(q.size()) + 1), '0');
    std::string out = q.substr(0, q.size() - std::size_t(fraction));
    if (decimals > 0)
        out += "." + q.substr(q.size() - std::size_t(fraction)) + std::string(std::size_t(decimals - fraction), '0');
    // A minus appears only for a negative value whose printed digits are not all zero, so -1e-30
    // at 4 decimals gives "0.0000".
    const bool allZero = out.find_first_not_of("0.") == std::string::npos;
    return (x <= -5.0E-324L && !allZero ? "-" : "") + out;
}

// Builds a value from a 64-bit significand and a 16-bit sign-and-exponent word by copying their
// bytes one after the other. Bytes past the tenth stay zero.
Extended FromBits(uint64_t mantissa, uint16_t signExponent)
{
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &mantissa, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    Extended x;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

// Random valid 80-bit values: about a third near the fixed range, a third anywhere in
// the normal range, and the rest subnormal or just above.
Extended RandomExtended(std::mt19937_64& rng)
{
    const uint64_t bits = rng();
    const uint16_t sign = (rng() & 1) ? 0x8000 : 0;
    switch (rng() % 3) {
    case 0:
        // Bit 63 is set as the integer bit, so the value is normal. Its biased exponent runs from
        // 16313 to 16447, which with the format's bias of 16383 is about 2^-70 to 2^64.
        return FromBits(bits | (uint64_t(1) << 63), uint16_t(sign | (16383 - 70 + rng() % 135)));
    case 1:
        // Exponent fields 1 to 0x7FFE cover every normal value, leaving out 0 (subnormal) and
        // 0x7FFF (infinity and NaN).
        return FromBits(bits | (uint64_t(1) << 63), uint16_t(sign | (1 + rng() % 0x7FFE)));
    default:
        if (rng() & 1)
            return FromBits(bits >> (rng() % 64) & ~(uint64_t(1) << 63), sign);
        // The smallest normal values, just above the subnormals.
        return FromBits(bits | (uint64_t(1) << 63), uint16_t(sign | (1 + rng() % 40)));
    }
}

// Six times in ten 0 to 7 decimals, three in ten 0 to 29, and one in ten up to 255, the largest
// value a uint8_t holds.
int RandomDecimals(std::mt19937_64& rng)
{
    const uint64_t r = rng() % 10;
    if (r < 6)
        return int(rng() % 8);
    if (r < 9)
        return int(rng() % 30);
    return int(rng() % 256);
}

// Converts to std::string so gtest prints readable differences and results compare with the
// reference strings.
std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// ---------------------------------------------------------------------------------------
// Reference for reading: strtold in the "C" locale.

Extended CStrtold(const std::string& text, bool& overflow)
{
    // Built once, so the reference never depends on the process locale's decimal point.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    char* end = nullptr;
    const Extended v = strtold_l(text.c_str(), &end, c);
    // The whole text must be consumed, so every generated text is full numeric syntax.
    EXPECT_EQ(*end, '\0') << text;
    // The texts never spell infinity, so an infinite result can only come from overflow.
    overflow = std::isinf(v);
    return v;
}

// Mostly up to 20 digits, and a quarter of the time up to 45. A point index equal to digits is
// never reached either, so it also leaves the point out; index 0 gives a leading point such as
// ".5".
std::string RandomNumberText(std::mt19937_64& rng)
{
    std::string text;
    const int digits = 1 + int(rng() % (rng() % 4 == 0 ? 45 : 20));
    const int point = int(rng() % uint64_t(digits + 2)) - 1; // -1: no point
    if (rng() % 4 == 0)
        text += '+';
    for (int i = 0; i < digits; ++i) {
        if (i == point)
            text += '.';
        // The first digit is non-zero two times in three; otherwise leading zeros can appear.
        text += char('0' + (i == 0 && rng() % 3 ? 1 + rng() % 9 : rng() % 10));
    }
    // No exponent, a small "E" exponent, or "e" exponents large enough to overflow or to underflow
    // toward zero.
    switch (rng() % 4) {
    case 0:
        break;
    case 1:
        text += 'E' + std::to_string(int(rng() % 60) - 30);
        break;
    case 2:
        text += (rng() & 1 ? "e-" : "e+") + std::to_string(rng() % 5000);
        break;
    default:
        text += 'e' + std::to_string(int(rng() % 9900) - 4950);
        break;
    }
    return text;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Float to text

TEST(ConvertFloatText, FixedRows)
{
    struct Row {
        Extended x;
        int decimals;
        const char* text;
    };
    // The switch to exponent form depends on the value, not on the rounded text.
    // 999999999999999999.9375 is below 10^18, so it rounds to nineteen digits in fixed form, while
    // 1e18 itself becomes "1E+18". For 1e17 + 0.5 the 18th digit is the last integer digit, and
    // the half rounds it up before ".0" is added.
    const Row rows[] = {
        {0, 0, "0"},
        {0, 2, "0.00"},
        {-0.0L, 2, "0.00"},
        {1.5L, 2, "1.50"},
        {-1.5L, 2, "-1.50"},
        {0.125L, 2, "0.13"},        // an exact half goes away from zero
        {-0.125L, 2, "-0.13"},
        {2.5L, 0, "3"},
        {-2.5L, 0, "-3"},
        {0.5L, 0, "1"},
        {0.0625L, 3, "0.063"},
        {0.1L, 20, "0.10000000000000000000"}, // 18 significant digits, then zeros
        {1e17L + 0.5L, 1, "100000000000000001.0"},
        {123456789.123456789L, 12, "123456789.123456789000"},
        {999999999999999999.9375L, 0, "1000000000000000000"},
        {1234567.891L, 2, "1234567.89"},
        {1e-30L, 4, "0.0000"},
        {-1e-30L, 4, "0.0000"},   // rounds to nothing: no sign
        {-0.00005L, 4, "-0.0001"}, // just above the half: rounds away from zero
        {-0.0000499L, 4, "0.0000"},
        {1e-400L, 2, "0.00"}, // counts as zero: no sign
        {1.0E20L, 2, "1.00E+20"},
        {-1.0E20L, 2, "-1.00E+20"},
        {1e18L, 0, "1E+18"},
        {5e-5L, 4, "0.0001"},
    };
    // Each failure message carries the expected text, so the failing row is clear.
    for (const Row& row : rows)
        EXPECT_EQ(Utf8(FloatToFixedText(row.x, uint8_t(row.decimals))), row.text) << row.text;
}

TEST(ConvertFloatText, ExpRows)
{
    struct Row {
        Extended x;
        int decimals;
        const char* text;
    };
    // The last two rows have exponents far beyond the double range.
    const Row rows[] = {
        {1.0E20L, 2, "1.00E+20"},
        {0, 2, "0.00E+0"},
        {0, 0, "0E+0"},
        {-1.5e-5L, 3, "-1.500E-5"},
        {9.99L, 1, "1.0E+1"},
        {9.96L, 0, "1E+1"},
        {123456.0L, 2, "1.23E+5"},
        {1e-400L, 2, "1.00E-400"},
        {-1e-400L, 2, "-1.00E-400"},
        {std::numeric_limits<Extended>::max(), 5, "1.18973E+4932"},
        {std::numeric_limits<Extended>::denorm_min(), 3, "3.645E-4951"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Utf8(FloatToExpText(row.x, uint8_t(row.decimals))), row.text) << row.text;
}

TEST(ConvertFloatText, ExpShowsExactDigitsBeyondEighteen)
{
    struct Row {
        Extended x;
        int decimals;
        const char* text;
    };
    // Past 18 digits the output shows the stored binary value's own digits. For example, 1/3 at 25
    // decimals ends in "4236835", not threes. 2469135780246913577 fits 64 bits exactly, so halving
    // it gives a true tie at ...788.5; at 18 decimals that rounds away from zero to ...789. 5e-324
    // is stored just below 5, so its 18-decimal form carries through every nine.
    const Row rows[] = {
        {1.0L / 3, 17, "3.33333333333333333E-1"},
        {1.0L / 3, 18, "3.333333333333333333E-1"},
        {2.0L / 3, 18, "6.666666666666666667E-1"},
        {1.0L / 3, 25, "3.3333333333333333334236835E-1"},
        {1.0L / 7, 19, "1.4285714285714285714E-1"},
        {0.1L, 25, "1.0000000000000000000135525E-1"},
        {1.1L, 40, "1.1000000000000000000216840434497100886801E+0"},
        {123456789.0L / 1024, 25, "1.2056327050781250000000000E+5"}, // exact: the zeros are its digits
        {Extended(2469135780246913577ULL) / 2, 18, "1.234567890123456789E+18"}, // a tie goes away from zero
        {-(Extended(2469135780246913577ULL) / 2), 19, "-1.2345678901234567885E+18"},
        {5e-324L, 18, "5.000000000000000000E-324"}, // the carry runs through every digit
        {5e-324L, 19, "4.9999999999999999998E-324"},
        {1e4000L / 3, 40, "3.3333333333333333333218212910332079283108E+3999"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Utf8(FloatToExpText(row.x, uint8_t(row.decimals))), row.text) << row.text;
    // The fixed and grouped forms hand values from 10^18 on to the same digits.
    EXPECT_EQ(FloatToFixedText(1e20L / 7, 20), Q("1.42857142857142857140E+19"));
    EXPECT_EQ(FloatToGroupedText(-1e20L / 7, 19, false), Q("-1.4285714285714285714E+19"));
}

TEST(ConvertFloatText, ExpMatchesExactReferenceAtEveryLength)
{
    // Each length from 17 digits to the longest, over the whole range and its extremes.
    std::mt19937_64 rng(1918);
    // The largest, smallest normal and smallest subnormal values plus two repeating fractions, one
    // of them negative. These five join twelve random values at each length.
    const Extended extremes[] = {std::numeric_limits<Extended>::max(), std::numeric_limits<Extended>::min(),
                                 std::numeric_limits<Extended>::denorm_min(), 1.0L / 3, -2.0L / 3};
    // Decimals 16 to 255, so 17 to 256 significant digits. ASSERT stops at the first length that
    // differs.
    for (int decimals = 16; decimals <= 255; ++decimals) {
        for (const Extended x : extremes)
            ASSERT_EQ(Utf8(FloatToExpText(x, uint8_t(decimals))), ReferenceExp(x, decimals)) << decimals;
        for (int i = 0; i < 12; ++i) {
            const Extended x = RandomExtended(rng);
            ASSERT_EQ(Utf8(FloatToExpText(x, uint8_t(decimals))), ReferenceExp(x, decimals)) << decimals;
        }
    }
}

TEST(ConvertFloatText, NonFiniteValues)
{
    EXPECT_EQ(FloatToFixedText(kInf, 2), Q("INF"));
    EXPECT_EQ(FloatToFixedText(-kInf, 2), Q("-INF"));
    EXPECT_EQ(FloatToFixedText(kNaN, 2), Q("NAN"));
    EXPECT_EQ(FloatToExpText(kInf, 2), Q("INF"));
    EXPECT_EQ(FloatToTrimmedText(-kInf, 2), Q("-INF"));
    EXPECT_EQ(FloatToGroupedText(kInf, 2, false), Q("INF"));
    EXPECT_EQ(FloatToZeroText(-kInf, 8, 2), Q("-INF"));
    EXPECT_EQ(FloatToTrimmedExpText(kNaN, 2), Q("NAN"));
    const Extended unnormal = FromBits(uint64_t(1) << 40, 16500); // no integer bit: not a number
    EXPECT_EQ(FloatToFixedText(unnormal, 2), Q("NAN"));
    EXPECT_EQ(FloatToGroupedText(unnormal, 2, false), Q("NAN"));
    const Extended pseudoDenormal = FromBits(uint64_t(1) << 63, 0); // the unit reads it as 2^-16382
    EXPECT_EQ(Utf8(FloatToExpText(pseudoDenormal, 3)), ReferenceExp(std::ldexp(1.0L, -16382), 3));
    // The switch lasts to the end of the test. It adds a plus to fixed infinity, but not to the
    // exponent form or to NaN.
    const TOrvScopedValue plus(GlobalShowPosSign, true);
    EXPECT_EQ(FloatToFixedText(kInf, 2), Q("+INF"));
    EXPECT_EQ(FloatToExpText(kInf, 2), Q("INF"));
    EXPECT_EQ(FloatToFixedText(kNaN, 2), Q("NAN"));
}

TEST(ConvertFloatText, TrimmedRows)
{
    // Trailing fractional zeros and a bare point are dropped, while integer zeros such as those of
    // 100 stay.
    EXPECT_EQ(FloatToTrimmedText(2.5L, 4), Q("2.5"));
    EXPECT_EQ(FloatToTrimmedText(3, 2), Q("3"));
    EXPECT_EQ(FloatToTrimmedText(100, 0), Q("100"));
    EXPECT_EQ(FloatToTrimmedText(100, 2), Q("100"));
    EXPECT_EQ(FloatToTrimmedText(0, 3), Q("0"));
    EXPECT_EQ(FloatToTrimmedText(1.0E20L, 3), Q("1E+20"));
    EXPECT_EQ(FloatToTrimmedText(1.5E20L, 3), Q("1.5E+20"));
    EXPECT_EQ(FloatToTrimmedExpText(1.5E-20L, 4), Q("1.5E-20"));
    EXPECT_EQ(FloatToTrimmedExpText(0, 2), Q("0E+0"));
    EXPECT_EQ(FloatToTrimmedExpText(1.0E20L, 0), Q("1E+20"));
    // In the exponent form only the mantissa is trimmed, so the exponent part always remains.
    EXPECT_EQ(FloatToTrimmedExpText(0, 0), Q("0E+0")); // the mantissa has no zeros to lose
    EXPECT_EQ(FloatToTrimmedGroupedText(1234567.5L, 3, false), Q("1,234,567.5"));
    // The true flag groups the last three integer digits and then pairs, as in "12,34,567".
    EXPECT_EQ(FloatToTrimmedGroupedText(1234567, 0, true), Q("12,34,567"));
    EXPECT_EQ(FloatToTrimmedGroupedText(1000, 2, false), Q("1,000"));
}

TEST(ConvertFloatText, GroupedRows)
{
    EXPECT_EQ(FloatToGroupedText(1234567.891L, 2, false), Q("1,234,567.89"));
    EXPECT_EQ(FloatToGroupedText(-1234567.891L, 2, true), Q("-12,34,567.89"));
    // Grouping follows rounding, so a carry that adds a digit also adds a separator.
    EXPECT_EQ(FloatToGroupedText(999.999L, 2, false), Q("1,000.00"));
    EXPECT_EQ(FloatToGroupedText(0.5L, 0, false), Q("1"));
    EXPECT_EQ(FloatToGroupedText(123456789012345678.0L, 0, true), Q("1,23,45,67,89,01,23,45,678"));
    EXPECT_EQ(FloatToGroupedText(-1.0E20L, 2, false), Q("-1.00E+20"));
}

TEST(ConvertFloatText, ZeroPadded)
{
    // The width counts the sign and the point: "-005.25" is seven characters, with zeros after the
    // sign.
    EXPECT_EQ(FloatToZeroText(5.25L, 7, 2), Q("0005.25"));
    EXPECT_EQ(FloatToZeroText(-5.25L, 7, 2), Q("-005.25"));
    EXPECT_EQ(FloatToZeroText(0, 4, 1), Q("00.0"));
    {
        const TOrvScopedValue plus(GlobalShowPosSign, true);
        EXPECT_EQ(FloatToZeroText(5.25L, 7, 2), Q("+005.25"));
    }
    // With blank-when-zero set, a zero comes out as spaces filling the whole width.
    const TOrvScopedValue blank(GlobalBlankWhenZero, true);
    EXPECT_EQ(FloatToZeroText(0, 5, 1), Q("     "));
}

TEST(ConvertFloatText, Switches)
{
    {
        const TOrvScopedValue plus(GlobalShowPosSign, true);
        EXPECT_EQ(FloatToFixedText(1.5L, 2), Q("+1.50"));
        EXPECT_EQ(FloatToFixedText(-1.5L, 2), Q("-1.50"));
        EXPECT_EQ(FloatToFixedText(0, 2), Q("0.00"));
        EXPECT_EQ(FloatToFixedText(1.0E20L, 2), Q("1.00E+20")); // the exponent form has no "+"
        EXPECT_EQ(FloatToExpText(1.5L, 1), Q("1.5E+0"));
        EXPECT_EQ(FloatToGroupedText(1234, 2, false), Q("+1,234.00"));
        EXPECT_EQ(FloatToTrimmedText(2.5L, 3), Q("+2.5"));
    }
    const TOrvScopedValue blank(GlobalBlankWhenZero, true);
    EXPECT_EQ(FloatToFixedText(0, 2), QString());
    EXPECT_EQ(FloatToFixedText(1e-400L, 2), QString());
    EXPECT_EQ(FloatToGroupedText(0, 2, false), QString());
    EXPECT_EQ(FloatToExpText(0, 2), QString());
    EXPECT_EQ(FloatToTrimmedText(0, 2), QString());
    EXPECT_EQ(FloatToFixedText(0.001L, 2), Q("0.00")); // not zero, only rounded to it
}

TEST(ConvertFloatText, SwappedSeparators)
{
    // Both switches last until the end of the test, so the reads below also use ',' as the decimal
    // and '.' as the thousand separator.
    const TOrvScopedValue decimal(FormatSettings.DecimalSeparator, QChar(u','));
    const TOrvScopedValue thousand(FormatSettings.ThousandSeparator, QChar(u'.'));
    EXPECT_EQ(FloatToFixedText(1234.5L, 2), Q("1234,50"));
    EXPECT_EQ(FloatToGroupedText(1234567.891L, 2, false), Q("1.234.567,89"));
    EXPECT_EQ(FloatToTrimmedText(2.5L, 3), Q("2,5"));
    EXPECT_EQ(FloatToExpText(1.0E20L, 2), Q("1,00E+20"));
    EXPECT_EQ(FloatToTrimmedExpText(1.5E20L, 3), Q("1,5E+20"));
    Extended value = 0;
    bool ok = false;
    // Brackets mean negative and '.' is skipped as grouping; "12," is read as 12, and two decimal
    // separators are rejected with EConvertError.
    ParseFloatText(Q("(1.234,5)"), value, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(value, -1234.5L);
    EXPECT_EQ(TextToExtended(Q("12,")), 12);
    EXPECT_THROW(ParseFloatText(Q("1,2,3"), value, ok), EConvertError);
}

TEST(ConvertFloatText, FixedMatchesExactReference)
{
    // Fixed seed: each run checks the same 6000 pairs and prints the exact value of the first
    // mismatch.
    std::mt19937_64 rng(20261210);
    int checked = 0;
    for (int i = 0; i < 6000; ++i) {
        const Extended x = RandomExtended(rng);
        const int decimals = RandomDecimals(rng);
        const std::string expected = ReferenceFixed(x, decimals);
        const std::string actual = Utf8(FloatToFixedText(x, uint8_t(decimals)));
        ASSERT_EQ(actual, expected) << "decimals " << decimals << " value " << Utf8(FloatToExpText(x, 25));
        ++checked;
    }
    // Confirms the loop ran to the end without an ASSERT leaving early.
    EXPECT_EQ(checked, 6000);
}

TEST(ConvertFloatText, ExpMatchesExactReference)
{
    std::mt19937_64 rng(7041);
    for (int i = 0; i < 4000; ++i) {
        const Extended x = RandomExtended(rng);
        const int decimals = RandomDecimals(rng);
        ASSERT_EQ(Utf8(FloatToExpText(x, uint8_t(decimals))), ReferenceExp(x, decimals)) << "decimals " << decimals;
    }
}

TEST(ConvertFloatText, TiesAndPowersMatchReference)
{
    // Halves at every place and the powers of ten, where the digit count changes.
    for (int decimals = 0; decimals <= 20; ++decimals) {
        for (int n = 1; n < 400; ++n) {
            // n/8 plus one unit of the last decimal gives values on eighths beside the unit.
            const Extended half = Extended(n) / 8 + std::ldexp(Extended(1), -decimals);
            // (2n + 1) / 2^(decimals + 1) has decimals + 1 fraction digits ending in 5, so it is
            // an exact tie. For decimals 2 and n 1 that is 3/8 = 0.375.
            for (const Extended x : {half, -half, Extended(n) / 16, std::ldexp(Extended(2 * n + 1), -decimals - 1)})
                ASSERT_EQ(Utf8(FloatToFixedText(x, uint8_t(decimals))), ReferenceFixed(x, decimals));
        }
    }
    // Every seventh power of ten over the whole range, each with its neighbours on either side,
    // where the number of digits before the point changes.
    for (int e = -4950; e <= 4932; e += 7) {
        const Extended p = std::pow(10.0L, Extended(e));
        for (const Extended x : {p, std::nextafter(p, 0.0L), std::nextafter(p, kInf)}) {
            ASSERT_EQ(Utf8(FloatToExpText(x, 17)), ReferenceExp(x, 17)) << e;
            ASSERT_EQ(Utf8(FloatToFixedText(x, 3)), ReferenceFixed(x, 3)) << e;
        }
    }
}

// ---------------------------------------------------------------------------------------
// Text to float

TEST(ConvertFloatReading, LenientRows)
{
    struct Row {
        const char* text;
        Extended value;
        bool ok;
    };
    // A failed read must still set the value to 0. An unfinished exponent is ignored and the
    // number before it is kept, and 1e-5000 underflows to 0 without failing.
    const Row rows[] = {
        {"(1,234.5)", -1234.5L, true},
        {"-", 0, false},
        {"", 0, false},
        {"  \t", 0, false},
        {"12.", 12, true},
        {"1.5E", 1.5L, true},
        {"1.5E-", 1.5L, true}, // the minus of an unfinished exponent is not the number's
        {"-1.5e-", -1.5L, true},
        {"1.5E-3-", -1.5E-3L, true},
        {"1.5e+ ", 1.5L, true},
        {"50%", 50, true},
        {"--5", -5, true},
        {"5-", -5, true},
        {"- 5 -", -5, true},
        {"(5", -5, true},
        {"+5", 5, true},
        {".5", 0.5L, true},
        {"1,000,000", 1000000, true},
        {"1e-5000", 0, true},
        {"2.5E3", 2500, true},
        {"0.1", 0.1L, true},
        {"()", 0, false},
        {".", 0, false},
    };
    for (const Row& row : rows) {
        // The starting value and ok hold the wrong results, so each row proves both outputs were
        // written.
        Extended value = -99;
        bool ok = !row.ok;
        ParseFloatText(Q(row.text), value, ok);
        EXPECT_EQ(ok, row.ok) << row.text;
        EXPECT_EQ(value, row.value) << row.text;
    }
}

TEST(ConvertFloatReading, StrictReaderRejects)
{
    // These include hex, words, overflowing exponents in both signs and the last, non-ASCII text.
    for (const char* text : {"abc", "1 2", "0x10", "inf", "nan", "1.2.3", "1e5e5", "E5", "+-5", "1e+-5", "12a",
                             "1e99999", "-1e5000", "\xd9\xa1"}) {
        Extended value = -99;
        bool ok = true;
        try {
            ParseFloatText(Q(text), value, ok);
            ADD_FAILURE() << "accepted " << text;
        } catch (const EConvertError& e) {
            // Every rejection throws EConvertError, and it has already set ok to false and the
            // value to 0 by then.
            EXPECT_TRUE(e.Message().endsWith(Q("' is not a valid floating point value"))) << Utf8(e.Message());
        }
        EXPECT_FALSE(ok) << text;
        EXPECT_EQ(value, 0) << text;
    }
    bool ok = false;
    Extended value = 0;
    try {
        ParseFloatText(Q(" (12x) "), value, ok);
    } catch (const EConvertError& e) {
        // The message quotes the text with the outer spaces and brackets removed.
        EXPECT_EQ(e.Message(), Q("'12x' is not a valid floating point value"));
    }
}

TEST(ConvertFloatReading, OverflowLeavesNoFpuFlag)
{
    // Flags are cleared first, so only the parse itself can set FE_OVERFLOW.
    std::feclearexcept(FE_ALL_EXCEPT);
    Extended value = 0;
    bool ok = false;
    EXPECT_THROW(ParseFloatText(Q("1e99999"), value, ok), EConvertError);
    EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW));
}

TEST(ConvertFloatReading, LongTextsAgreeWithStrtold)
{
    // Longer than any typed entry: the digits no longer fit the reader's stack copy.
    const std::string digits = "31415926535897932384626433832795028841971693993751058209749445923078164062862089986280"
                               "34825342117067982148086513282306647093844609550582231725359408128481117450284102701938";
    // A 174-digit integer, the same digits as a fraction, then at a subnormal scale, and 1
    // followed by 300 zeros scaled back to 1.
    for (const std::string& text : {digits, "0." + digits, digits + "e-4800", "1" + std::string(300, '0') + "e-300"}) {
        bool overflow = false;
        const Extended expected = CStrtold(text, overflow);
        Extended value = 0;
        bool ok = false;
        ParseFloatText(Q(text.c_str()), value, ok);
        EXPECT_TRUE(ok);
        // Only the first 10 bytes are compared, those FromBits fills; padding after them is
        // ignored.
        EXPECT_EQ(std::memcmp(&value, &expected, 10), 0) << text;
    }
}

TEST(ConvertFloatReading, AgreesWithStrtold)
{
    std::mt19937_64 rng(99);
    for (int i = 0; i < 20000; ++i) {
        const std::string text = RandomNumberText(rng);
        bool overflow = false;
        const Extended expected = CStrtold(text, overflow);
        Extended value = 0;
        bool ok = false;
        // When strtold overflows, the reader must throw instead of returning infinity.
        if (overflow) {
            EXPECT_THROW(ParseFloatText(Q(text.c_str()), value, ok), EConvertError) << text;
            continue;
        }
        ParseFloatText(Q(text.c_str()), value, ok);
        ASSERT_TRUE(ok) << text;
        ASSERT_EQ(std::memcmp(&value, &expected, 10), 0) << text;
    }
}

TEST(ConvertFloatReading, NearHalfwayTextsAgreeWithStrtold)
{
    // Values printed with 19 to 24 digits lie close to the midpoints between neighbours.
    std::mt19937_64 rng(4242);
    for (int i = 0; i < 6000; ++i) {
        // The magnitude is used so every text starts with a digit.
        const Extended x = std::fabs(RandomExtended(rng));
        char text[80];
        // A precision of 18 to 24 after the point gives 19 to 25 significant digits.
        std::snprintf(text, sizeof text, "%.*Le", 18 + int(rng() % 7), x);
        bool overflow = false;
        const Extended expected = CStrtold(text, overflow);
        Extended value = 0;
        bool ok = false;
        ParseFloatText(Q(text), value, ok);
        ASSERT_EQ(std::memcmp(&value, &expected, 10), 0) << text;
    }
}

TEST(ConvertFloatReading, ExactAndLongPathsMeetCorrectly)
{
    // Up to 19 significant digits and a power of ten up to 10^27 are read with one
    // operation; the rows on either side of those limits must round exactly as strtold.
    const char* const rows[] = {
        "1234567890123456789",    // 19 digits
        "12345678901234567891",   // 20 digits
        "12345678901234567890",   // 20 digits, the last a zero
        "9999999999999999999",    // the largest 19 digits, above 2^63
        "-9999999999999999999.5", // 20 digits
        "18446744073709551615",   // 2^64 - 1: rounds up to 2^64
        "18446744073709551617",   // 2^64 + 1: halfway, to even (2^64)
        "18446744073709551619",   // 2^64 + 3: halfway, to even (2^64 + 4)
        "3689348814741910325e1",  // (2^64 + 9) * 2: a halfway product, to even
        "3689348814741910327e1",  // (2^64 + 19) * 2: a halfway product, to even
        "0.1234567890123456789",
        "0.12345678901234567891",
        "0.000000000000000000001234567890123456789", // leading zeros beyond 19 digits
        "1e27", "1e28", "1e-27", "1e-28",
        "9999999999999999999e27", "9999999999999999999e28", "9999999999999999999e-27",
        "9999999999999999999e-28", "1234567890123456789e-27", "123456789012345678e29",
        "1844674407370955161e28",  // the digits times 10 still fit 64 bits
        "1844674407370955162e28",  // they no longer do
        "1.5e27", "-7.25e-27", "3e46", "3e47", "0.3e-26",
        "4.9406564584124654e-4951", "1.18973149535723176502e+4932",
        "-0", "-0.0", "0e999999", ".5", "5.",
    };
    // No row may overflow, and each is checked through both ParseFloatText and TextToExtended. The
    // byte comparison also checks the sign of "-0".
    for (const char* text : rows) {
        bool overflow = false;
        const Extended expected = CStrtold(text, overflow);
        ASSERT_FALSE(overflow) << text;
        Extended value = 99;
        bool ok = false;
        ParseFloatText(Q(text), value, ok);
        EXPECT_TRUE(ok) << text;
        EXPECT_EQ(std::memcmp(&value, &expected, 10), 0) << text;
        const Extended direct = TextToExtended(Q(text));
        EXPECT_EQ(std::memcmp(&direct, &expected, 10), 0) << text;
    }
}

TEST(ConvertFloatReading, TypedShapesUnderEverySeparator)
{
    // Plain texts take a shorter road than texts with grouping, brackets or stray signs;
    // both must read every text alike whatever characters the separators are.
    struct Separators {
        QChar decimal;
        QChar thousand;
    };
    // Thousand separators include a space and a no-break space, each in its own pass.
    const Separators separators[] = {{u'.', u','}, {u',', u'.'}, {u',', u' '}, {u'.', u'\''}, {u',', QChar(0xA0)}};
    struct Row {
        const char* text; // '.' and ',' stand for the decimal and the thousand separator
        Extended value;
    };
    const Row rows[] = {
        {"-12.5", -12.5L}, {"12.", 12}, {"-.5", -0.5L}, {"1,234.5", 1234.5L}, {"-1,234", -1234},
        {"--5", -5},       {"-+5", -5}, {"+5", 5},      {"5-", -5},           {"(2.5)", -2.5L},
        {" 7 ", 7},        {"50%", 50}, {"-0", -0.0L},  {"1.5E-", 1.5L},      {"-1.5e3", -1500},
    };
    for (const Separators& s : separators) {
        const TOrvScopedValue decimal(FormatSettings.DecimalSeparator, s.decimal);
        const TOrvScopedValue thousand(FormatSettings.ThousandSeparator, s.thousand);
        for (const Row& row : rows) {
            QString text = Q(row.text);
            for (QChar& c : text)
                c = c == u'.' ? s.decimal : c == u',' ? s.thousand : c;
            Extended value = 99;
            bool ok = false;
            ParseFloatText(text, value, ok);
            EXPECT_TRUE(ok) << Utf8(text);
            EXPECT_EQ(value, row.value) << Utf8(text);
            // -0.0 equals 0.0, so the sign bit is checked on its own to catch "-0" read as
            // positive zero.
            EXPECT_EQ(std::signbit(value), std::signbit(row.value)) << Utf8(text);
        }
    }
}

TEST(ConvertFloatReading, FormattedTextReadsBack)
{
    std::mt19937_64 rng(5);
    for (int i = 0; i < 3000; ++i) {
        const Extended x = RandomExtended(rng);
        // Eighteen significant digits with the default separators. The read-back must equal
        // strtold of the same text, not necessarily x.
        const QString text = FloatToExpText(x, 17);
        bool overflow = false;
        EXPECT_EQ(TextToExtended(text), CStrtold(Utf8(text), overflow)) << Utf8(text);
    }
}

TEST(ConvertFloatReading, TextToExtendedFailures)
{
    // Without the raise switch, bad text gives 0 and the Def variants give the default.
    // TextToDoubleDef also returns the default for values beyond the double range.
    EXPECT_EQ(TextToExtended(Q("abc")), 0);
    EXPECT_EQ(TextToExtended(Q("")), 0);
    EXPECT_EQ(TextToExtendedDef(Q("abc"), 7), 7);
    EXPECT_EQ(TextToExtendedDef(Q("-"), 7), 7);
    EXPECT_EQ(TextToExtendedDef(Q("2.5"), 7), 2.5L);
    EXPECT_EQ(TextToDoubleDef(Q("1e400"), 3.0), 3.0);
    EXPECT_EQ(TextToDoubleDef(Q("-1.8e308"), 3.0), 3.0);
    EXPECT_EQ(TextToDoubleDef(Q("1.5e300"), 3.0), 1.5e300);
    EXPECT_EQ(TextToDoubleDef(Q("x"), 3.0), 3.0);
    // With the switch on, bad text throws EConvertError, while empty text throws EMathError with
    // its own message.
    const TOrvScopedValue raise(GlobalRaiseFloatErrors, true);
    EXPECT_THROW(TextToExtended(Q("abc")), EConvertError);
    EXPECT_THROW(TextToExtendedDef(Q("abc"), 7), EConvertError);
    try {
        TextToExtended(Q(""));
        ADD_FAILURE() << "empty text accepted";
    } catch (const EMathError& e) {
        EXPECT_EQ(e.Message(), Q("Invalid Value"));
    }
    // The switch does not affect texts that read correctly.
    EXPECT_EQ(TextToExtended(Q("12.")), 12);
}
