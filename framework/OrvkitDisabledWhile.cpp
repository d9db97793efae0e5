/*
 * Disables a widget or panel button while the guard lives, then gives back the switch read at
 * construction.
 */
#include <orvkit/framework/OrvkitDisabledWhile.h>

#include <orvkit/framework/OrvkitPanelButton.h>

namespace orv {

TOrvDisabledWhile::TOrvDisabledWhile(QWidget& widget)
    : fWidget(&widget), fWasEnabled(!widget.testAttribute(Qt::WA_ForceDisabled))
{
    widget.setEnabled(false);
}

TOrvDisabledWhile::TOrvDisabledWhile(TOrvPanelButton& button)
    : fWidget(&button.panel()), fButton(&button), fWasEnabled(button.isEnabledToPanel())
{
    button.setEnabled(false);
}

TOrvDisabledWhile::~TOrvDisabledWhile()
{
    // A QPointer, null once the widget or the button's owning panel is destroyed; nothing is
    // restored then.
    if (!fWidget)
        return;
    if (fButton)
        fButton->setEnabled(fWasEnabled);
    else
        fWidget->setEnabled(fWasEnabled);
}

} // namespace orv
