#include "looks/LooksControls.h"
#include "support/TextContrast.h"

#include <QApplication>
#include <QSet>
#include <gtest/gtest.h>

#include <cmath>

namespace orv::test {
namespace {

constexpr double kRatios[] = {1.0, 1.5, 2.0};

/// The control painted at `ratio` device pixels per pixel, as on a screen of that scale.
QImage RenderAt(QWidget& control, double ratio)
{
    QImage image(QSize(int(std::ceil(control.width() * ratio)), int(std::ceil(control.height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(control.palette().color(QPalette::Window));
    control.render(&image);
    return image;
}

QRect Scaled(const QRect& r, double ratio)
{
    return QRect(int(std::ceil(r.left() * ratio)), int(std::ceil(r.top() * ratio)), int(r.width() * ratio),
                 int(r.height() * ratio));
}

// At every scale the texts keep their full contrast: a text drawn blurred, or scaled up from
// a low-resolution picture, has no pixel left in its own colour.
TEST(Scale, TextsStaySharpAtEveryScale)
{
    for (const TLooksControl& c : LooksControls()) {
        QWidget window;
        window.resize(320, 200);
        auto* elsewhere = new QWidget(&window);
        elsewhere->setFocusPolicy(Qt::StrongFocus);
        QWidget* control = c.Make(&window);
        window.show();
        elsewhere->setFocus();
        QApplication::processEvents();
        for (const double ratio : kRatios) {
            const QImage image = RenderAt(*control, ratio);
            ASSERT_EQ(image.width(), int(std::ceil(control->width() * ratio))) << c.Name;
            for (const QRect& area : c.TextAreas(control)) {
                const TMeasuredContrast m = MeasureTextContrast(image, Scaled(area, ratio), int(std::ceil(3 * ratio)));
                EXPECT_GE(m.Ratio, kTextContrast) << c.Name << " at " << ratio << ": text " << m.Text.name().toStdString()
                                                  << " on " << m.Background.name().toStdString();
            }
        }
    }
}

/// The colours the pixels inside `area` take.
QSet<QRgb> ColoursIn(const QImage& image, const QRect& area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// Boxes, ticks and frames lie on whole device pixels: the box of a check box holds only the
// colours it is drawn in (fill, its frame's shades, the tick), none mixed from them by
// smoothing, at every scale, flat or sunken, ticked or crossed.
TEST(Scale, BoxesAndTicksStayOnWholePixels)
{
    struct TCase {
        const char* Name;
        bool Flat;
        TOrvCheckStyle Style;
    } cases[] = {{"sunken tick", false, ecsTick}, {"sunken cross", false, ecsCross}, {"flat tick", true, ecsTick}};
    for (const auto& c : cases)
        for (const double ratio : kRatios) {
            QWidget window;
            auto* box = new TOrvCheckBox(&window);
            box->resize(100, 17);
            box->SetCaption(QStringLiteral("Box"));
            box->SetState(cbChecked);
            box->SetCheckStyle(c.Style);
            box->ColorSet().SetFlat(c.Flat);
            window.show();
            QApplication::processEvents();
            const QImage image = RenderAt(*box, ratio);
            const QRect mark = Scaled(ItemMarkRect(box->Geometry()), ratio);
            // Fill, tick, and two shades on each side of a sunken frame at most.
            EXPECT_LE(ColoursIn(image, mark).size(), 6) << c.Name << " at " << ratio;
            // The box's outer top edge is a full line of one colour (its last pixel belongs
            // to the other side's shade).
            const QColor edge = image.pixelColor(mark.topLeft());
            for (int x = mark.left(); x < mark.right() - int(std::ceil(ratio)); ++x)
                EXPECT_EQ(image.pixelColor(x, mark.top()), edge) << c.Name << " at " << ratio << ", x " << x;
        }
}

// The default sizes fit the default texts at every scale: a caption is never cut at the
// control's edge.
TEST(Scale, CaptionsFitTheirDefaultSizes)
{
    for (const double ratio : kRatios) {
        QWidget window;
        auto* box = new TOrvCheckBox(&window);
        box->SetCaption(QStringLiteral("CheckBox1"));
        auto* radio = new TOrvRadioBtn(&window);
        radio->SetCaption(QStringLiteral("RadioBtn1"));
        window.show();
        QApplication::processEvents();
        for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(radio)}) {
            const QImage image = RenderAt(*w, ratio);
            const QColor background = image.pixelColor(image.width() - 1, 0);
            for (int y = 0; y < image.height(); ++y)
                EXPECT_LT(ContrastRatio(image.pixelColor(image.width() - 1, y), background), 1.5)
                    << w->metaObject()->className() << " at " << ratio << ", row " << y;
        }
    }
}

} // namespace
} // namespace orv::test
