#pragma once

#include <orvkit/demo/DemoPage.h>

namespace orv {

class TOrvFloatEdit;
class TOrvLabelledVectorEdit;
class TOrvMatrixEdit;

/// The edits of the "Other Edits" page that receive their values at start.
struct TOtherEditsPage {
    TOrvFloatEdit* LeftEdit = nullptr;
    TOrvFloatEdit* CenterEdit = nullptr;
    TOrvFloatEdit* RightEdit = nullptr;
    TOrvLabelledVectorEdit* OrvLabelledVectorEdit1 = nullptr;
    TOrvMatrixEdit* OrvMatrixEdit1 = nullptr;
};

/// Fills the "Other Edits" page: the three alignments of a float edit, the line-mode edit
/// (on the line-mode style), the edit whose font size a button toggles, the labelled vector
/// edit and the matrix edit, with their captions and the navigation hint.
TOtherEditsPage BuildOtherEditsPage(QWidget& page, const TDemoShared& shared);

/// The start values: every element of the vector, then of the matrix row by row, a
/// random number times 100; then the left, centre and right edits a random number
/// times 10000.
void PrepareOtherEditsPage(const TOtherEditsPage& edits, const TDemoRandom& random);

} // namespace orv
