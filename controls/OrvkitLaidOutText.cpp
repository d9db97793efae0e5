/*
 * Draws text as QPainter::drawText would, but keeps a QTextLayout between calls and builds it
 * again only when one of its inputs differs. Draw first checks Keeps and the direction; texts the
 * layout cannot reproduce go straight to drawText. Otherwise LayOut records the text, font,
 * resolution, size, flags and direction, builds the lines and measures the block as fWidth by
 * fHeight. Draw then places the block and each line from the alignment flags.
 */
#include <orvkit/controls/OrvkitLaidOutText.h>

#include <QFontMetricsF>
#include <QTextOption>
#include <cmath>

namespace orv {

namespace {
// The line width drawText gives a line that is not to wrap.
constexpr qreal kUnwrapped = 0x01000000;

// The forced-direction flags win over the painter's direction; left-to-right is tested first, so
// it wins when both are set.
Qt::LayoutDirection DirectionOf(const QPainter& painter, int flags)
{
    if (flags & Qt::TextForceLeftToRight)
        return Qt::LeftToRight;
    if (flags & Qt::TextForceRightToLeft)
        return Qt::RightToLeft;
    return painter.layoutDirection();
}
/// Left and right as drawn: they swap for right-to-left text unless absolute.
int VisualFlags(int flags, Qt::LayoutDirection direction)
{
    // With no horizontal alignment the text aligns left, as drawText does.
    if (!(flags & Qt::AlignHorizontal_Mask))
        flags |= Qt::AlignLeft;
    // Non-absolute left and right are logical sides. For right-to-left text they swap, so
    // AlignLeft becomes AlignRight. AlignAbsolute is then added so the result reads as the sides
    // drawn. Centred text is left unchanged.
    if (!(flags & Qt::AlignAbsolute) && (flags & (Qt::AlignLeft | Qt::AlignRight))) {
        if (direction == Qt::RightToLeft)
            flags ^= Qt::AlignLeft | Qt::AlignRight;
        flags |= Qt::AlignAbsolute;
    }
    return flags;
}
} // namespace

bool TOrvLaidOutText::Keeps(const QString& text, int flags)
{
    // Mnemonic flags change which characters are drawn, so any '&' under them sends the text to
    // drawText.
    if ((flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic)) && text.contains(QLatin1Char('&')))
        return false;
    if (flags & (Qt::AlignJustify | Qt::TextJustificationForced | Qt::TextWrapAnywhere | Qt::TextLongestVariant))
        return false;
    // Tabs and U+009C, which drawText reads as tab stops and as the separator between length
    // variants, also go to drawText.
    return !text.contains(QLatin1Char('\t')) && !text.contains(QChar(0x9c));
}

void TOrvLaidOutText::LayOut(const QPainter& painter, const QSize& size, int flags, const QString& text)
{
    fText = text;
    fFont = painter.font();
    fDpi = painter.device()->logicalDpiY();
    fSize = size;
    fFlags = flags;
    fDirection = DirectionOf(painter, flags);

    const bool wrap = flags & Qt::TextWordWrap;
    QString shown = text;
    // Newlines become line separators so the layout breaks there; with TextSingleLine they become
    // spaces and the text stays on one line.
    shown.replace(QLatin1Char('\n'), (flags & Qt::TextSingleLine) ? QChar(QLatin1Char(' ')) : QChar::LineSeparator);
    fLayout = std::make_unique<QTextLayout>(shown, fFont, painter.device());
    fLayout->setCacheEnabled(true);
    QTextOption option;
    option.setTextDirection(fDirection);
    // Lines are laid out left-aligned; Draw places each line itself from its own advance.
    option.setAlignment(Qt::AlignLeft);
    // Unwrapped lines count their trailing spaces in their width, so right-aligned text ends where
    // drawText ends it.
    if (!wrap)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    fLayout->setTextOption(option);

    fWidth = 0;
    fHeight = 0;
    // Empty text leaves no lines and a size of 0 by 0.
    if (shown.isEmpty())
        return;
    // A negative width counts as 0; unwrapped lines get a width they never reach, so they never
    // break.
    const qreal lineWidth = wrap ? std::max<qreal>(0, size.width()) : kUnwrapped;
    const qreal leading = QFontMetricsF(fFont, painter.device()).leading();
    qreal height = -leading;
    fLayout->beginLayout();
    // Lines that would be clipped away do not count towards the height that places the text.
    const bool clipped = !(flags & Qt::TextDontClip);
    for (QTextLine line = fLayout->createLine(); line.isValid(); line = fLayout->createLine()) {
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
        fWidth = std::max(fWidth, line.naturalTextWidth());
        // Once the lines reach the rectangle's bottom, later lines would be clipped, so layout
        // stops and fLayout keeps only the lines that show.
        if (clipped && height >= size.height())
            break;
    }
    fLayout->endLayout();
    fHeight = height;
}

void TOrvLaidOutText::Draw(QPainter& painter, const QRect& rect, int flags, const QString& text)
{
    // Wrapped right-to-left lines are placed with the width of their trailing spaces, which
    // the layout does not tell.
    const Qt::LayoutDirection direction = DirectionOf(painter, flags);
    if (!Keeps(text, flags) || (direction == Qt::RightToLeft && (flags & Qt::TextWordWrap))) {
        painter.drawText(rect, flags, text);
        return;
    }
    // Any difference from the recorded inputs lays the text out again before drawing.
    if (!fLayout || rect.size() != fSize || flags != fFlags || text != fText || painter.font() != fFont ||
        painter.device()->logicalDpiY() != fDpi || direction != fDirection)
        LayOut(painter, rect.size(), flags, text);
    // The check follows the relayout so that the recorded inputs match the empty text.
    if (text.isEmpty())
        return;

    flags = VisualFlags(flags, fDirection);
    qreal top = 0;
    if (flags & Qt::AlignBottom)
        top = rect.height() - fHeight;
    else if (flags & Qt::AlignVCenter)
        top = (rect.height() - fHeight) / 2;
    qreal blockLeft = 0;
    if (flags & Qt::AlignRight)
        blockLeft = rect.width() - fWidth;
    else if (flags & Qt::AlignHCenter)
        blockLeft = (rect.width() - fWidth) / 2;
    const QRectF bounds(rect.x() + blockLeft, rect.y() + top, fWidth, fHeight);
    // The clip is set only when the block overflows the rectangle, which spares the save and
    // restore on most calls.
    const bool clip = !(flags & Qt::TextDontClip) && !QRectF(rect).contains(bounds);
    if (clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    for (int i = 0; i < fLayout->lineCount(); ++i) {
        const QTextLine line = fLayout->lineAt(i);
        qreal left = 0;
        if (flags & Qt::AlignRight)
            left = rect.width() - line.horizontalAdvance();
        else if (flags & Qt::AlignHCenter)
            left = (rect.width() - line.horizontalAdvance()) / 2;
        line.draw(&painter, QPointF(rect.x() + left, rect.y() + top));
    }
    if (clip)
        painter.restore();
}

} // namespace orv
