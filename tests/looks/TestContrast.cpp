#include "looks/LooksControls.h"
#include "looks/LooksStates.h"
#include "support/TextContrast.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orv::test {
namespace {

// Every control with visible text keeps its text readable, measured from the rendered
// pixels, under each palette and in each state that applies (hot: hot tracking on and the
// mouse over it); the palette reaches the controls after they were made, so the colours
// have to follow it live.
TEST(Contrast, EveryControlsTextIsReadableUnderEveryPalette)
{
    int measured = 0;
    int hot = 0;
    for (const TNamedPalette& palette : LooksPalettes())
        for (const TLooksControl& c : LooksControls())
            for (const TLooksState state : {TLooksState::Enabled, TLooksState::Disabled, TLooksState::ReadOnly,
                                            TLooksState::Focused, TLooksState::Hot}) {
                QWidget window;
                window.resize(320, 200);
                // Takes the focus the window hands out on showing, unless the state is "focused".
                auto* elsewhere = new QWidget(&window);
                elsewhere->setFocusPolicy(Qt::StrongFocus);
                QWidget* control = c.Make(&window);
                control->move(10, 10);
                if (!ShowInState(window, *control, *elsewhere, palette.Palette, state))
                    continue;
                const QImage image = control->grab().toImage();
                const double needed = TextContrastFor(state != TLooksState::Disabled);
                const std::string where = std::string(c.Name) + ", " + palette.Name + ", " + StateName(state);
                for (const QRect& area : c.TextAreas(control)) {
                    const TMeasuredContrast m = MeasureTextContrast(image, area);
                    EXPECT_GE(m.Ratio, needed) << where << ": text " << m.Text.name().toStdString() << " on "
                                               << m.Background.name().toStdString();
                    ++measured;
                    hot += state == TLooksState::Hot;
                }
            }
    EXPECT_GT(measured, 200) << "the table was measured";
    EXPECT_GT(hot, 40) << "the hot state was reached";
}

// The hot state the table measures is the one drawn: an edit under the mouse with hot
// tracking on shows the hot background, not its own.
TEST(Contrast, TheHotStateIsDrawnHot)
{
    QWidget window;
    window.resize(320, 200);
    auto* elsewhere = new QWidget(&window);
    elsewhere->setFocusPolicy(Qt::StrongFocus);
    auto* edit = new TOrvIntEdit(&window);
    edit->resize(120, 23);
    edit->move(10, 10);
    window.show();
    elsewhere->setFocus();
    const auto background = [edit] { return MeasureTextContrast(edit->grab().toImage(), Inside()(edit)[0]).Background; };
    const QColor cold = background();
    ASSERT_TRUE(EnterState(window, *edit, TLooksState::Hot));
    EXPECT_NE(background(), cold);
}

TEST(Contrast, TheMeasureFindsTextAndBackground)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(QColor(0xEF, 0xEF, 0xEF));
    for (int x = 5; x < 30; ++x)
        image.setPixelColor(x, 10, QColor(0x76, 0x76, 0x76));
    image.setPixelColor(2, 2, Qt::black); // a lone smoothed pixel does not count as text
    const TMeasuredContrast m = MeasureTextContrast(image, image.rect());
    EXPECT_EQ(m.Background, QColor(0xEF, 0xEF, 0xEF));
    EXPECT_EQ(m.Text, QColor(0x76, 0x76, 0x76));
    EXPECT_NEAR(m.Ratio, ContrastRatio(QColor(0x76, 0x76, 0x76), QColor(0xEF, 0xEF, 0xEF)), 1e-9);
    image.fill(Qt::white);
    EXPECT_EQ(MeasureTextContrast(image, image.rect()).Ratio, 1.0) << "no text, no contrast";
}

} // namespace
} // namespace orv::test
