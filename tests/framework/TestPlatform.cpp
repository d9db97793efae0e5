/*
 * Tests the platform helpers: clipboard text, opening links through the desktop or through a
 * replaceable hook, screen and printer queries, and the application-wide title and popup settings.
 * Link tests register a QDesktopServices handler for a private scheme, backed by a QObject whose
 * slot records each URL it receives. The hook test swaps a lambda in, then restores the previous
 * hook, after which links reach the desktop handler again. Each handler is unset before the test's
 * assertions, and the application settings are static, so later tests see them.
 */
#include <orvkit/framework/OrvkitApplication.h>
#include <orvkit/framework/OrvkitPlatform.h>

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

namespace orv {
namespace {

// Receives the links that QDesktopServices hands to a scheme's handler, which it calls through the
// meta-object by slot name; that is why it needs Q_OBJECT and the moc include at the end.
class TUrlCatcher : public QObject {
    Q_OBJECT
public:
    // The URLs in the order they arrived.
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened << url; }
};

TEST(Platform, ClipboardTextRoundTrip)
{
    SetClipboardText(QStringLiteral("3.14159"));
    EXPECT_EQ(ClipboardText(), QStringLiteral("3.14159"));
    // An empty string clears the clipboard, and reading it back must give an empty string too.
    SetClipboardText(QString());
    EXPECT_EQ(ClipboardText(), QString());
}

TEST(Platform, ShellOpenHandsTheLinkToTheDesktop)
{
    TUrlCatcher catcher;
    // Every orvtest link now goes to the catcher's Open slot, which is looked up by name.
    QDesktopServices::setUrlHandler(QStringLiteral("orvtest"), &catcher, "Open");
    EXPECT_TRUE(ShellOpen(QStringLiteral("orvtest://page")));
    // Unset before the ASSERT below: a failed ASSERT returns at once and would leave the handler
    // pointing at a destroyed catcher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("orvtest"));
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.front(), QUrl(QStringLiteral("orvtest://page")));
    // Empty and blank targets are refused with false.
    EXPECT_FALSE(ShellOpen(QString()));
    EXPECT_FALSE(ShellOpen(QStringLiteral("   ")));
}

TEST(Platform, AShellOpenHookTakesThePlaceOfTheDesktop)
{
    QStringList opened;
    // The hook gets the trimmed target, as the expected list below shows, and its return value
    // becomes ShellOpen's result.
    TOrvShellOpenHook previous = SetShellOpenHook([&opened](const QString& target) {
        opened << target;
        return target.startsWith(u'o');
    });
    EXPECT_TRUE(ShellOpen(QStringLiteral("  orvtest://page ")));
    EXPECT_FALSE(ShellOpen(QStringLiteral("x")));
    // A blank target never reaches the hook, so only two targets are recorded.
    EXPECT_FALSE(ShellOpen(QStringLiteral(" ")));
    EXPECT_EQ(opened, (QStringList{QStringLiteral("orvtest://page"), QStringLiteral("x")}));
    // SetShellOpenHook returns the hook it replaces, so putting the previous one back hands our
    // lambda back.
    TOrvShellOpenHook mine = SetShellOpenHook(std::move(previous));
    ASSERT_TRUE(bool(mine));
    // The desktop is back: the handler of the scheme gets the link.
    TUrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("orvtest"), &catcher, "Open");
    EXPECT_TRUE(ShellOpen(QStringLiteral("orvtest://again")));
    QDesktopServices::unsetUrlHandler(QStringLiteral("orvtest"));
    // Still two: once the previous hook is restored, the lambda is no longer called.
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(catcher.opened.size(), 1);
}

TEST(Platform, ScreenAndFonts)
{
    EXPECT_GT(ScreenColourBits(), 0);
    EXPECT_FALSE(ScreenSize().isEmpty());
    // Without a default printer the printer font list must be empty; with one, it must equal the
    // screen's.
    if (!HasDefaultPrinter())
        EXPECT_TRUE(PrinterFontFamilies().isEmpty());
    else
        EXPECT_EQ(PrinterFontFamilies(), ScreenFontFamilies());
}

TEST(Application, TitleAndPopupMode)
{
    // These settings are static and outlive the test.
    TOrvApplication::SetTitle(QStringLiteral("Orvkit Controls Demo"));
    EXPECT_EQ(TOrvApplication::Title(), QStringLiteral("Orvkit Controls Demo"));
    EXPECT_EQ(TOrvApplication::ModalPopupMode(), pmNone);
    EXPECT_EQ(TOrvApplication::PopupParent(), nullptr);
    TOrvApplication::SetModalPopupMode(pmAuto);
    EXPECT_EQ(TOrvApplication::ModalPopupMode(), pmAuto);
    QWidget owner;
    QWidget child(&owner);
    // Under pmAuto, a child widget's popup parent is the window that holds it; under pmNone it is
    // null.
    EXPECT_EQ(TOrvApplication::PopupParent(&child), &owner);
    // Restored to pmNone so that later tests start from the default.
    TOrvApplication::SetModalPopupMode(pmNone);
    TOrvApplication::SetMainFormOnTaskBar(true);
    EXPECT_TRUE(TOrvApplication::MainFormOnTaskBar());
    EXPECT_FALSE(TOrvApplication::Terminated());
}

} // namespace
} // namespace orv

#include "TestPlatform.moc"
