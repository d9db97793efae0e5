#pragma once

#include <orvkit/demo/DemoPage.h>

namespace orv {

/// Puts the expression edits on the "Calculators" page: an advanced expression shown as
/// written, a read-only result that "Evaluate" fills from it, and an edit that shows the
/// value of what is typed; the first and third are items of the state control.
void BuildCalculatorsPage(QWidget& page, const TDemoShared& shared);

} // namespace orv
