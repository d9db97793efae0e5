/*
 * Draws an owner-drawn combo box whose items each have a box drawn by the list object from
 * ListObject(), followed by the item text. The property setters pass their value to that list
 * object and then repaint through LooksChanged. PaintListItem picks colours for one row of the
 * open list, either from Qt's style option or from the colour set's list, highlight and read-only
 * colours. paintEvent picks colours for the closed control's edit field from the control's own
 * Color and FontColor. Both hand the result to PaintItem, which draws the box and then either
 * calls OnDrawItem or draws the elided text. Editable boxes are painted by the base class instead.
 */
#include <orvkit/controls/OrvkitPickerComboBox.h>

#include <orvkit/framework/OrvkitColors.h>
#include <orvkit/framework/OrvkitContrast.h>
#include <orvkit/framework/OrvkitDrawing.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QSignalBlocker>
#include <QStyleOptionViewItem>
#include <QStylePainter>

namespace orv {

namespace {

// Gap in pixels between the item's leading edge and its text; for right-to-left layout it is taken
// off the right side.
constexpr int kTextIndent = 2;

} // namespace

TOrvPickerComboBox::TOrvPickerComboBox(QWidget* parent) : TOrvCustomComboBox(parent, csOwnerDrawFixed)
{
    SetWidth(150);
}

void TOrvPickerComboBox::SetShowBoxWidth(int value)
{
    // An unchanged value returns here, so it causes no repaint; the other setters below follow the
    // same pattern.
    if (value == ShowBoxWidth())
        return;
    ListObject().SetShowBoxWidth(value);
    LooksChanged();
}

void TOrvPickerComboBox::SetShowBoxBorder(bool value)
{
    if (value == ShowBoxBorder())
        return;
    ListObject().SetShowBoxBorder(value);
    LooksChanged();
}

void TOrvPickerComboBox::SetShowBox(bool value)
{
    if (value == ShowBox())
        return;
    ListObject().SetShowBox(value);
    LooksChanged();
}

void TOrvPickerComboBox::SetShowStyledText(bool value)
{
    if (value == ShowStyledText())
        return;
    ListObject().SetShowStyledText(value);
    LooksChanged();
}

void TOrvPickerComboBox::LooksChanged()
{
    // Setters run one after another while loading, and this check keeps them from repainting
    // during that time.
    if (Loading())
        return;
    Invalidate();
    // When MadeList returns a popup view, its viewport is repainted as well, so rows already open
    // take on the new looks.
    if (QAbstractItemView* list = MadeList())
        list->viewport()->update();
}

void TOrvPickerComboBox::Populate()
{
    // Qt selects the first item of a list filled from empty; nobody is to hear of it.
    const QSignalBlocker quiet(this);
    // The blocker is released when the function returns, so only signals emitted during
    // PopulateComboBox are dropped.
    ListObject().PopulateComboBox();
}

bool TOrvPickerComboBox::PaintListItem(QPainter& canvas, const QStyleOptionViewItem& option, int index) const
{
    const QPalette system = QApplication::palette(this);
    const TOrvComboPaintColors colors = PaintColors();
    TOrvListItemPaint item;
    item.Rect = option.rect;
    item.Palette = system;
    item.TextFont = option.font;
    // A row that has the focus but is not selected is also painted with the selected colours.
    item.Selected = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    if (!FillsItemBackground()) {
        // Left to the usual item drawing, with the colours DrawItem gave the option.
        QStyleOptionViewItem panel(option);
        // With its text cleared, the style draws only the row's panel; PaintItem draws the text
        // itself.
        panel.text.clear();
        // The popup view's style is used when the option names a widget; otherwise this control's
        // own style is used.
        const QWidget* list = option.widget;
        (list ? list->style() : style())->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, &canvas, list);
        // The background is recorded to match what the style panel drew: the highlight when
        // selected, the option's brush colour when one is set, otherwise Base. PaintItem uses it
        // for its contrast check.
        item.Background = item.Selected ? option.palette.color(QPalette::Highlight)
                          : option.backgroundBrush.style() != Qt::NoBrush ? option.backgroundBrush.color()
                                                                          : option.palette.color(QPalette::Base);
        item.TextColor = option.palette.color(item.Selected ? QPalette::HighlightedText : QPalette::Text);
    } else if (item.Selected) {
        // In this order, selection wins over read-only, and read-only wins over the plain list
        // colours.
        item.Background = ColorToQColor(colors.List.ListHighlightColor(), system);
        item.TextColor = ColorToQColor(colors.List.ListHighlightFontColor(), system);
    } else if (ReadOnly()) {
        item.Background = ColorToQColor(colors.Set.ROColor(), system);
        item.TextColor = ColorToQColor(FontColor(), system);
    } else {
        item.Background = ColorToQColor(colors.List.ListColor(), system);
        item.TextColor = ColorToQColor(colors.List.ListFontColor(), system);
    }
    // A disabled control overrides the text colour chosen by any of the branches above.
    if (!isEnabled())
        item.TextColor = ColorToQColor(clInactiveCaption, system);
    // Only the own-colour branches fill the row here; in the style branch the style has already
    // drawn the panel.
    if (FillsItemBackground())
        FillRect(canvas, item.Rect, item.Background);
    PaintItem(canvas, index, item);
    return true;
}

