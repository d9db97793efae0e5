#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <QStyle>

class QPainter;
class QPixmap;
class QStyleOptionFrame;
class QStyleOptionToolButton;
class QWidget;

ORVKIT_EXPORT_BEGIN
namespace orv {

/// Draws the style's line-edit panel (frame and base) for `option` from a pixmap kept in
/// QPixmapCache, drawing it into the cache first when none fits. The cache key holds
/// everything the panel's look depends on (style, size, state, direction, colours, scale),
/// so the pixels are those the style would draw. Returns false, drawing nothing, where a
/// pixmap cannot stand in for the style (a base that is not one plain colour, a panel
/// without a frame, an empty or huge size); the caller then lets the style draw.
bool DrawCachedLinePanel(QPainter& painter, const QStyleOptionFrame& option, const QWidget& widget);

/// Draws a tool button (bevel and `glyph` as its icon) as the style draws it for `option`,
/// from a pixmap kept in QPixmapCache where one can stand in for the style, else straight
/// through it. `inked`: the glyph drawn in the button text colour (see InkedGlyph).
void DrawCachedToolButton(QPainter& painter, const QStyleOptionToolButton& option, const QPixmap& glyph,
                          const QWidget& widget, bool inked = false);

} // namespace orv
ORVKIT_EXPORT_END
