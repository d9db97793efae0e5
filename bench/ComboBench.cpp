// Filling the time-zone combo box (the whole database) and the time combo box (a day at
// its finest interval, five minutes) against filling a plain QComboBox with the same texts;
// filling the font combo box with every font of the machine against QFontComboBox doing
// the same.
#include "support/BenchRatio.h"

#include <orvkit/controls/OrvkitDateTimeComboBox.h>
#include <orvkit/controls/OrvkitFontComboBox.h>
#include <orvkit/controls/OrvkitTimeComboBox.h>

#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>

namespace {

/// The combo boxes with their filling hook reachable.
class TZCombo : public orv::TOrvTZComboBox {
public:
    using orv::TOrvTZComboBox::FillItems;
};

class TimeCombo : public orv::TOrvTimeComboBox {
public:
    TimeCombo()
    {
        SetTimeInterval(orv::ti5min);
    }
    using orv::TOrvTimeComboBox::FillItems;
};

class FontCombo : public orv::TOrvFontComboBox {
public:
    using orv::TOrvFontComboBox::FillItems;
};

void FillPlain(benchmark::State& state, const QStringList& texts)
{
    QComboBox combo;
    combo.setEditable(true);
    for (auto _ : state) {
        combo.clear();
        combo.addItems(texts);
        combo.setCurrentIndex(0);
        benchmark::DoNotOptimize(combo.count());
    }
}

QStringList Texts(const QComboBox& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts.append(combo.itemText(i));
    return texts;
}

void BM_FillTZCombo(benchmark::State& state)
{
    TZCombo combo;
    for (auto _ : state) {
        combo.FillItems();
        benchmark::DoNotOptimize(combo.count());
    }
    state.counters["zones"] = double(combo.count());
}

void BM_FillPlainWithZones(benchmark::State& state)
{
    TZCombo combo;
    combo.FillItems();
    FillPlain(state, Texts(combo));
}

void BM_FillTimeCombo(benchmark::State& state)
{
    TimeCombo combo;
    for (auto _ : state) {
        combo.FillItems();
        benchmark::DoNotOptimize(combo.count());
    }
    state.counters["times"] = double(combo.count());
}

void BM_FillPlainWithTimes(benchmark::State& state)
{
    TimeCombo combo;
    combo.FillItems();
    FillPlain(state, Texts(combo));
}

void BM_FillFontCombo(benchmark::State& state)
{
    // The process-wide font lists are read once, at start, outside the measurement.
    orv::FillFontLists();
    FontCombo combo;
    for (auto _ : state) {
        combo.FillItems();
        benchmark::DoNotOptimize(combo.count());
    }
    state.counters["fonts"] = double(combo.count());
}

void BM_FillQFontComboBox(benchmark::State& state)
{
    QFontComboBox combo;
    // Either filter lists every font; switching between them makes Qt fill the list anew.
    const QFontComboBox::FontFilters every[] = {QFontComboBox::AllFonts,
                                                QFontComboBox::ScalableFonts | QFontComboBox::NonScalableFonts};
    int turn = 0;
    for (auto _ : state) {
        combo.setFontFilters(every[turn ^= 1]);
        benchmark::DoNotOptimize(combo.count());
    }
    state.counters["fonts"] = double(combo.count());
}

BENCHMARK(BM_FillTZCombo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillPlainWithZones)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillTimeCombo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillPlainWithTimes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillFontCombo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillQFontComboBox)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return orvbench::RunWithRatios(argc, argv,
                                   {{"BM_FillTZCombo", "BM_FillPlainWithZones", 1.5},
                                    {"BM_FillTimeCombo", "BM_FillPlainWithTimes", 1.5},
                                    {"BM_FillFontCombo", "BM_FillQFontComboBox", 1.5}});
}
