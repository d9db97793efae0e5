#include "looks/LooksControls.h"
#include "support/TextContrast.h"

#include <orvkit/framework/OrvkitColorSets.h>
#include <orvkit/framework/OrvkitReadablePalette.h>

#include <QPushButton>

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

/// The light Fusion palette, whose disabled texts are a faint grey.
QPalette LightPalette()
{
    return LooksPalettes().front().Palette;
}

// Standard widgets inside the suite's windows draw their disabled texts in the palette's
// grey; it is moved, same hue, until it reads at 3:1 on the window and on the button face,
// starting afresh from the inherited grey at each palette change. A disabled colour set on
// the widget itself is drawn as set.
TEST(ColourRules, DisabledTextsOfStandardWidgetsReadAndFollowThePalette)
{
    QWidget window;
    auto* holder = new QWidget(&window);
    auto* button = new QPushButton(QStringLiteral("OK"), holder);
    KeepDisabledTextReadable(*holder);
    window.show();
    for (const TNamedPalette& p : LooksPalettes()) {
        window.setPalette(p.Palette);
        const QPalette drawn = button->palette();
        for (const auto& [text, background] : {std::pair{QPalette::ButtonText, QPalette::Button},
                                              std::pair{QPalette::ButtonText, QPalette::Light},
                                              std::pair{QPalette::WindowText, QPalette::Window}})
            EXPECT_GE(ContrastRatio(drawn.color(QPalette::Disabled, text), drawn.color(QPalette::Disabled, background)),
                      kDisabledTextContrast)
                << p.Name << ", role " << text << " on " << background;
        const QColor grey = p.Palette.color(QPalette::Disabled, QPalette::ButtonText);
        if (ContrastRatio(grey, p.Palette.color(QPalette::Disabled, QPalette::Button)) >= kDisabledTextContrast + 1) {
            EXPECT_EQ(drawn.color(QPalette::Disabled, QPalette::ButtonText), grey) << p.Name << ": a readable grey stays";
        }
        EXPECT_EQ(drawn.color(QPalette::Window), p.Palette.color(QPalette::Window)) << p.Name << ": the rest is inherited";
    }
    // Back to light: the move starts from light Fusion's grey again, not from the dark one's.
    window.setPalette(LightPalette());
    const QColor fromLight = holder->palette().color(QPalette::Disabled, QPalette::ButtonText);
    EXPECT_EQ(fromLight, WithReadableDisabledText(LightPalette()).color(QPalette::Disabled, QPalette::ButtonText));
    EXPECT_NEAR(fromLight.hsvHue(), LightPalette().color(QPalette::Disabled, QPalette::ButtonText).hsvHue(), 3);

    QPalette set = holder->palette();
    set.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0xDD, 0xDD, 0xDD));
    holder->setPalette(set);
    window.setPalette(DarkPalette());
    EXPECT_EQ(holder->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(0xDD, 0xDD, 0xDD))
        << "a colour set on the widget is drawn as set";
}

} // namespace
} // namespace orv::test
