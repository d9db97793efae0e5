/*
 * Draws simple outline pictures for the exit, cancel, copy, paste and backspace buttons and packs
 * them into a QIcon. CalcOpIcon turns away other operations and picks a pen width. GlyphImage
 * paints one transparent 16-pixel pixmap per operation and colour and keeps it in Qt's shared
 * pixmap cache. DrawGlyph holds the coordinates of each shape.
 */
#include <orvkit/calculators/OrvkitCalcGlyphs.h>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

namespace orv {

namespace {

// Pixmap side in pixels; all of DrawGlyph's coordinates lie inside this 16 by 16 square.
constexpr int kSize = 16;

// Draws strokes only, with the painter's pen and no brush; an operation without a case draws
// nothing.
void DrawGlyph(QPainter& p, TOrvCalcOp op)
{
    switch (op) {
    case copExit: // a tick: take the result
        p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
        break;
    case copCancel: // a cross: leave without it
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case copCopy: // two sheets
        p.drawRect(QRectF(2.5, 2.5, 7, 8));
        p.drawRect(QRectF(6.5, 5.5, 7, 8));
        break;
    case copPaste: { // a board with a clip and a sheet on it
        p.drawRect(QRectF(2.5, 3.5, 9, 10));
        p.drawRect(QRectF(5.5, 1.5, 3, 3));
        p.drawRect(QRectF(8.5, 7.5, 5, 6));
        break;
    }
    case copBackspace: { // a key pointing left with a cross on it
        QPainterPath path;
        path.moveTo(1.5, 8);
        path.lineTo(5.5, 3.5);
        path.lineTo(14.5, 3.5);
        path.lineTo(14.5, 12.5);
        path.lineTo(5.5, 12.5);
        path.closeSubpath();
        p.drawPath(path);
        p.drawLine(QPointF(7.5, 6), QPointF(11.5, 10));
        p.drawLine(QPointF(11.5, 6), QPointF(7.5, 10));
        break;
    }
    default:
        break;
    }
}

QPixmap GlyphImage(TOrvCalcOp op, const QColor& ink, qreal width)
{
    // Every window draws the same few pictures: Qt's pixmap cache keeps them.
    const QString key = QStringLiteral("orvcalc:%1:%2").arg(int(op)).arg(ink.rgba(), 0, 16);
    QPixmap pixmap;
    // The key leaves out the pen width, because CalcOpIcon derives the width from the operation
    // alone, so one operation and colour always give the same image.
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(kSize, kSize);
    // A new QPixmap's contents are undefined, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    DrawGlyph(p, op);
    // Painting must end before the pixmap is cached and returned.
    p.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

QIcon CalcOpIcon(TOrvCalcOp op, const QPalette& palette)
{
    // These are the operations DrawGlyph has a picture for; any other gets a null icon rather than
    // a blank picture.
    if (op != copExit && op != copCancel && op != copCopy && op != copPaste && op != copBackspace)
        return {};
    const qreal width = (op == copExit || op == copCancel) ? 2.0 : 1.2;
    QIcon icon;
    icon.addPixmap(GlyphImage(op, palette.color(QPalette::Active, QPalette::ButtonText), width), QIcon::Normal);
    icon.addPixmap(GlyphImage(op, palette.color(QPalette::Disabled, QPalette::ButtonText), width), QIcon::Disabled);
    // Active mode reuses the Normal colour, so this call is a cache hit on the first image.
    icon.addPixmap(GlyphImage(op, palette.color(QPalette::Active, QPalette::ButtonText), width), QIcon::Active);
    return icon;
}

} // namespace orv
