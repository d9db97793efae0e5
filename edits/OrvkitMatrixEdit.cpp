/*
 * A matrix edit whose elements live in fMatrix or, in virtual mode, come from OnGetElement and go
 * to OnSetElement. The grid base reads and writes through ReadElement and WriteElement and calls
 * the resize and notification hooks; this class turns those hooks into its event callbacks and
 * signals. Whole-matrix operations go through Operate, which commits the focused cell, runs a
 * matrix routine on a copy and keeps the result. After SetAsMatrix or Operate, unchanged counts
 * lead to Refresh and ValueMayHaveChanged; changed counts go to TakeCounts.
 */
#include <orvkit/edits/OrvkitMatrixEdit.h>

#include <orvkit/core/OrvkitExceptions.h>

#include <QCoreApplication>

namespace orv {

// The message is translated under the "OrvkitMatrixEdit" context.
QString UnableToInvertText()
{
    return QCoreApplication::translate("OrvkitMatrixEdit", "Unable to Invert the Matrix");
}

TOrvMatrixEdit::TOrvMatrixEdit(QWidget* parent) : TOrvCellGridEdit(parent, 4, 3, true)
{
    // The callback runs before the signal, which is the order the header documents.
    connect(CornerButton(), &QToolButton::clicked, this, [this] {
        if (OnCornerBtnClick)
            OnCornerBtnClick(this);
        emit cornerClicked();
    });
}

// Emptiness is checked before the indexes, so an empty matrix reports "Matrix is Empty" rather
// than an index error.
Extended TOrvMatrixEdit::GetElement(uint32_t rowIndex, uint32_t colIndex)
{
    if (NoOfRows() == 0 || NoOfCols() == 0)
        throw Exception(MatrixMessageText(emxMatrixEmpty));
    CheckIndexes(rowIndex, colIndex);
    if (!VirtualMode())
        return fMatrix[rowIndex][colIndex];
    // In virtual mode the default is the row-major position: row 2, column 1 with 4 columns gives
    // 9. A handler may overwrite it; without a handler that number is returned.
    Extended value = Extended(rowIndex) * NoOfCols() + colIndex;
    if (OnGetElement)
        OnGetElement(this, rowIndex, colIndex, value);
    return value;
}

// Setting an equal value returns before Refresh and ValueMayHaveChanged, so no change is
// announced. In virtual mode the handler alone receives the value, and nothing is refreshed.
void TOrvMatrixEdit::SetElement(uint32_t rowIndex, uint32_t colIndex, Extended value)
{
    if (NoOfRows() == 0 || NoOfCols() == 0)
        throw Exception(MatrixMessageText(emxMatrixEmpty));
    CheckIndexes(rowIndex, colIndex);
    if (VirtualMode()) {
        if (OnSetElement)
            OnSetElement(this, rowIndex, colIndex, value);
        return;
    }
    Extended& element = fMatrix[rowIndex][colIndex];
    if (element == value)
        return;
    element = value;
    Refresh();
    ValueMayHaveChanged();
}

// In virtual mode there is one GetElement call per element. With 0 rows, or 0 columns, no call is
// made and the result is empty.
TOrvFloatMatrix TOrvMatrixEdit::AsMatrix()
{
    if (!VirtualMode())
        return fMatrix;
    TOrvFloatMatrix m(NoOfRows(), TOrvFloatVector(NoOfCols()));
    for (uint32_t r = 0; r < NoOfRows(); ++r)
        for (uint32_t c = 0; c < NoOfCols(); ++c)
            m[r][c] = GetElement(r, c);
    return m;
}

void TOrvMatrixEdit::SetAsMatrix(const TOrvFloatMatrix& value)
{
    if (VirtualMode())
        return;
    // An empty matrix skips the rectangular check.
    if (!value.empty() && !MatrixIsRectangular(value))
        RaiseMatrixError(emxRectangularRequired);
    // Columns are capped at kMaxGridCount, and an empty value gives 0 columns.
    const uint32_t cols = value.empty() ? 0 : uint32_t(std::min<size_t>(value.front().size(), kMaxGridCount));
    const uint32_t rows = FittingRows(value.size(), cols);
    // The new matrix replaces the old one whole, what was typed over it included.
    DiscardTyping();
    // If nothing was cut, the value is copied whole. Otherwise the leading rows are kept and each
    // one is resized to the capped column count.
    if (rows == value.size() && cols == (value.empty() ? 0 : value.front().size())) {
        fMatrix = value;
    } else {
        fMatrix.assign(value.begin(), value.begin() + rows);
        for (TOrvFloatVector& row : fMatrix)
            row.resize(cols);
    }
    if (rows == NoOfRows() && cols == NoOfCols()) {
        Refresh();
        ValueMayHaveChanged();
    } else {
        TakeCounts(rows, cols);
    }
}

// Only std::exception is caught; the message goes to qWarning and the store is left as SetAsMatrix
// left it.
void TOrvMatrixEdit::WriteMatrix(const TOrvFloatMatrix& value)
{
    try {
        SetAsMatrix(value);
    } catch (const std::exception& e) {
        qWarning("TOrvMatrixEdit: %s", e.what());
    }
}

// resize keeps existing elements, and new ones are value-initialised to zero.
void TOrvMatrixEdit::ResizeStore(uint32_t rows, uint32_t cols)
{
    fMatrix.resize(rows);
    for (TOrvFloatVector& row : fMatrix)
        row.resize(cols);
    if (cols == 0)
        fMatrix.assign(rows, TOrvFloatVector());
}

// The top row is chosen by OriginShowing from the wanted element, the current row edit and the
// counts, so the current cell ends up showing that element.
void TOrvMatrixEdit::SetCurrentRow(uint32_t value)
{
    SetDisplayTopRow(OriginShowing(value, CurRowEdit(), NoOfRows(), NoOfRowEdits()));
}

void TOrvMatrixEdit::SetCurrentCol(uint32_t value)
{
    SetDisplayLeftCol(OriginShowing(value, CurColEdit(), NoOfCols(), NoOfColEdits()));
}

// The check keeps the unsigned subtraction from wrapping. A step larger than DisplayLeftCol does
// nothing, so left 3 with n 5 stays at 3.
void TOrvMatrixEdit::ScrollLeft(uint32_t n)
{
    if (DisplayLeftCol() >= n)
        SetDisplayLeftCol(DisplayLeftCol() - n);
}

// Cell gives null outside the visible grid, so such calls are ignored.
void TOrvMatrixEdit::SetCellReadOnly(uint32_t i, uint32_t j, bool value)
{
    if (TOrvGridCell* cell = Cell(i, j))
        cell->SetReadOnly(value);
}

bool TOrvMatrixEdit::GetCellReadOnly(uint32_t i, uint32_t j) const
{
    const TOrvGridCell* cell = Cell(i, j);
    return cell && cell->ReadOnly();
}

// The focused cell is committed first, so uncommitted typing is in fMatrix before the copy is
// taken. An exception from the operation leaves Operate before fMatrix is assigned. The counts are
// read from the result because Transpose can change the shape: 2x3 becomes 3x2 and goes to
// TakeCounts.
template <typename F>
void TOrvMatrixEdit::Operate(F&& operation)
{
    if (VirtualMode())
        return;
    CommitFocusedCell(false);
    // The routines leave a matrix half done when they fail; only a whole result is kept.
    TOrvFloatMatrix work = fMatrix;
    operation(work);
    const uint32_t rows = uint32_t(work.size());
    const uint32_t cols = work.empty() ? 0 : uint32_t(work.front().size());
    fMatrix = std::move(work);
    if (rows == NoOfRows() && cols == NoOfCols()) {
        Refresh();
        ValueMayHaveChanged();
    } else {
        TakeCounts(rows, cols);
    }
}

void TOrvMatrixEdit::SwapRows(uint32_t row1, uint32_t row2)
{
    Operate([&](TOrvFloatMatrix& m) { orv::SwapRows(m, row1, row2); });
}

void TOrvMatrixEdit::SwapColumns(uint32_t col1, uint32_t col2)
{
    Operate([&](TOrvFloatMatrix& m) { orv::SwapColumns(m, col1, col2); });
}

void TOrvMatrixEdit::LinearTransform(Extended b, Extended a)
{
    Operate([&](TOrvFloatMatrix& m) { MatrixScaleShift(m, b, a); });
}

void TOrvMatrixEdit::Sqr()
{
    Operate([](TOrvFloatMatrix& m) { MatrixSquare(m); });
}

void TOrvMatrixEdit::Sqrt()
{
    Operate([](TOrvFloatMatrix& m) { MatrixSqrt(m); });
}

void TOrvMatrixEdit::Invert()
{
    Operate([](TOrvFloatMatrix& m) { MatrixReciprocal(m); });
}

void TOrvMatrixEdit::Ln()
{
    Operate([](TOrvFloatMatrix& m) { MatrixLn(m); });
}

void TOrvMatrixEdit::Log10()
{
    Operate([](TOrvFloatMatrix& m) { MatrixLog10(m); });
}

void TOrvMatrixEdit::Transpose()
{
    Operate([](TOrvFloatMatrix& m) { m = TransposeMatrix(m); });
}

void TOrvMatrixEdit::RowReduce()
{
    Operate([](TOrvFloatMatrix& m) { RowEchelon(m); });
}

void TOrvMatrixEdit::ScaleRow(uint32_t row, Extended value)
{
    Operate([&](TOrvFloatMatrix& m) { orv::ScaleRow(m, row, value); });
}

void TOrvMatrixEdit::ScaleCol(uint32_t col, Extended value)
{
    Operate([&](TOrvFloatMatrix& m) { ScaleColumn(m, col, value); });
}

void TOrvMatrixEdit::AddRows(uint32_t row1, uint32_t row2, Extended value)
{
    Operate([&](TOrvFloatMatrix& m) { AddRowMultiple(m, row1, row2, value); });
}

void TOrvMatrixEdit::AddCols(uint32_t col1, uint32_t col2, Extended value)
{
    Operate([&](TOrvFloatMatrix& m) { AddColumnMultiple(m, col1, col2, value); });
}

// success is captured by reference and read after Operate returns. InvertMatrix works on two
// copies, so on failure m keeps its old elements. Operate still refreshes the grid in that case,
// and the error box follows.
void TOrvMatrixEdit::Inverse()
{
    bool success = true;
    Operate([&](TOrvFloatMatrix& m) {
        TOrvFloatMatrix reduced = m;
        TOrvFloatMatrix inverse = m;
        InvertMatrix(reduced, inverse, success);
        if (success)
            m = std::move(inverse);
    });
    if (!success)
        ShowErrorBox(this, UnableToInvertText());
}

// The cell number is row edit x NoOfColEdits + column edit: row edit 1, column edit 2 with 3
// column edits gives 5.
void TOrvMatrixEdit::CellTextChanged(TOrvGridCell& cell, uint32_t row, uint32_t col)
{
    if (OnChange)
        OnChange(this, row, col);
    emit changed(row, col);
    if (OnChangeText)
        OnChangeText(this, row, col, cell.RowEdit() * NoOfColEdits() + cell.ColEdit(), cell.text());
}

// The base handles the change first. A row change reaches only OnTopChange; a column change
// reaches OnLeftChange and then the signal.
void TOrvMatrixEdit::OriginChanged(bool rows, uint32_t oldValue, uint32_t newValue)
{
    TOrvCellGridEdit::OriginChanged(rows, oldValue, newValue);
    if (rows && OnTopChange)
        OnTopChange(this, oldValue, newValue);
    if (!rows) {
        if (OnLeftChange)
            OnLeftChange(this, oldValue, newValue);
        emit leftColChanged(oldValue, newValue);
    }
}

void TOrvMatrixEdit::CountChanged(bool rows, uint32_t oldValue, uint32_t newValue)
{
    TOrvCellGridEdit::CountChanged(rows, oldValue, newValue);
    // The row flag picks which event member is called.
    TNotifyEvent& event = rows ? OnNoRowsChange : OnNoColsChange;
    if (event)
        event(this);
}

void TOrvMatrixEdit::CurrentChanged(bool rows)
{
    TNotifyEvent& event = rows ? OnCurrRowChange : OnCurrColChange;
    if (event)
        event(this);
}

} // namespace orv
