#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <QPalette>

class QWidget;

ORVKIT_EXPORT_BEGIN
namespace orv {

// The standard widgets a control or window is built of (push buttons, plain labels) draw
// their disabled text in the palette's own greyed colour, which many palettes (light Fusion's
// among them) leave too faint to read on the face it is drawn on.

/// `palette` with its disabled window, button and base texts moved, same hue, until each
/// reads at 3:1, with room for smoothed small glyphs, on the colours it is drawn on (a
/// button's face runs from Button to Light); every other colour as it was.
QPalette WithReadableDisabledText(const QPalette& palette);

/// Keeps the disabled texts of `widget`, and of the children that take its palette,
/// readable as WithReadableDisabledText makes them, now and after every palette change.
void KeepDisabledTextReadable(QWidget& widget);

} // namespace orv
ORVKIT_EXPORT_END
