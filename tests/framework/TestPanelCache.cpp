/*
 * Checks pixel by pixel that TOrvkitEdit paints the style's frame exactly as a QLineEdit does.
 * Each case uses a style, a size and an enabled or read-only state, and copies the edit's palette,
 * font, text, alignment, state and size onto the native edit before grabbing both. Every case is
 * painted twice, once directly and once from the cache, then once more after a palette change. A
 * second test checks that PaletteWithoutBase, whose results are kept between paints, gives back
 * each requested palette with only its Base brush emptied.
 */
#include <orvkit/framework/OrvkitEdit.h>
#include <orvkit/framework/OrvkitSharedPalette.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace orv {
namespace {

/// Paints `edit` and a native line edit given the same style, palette, font, text and
/// state; the shared-pixmap frame must leave every pixel as the style draws it.
struct TPanelCase {
    const char* style;
    QSize size;
    bool enabled;
    bool readOnly;
};

QImage Render(QWidget& widget)
{
    // Converts to one format so the comparison reflects only pixel values.
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

int DifferingPixels(const QImage& a, const QImage& b)
{
    // Returns -1 for a size mismatch, kept apart from 0 differing pixels.
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

void ExpectSamePixels(TOrvkitEdit& ours, QLineEdit& native, const std::string& what)
{
    // Copies every input that affects painting from our edit, so any difference in the pixels
    // comes from the painting itself.
    native.setPalette(ours.palette());
    native.setFont(ours.font());
    native.setText(ours.text());
    native.setAlignment(ours.alignment());
    native.setReadOnly(ours.isReadOnly());
    native.setEnabled(ours.isEnabled());
    native.resize(ours.size());
    const QImage a = Render(ours);
    const QImage b = Render(native);
    EXPECT_EQ(a, b) << what << ": " << DifferingPixels(a, b) << " pixels differ";
}

TEST(PanelCache, EditsPaintTheStylesFramePixelForPixel)
{
    const TPanelCase cases[] = {
        {"Fusion", {121, 21}, true, false},  {"Fusion", {121, 21}, false, false}, {"Fusion", {121, 21}, true, true},
        {"Fusion", {40, 60}, true, false},   {"Windows", {121, 21}, true, false}, {"Windows", {80, 30}, false, false},
    };
    for (const TPanelCase& c : cases) {
        // Declared before both widgets, so they are destroyed before the style they use.
        const std::unique_ptr<QStyle> style(QStyleFactory::create(QString::fromLatin1(c.style)));
        ASSERT_TRUE(style) << c.style;
        TOrvkitEdit ours;
        QLineEdit native;
        ours.setStyle(style.get());
        native.setStyle(style.get());
        ours.SetText(QStringLiteral("12.50"));
        ours.resize(c.size);
        ours.setEnabled(c.enabled);
        ours.SetReadOnly(c.readOnly);
        const std::string what = std::string(c.style) + " " + std::to_string(c.size.width()) + "x" +
                                 std::to_string(c.size.height()) + (c.enabled ? "" : " disabled") +
                                 (c.readOnly ? " read-only" : "");
        ExpectSamePixels(ours, native, what);
        // A second paint of the same look comes from the cache; a new colour must not.
        ExpectSamePixels(ours, native, what + " again");
        // Changing Base and Window must give a new look rather than reuse the cached one.
        QPalette palette = ours.palette();
        palette.setColor(QPalette::Base, Qt::yellow);
        palette.setColor(QPalette::Window, Qt::darkBlue);
        ours.setPalette(palette);
        ExpectSamePixels(ours, native, what + " recoloured");
    }
}

// The copies without a base are kept between paints; each must still be the palette it
// was asked for, whichever was asked before it.
TEST(PanelCache, APaletteWithoutBaseIsThatPaletteInAllButItsBase)
{
    std::vector<QPalette> palettes;
    for (int i = 0; i < 6; ++i) { // more than are kept
        QPalette palette;
        palette.setColor(QPalette::Text, QColor(10 * i, 0, 0));
        palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0, 20 * i, 0));
        // Alternates the current colour group so that it, too, must be kept in each copy.
        palette.setCurrentColorGroup(i % 2 ? QPalette::Inactive : QPalette::Active);
        palettes.push_back(palette);
    }
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < palettes.size(); ++i) {
            // Since 5 and 6 share no factor, each round visits all six palettes: 0,5,4,3,2,1 in
            // round 0 and 1,0,5,4,3,2 in round 1.
            const QPalette& palette = palettes[(i * 5 + size_t(round)) % palettes.size()];
            const QPalette bare = PaletteWithoutBase(palette);
            EXPECT_EQ(bare.currentColorGroup(), palette.currentColorGroup());
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                for (int role = 0; role < QPalette::NColorRoles; ++role) {
                    const auto r = QPalette::ColorRole(role);
                    // Base must come back with no brush in every group, and every other role must
                    // match the original.
                    if (r == QPalette::Base)
                        EXPECT_EQ(bare.brush(group, r).style(), Qt::NoBrush);
                    else
                        EXPECT_EQ(bare.brush(group, r), palette.brush(group, r)) << i << " " << role;
                }
        }
    }
}

} // namespace
} // namespace orv
