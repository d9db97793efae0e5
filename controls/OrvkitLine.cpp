/*
 * Line widgets that draw aliased and take no input, sharing colour and bounds through
 * TOrvCustomLine. Horizontal and vertical lines fill a band whose thickness is the widget's own
 * height or width, so their line width is their size. The diagonal line keeps its own width and
 * draws one pen stroke from corner to corner. Each setter stores its value and calls update(), and
 * painting resolves the colour through the current palette.
 */
#include <orvkit/controls/OrvkitLine.h>

#include <orvkit/core/OrvkitGlobals.h>
#include <orvkit/framework/OrvkitGeometry.h>

#include <QPainter>
#include <QPen>
#include <algorithm>

namespace orv {

namespace {

/// Widget sizes stay within what Qt lays out.
int ClampedWidth(int value)
{
    // Negative widths become 0, and widths above QWIDGETSIZE_MAX become that maximum.
    return std::clamp(value, 0, QWIDGETSIZE_MAX);
}

} // namespace

// ---- TOrvCustomLine

TOrvCustomLine::TOrvCustomLine(QWidget* parent, QSize size) : TOrvComponentT<QWidget>(parent)
{
    // Mouse events pass to the widgets beneath, and the line never takes focus.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(size);
}

QString TOrvCustomLine::Version() const
{
    return QString::fromLatin1(OrvkitVersion);
}

void TOrvCustomLine::SetLineColor(TColor value)
{
    if (value == fLineColor)
        return;
    fLineColor = value;
    update();
}

int TOrvCustomLine::Right() const
{
    // The sum saturates instead of overflowing int near the ends of the coordinate range.
    return SaturatedAdd(x(), width());
}

int TOrvCustomLine::Bottom() const
{
    return SaturatedAdd(y(), height());
}

void TOrvCustomLine::SetRight(int value)
{
    MoveRightTo(*this, value);
}

void TOrvCustomLine::SetBottom(int value)
{
    MoveBottomTo(*this, value);
}

QColor TOrvCustomLine::PenColor() const
{
    // System colours resolve against the palette at each paint, so a palette change shows at the
    // next repaint.
    return ColorToQColor(fLineColor, palette());
}

// ---- TOrvHLine

TOrvHLine::TOrvHLine(QWidget* parent) : TOrvCustomLine(parent, {65, 1}) {}

void TOrvHLine::SetLineWidth(int value)
{
    // The height is the line width, so setting it resizes the widget.
    resize(width(), ClampedWidth(value));
    update();
}

void TOrvHLine::paintEvent(QPaintEvent*)
{
    const int w = LineWidth();
    QPainter canvas(this);
    // The centre is w/2 and the band starts at w/2 - w/2 = 0, so for w = 3 it covers rows 0 to 2:
    // the whole height.
    canvas.fillRect(QRect(0, PenBandStart(w / 2, w), width(), w), PenColor());
}

// ---- TOrvVLine

TOrvVLine::TOrvVLine(QWidget* parent) : TOrvCustomLine(parent, {1, 65}) {}

void TOrvVLine::SetLineWidth(int value)
{
    resize(ClampedWidth(value), height());
    update();
}

void TOrvVLine::paintEvent(QPaintEvent*)
{
    const int w = LineWidth();
    QPainter canvas(this);
    canvas.fillRect(QRect(PenBandStart(w / 2, w), 0, w, height()), PenColor());
}

// ---- TOrvDLine

TOrvDLine::TOrvDLine(QWidget* parent) : TOrvCustomLine(parent, {65, 65}) {}

void TOrvDLine::SetLineWidth(int value)
{
    // The width is stored apart from the size; the widget is never resized here.
    const int width = ClampedWidth(value);
    if (width == fLineWidth)
        return;
    fLineWidth = width;
    update();
}

void TOrvDLine::SetLineDirection(TOrvLineDirection value)
{
    if (value == fLineDirection)
        return;
    fLineDirection = value;
    update();
}

void TOrvDLine::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    canvas.setRenderHint(QPainter::Antialiasing, false);
    // A pen of width 0 draws one pixel, as a width of 1 does; wider pens end square.
    QPen pen(PenColor(), std::min(fLineWidth, std::max(width(), height()) * 2 + 2));
    pen.setCapStyle(Qt::SquareCap);
    canvas.setPen(pen);
    // Inclining runs from the bottom-left pixel to the top-right one; declining runs from the
    // top-left pixel to the bottom-right one.
    if (fLineDirection == eldInclining)
        canvas.drawLine(QPoint(0, height() - 1), QPoint(width() - 1, 0));
    else
        canvas.drawLine(QPoint(0, 0), QPoint(width() - 1, height() - 1));
}

} // namespace orv
