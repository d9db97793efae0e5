/*
 * Draws the widget box icons. IconLetters reduces a class name, with or without a namespace, to a
 * short mark. DesignerIcon paints that mark in white on a rounded tile whose hue comes from the
 * class's group, at 22 and at 44 pixels, and adds both pixmaps to one QIcon.
 */
#include "OrvkitDesignerIcon.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace orv::designer {

QString IconLetters(const QString& className)
{
    // Drops any namespace qualifier. With no ':' in the name, lastIndexOf gives -1 and mid(0)
    // keeps the whole name.
    QString name = className.mid(className.lastIndexOf(u':') + 1);
    // The longer prefix is tried first, so 'TOrvkit' is removed as a whole and not only its
    // 'TOrv'. The break stops a second prefix from being stripped as well.
    for (const QString& prefix : {QStringLiteral("TOrvkit"), QStringLiteral("TOrv")}) {
        if (name.startsWith(prefix)) {
            name = name.mid(prefix.size());
            break;
        }
    }
    QString letters;
    for (const QChar c : std::as_const(name)) {
        if (c.isUpper() && letters.size() < 3)
            letters += c;
    }
    // A name with no capitals after the prefix falls back to its first two characters.
    return letters.isEmpty() ? name.left(2) : letters;
}

QIcon DesignerIcon(const QString& className, int group, int groupCount)
{
    // Spreads the groups evenly round the hue wheel: group 1 of 4 gives hue 90. A zero groupCount
    // avoids the division and gives hue 0.
    const QColor tile = QColor::fromHsv(groupCount > 0 ? group * 360 / groupCount % 360 : 0, 150, 170);
    const QString letters = IconLetters(className);
    QIcon icon;
    // Two sizes let QIcon choose the pixmap nearest to the size it is asked for.
    for (const int side : {22, 44}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(tile.darker(150));
        painter.setBrush(tile);
        // The half-pixel inset keeps the 1-pixel outline on whole pixels. The corner radius is a
        // sixth of the side.
        painter.drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), side / 6.0, side / 6.0);
        QFont font;
        font.setBold(true);
        // Three letters get a smaller font: at 22 px that is 22*5/14 = 7 px, against 11 px for one
        // or two letters.
        font.setPixelSize(letters.size() > 2 ? side * 5 / 14 : side / 2);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(pixmap.rect(), Qt::AlignCenter, letters);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace orv::designer
