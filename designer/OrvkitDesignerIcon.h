#pragma once

#include <QIcon>
#include <QString>

namespace orv::designer {

/// The short mark drawn on a class's icon: the capitals of its name after the suite's
/// prefix, at most three ("orv::TOrvFloatSpinEdit" gives "FSE").
QString IconLetters(const QString& className);

/// A widget box icon drawn for a class: its letters on a tile coloured by its group (the
/// `group`-th of `groupCount`, hues spread evenly), so the controls of one group look alike
/// and the groups apart. Needs a running QGuiApplication.
QIcon DesignerIcon(const QString& className, int group, int groupCount);

} // namespace orv::designer
