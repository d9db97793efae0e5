#pragma once

// Measuring text contrast from rendered pixels, and the palettes the looks are checked under.

#include <orvkit/framework/OrvkitContrast.h>

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QStyle>
#include <QStyleFactory>

#include <memory>
#include <vector>

namespace orv::test {

struct TMeasuredContrast {
    QColor Background;
    QColor Text;
    double Ratio = 1;
};

/// The contrast of the text inside `area`: the background is the colour most pixels have,
/// the text the colour furthest from it among those that cover at least `minPixels`
/// (the core of the glyphs; the smoothed edges between are skipped by their scarcity).
inline TMeasuredContrast MeasureTextContrast(const QImage& image, const QRect& area, int minPixels = 3)
{
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    TMeasuredContrast result;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            result.Background = QColor(it.key());
        }
    result.Text = result.Background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = ContrastRatio(QColor(it.key()), result.Background);
        if (it.value() >= minPixels && ratio > result.Ratio) {
            result.Ratio = ratio;
            result.Text = QColor(it.key());
        }
    }
    return result;
}

struct TNamedPalette {
    const char* Name;
    QPalette Palette;
};

/// Light Fusion, a dark palette and a high-contrast (white on black) one, each complete: the
/// 3D shades are derived from its own window colour, disabled texts greyed as desktops do.
inline std::vector<TNamedPalette> LooksPalettes()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const auto make = [](QColor window, QColor text, QColor base, QColor button, QColor highlight,
                         QColor highlighted, QColor disabledText, QColor tip) {
        QPalette p(text, button, button.lighter(150), button.darker(150), button.darker(120), text, Qt::white, base,
                   window);
        p.setColor(QPalette::Highlight, highlight);
        p.setColor(QPalette::HighlightedText, highlighted);
        p.setColor(QPalette::ToolTipBase, tip);
        p.setColor(QPalette::ToolTipText, text);
        p.setColor(QPalette::ButtonText, text);
        p.setColor(QPalette::Link, highlight.lighter(130));
        for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            p.setColor(QPalette::Disabled, role, disabledText);
        return p;
    };
    return {
        {"light", fusion->standardPalette()},
        {"dark", make(QColor(45, 45, 48), QColor(230, 230, 230), QColor(30, 30, 32), QColor(60, 60, 64),
                      QColor(42, 130, 218), Qt::white, QColor(130, 130, 130), QColor(60, 60, 64))},
        {"high contrast", make(Qt::black, Qt::white, Qt::black, Qt::black, QColor(0x1A, 0xEB, 0xFF), Qt::black,
                               QColor(0x3F, 0xF2, 0x3F), Qt::black)},
    };
}

} // namespace orv::test
