/*
 * Turns a label's URL and type into the link to open, and opens it when the label is clicked.
 * CompleteUrl handles Skype and callto names itself, passes custom URLs through unchanged, and
 * otherwise puts a custom prefix or the table's scheme prefix in front. TOrvUrlLabel completes and
 * opens the link on a click or a double click, depending on SingleClick. The first label made
 * installs, once, an accessibility factory that presents each label as a link whose press action
 * calls LaunchUrl.
 */
#include <orvkit/controls/OrvkitUrlLabel.h>

#include <orvkit/controls/OrvkitItemAccessible.h>
#include <orvkit/framework/OrvkitPlatform.h>

#include <QAccessibleWidget>
#include <QRegularExpression>

namespace orv {

namespace {

struct TUrlPrefix {
    TOrvUrlType Type;
    const char16_t* Prefix;
};

// Skype, callto, custom and custom-prefix types have no entry here; CompleteUrl's switch handles
// them before it searches this table.
constexpr TUrlPrefix kPrefixes[] = {
    {urlHTTP, u"http://"},     {urlHTTPS, u"https://"},   {urlFTP, u"ftp://"},   {urlNNTP, u"nntp://"},
    {urlGopher, u"gopher://"}, {urlTelnet, u"telnet://"}, {urlWAIS, u"wais://"}, {urlFile, u"file://"},
    {urlProspero, u"prospero://"}, {urlMailTo, u"mailto:"}, {urlNews, u"news:"},
};

QString WithPrefix(const QString& url, const QString& prefix)
{
    if (url.startsWith(prefix, Qt::CaseInsensitive) || UrlHasScheme(url))
        return url;
    return prefix + url;
}

/// `url` without a leading `prefix` (any letter case), trimmed.
QString WithoutLeading(const QString& url, QStringView prefix)
{
    if (!url.startsWith(prefix, Qt::CaseInsensitive))
        return url;
    return url.mid(prefix.size()).trimmed();
}

QString SkypeCall(const QString& url)
{
    QString link = WithoutLeading(url, u"skype://");
    if (!link.startsWith(u"skype:", Qt::CaseInsensitive))
        link.prepend(u"skype:");
    if (const qsizetype query = link.indexOf(u'?'); query >= 0)
        link = link.left(query).trimmed();
    return link + QStringLiteral("?call");
}

QString CallTo(const QString& url)
{
    QString link = WithoutLeading(url, u"callto://");
    if (!link.startsWith(u"callto:", Qt::CaseInsensitive))
        link.prepend(u"callto:");
    return link;
}

/// A link to assistive technology: named by its caption, its value the link it opens,
/// opened by the press action.
class TUrlLabelAccessible : public QAccessibleWidget {
public:
    explicit TUrlLabelAccessible(TOrvUrlLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        // The caption is used only when no accessible name was set explicitly.
        if (t == QAccessible::Name && Label()->accessibleName().isEmpty())
            return Label()->ShowAccelChar() ? PlainCaption(Label()->Caption()) : Label()->Caption();
        if (t == QAccessible::Value)
            return CompleteUrl(Label()->URL(), Label()->URLType(), Label()->CustomPrefix());
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            Label()->LaunchUrl();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The factory creates this wrapper only for a TOrvUrlLabel, so the static_cast always holds.
    TOrvUrlLabel* Label() const { return static_cast<TOrvUrlLabel*>(widget()); }
};

QAccessibleInterface* UrlLabelAccessibleFactory(const QString& className, QObject* object)
{
    Q_UNUSED(className);
    if (auto* label = qobject_cast<TOrvUrlLabel*>(object))
        return new TUrlLabelAccessible(label);
    return nullptr;
}

void InstallUrlLabelAccessibleFactory()
{
    // Installed with the first label: a static library drops a unit nobody calls.
    static const bool installed = [] {
        QAccessible::installFactory(&UrlLabelAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

bool UrlHasScheme(const QString& url)
{
    // "C:" fails because the scheme needs two or more characters; "localhost:8080" fails because a
    // digit follows the colon.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]+:(//|[^0-9])"));
    return scheme.match(url).hasMatch();
}

QString CompleteUrl(const QString& url, TOrvUrlType type, const QString& customPrefix)
{
    // Trimming first makes a whitespace-only URL empty, so LaunchUrl returns false and opens
    // nothing.
    const QString link = url.trimmed();
    if (link.isEmpty())
        return link;
    switch (type) {
    case urlSkypeCall: return SkypeCall(link);
    case urlCallTo: return CallTo(link);
    case urlCustom: return link;
    case urlCustomPrefix: return WithPrefix(link, customPrefix);
    default: break;
    }
    for (const TUrlPrefix& prefix : kPrefixes)
        if (prefix.Type == type)
            return WithPrefix(link, QString::fromUtf16(prefix.Prefix));
    return link;
}

TOrvUrlLabel::TOrvUrlLabel(QWidget* parent) : TOrvkitLabel(parent)
{
    SetFontColor(clHighlight);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    InstallUrlLabelAccessibleFactory();
}

bool TOrvUrlLabel::LaunchUrl()
{
    const QString link = CompleteUrl(fURL, fURLType, fCustomPrefix);
    if (link.isEmpty())
        return false;
    // The signal fires before the open attempt, even when ShellOpen then fails.
    emit linkActivated(link);
    return ShellOpen(link);
}

void TOrvUrlLabel::Click()
{
    // The base click handling runs before the link is launched.
    TOrvkitLabel::Click();
    if (fSingleClick)
        LaunchUrl();
}

void TOrvUrlLabel::DblClick()
{
    TOrvkitLabel::DblClick();
    if (!fSingleClick)
        LaunchUrl();
}

} // namespace orv
