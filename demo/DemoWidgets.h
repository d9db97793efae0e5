#pragma once

#include <orvkit/demo/DemoPage.h>

#include <QRect>
#include <QStringList>

class QPushButton;

namespace orv {

class TOrvRadioGroup;

/// A radio group of the pages: three columns, a round frame, the group style GrpUICtrl,
/// `selected` chosen; not an item of the state control.
TOrvRadioGroup* AddRadioGroup(QWidget& page, const TDemoShared& shared, const char* name, const QRect& place,
                              const QStringList& items, int selected);

/// A "Toggle Size" button: the first click enlarges the target's font to 20 points, the next
/// shrinks it to 8; the target's "Tag" starts at 1 and flips with each click.
QPushButton* AddToggleSize(QWidget& page, QWidget& target, const char* name, const QRect& place);

} // namespace orv
