// With ORVKIT_DEMO_SHOT=<file.png> set, the program saves a picture of its window as it
// opens there and quits; ORVKIT_DEMO_PAGE=<page name> ("ComboBoxes") opens that page first;
// ORVKIT_DEMO_SEED=<number> fixes the random start values, so pictures repeat;
// ORVKIT_DEMO_READONLY=1 ticks "ReadOnly?" first; ORVKIT_DEMO_PALETTE=dark runs under a dark
// Fusion palette, as on a dark desktop.

#include "ControlsMain.h"

#include <orvkit/controls/OrvkitCheckBox.h>
#include <orvkit/controls/OrvkitFontList.h>
#include <orvkit/core/OrvkitTranslator.h>

#include <QApplication>
#include <QPalette>
#include <QRandomGenerator>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

namespace {

void DarkPalette(QApplication& app)
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Built from its own button and window colours, so that the 3D shades (light, mid, dark,
    // shadow) are dark ones too, not the light palette's.
    const QColor text(230, 230, 230), button(60, 60, 64);
    QPalette dark(text, button, button.lighter(150), button.darker(150), button.darker(120), text, Qt::white,
                  QColor(30, 30, 32), QColor(45, 45, 48));
    dark.setColor(QPalette::AlternateBase, QColor(52, 52, 56));
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(60, 60, 64));
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Link, QColor(100, 170, 240));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(130, 130, 130));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(130, 130, 130));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(130, 130, 130));
    app.setPalette(dark);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The suite's texts in the desktop's language (German with LANG=de_DE.UTF-8); the
    // controls read them as they are made, so this comes first.
    orv::InstallOrvkitTranslator(QLocale());
    if (qEnvironmentVariable("ORVKIT_DEMO_PALETTE") == QLatin1String("dark"))
        DarkPalette(app);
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
