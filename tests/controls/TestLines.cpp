/*
 * Tests for the horizontal, vertical and diagonal line controls: their default sizes and colour,
 * how line width maps to thickness, how PenBandStart centres an integer pen band, and how the
 * lines draw as exact aliased pixels. Each drawing test reparents the line onto a white page
 * through Drawn and reads pixel colours from the grabbed image. The last test checks that the
 * Right and Bottom setters clamp positions to Qt's widget coordinate range.
 */
#include <orvkit/controls/OrvkitLine.h>

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace orv {
namespace {

// TColor keeps red in its lowest byte. IsRed compares against Qt::red.
constexpr TColor kRed = 0x000000FF;

/// The line drawn on a white page, as an image of the line's own area.
QImage Drawn(TOrvCustomLine& line)
{
    QWidget page;
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, Qt::white);
    page.setPalette(palette);
    page.setAutoFillBackground(true);
    page.resize(line.width() + 20, line.height() + 20);
    line.setParent(&page);
    line.move(10, 10);
    const QImage image = page.grab(line.geometry()).toImage();
    // The line is detached before page is destroyed, so the caller's line, usually on the stack,
    // is not deleted with the page.
    line.setParent(nullptr);
    return image;
}

bool IsRed(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(Qt::red);
}

TEST(Lines, NewLinesHaveTheirSizesWidthAndColour)
{
    TOrvHLine h;
    TOrvVLine v;
    TOrvDLine d;
    // Each new line is 65 pixels long with a 1 pixel thickness. The diagonal line is square.
    EXPECT_EQ(h.size(), QSize(65, 1));
    EXPECT_EQ(v.size(), QSize(1, 65));
    EXPECT_EQ(d.size(), QSize(65, 65));
    for (const TOrvCustomLine* line : {static_cast<TOrvCustomLine*>(&h), static_cast<TOrvCustomLine*>(&v),
                                       static_cast<TOrvCustomLine*>(&d)}) {
        EXPECT_EQ(line->LineWidth(), 1);
        EXPECT_EQ(line->LineColor(), clWindowText);
    }
    EXPECT_EQ(d.LineDirection(), eldInclining);
}

TEST(Lines, TheWidthOfAStraightLineIsItsThicknessBothWays)
{
    TOrvHLine h;
    h.resize(40, 3);
    // For a horizontal line, the width is its height, so resizing changes the width and
    // SetLineWidth changes the height.
    EXPECT_EQ(h.LineWidth(), 3);
    h.SetLineWidth(5);
    EXPECT_EQ(h.height(), 5);
    h.SetLineWidth(-2);
    // A negative width is clamped to 0.
    EXPECT_EQ(h.LineWidth(), 0);
    TOrvVLine v;
    v.SetLineWidth(4);
    EXPECT_EQ(v.size(), QSize(4, 65));
    v.resize(2, 10);
    EXPECT_EQ(v.LineWidth(), 2);
    TOrvDLine d;
    d.SetLineWidth(6);
    // The diagonal's size does not depend on its width, so the 6 only shows through the getter and
    // the property.
    EXPECT_EQ(d.size(), QSize(65, 65));
    EXPECT_EQ(d.property("LineWidth").toInt(), 6);
}

TEST(Lines, PenBandCentresOnTheLine)
{
    const struct {
        int centre, width, first;
    } rows[] = {{0, 1, 0}, {1, 3, 0}, {2, 4, 0}, {5, 4, 3}, {5, 5, 3}};
    for (const auto& row : rows)
        EXPECT_EQ(PenBandStart(row.centre, row.width), row.first) << row.centre << "/" << row.width;
}

TEST(Lines, StraightLinesFillTheirBandInExactPixels)
{
    TOrvHLine h;
    h.SetLineColor(kRed);
    h.resize(30, 3);
    const QImage image = Drawn(h);
    // Every row of the 3 pixel band is filled at both ends and in the middle, with no half-covered
    // edge rows.
    for (int y = 0; y < 3; ++y)
        for (int x : {0, 15, 29})
            EXPECT_TRUE(IsRed(image, x, y)) << x << "," << y;
    TOrvVLine v;
    v.SetLineColor(kRed);
    v.resize(2, 20);
    const QImage vertical = Drawn(v);
    for (int x = 0; x < 2; ++x)
        EXPECT_TRUE(IsRed(vertical, x, 19));
}

TEST(Lines, DiagonalsRunCornerToCornerWithoutAntialiasing)
{
    const struct {
        TOrvLineDirection direction;
        QPoint on1, on2, off;
    } rows[] = {
        {eldInclining, {0, 19}, {19, 0}, {0, 0}},
        {eldDeclining, {0, 0}, {19, 19}, {0, 19}},
    };
    for (const auto& row : rows) {
        TOrvDLine d;
        d.SetLineColor(kRed);
        d.SetLineDirection(row.direction);
        d.resize(20, 20);
        const QImage image = Drawn(d);
        EXPECT_TRUE(IsRed(image, row.on1.x(), row.on1.y()));
        EXPECT_TRUE(IsRed(image, row.on2.x(), row.on2.y()));
        // The exact pixel where the diagonal crosses the centre depends on rounding, so any of
        // three neighbours is accepted.
        EXPECT_TRUE(IsRed(image, 10, 10) || IsRed(image, 9, 10) || IsRed(image, 10, 9));
        // An inclining line runs from bottom left to top right, so the top-left corner stays
        // white. A declining line leaves the bottom-left corner white.
        EXPECT_EQ(image.pixelColor(row.off), QColor(Qt::white));
        // Aliased drawing leaves only the two colours.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                ASSERT_TRUE(c == QColor(Qt::red) || c == QColor(Qt::white)) << x << "," << y;
            }
    }
}

TEST(Lines, RightAndBottomMoveTheLineAndSaturate)
{
    TOrvHLine h;
    h.setGeometry(10, 20, 30, 2);
    // Right and Bottom are one past the last pixel: 10 + 30 = 40 and 20 + 2 = 22.
    EXPECT_EQ(h.Right(), 40);
    EXPECT_EQ(h.Bottom(), 22);
    h.SetRight(100);
    // SetRight moves the line and keeps its width: 100 - 30 = 70.
    EXPECT_EQ(h.x(), 70);
    // Extreme edges stop at the coordinates Qt can hold instead of wrapping.
    h.SetRight(std::numeric_limits<int>::min() + 1);
    EXPECT_EQ(h.x(), -QWIDGETSIZE_MAX);
    h.SetBottom(std::numeric_limits<int>::max());
    EXPECT_EQ(h.y(), QWIDGETSIZE_MAX);
    // After clamping, the line keeps a non-negative extent.
    EXPECT_GE(h.Right(), h.x());
}

} // namespace
} // namespace orv
