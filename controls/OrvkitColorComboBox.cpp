/*
 * Implements the colour combo box on a colour list object and a replaceable colour dialog. A pick
 * of the custom entry does not open the dialog at once. Change marks it pending and queues
 * FinishCustomPick, which runs the dialog after the list has closed and then reports one change.
 * fDialogSuppressed stops selections made from code from opening the dialog, and fDialogPending
 * stops a pending pick from overwriting SelectColor. QPointer checks end each path when the
 * dialog's event loop destroyed the control.
 */
#include <orvkit/controls/OrvkitColorComboBox.h>

#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/framework/OrvkitColors.h>
#include <orvkit/framework/OrvkitCustomColors.h>

#include <QColorDialog>
#include <QPointer>

namespace orv {

namespace {

// QColorDialog's custom colours are shared by all its dialogs. They are seeded from the text form,
// skipping clNone slots, and on OK every slot is read back.
bool RunColorDialog(QWidget* parent, TColor& color, QStringList& customColors)
{
    TOrvCustomColorArray customs = CustomColorsFromText(customColors);
    for (int i = 0; i < int(customs.size()); ++i)
        if (customs[size_t(i)] != clNone)
            QColorDialog::setCustomColor(i, ColorToQColor(customs[size_t(i)], QPalette()));
    const QPalette palette = parent ? parent->palette() : QPalette();
    // Owned by the window, not the control, and held weakly: whoever closes the window
    // while the dialog runs takes the dialog with it.
    QPointer<QColorDialog> dialog = new QColorDialog(ColorToQColor(color, palette), parent ? parent->window() : nullptr);
    // The QPointer is tested after exec returns, so a dialog destroyed during exec counts as not
    // accepted and is not touched.
    const bool accepted = dialog->exec() == QDialog::Accepted && dialog;
    if (accepted) {
        color = QColorToColor(dialog->selectedColor());
        for (int i = 0; i < int(customs.size()); ++i)
            customs[size_t(i)] = QColorToColor(QColorDialog::customColor(i));
        customColors = CustomColorsToText(customs);
    }
    delete dialog.data();
    return accepted;
}

TOrvColorDialogHook& DialogHook()
{
    // Empty until SetColorDialogHook installs one, which makes RunDialog fall back to
    // RunColorDialog.
    static TOrvColorDialogHook hook;
    return hook;
}

} // namespace

TOrvColorDialogHook SetColorDialogHook(TOrvColorDialogHook hook)
{
    // Returning the previous hook lets a caller put it back afterwards.
    return std::exchange(DialogHook(), std::move(hook));
}

TOrvColorComboBox::TOrvColorComboBox(QWidget* parent)
    : TOrvPickerComboBox(parent), fColors(std::make_unique<TOrvColorListObject>(*this))
{
}

TOrvColorComboBox::~TOrvColorComboBox() = default;

// Before the first load only the list object stores the colour. After it, the custom entry takes
// the colour first so IndexOfColor can find it. The selection is made with the dialog suppressed,
// so Change does not open the dialog.
void TOrvColorComboBox::SetSelectColor(TColor value)
{
    if (value == SelectColor())
        return;
    fColors->SetSelectColor(value);
    if (LoadedOnce()) {
        if (ShowCustomColor())
            fColors->SetCustomColor(value);
        const TOrvScopedValue suppressed(fDialogSuppressed, true);
        TOrvCustomComboBox::SetItemIndex(fColors->IndexOfColor(value));
    }
    ValueMayHaveChanged();
}

void TOrvColorComboBox::SetGroup(bool& group, bool value)
{
    if (value == group)
        return;
    group = value;
    // Before the first load, or while loading, the list is left alone; Loaded refills it later.
    if (LoadedOnce() && !Loading())
        RefreshColors();
}

void TOrvColorComboBox::SetTextOnColorBackground(bool value)
{
    if (value == TextOnColorBackground())
        return;
    fColors->SetTextOnColorBackground(value);
    LooksChanged();
}

void TOrvColorComboBox::RefreshColors()
{
    Populate();
    SelectIndex(fColors->IndexOfColor(SelectColor()));
}

// An unchanged index returns early without ValueMayHaveChanged. While a custom pick is pending,
// SelectColor keeps its old value, because RunDialog presets the dialog with it.
void TOrvColorComboBox::SetItemIndex(int value)
{
    const int before = ItemIndex();
    TOrvCustomComboBox::SetItemIndex(value);
    if (ItemIndex() == before)
        return;
    // A selection from code is the value, whatever the read-only mode.
    if (ItemIndex() >= 0 && !fDialogPending)
        fColors->SetSelectColor(fColors->ItemColor(ItemIndex()));
    ValueMayHaveChanged();
}

void TOrvColorComboBox::SelectionTaken()
{
    // A read-only control is back on its item by now and keeps its colour.
    if (!ReadOnly())
        TakeSelectedColor();
}

void TOrvColorComboBox::TakeSelectedColor()
{
    if (ItemIndex() >= 0)
        fColors->SetSelectColor(fColors->ItemColor(ItemIndex()));
}

void TOrvColorComboBox::Change()
{
    // Suppressed, read-only or non-custom changes go straight to the base handling. A second
    // custom pick while one is pending is swallowed, so only one dialog opens and one change is
    // reported.
    if (fDialogSuppressed || ReadOnly() || !fColors->IsCustomIndex(ItemIndex())) {
        TOrvCustomComboBox::Change();
        return;
    }
    // The dialog waits for the list to close; the pick is reported once, after it.
    if (fDialogPending)
        return;
    fDialogPending = true;
    // The queued call runs after the current event handling, which lets the list close first.
    QMetaObject::invokeMethod(this, [this] { Guarded([this] { FinishCustomPick(); }); }, Qt::QueuedConnection);
}

void TOrvColorComboBox::FinishCustomPick()
{
    const QPointer<TOrvColorComboBox> alive(this);
    // Cleared before the dialog, so the custom entry's selection inside RunDialog updates
    // SelectColor through SetItemIndex. The change is reported even when the dialog is cancelled,
    // but not if the control was destroyed.
    fDialogPending = false;
    // Read-only meanwhile, or another item: the change handling alone.
    if (!ReadOnly() && fColors->IsCustomIndex(ItemIndex()))
        RunDialog();
    if (alive)
        TOrvCustomComboBox::Change();
}

bool TOrvColorComboBox::RunDialog()
{
    const QPointer<TOrvColorComboBox> alive(this);
    TColor color = SelectColor();
    // Works on copies, so a cancelled dialog leaves CustomColors and the selection untouched. The
    // custom entry is taken to be the last item.
    QStringList customs = CustomColors;
    const TOrvColorDialogHook& hook = DialogHook();
    const bool accepted = hook ? hook(this, color, customs) : RunColorDialog(this, color, customs);
    if (!alive || !accepted)
        return false;
    CustomColors = customs;
    fColors->SetCustomColor(color);
    fColors->SetSelectColor(color);
    SelectIndex(count() - 1);
    return true;
}

void TOrvColorComboBox::ExecuteDialog()
{
    const QPointer<TOrvColorComboBox> alive(this);
    const TColor before = SelectColor();
    if (!ReadOnly() && !fDialogSuppressed && ShowCustomColor() && LoadedOnce()) {
        const bool accepted = RunDialog();
        if (!alive)
            return;
        if (accepted) {
            // OK with the colour already selected reports no change, but ValueMayHaveChanged still
            // runs. Cancelling, or any case where the dialog may not open, takes the selected
            // item's colour instead.
            if (SelectColor() != before)
                TOrvCustomComboBox::Change();
            ValueMayHaveChanged();
            return;
        }
    }
    TakeSelectedColor();
    ValueMayHaveChanged();
}

void TOrvColorComboBox::Loaded()
{
    // The list is refilled before the base class finishes loading, and only when LoadedOnce is
    // already true.
    if (LoadedOnce())
        Guarded([this] { RefreshColors(); });
    TOrvPickerComboBox::Loaded();
}

void TOrvColorComboBox::changeEvent(QEvent* e)
{
    TOrvPickerComboBox::changeEvent(e);
    // A reparented control that has loaded before rebuilds its list and selection.
    if (e->type() == QEvent::ParentChange && LoadedOnce() && !Loading())
        Guarded([this] { RefreshColors(); });
}

} // namespace orv
