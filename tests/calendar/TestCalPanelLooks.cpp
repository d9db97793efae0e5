/*
 * Checks the calendar panel's drawing in images grabbed from a CalPanelTest panel. Default text
 * colours must keep a minimum contrast against their cell, and cell texts in a large font must
 * leave their cells' edge pixels untouched.
 */
#include "calendar/CalPanelFixture.h"

#include <functional>

namespace orv {
namespace {

using CalPanelLooks = CalPanelTest;

/// The strongest contrast any pixel of the cell (its text) has against the cell's corner.
double TextContrast(const QImage& image, const QRect& cell)
{
    const QColor background = image.pixelColor(cell.topLeft() + QPoint(2, 2));
    // Starting at 1, the lowest possible ratio, means a cell with no text scores 1.
    double best = 1;
    // The loops stop short of bottom() and right(), the cell's last row and column, which may
    // carry a grid line.
    for (int y = cell.top(); y < cell.bottom(); ++y)
        for (int x = cell.left(); x < cell.right(); ++x)
            best = std::max(best, ContrastRatio(image.pixelColor(x, y), background));
    return best;
}

// Cases run in order on the same panel, so the dark palette comes last and cannot affect the
// others. A colour set explicitly is then drawn as given, even when it nearly vanishes.
TEST_F(CalPanelLooks, DefaultTextColoursStayReadable)
{
    const TDateTime unavailable = MakeDate(2024, 3, 7);
    panel->UnavailableDates().Append(unavailable);
    const QRect unavailableCell = panel->Geometry().DayCellRect(CellOf(unavailable));
    const QRect otherMonth = panel->Geometry().DayCellRect(2);
    const QRect weekNo = panel->Geometry().CellRect(0, 2);
    const struct {
        const char* name;
        std::function<void(TOrvCalPanel&)> setup;
        QRect cell;
        double ratio;
    } cases[] = {
        {"unavailable", [](TOrvCalPanel&) {}, unavailableCell, 3.0},
        {"other month", [](TOrvCalPanel&) {}, otherMonth, 3.0},
        {"week number under a dark palette",
         [](TOrvCalPanel& p) {
             QPalette dark = p.palette();
             dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
             dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
             p.setPalette(dark);
         },
         weekNo, 4.5},
    };
    for (const auto& c : cases) {
        c.setup(*panel);
        EXPECT_GE(TextContrast(panel->grab().toImage(), c.cell), c.ratio) << c.name;
    }
    panel->SetColorUnavailableFont(0x00E0E0E0);
    EXPECT_LT(TextContrast(panel->grab().toImage(), unavailableCell), 1.5) << "a colour that is set is drawn as set";
}

TEST_F(CalPanelLooks, CellTextsKeepAMarginInsideTheirCells)
{
    QFont big = panel->font();
    big.setPixelSize(26);
    panel->setFont(big);
    const QImage image = panel->grab().toImage();
    const TOrvCalGeometry g = panel->Geometry();
    const struct {
        const char* name;
        QRect cell;
    } cells[] = {{"WNo", g.CellRect(0, 0)}, {">>>", g.DayCellRect(g.Rows * 7 - 1)}, {"day name", g.CellRect(3, 0)}};
    for (const auto& c : cells) {
        const QRgb background = image.pixel(c.cell.topLeft() + QPoint(1, 1));
        // Inside the grid lines: the cells' last column and row may carry a line.
        for (int y = c.cell.top(); y < c.cell.bottom(); ++y)
            for (const int x : {c.cell.left(), c.cell.left() + 1, c.cell.right() - 2, c.cell.right() - 1})
                ASSERT_EQ(image.pixel(x, y), background) << c.name << " at " << x << "," << y;
    }
}

} // namespace
} // namespace orv
