/*
 * Checks the URL label and its helpers: completing a typed link with the scheme of its URL type,
 * and deciding whether text already has a scheme. Label tests install a shell catcher that records
 * each target sent to the desktop and returns a chosen result, so no program starts and the opened
 * links can be compared. The rows show which schemes are added, kept in their own letter case or
 * rewritten. The label tests cover the link look, single and double clicks, failure, accessibility
 * and junk input.
 */
#include <orvkit/controls/OrvkitUrlLabel.h>
#include <orvkit/framework/OrvkitPlatform.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace orv {
namespace {

/// Catches what would go to the desktop while it lives, so no program starts.
struct TShellCatcher {
    // Targets in the order the hook received them.
    QStringList opened;
    // The value the hook reports back, which lets a test act out a failed open.
    bool result = true;
    // The previous hook is kept so the destructor can restore it, so catchers that overlap must
    // end in reverse order of creation.
    TOrvShellOpenHook previous = SetShellOpenHook([this](const QString& target) {
        opened << target;
        return result;
    });
    ~TShellCatcher() { SetShellOpenHook(std::move(previous)); }
};

/// A double click as the desktop delivers it: press, release, double-click press, release.
void DoubleClick(QWidget& widget, QPoint at)
{
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(&widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, at);
}

TEST(UrlCompletion, EachTypePutsItsSchemeInFrontOnlyWhereItIsMissing)
{
    const QString none;
    const QString intranet = QStringLiteral("https://intranet/");
    const struct {
        const char* url;
        TOrvUrlType type;
        const QString& prefix;
        const char* link;
    } rows[] = {
        {"www.example.com", urlHTTP, none, "http://www.example.com"},
        {"HTTP://WWW.EXAMPLE.COM", urlHTTP, none, "HTTP://WWW.EXAMPLE.COM"},       // prefix in capitals
        {"https://example.com", urlHTTP, none, "https://example.com"},             // a scheme of its own
        {"mailto:a@b.org", urlHTTP, none, "mailto:a@b.org"},
        {"localhost:8080/page", urlHTTP, none, "http://localhost:8080/page"},     // a port is no scheme
        {"  example.com  ", urlHTTP, none, "http://example.com"},
        {"example.com", urlHTTPS, none, "https://example.com"},
        {"ftp.example.com", urlFTP, none, "ftp://ftp.example.com"},
        {"Ftp://ftp.example.com", urlFTP, none, "Ftp://ftp.example.com"},
        {"news.example.com", urlNNTP, none, "nntp://news.example.com"},
        {"gopher.example.com", urlGopher, none, "gopher://gopher.example.com"},
        {"host", urlTelnet, none, "telnet://host"},
        {"host", urlWAIS, none, "wais://host"},
        {"host", urlProspero, none, "prospero://host"},
        {"/tmp/a.txt", urlFile, none, "file:///tmp/a.txt"},
        {"C:\\a.txt", urlFile, none, "file://C:\\a.txt"},                           // a drive is no scheme
        {"someone@example.com", urlMailTo, none, "mailto:someone@example.com"},
        {"MailTo:someone@example.com", urlMailTo, none, "MailTo:someone@example.com"},
        {"comp.lang.c", urlNews, none, "news:comp.lang.c"},
        {"NEWS:comp.lang.c", urlNews, none, "NEWS:comp.lang.c"},
        {"SKYPE:// john.doe ?chat", urlSkypeCall, none, "skype:john.doe?call"},
        {"skype://bob", urlSkypeCall, none, "skype:bob?call"},
        {"Skype:bob?add", urlSkypeCall, none, "Skype:bob?call"},
        {"bob", urlSkypeCall, none, "skype:bob?call"},
        {"CALLTO://  +44 20 7946 0000", urlCallTo, none, "callto:+44 20 7946 0000"},
        {"callto:bob", urlCallTo, none, "callto:bob"},
        {"bob", urlCallTo, none, "callto:bob"},
        {"whatever it is", urlCustom, none, "whatever it is"},
        {"wiki/Page", urlCustomPrefix, intranet, "https://intranet/wiki/Page"},
        {"HTTPS://INTRANET/wiki", urlCustomPrefix, intranet, "HTTPS://INTRANET/wiki"},
        {"page", urlCustomPrefix, none, "page"},
        {"", urlHTTP, none, ""},
        {"   ", urlSkypeCall, none, ""},
        {"", urlCallTo, none, ""},
    };
    // A scheme is added only where none is present, and a present one is kept in its own case.
    // Surrounding spaces are trimmed, and neither host:port nor a drive letter counts as a scheme.
    // Skype links become skype:name?call, losing "//", spaces and any other query. Callto loses
    // "//" and leading spaces but keeps inner spaces. Custom stays unchanged, an empty custom
    // prefix adds nothing, and blank input gives an empty link.
    for (const auto& row : rows)
        EXPECT_EQ(CompleteUrl(QString::fromUtf8(row.url), row.type, row.prefix), QString::fromUtf8(row.link))
            << row.url << " / " << QMetaEnum::fromType<TOrvUrlType>().valueToKey(row.type);
}

TEST(UrlCompletion, WhatCountsAsAScheme)
{
    const struct {
        const char* url;
        bool scheme;
    } rows[] = {
        {"https://x", true},   {"mailto:a@b", true},  {"skype:bob", true},     {"svn+ssh://h", true},
        {"x-y.z:thing", true}, {"www.x.org", false},  {"host:8080", false},    {"C:\\dir", false},
        {"c:/dir", false},     {":x", false},         {"1abc:def", false},     {"", false},
    };
    // A scheme starts with a letter and may hold +, - and . before the colon, so "1abc" and ":x"
    // fail. A single letter before the colon reads as a drive, and "host:8080" as a port, so
    // neither counts.
    for (const auto& row : rows)
        EXPECT_EQ(UrlHasScheme(QString::fromUtf8(row.url)), row.scheme) << row.url;
}

TEST(UrlLabel, ANewLabelLooksLikeALink)
{
    TOrvUrlLabel label;
    // By default the label looks like a link, with the highlight color, an underline and a
    // pointing hand. It uses the HTTP type and opens on a single click.
    EXPECT_EQ(label.FontColor(), clHighlight);
    EXPECT_TRUE(label.font().underline());
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label.URLType(), urlHTTP);
    EXPECT_TRUE(label.SingleClick());
    EXPECT_TRUE(label.URL().isEmpty());
}

