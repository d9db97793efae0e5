// Setting a 1000 x 1000 matrix into the matrix edit and scrolling through it, row by row to
// the bottom and column by column to the right, against filling a QTableWidget of the
// same size with the same numbers and scrolling it the same way.
#include "support/BenchRatio.h"

#include <orvkit/edits/OrvkitMatrixEdit.h>

#include <QApplication>
#include <QScrollBar>
#include <QTableWidget>

namespace {

constexpr int kSize = 1000;

const orv::TOrvFloatMatrix& Matrix()
{
    static const orv::TOrvFloatMatrix m = [] {
        orv::TOrvFloatMatrix result(kSize, orv::TOrvFloatVector(kSize));
        for (int r = 0; r < kSize; ++r)
            for (int c = 0; c < kSize; ++c)
                result[r][c] = (r * 7919 + c * 104729) % 100000 / 1000.0L;
        return result;
    }();
    return m;
}

void BM_MatrixEditSetAndScroll(benchmark::State& state)
{
    const orv::TOrvFloatMatrix& m = Matrix();
    for (auto _ : state) {
        orv::TOrvMatrixEdit edit;
        edit.SetAsMatrix(m);
        for (int r = 0; r < kSize; ++r)
            edit.ScrollDown(1);
        for (int c = 0; c < kSize; ++c)
            edit.ScrollRight(1);
        benchmark::DoNotOptimize(edit.Cell(3, 2)->text());
    }
}

void BM_TableWidgetFillAndScroll(benchmark::State& state)
{
    const orv::TOrvFloatMatrix& m = Matrix();
    for (auto _ : state) {
        QTableWidget table(kSize, kSize);
        for (int r = 0; r < kSize; ++r)
            for (int c = 0; c < kSize; ++c)
                table.setItem(r, c, new QTableWidgetItem(QString::number(double(m[r][c]), 'f', 4)));
        for (int r = 0; r < kSize; ++r)
            table.verticalScrollBar()->setValue(r);
        for (int c = 0; c < kSize; ++c)
            table.horizontalScrollBar()->setValue(c);
        benchmark::DoNotOptimize(table.item(kSize - 1, kSize - 1)->text());
    }
}

BENCHMARK(BM_MatrixEditSetAndScroll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableWidgetFillAndScroll)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return orvbench::RunWithRatios(argc, argv, {{"BM_MatrixEditSetAndScroll", "BM_TableWidgetFillAndScroll", 1.0}});
}
