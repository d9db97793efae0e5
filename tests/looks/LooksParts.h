#pragma once

// Where any control shows text, found from the kinds of widget it is built of, and a sample
// text for the controls that show none when new.

#include <orvkit/calendar/OrvkitCalPanel.h>
#include <orvkit/controls/OrvkitGroupBox.h>
#include <orvkit/controls/OrvkitItemControl.h>
#include <orvkit/controls/OrvkitPickerComboBox.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>

#include <vector>

namespace orv::test {

/// The combo box's arrow: text lies left of it.
inline constexpr int kComboArrowWidth = 20;

/// The areas of `w` (in its own coordinates) that hold its text; none when it shows no text
/// of its own (its children are looked at separately).
inline std::vector<QRect> OwnTextAreas(QWidget* w)
{
    if (auto* panel = qobject_cast<TOrvCalPanel*>(w)) {
        const TOrvCalGeometry g = panel->Geometry();
        // The week-number column, a weekend heading and a plain day.
        return {g.CellRect(0, 2).adjusted(1, 1, -2, -2), g.CellRect(7, 0).adjusted(1, 1, -2, -2),
                g.CellRect(3, 3).adjusted(1, 1, -2, -2)};
    }
    if (auto* group = qobject_cast<TOrvGroupBox*>(w)) {
        if (group->Caption().isEmpty())
            return {};
        return {QRect(4, 0, w->width() - 8, 14)};
    }
    if (auto* item = qobject_cast<TOrvCustomSelectBtn*>(w)) {
        // Beside the mark, on the side the caption goes.
        const QRect right = w->rect().adjusted(20, 1, -1, -1), left = w->rect().adjusted(1, 1, -20, -1);
        return {item->Caption().isEmpty() ? QRect() : item->AlignCaption() == eacCaptionLeft ? left : right};
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return {edit->text().isEmpty() ? QRect() : w->rect().adjusted(3, 3, -3, -3)};
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        return {area->viewport()->geometry().adjusted(2, 2, -2, -2)};
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (combo->isEditable() || combo->currentIndex() < 0)
            return {};
        const auto* picker = qobject_cast<TOrvPickerComboBox*>(w);
        // A picker's colour box is no text.
        const int box = picker && picker->ShowBox() ? picker->ShowBoxWidth() + 2 : 0;
        return {w->rect().adjusted(3 + box, 3, -3 - kComboArrowWidth, -3)};
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QVariant caption = w->property("Caption");
        return {(caption.isValid() ? caption.toString() : label->text()).isEmpty() ? QRect() : w->rect()};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return {button->text().isEmpty() ? QRect() : w->rect().adjusted(3, 3, -3, -3)};
    return {};
}

/// Every area of the control and its shown children holding text, in the control's coordinates.
inline std::vector<QRect> TextAreasOf(QWidget* control)
{
    QList<QWidget*> widgets = control->findChildren<QWidget*>();
    widgets.prepend(control);
    std::vector<QRect> areas;
    for (QWidget* w : widgets) {
        if (w != control && (!w->isVisibleTo(control) || w->isWindow()))
            continue;
        const QPoint at = w->mapTo(control, QPoint(0, 0));
        for (const QRect& r : OwnTextAreas(w))
            if (r.width() > 2 && r.height() > 2)
                areas.push_back(r.translated(at));
    }
    return areas;
}

/// Gives a control that shows no text when new something to show: a caption, a value, an item.
inline void GiveSampleText(QWidget* control)
{
    const QMetaObject* meta = control->metaObject();
    const int caption = meta->indexOfProperty("Caption");
    if (caption >= 0 && meta->property(caption).read(control).toString().isEmpty() &&
        (qobject_cast<TOrvItemControlBase*>(control) || qobject_cast<QLabel*>(control)))
        meta->property(caption).write(control, QStringLiteral("Sample"));
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && button->text().isEmpty())
        button->setText(QStringLiteral("Go"));
    // A label sized below its caption shows none of it.
    if (qobject_cast<QLabel*>(control))
        control->resize(control->sizeHint().expandedTo(control->size()));
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // Lists filled from the system (zones, fonts) may be empty on a bare machine.
        if (combo->count() == 0)
            combo->addItems({QStringLiteral("Alpha"), QStringLiteral("Beta")});
        if (combo->currentIndex() < 0)
            combo->setCurrentIndex(0);
        return;
    }
    const QMetaProperty user = meta->userProperty();
    if (user.isValid() && user.isWritable() && user.metaType().id() == QMetaType::QString &&
        user.read(control).toString().isEmpty())
        user.write(control, QStringLiteral("Sample text"));
}

} // namespace orv::test
