#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/framework/OrvkitEdit.h>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// Passes the input events of an edit on a panel to the panel's handlers of the same names,
/// with the edit as the sender: key down and up (and key presses with `keyPress`), mouse
/// down, up and move, clicks (the panel's clicked() follows) and double clicks, OnNull and
/// the special-colour decision. The panel's handlers are read when the event comes, so
/// they may be set before or after.
template <class Panel>
void ForwardChildEvents(TOrvCustomEdit& child, Panel& panel, bool keyPress)
{
    child.OnClick = [&panel](QObject* sender) {
        if (panel.OnClick)
            panel.OnClick(sender);
        emit panel.clicked();
    };
    child.OnDblClick = [&panel](QObject* sender) {
        if (panel.OnDblClick)
            panel.OnDblClick(sender);
    };
    child.OnMouseDown = [&panel](QObject* sender, Qt::MouseButton button, TShiftState shift, int x, int y) {
        if (panel.OnMouseDown)
            panel.OnMouseDown(sender, button, shift, x, y);
    };
    child.OnMouseUp = [&panel](QObject* sender, Qt::MouseButton button, TShiftState shift, int x, int y) {
        if (panel.OnMouseUp)
            panel.OnMouseUp(sender, button, shift, x, y);
    };
    child.OnMouseMove = [&panel](QObject* sender, TShiftState shift, int x, int y) {
        if (panel.OnMouseMove)
            panel.OnMouseMove(sender, shift, x, y);
    };
    child.OnNull = [&panel](QObject* sender) {
        if (panel.OnNull)
            panel.OnNull(sender);
    };
    child.OnKeyDown = [&panel](QObject* sender, uint16_t& key, TShiftState shift) {
        if (panel.OnKeyDown)
            panel.OnKeyDown(sender, key, shift);
    };
    child.OnKeyUp = [&panel](QObject* sender, uint16_t& key, TShiftState shift) {
        if (panel.OnKeyUp)
            panel.OnKeyUp(sender, key, shift);
    };
    if (keyPress) {
        child.OnKeyPress = [&panel](QObject* sender, QChar& key) {
            if (panel.OnKeyPress)
                panel.OnKeyPress(sender, key);
        };
    }
    child.OnSpecialColor = [&panel](QObject* sender, bool& useSpecial) {
        if (panel.OnSpecialColor)
            panel.OnSpecialColor(sender, useSpecial);
    };
}

/// Detaches what ForwardChildEvents attached, before the panel goes.
inline void ReleaseChildEvents(TOrvCustomEdit& child)
{
    child.OnClick = nullptr;
    child.OnDblClick = nullptr;
    child.OnMouseDown = nullptr;
    child.OnMouseUp = nullptr;
    child.OnMouseMove = nullptr;
    child.OnNull = nullptr;
    child.OnKeyDown = nullptr;
    child.OnKeyUp = nullptr;
    child.OnKeyPress = nullptr;
    child.OnSpecialColor = nullptr;
}

} // namespace orv
ORVKIT_EXPORT_END
