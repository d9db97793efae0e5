#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/core/OrvkitFractions.h>
#include <orvkit/core/OrvkitGlobals.h>

#include <QString>
#include <cstdint>

ORVKIT_EXPORT_BEGIN
namespace orv {

// The rules of the mixed-fraction edit that need no window: reading its text, the
// fraction of a float, and the expression form.

/// The largest magnitude a part of a mixed fraction holds.
inline constexpr uint32_t kMaxFractionPart = UINT32_MAX;

/// What a fraction edit's text holds: a mixed fraction, or a decimal number that the edit
/// turns into one.
struct TOrvFractReading {
    /// The text held the decimal separator; Float is the number, Fraction unset.
    bool Decimal = false;
    TOrvMixedFraction Fraction;
    Extended Float = 0;
};

/// Reads a fraction edit's text under the format settings in force. A text with the
/// decimal separator is a decimal number; any other is "w n/d", "n/d", "w n" or "w" with an
/// optional sign in front and thousands separators in the numbers; an empty denominator
/// counts as 1, empty text is 0, and zero is never negative. Raises "Denominator cannot be
/// 0" for a zero denominator, the bounds message of the numeric edits for a number that
/// does not fit its 32-bit part (also a decimal number beyond the largest whole part), and
/// "'text' is not a valid fraction" (or the float reader's message) for anything else.
TOrvFractReading ReadFractText(const QString& text);

/// The mixed fraction of `x` to `digits` digits (FloatToMixed), when `x` has one: finite
/// and with a whole part within 32 bits.
bool FloatToMixedChecked(Extended x, uint8_t digits, TOrvMixedFraction& m);

/// The mixed fraction of `x`, raising the bounds message when it has none.
TOrvMixedFraction FloatToMixedOrRaise(Extended x, uint8_t digits);

/// The largest denominator of the fraction edit's panel: its denominator edit holds a
/// positive 32-bit integer.
inline constexpr int32_t kMaxPanelDenominator = INT32_MAX;

/// FloatToFraction with 9 digits, or with the most digits below 9 whose reduced fraction
/// has a 32-bit numerator (1/3 gives 333333333/1000000000, 3.123456789 3123456789 is too
/// large and gives 312345679/100000000). Raises the bounds message of the numeric edits for
/// a value without one (beyond the 32-bit numerator, or not finite).
TOrvFraction FloatToFittingFraction(Extended x);

/// MixedToText without the blank-when-zero and plus-sign switches: the form the edit keeps
/// its expression in, which TextToMixed and ReadFractText read back as the same fraction.
QString MixedExpression(const TOrvMixedFraction& m);

/// Raises "Denominator cannot be 0" (EMathError).
[[noreturn]] void RaiseZeroDenominator();

} // namespace orv
ORVKIT_EXPORT_END
