#pragma once

#include <orvkit/demo/DemoPage.h>

namespace orv {

class TOrvLabelledVectorEdit;
class TOrvMatrixEdit;

/// The edits of the "Other Edits" page that receive their values at start.
struct TOtherEditsPage {
    TOrvLabelledVectorEdit* OrvLabelledVectorEdit1 = nullptr;
    TOrvMatrixEdit* OrvMatrixEdit1 = nullptr;
};

/// Fills the "Other Edits" page: the labelled vector edit and the matrix edit with their
/// captions and the navigation hint, attached to the main UI control and items of the
/// state control.
TOtherEditsPage BuildOtherEditsPage(QWidget& page, const TDemoShared& shared);

/// The start values: every element of the vector, then of the matrix row by row, a
/// random number times 100.
void PrepareOtherEditsPage(const TOtherEditsPage& edits, const TDemoRandom& random);

} // namespace orv
