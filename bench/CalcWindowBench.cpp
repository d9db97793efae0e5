// Opening and closing each calculator window, first paint included, against a plain QDialog
// with as many QToolButtons; and a key press through to the repainted value display.
#include "support/BenchRatio.h"
#include "support/BenchShow.h"

#include <orvkit/calculators/OrvkitCalcDisplay.h>
#include <orvkit/calculators/OrvkitCalcForm.h>
#include <orvkit/calculators/OrvkitProgCalcForm.h>
#include <orvkit/calculators/OrvkitSciCalcForm.h>
#include <orvkit/framework/OrvkitSpeedBtn.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QToolButton>
#include <QFrame>
#include <memory>

namespace {

// Each iteration builds a fresh Form on the heap, shows it, paints it and closes it; the form is
// destroyed when the unique_ptr leaves scope, so destruction is timed as well.
template <class Form>
void BM_OpenClose(benchmark::State& state)
{
    for (auto _ : state) {
        auto form = std::make_unique<Form>();
        orvbench::ShowExposed(*form);
        // repaint() paints at once rather than scheduling a paint, so the first paint falls inside
        // the timed iteration.
        form->repaint();
        form->close();
        benchmark::DoNotOptimize(form.get());
    }
}

/// The anchor: a dialog of the window's size with as many tool buttons in the same places.
template <class Form>
void BM_OpenClosePlain(benchmark::State& state)
{
    // The model is built once, outside the timed loop; only the geometry and text of each of its
    // Buttons() are kept, so the anchor rebuilds the same layout without paying for Form itself.
    const Form model;
    std::vector<std::pair<QRect, QString>> buttons;
    for (const auto* b : model.Buttons())
        buttons.emplace_back(b->geometry(), b->text());
    for (auto _ : state) {
        auto dialog = std::make_unique<QDialog>();
        // The same fixed size as the model, so both benchmarks of a pair paint the same area.
        dialog->setFixedSize(model.size());
        for (const auto& [place, text] : buttons) {
            // Each button is parented to the dialog, so it is deleted with the dialog at the end
            // of the iteration and needs no delete of its own.
            auto* button = new QToolButton(dialog.get());
            button->setGeometry(place);
            button->setText(text);
        }
        orvbench::ShowExposed(*dialog);
        dialog->repaint();
        dialog->close();
        benchmark::DoNotOptimize(dialog.get());
    }
    // Reports how many buttons the anchor made, to read beside its time.
    state.counters["buttons"] = double(buttons.size());
}

void BM_KeyToRepaint(benchmark::State& state)
{
    // The form is built and shown once, outside the loop, so only the key handling and the display
    // repaint are timed.
    orv::TOrvCalcForm form;
    orvbench::ShowExposed(form);
    QWidget& panel = *form.CalcPanel();
    int i = 0;
    for (auto _ : state) {
        // Every 20th press (i = 20, 40, …) is Key_A with text "a" instead of Key_7, so 19 sevens
        // go in between each A.
        const bool clear = ++i % 20 == 0;
        const QString text = clear ? QStringLiteral("a") : QStringLiteral("7");
        QKeyEvent press(QEvent::KeyPress, clear ? Qt::Key_A : Qt::Key_7, Qt::NoModifier, text);
        // sendEvent delivers the event synchronously, so the panel has handled the key before the
        // repaint below.
        QApplication::sendEvent(&panel, &press);
        // The value display is repainted directly, so the time includes its redraw and not only
        // the event handling.
        form.ValueDisplay()->repaint();
    }
}

BENCHMARK(BM_OpenClose<orv::TOrvCalcForm>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenClosePlain<orv::TOrvCalcForm>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenClose<orv::TOrvSciCalcForm>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenClosePlain<orv::TOrvSciCalcForm>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenClose<orv::TOrvProgCalcForm>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenClosePlain<orv::TOrvProgCalcForm>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyToRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Falls back to the offscreen platform only when none is set, so the benchmarks run without a
    // display while a platform chosen by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Each triple names a benchmark, its anchor and a goal of 1.5; the names must match the
    // registered names exactly, since results are looked up by them.
    return orvbench::RunWithRatios(
        argc, argv,
        {{"BM_OpenClose<orv::TOrvCalcForm>", "BM_OpenClosePlain<orv::TOrvCalcForm>", 1.5},
         {"BM_OpenClose<orv::TOrvSciCalcForm>", "BM_OpenClosePlain<orv::TOrvSciCalcForm>", 1.5},
         {"BM_OpenClose<orv::TOrvProgCalcForm>", "BM_OpenClosePlain<orv::TOrvProgCalcForm>", 1.5}});
}
