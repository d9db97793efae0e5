#include <orvkit/framework/OrvkitContrast.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace orv {

namespace {

// Mixing with black or white keeps the hue: every channel moves by the same fraction.
QColor Mix(const QColor& from, const QColor& to, double t)
{
    const auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

double Linear(double v)
{
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Every control works out its colours when it is made, so the common 8-bit channels are
// read from a table rather than through pow.
double LinearChannel(ushort channel16)
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (size_t i = 0; i < t.size(); ++i)
            t[i] = Linear(double(i) / 255.0);
        return t;
    }();
    const ushort channel8 = channel16 / 257;
    return channel8 * 257 == channel16 ? table[channel8] : Linear(channel16 / 65535.0);
}

// The least move towards black or white that reaches the ratio, or the end of the way.
template <class TContrast>
QColor Moved(const QColor& rgb, double ratio, const TContrast& contrastWith)
{
    const QColor black(Qt::black), white(Qt::white);
    const QColor target = contrastWith(black) >= contrastWith(white) ? black : white;
    const double most = contrastWith(target);
    if (most < ratio)
        return target;
    // A moved colour goes a little past the ratio: smoothed glyph edges blend it with the
    // background, and thin strokes would fall short of a colour exactly at the limit.
    ratio = std::min(ratio + kSmoothingMargin, most);
    // The least move towards the target that reaches the ratio.
    double low = 0, high = 1;
    for (int i = 0; i < 16; ++i) {
        const double mid = (low + high) / 2;
        (contrastWith(Mix(rgb, target, mid)) >= ratio ? high : low) = mid;
    }
    return Mix(rgb, target, high);
}

} // namespace

double RelativeLuminance(const QColor& color)
{
    const QRgba64 c = color.rgba64();
    return 0.2126 * LinearChannel(c.red()) + 0.7152 * LinearChannel(c.green()) + 0.0722 * LinearChannel(c.blue());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& color, const QColor& other, double ratio)
{
    // Every control works this out when it is made (the style's selection colours are often
    // short), so the other colour's luminance is taken once for the whole search.
    const double otherLuminance = RelativeLuminance(other);
    const auto contrastWith = [otherLuminance](const QColor& c) {
        const double l = RelativeLuminance(c);
        return (std::max(l, otherLuminance) + 0.05) / (std::min(l, otherLuminance) + 0.05);
    };
    const QColor rgb = color.toRgb();
    if (contrastWith(rgb) >= ratio)
        return rgb;
    // Controls made together mostly ask the same question (the style's selection colours).
    struct TLast {
        QRgba64 color, other;
        double ratio = 0;
        QColor answer;
    };
    thread_local TLast last;
    if (last.answer.isValid() && last.color == rgb.rgba64() && last.other == other.rgba64() && last.ratio == ratio)
        return last.answer;
    last = {rgb.rgba64(), other.rgba64(), ratio, Moved(rgb, ratio, contrastWith)};
    return last.answer;
}

TOrvTextColors ReadablePair(const TOrvTextColors& colors, double ratio, bool backgroundMoves, bool textMoves)
{
    TOrvTextColors result = colors;
    // A see-through colour shows what lies below it, which the pair does not know.
    if (result.Text.alpha() != 255 || result.Background.alpha() != 255 ||
        ContrastRatio(result.Text, result.Background) >= ratio)
        return result;
    if (backgroundMoves)
        result.Background = ReadableOn(result.Background, result.Text, ratio);
    if (textMoves)
        result.Text = ReadableOn(result.Text, result.Background, ratio);
    return result;
}

} // namespace orv
