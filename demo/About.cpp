#include "About.h"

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
    QFile file(QDir(folder).filePath(QStringLiteral("About.Txt")));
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

QString LinkCaption(const QString& address)
{
    const qsizetype scheme = address.indexOf(QLatin1String("://"));
    return scheme < 0 ? address : address.mid(scheme + 3);
}

namespace {

TOrvUrlLabel* AddLink(QWidget& parent, const char* name, const QString& address, TOrvUrlType type, QPoint topLeft)
{
    auto* link = new TOrvUrlLabel(&parent);
    link->setObjectName(QLatin1String(name));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    font.setBold(true);
    link->setFont(font);
    link->SetHotTrack(true);
    link->SetURLType(type);
    link->SetURL(address);
    link->SetCaption(LinkCaption(address));
    link->move(topLeft);
    return link;
}

} // namespace

TAboutForm::TAboutForm(QWidget* parent, const QString& folder) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("About Orvkit"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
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

    AddLink(*this, "OrvUrlLabel1", MakerWebAddress(), urlHTTPS, {5, 260});
    AddLink(*this, "OrvUrlLabel2", SupportMailAddress(), urlMailTo, {5, 280});

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setGeometry(226, 258, 75, 43);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    const QString where = folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
    if (const std::optional<QString> text = ReadAboutText(where))
        fMemo1->SetText(*text);
    else
        ShowErrorBox(this, tr("About.Txt not found!"));
}

} // namespace orv
