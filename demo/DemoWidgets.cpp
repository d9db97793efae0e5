/*
 * Makes two kinds of widget the pages share: radio groups styled by GrpUICtrl and kept out of the
 * state control, and a button that toggles a target widget's font size.
 */
#include "DemoWidgets.h"

#include <orvkit/controls/OrvkitGroupCtrls.h>

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

namespace orv {

TOrvRadioGroup* AddRadioGroup(QWidget& page, const TDemoShared& shared, const char* name, const QRect& place,
                              const QStringList& items, int selected)
{
    auto* group = AttachControl(PlaceControl<TOrvRadioGroup>(page, name, place), shared.GrpUICtrl, nullptr);
    group->ColorSet().SetGroupFrameStyle(egfsRound);
    group->SetColumns(3);
    group->SetItems(items);
    group->SetItemIndex(selected);
    return group;
}

QPushButton* AddToggleSize(QWidget& page, QWidget& target, const char* name, const QRect& place)
{
    auto* toggle = PlaceControl<QPushButton>(page, name, place);
    toggle->setText(QCoreApplication::translate("DemoWidgets", "Toggle Size"));
    target.setProperty("Tag", 1);
    // QPointer becomes null when the target is deleted, so a later click does nothing. Using the
    // target as the connection's context also drops the connection along with it.
    QObject::connect(toggle, &QPushButton::clicked, &target, [target = QPointer<QWidget>(&target)] {
        if (!target)
            return;
        const int tag = target->property("Tag").toInt();
        QFont font = target->font();
        // A Tag of 1 means the next click enlarges. From the start value 1, the first click gives
        // 20 points and Tag 0, and the second gives 8 points and Tag 1.
        font.setPointSize(tag != 0 ? 20 : 8);
        target->setFont(font);
        // Only the height follows the new font; the width stays as placed.
        target->resize(target->width(), target->sizeHint().height());
        target->setProperty("Tag", tag != 0 ? 0 : 1);
    });
    return toggle;
}

} // namespace orv
