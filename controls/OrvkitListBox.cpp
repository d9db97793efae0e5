/*
 * A list box on QListWidget. The custom base fills its items once, when the control has a parent
 * and is not loading; it refuses keys while read-only, can treat Enter as Tab, and raises click
 * events. itemIndexChanged is emitted only outside loading. TOrvListBox adds the item list,
 * sorting, selection modes, columns and an item height applied through a delegate.
 */
#include <orvkit/controls/OrvkitListBox.h>

#include <orvkit/framework/OrvkitEditRules.h>

#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

namespace orv {

namespace {

constexpr char16_t kReturn = 13;

/// Gives every item the list box's item height.
class TOrvListItemDelegate : public QStyledItemDelegate {
public:
    explicit TOrvListItemDelegate(TOrvListBox& list) : QStyledItemDelegate(&list), fList(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The height is EffectiveItemHeight: ItemHeight 13 with a font 16 high gives 16.
        size.setHeight(fList.EffectiveItemHeight());
        return size;
    }

private:
    TOrvListBox& fList;
};

} // namespace

// ---- TOrvCustomListBox

TOrvCustomListBox::TOrvCustomListBox(QWidget* parent) : TOrvScrollCtrlT(parent)
{
    // Every item has the same height, so that long lists lay out in linear time.
    setUniformItemSizes(true);
    resize(81, 97);
    // Row changes made while loading raise no itemIndexChanged.
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!Loading())
            emit itemIndexChanged(row);
    });
    UpdateColors(false);
    // Without a parent, filling waits for a ParentChange event or for Loaded.
    if (parent)
        InitItemsOnce();
}

void TOrvCustomListBox::SetReadOnly(bool value)
{
    if (value != ReadOnly())
        StoreReadOnly(value);
}

void TOrvCustomListBox::SetItemIndex(int value)
{
    // Out-of-range values, -1 among them, clear the current row and the selection.
    if (value < 0 || value >= count()) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(value);
}

QString TOrvCustomListBox::Text() const
{
    const QListWidgetItem* item = currentItem();
    return item ? item->text() : QString();
}

QString TOrvCustomListBox::ProperText() const
{
    return ProperCase(Text().trimmed());
}

bool TOrvCustomListBox::HasScrollBar() const
{
    return verticalScrollBar()->isVisible();
}

int TOrvCustomListBox::ScrollBarWidth() const
{
    return HasScrollBar() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
}

bool TOrvCustomListBox::HasHScrollBar() const
{
    return horizontalScrollBar()->isVisible();
}

int TOrvCustomListBox::HScrollBarWidth() const
{
    return HasHScrollBar() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
}

void TOrvCustomListBox::Redraw()
{
    if (!ColorSet().Flat())
        RecreateWnd();
}

void TOrvCustomListBox::InitItems()
{
    // The flag is set before FillItems, so a call to InitItemsOnce while filling does nothing.
    fLoadedOnce = true;
    FillItems();
    fRemembered = currentRow();
}

void TOrvCustomListBox::InitItemsOnce()
{
    if (!fLoadedOnce && !Loading())
        InitItems();
}

void TOrvCustomListBox::Loaded()
{
    TOrvScrollCtrlT::Loaded();
    InitItemsOnce();
}

bool TOrvCustomListBox::event(QEvent* e)
{
    // Items are filled the first time the list gains a parent.
    if (e->type() == QEvent::ParentChange && parentWidget())
        InitItemsOnce();
    return TOrvScrollCtrlT::event(e);
}

void TOrvCustomListBox::KeyPress(QChar& key)
{
    // The base may consume the key by making it null; nothing more is done then.
    TOrvScrollCtrlT::KeyPress(key);
    if (key.isNull())
        return;
    // With EnterAsTab, Return is consumed and focus moves to the next control; otherwise it passes
    // on.
    if (key.unicode() == kReturn) {
        if (EffectiveNavigation().EnterAsTab) {
            key = QChar();
            SelectNextControl();
        }
        return;
    }
    // While read-only, printable keys (32 and above) are refused, and control keys still pass.
    if (ReadOnly() && key.unicode() >= 32) {
        key = QChar();
        RefuseKey();
    }
}

