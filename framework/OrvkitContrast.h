#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <QColor>

ORVKIT_EXPORT_BEGIN
namespace orv {

// Text contrast as the accessibility guidelines measure it, and the colour moves that
// keep a text readable when a palette would break it. Every move keeps the hue: a colour
// only goes towards black or white.

/// What a text needs against its background: 4.5:1, or 3:1 for disabled (greyed) text.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kDisabledTextContrast = 3.0;
inline constexpr double TextContrastFor(bool enabled) { return enabled ? kTextContrast : kDisabledTextContrast; }
/// How far past the ratio a colour that has to move goes: smoothed glyph edges blend it
/// with the background, and the cores of thin strokes fall a few tenths short of a colour
/// exactly at the limit.
inline constexpr double kSmoothingMargin = 0.5;
/// Text this many pixels high or smaller (8 pt on a common screen) has strokes thinner than
/// a pixel: hardly any of its pixels show the full colour, so it needs more contrast.
inline constexpr int kSmallTextPixels = 11;
inline constexpr double kSmallTextExtra = 1.0;
/// What a text `pixelSize` pixels high needs against its background.
inline constexpr double TextContrastFor(bool enabled, int pixelSize)
{
    return TextContrastFor(enabled) + (pixelSize > 0 && pixelSize <= kSmallTextPixels ? kSmallTextExtra : 0.0);
}

/// The relative luminance of an sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(const QColor& color);
/// The contrast of two colours, 1 to 21; the order does not matter.
double ContrastRatio(const QColor& a, const QColor& b);

/// `color` itself when it has at least `ratio` against `other`, else the colour of the same
/// hue nearest to it, towards black or white (whichever stands further from `other`), that
/// has it (or comes closest when none can). Works for a text against its background and for
/// a background against its text alike.
QColor ReadableOn(const QColor& color, const QColor& other, double ratio);

/// A text and the background it is drawn on.
struct TOrvTextColors {
    QColor Background;
    QColor Text;
};

/// The colours to draw when the pair falls short of `ratio`: first the background moves (if
/// `backgroundMoves`), keeping as much of its own look as it can, then the text (if
/// `textMoves`). A colour that may not move is drawn as it is.
TOrvTextColors ReadablePair(const TOrvTextColors& colors, double ratio, bool backgroundMoves, bool textMoves);

} // namespace orv
ORVKIT_EXPORT_END
