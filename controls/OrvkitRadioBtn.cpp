/*
 * Holds the check state, keyboard handling and painting of a self-painted radio button. SetChecked
 * is the one place the state changes: it moves the tab stop, unchecks the sibling radio buttons
 * and clicks. It then repaints and notifies the state handler, accessibility and, outside loading,
 * checkedChanged. Taking the focus, leaving read-only while focused, and arrow keys all lead to
 * it. PaintMark draws the circle in a flat or a sunken style from the item colour set.
 */
#include <orvkit/controls/OrvkitRadioBtn.h>

namespace orv {

TOrvRadioBtn::TOrvRadioBtn(QWidget* parent, bool groupItem) : TOrvCustomSelectBtn(parent, groupItem) {}

void TOrvRadioBtn::SetRadioMargin(int value)
{
    if (value == MarkMargin())
        return;
    SetMarkMargin(value);
    Invalidate();
}

void TOrvRadioBtn::SetChecked(bool value)
{
    // This guard ends the chain when siblings are unchecked: a button that is already unchecked
    // returns at once, and the false branch never loops over siblings.
    if (value == fChecked)
        return;
    fChecked = value;
    // The tab stop follows the check, so among the siblings Tab reaches only the checked one.
    SetTabStop(value);
    if (value) {
        if (QWidget* parent = parentWidget()) {
            // Only direct children of the same parent are unchecked; radio buttons nested deeper
            // are not affected.
            for (TOrvRadioBtn* other : parent->findChildren<TOrvRadioBtn*>(Qt::FindDirectChildrenOnly))
                if (other != this)
                    other->SetChecked(false);
        }
        // Click runs only on checking, after the siblings are already unchecked.
        Click();
    }
    Invalidate();
    FireStateChange();
    QAccessible::State changed;
    // This flag says which accessible state changed, not its new value.
    changed.checked = true;
    NotifyAccessibleState(changed);
    if (!Loading())
        emit checkedChanged(value);
}

void TOrvRadioBtn::DoEnter()
{
    // Because focus entry checks the button, moving the focus with the arrow keys also checks the
    // button reached.
    if (!ReadOnly())
        SetChecked(true);
    TOrvCustomSelectBtn::DoEnter();
}

void TOrvRadioBtn::ReadOnlyChanged()
{
    // Leaving read-only while holding the focus checks the button, just as focusing it would have.
    if (!ReadOnly() && hasFocus())
        SetChecked(true);
}

void TOrvRadioBtn::KeyDown(uint16_t& key, TShiftState shift)
{
    TOrvCustomSelectBtn::KeyDown(key, shift);
    const int step = ArrowStep(key, shift, layoutDirection() == Qt::RightToLeft);
    // A step of 0 means no arrow key; group items and a button without a parent leave the key as
    // it is.
    if (step == 0 || IsGroupItem() || !parentWidget())
        return;
    // The ring lists, in child order, every non-group radio button of the parent, this one
    // included.
    std::vector<QWidget*> ring;
    for (TOrvRadioBtn* sibling : parentWidget()->findChildren<TOrvRadioBtn*>(Qt::FindDirectChildrenOnly))
        if (!sibling->IsGroupItem())
            ring.push_back(sibling);
    // The button reached gets the focus and so becomes checked through DoEnter, unless it is
    // read-only.
    if (QWidget* next = StepInRing(ring, this, step))
        next->setFocus(Qt::OtherFocusReason);
    // Clearing the key marks it as used, so nothing else handles it.
    key = 0;
}

void TOrvRadioBtn::KeyPress(QChar& key)
{
    ItemKeyPress(key, false, false, false);
}

void TOrvRadioBtn::PaintMark(QPainter& canvas, const QRect& mark, const TOrvItemPaintColors& colors)
{
    const QPalette& pal = palette();
    const bool hot = PaintHot();
    const bool focused = PaintFocused();
    const bool flat = colors.Set.Flat();
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing);
    QRect circle = mark;
    if (flat) {
        const QColor frame = ColorToQColor(colors.Items.GetBoxFrameColor(ReadOnly(), isEnabled(), hot, focused), pal);
        DrawEllipse(canvas, circle, frame, frame);
        // A frame size of 2 shrinks the circle by 2 on each side, any other size by 1. For
        // example, a 12-pixel mark becomes an 8-pixel fill.
        const int shrink = colors.Items.BoxFrameSize() == 2 ? 2 : 1;
        circle = InflateRect(circle, -shrink, -shrink);
    } else {
        DrawEllipse(canvas, circle, ColorToQColor(clBtnShadow, pal));
        // In the sunken style a 1-pixel shadow ring is left, so a 12-pixel mark gets a 10-pixel
        // fill.
        circle = InflateRect(circle, -1, -1);
    }
    const QColor fill = ColorToQColor(
        colors.Set.GetEditColor(ReadOnly(), isEnabled(), Color(), DecideSpecial(), hot, focused), pal);
    DrawEllipse(canvas, circle, fill, fill);
    if (fChecked) {
        const QColor markColor = DrawnTextColor(
            colors.Items.GetMarkColor(ReadOnly(), isEnabled(), hot, focused, FontColor()), fill, pal, isEnabled());
        // The dot is 3 pixels further in on each side: 2 pixels across in the flat case with frame
        // size 2, and 4 pixels in the sunken case.
        DrawEllipse(canvas, InflateRect(circle, -3, -3), markColor, markColor);
    }
    if (!flat && isEnabled()) {
        // Sunken look: light lower-right, dark upper-left just inside.
        DrawArc(canvas, mark, 225, 180, ColorToQColor(clBtnHighlight, pal));
        const QRect inner = InflateRect(mark, -1, -1);
        DrawArc(canvas, inner, 225, 180, ColorToQColor(cl3DLight, pal));
        DrawArc(canvas, inner, 45, 180, ColorToQColor(cl3DDkShadow, pal));
    }
    canvas.restore();
}

} // namespace orv
