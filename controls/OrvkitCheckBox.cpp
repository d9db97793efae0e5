/*
 * Implements the three-state check box's behaviour: state changes, keyboard and mouse handling,
 * and painting of the box. Every state change ends in SendValueSignals. SetState handles changes
 * from code, toggles, clicks and making the box null; Esc instead swaps straight back to
 * fEnterState, which DoEnter records on entry. Painting picks the box fill from the state and the
 * frame from the flat or 3D style.
 */
#include <orvkit/controls/OrvkitCheckBox.h>

#include <utility>

namespace orv {

TOrvCustomCheckBox::TOrvCustomCheckBox(QWidget* parent, bool groupItem) : TOrvCustomSelectBtn(parent, groupItem) {}

void TOrvCustomCheckBox::SetBoxMargin(int value)
{
    if (value == MarkMargin())
        return;
    SetMarkMargin(value);
    if (OwnColorSet().Flat())
        Invalidate();
}

void TOrvCustomCheckBox::SetBoxOnFocus(bool value)
{
    if (value == fBoxOnFocus)
        return;
    fBoxOnFocus = value;
    if (OwnColorSet().Flat())
        Invalidate();
}

// Accessibility is told of each change even while loading; the Qt signals are not. Example:
// checked to grayed sets both the checked and mixed flags and emits stateChanged(2),
// checkedChanged(false) and nullChanged(true). Unchecked to grayed emits only stateChanged and
// nullChanged.
void TOrvCustomCheckBox::SendValueSignals(TCheckBoxState old)
{
    if (fState == old)
        return;
    QAccessible::State changed;
    changed.checked = (old == cbChecked) != (fState == cbChecked);
    changed.checkStateMixed = (old == cbGrayed) != (fState == cbGrayed);
    NotifyAccessibleState(changed);
    if (Loading())
        return;
    emit stateChanged(fState);
    if ((old == cbChecked) != (fState == cbChecked))
        emit checkedChanged(fState == cbChecked);
    if ((old == cbGrayed) != (fState == cbGrayed))
        emit nullChanged(fState == cbGrayed);
}

void TOrvCustomCheckBox::SetState(TCheckBoxState value)
{
    if (value == fState)
        return;
    // The new state is stored before Click, so OnClick handlers already see it.
    const TCheckBoxState old = std::exchange(fState, value);
    Click();
    Invalidate();
    if (!Loading())
        FireStateChange();
    SendValueSignals(old);
}

void TOrvCustomCheckBox::ToggleState()
{
    // A grayed box becomes checked, since only checked maps to unchecked.
    SetState(fState == cbChecked ? cbUnchecked : cbChecked);
}

void TOrvCustomCheckBox::Accelerator()
{
    // If the box cannot take focus, hasFocus stays false below and the state is left alone.
    setFocus(Qt::ShortcutFocusReason);
    // A read-only box keeps its state, as it does for Space and the mouse.
    if (hasFocus() && !ReadOnly())
        ToggleState();
}

void TOrvCustomCheckBox::DoEnter()
{
    // Recorded before the base entry handling, so Esc restores the state the box had on arrival.
    fEnterState = fState;
    TOrvCustomSelectBtn::DoEnter();
}

void TOrvCustomCheckBox::KeyPress(QChar& key)
{
    // A box of a check group has no null state of its own: the group's value has none per box.
    const bool allowNull = !IsGroupItem() && EffectiveAllowKbdNull(fAllowKbdNull);
    switch (ItemKeyPress(key, true, !ReadOnly(), allowNull)) {
    case eikUndo: {
        // Unlike SetState, the undo neither calls Click nor fires the state-change event; it only
        // repaints and sends the value signals.
        const TCheckBoxState old = std::exchange(fState, fEnterState);
        Invalidate();
        SendValueSignals(old);
        break;
    }
    case eikToggle:
        ToggleState();
        break;
    case eikMakeNull:
        // OnNull fires even when the box was already grayed and SetState returned early.
        SetState(cbGrayed);
        if (OnNull)
            OnNull(this);
        break;
    case eikNone:
    case eikNextControl:
        break;
    }
}

// A click on a grayed box checks it. The base MouseUp still runs for every release.
void TOrvCustomCheckBox::MouseUp(Qt::MouseButton button, TShiftState shift, int x, int y)
{
    // A release outside the box is a cancelled click.
    if (button == Qt::LeftButton && isEnabled() && !ReadOnly() && rect().contains(x, y))
        SetState(fState == cbChecked ? cbUnchecked : cbChecked);
    TOrvCustomSelectBtn::MouseUp(button, shift, x, y);
}

void TOrvCustomCheckBox::PaintMark(QPainter& canvas, const QRect& mark, const TOrvItemPaintColors& colors)
{
    const QPalette& pal = palette();
    const bool hot = PaintHot();
    const bool focused = PaintFocused();
    // The null state always uses the null colour, enabled or not. The check mark's colour is then
    // adjusted against the actual box fill so it stays visible.
    const TColor fill = fState == cbGrayed ? colors.Items.BoxNullColor()
                                           : colors.Set.GetEditColor(ReadOnly(), isEnabled(), Color(),
                                                                     DecideSpecial(), hot, focused);
    const QColor box = ColorToQColor(fill, pal);
    FillRect(canvas, mark, box);
    if (fState == cbChecked) {
        const TColor markColor = colors.Items.GetMarkColor(ReadOnly(), isEnabled(), hot, focused, FontColor());
        DrawCheckMark(canvas, mark, fCheckStyle, DrawnTextColor(markColor, box, pal, isEnabled()));
    }
    // The 3D style draws two nested frames when enabled: outer shadow and highlight, then dark
    // shadow and light one pixel inside. Disabled, it draws a single shadow frame, and in both
    // cases the flat frame code is skipped.
    if (!colors.Set.Flat()) {
        if (isEnabled()) {
            Frame3D(canvas, mark, ColorToQColor(clBtnShadow, pal), ColorToQColor(clBtnHighlight, pal), 1);
            Frame3D(canvas, InflateRect(mark, -1, -1), ColorToQColor(cl3DDkShadow, pal),
                    ColorToQColor(cl3DLight, pal), 1);
        } else {
            FrameRect(canvas, mark, ColorToQColor(clBtnShadow, pal));
        }
        return;
    }
    const bool showsHot = hot && colors.Set.HotTracking();
    if (fBoxOnFocus && !focused && !showsHot)
        return;
    const QColor frame = ColorToQColor(colors.Items.GetBoxFrameColor(ReadOnly(), isEnabled(), hot, focused), pal);
    FrameRect(canvas, mark, frame);
    // The second frame lies outside the box: a 12 by 12 mark at (0,0) gets a 14 by 14 frame from
    // (-1,-1).
    if (colors.Items.BoxFrameSize() == 2)
        FrameRect(canvas, InflateRect(mark, 1, 1), frame);
}

// Only 0 to 2 map to a state; a bound model's true becomes 1, checked. Any other number, such as 3
// or -1, leaves the state unchanged.
void TOrvCustomCheckBox::SetStateValue(int value)
{
    if (value >= cbUnchecked && value <= cbGrayed)
        SetState(TCheckBoxState(value));
}

} // namespace orv
