/*
 * Turns a caption with "^" marks into drawable pieces and draws them in a label. MathSymbolFor
 * maps one key character to its symbol. MathCaptionGlyphs walks the caption and keeps one flag for
 * a pending mark, handing the character that follows a mark to MathSymbolFor. MathCaptionText
 * joins the pieces into the text a reader sees. The label recomputes its accessible name from that
 * text whenever the caption or the accelerator setting changes, sums per-piece advances for its
 * size hint, and draws the pieces side by side in DoDrawText.
 */
#include <orvkit/edits/OrvkitMathLabel.h>

#include <orvkit/controls/OrvkitItemDrawing.h>

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>

namespace orv {

namespace {

// Both members are single UTF-16 code units, so only a key inside the Basic Multilingual Plane can
// match an entry.
struct TSymbol {
    char16_t Key;
    char16_t Unicode;
};

// The signs of the symbol table, keyed by the character written after the mark.
constexpr TSymbol kSigns[] = {
    {u'>', u'\u2265'}, {u'<', u'\u2264'}, {u'&', u'\u221E'}, {u'=', u'\u2248'}, {u'/', u'\u00F7'},
    {u'*', u'\u00D7'}, {u'-', u'\u00B1'}, {u'%', u'\u00B0'}, {u'+', u'\u2260'}, {u'.', u'\u2022'},
    {u'!', u'\u2228'}, {u'@', u'\u2227'}, {u'{', u'\u2192'}, {u'}', u'\u2190'}, {u'(', u'\u2194'},
    {u'[', u'\u21D2'}, {u']', u'\u21D0'}, {u')', u'\u21D4'}, {u',', u'\u2026'}, {u'0', u'\u2205'},
    {u'1', u'\u222A'}, {u'2', u'\u2229'}, {u'3', u'\u2283'}, {u'4', u'\u2287'}, {u'5', u'\u2284'},
    {u'6', u'\u2282'}, {u'7', u'\u2286'}, {u'8', u'\u2208'}, {u'9', u'\u2209'},
};

// The Greek letters that the Latin letters "A" to "Z" and "a" to "z" stand for (C is chi,
// J theta, Q theta, V final sigma, j the phi symbol, v the pi symbol).
constexpr std::array<char16_t, 26> kGreekUpper = {
    u'\u0391', u'\u0392', u'\u03A7', u'\u0394', u'\u0395', u'\u03A6', u'\u0393', u'\u0397', u'\u0399',
    u'\u03D1', u'\u039A', u'\u039B', u'\u039C', u'\u039D', u'\u039F', u'\u03A0', u'\u0398', u'\u03A1',
    u'\u03A3', u'\u03A4', u'\u03A5', u'\u03C2', u'\u03A9', u'\u039E', u'\u03A8', u'\u0396',
};
constexpr std::array<char16_t, 26> kGreekLower = {
    u'\u03B1', u'\u03B2', u'\u03C7', u'\u03B4', u'\u03B5', u'\u03C6', u'\u03B3', u'\u03B7', u'\u03B9',
    u'\u03D5', u'\u03BA', u'\u03BB', u'\u03BC', u'\u03BD', u'\u03BF', u'\u03C0', u'\u03B8', u'\u03C1',
    u'\u03C3', u'\u03C4', u'\u03C5', u'\u03D6', u'\u03C9', u'\u03BE', u'\u03C8', u'\u03B6',
};

constexpr char16_t kAccelPrefix = u'&';

} // namespace

// Checks run in a fixed order: Latin letters, then the mark, then the sign table. A letter indexes
// its array by its offset, so "c" gives c - 'a' = 2 and returns kGreekLower[2].
QChar MathSymbolFor(QChar key)
{
    const char16_t c = key.unicode();
    if (c >= u'A' && c <= u'Z')
        return QChar(kGreekUpper[c - u'A']);
    if (c >= u'a' && c <= u'z')
        return QChar(kGreekLower[c - u'a']);
    if (c == kMathSymbolMark)
        return key;
    // This is a linear scan of the table, and the first matching key wins.
    for (const TSymbol& sign : kSigns)
        if (sign.Key == c)
            return QChar(sign.Unicode);
    // An unmatched key still yields one glyph, so a mistyped symbol keeps its place in the line.
    return QChar(u' ');
}

// Because the pending-mark branch runs before the accelerator check, "^&" gives its table sign
// even with showAccelChar. With showAccelChar, "x^a&" gives a plain "x", a symbol kGreekLower[0],
// and nothing for the "&". A trailing "^" only sets the flag, and the loop ends without adding a
// glyph.
QList<TOrvMathGlyph> MathCaptionGlyphs(const QString& caption, bool showAccelChar)
{
    QList<TOrvMathGlyph> glyphs;
    bool symbol = false;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (symbol) {
            symbol = false;
            // The mark written twice is the mark in the label's own font.
            glyphs.append({QString(MathSymbolFor(c)), c != kMathSymbolMark});
            // After a marked high surrogate, the next unit is taken along with it, so the pair
            // does not also appear as a second glyph.
            if (c.isHighSurrogate() && i + 1 < caption.size())
                ++i;
            continue;
        }
        if (c == kMathSymbolMark) {
            symbol = true;
            continue;
        }
        // Each "&" is dropped on its own, so "&&" also produces nothing.
        if (showAccelChar && c == kAccelPrefix)
            continue;
        // An unpaired surrogate falls through and becomes a one-unit glyph.
        if (c.isHighSurrogate() && i + 1 < caption.size() && caption.at(i + 1).isLowSurrogate()) {
            glyphs.append({caption.mid(i, 2), false});
            ++i;
            continue;
        }
        glyphs.append({QString(c), false});
    }
    return glyphs;
}

