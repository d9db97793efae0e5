#pragma once

#include <orvkit/demo/DemoPage.h>

#include <QString>

namespace orv {

/// Fills the "Miscellaneous" page: the list box and the memo (with "About.Txt" from the
/// program's folder, items of the state control), the two math labels and the lines.
void BuildMiscPage(QWidget& page, const TDemoShared& shared);

} // namespace orv