void TOrvPickerComboBox::PaintItem(QPainter& canvas, int index, TOrvListItemPaint& item) const
{
    // Keeps the caller's text colour so that, after DrawBox, the code can tell whether the item's
    // own styled colour replaced it.
    const QColor plain = item.TextColor;
    item.RightToLeft = layoutDirection() == Qt::RightToLeft;
    // item is passed by reference, and the text below uses whatever rectangle and colour DrawBox
    // leaves in it.
    ListObject().DrawBox(canvas, index, item);
    // OnDrawItem replaces only the text drawing, since the box is already drawn by then;
    // const_cast is needed because the handler takes a non-const control from a const method.
    if (OnDrawItem) {
        OnDrawItem(const_cast<TOrvPickerComboBox*>(this), index, canvas, item.Rect, item.Selected);
        return;
    }
    // A styled text is drawn in the item's own colour; the default one is kept readable.
    QColor text = item.TextColor;
    // Only the unchanged default colour is adjusted, using the background and the enabled or
    // disabled contrast level; a styled colour is drawn as it is.
    if (text == plain)
        text = ReadableOn(text, item.Background, TextContrastFor(isEnabled()));
    const TOrvPainterState kept(canvas);
    canvas.setFont(item.TextFont);
    canvas.setPen(text);
    // The indent goes on the leading edge. For example, a 100-pixel row in left-to-right layout
    // gives a text rectangle starting at x 2 and 98 pixels wide.
    const QRect place = item.RightToLeft ? item.Rect.adjusted(0, 0, -kTextIndent, 0)
                                         : item.Rect.adjusted(kTextIndent, 0, 0, 0);
    // The width is clamped at 0 for a row narrower than the indent; text wider than the rectangle
    // is cut and ends with an ellipsis.
    const QString shown = canvas.fontMetrics().elidedText(itemText(index), Qt::ElideRight, std::max(place.width(), 0));
    canvas.setLayoutDirection(layoutDirection());
    canvas.drawText(place, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

void TOrvPickerComboBox::paintEvent(QPaintEvent* e)
{
    if (isEditable()) {
        TOrvCustomComboBox::paintEvent(e);
        return;
    }
    {
        // The inner block ends this painter before the second QPainter below is opened on the same
        // widget, since only one painter can be active on a device at a time.
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // With the text and icon cleared, the style draws only the frame and the arrow; the
        // current item is drawn into the edit field afterwards.
        option.currentText.clear();
        option.currentIcon = QIcon();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const int index = currentIndex();
        // With no current item (index -1), the edit field is left as the style drew it.
        if (index >= 0) {
            const QPalette system = QApplication::palette(this);
            TOrvListItemPaint item;
            item.Rect = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
            item.Palette = system;
            item.TextFont = font();
            item.Background = ColorToQColor(Color(), system);
            // Unlike the list rows, the closed control uses its own colours; when disabled it
            // takes the palette's disabled text colour.
            item.TextColor = isEnabled() ? ColorToQColor(FontColor(), system)
                                         : system.color(QPalette::Disabled, QPalette::Text);
            // The clip keeps the fill and the text inside the edit field, away from the frame and
            // the arrow button.
            painter.setClipRect(item.Rect);
            FillRect(painter, item.Rect, item.Background);
            PaintItem(painter, index, item);
        }
    }
    QPainter canvas(this);
    // The border is drawn last, on top of everything the style painter drew.
    BorderPainted(canvas);
}

} // namespace orv
