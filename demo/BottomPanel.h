#pragma once

#include <orvkit/core/OrvkitGlobals.h>

class QFrame;
class QPushButton;

namespace orv {

class TOrvCheckBox;
class TOrvColorComboBox;
class TOrvTimerLabel;
class TOrvUICtrl;

/// The main window's bottom panel: the switches and colour pickers that restyle every
/// control at once, the maker's notice and links, the running timer label and About.
struct TBottomPanel {
    TOrvCheckBox* ROCB = nullptr;
    TOrvCheckBox* HotCB = nullptr;
    TOrvCheckBox* DisabledCB = nullptr;
    TOrvCheckBox* FlatCB = nullptr;
    TOrvColorComboBox* ROCCB = nullptr;
    TOrvColorComboBox* FocusCCB = nullptr;
    TOrvColorComboBox* HotCCB = nullptr;
    TOrvTimerLabel* OrvTimerLabel1 = nullptr;
    QPushButton* AboutBtn = nullptr;
};

/// Fills `panel`; the switches and pickers are attached to `uiCtrl` (but are no items of
/// the state control, so that "ReadOnly?" can be unticked again). No handler is wired.
TBottomPanel BuildBottomPanel(QFrame& panel, TOrvUICtrl& uiCtrl);

} // namespace orv
