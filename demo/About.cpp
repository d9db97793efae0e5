/*
 * Builds the About dialog and the maker's two links, which the bottom panel also reuses. The
 * constructor lays out a read-only memo, the links and an OK button, then loads "About.Txt" into
 * the memo through ReadAboutText and reports its absence in an error box. Link captions drop the
 * address's scheme.
 */
#include "About.h"

#include "DemoLabels.h"

#include <orvkit/controls/OrvkitMemo.h>
#include <orvkit/controls/OrvkitUrlLabel.h>
#include <orvkit/framework/OrvkitEdit.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

namespace orv {

std::optional<QString> ReadAboutText(const QString& folder)
{
    // The name is used exactly as written, so on a case-sensitive file system a file named
    // differently in case is not found.
    QFile file(QDir(folder).filePath(QStringLiteral("About.Txt")));
    // Text mode turns CR LF line ends into LF before the text reaches the memo; any open failure
    // yields no value rather than empty text.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

QString MakerWebAddress()
{
    return QStringLiteral("https://www.example.org");
}

QString SupportMailAddress()
{
    return QStringLiteral("support@example.org");
}

namespace {

/// What a link shows of an address: without its scheme.
QString LinkCaption(const QString& address)
{
    const qsizetype scheme = address.indexOf(QLatin1String("://"));
    return scheme < 0 ? address : address.mid(scheme + 3);
}

void AddLink(QWidget& parent, const char* name, const QString& address, TOrvUrlType type, QPoint topLeft,
             int pixelSize)
{
    // The label is a child of `parent` and is deleted with it; nothing else keeps the pointer.
    auto* link = new TOrvUrlLabel(&parent);
    link->setObjectName(QLatin1String(name));
    link->setFont(BoldArial(pixelSize));
    link->SetHotTrack(true);
    link->SetURLType(type);
    link->SetURL(address);
    link->SetCaption(LinkCaption(address));
    link->move(topLeft);
}

} // namespace

void AddMakerLinks(QWidget& parent, QPoint web, QPoint mail, int pixelSize)
{
    AddLink(parent, "OrvUrlLabel1", MakerWebAddress(), urlHTTPS, web, pixelSize);
    AddLink(parent, "OrvUrlLabel2", SupportMailAddress(), urlMailTo, mail, pixelSize);
}

TAboutForm::TAboutForm(QWidget* parent, const QString& folder) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("About Orvkit"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // A fixed size keeps the hand-placed geometry below valid; the memo, links and button are laid
    // out for exactly this client area.
    setFixedSize(ClientWidth, ClientHeight);

    fMemo1 = new TOrvMemo(this);
    fMemo1->setObjectName(QStringLiteral("Memo1"));
    fMemo1->setGeometry(5, 5, 296, 246);
    fMemo1->SetReadOnly(true);
    fMemo1->SetScrollBars(ssVertical);
    fMemo1->setFocusPolicy(Qt::ClickFocus);
    TOrvEditColorSet& set = fMemo1->ColorSet();
    set.SetFlat(true);
    set.SetBorderColor(clHighlight);
    set.SetROColor(0x00FFFFF0);
    set.SetHotSpecialColor(clBlack);
    fMemo1->Redraw();

    // Both links sit under the memo, web above mail, to the left of OK.
    AddMakerLinks(*this, {5, 260}, {5, 280}, 11);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setGeometry(226, 258, 75, 43);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // An empty `folder` falls back to the executable's directory.
    const QString where = folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
    if (const std::optional<QString> text = ReadAboutText(where))
        fMemo1->SetText(*text);
    else
        ShowErrorBox(this, tr("About.Txt not found!"));
}

} // namespace orv
