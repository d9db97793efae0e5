#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <QPalette>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// A palette of the same colours as `palette` whose data, and so whose cache key, it shares
/// with every palette of those colours returned before. Styles key their cached pictures on
/// the palette's cache key, and every widget under a widget with a palette of its own holds
/// a private copy with a key of its own: handed to the style, the shared one lets a window's
/// buttons, and the next window's, draw from one cached picture. The current colour group
/// is kept. GUI thread only.
QPalette SharedPalette(const QPalette& palette);

/// `palette` with no base brush, for a native paint over a frame and base already drawn.
/// Detaching a palette for every paint costs more than the rest of the style option, and the
/// edits of a form share a few sets of colours, so the copies made are kept. GUI thread only.
QPalette PaletteWithoutBase(const QPalette& palette);

} // namespace orv
ORVKIT_EXPORT_END
