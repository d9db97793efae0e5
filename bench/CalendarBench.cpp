// Popping the calendar window up through its component and closing it, first paint
// included, against a QCalendarWidget in a QDialog popped up and closed the same way.
#include "support/BenchRatio.h"

#include <orvkit/calendar/OrvkitCalendar.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QTimer>
#include <QVBoxLayout>

namespace {

/// Paints the modal window once it shows, then closes it.
void CloseWhenShown()
{
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->repaint();
            dialog->reject();
        }
    });
}

void BM_CalendarPopup(benchmark::State& state)
{
    orv::TOrvCalendar calendar;
    calendar.SetAsDateTime(45361);
    calendar.SetSpecialDays({{QStringLiteral("Census"), 45361, true, false}});
    for (auto _ : state) {
        CloseWhenShown();
        benchmark::DoNotOptimize(calendar.Execute());
    }
}

void BM_QCalendarWidgetPopup(benchmark::State& state)
{
    for (auto _ : state) {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* calendar = new QCalendarWidget(&dialog);
        calendar->setSelectedDate(QDate(2024, 3, 10));
        layout->addWidget(calendar);
        CloseWhenShown();
        benchmark::DoNotOptimize(dialog.exec());
    }
}

BENCHMARK(BM_CalendarPopup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QCalendarWidgetPopup)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return orvbench::RunWithRatios(argc, argv, {{"BM_CalendarPopup", "BM_QCalendarWidgetPopup", 1.5}});
}
