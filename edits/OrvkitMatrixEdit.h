#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/core/OrvkitEvent.h>

#include <orvkit/core/OrvkitMatrix.h>
#include <orvkit/edits/OrvkitCellGrid.h>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// A cell of a matrix edit changed: the element's row and column.
using TOrvMatrixChangeEvent = TOrvEvent<void(QObject* sender, uint32_t rowIndex, uint32_t colIndex)>;
/// ... with the cell number (row edit x NoOfColEdits + column edit) and the text.
using TOrvMatrixChangeTextEvent = TOrvEvent<void(QObject* sender, uint32_t rowIndex, uint32_t colIndex,
                                                     uint32_t editNo, const QString& value)>;
/// Virtual mode: the program gives element (row, col) ...
using TOrvMatrixGetElementEvent =
    std::function<void(QObject* sender, uint32_t rowIndex, uint32_t colIndex, Extended& value)>;
/// ... and takes it.
using TOrvMatrixSetElementEvent =
    std::function<void(QObject* sender, uint32_t rowIndex, uint32_t colIndex, Extended value)>;

/// The message of the matrix edit that is its own.
QString UnableToInvertText();

/// A grid of NoOfRowEdits x NoOfColEdits float cells over a matrix of NoOfRows x NoOfCols
/// elements, with a vertical and a horizontal scroll bar and a corner button. The matrix
/// lives in the control or, in virtual mode, with the program (OnGetElement,
/// OnSetElement). Counts are cut to the limits of OrvkitGridRules.
class TOrvMatrixEdit : public TOrvCellGridEdit {
    Q_OBJECT
    Q_PROPERTY(orv::TOrvFloatMatrix AsMatrix READ AsMatrix WRITE WriteMatrix NOTIFY matrixChanged USER true STORED false)
    Q_PROPERTY(uint NoOfCols READ NoOfCols WRITE SetNoOfCols)
    Q_PROPERTY(uint NoOfRowEdits READ NoOfRowEdits WRITE SetNoOfRowEdits)
    Q_PROPERTY(uint NoOfColEdits READ NoOfColEdits WRITE SetNoOfColEdits)
    Q_PROPERTY(uint DisplayLeftCol READ DisplayLeftCol WRITE SetDisplayLeftCol)
    Q_PROPERTY(uint CurrentRow READ CurrentRow WRITE SetCurrentRow STORED false)
    Q_PROPERTY(uint CurrentCol READ CurrentCol WRITE SetCurrentCol STORED false)
public:
    explicit TOrvMatrixEdit(QWidget* parent = nullptr);

    uint32_t NoOfCols() const { return Cols(); }
    void SetNoOfCols(uint32_t value) { SetCounts(NoOfRows(), value); }
    uint32_t NoOfRowEdits() const { return RowEdits(); }
    void SetNoOfRowEdits(uint32_t value) { SetEditCounts(value, 0); }
    uint32_t NoOfColEdits() const { return ColEdits(); }
    void SetNoOfColEdits(uint32_t value) { SetEditCounts(0, value); }
    uint32_t DisplayLeftCol() const { return LeftCol(); }
    void SetDisplayLeftCol(uint32_t value) { MoveOrigin(false, value); }
    /// The element of the current cell; setting moves the origin so that the current
    /// cell shows it.
    uint32_t CurrentRow() const { return DisplayTopRow() + CurRowEdit(); }
    void SetCurrentRow(uint32_t value);
    uint32_t CurrentCol() const { return DisplayLeftCol() + CurColEdit(); }
    void SetCurrentCol(uint32_t value);

    /// "Matrix is Empty", "Invalid Row Number", "Invalid Column Number" (orv::Exception).
    Extended GetElement(uint32_t rowIndex, uint32_t colIndex);
    void SetElement(uint32_t rowIndex, uint32_t colIndex, Extended value);
    /// Built element by element through GetElement.
    TOrvFloatMatrix AsMatrix();
    /// Ignored in virtual mode; "Rectangular Matrix Required" (EMathError) for rows of
    /// unequal length. Stores a copy and takes its size.
    void SetAsMatrix(const TOrvFloatMatrix& value);
    void MakeMatrix(uint32_t noOfRows, uint32_t noOfCols) { SetCounts(noOfRows, noOfCols); }

