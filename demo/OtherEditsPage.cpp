#include "OtherEditsPage.h"

#include "DemoLabels.h"

#include <orvkit/edits/OrvkitMatrixEdit.h>
#include <orvkit/edits/OrvkitVectorEdit.h>

#include <QCoreApplication>
#include <QLabel>

namespace orv {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("OtherEditsPage", text);
}

} // namespace

TOtherEditsPage BuildOtherEditsPage(QWidget& page, const TDemoShared& shared)
{
    TOtherEditsPage edits;
    auto* vector = PlaceControl<TOrvLabelledVectorEdit>(page, "OrvLabelledVectorEdit1", {59, 179, 179, 168});
    vector->SetLabelWidth(82);
    vector->SetNoOfEdits(8);
    vector->MakeVector(20);
    AttachControl(vector, shared.OrvUICtrl1, &shared.OrvStateCtrl1);
    AttachCaption(*vector, Tr("Labelled Vector Edit"), edcAboveCentred);
    edits.OrvLabelledVectorEdit1 = vector;

    auto* matrix = PlaceControl<TOrvMatrixEdit>(page, "OrvMatrixEdit1", {361, 179, 340, 142});
    matrix->SetCellWidth(54);
    matrix->SetCellHeight(21);
    matrix->SetNoOfRowEdits(4);
    matrix->SetNoOfColEdits(6);
    matrix->MakeMatrix(10, 8);
    AttachControl(matrix, shared.OrvUICtrl1, &shared.OrvStateCtrl1);
    AttachCaption(*matrix, Tr("Matrix Edit"), edcAboveCentred);
    edits.OrvMatrixEdit1 = matrix;

    QLabel* hint = AddFreeLabel(page, Tr("Use Ctrl + Arrow Keys to Navigate inside Vectors and Matrices"), {59, 362});
    hint->setObjectName(QStringLiteral("NavigationHint"));
    hint->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    hint->adjustSize();
    return edits;
}

void PrepareOtherEditsPage(const TOtherEditsPage& edits, const TDemoRandom& random)
{
    TOrvLabelledVectorEdit& vector = *edits.OrvLabelledVectorEdit1;
    TOrvFloatVector v(vector.NoOfRows());
    for (Extended& element : v)
        element = random() * 100;
    vector.SetAsVector(v);

    TOrvMatrixEdit& matrix = *edits.OrvMatrixEdit1;
    TOrvFloatMatrix m(matrix.NoOfRows(), TOrvFloatVector(matrix.NoOfCols()));
    for (TOrvFloatVector& row : m)
        for (Extended& element : row)
            element = random() * 100;
    matrix.SetAsMatrix(m);
}

} // namespace orv
