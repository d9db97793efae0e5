#include "DemoLabels.h"

#include <QWidget>

namespace orv {

namespace {

QFont LabelFont(const QFont& base, int pixelSize, bool bold)
{
    QFont font = base;
    if (pixelSize > 0) {
        font.setFamily(QStringLiteral("Arial"));
        font.setPixelSize(pixelSize);
    }
    font.setBold(bold);
    return font;
}

} // namespace

QFont BoldArial(int pixelSize)
{
    return LabelFont(QFont(), pixelSize, true);
}

TOrvkitLabel* AttachCaption(QWidget& control, const QString& caption, TDemoCaptionPlace place)
{
    auto* label = new TOrvkitLabel(caption, control.parentWidget());
    label->setFont(LabelFont(label->font(), 12, true));
    switch (place) {
    case edcAbove:
        label->SetAttachType(elaTop);
        break;
    case edcAboveCentred:
        label->SetAttachType(elaTop);
        label->SetAttachAlignH(elhCenter);
        break;
    case edcLeftCentred:
        label->SetAttachAlignV(elvCenter);
        break;
    case edcLeft:
        break;
    }
    label->SetAttachToControl(&control);
    return label;
}

TOrvkitLabel* AddFreeLabel(QWidget& page, const QString& text, QPoint topLeft, int pixelSize, bool bold,
                           TOrvLabelStyle style)
{
    auto* label = new TOrvkitLabel(text, &page);
    label->setFont(LabelFont(label->font(), pixelSize, bold));
    label->SetLabelStyle(style);
    label->move(topLeft);
    return label;
}

} // namespace orv
