/*
 * Tests for TOrvLaidOutText, which keeps a text layout between draws. The main test draws each
 * text through QPainter::drawText and twice through the kept object, then requires the reused
 * layout to match drawText pixel for pixel over every combination of text, alignment, wrap and
 * clip flags, rectangle, font and direction. Further tests check that the layout is rebuilt when
 * the device resolution changes, and that Keeps reports which texts and flags are left for
 * drawText to handle.
 */
#include <orvkit/controls/OrvkitLaidOutText.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace orv {
namespace {

QImage Canvas()
{
    // Each image starts white and is the same size, so two images are equal exactly when the same
    // pixels were painted.
    QImage image(160, 90, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The kept layout must put every pixel where drawText puts it, for any alignment, wrap,
// clip and direction, so that a label looks the same whichever way it is drawn.
TEST(LaidOutText, DrawsPixelForPixelAsDrawTextDoes)
{
    const QString texts[] = {
        QStringLiteral("String Edit:"),
        QStringLiteral("  spaces round  "),
        QStringLiteral("Use Ctrl + Arrow Keys to Navigate inside Vectors and Matrices"),
        QStringLiteral("two\nlines"),
        QStringLiteral("\u05e9\u05dc\u05d5\u05dd world"),
        QString(),
    };
    const int horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const int vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    // The last entry adds the mnemonic and tab flags. None of the texts contains "&" or a tab, so
    // Keeps still accepts them.
    const int extras[] = {Qt::TextSingleLine, Qt::TextWordWrap, Qt::TextWordWrap | Qt::TextDontClip,
                          Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextExpandTabs};
    // The 40 by 12 rectangle is too small for most of the texts, so it exercises clipping and
    // wrapping.
    const QRect rects[] = {{3, 4, 150, 20}, {10, 2, 70, 30}, {0, 0, 40, 12}};
    QFont underlined;
    underlined.setUnderline(true);
    underlined.setBold(true);
    const QFont fonts[] = {QFont(), underlined};
    const Qt::LayoutDirection directions[] = {Qt::LeftToRight, Qt::RightToLeft};

    // 6 texts, 3 horizontal and 3 vertical alignments, 4 flag sets, 3 rectangles, 2 fonts and 2
    // directions give 2592 comparisons.
    for (const QString& text : texts)
        for (int h : horizontal)
            for (int v : vertical)
                for (int extra : extras)
                    for (const QRect& rect : rects)
                        for (const QFont& font : fonts)
                            for (Qt::LayoutDirection direction : directions) {
                                const int flags = h | v | extra;
                                // Every case here must be one that the kept layout handles.
                                // Otherwise the test would compare drawText with itself.
                                ASSERT_TRUE(TOrvLaidOutText::Keeps(text, flags));
                                QImage expected = Canvas();
                                QImage first = Canvas();
                                QImage drawn = Canvas();
                                // A new kept object for each case: the draw into first builds its
                                // layout, and the draw into drawn reuses it.
                                TOrvLaidOutText kept;
                                for (QImage* image : {&expected, &first, &drawn}) {
                                    QPainter painter(image);
                                    painter.setFont(font);
                                    painter.setPen(Qt::black);
                                    painter.setLayoutDirection(direction);
                                    if (image == &expected)
                                        painter.drawText(rect, flags, text);
                                    else // the second time from the kept layout
                                        kept.Draw(painter, rect, flags, text);
                                }
                                // ASSERT stops at the first mismatch. The message prints the case
                                // that failed.
                                ASSERT_EQ(drawn, expected) << text.toStdString() << " flags " << std::hex
                                                           << flags << std::dec << " rect " << rect.width() << "x"
                                                           << rect.height() << " bold " << font.bold()
                                                           << " rtl " << (direction == Qt::RightToLeft);
                            }
}

TEST(LaidOutText, IsLaidOutAgainForADeviceOfAnotherResolution)
{
    // One kept object is shared by both resolutions, so a layout built at 96 dpi would be reused
    // at 192 dpi and the images would not match.
    TOrvLaidOutText kept;
    const QRect rect(2, 2, 150, 40);
    const QString text = QStringLiteral("String Edit:");
    for (const int dpi : {96, 192}) {
        QImage expected = Canvas();
        QImage drawn = Canvas();
        for (QImage* image : {&expected, &drawn}) {
            // Dots per metre is dots per inch divided by 0.0254 metres per inch. For example, 96 /
            // 0.0254 rounds to 3780.
            image->setDotsPerMeterX(qRound(dpi / 0.0254));
            image->setDotsPerMeterY(qRound(dpi / 0.0254));
            QPainter painter(image);
            painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
            if (image == &expected)
                painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, text);
            else
                kept.Draw(painter, rect, Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        EXPECT_EQ(drawn, expected) << dpi;
    }
}

TEST(LaidOutText, LeavesMnemonicsTabsAndJustifiedTextToDrawText)
{
    EXPECT_FALSE(TOrvLaidOutText::Keeps(QStringLiteral("&File"), Qt::TextShowMnemonic));
    // An "&" with either mnemonic flag is left to drawText. Without those flags the same character
    // is plain text and the layout is kept.
    EXPECT_FALSE(TOrvLaidOutText::Keeps(QStringLiteral("&File"), Qt::TextHideMnemonic));
    EXPECT_TRUE(TOrvLaidOutText::Keeps(QStringLiteral("Salt & pepper"), Qt::AlignLeft));
    EXPECT_FALSE(TOrvLaidOutText::Keeps(QStringLiteral("a\tb"), Qt::TextExpandTabs));
    // A text containing the control character U+009C is also left to drawText.
    EXPECT_FALSE(TOrvLaidOutText::Keeps(QStringLiteral("long\u009cshort"), Qt::AlignLeft));
    EXPECT_FALSE(TOrvLaidOutText::Keeps(QStringLiteral("text"), Qt::AlignJustify));
}

} // namespace
} // namespace orv
