/*
 * Keeps a float vector for a one-column cell grid, either in fVector or, in virtual mode, with the
 * program through OnGetElement and OnSetElement. ReadElement, WriteElement and ResizeStore map the
 * grid's row and column interface onto that single column. Each bulk operation goes through
 * Operate, which changes a copy and then stores it. The labelled variant keeps one label edit per
 * visible cell row. LayoutExtras rebuilds them when the edit count changes, and RefreshExtras
 * fills them from the current top row using a custom list, the row number plus an offset, or
 * OnGetLabel.
 */
#include <orvkit/edits/OrvkitVectorEdit.h>

#include <orvkit/core/OrvkitConvert.h>
#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/core/OrvkitMatrix.h>
#include <orvkit/framework/OrvkitGeometry.h>

#include <QCoreApplication>
#include <algorithm>

namespace orv {

namespace {
// SetLabelWidth clamps to 0..2000, so 5000 becomes 2000 and -3 becomes 0.
constexpr int kMaxLabelWidth = 2000;
}

TOrvVectorEdit::TOrvVectorEdit(QWidget* parent) : TOrvCellGridEdit(parent, 4, 1, false)
{
    // Starts with zero rows in one column, so every element access throws the empty-vector error
    // until rows are set.
    TakeCounts(0, 1);
}

void TOrvVectorEdit::CheckIndex(uint32_t index) const
{
    // The empty case is tested first, so an empty vector reports that it is empty rather than that
    // the row is invalid.
    if (NoOfRows() == 0)
        throw Exception(VectorMessageText(evmVectorEmpty));
    if (index >= NoOfRows())
        throw Exception(MatrixMessageText(emxInvalidRow));
}

Extended TOrvVectorEdit::GetElement(uint32_t index)
{
    CheckIndex(index);
    if (!VirtualMode())
        return fVector[index];
    // In virtual mode the value starts as the index, so without a handler GetElement(3) returns 3.
    Extended value = index;
    if (OnGetElement)
        OnGetElement(this, index, value);
    return value;
}

void TOrvVectorEdit::SetElement(uint32_t index, Extended value)
{
    CheckIndex(index);
    if (VirtualMode()) {
        if (OnSetElement)
            OnSetElement(this, index, value);
        return;
    }
    // An unchanged value skips both the redraw and the change notification.
    if (fVector[index] == value)
        return;
    fVector[index] = value;
    Refresh();
    ValueMayHaveChanged();
}

Extended TOrvVectorEdit::ReadElement(uint32_t row, uint32_t col)
{
    Q_UNUSED(col);
    return GetElement(row);
}

void TOrvVectorEdit::WriteElement(uint32_t row, uint32_t col, Extended value)
{
    Q_UNUSED(col);
    SetElement(row, value);
}

TOrvFloatVector TOrvVectorEdit::AsVector()
{
    if (!VirtualMode())
        return fVector;
    // Virtual mode builds a copy by asking for each element, which makes one OnGetElement call per
    // row.
    TOrvFloatVector v(NoOfRows());
    for (uint32_t i = 0; i < NoOfRows(); ++i)
        v[i] = GetElement(i);
    return v;
}

void TOrvVectorEdit::SetAsVector(const TOrvFloatVector& value)
{
    if (VirtualMode())
        return;
    DiscardTyping();
    // Only the first rows elements of value are copied, so any beyond what FittingRows allows are
    // dropped.
    const uint32_t rows = FittingRows(value.size(), 1);
    fVector.assign(value.begin(), value.begin() + rows);
    // If the length is unchanged, a redraw and a notification are enough; otherwise TakeCounts
    // resizes the grid to the new length.
    if (rows == NoOfRows()) {
        Refresh();
        ValueMayHaveChanged();
    } else {
        TakeCounts(rows, 1);
    }
}

void TOrvVectorEdit::WriteVector(const TOrvFloatVector& value)
{
    SetAsVector(value);
}

void TOrvVectorEdit::ResizeStore(uint32_t rows, uint32_t cols)
{
    Q_UNUSED(cols);
    fVector.resize(rows);
}

template <typename F>
void TOrvVectorEdit::Operate(F&& operation)
{
    if (VirtualMode())
        return;
    CommitFocusedCell(false);
    // The operation works on a copy, so an exception from a vector routine leaves fVector
    // untouched and skips the redraw and the notification.
    TOrvFloatVector work = fVector;
    operation(work);
    fVector = std::move(work);
    Refresh();
    ValueMayHaveChanged();
}

void TOrvVectorEdit::SwapElements(uint32_t index1, uint32_t index2)
{
    // Both indices are checked before Operate, so a bad index throws even in virtual mode, where
    // the swap itself does nothing.
    CheckIndex(index1);
    CheckIndex(index2);
    Operate([&](TOrvFloatVector& v) { std::swap(v[index1], v[index2]); });
}

void TOrvVectorEdit::LinearTransform(Extended b, Extended a)
{
    Operate([&](TOrvFloatVector& v) { VectorScaleShift(v, b, a); });
}

void TOrvVectorEdit::Sqr()
{
    Operate([](TOrvFloatVector& v) { VectorSquare(v); });
}

void TOrvVectorEdit::Sqrt()
{
    Operate([](TOrvFloatVector& v) { VectorSqrt(v); });
}

void TOrvVectorEdit::Invert()
{
    Operate([](TOrvFloatVector& v) { VectorReciprocal(v); });
}

void TOrvVectorEdit::Ln()
{
    Operate([](TOrvFloatVector& v) { VectorLn(v); });
}

void TOrvVectorEdit::Log10()
{
    Operate([](TOrvFloatVector& v) { VectorLog10(v); });
}

void TOrvVectorEdit::Fill(Extended value)
{
    Operate([value](TOrvFloatVector& v) { FillVector(v, value); });
}

void TOrvVectorEdit::Sort(bool ascending)
{
    Operate([ascending](TOrvFloatVector& v) { SortVector(v, ascending); });
}

void TOrvVectorEdit::CellTextChanged(TOrvGridCell& cell, uint32_t row, uint32_t col)
{
    Q_UNUSED(col);
    if (OnChange)
        OnChange(this, row);
    // Listeners get OnChange, then the changed signal, then OnChangeText with the cell's row edit
    // and its text.
    emit changed(row);
    if (OnChangeText)
        OnChangeText(this, row, cell.RowEdit(), cell.text());
}

void TOrvVectorEdit::OriginChanged(bool rows, uint32_t oldValue, uint32_t newValue)
{
    TOrvCellGridEdit::OriginChanged(rows, oldValue, newValue);
    // The base handler runs first; only row origin changes reach OnTopChange, since there is a
    // single column.
    if (rows && OnTopChange)
        OnTopChange(this, oldValue, newValue);
}

void TOrvVectorEdit::AfterOriginChange(bool rows)
{
    if (rows && OnAfterTopChange)
        OnAfterTopChange(this);
}

void TOrvVectorEdit::CountChanged(bool rows, uint32_t oldValue, uint32_t newValue)
{
    if (rows && OnRowNoChange)
        OnRowNoChange(this, oldValue, newValue);
}

void TOrvVectorEdit::CurrentChanged(bool rows)
{
    if (rows && OnCurrRowChange)
        OnCurrRowChange(this);
}

// ---- TOrvLabelledVectorEdit

TOrvLabelledVectorEdit::TOrvLabelledVectorEdit(QWidget* parent) : TOrvVectorEdit(parent)
{
    Layout();
    Refresh();
}

TOrvLabelledVectorEdit::~TOrvLabelledVectorEdit()
{
    // The handlers capture this, and the child edits outlive this destructor, so clearing them
    // stops calls into a half-destroyed object.
    for (TOrvkitEdit* edit : fLabelEdits) {
        edit->OnChange = nullptr;
        edit->OnExit = nullptr;
    }
}

void TOrvLabelledVectorEdit::BuildLabels()
{
    // Handlers are dropped before delete, so an OnExit raised during deletion cannot call
    // LabelLeft on an edit being destroyed.
    for (TOrvkitEdit* edit : fLabelEdits) {
        edit->OnChange = nullptr;
        edit->OnExit = nullptr;
        delete edit;
    }
    fLabelEdits.clear();
    for (uint32_t i = 0; i < NoOfEdits(); ++i) {
        auto* edit = new TOrvkitEdit(this);
        edit->setObjectName(QStringLiteral("Label%1").arg(i));
        edit->SetAutoSize(false);
        edit->SetAlignment(fLabelAlignment);
        edit->SetReadOnly(!fLabelsEditable);
        edit->SetTabStop(fLabelsEditable);
        edit->SetUICtrl(UICtrl());
        // Text set by RefreshExtras runs with fShowingLabels set, so only the user's edits reach
        // OnLabelChange.
        edit->OnChange = [this](QObject* sender) {
            if (!fShowingLabels && OnLabelChange)
                OnLabelChange(sender);
        };
        // i is the visible slot, not the element index; LabelLeft adds the top row to it.
        edit->OnExit = [this, edit, i](QObject*) { LabelLeft(*edit, i); };
        edit->show();
        fLabelEdits.push_back(edit);
    }
}

void TOrvLabelledVectorEdit::LayoutExtras()
{
    if (fLabelEdits.size() != NoOfEdits())
        BuildLabels();
    // Labels stack at the left edge, one per cell height; with a CellHeight of 20, label 2 sits at
    // y=40.
    for (uint32_t i = 0; i < fLabelEdits.size(); ++i)
        PlaceChild(*fLabelEdits[i], QRect(0, int(i) * CellHeight(), fLabelWidth, CellHeight()));
}

void TOrvLabelledVectorEdit::RefreshExtras()
{
    // fShowingLabels is held true for the loop and restored afterwards, even if the loop throws.
    const TOrvScopedValue showing(fShowingLabels, true);
    for (uint32_t i = 0; i < fLabelEdits.size(); ++i) {
        TOrvkitEdit* edit = fLabelEdits[i];
        // The sum is done in 64 bits so a top row near the uint32 maximum cannot wrap. With 3
        // rows, top row 0 and 5 edits, slots 3 and 4 show N/A and are disabled.
        const uint64_t row = uint64_t(DisplayTopRow()) + i;
        if (row >= NoOfRows()) {
            edit->SetText(QCoreApplication::translate("OrvkitVectorEdit", "N/A"));
            edit->setEnabled(false);
            continue;
        }
        QString label;
        try {
            label = GetLabel(uint32_t(row));
        } catch (const std::exception&) {
            // A label the program cannot give shows as empty.
        }
        edit->SetText(label);
        edit->setEnabled(Enabled());
    }
}

void TOrvLabelledVectorEdit::LabelLeft(TOrvkitEdit& edit, uint32_t rowEdit)
{
    // OnLabelExit fires even for read-only labels; the text is written back only when labels are
    // editable.
    if (OnLabelExit)
        OnLabelExit(&edit);
    if (!fLabelsEditable || edit.ReadOnly())
        return;
    const uint64_t row = uint64_t(DisplayTopRow()) + rowEdit;
    if (row >= NoOfRows())
        return;
    try {
        SetLabel(uint32_t(row), edit.GetText());
    } catch (const std::exception&) {
        // The row went away while the label was edited.
    }
}

TOrvkitEdit* TOrvLabelledVectorEdit::LabelEdit(uint32_t rowEdit) const
{
    return rowEdit < fLabelEdits.size() ? fLabelEdits[rowEdit] : nullptr;
}

QString TOrvLabelledVectorEdit::GetLabel(uint32_t index)
{
    CheckIndex(index);
    switch (fLabelType) {
    case eltCustom:
        // The custom list may be shorter than the vector; missing entries read as empty.
        return index < uint32_t(fLabels.size()) ? fLabels[index] : QString();
    case eltNumeric:
        // With the default offset of 1, element 0 shows as "1".
        return Int64ToText(int64_t(index) + fLabelNumOffSet);
    case eltVirtual:
        break;
    }
    // Virtual labels default to the index, and the handler may replace it.
    QString label = Int64ToText(index);
    if (OnGetLabel)
        OnGetLabel(this, index, label);
    return label;
}

void TOrvLabelledVectorEdit::SetLabel(uint32_t index, const QString& value)
{
    CheckIndex(index);
    if (fLabelType == eltVirtual) {
        if (OnSetLabel)
            OnSetLabel(this, index, value);
        return;
    }
    // Numeric labels cannot be set, so the call is ignored.
    if (fLabelType != eltCustom)
        return;
    // An empty label past the list's end is not stored. Otherwise the list is padded: with 2
    // entries, SetLabel(4, "x") appends three empty strings, then sets entry 4.
    if (index >= uint32_t(fLabels.size())) {
        if (value.isEmpty())
            return;
        while (uint32_t(fLabels.size()) <= index)
            fLabels.append(QString());
    }
    if (fLabels[index] == value)
        return;
    fLabels[index] = value;
    RefreshExtras();
}

void TOrvLabelledVectorEdit::SetLabelType(TOrvLabelType value)
{
    if (value == fLabelType)
        return;
    fLabelType = value;
    // Turning editing off keeps numeric labels read-only, matching the refusal in
    // SetLabelsEditable.
    if (value == eltNumeric)
        SetLabelsEditable(false);
    RefreshExtras();
}

void TOrvLabelledVectorEdit::SetLabelNumOffSet(int value)
{
    if (value == fLabelNumOffSet)
        return;
    fLabelNumOffSet = value;
    RefreshExtras();
}

void TOrvLabelledVectorEdit::SetLabelWidth(int value)
{
    // The width is clamped before the comparison, so the layout is redone only on a real change.
    value = std::clamp(value, 0, kMaxLabelWidth);
    if (value == fLabelWidth)
        return;
    fLabelWidth = value;
    Layout();
}

void TOrvLabelledVectorEdit::SetLabelAlignment(TAlignment value)
{
    fLabelAlignment = value;
    for (TOrvkitEdit* edit : fLabelEdits)
        edit->SetAlignment(value);
}

void TOrvLabelledVectorEdit::SetLabelsEditable(bool value)
{
    // Enabling is refused for numeric labels, while disabling is always applied.
    if (value && fLabelType == eltNumeric)
        return;
    fLabelsEditable = value;
    for (TOrvkitEdit* edit : fLabelEdits) {
        edit->SetReadOnly(!value);
        edit->SetTabStop(value);
    }
}

void TOrvLabelledVectorEdit::SetUICtrl(TOrvUICtrl* value)
{
    TOrvVectorEdit::SetUICtrl(value);
    for (TOrvkitEdit* edit : fLabelEdits)
        edit->SetUICtrl(value);
}

void TOrvLabelledVectorEdit::SetLabels(const QStringList& value)
{
    // Only the labels of elements that can exist are kept.
    fLabels = value.mid(0, qsizetype(kMaxGridCount));
    RefreshExtras();
}

} // namespace orv
