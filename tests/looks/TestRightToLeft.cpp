#include "looks/LooksControls.h"
#include "support/TextContrast.h"

#include <orvkit/edits/OrvkitDateTimeEdit.h>
#include <orvkit/edits/OrvkitMatrixEdit.h>
#include <orvkit/edits/OrvkitVectorEdit.h>
#include <orvkit/framework/OrvkitEditBtnPanel.h>

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace orv::test {
namespace {

/// A control made twice, once reading left to right and once right to left.
struct TBothWays {
    QWidget window;
    QWidget* ltr = nullptr;
    QWidget* rtl = nullptr;

    explicit TBothWays(const std::function<QWidget*(QWidget*)>& make)
    {
        window.resize(600, 400);
        // Takes the focus the window hands out on showing: no focus frame in either picture.
        auto* elsewhere = new QWidget(&window);
        elsewhere->setFocusPolicy(Qt::StrongFocus);
        ltr = make(&window);
        rtl = make(&window);
        rtl->move(0, 200);
        rtl->setLayoutDirection(Qt::RightToLeft);
        window.show();
        elsewhere->setFocus();
        QApplication::processEvents();
    }
};

/// The first and last column within `area` holding a pixel that stands out from the area's
/// background as text does (3:1), or {-1, -1}.
std::pair<int, int> InkColumns(const QImage& image, const QRect& area)
{
    const QColor background = MeasureTextContrast(image, area).Background;
    int first = -1, last = -1;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (ContrastRatio(image.pixelColor(x, y), background) >= 3.0) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

struct TMirroredInk {
    const char* Name;
    std::function<QWidget*(QWidget*)> Make;
    /// The strip in which the ink lies, left to right; mirrored for the other control.
    std::function<QRect(QWidget*)> Strip;
};

// The self-painted controls' marks and texts lie mirrored: the ink of a box and its
// caption, or of a heading, spans the mirrored columns (a text keeps its own reading).
TEST(RightToLeft, SelfPaintedControlsMirrorTheirInk)
{
    const auto whole = [](QWidget* w) { return w->rect(); };
    const TMirroredInk cases[] = {
        {"check box", Captioned<TOrvCheckBox>(QStringLiteral("Checked"), QSize(160, 21)), whole},
        {"radio button", Captioned<TOrvRadioBtn>(QStringLiteral("Chosen"), QSize(160, 21)), whole},
        {"check box, caption left",
         [](QWidget* parent) {
             QWidget* w = Captioned<TOrvCheckBox>(QStringLiteral("Checked"), QSize(160, 21))(parent);
             static_cast<TOrvCheckBox*>(w)->SetAlignCaption(eacCaptionLeft);
             return w;
         },
         whole},
        {"group box heading", Captioned<TOrvGroupBox>(QStringLiteral("Heading"), QSize(200, 60)),
         [](QWidget* w) { return QRect(0, 0, w->width(), 12); }},
    };
    for (const auto& c : cases) {
        TBothWays both(c.Make);
        const QRect strip = c.Strip(both.ltr);
        const auto [ltrFirst, ltrLast] = InkColumns(both.ltr->grab().toImage(), strip);
        const auto [rtlFirst, rtlLast] = InkColumns(both.rtl->grab().toImage(), QStyle::visualRect(Qt::RightToLeft, both.rtl->rect(), strip));
        ASSERT_GE(ltrFirst, 0) << c.Name;
        // A smoothed circle's edge pixels are not drawn quite symmetrically: 2 pixels' leeway.
        const int w = both.ltr->width();
        EXPECT_NEAR(rtlFirst, w - 1 - ltrLast, 2) << c.Name;
        EXPECT_NEAR(rtlLast, w - 1 - ltrFirst, 2) << c.Name;
    }
}

/// A matrix larger than its cells, so that both bars and the corner show.
QWidget* ScrollingMatrix(QWidget* parent)
{
    auto* w = new TOrvMatrixEdit(parent);
    w->MakeMatrix(10, 5);
    return w;
}

template <class T>
QWidget* ScrollingVector(QWidget* parent)
{
    auto* w = new T(parent);
    w->MakeVector(10);
    return w;
}

struct TMirroredChildren {
    const char* Name;
    std::function<QWidget*(QWidget*)> Make;
};

/// The places of a control's visible child widgets, then of the buttons its panel draws.
std::vector<QRect> VisibleParts(const QWidget& control)
{
    std::vector<QRect> parts;
    for (const QWidget* child : control.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->isWindow())
            parts.push_back(child->geometry());
    if (const auto* panel = qobject_cast<const TOrvEditBtnPanel*>(&control))
        for (const auto& button : panel->Buttons())
            if (button->isVisible())
                parts.push_back(button->geometry());
    return parts;
}

// Controls built of parts (the groups' columns, the spin and popup buttons, the panels of
// several edits) place every part mirrored.
TEST(RightToLeft, PanelsPlaceTheirChildrenMirrored)
{
    const double date = MakeDate(2024, 3, 9);
    const TMirroredChildren cases[] = {
        {"radio group", Grouped<TOrvRadioGroup>()},
        {"check group", Grouped<TOrvCheckGroup>()},
        {"spin edit", Valued<TOrvIntSpinEdit>(4711)},
        {"float spin edit", Valued<TOrvFloatSpinEdit>(12.5)},
        {"calendar edit", Valued<TOrvCalEdit>(date)},
        {"calculator edit", Valued<TOrvCalcEdit>(42.5)},
        {"complex edit", [](QWidget* parent) -> QWidget* {
             auto* w = new TOrvComplexEdit(parent);
             w->resize(160, 23);
             return w;
         }},
        {"date and time edit", Valued<TOrvDateTimeEdit>(date + 0.5, QSize(200, 23))},
        {"matrix edit", ScrollingMatrix},
        {"vector edit", ScrollingVector<TOrvVectorEdit>},
        {"labelled vector edit", ScrollingVector<TOrvLabelledVectorEdit>},
    };
    for (const auto& c : cases) {
        TBothWays both(c.Make);
        const std::vector<QRect> ltr = VisibleParts(*both.ltr);
        ASSERT_EQ(ltr.size(), VisibleParts(*both.rtl).size()) << c.Name;
        ASSERT_GE(ltr.size(), 2u) << c.Name;
        for (size_t i = 0; i < ltr.size(); ++i)
            EXPECT_EQ(VisibleParts(*both.rtl)[i], QStyle::visualRect(Qt::RightToLeft, both.rtl->rect(), ltr[i]))
                << c.Name << ", part " << i;
        // Switched back, the parts return to their places.
        both.rtl->setLayoutDirection(Qt::LeftToRight);
        EXPECT_EQ(VisibleParts(*both.rtl), ltr) << c.Name << " back";
    }
}

// The calendar's columns run from the right: the week numbers at the right edge, the
// first day of the week next to them, and a click finds the cell where it is drawn.
TEST(RightToLeft, CalendarColumnsRunFromTheRight)
{
    TBothWays both(Valued<TOrvCalPanel>(MakeDate(2024, 3, 9), QSize(244, 158)));
    const TOrvCalGeometry ltr = static_cast<TOrvCalPanel*>(both.ltr)->Geometry();
    const TOrvCalGeometry rtl = static_cast<TOrvCalPanel*>(both.rtl)->Geometry();
    for (int column = 0; column < ltr.Columns(); ++column)
        for (const int row : {0, 3}) {
            const QRect mirrored = QStyle::visualRect(Qt::RightToLeft, both.rtl->rect(), ltr.CellRect(column, row));
            EXPECT_EQ(rtl.CellRect(column, row), mirrored) << column << "," << row;
            const TOrvCalHit hitLtr = ltr.HitTest(ltr.CellRect(column, row).center());
            const TOrvCalHit hitRtl = rtl.HitTest(mirrored.center());
            EXPECT_EQ(hitRtl.Kind, hitLtr.Kind) << column << "," << row;
            EXPECT_EQ(hitRtl.Index, hitLtr.Index) << column << "," << row;
        }
    // The week-number column's colour stands at the right of the mirrored panel.
    const QImage ltrImage = both.ltr->grab().toImage(), rtlImage = both.rtl->grab().toImage();
    const QPoint inWeekNo = ltr.CellRect(0, 3).topLeft() + QPoint(2, 2);
    EXPECT_EQ(rtlImage.pixelColor(both.rtl->width() - 1 - inWeekNo.x(), inWeekNo.y()), ltrImage.pixelColor(inWeekNo));
}

// A matrix's columns run from the right: a click lands in the cell drawn there, and the
// Ctrl+arrow keys move the way they point, scrolling at the edge as they do left to right.
TEST(RightToLeft, MatrixColumnsRunFromTheRight)
{
    TBothWays both(ScrollingMatrix);
    auto& ltr = *static_cast<TOrvMatrixEdit*>(both.ltr);
    auto& rtl = *static_cast<TOrvMatrixEdit*>(both.rtl);
    ASSERT_EQ(rtl.size(), ltr.size());
    ASSERT_TRUE(rtl.HorzScrollBar()->isVisible());
    EXPECT_LT(rtl.VertScrollBar()->x(), rtl.Cell(0, 0)->x()) << "the vertical bar at the left";
    for (uint32_t i = 0; i < ltr.NoOfRowEdits(); ++i)
        for (uint32_t j = 0; j < ltr.NoOfColEdits(); ++j) {
            const QPoint drawn = QStyle::visualRect(Qt::RightToLeft, rtl.rect(), ltr.Cell(i, j)->geometry()).center();
            EXPECT_EQ(rtl.childAt(drawn), rtl.Cell(i, j)) << i << "," << j;
        }
    both.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&both.window));
    const QPoint rightmost = rtl.Cell(1, 0)->geometry().center();
    QTest::mouseClick(rtl.childAt(rightmost), Qt::LeftButton);
    EXPECT_EQ(rtl.CurrentRow(), 1u);
    EXPECT_EQ(rtl.CurrentCol(), 0u) << "the rightmost cell is the first column";

    QTest::keyClick(rtl.Cell(1, 0), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_TRUE(rtl.Cell(1, 1)->hasFocus()) << "Ctrl+Left goes to the next column, drawn left of it";
    EXPECT_LT(rtl.Cell(1, 1)->x(), rtl.Cell(1, 0)->x());
    QTest::keyClick(rtl.Cell(1, 1), Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(rtl.Cell(1, 2), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(rtl.DisplayLeftCol(), 1u) << "scrolled by one at the leftmost cell";
    EXPECT_EQ(rtl.CurrentCol(), 3u);
    QTest::keyClick(rtl.Cell(1, 2), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_TRUE(rtl.Cell(1, 1)->hasFocus()) << "Ctrl+Right goes back, to the right";
    EXPECT_EQ(rtl.CurrentCol(), 2u);

    // Switched back, the columns run from the left again.
    rtl.setLayoutDirection(Qt::LeftToRight);
    for (uint32_t j = 0; j < ltr.NoOfColEdits(); ++j)
        EXPECT_EQ(rtl.Cell(0, j)->geometry(), ltr.Cell(0, j)->geometry()) << j;
}

} // namespace
} // namespace orv::test
