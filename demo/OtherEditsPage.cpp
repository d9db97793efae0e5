/*
 * Builds the "Other Edits" page and gives its value-holding edits their start values.
 * BuildOtherEditsPage places the controls and returns pointers to the five that
 * PrepareOtherEditsPage later fills, so Prepare must run on the result of Build. The line-mode
 * edit attaches to LineUICtrl, while the other attached controls use OrvUICtrl1. All of them share
 * OrvStateCtrl1 as their state control.
 */
#include "OtherEditsPage.h"

#include "DemoLabels.h"
#include "DemoWidgets.h"

#include <orvkit/edits/OrvkitFloatEdit.h>
#include <orvkit/edits/OrvkitMatrixEdit.h>
#include <orvkit/edits/OrvkitVectorEdit.h>
#include <orvkit/framework/OrvkitEdit.h>

#include <QCoreApplication>

namespace orv {

namespace {

// The texts of the page, under the context lupdate records them in.
struct Page {
    Q_DECLARE_TR_FUNCTIONS(OtherEditsPage)
};

// The three aligned edits differ only in name, place, alignment and caption. Each has value
// storage turned off, thousand separators set to essExit and a black hot special colour, and each
// gets a caption centred above it.
TOrvFloatEdit* AddAlignedEdit(QWidget& page, const TDemoShared& shared, const char* name, const QRect& place,
                              TAlignment alignment, const QString& caption)
{
    auto* edit = AttachControl(PlaceControl<TOrvFloatEdit>(page, name, place), shared.OrvUICtrl1,
                               &shared.OrvStateCtrl1);
    edit->SetAlignment(alignment);
    edit->SetStoreValue(false);
    edit->SetThousandSeparators(essExit);
    edit->ColorSet().SetHotSpecialColor(clBlack);
    AttachCaption(*edit, caption, edcAboveCentred);
    return edit;
}

void AddPlainEdits(QWidget& page, const TDemoShared& shared)
{
    auto* line = AttachControl(PlaceControl<TOrvkitEdit>(page, "LineEdit1", {118, 64, 131, 22}), shared.LineUICtrl,
                               &shared.OrvStateCtrl1);
    // The colour set is changed in place through the reference. Redraw then follows all four
    // changes, so the flat, borderless line look is drawn together.
    TOrvEditColorSet& lineSet = line->ColorSet();
    lineSet.SetFlat(true);
    lineSet.SetLineEdit(true);
    lineSet.SetBorderColor(clNone);
    lineSet.SetRWColor(clNone);
    line->Redraw();
    line->SetText(Page::tr("Just an Edit Box"));
    AttachCaption(*line, Page::tr("Line Edit Mode:"));

    auto* sized = AttachControl(PlaceControl<TOrvkitEdit>(page, "FSEdit1", {118, 112, 131, 23}), shared.OrvUICtrl1,
                                &shared.OrvStateCtrl1);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    sized->setFont(font);
    sized->SetText(Page::tr("Toggle Font Size"));
    AttachCaption(*sized, Page::tr("Change Font Size:"));
    // The button named Toggle1Btn is placed next to this edit and is given the edit to act on.
    AddToggleSize(page, *sized, "Toggle1Btn", {285, 108, 81, 27});
}

} // namespace

TOtherEditsPage BuildOtherEditsPage(QWidget& page, const TDemoShared& shared)
{
    TOtherEditsPage edits;
    AddFreeLabel(page, Page::tr("Alignment:"), {40, 31}, 12, true);
    edits.LeftEdit = AddAlignedEdit(page, shared, "LeftEdit", {118, 27, 130, 22}, taLeftJustify, Page::tr("Left"));
    edits.CenterEdit = AddAlignedEdit(page, shared, "CenterEdit", {258, 27, 130, 22}, taCenter, Page::tr("Centre"));
    edits.RightEdit = AddAlignedEdit(page, shared, "RightEdit", {404, 27, 129, 22}, taRightJustify, Page::tr("Right"));
    AddPlainEdits(page, shared);

    auto* vector = PlaceControl<TOrvLabelledVectorEdit>(page, "OrvLabelledVectorEdit1", {59, 179, 179, 168});
    vector->SetLabelWidth(82);
    // Sized first, the new cells are made for values and never switched off and on again.
    vector->MakeVector(20);
    vector->SetNoOfEdits(8);
    AttachControl(vector, shared.OrvUICtrl1, &shared.OrvStateCtrl1);
    AttachCaption(*vector, Page::tr("Labelled Vector Edit"), edcAboveCentred);
    edits.OrvLabelledVectorEdit1 = vector;

    auto* matrix = PlaceControl<TOrvMatrixEdit>(page, "OrvMatrixEdit1", {361, 179, 340, 142});
    matrix->SetCellWidth(54);
    matrix->SetCellHeight(21);
    // The matrix follows the same order as the vector: cell size, then the matrix size, then the
    // edit counts. It is attached to the controllers only after that.
    matrix->MakeMatrix(10, 8);
    matrix->SetNoOfRowEdits(4);
    matrix->SetNoOfColEdits(6);
    AttachControl(matrix, shared.OrvUICtrl1, &shared.OrvStateCtrl1);
    AttachCaption(*matrix, Page::tr("Matrix Edit"), edcAboveCentred);
    edits.OrvMatrixEdit1 = matrix;

    // AddFreeLabel returns the label it makes, so it can be given an object name that findChild
    // can look up.
    AddFreeLabel(page, Page::tr("Use Ctrl + Arrow Keys to Navigate inside Vectors and Matrices"), {59, 362}, 0, false,
                 elsSunken)
        ->setObjectName(QStringLiteral("NavigationHint"));
    return edits;
}

// Every pointer in edits is dereferenced without a check, so edits must come from
// BuildOtherEditsPage with none of them null.
void PrepareOtherEditsPage(const TOtherEditsPage& edits, const TDemoRandom& random)
{
    TOrvLabelledVectorEdit& vector = *edits.OrvLabelledVectorEdit1;
    // The vector takes its length from the edit's NoOfRows, one element per row. Each element is
    // random() times 100, so a draw of 0.25 becomes 25.
    TOrvFloatVector v(vector.NoOfRows());
    for (Extended& element : v)
        element = random() * 100;
    vector.SetAsVector(v);

    TOrvMatrixEdit& matrix = *edits.OrvMatrixEdit1;
    // Builds NoOfRows rows, each holding NoOfCols elements, as the edit reports them after
    // MakeMatrix.
    TOrvFloatMatrix m(matrix.NoOfRows(), TOrvFloatVector(matrix.NoOfCols()));
    for (TOrvFloatVector& row : m)
        for (Extended& element : row)
            element = random() * 100;
    matrix.SetAsMatrix(m);

    // The draws always come in the same order: the vector, then the matrix row by row, then the
    // left, centre and right edits. A random source that repeats its draws therefore puts the same
    // values in the same edits; for example, a draw of 0.5 gives 5000 here.
    for (TOrvFloatEdit* edit : {edits.LeftEdit, edits.CenterEdit, edits.RightEdit})
        edit->SetAsFloat(random() * 10000);
}

} // namespace orv
