#include <orvkit/framework/OrvkitSpeedBtn.h>

#include <orvkit/framework/OrvkitReadablePalette.h>
#include <orvkit/framework/OrvkitSharedPalette.h>

#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTimerEvent>
#include <algorithm>

namespace orv {

// A timer rather than a loop that pumps events: the click handlers run from the event
// loop as every other handler does, and nothing can re-enter a half-finished press.
TOrvSpeedBtn::TOrvSpeedBtn(QWidget* parent) : TOrvComponentT<QToolButton>(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

QString TOrvSpeedBtn::Version() const
{
    return QString::fromLatin1(OrvkitVersion);
}

void TOrvSpeedBtn::SetInterval(unsigned value)
{
    fInterval = value;
    if (fRepeat.isActive())
        StartRepeat();
}

void TOrvSpeedBtn::StartRepeat()
{
    // A zero interval would click on every turn of the event loop.
    fRepeat.start(static_cast<int>(std::clamp(fInterval, 1u, 24u * 3600 * 1000)), this);
}

void TOrvSpeedBtn::SetRepeatable(bool value)
{
    fRepeatable = value;
    if (!value)
        fRepeat.stop();
}

void TOrvSpeedBtn::mousePressEvent(QMouseEvent* e)
{
    QToolButton::mousePressEvent(e);
    if (fRepeatable && isDown())
        StartRepeat();
}

void TOrvSpeedBtn::mouseReleaseEvent(QMouseEvent* e)
{
    fRepeat.stop(); // before the release click, whose handler may take a while
    QToolButton::mouseReleaseEvent(e);
}

void TOrvSpeedBtn::hideEvent(QHideEvent* e)
{
    fRepeat.stop();
    QToolButton::hideEvent(e);
}

void TOrvSpeedBtn::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange && !isEnabled())
        fRepeat.stop();
    QToolButton::changeEvent(e);
}

void TOrvSpeedBtn::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != fRepeat.timerId()) {
        TOrvComponentT<QToolButton>::timerEvent(e);
        return;
    }
    // Held but moved off the button: no click until it is back over it.
    if (isDown())
        emit clicked(false);
}

void TOrvSpeedBtn::paintEvent(QPaintEvent*)
{
    // Buttons sit on panels with colours of their own, where each holds a private copy of the
    // palette; with the shared one the style draws the button face once for all of them.
    QStylePainter p(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // A disabled caption in the palette's own grey is too faint to read on many palettes.
    option.palette = SharedPalette(isEnabled() ? option.palette : WithReadableDisabledText(option.palette));
    p.drawComplexControl(QStyle::CC_ToolButton, option);
}

} // namespace orv
