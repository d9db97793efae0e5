// With ORVKIT_DEMO_SHOT=<file.png> set, the program saves a picture of its window as it
// opens there and quits; ORVKIT_DEMO_PAGE=<page name> ("ComboBoxes") opens that page first;
// ORVKIT_DEMO_SEED=<number> fixes the random start values, so pictures repeat;
// ORVKIT_DEMO_READONLY=1 ticks "ReadOnly?" first.

#include "ControlsMain.h"

#include <orvkit/controls/OrvkitCheckBox.h>
#include <orvkit/controls/OrvkitFontList.h>

#include <QApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QObject::tr("Orvkit Controls Demo"));
    QApplication::setApplicationName(QStringLiteral("OrvControls"));
    // The task-bar switch and the automatic popup mode have no counterpart here: Qt puts a
    // top-level window on the task bar and keeps a modal window above its parent itself.
    orv::ScreenFonts();
    orv::PrinterFonts();

    orv::TDemoRandom random;
    bool seeded = false;
    const uint seed = qEnvironmentVariableIntValue("ORVKIT_DEMO_SEED", &seeded);
    if (seeded)
        random = [generator = QRandomGenerator(seed)]() mutable { return generator.generateDouble(); };
    orv::TForm1 form(nullptr, random);
    // Centred on the screen.
    if (const QScreen* screen = form.screen())
        form.move(screen->availableGeometry().center() - form.rect().center());
    form.show();
    if (qEnvironmentVariableIntValue("ORVKIT_DEMO_READONLY"))
        form.BottomPanel().ROCB->SetChecked(true);

    if (const QString name = qEnvironmentVariable("ORVKIT_DEMO_PAGE"); !name.isEmpty())
        if (auto* page = form.PC()->findChild<QWidget*>(name))
            form.PC()->setCurrentWidget(page);
    const QString shot = qEnvironmentVariable("ORVKIT_DEMO_SHOT");
    if (!shot.isEmpty()) {
        QTimer::singleShot(500, &form, [&form, shot] {
            form.grab().save(shot);
            QApplication::quit();
        });
    }
    return QApplication::exec();
}
