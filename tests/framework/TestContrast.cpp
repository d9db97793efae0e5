/*
 * Tests the contrast helpers: the ratio and luminance they measure, ReadableOn moving one colour
 * until it reads on another, TextContrastFor raising the ratio for small text, and ReadablePair
 * choosing whether background or text moves. Most checks run over a table of cases and stream each
 * case's name or size into the failure message.
 */
#include <orvkit/framework/OrvkitContrast.h>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(Contrast, RatiosAsTheGuidelinesMeasureThem)
{
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    // Grey 0x76 lands just above the 4.5 used in later cases, so it works as a boundary value.
    EXPECT_NEAR(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(0xFF, 0, 0), Qt::white), 4.0, 0.01);
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::red, Qt::blue), ContrastRatio(Qt::blue, Qt::red));
    EXPECT_NEAR(RelativeLuminance(Qt::white), 1.0, 1e-9);
    EXPECT_NEAR(RelativeLuminance(Qt::black), 0.0, 1e-9);
}

// A colour moves the least, keeps its hue, and reaches the ratio whenever black or white can.
TEST(Contrast, ReadableColoursMoveTheLeastAndKeepTheirHue)
{
    const QColor ivory(0xF0, 0xFF, 0xFF), lightYellow(0xFF, 0xFF, 0x80), aqua(0x00, 0xFF, 0xFF);
    const QColor darkBase(0x1E, 0x1E, 0x20), lightText(0xE6, 0xE6, 0xE6), face(0xEF, 0xEF, 0xEF);
    const struct {
        const char* name;
        QColor color, other;
        double ratio;
    } cases[] = {
        {"grey text on a face, 3:1", QColor(0xB8, 0xB8, 0xB8), face, 3.0},
        {"grey text on a face, 4.5:1", QColor(0xB8, 0xB8, 0xB8), face, 4.5},
        {"grey text on a dark base", QColor(0x50, 0x50, 0x50), darkBase, 4.5},
        {"ivory background under light text", ivory, lightText, 4.5},
        {"light yellow background under light text", lightYellow, lightText, 4.5},
        {"aqua background under light text", aqua, lightText, 4.5},
        {"highlight as text on a face", QColor(0x30, 0x8C, 0xC6), face, 4.5},
        {"red text on a dark base", QColor(0x80, 0, 0), darkBase, 4.5},
    };
    for (const auto& c : cases) {
        const QColor readable = ReadableOn(c.color, c.other, c.ratio);
        EXPECT_GE(ContrastRatio(readable, c.other), c.ratio) << c.name;
        // The upper bound proves the colour moved only as far as needed: it may overshoot by
        // kSmoothingMargin plus a 0.1 tolerance, no more.
        EXPECT_LT(ContrastRatio(readable, c.other), c.ratio + kSmoothingMargin + 0.1) << c.name << ": the least move";
        // Hue is compared only for clearly saturated colours, since the hue of a near-grey colour
        // is unstable and Qt reports -1 for pure grey.
        if (c.color.hsvSaturation() > 40) {
            EXPECT_NEAR(readable.hsvHue(), c.color.hsvHue(), 3) << c.name << ": same hue";
        }
    }
    EXPECT_EQ(ReadableOn(Qt::black, Qt::white, 4.5), QColor(Qt::black)) << "readable colours stay";
    // No colour reaches 21:1 on mid grey: the end that stands further from it is the best there is.
    EXPECT_EQ(ReadableOn(QColor(0x80, 0x80, 0x80), QColor(0x76, 0x76, 0x76), 21.0), QColor(Qt::black));
    EXPECT_EQ(ReadableOn(QColor(0x80, 0x80, 0x80), QColor(0x60, 0x60, 0x60), 21.0), QColor(Qt::white));
}

// Text whose strokes are thinner than a pixel asks for more; a size not known asks for no more.
TEST(Contrast, SmallTextNeedsMore)
{
    const struct {
        int pixels;
        bool small;
    } cases[] = {{1, true},   {kSmallTextPixels, true}, {kSmallTextPixels + 1, false},
                 {32, false}, {0, false},                {-1, false}};
    for (const auto& c : cases)
        for (const bool enabled : {true, false}) {
            // The one-argument call is the baseline, and both enabled states get the same
            // kSmallTextExtra.
            const double plain = TextContrastFor(enabled);
            EXPECT_EQ(TextContrastFor(enabled, c.pixels), c.small ? plain + kSmallTextExtra : plain)
                << c.pixels << " px, " << (enabled ? "enabled" : "disabled");
        }
    // Even with the extra added, disabled text must stay below enabled text.
    EXPECT_LT(TextContrastFor(false, kSmallTextPixels), TextContrastFor(true, kSmallTextPixels))
        << "small disabled text still reads as disabled";
}

// The pair moves only what may move, the background first.
TEST(Contrast, ReadablePairMovesWhatMayMove)
{
    const QColor ivory(0xF0, 0xFF, 0xFF), lightText(0xE6, 0xE6, 0xE6);
    const TOrvTextColors start{ivory, lightText};
    // When both may move only the background does; the text moves only when the background is
    // locked.
    const struct {
        const char* name;
        bool background, text;
        bool backgroundMoved, textMoved;
    } cases[] = {
        {"both may", true, true, true, false},
        {"only the text", false, true, false, true},
        {"neither: drawn as set", false, false, false, false},
    };
    for (const auto& c : cases) {
        const TOrvTextColors drawn = ReadablePair(start, kTextContrast, c.background, c.text);
        EXPECT_EQ(drawn.Background != ivory, c.backgroundMoved) << c.name;
        EXPECT_EQ(drawn.Text != lightText, c.textMoved) << c.name;
        // With neither movable the pair is drawn as set, so no ratio is promised.
        if (c.background || c.text) {
            EXPECT_GE(ContrastRatio(drawn.Text, drawn.Background), kTextContrast) << c.name;
        }
    }
    // A pair that already reads is returned unchanged even when both may move.
    const TOrvTextColors readable{Qt::white, Qt::black};
    const TOrvTextColors kept = ReadablePair(readable, kTextContrast, true, true);
    EXPECT_EQ(kept.Background, QColor(Qt::white));
    EXPECT_EQ(kept.Text, QColor(Qt::black));
    // A transparent background hides what lies beneath, so the text is left as set.
    const TOrvTextColors seeThrough{QColor(Qt::transparent), lightText};
    EXPECT_EQ(ReadablePair(seeThrough, kTextContrast, true, true).Text, lightText) << "what lies below is unknown";
}

} // namespace
} // namespace orv
