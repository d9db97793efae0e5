#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <memory>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// A text drawn as QPainter::drawText(rect, flags, text) draws it, laid out once and kept:
/// drawText shapes the text anew for every call, which is most of what painting a label
/// costs. The layout is made again when the text, the font, the size of the rectangle, the
/// flags, the direction or the device's resolution change.
class ORVKIT_EXPORT TOrvLaidOutText {
public:
    /// Draws `text` in `rect` with the painter's font and pen. Texts the layout cannot
    /// reproduce (see Keeps, and wrapped right-to-left text) are handed to drawText.
    void Draw(QPainter& painter, const QRect& rect, int flags, const QString& text);

    /// Whether the text can be kept laid out: mnemonics, tabs, justification and length
    /// variants are left to drawText.
    static bool Keeps(const QString& text, int flags);

private:
    void LayOut(const QPainter& painter, const QSize& size, int flags, const QString& text);

    QString fText;
    QFont fFont;
    QSize fSize;
    int fDpi = 0; // the font's size in pixels follows the device's
    int fFlags = 0;
    Qt::LayoutDirection fDirection = Qt::LeftToRight;
    std::unique_ptr<QTextLayout> fLayout;
    qreal fWidth = 0;
    qreal fHeight = 0;
};

} // namespace orv
ORVKIT_EXPORT_END
