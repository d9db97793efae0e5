/*
 * Thin wrappers over Qt's clipboard, font database, printer, screen, beep and desktop services,
 * returning an empty or zero value where Qt has no clipboard or screen. ShellOpen alone keeps
 * state: it asks a process-wide hook, swapped through SetShellOpenHook, before falling back to
 * QDesktopServices.
 */
#include <orvkit/framework/OrvkitPlatform.h>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPrinterInfo>
#include <QScreen>
#include <QUrl>

#include <utility>

namespace orv {

namespace {

TOrvShellOpenHook& ShellOpenHook()
{
    // Built on first use and empty until a hook is set.
    static TOrvShellOpenHook hook;
    return hook;
}

} // namespace

QString ClipboardText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

void SetClipboardText(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

QStringList ScreenFontFamilies()
{
    return QFontDatabase::families();
}

bool HasDefaultPrinter()
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

QStringList PrinterFontFamilies()
{
    // The screen's families are returned only when a default printer exists.
    return HasDefaultPrinter() ? ScreenFontFamilies() : QStringList();
}

bool ShellOpen(const QString& target)
{
    const QString trimmed = target.trimmed();
    if (trimmed.isEmpty())
        return false;
    // A std::function holding a callable converts to true. The hook gets the trimmed target.
    if (const TOrvShellOpenHook& hook = ShellOpenHook())
        return hook(trimmed);
    // An existing path becomes an absolute file URL, so a relative name resolves against the
    // current directory. Anything else is guessed by fromUserInput.
    const QUrl url = QFileInfo::exists(trimmed) ? QUrl::fromLocalFile(QFileInfo(trimmed).absoluteFilePath())
                                                : QUrl::fromUserInput(trimmed);
    return url.isValid() && QDesktopServices::openUrl(url);
}

TOrvShellOpenHook SetShellOpenHook(TOrvShellOpenHook hook)
{
    // exchange returns the previous hook to the caller.
    return std::exchange(ShellOpenHook(), std::move(hook));
}

int ScreenColourBits()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

QSize ScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

void Beep()
{
    QApplication::beep();
}

} // namespace orv
