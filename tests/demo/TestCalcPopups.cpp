/*
 * Shows the demo main window and clicks each of the three calculator popup buttons in turn. For
 * each one, a zero-delay timer catches the modal window the click opens, records its class name
 * and frame centre, and cancels it so that click() can return. The test then checks the class, and
 * that the window sat within 8 pixels of the primary screen's centre. Last, it checks which UI
 * control the calculator component uses and its title.
 */
#include <orvkit/calculators/OrvkitCalcFormBase.h>
#include <orvkit/calculators/OrvkitCalculator.h>
#include <orvkit/demo/ControlsMain.h>

#include <QApplication>
#include <QScreen>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(CalcPopups, EachButtonPopsUpItsCalculatorCentred)
{
    TForm1 form(nullptr, [] { return 0.5; });
    form.show();
    const struct {
        const char* button;
        const char* window;
    } rows[] = {
        {"PopCalcBtn", "orv::TOrvCalcForm"},
        {"PopSciCalcBtn", "orv::TOrvSciCalcForm"},
        {"PopProgCalcBtn", "orv::TOrvProgCalcForm"},
    };
    for (const auto& row : rows) {
        auto* button = form.findChild<QPushButton*>(QLatin1String(row.button));
        ASSERT_NE(button, nullptr) << row.button;
        QString shown;
        QPoint centre;
        // The timer fires inside the modal loop that click() starts, so activeModalWidget() is the
        // popup by then. If no calculator form is modal, shown stays empty and the class check
        // fails rather than hanging.
        QTimer::singleShot(0, [&] {
            if (auto* window = qobject_cast<TOrvCalcFormBase*>(QApplication::activeModalWidget())) {
                shown = QString::fromLatin1(window->metaObject()->className());
                centre = window->frameGeometry().center();
                window->Cancel();
            }
        });
        button->click();
        EXPECT_EQ(shown, QLatin1String(row.window)) << row.button;
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // The Manhattan length is |dx| + |dy|. For example, an offset of (3, -4) gives 7 and
        // passes, so small rounding of the frame is tolerated.
        EXPECT_LE((centre - screenCentre).manhattanLength(), 8) << row.button;
    }
    auto* calc = form.findChild<TOrvCalculator*>(QStringLiteral("OrvCalculator1"));
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->UICtrl(), form.findChild<TOrvUICtrl*>(QStringLiteral("OrvUICtrl1")));
    EXPECT_EQ(calc->Title(), QStringLiteral("Calculator"));
}

} // namespace
} // namespace orv
