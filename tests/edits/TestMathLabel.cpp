/*
 * Tests the math label, whose caption marks symbols with a caret: the caret and the next character
 * become one Unicode symbol, both in the text it reports and in what it draws. The tests check the
 * symbol table and the glyph split that tells symbols from plain text. They also check that
 * drawing matches the same symbols typed directly, that the shadow styles differ, and the default
 * sizing.
 */
#include <orvkit/edits/OrvkitMathLabel.h>

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(MathLabel, SymbolsReadAsUnicode)
{
    const struct {
        const char* caption;
        const char* shown;
    } rows[] = {
        {"A = B ^- ^m ^* ^s ^/ ^p", "A = B ± μ × σ ÷ π"},
        {"If X ^< Y and Y < ^& then k1, ^, , kn", "If X ≤ Y and Y < ∞ then k1, … , kn"},
        {"ki ^8 B ^1 C", "ki ∈ B ∪ C"},
        {"^a^b^c^V^v^J^j", "αβχςϖϑϕ"},
        {"^>^=^+^%^.^!^@", "≥≈≠°•∨∧"},
        {"^{^}^(^[^]^)", "→←↔⇒⇐⇔"},
        {"^0^2^3^4^5^6^7^9", "∅∩⊃⊇⊄⊂⊆∉"},
        {"a^^b", "a^b"},
        {"end^", "end"},
        {"^~x", " x"},
        {"", ""},
    };
    // A doubled caret gives a literal caret, a caret at the end is dropped, and an empty caption
    // stays empty.
    for (const auto& row : rows)
        EXPECT_EQ(MathCaptionText(QString::fromUtf8(row.caption), true), QString::fromUtf8(row.shown)) << row.caption;
}

TEST(MathLabel, MarkedCharactersAreSymbolsButTheDoubledMarkIsNot)
{
    // The doubled caret yields a plain glyph, not a symbol. With the flag true the trailing &
    // yields no glyph, while with it false "R&D" keeps its & and only ^& becomes a symbol.
    const QList<TOrvMathGlyph> glyphs = MathCaptionGlyphs(QStringLiteral("x^p^^&"), true);
    const QList<TOrvMathGlyph> expected = {
        {QStringLiteral("x"), false}, {QStringLiteral("π"), true}, {QStringLiteral("^"), false}};
    EXPECT_EQ(glyphs, expected);
    EXPECT_EQ(MathCaptionText(QStringLiteral("R&D ^&"), false), QStringLiteral("R&D ∞"));
}

TEST(MathLabel, AccessibleNameIsTheCaptionAsRead)
{
    TOrvMathLabel label;
    label.SetCaption(QStringLiteral("x ^> 0"));
    EXPECT_EQ(label.accessibleName(), QStringLiteral("x ≥ 0"));
    EXPECT_EQ(label.Caption(), QStringLiteral("x ^> 0"));
}

// Every label is grabbed at one fixed size so that images can be compared pixel for pixel.
QImage Drawn(TOrvMathLabel& label)
{
    label.resize(120, 30);
    return label.grab().toImage();
}

TEST(MathLabel, SymbolsAreDrawnInTheLabelsOwnFont)
{
    // A marked letter draws exactly as its Greek letter typed into the caption would.
    TOrvMathLabel marked;
    marked.SetCaption(QStringLiteral("A ^p ^* ^8"));
    TOrvMathLabel typed;
    typed.SetCaption(QStringLiteral("A π × ∈"));
    // Equal images show that the marked symbols are drawn in the label's own font, while the plain
    // letters p, * and 8 draw differently.
    EXPECT_EQ(Drawn(marked), Drawn(typed));
    TOrvMathLabel other;
    other.SetCaption(QStringLiteral("A p * 8"));
    EXPECT_NE(Drawn(marked), Drawn(other));
}

TEST(MathLabel, RaisedAndSunkenStylesAddTheirShadows)
{
    TOrvMathLabel normal;
    normal.SetCaption(QStringLiteral("^S x"));
    TOrvMathLabel raised;
    raised.SetCaption(QStringLiteral("^S x"));
    raised.SetLabelStyle(elsRaised);
    TOrvMathLabel sunken;
    sunken.SetCaption(QStringLiteral("^S x"));
    sunken.SetLabelStyle(elsSunken);
    const QImage plain = Drawn(normal);
    // Each style draws its own shadows, so all three images differ.
    EXPECT_NE(plain, Drawn(raised));
    EXPECT_NE(plain, Drawn(sunken));
    EXPECT_NE(Drawn(raised), Drawn(sunken));
}

TEST(MathLabel, NewLabelsAreLeftAlignedWithoutAutoSize)
{
    TOrvMathLabel label;
    // A caption change leaves the size alone until AutoSize is turned on, which resizes the label
    // to its size hint.
    EXPECT_FALSE(label.AutoSize());
    EXPECT_EQ(label.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    const QSize before = label.size();
    label.SetCaption(QStringLiteral("a much longer caption than before"));
    EXPECT_EQ(label.size(), before);
    label.SetAutoSize(true);
    EXPECT_EQ(label.size(), label.sizeHint());
    EXPECT_GT(label.sizeHint().height(), 0);
}

} // namespace
} // namespace orv
