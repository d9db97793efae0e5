#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <QStringList>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// The custom colours of the colour dialogs, shared by all of them (at most 16 are kept
/// in storage), as the dialogs' own text form.
extern QStringList CustomColors;

} // namespace orv
ORVKIT_EXPORT_END
