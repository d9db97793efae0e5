#pragma once

#include <QWidget>

#include <vector>

// The suite's controls as Designer's widget box lists them: one row per control class.
namespace orv::designer {

/// A control class offered to Designer: its class name without the namespace, the header a
/// generated form includes, the widget box group, a tool tip, and how to make one.
struct TDesignerEntry {
    const char* ClassName;
    const char* Header;
    const char* Group;
    const char* ToolTip;
    bool Container;
    /// Makes the control as a child of `parent`, marked as designed when `designing`.
    QWidget* (*Make)(QWidget* parent, bool designing);
};

/// Every control class of the suite, in widget box order. A control built later joins here.
const std::vector<TDesignerEntry>& DesignerCatalogue();

} // namespace orv::designer
