#include "looks/LooksControls.h"
#include "support/TextContrast.h"

#include <orvkit/framework/OrvkitColorSets.h>

#include <QApplication>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

QPalette DarkPalette()
{
    for (const TNamedPalette& p : LooksPalettes())
        if (QLatin1String(p.Name) == QLatin1String("dark"))
            return p.Palette;
    return {};
}

struct TEditWindow {
    QWidget window;
    TOrvIntEdit* edit = new TOrvIntEdit(&window);

    TEditWindow()
    {
        edit->resize(120, 23);
        edit->SetAsInt64(123456);
        window.show();
        QApplication::processEvents();
    }
    QColor Base() const { return edit->palette().color(QPalette::Base); }
    QColor Text() const { return edit->palette().color(QPalette::Text); }
};

// A read-only edit's default colour assumes a light window. Under a dark palette it is drawn
// darker, of the same hue, so that the palette's light text reads; the stored colour stays.
// Back under the light palette it is drawn as stored again: the colours follow live.
TEST(ColourRules, FixedDefaultsAreDrawnReadableAndFollowThePalette)
{
    TEditWindow t;
    t.edit->SetReadOnly(true);
    const QColor ivory = ColorToQColor(t.edit->ColorSet().ROColor(), t.window.palette());
    EXPECT_EQ(t.Base(), ivory) << "light palette: drawn as stored";
    const QPalette light = t.window.palette();
    t.window.setPalette(DarkPalette());
    EXPECT_EQ(t.edit->ColorSet().ROColor(), TColor(0x00FFFFF0)) << "the stored value is unchanged";
    EXPECT_NE(t.Base(), ivory);
    EXPECT_EQ(t.Text(), DarkPalette().color(QPalette::Text)) << "the background moves, the text stays the palette's";
    EXPECT_GE(ContrastRatio(t.Text(), t.Base()), kTextContrast);
    EXPECT_NEAR(t.Base().hsvHue(), ivory.hsvHue(), 3);
    t.window.setPalette(light);
    EXPECT_EQ(t.Base(), ivory) << "back to the light palette";
    EXPECT_EQ(t.Text(), light.color(QPalette::Text));
}

// A colour a program sets is drawn as set; the default text colour beside it still reads.
// Both set: drawn as set, readable or not.
TEST(ColourRules, ColoursThatAreSetAreDrawnAsSet)
{
    const struct {
        const char* name;
        TColor readOnly;
        TColor font;
        bool textReads;
    } cases[] = {
        {"background set", 0x00E0E0E0, clWindowText, true},
        {"background and text set", 0x00E0E0E0, 0x00F0F0F0, false},
    };
    for (const auto& c : cases) {
        TEditWindow t;
        t.edit->ColorSet().SetROColor(c.readOnly);
        t.edit->ColorSet().SetROFontColor(c.font);
        t.edit->SetReadOnly(true);
        t.window.setPalette(DarkPalette());
        EXPECT_EQ(t.Base(), ColorToQColor(c.readOnly, {})) << c.name;
        if (!IsSystemColor(c.font)) {
            EXPECT_EQ(t.Text(), ColorToQColor(c.font, {})) << c.name;
        }
        EXPECT_EQ(ContrastRatio(t.Text(), t.Base()) >= kTextContrast, c.textReads) << c.name;
    }
}

} // namespace
} // namespace orv::test