// The Symbol flag is lost here; "^^" reads as a single "^".
QString MathCaptionText(const QString& caption, bool showAccelChar)
{
    QString text;
    for (const TOrvMathGlyph& glyph : MathCaptionGlyphs(caption, showAccelChar))
        text += glyph.Text;
    return text;
}

TOrvMathLabel::TOrvMathLabel(QWidget* parent) : TOrvCustomLabel(parent)
{
    SetAutoSize(false);
    SetAlignment(taLeftJustify);
}

// The accessible name depends on the caption, so it is rebuilt after the base stores the new
// value.
void TOrvMathLabel::SetCaption(const QString& value)
{
    TOrvCustomLabel::SetCaption(value);
    UpdateAccessibleName();
}

// The accelerator setting decides whether "&" is read, so the name is rebuilt here too.
void TOrvMathLabel::SetShowAccelChar(bool value)
{
    TOrvCustomLabel::SetShowAccelChar(value);
    UpdateAccessibleName();
}

void TOrvMathLabel::UpdateAccessibleName()
{
    setAccessibleName(MathCaptionText(text(), ShowAccelChar()));
}

// The width is a sum of per-piece advances, which matches the way DoDrawText steps from piece to
// piece. Measuring the whole string at once could differ by kerning.
QSize TOrvMathLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    QString shown = MathCaptionText(text(), ShowAccelChar());
    // An empty caption is measured as one blank, so the label keeps a line's height.
    if (shown.isEmpty())
        shown = QStringLiteral(" ");
    int width = 0;
    for (const TOrvMathGlyph& glyph : MathCaptionGlyphs(shown, false))
        width += metrics.horizontalAdvance(glyph.Text);
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right() + 2, metrics.height() + margins.top() + margins.bottom() + 2};
}

// Only the caller's vertical alignment survives. Each piece gets its own rectangle at least 1 px
// wide, so a zero-advance glyph still gets a non-empty place. Drawing stops once the left edge
// passes area.right(), but a piece that straddles that edge is still passed to DrawStyledText.
void TOrvMathLabel::DoDrawText(QPainter& canvas, const QRect& area, const QString& text, int flags)
{
    const QFontMetrics metrics(font());
    const QColor color = TextColor();
    // One character at a time, so no accelerator or wrapping rule of the whole text applies.
    flags = (flags & Qt::AlignVertical_Mask) | Qt::AlignLeft | Qt::TextSingleLine;
    // The style is worked out once and reused for every piece.
    const TFontStyles style = FontStyleOf(font());
    int left = area.left();
    for (const TOrvMathGlyph& glyph : MathCaptionGlyphs(text, ShowAccelChar())) {
        if (left > area.right())
            break;
        const int width = metrics.horizontalAdvance(glyph.Text);
        const QRect place(left, area.top(), std::max(width, 1), area.height());
        DrawStyledText(canvas, place, glyph.Text, style, color, LabelStyle(), flags, palette());
        left += width;
    }
}

} // namespace orv
