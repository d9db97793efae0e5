/*
 * Tests SharedPalette, which returns a palette equal to its argument whose cacheKey is shared by
 * all equal palettes, and checks that a TOrvSpeedBtn paints pixel for pixel like a QToolButton.
 * ColouredPanel gives a parent whose palette its children inherit. MakeButton sets both kinds of
 * button up with the same calls, so any difference can only come from painting. Render grabs each
 * one into a single pixel format for comparison.
 */
#include <orvkit/framework/OrvkitReadablePalette.h>
#include <orvkit/framework/OrvkitSharedPalette.h>
#include <orvkit/framework/OrvkitSpeedBtn.h>

#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace orv {
namespace {

/// A panel with a colour of its own, as the calculator windows have: each child holds a
/// private copy of its palette.
std::unique_ptr<QFrame> ColouredPanel(const QColor& window)
{
    // Copy, change and set the palette, so that the children created under the panel inherit the
    // window colour.
    auto panel = std::make_unique<QFrame>();
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, window);
    panel->setPalette(p);
    // Without auto-fill the Window colour would not be painted behind the children.
    panel->setAutoFillBackground(true);
    panel->resize(200, 100);
    return panel;
}

TEST(SharedPalette, EqualColoursShareOneCacheKeyAndOthersDoNot)
{
    const auto panel = ColouredPanel(QColor(160, 160, 160));
    auto* a = new QWidget(panel.get());
    auto* b = new QWidget(panel.get());
    // Palette equality compares colours; the cache keys below still differ.
    ASSERT_EQ(a->palette(), b->palette());
    // What the shared palette mends: equal colours, but two keys.
    ASSERT_NE(a->palette().cacheKey(), b->palette().cacheKey());

    // Each call returns a palette equal to its argument, with the key of the first equal palette
    // seen.
    const QPalette sharedA = SharedPalette(a->palette());
    const QPalette sharedB = SharedPalette(b->palette());
    EXPECT_EQ(sharedA.cacheKey(), sharedB.cacheKey());
    EXPECT_EQ(sharedA, a->palette());

    const auto other = ColouredPanel(QColor(10, 120, 30));
    auto* c = new QWidget(other.get());
    const QPalette sharedC = SharedPalette(c->palette());
    EXPECT_NE(sharedC.cacheKey(), sharedA.cacheKey());
    EXPECT_EQ(sharedC.color(QPalette::Window), QColor(10, 120, 30));
    // The first colours are still known after others came.
    EXPECT_EQ(SharedPalette(a->palette()).cacheKey(), sharedA.cacheKey());
}

TEST(SharedPalette, KeepsTheCurrentColourGroup)
{
    // The panel is a temporary and is destroyed at the end of the statement; p is a copy and stays
    // valid.
    QPalette p = ColouredPanel(Qt::gray)->palette();
    p.setCurrentColorGroup(QPalette::Disabled);
    // Each result keeps the current group of its own argument, even when the colours are equal.
    EXPECT_EQ(SharedPalette(p).currentColorGroup(), QPalette::Disabled);
    p.setCurrentColorGroup(QPalette::Active);
    EXPECT_EQ(SharedPalette(p).currentColorGroup(), QPalette::Active);
}

/// A speed button and a plain tool button set alike on the same coloured panel.
struct TButtonCase {
    // Name passed to QStyleFactory, for example "Fusion".
    const char* style;
    // Sets autoRaise.
    bool flat;
    bool enabled;
    bool down;
    // True draws the cross icon; false draws the text "M+".
    bool icon;
};

QImage Render(QWidget& widget)
{
    // Converting both grabs to ARGB32 lets QImage equality compare pixels, whatever format grab
    // gives.
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QIcon Cross()
{
    // A new QPixmap's contents are undefined, so it is cleared to transparent before drawing.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawLine(3, 3, 12, 12);
    p.drawLine(12, 3, 3, 12);
    // The painter is ended before the pixmap is copied into the icon.
    p.end();
    return QIcon(pixmap);
}

// The left edge keeps the two buttons apart (10 and 50, each 30 wide), and each is grabbed on its
// own.
template <class Button>
Button* MakeButton(QWidget& panel, QStyle& style, const TButtonCase& c, int left)
{
    auto* b = new Button(&panel);
    // setStyle does not take ownership; the style must outlive the button.
    b->setStyle(&style);
    b->setGeometry(left, 10, 30, 22);
    // A fixed font, so the text metrics do not depend on the machine's default font.
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(true);
    b->setFont(f);
    b->setAutoRaise(c.flat);
    b->setEnabled(c.enabled);
    b->setDown(c.down);
    if (c.icon) {
        b->setIcon(Cross());
        b->setIconSize(QSize(16, 16));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else {
        b->setText(QStringLiteral("M+"));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    return b;
}

TEST(SharedPalette, SpeedButtonsPaintAsToolButtonsPixelForPixel)
{
    // Eight cases, six in Fusion and two in Windows, covering disabled, down, flat, icon and text.
    const TButtonCase cases[] = {
        {"Fusion", false, true, false, false}, {"Fusion", false, false, false, false},
        {"Fusion", false, true, true, false},  {"Fusion", true, true, false, false},
        {"Fusion", true, true, true, true},    {"Fusion", false, true, false, true},
        {"Windows", false, true, false, false}, {"Windows", true, false, false, true},
    };
    for (const TButtonCase& c : cases) {
        // QStyleFactory::create gives null for a style that is not available, which the ASSERT
        // reports by name.
        const std::unique_ptr<QStyle> style(QStyleFactory::create(QString::fromLatin1(c.style)));
        ASSERT_TRUE(style) << c.style;
        // Declared after the style, so the panel and its buttons are destroyed before the style
        // they use.
        const auto panel = ColouredPanel(QColor(128, 128, 128));
        auto* ours = MakeButton<TOrvSpeedBtn>(*panel, *style, c, 10);
        auto* native = MakeButton<QToolButton>(*panel, *style, c, 50);
        // Disabled, a speed button draws its caption moved to a readable grey.
        if (!c.enabled)
            native->setPalette(WithReadableDisabledText(native->palette()));
        // A failure message such as "Fusion flat down icon".
        const std::string what = std::string(c.style) + (c.flat ? " flat" : " raised") +
                                 (c.enabled ? "" : " disabled") + (c.down ? " down" : "") +
                                 (c.icon ? " icon" : " text");
        // Twice: the second paint draws from the style's cache.
        for (int pass = 0; pass < 2; ++pass)
            EXPECT_EQ(Render(*ours), Render(*native)) << what << " pass " << pass;
    }
}

} // namespace
} // namespace orv
