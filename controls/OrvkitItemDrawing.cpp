/*
 * Works out where the mark, caption and focus outline of a check box or radio button go, and the
 * Qt flags for its caption. It also lays out the item grid of a group and paints frames, tick or
 * cross marks and shadowed text with a QPainter. Every rectangle is built through EdgeRectOf, so
 * mark, caption and focus outline share their edges. The painting functions save and restore the
 * painter.
 */
#include <orvkit/controls/OrvkitItemDrawing.h>

#include <orvkit/framework/OrvkitColors.h>

#include <algorithm>

namespace orv {

QRect EdgeRectOf(int left, int top, int right, int bottom)
{
    // Width and height are plain differences, so EdgeRectOf(2, 3, 10, 8) is 8 wide and 5 high and
    // its right and bottom edges lie outside it.
    return QRect(left, top, right - left, bottom - top);
}

QRect ItemMarkRect(const TOrvItemGeometry& g)
{
    // With ClientHeight 20 and MarkWidth 12, top is (20 - 12 - 2) / 2 + 1 = 4 and bottom is 17,
    // giving a rectangle 12 wide and 13 high.
    const int top = (g.ClientHeight - g.MarkWidth - 2) / 2 + 1;
    const int bottom = top + g.MarkWidth + 1;
    if (g.CaptionLeft) {
        // With ClientWidth 100 and no margin or inset, the mark runs from 87 to 99.
        const int right = g.ClientWidth - g.MarkMargin - g.Inset - 1;
        return EdgeRectOf(right - g.MarkWidth, top, right, bottom);
    }
    const int left = g.MarkMargin + g.Inset + 1;
    return EdgeRectOf(left, top, left + g.MarkWidth, bottom);
}

namespace {

int VerticalInset(const TOrvItemGeometry& g)
{
    // Only a wrapping caption keeps clear of the frame at top and bottom; a single line is centred
    // over the whole height.
    return g.WordWrap ? g.Inset : 0;
}

} // namespace

QRect ItemCaptionRect(const TOrvItemGeometry& g)
{
    const int h = g.Inset;
    const int v = VerticalInset(g);
    // With the defaults this is 12 + 5 + 0 + 0, so a caption beside a left-hand mark starts at x
    // 17.
    const int beside = g.MarkWidth + g.CaptionGap + h + g.MarkMargin;
    if (g.CaptionLeft)
        return EdgeRectOf(h, v, g.ClientWidth - beside, g.ClientHeight - v);
    return EdgeRectOf(beside, v, g.ClientWidth - h, g.ClientHeight - v);
}

QRect ItemFocusRect(const TOrvItemGeometry& g, QSize text)
{
    const int h = g.Inset;
    const int v = VerticalInset(g);
    const int beside = g.MarkWidth + g.CaptionGap + h + g.MarkMargin;
    int left = 0;
    int right = 0;
    if (g.CaptionLeft) {
        // The outline overhangs the caption by 2 pixels on the mark side and reaches the text
        // width plus 4 away from it, but never past the inset edge.
        right = g.ClientWidth - beside + 2;
        left = std::max(h, right - text.width() - 4);
    } else {
        left = beside - 2;
        right = std::min(g.ClientWidth - h, left + text.width() + 4);
    }
    int top = v + 1;
    int bottom = g.ClientHeight - v - 1;
    if (!g.WordWrap) {
        // With ClientHeight 20 and text height 14, top is max(1, 2) = 2 and bottom is min(19, 18)
        // = 18.
        top = std::max(top, (g.ClientHeight - text.height() - 2) / 2);
        bottom = std::min(bottom, top + text.height() + 2);
    }
    return EdgeRectOf(left, top, right, bottom);
}

int ItemCaptionFlags(const TOrvItemGeometry& g)
{
    // Absolute: the caption rectangle is already mirrored, the text keeps to the mark's side.
    int flags = Qt::TextShowMnemonic | Qt::AlignAbsolute | (g.CaptionLeft ? Qt::AlignRight : Qt::AlignLeft);
    if (g.WordWrap)
        flags |= Qt::TextWordWrap | Qt::AlignTop;
    else
        flags |= Qt::TextSingleLine | Qt::AlignVCenter;
    return flags;
}

void DrawControlFrame(QPainter& canvas, const QRect& rect, TOrvFrameStyle style, int borderSize,
                      const QColor& frameColor, const QColor& background, const QPalette& palette)
{
    const QColor highlight = ColorToQColor(clBtnHighlight, palette);
    const QColor shadow = ColorToQColor(clBtnShadow, palette);
    switch (style) {
    case efsNone:
        break;
    case efsSimple:
        Frame3D(canvas, rect, frameColor, frameColor, borderSize);
        break;
    case efsRaised:
        Frame3D(canvas, rect, highlight, shadow, borderSize);
        break;
    case efsSunken:
        Frame3D(canvas, rect, shadow, highlight, borderSize);
        break;
    case efsRound: {
        // Only the round style fills with the background.
        canvas.save();
        QPen pen(frameColor);
        pen.setWidth(borderSize);
        canvas.setPen(pen);
        canvas.setBrush(background);
        canvas.setRenderHint(QPainter::Antialiasing);
        // Pulling the outline in by half the pen width keeps the whole stroke inside rect.
        const qreal half = borderSize / 2.0;
        canvas.drawRoundedRect(QRectF(rect).adjusted(half, half, -half, -half), 7.5, 7.5);
        canvas.restore();
        break;
    }
    }
}

void DrawCheckMark(QPainter& canvas, const QRect& box, TOrvCheckStyle style, const QColor& color)
{
    const int w = box.width();
    const int left = box.left();
    const int top = box.top();
    const int right = box.left() + box.width();
    const int bottom = box.top() + box.height();
    canvas.save();
    if (style == ecsTick) {
        canvas.setPen(QPen(color, 1));
        const int kneeX = left + w / 4 + 2;
        const int endY = bottom - 2 - (right - kneeX);
        // Each arm climbs at about 45 degrees, and the pair is drawn w / 6 + 1 times, one pixel
        // higher each time, to thicken it; a 12-pixel box puts the knee at left + 5 and makes
        // three passes.
        for (int i = 0; i <= w / 6; ++i) {
            const QPoint knee(kneeX, bottom - 2 - i);
            canvas.drawLine(QPoint(left + 2, bottom - 2 - w / 4 - i), knee);
            canvas.drawLine(knee, QPoint(right - 1, endY - i));
        }
    } else {
        // The pen widens by one pixel for every 16 pixels of box, and each diagonal gets two
        // copies nudged one pixel inwards.
        QPen pen(color, w / 16 + 1);
        pen.setCapStyle(Qt::FlatCap);
        canvas.setPen(pen);
        const QLine lines[] = {
            {left + 1, top + 1, right - 1, bottom - 1}, {left + 1, top + 2, right - 1, bottom - 2},
            {left + 2, top + 1, right - 2, bottom - 1}, {right - 1, top + 1, left + 1, bottom - 1},
            {right - 1, top + 2, left + 1, bottom - 2}, {right - 2, top + 1, left + 2, bottom - 1},
        };
        for (const QLine& line : lines)
            canvas.drawLine(line);
    }
    canvas.restore();
}

void DrawStyledText(QPainter& canvas, const QRect& rect, const QString& text, TFontStyles fontStyle,
                    const QColor& color, TOrvLabelStyle style, int flags, const QPalette& palette,
                    TOrvLaidOutText* kept)
{
    canvas.save();
    QFont font = canvas.font();
    ApplyFontStyle(font, fontStyle);
    canvas.setFont(font);
    const QColor highlight = ColorToQColor(clBtnHighlight, palette);
    const QColor shadow = ColorToQColor(clBtnShadow, palette);
    auto drawAt = [&](int dx, int dy, const QColor& c) {
        canvas.setPen(c);
        if (kept)
            kept->Draw(canvas, rect.translated(dx, dy), flags, text);
        else
            canvas.drawText(rect.translated(dx, dy), flags, text);
    };
    // Both offset copies are drawn before the text itself, so the text covers their middle; raised
    // puts the shadow below right, sunken puts the highlight there.
    if (style == elsRaised) {
        drawAt(1, 1, shadow);
        drawAt(-1, -1, highlight);
    } else if (style == elsSunken) {
        drawAt(1, 1, highlight);
        drawAt(-1, -1, shadow);
    }
    drawAt(0, 0, color);
    canvas.restore();
}

std::vector<QRect> LayoutItemRects(const TOrvItemLayout& layout)
{
    std::vector<QRect> rects;
    if (layout.Count <= 0)
        return rects;
    // Count 5 in 2 columns gives 3 rows: items 0 to 2 fill the first column, and items 3 and 4
    // fill the second.
    const int columns = std::clamp(layout.Columns, 1, 16);
    const int rows = (layout.Count + columns - 1) / columns;
    const int colW = (layout.Width - 2 * layout.ItemMargin) / columns;
    int avail = 0;
    int top = 0;
    if (layout.HasCaption) {
        // Height 100, TextHeight 15 and 3 rows give avail 80, rowH 26, top 15 + (80 % 3) / 2 = 16,
        // and then 17 after TopMargin 1.
        avail = layout.Height - layout.TextHeight - 5;
        top = layout.TextHeight + (avail % rows) / 2;
    } else {
        avail = layout.Height - 6;
        top = (avail % rows) / 2;
    }
    top += layout.TopMargin;
    const int rowH = avail / rows;
    rects.reserve(size_t(layout.Count));
    for (int i = 0; i < layout.Count; ++i) {
        const int column = i / rows;
        const int left = layout.ItemMargin + column * colW + 2;
        // Mirrored as a whole: the margins swap sides with the columns.
        const int x = layout.RightToLeft ? layout.Width - left - std::max(colW, 0) : left;
        rects.emplace_back(x, (i % rows) * rowH + top, std::max(colW, 0), std::max(rowH, 0));
    }
    return rects;
}

} // namespace orv