void TOrvCustomListBox::DoEnter()
{
    TOrvScrollCtrlT::DoEnter();
    viewport()->update();
}

void TOrvCustomListBox::MouseUp(Qt::MouseButton button, TShiftState shift, int x, int y)
{
    TOrvScrollCtrlT::MouseUp(button, shift, x, y);
    // Only a left click over an item counts; the widget coordinates are mapped into the viewport
    // before the hit test.
    if (button != Qt::LeftButton || !itemAt(viewport()->mapFrom(this, QPoint(x, y))))
        return;
    if (OnClick)
        OnClick(this);
    emit clicked();
}

void TOrvCustomListBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    TOrvScrollCtrlT::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton && OnDblClick)
        OnDblClick(this);
}

// ---- TOrvListBox

TOrvListBox::TOrvListBox(QWidget* parent) : TOrvCustomListBox(parent)
{
    setItemDelegate(new TOrvListItemDelegate(*this));
    ApplySelectionMode();
}

QStringList TOrvListBox::Items() const
{
    QStringList items;
    items.reserve(count());
    for (int i = 0; i < count(); ++i)
        items << item(i)->text();
    return items;
}

void TOrvListBox::SetItems(const QStringList& value)
{
    // The items are replaced, and sorted again when Sorted is on.
    clear();
    addItems(value);
    if (fSorted)
        sortItems();
}

void TOrvListBox::SetText(const QString& value)
{
    if (value == Text())
        return;
    // MatchFixedString finds the value without regard to case; the first match wins, and no match
    // clears the selection.
    const QList<QListWidgetItem*> found = findItems(value, Qt::MatchFixedString);
    SetItemIndex(found.isEmpty() ? -1 : row(found.first()));
}

void TOrvListBox::SetExtendedSelect(bool value)
{
    fExtendedSelect = value;
    ApplySelectionMode();
}

void TOrvListBox::SetMultiSelect(bool value)
{
    fMultiSelect = value;
    ApplySelectionMode();
}

void TOrvListBox::ApplySelectionMode()
{
    // MultiSelect off always gives single selection; on, ExtendedSelect chooses extended selection
    // over toggling each item.
    if (!fMultiSelect)
        setSelectionMode(SingleSelection);
    else
        setSelectionMode(fExtendedSelect ? ExtendedSelection : MultiSelection);
}

void TOrvListBox::SetItemHeight(int value)
{
    if (value == fItemHeight)
        return;
    // The value is compared before clamping, so setting 0 when the height is 1 still lays the
    // items out again. Heights are held to 1..65535.
    fItemHeight = std::clamp(value, 1, 0xFFFF);
    ApplyItemHeight();
}

int TOrvListBox::EffectiveItemHeight() const
{
    return std::max(fItemHeight, fontMetrics().height());
}

void TOrvListBox::ApplyItemHeight()
{
    // The view caches the uniform size of the first item; a reset lays it out again.
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void TOrvListBox::FontChanged()
{
    TOrvCustomListBox::FontChanged();
    // A font change can change EffectiveItemHeight, so the items are laid out again.
    ApplyItemHeight();
}

void TOrvListBox::SetSorted(bool value)
{
    if (value == fSorted)
        return;
    fSorted = value;
    if (value)
        sortItems();
}

void TOrvListBox::SetColumns(int value)
{
    // Negative counts become 0. Only whether the count is positive changes the view here: items
    // then flow top to bottom and wrap into columns that reflow on resize.
    fColumns = std::max(value, 0);
    setFlow(TopToBottom);
    setWrapping(fColumns > 0);
    setResizeMode(fColumns > 0 ? Adjust : Fixed);
}

void TOrvListBox::keyboardSearch(const QString& search)
{
    // Type-to-search works only with AutoComplete on and the list not read-only.
    if (fAutoComplete && !ReadOnly())
        TOrvCustomListBox::keyboardSearch(search);
}

} // namespace orv
