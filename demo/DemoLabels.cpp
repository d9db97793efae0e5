/*
 * Makes the demo's labels in two kinds: captions attached to a control, placed from an attach type
 * and alignment, and free labels moved to a fixed point. Both kinds go through NewLabel, which
 * sets the font before the caption.
 */
#include "DemoLabels.h"

#include <QWidget>

namespace orv {

namespace {

// A positive pixelSize switches to Arial at that size; zero or less keeps the base family and
// size, so only the weight changes. For example, LabelFont(f, 0, false) returns f with bold
// cleared.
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

// The font before the text: an auto-sized label measures its caption again on each change.
TOrvkitLabel* NewLabel(QWidget* parent, const QString& text, int pixelSize, bool bold)
{
    auto* label = new TOrvkitLabel(parent);
    label->setFont(LabelFont(label->font(), pixelSize, bold));
    label->SetCaption(text);
    return label;
}

} // namespace

QFont BoldArial(int pixelSize)
{
    return LabelFont(QFont(), pixelSize, true);
}

TOrvkitLabel* AttachCaption(QWidget& control, const QString& caption, TDemoCaptionPlace place)
{
    // The label is parented to the control's parent, so it sits beside the control on the same
    // page.
    auto* label = NewLabel(control.parentWidget(), caption, 12, true);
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
    // edcLeft keeps the label's attach settings unchanged.
    case edcLeft:
        break;
    }
    label->SetAttachToControl(&control);
    return label;
}

TOrvkitLabel* AddFreeLabel(QWidget& page, const QString& text, QPoint topLeft, int pixelSize, bool bold,
                           TOrvLabelStyle style)
{
    auto* label = NewLabel(&page, text, pixelSize, bold);
    label->SetLabelStyle(style);
    label->move(topLeft);
    return label;
}

} // namespace orv
