/*
 * Keeps the state of a button that the panel draws itself: each setter that changes something
 * repaints only the button's rectangle of the panel, and Paint turns the state into a tool
 * button's style option for the shared cached drawing.
 */
#include <orvkit/framework/OrvkitPanelButton.h>

#include <orvkit/framework/OrvkitPanelCache.h>

#include <QPainter>
#include <QStyleOptionToolButton>
#include <QWidget>

namespace orv {

bool TOrvPanelButton::isVisible() const
{
    return !fHidden && fPanel.isVisible();
}

bool TOrvPanelButton::isEnabled() const
{
    return fEnabled && fPanel.isEnabled();
}

void TOrvPanelButton::setEnabled(bool value)
{
    // Returning early on an unchanged value spares a repaint; setIcon has no such check and always
    // repaints.
    if (value == fEnabled)
        return;
    fEnabled = value;
    Update();
}

void TOrvPanelButton::setAutoRaise(bool value)
{
    if (value == fAutoRaise)
        return;
    fAutoRaise = value;
    Update();
}

void TOrvPanelButton::setIcon(const QPixmap& glyph)
{
    fGlyph = glyph;
    Update();
}

void TOrvPanelButton::SetInkGlyph(bool value)
{
    if (value == fInkGlyph)
        return;
    fInkGlyph = value;
    Update();
}

void TOrvPanelButton::click()
{
    if (isEnabled() && OnClick)
        OnClick();
}

void TOrvPanelButton::Update() const
{
    // A hidden button has nothing of its own to repaint.
    if (!fHidden)
        fPanel.update(fGeometry);
}

void TOrvPanelButton::Paint(QPainter& painter, const QStyleOption& panelOption, bool hot) const
{
    // What a tool button of the panel's would hand the style.
    QStyleOptionToolButton option;
    static_cast<QStyleOption&>(option) = panelOption;
    option.type = QStyleOption::SO_ToolButton;
    option.version = QStyleOptionToolButton::Version;
    option.styleObject = nullptr; // no animation state on the panel's behalf
    option.rect = fGeometry;
    // The panel's focus, hover and enabled flags would otherwise carry over to every button, so
    // they are cleared and set again from this button: hover only when it is the hot one, enabled
    // only when both its own and the panel's switch are on.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Enabled);
    if (isEnabled())
        option.state |= QStyle::State_Enabled;
    if (hot)
        option.state |= QStyle::State_MouseOver;
    option.state |= fDown ? QStyle::State_Sunken : QStyle::State_Raised;
    if (fAutoRaise)
        option.state |= QStyle::State_AutoRaise;
    option.arrowType = Qt::NoArrow;
    option.iconSize = fGlyph.size();
    option.subControls = QStyle::SC_ToolButton;
    // The style sinks the bevel only for the active part.
    option.activeSubControls = fDown ? QStyle::SC_ToolButton : QStyle::SC_None;
    option.toolButtonStyle = Qt::ToolButtonIconOnly;
    option.pos = fGeometry.topLeft();
    option.font = fPanel.font();
    DrawCachedToolButton(painter, option, fGlyph, fPanel, fInkGlyph && isEnabled());
}

} // namespace orv
