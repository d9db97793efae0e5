// The spin edits and the plain value edits against Qt's spin boxes of the same size: a form
// of 200 made, shown and painted; one repaint of a shown control; and the heap each instance
// holds. A form of a few hundred such controls is what programs build, so these are the costs
// their users see.
#include "support/BenchRatio.h"
#include "support/BenchShow.h"

#include <orvkit/edits/OrvkitFloatEdit.h>
#include <orvkit/edits/OrvkitNumEdit.h>
#include <orvkit/spin/OrvkitNumSpinEdits.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <cstdio>
#include <memory>

namespace {

using orvbench::ShowExposed;

constexpr int kFormCount = 200;

/// Every control of a kind has the size the suite's spin edit is made with, so that each
/// pair paints the same area.
const QSize& ControlSize()
{
    static const QSize size = orv::TOrvIntSpinEdit().size();
    return size;
}

/// A plain line edit showing what the value edits show at start.
class ValueLineEdit : public QLineEdit {
public:
    explicit ValueLineEdit(QWidget* parent) : QLineEdit(QStringLiteral("0"), parent)
    {
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
};

/// A double spin box showing what the float edits show: four decimals, where Qt's default
/// is two; a repaint is measured on the same text.
class FourDecimalSpinBox : public QDoubleSpinBox {
public:
    explicit FourDecimalSpinBox(QWidget* parent = nullptr) : QDoubleSpinBox(parent) { setDecimals(4); }
};

template <typename W>
QWidget* Make(QWidget* parent)
{
    auto* w = new W(parent);
    w->resize(ControlSize());
    return w;
}

/// A form of `count` controls in a grid, always of the size that holds `kFormCount`.
template <typename W>
std::unique_ptr<QWidget> Form(int count = kFormCount)
{
    auto form = std::make_unique<QWidget>();
    const QSize size = ControlSize();
    for (int i = 0; i < count; ++i)
        Make<W>(form.get())->move((i % 10) * (size.width() + 4), (i / 10) * (size.height() + 4));
    form->resize(10 * (size.width() + 4), (kFormCount / 10) * (size.height() + 4));
    return form;
}

template <typename W>
void BM_Form(benchmark::State& state)
{
    for (auto _ : state) {
        const std::unique_ptr<QWidget> form = Form<W>();
        ShowExposed(*form);
        form->repaint();
        benchmark::DoNotOptimize(form.get());
    }
}

template <typename W>
void BM_Repaint(benchmark::State& state)
{
    QWidget form;
    QWidget* control = Make<W>(&form);
    form.resize(ControlSize() + QSize(8, 8));
    ShowExposed(form);
    // As most controls of a form lie: without the focus, which would select a whole text in
    // one of a pair and not in the other.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    control->repaint();
    for (auto _ : state)
        control->repaint();
}

/// Heap bytes a shown and painted form of `count` controls holds.
template <typename W>
double HeapOfForm(int count)
{
    return double(orvbench::HeapHeldBy([count] { return Form<W>(count); }));
}

/// Heap bytes one shown and painted control holds: a form of `kFormCount` less the same
/// form empty, whose window and backing store would otherwise count for every control.
template <typename W>
double HeapPerInstance()
{
    return (HeapOfForm<W>(kFormCount) - HeapOfForm<W>(0)) / kFormCount;
}

template <typename Ours, typename Anchor>
void PrintHeapRatio(const char* ours, const char* anchor, double goal)
{
    HeapPerInstance<Ours>(); // warm: fonts, style caches and glyphs count for neither
    HeapPerInstance<Anchor>();
    const double o = HeapPerInstance<Ours>();
    const double a = HeapPerInstance<Anchor>();
    std::printf("ratio heap per instance %s / %s = %.3f (%.0f / %.0f bytes, goal <= %.2f) %s\n", ours, anchor,
                o / a, o, a, goal, o / a <= goal ? "met" : "MISSED");
}

#define ORVKIT_PAIR(Ours, Anchor)                                                                         \
    BENCHMARK(BM_Form<Ours>)->Name("BM_Form_" #Ours)->Unit(benchmark::kMillisecond);                     \
    BENCHMARK(BM_Form<Anchor>)->Name("BM_Form_" #Anchor)->Unit(benchmark::kMillisecond);                 \
    BENCHMARK(BM_Repaint<Ours>)->Name("BM_Repaint_" #Ours)->Unit(benchmark::kMicrosecond);               \
    BENCHMARK(BM_Repaint<Anchor>)->Name("BM_Repaint_" #Anchor)->Unit(benchmark::kMicrosecond);

using orv::TOrvFloatEdit;
using orv::TOrvFloatSpinEdit;
using orv::TOrvIntEdit;
using orv::TOrvIntSpinEdit;

ORVKIT_PAIR(TOrvIntSpinEdit, QSpinBox)
ORVKIT_PAIR(TOrvFloatSpinEdit, FourDecimalSpinBox)
BENCHMARK(BM_Form<TOrvIntEdit>)->Name("BM_Form_TOrvIntEdit")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repaint<TOrvIntEdit>)->Name("BM_Repaint_TOrvIntEdit")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Form<TOrvFloatEdit>)->Name("BM_Form_TOrvFloatEdit")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repaint<TOrvFloatEdit>)->Name("BM_Repaint_TOrvFloatEdit")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Repaint<ValueLineEdit>)->Name("BM_Repaint_QLineEdit")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = orvbench::RunWithRatios(
        argc, argv,
        {{"BM_Form_TOrvIntSpinEdit", "BM_Form_QSpinBox", 1.2},
         {"BM_Repaint_TOrvIntSpinEdit", "BM_Repaint_QSpinBox", 1.2},
         {"BM_Form_TOrvFloatSpinEdit", "BM_Form_FourDecimalSpinBox", 1.2},
         {"BM_Repaint_TOrvFloatSpinEdit", "BM_Repaint_FourDecimalSpinBox", 1.2},
         {"BM_Form_TOrvIntEdit", "BM_Form_QSpinBox", 1.2},
         {"BM_Form_TOrvFloatEdit", "BM_Form_FourDecimalSpinBox", 1.2},
         {"BM_Repaint_TOrvIntEdit", "BM_Repaint_QSpinBox", 1.5},
         {"BM_Repaint_TOrvFloatEdit", "BM_Repaint_FourDecimalSpinBox", 1.5},
         {"BM_Repaint_TOrvIntEdit", "BM_Repaint_QLineEdit", 1.0},
         {"BM_Repaint_TOrvFloatEdit", "BM_Repaint_QLineEdit", 1.0}});
    PrintHeapRatio<TOrvIntSpinEdit, QSpinBox>("TOrvIntSpinEdit", "QSpinBox", 1.3);
    PrintHeapRatio<TOrvFloatSpinEdit, FourDecimalSpinBox>("TOrvFloatSpinEdit", "FourDecimalSpinBox", 1.3);
    PrintHeapRatio<TOrvIntEdit, QSpinBox>("TOrvIntEdit", "QSpinBox", 1.3);
    PrintHeapRatio<TOrvFloatEdit, FourDecimalSpinBox>("TOrvFloatEdit", "FourDecimalSpinBox", 1.3);
    return result;
}
