#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <QPointer>
#include <QWidget>

ORVKIT_EXPORT_BEGIN
namespace orv {

class TOrvPanelButton;

/// Disables a widget or a panel's button for a scope and gives it back its own switch,
/// also when the scope is left by an exception, if it still exists then. What comes back
/// is its own switch, not what it inherits: a child of a disabled panel must come back
/// enabled when the panel is enabled again.
class [[nodiscard]] TOrvDisabledWhile {
public:
    explicit TOrvDisabledWhile(QWidget& widget);
    explicit TOrvDisabledWhile(TOrvPanelButton& button);
    ~TOrvDisabledWhile();
    TOrvDisabledWhile(const TOrvDisabledWhile&) = delete;
    TOrvDisabledWhile& operator=(const TOrvDisabledWhile&) = delete;

private:
    QPointer<QWidget> fWidget; // the widget, or the button's panel, which owns the button
    TOrvPanelButton* fButton = nullptr;
    bool fWasEnabled;
};

} // namespace orv
ORVKIT_EXPORT_END
