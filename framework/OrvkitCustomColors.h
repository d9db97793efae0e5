#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <QStringList>

namespace orv ORVKIT_EXPORT_NS {

/// The custom colours of the colour dialogs, shared by all of them (at most 16 are kept
/// in storage), as the dialogs' own text form.
extern QStringList CustomColors;

} // namespace orv
