#pragma once

// The states a control's text is checked in, and how a control is put into each.

#include <orvkit/framework/OrvkitUICtrl.h>

#include <QApplication>
#include <QMetaProperty>
#include <QTest>
#include <QWidget>

#include <string>

namespace orv::test {

enum class TLooksState { Enabled, Disabled, ReadOnly, Focused, Hot };

inline const char* StateName(TLooksState state)
{
    switch (state) {
    case TLooksState::Enabled:
        return "enabled";
    case TLooksState::Disabled:
        return "disabled";
    case TLooksState::ReadOnly:
        return "read-only";
    case TLooksState::Focused:
        return "focused";
    case TLooksState::Hot:
        return "hot";
    }
    return "?";
}

/// Writes a published property; false when the control has none of that name.
inline bool WriteOwnProperty(QWidget& control, const char* name, const QVariant& value)
{
    const int index = control.metaObject()->indexOfProperty(name);
    return index >= 0 && control.metaObject()->property(index).write(&control, value);
}

/// Switches hot tracking on where the control has it: its own switch (labels) or the colour
/// set of a UI control attached to it, owned by `owner`. False when the control has neither.
inline bool SwitchHotTrackingOn(QWidget& control, QObject* owner)
{
    bool on = WriteOwnProperty(control, "HotTrack", true);
    if (control.metaObject()->indexOfProperty("UICtrl") >= 0) {
        auto* ui = new TOrvUICtrl(owner);
        ui->ColorSet()->SetHotTracking(true);
        on = WriteOwnProperty(control, "UICtrl", QVariant::fromValue(ui)) || on;
    }
    return on;
}

/// Puts the control, shown in `window`, in the state; false when the state does not apply to it.
inline bool EnterState(QWidget& window, QWidget& control, TLooksState state)
{
    switch (state) {
    case TLooksState::Enabled:
        return true;
    case TLooksState::Disabled:
        control.setEnabled(false);
        return true;
    case TLooksState::ReadOnly:
        return WriteOwnProperty(control, "ReadOnly", true);
    case TLooksState::Focused:
        if (control.focusPolicy() == Qt::NoFocus)
            return false;
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        control.setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        return control.hasFocus() || control.isAncestorOf(QApplication::focusWidget());
    case TLooksState::Hot:
        if (!SwitchHotTrackingOn(control, &window))
            return false;
        // The mouse comes in from outside, as a user's would.
        QTest::mouseMove(&window, QPoint(window.width() - 2, window.height() - 2));
        QTest::mouseMove(&window, control.mapTo(&window, control.rect().center()));
        QApplication::processEvents();
        return control.underMouse();
    }
    return false;
}

/// Shows the window under `palette` with the focus on `elsewhere`, then puts `control` in
/// `state`; false when the control has no such state.
inline bool ShowInState(QWidget& window, QWidget& control, QWidget& elsewhere, const QPalette& palette,
                        TLooksState state)
{
    window.show();
    window.setPalette(palette);
    elsewhere.setFocus();
    if (!EnterState(window, control, state))
        return false;
    QApplication::processEvents();
    return true;
}

} // namespace orv::test
