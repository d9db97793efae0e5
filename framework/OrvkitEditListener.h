#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/framework/OrvkitKeys.h>

#include <QChar>
#include <cstdint>

class QWheelEvent;

ORVKIT_EXPORT_BEGIN
namespace orv {

class TOrvCustomStartEdit;

/// Hears the events of an edit that stands inside another control (a button panel's
/// value edit), in one call per event instead of a handler per event:
/// a form holds hundreds of such edits and a handler costs a heap block each.
/// The edit's own handlers still run, first and with the edit as the sender; the listener
/// hears of the event after them. A key that a handler swallowed (set to 0) is not passed
/// on. Every method does nothing by default.
class TOrvEditListener {
public:
    TOrvEditListener() = default;
    TOrvEditListener(const TOrvEditListener&) = delete;
    TOrvEditListener& operator=(const TOrvEditListener&) = delete;

    // The edit's On* events of the same names.
    virtual void Change(TOrvCustomStartEdit& edit) { Q_UNUSED(edit); }
    virtual void Enter(TOrvCustomStartEdit& edit) { Q_UNUSED(edit); }
    virtual void Exit(TOrvCustomStartEdit& edit) { Q_UNUSED(edit); }
    virtual void KeyDown(TOrvCustomStartEdit& edit, uint16_t& key, TShiftState shift)
    {
        Q_UNUSED(edit);
        Q_UNUSED(key);
        Q_UNUSED(shift);
    }
    virtual void KeyPress(TOrvCustomStartEdit& edit, QChar& key)
    {
        Q_UNUSED(edit);
        Q_UNUSED(key);
    }
    virtual void KeyUp(TOrvCustomStartEdit& edit, uint16_t& key, TShiftState shift)
    {
        Q_UNUSED(edit);
        Q_UNUSED(key);
        Q_UNUSED(shift);
    }
    /// OnCNKeyDown: the raw key-down, before the edit's own key handling.
    virtual void CNKeyDown(TOrvCustomStartEdit& edit, uint16_t& key, TShiftState shift)
    {
        Q_UNUSED(edit);
        Q_UNUSED(key);
        Q_UNUSED(shift);
    }
    virtual void ColorSetChange(TOrvCustomStartEdit& edit) { Q_UNUSED(edit); }
    virtual void SignChange(TOrvCustomStartEdit& edit) { Q_UNUSED(edit); }
    virtual void NullChange(TOrvCustomStartEdit& edit) { Q_UNUSED(edit); }
    /// OnNull: the user made the edit null.
    virtual void Null(TOrvCustomStartEdit& edit) { Q_UNUSED(edit); }
    virtual void MouseDown(TOrvCustomStartEdit& edit, Qt::MouseButton button, TShiftState shift, int x, int y)
    {
        Q_UNUSED(edit);
        Q_UNUSED(button);
        Q_UNUSED(shift);
        Q_UNUSED(x);
        Q_UNUSED(y);
    }
    virtual void MouseUp(TOrvCustomStartEdit& edit, Qt::MouseButton button, TShiftState shift, int x, int y)
    {
        Q_UNUSED(edit);
        Q_UNUSED(button);
        Q_UNUSED(shift);
        Q_UNUSED(x);
        Q_UNUSED(y);
    }
    virtual void MouseMove(TOrvCustomStartEdit& edit, TShiftState shift, int x, int y)
    {
        Q_UNUSED(edit);
        Q_UNUSED(shift);
        Q_UNUSED(x);
        Q_UNUSED(y);
    }
    /// OnSpecialColor, asked only where the edit's own handler is (not while a UI
    /// control's colour set is in use).
    virtual void SpecialColor(TOrvCustomStartEdit& edit, bool& useSpecialColor)
    {
        Q_UNUSED(edit);
        Q_UNUSED(useSpecialColor);
    }

    // Mouse input before the edit's own handling of it.
    /// A left-button release inside the edit.
    virtual void Click(TOrvCustomStartEdit& edit) { Q_UNUSED(edit); }
    /// A left-button double click.
    virtual void DblClick(TOrvCustomStartEdit& edit) { Q_UNUSED(edit); }
    /// A turn of the wheel over the edit; true takes it, and the edit never sees it.
    virtual bool Wheel(TOrvCustomStartEdit& edit, QWheelEvent& event)
    {
        Q_UNUSED(edit);
        Q_UNUSED(event);
        return false;
    }

protected:
    ~TOrvEditListener() = default;
};

} // namespace orv
ORVKIT_EXPORT_END