    void ScrollLeft(uint32_t n);
    void ScrollRight(uint32_t n) { MoveOrigin(false, int64_t(DisplayLeftCol()) + n); }
    void ScrollLeftMost() { SetDisplayLeftCol(0); }
    void ScrollRightMost() { SetDisplayLeftCol(MaxOrigin(NoOfCols(), NoOfColEdits())); }
    /// Focus the cell at that row edit in the current column edit (column edit in the
    /// current row edit).
    void RowEditFocus(uint32_t rowEdit) { FocusCell(rowEdit, CurColEdit()); }
    void ColEditFocus(uint32_t colEdit) { FocusCell(CurRowEdit(), colEdit); }
    /// Per cell of the visible grid; outside it ignored and read as false.
    void SetCellReadOnly(uint32_t i, uint32_t j, bool value);
    bool GetCellReadOnly(uint32_t i, uint32_t j) const;

    // Operations on the stored matrix (nothing in virtual mode); errors of the matrix
    // routines reach the caller with the matrix unchanged.
    void SwapRows(uint32_t row1, uint32_t row2);
    void SwapColumns(uint32_t col1, uint32_t col2);
    /// Each x becomes b x + a.
    void LinearTransform(Extended b, Extended a);
    void Sqr();
    void Sqrt();
    /// Element by element.
    void Invert();
    void Ln();
    void Log10();
    void Transpose();
    void RowReduce();
    void ScaleRow(uint32_t row, Extended value);
    void ScaleCol(uint32_t col, Extended value);
    void AddRows(uint32_t row1, uint32_t row2, Extended value);
    void AddCols(uint32_t col1, uint32_t col2, Extended value);
    /// The inverse; a singular matrix stays as it was and shows "Unable to Invert the Matrix".
    void Inverse();

    TOrvMatrixChangeEvent OnChange;
    TOrvMatrixChangeTextEvent OnChangeText;
    TOrvMatrixGetElementEvent OnGetElement;
    TOrvMatrixSetElementEvent OnSetElement;
    TOrvGridValueChangeEvent OnTopChange;
    TOrvGridValueChangeEvent OnLeftChange;
    TNotifyEvent OnCornerBtnClick;
    TNotifyEvent OnNoRowsChange;
    TNotifyEvent OnNoColsChange;
    TNotifyEvent OnCurrRowChange;
    TNotifyEvent OnCurrColChange;

signals:
    /// Right after OnChange.
    void changed(uint rowIndex, uint colIndex);
    /// The matrix changed, by typing or by code.
    void matrixChanged();
    /// The first column shown changed.
    void leftColChanged(uint oldValue, uint newValue);
    /// Right after OnCornerBtnClick.
    void cornerClicked();

protected:
    Extended ReadElement(uint32_t row, uint32_t col) override { return GetElement(row, col); }
    void WriteElement(uint32_t row, uint32_t col, Extended value) override { SetElement(row, col, value); }
    void ResizeStore(uint32_t rows, uint32_t cols) override;
    void DiscardStore() override { fMatrix.clear(); }
    void CellTextChanged(TOrvGridCell& cell, uint32_t row, uint32_t col) override;
    void OriginChanged(bool rows, uint32_t oldValue, uint32_t newValue) override;
    void CountChanged(bool rows, uint32_t oldValue, uint32_t newValue) override;
    void CurrentChanged(bool rows) override;

private:
    /// The property write: never raises, a failure goes to a warning.
    void WriteMatrix(const TOrvFloatMatrix& value);
    /// Runs an operation on a copy and keeps the result only when it returns normally.
    template <typename F>
    void Operate(F&& operation);

    TOrvFloatMatrix fMatrix;
};

} // namespace orv
ORVKIT_EXPORT_END
