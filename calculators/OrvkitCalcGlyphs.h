#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/calculators/OrvkitCalcKeys.h>

#include <QIcon>
#include <QPalette>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// The picture of a calculator window's exit, cancel, copy, paste or backspace button,
/// drawn in the palette's button text colour (normal, disabled and pressed images); a
/// null icon for any other operation, whose button shows a caption.
QIcon CalcOpIcon(TOrvCalcOp op, const QPalette& palette);

} // namespace orv
ORVKIT_EXPORT_END