TEST(UrlLabel, ASingleClickOpensTheCompletedLinkOnce)
{
    TShellCatcher shell;
    QWidget window;
    auto* label = new TOrvUrlLabel(&window);
    label->SetCaption(QStringLiteral("Example"));
    label->SetURL(QStringLiteral("www.example.com"));
    window.show();
    QSignalSpy activated(label, &QLabel::linkActivated);
    int clicks = 0;
    label->OnClick = [&](QObject*) { ++clicks; };
    // One press and release opens the completed link, calls OnClick once and emits linkActivated
    // with the completed link rather than the typed one.
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(shell.opened, QStringList{QStringLiteral("http://www.example.com")});
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.front().front().toString(), QStringLiteral("http://www.example.com"));
    // A double click is a click first: the link opens once.
    DoubleClick(*label, QPoint(2, 2));
    // The first press and release open the link once more, and the double-click press adds
    // nothing, so there are two opens in all.
    EXPECT_EQ(shell.opened.size(), 2);
}

TEST(UrlLabel, WithoutSingleClickOnlyADoubleClickOpens)
{
    TShellCatcher shell;
    QWidget window;
    auto* label = new TOrvUrlLabel(&window);
    label->SetCaption(QStringLiteral("Call"));
    label->SetURL(QStringLiteral("CALLTO://bob"));
    label->SetURLType(urlCallTo);
    label->SetSingleClick(false);
    window.show();
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(shell.opened.isEmpty());
    DoubleClick(*label, QPoint(2, 2));
    EXPECT_EQ(shell.opened, QStringList{QStringLiteral("callto:bob")});
}

TEST(UrlLabel, AnEmptyLinkOpensNothingAndAFailureIsQuiet)
{
    TShellCatcher shell;
    TOrvUrlLabel label;
    QSignalSpy activated(&label, &QLabel::linkActivated);
    label.SetURL(QStringLiteral("   "));
    // Spaces complete to an empty link, so LaunchUrl returns false without calling the hook or
    // emitting linkActivated.
    EXPECT_FALSE(label.LaunchUrl());
    EXPECT_TRUE(shell.opened.isEmpty());
    EXPECT_EQ(activated.count(), 0);
    shell.result = false;
    label.SetURL(QStringLiteral("nowhere"));
    label.SetURLType(urlCustomPrefix);
    label.SetCustomPrefix(QStringLiteral("orv-test:"));
    // A hook that reports failure makes LaunchUrl return false without raising an error, after the
    // target was already passed on.
    EXPECT_FALSE(label.LaunchUrl());
    EXPECT_EQ(shell.opened, QStringList{QStringLiteral("orv-test:nowhere")});
}

TEST(UrlLabel, ScreenReadersSeeALinkThatTheirPressOpens)
{
    TShellCatcher shell;
    QWidget window;
    auto* label = new TOrvUrlLabel(&window);
    label->SetCaption(QStringLiteral("&Home page"));
    label->SetURL(QStringLiteral("example.org"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Link);
    // The name drops the & that marks the mnemonic, the value is the completed link, and the press
    // action opens it like a click.
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Home page"));
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("http://example.org"));
    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(shell.opened, QStringList{QStringLiteral("http://example.org")});
}

TEST(UrlLabel, JunkLinksNeverCrash)
{
    TShellCatcher shell;
    TOrvUrlLabel label;
    const QString junk[] = {QString(100000, QChar(u'?')), QStringLiteral("skype://?"), QStringLiteral("callto://"),
                            QString(QChar(0)) + QStringLiteral("x"), QStringLiteral("\U0001D11E://\u4E2D")};
    for (const QString& url : junk) {
        // Every type from urlHTTP through urlCustomPrefix meets each junk string: a very long one,
        // an embedded NUL and a character outside the basic plane. The test passes if nothing
        // crashes and at least one string still reaches the hook.
        for (int type = urlHTTP; type <= urlCustomPrefix; ++type) {
            label.SetURL(url);
            label.SetURLType(TOrvUrlType(type));
            label.LaunchUrl();
        }
    }
    EXPECT_FALSE(shell.opened.isEmpty());
}

} // namespace
} // namespace orv
