/*
 * A QLabel that paints its own text and shrinks the font one pixel at a time until the text fits
 * the contents width less both margins. It stops at 7 pixels even when the text is still too wide.
 */
#include <orvkit/calculators/OrvkitCalcDisplay.h>

#include <QPainter>
#include <QStyle>

namespace orv {

namespace {
constexpr int kMinPixelSize = 7;
}

TOrvCalcDisplay::TOrvCalcDisplay(QWidget* parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setMargin(3);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
}

// Starts from the font's pixel size, or from the size QFontInfo resolves for a point-sized font.
// For example, 16 pixels that do not fit are tried as 15, then 14, and so on, returning the first
// size that fits or 7.
int TOrvCalcDisplay::ShownPixelSize() const
{
    QFont f = font();
    int size = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    const int room = contentsRect().width() - 2 * margin();
    while (size > kMinPixelSize) {
        f.setPixelSize(size);
        if (QFontMetrics(f).horizontalAdvance(text()) <= room)
            break;
        --size;
    }
    return size;
}

void TOrvCalcDisplay::paintEvent(QPaintEvent* event)
{
    // QFrame's handler draws only the sunken panel, so the label's own text painting is bypassed
    // and the text is not drawn twice.
    QFrame::paintEvent(event);
    QPainter p(this);
    QFont f = font();
    f.setPixelSize(ShownPixelSize());
    p.setFont(f);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QRect r = contentsRect().adjusted(margin(), 0, -margin(), 0);
    p.drawText(r, static_cast<int>(alignment()), text());
}

} // namespace orv
