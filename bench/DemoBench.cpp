// The demonstration window, made, shown and painted once, against a plain window that holds
// a QLineEdit in the place of each control and a QLabel in the place of each label, on the
// same pages; and the heap each holds after start.
#include "support/BenchRatio.h"
#include "support/BenchShow.h"

#include <orvkit/demo/ControlsMain.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>

namespace {

double FixedRandom()
{
    return 0.5;
}

/// What the plain window places: a label's text, or none for a control.
struct TPlace {
    QRect geometry;
    QString text;
    bool label;
};

struct TPlainModel {
    std::vector<std::pair<QString, std::vector<TPlace>>> pages;
    std::vector<TPlace> panel;
};

std::vector<TPlace> PlacesOf(const QWidget& parent)
{
    std::vector<TPlace> places;
    for (const QWidget* w : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* label = qobject_cast<const QLabel*>(w);
        places.push_back({w->geometry(), label ? label->text() : QString(), label != nullptr});
    }
    return places;
}

const TPlainModel& Model()
{
    static const TPlainModel model = [] {
        orv::TForm1 form(nullptr, FixedRandom);
        form.show();
        TPlainModel m;
        for (int i = 0; i < form.PC()->count(); ++i)
            m.pages.emplace_back(form.PC()->tabText(i), PlacesOf(*form.PC()->widget(i)));
        m.panel = PlacesOf(*form.Panel1());
        return m;
    }();
    return model;
}

void Fill(QWidget& parent, const std::vector<TPlace>& places)
{
    for (const TPlace& p : places) {
        QWidget* w = p.label ? static_cast<QWidget*>(new QLabel(p.text, &parent)) : new QLineEdit(&parent);
        w->setGeometry(p.geometry);
    }
}

std::unique_ptr<QWidget> PlainWindow()
{
    const TPlainModel& model = Model();
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(orv::TForm1::ClientWidth, orv::TForm1::ClientHeight);
    auto* tabs = new QTabWidget(window.get());
    for (const auto& [caption, places] : model.pages) {
        auto* page = new QWidget(tabs);
        Fill(*page, places);
        tabs->addTab(page, caption);
    }
    auto* panel = new QFrame(window.get());
    panel->setFixedHeight(orv::TForm1::PanelHeight);
    Fill(*panel, model.panel);
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs, 1);
    layout->addWidget(panel);
    return window;
}

std::unique_ptr<QWidget> DemoWindow()
{
    return std::make_unique<orv::TForm1>(nullptr, FixedRandom);
}

template <std::unique_ptr<QWidget> (*Make)()>
void BM_OpenAndPaint(benchmark::State& state)
{
    for (auto _ : state) {
        const std::unique_ptr<QWidget> window = Make();
        orvbench::ShowExposed(*window);
        window->repaint();
        benchmark::DoNotOptimize(window.get());
    }
}

size_t HeapHeld(std::unique_ptr<QWidget> (*make)())
{
    return orvbench::HeapHeldBy(make);
}

qsizetype WidgetsIn(std::unique_ptr<QWidget> (*make)())
{
    const std::unique_ptr<QWidget> window = make();
    return window->findChildren<QWidget*>().size() + 1;
}

BENCHMARK(BM_OpenAndPaint<DemoWindow>)->Name("BM_OpenDemoWindow")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndPaint<PlainWindow>)->Name("BM_OpenPlainWindow")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Model();
    // Warm both once, so that fonts, styles and caches count for neither.
    HeapHeld(DemoWindow);
    HeapHeld(PlainWindow);
    const size_t ours = HeapHeld(DemoWindow);
    const size_t anchor = HeapHeld(PlainWindow);
    const int result = orvbench::RunWithRatios(argc, argv, {{"BM_OpenDemoWindow", "BM_OpenPlainWindow", 1.5}});
    const double ratio = anchor ? double(ours) / double(anchor) : 0;
    std::printf("ratio heap held demo / plain window = %.3f (%zu / %zu bytes, goal <= 2.00) %s\n", ratio, ours,
                anchor, ratio <= 2 ? "met" : "MISSED");
    // Composite controls are built of child widgets (a matrix edit of float edits, a spin edit
    // of an edit in a panel); the plain window has one widget per control. Were each of our
    // widgets as cheap as a bare line edit, the ratio would still be the ratio of the counts.
    const qsizetype ourWidgets = WidgetsIn(DemoWindow);
    const qsizetype plainWidgets = WidgetsIn(PlainWindow);
    std::printf("widgets demo / plain window = %lld / %lld = %.2f\n", static_cast<long long>(ourWidgets),
                static_cast<long long>(plainWidgets), double(ourWidgets) / double(plainWidgets));
    return result;
}
