#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/controls/OrvkitLabel.h>

ORVKIT_EXPORT_BEGIN
namespace orv {

inline namespace UrlLabelEnums {
Q_NAMESPACE

/// How a URL label completes its link before opening it.
enum TOrvUrlType {
    urlHTTP, urlMailTo, urlFTP, urlHTTPS, urlNews, urlNNTP, urlTelnet, urlGopher, urlWAIS, urlFile,
    urlProspero, urlSkypeCall, urlCallTo, urlCustom, urlCustomPrefix
};
Q_ENUM_NS(TOrvUrlType)
} // namespace UrlLabelEnums

/// Whether `url` starts with a scheme of its own ("https://x", "mailto:a@b"): a name of two
/// or more letters, digits, "+", "-" or "." starting with a letter, then ":" and either "//"
/// or anything but a digit (so "localhost:8080" and a drive letter "C:" are no scheme).
bool UrlHasScheme(const QString& url);

/// The link `url` (trimmed) completed for `type`: the scheme's prefix is put in front
/// unless the URL starts with it (in any letter case) or has a scheme of its own; a Skype
/// name loses a leading "skype://" and any query and gets "skype:" and "?call"; a callto
/// name loses a leading "callto://" and gets "callto:"; urlCustomPrefix puts
/// `customPrefix` in front. An empty URL stays empty.
QString CompleteUrl(const QString& url, TOrvUrlType type, const QString& customPrefix = QString());

/// A label that opens a link through the desktop (see ShellOpen) when clicked, or double
/// clicked with SingleClick off. It is drawn in the highlight colour, underlined, with the
/// pointing-hand cursor. Opening emits linkActivated with the completed link first; a link
/// that cannot be opened opens nothing, without a message. Assistive technology sees a
/// link named by the caption, with the completed link as its value and a press action.
class TOrvUrlLabel : public TOrvkitLabel {
    Q_OBJECT
    Q_PROPERTY(QString URL READ URL WRITE SetURL)
    Q_PROPERTY(orv::UrlLabelEnums::TOrvUrlType URLType READ URLType WRITE SetURLType)
    Q_PROPERTY(QString CustomPrefix READ CustomPrefix WRITE SetCustomPrefix)
    Q_PROPERTY(bool SingleClick READ SingleClick WRITE SetSingleClick)
public:
    explicit TOrvUrlLabel(QWidget* parent = nullptr);

    const QString& URL() const { return fURL; }
    void SetURL(const QString& value) { fURL = value; }
    TOrvUrlType URLType() const { return fURLType; }
    void SetURLType(TOrvUrlType value) { fURLType = value; }
    const QString& CustomPrefix() const { return fCustomPrefix; }
    void SetCustomPrefix(const QString& value) { fCustomPrefix = value; }
    bool SingleClick() const { return fSingleClick; }
    void SetSingleClick(bool value) { fSingleClick = value; }

    /// Opens the completed link; nothing for an empty URL. True when it was opened.
    bool LaunchUrl();

protected:
    void Click() override;
    void DblClick() override;

private:
    QString fURL;
    TOrvUrlType fURLType = urlHTTP;
    QString fCustomPrefix;
    bool fSingleClick = true;
};

} // namespace orv
ORVKIT_EXPORT_END
