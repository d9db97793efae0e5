#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/core/OrvkitEvent.h>

#include <orvkit/edits/OrvkitFloatEdit.h>
#include <orvkit/edits/OrvkitGridRules.h>
#include <orvkit/framework/OrvkitPanels.h>
#include <orvkit/framework/OrvkitValueNotifier.h>

#include <QScrollBar>
#include <QToolButton>
#include <functional>
#include <memory>
#include <vector>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// The origin of a matrix or vector edit moved, or a count changed: old and new value.
using TOrvGridValueChangeEvent = TOrvEvent<void(QObject* sender, uint32_t oldValue, uint32_t newValue)>;


/// A cell of a matrix or vector edit: a float edit that remembers the element it shows
/// and whether the user changed its text since, and hands its navigation keys and the
/// wheel to its grid.
class TOrvGridCell : public TOrvFloatEdit {
    Q_OBJECT
public:
    TOrvGridCell(QWidget* parent, uint32_t rowEdit, uint32_t colEdit);

    uint32_t RowEdit() const { return fRowEdit; }
    uint32_t ColEdit() const { return fColEdit; }
    /// The element shown: valid only while ShowsElement.
    uint32_t ElementRow() const { return fElementRow; }
    uint32_t ElementCol() const { return fElementCol; }
    bool ShowsElement() const { return fShowsElement; }
    /// The user changed the text since the element was shown.
    bool Typed() const { return fTyped; }
    void SetTyped(bool value) { fTyped = value; }
    /// The text changes now neither for showing an element nor for the edit's own redisplay.
    bool UserChange() const { return !fShowing && !Displaying(); }

    /// The value of the text, raising for text that is no finite number (the typing in
    /// between reads such text as 0, as a float edit does).
    Extended StrictValue();
    /// Whether the reading now in progress must raise for junk: leaving, or StrictValue.
    bool ReadingStrictly() const { return fStrict; }

    /// Shows element (row, col); a value that is not finite shows as an empty cell.
    void ShowElement(uint32_t row, uint32_t col, Extended value, bool null);
    /// Empties the cell: it shows no element.
    void ShowNothing();

    /// The grid's navigation: true when it took the key.
    std::function<bool(TOrvGridCell& cell, uint16_t key, TShiftState shift)> Navigate;
    /// The grid's scrolling by the wheel.
    std::function<void(QWheelEvent* e)> Wheel;

protected:
    void KeyDown(uint16_t& key, TShiftState shift) override;
    void KeyPress(QChar& key) override;
    void Change() override;
    void ConvertText() override;
    void wheelEvent(QWheelEvent* e) override;

private:
    uint32_t fRowEdit;
    uint32_t fColEdit;
    uint32_t fElementRow = 0;
    uint32_t fElementCol = 0;
    bool fShowsElement = false;
    bool fTyped = false;
    bool fShowing = false;
    bool fStrict = false;
};

/// The panel of the matrix and vector edits: a window of float cells over a larger set
/// of elements, with scroll bars. It owns the cells, its colour set (copied into every
/// cell), the display origin, the keyboard and wheel navigation and the write-back of a
/// typed cell; a descendant owns the elements.
///
/// A cell the user typed into is written back to the element it showed when the typing
/// happened, on leaving it and before any scroll; a cell left untouched is never written,
/// so tabbing through keeps every element at full precision. A typed text that does not
/// read as a number is reported through OnConvertError (or an error box) and keeps the
/// element as it was; the grid does not scroll away from it.
class TOrvCellGridEdit : public TOrvCustomBtnPanel {
    Q_OBJECT
    Q_PROPERTY(int CellWidth READ CellWidth WRITE SetCellWidth)
    Q_PROPERTY(int CellHeight READ CellHeight WRITE SetCellHeight)
    Q_PROPERTY(uint NoOfRows READ NoOfRows WRITE SetNoOfRows)
    Q_PROPERTY(uint DisplayTopRow READ DisplayTopRow WRITE SetDisplayTopRow)
    Q_PROPERTY(bool VirtualMode READ VirtualMode WRITE SetVirtualMode)
    Q_PROPERTY(int DecimalPlaces READ DecimalPlaces WRITE SetDecimalPlaces)
    Q_PROPERTY(orv::EditEnums::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool BlankWhenZero READ BlankWhenZero WRITE SetBlankWhenZero)
    Q_PROPERTY(bool BlankWhenNull READ BlankWhenNull WRITE SetBlankWhenNull)
    Q_PROPERTY(bool AllowKbdNull READ AllowKbdNull WRITE SetAllowKbdNull)
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
    Q_PROPERTY(bool AutoSelectClick READ AutoSelectClick WRITE SetAutoSelectClick)
    Q_PROPERTY(QString NullStr READ NullStr WRITE SetNullStr)
    Q_PROPERTY(bool Null READ Null WRITE SetNull NOTIFY nullChanged)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(bool FullAccuracy READ FullAccuracy WRITE SetFullAccuracy)
    Q_PROPERTY(bool TrimTrailingZeroes READ TrimTrailingZeroes WRITE SetTrimTrailingZeroes)
    Q_PROPERTY(bool AllowAllChars READ AllowAllChars WRITE SetAllowAllChars)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
public:
    ~TOrvCellGridEdit() override;

    /// Cell (i, j) of the visible grid, or nullptr outside it.
    TOrvGridCell* Cell(uint32_t rowEdit, uint32_t colEdit) const;
    QScrollBar* VertScrollBar() const { return fVBar; }
    /// The horizontal bar; nullptr for a vector edit.
    QScrollBar* HorzScrollBar() const { return fHBar; }

    uint32_t NoOfRows() const { return fRows; }
    virtual void SetNoOfRows(uint32_t value) { SetCounts(value, fCols); }
    int CellWidth() const { return fCellWidth; }
    void SetCellWidth(int value);
    int CellHeight() const { return fCellHeight; }
    void SetCellHeight(int value);

    uint32_t DisplayTopRow() const { return fTop; }
    void SetDisplayTopRow(uint32_t value) { MoveOrigin(true, value); }
    bool VirtualMode() const { return fVirtualMode; }
    /// Switching it on discards the stored elements; off makes them anew, zero.
    void SetVirtualMode(bool value);

    int DecimalPlaces() const { return fDecimalPlaces; }
    void SetDecimalPlaces(int value);
    TAlignment Alignment() const { return fAlignment; }
    void SetAlignment(TAlignment value);
    bool BlankWhenZero() const { return fBlankWhenZero; }
    void SetBlankWhenZero(bool value);
    bool BlankWhenNull() const { return fBlankWhenNull; }
    void SetBlankWhenNull(bool value);
    bool AllowKbdNull() const { return fAllowKbdNull; }
    void SetAllowKbdNull(bool value);
    bool AutoSelect() const { return fAutoSelect; }
    void SetAutoSelect(bool value);
    bool AutoSelectClick() const { return fAutoSelectClick; }
    void SetAutoSelectClick(bool value);
    const QString& NullStr() const { return fNullStr; }
    void SetNullStr(const QString& value);
    bool Null() const { return fNull; }
    void SetNull(bool value);
    bool ReadOnly() const { return fReadOnly; }
    void SetReadOnly(bool value);
    bool TabStop() const { return fTabStop; }
    void SetTabStop(bool value);
    bool FullAccuracy() const { return fFullAccuracy; }
    void SetFullAccuracy(bool value);
    bool TrimTrailingZeroes() const { return fTrimTrailingZeroes; }
    void SetTrimTrailingZeroes(bool value);
    bool AllowAllChars() const { return fAllowAllChars; }
    void SetAllowAllChars(bool value);
    /// Passed to the cells and the bars; read back from the vertical bar.
    bool Enabled() const { return fVBar->isEnabled(); }
    void SetEnabled(bool value);

    // The colour set and the UI control, passed to every cell.
    TOrvEditColorSet* ColorSet() const override { return fColorSet.get(); }
    void SetColorSet(const TOrvEditColorSet& value) override;
    void SetUICtrl(TOrvUICtrl* value) override;
    void SetUIUsage(TOrvUIUsageTypes value) override;
    void Redraw() override;
    void Display() override { Refresh(); }

    /// A cell has the focus.
    bool Focused() const;
    /// Moves the origin; ScrollUp does nothing when the origin is below n.
    void ScrollUp(uint32_t n);
    void ScrollDown(uint32_t n);
    void ScrollTop() { SetDisplayTopRow(0); }
    void ScrollBottom() { SetDisplayTopRow(MaxOrigin(fRows, fRowEdits)); }
    /// Suppresses refreshing until EndUpdate, which refreshes.
    void BeginUpdate() { ++fUpdating; }
    void EndUpdate();
    /// Empties every cell's text; the elements stay.
    void Clear();
    /// Writes the focused cell back now if the user typed into it; false when its text
    /// does not convert (the element kept). With `report` the failure goes to
    /// OnConvertError or an error box, else the typed text is dropped.
    bool CommitFocusedCell(bool report = true);
    /// Forgets what was typed into the cells: the elements are about to be replaced whole.
    void DiscardTyping();

    TNotifyEvent OnCellEnter;
    TNotifyEvent OnCellExit;
    TOrvConvertFloatEvent OnConvert;
    /// A typed cell's text did not read as a number; Sender is the cell.
    TOrvConvertErrorEvent OnConvertError;
    TOrvSpecialColorEvent OnSpecialColor;
    TNotifyEvent OnNull;

signals:
    /// Right after OnNullChange.
    void nullChanged(bool null);
    /// Right after OnConvertError (or the error box).
    void convertError(const QString& text);
    /// The first row shown changed.
    void topRowChanged(uint oldValue, uint newValue);

protected:
    /// rowEdits x colEdits cells; `columns` adds the horizontal bar and the corner button.
    TOrvCellGridEdit(QWidget* parent, uint32_t rowEdits, uint32_t colEdits, bool columns);

    // The elements, kept by the descendant.
    /// GetElement: raises for an element outside the counts.
    virtual Extended ReadElement(uint32_t row, uint32_t col) = 0;
    /// SetElement.
    virtual void WriteElement(uint32_t row, uint32_t col, Extended value) = 0;
    /// Resizes the stored elements, keeping what fits (not in virtual mode).
    virtual void ResizeStore(uint32_t rows, uint32_t cols) = 0;
    /// Discards the stored elements (virtual mode goes on).
    virtual void DiscardStore() = 0;

    // Notifications for the descendant's events.
    virtual void CellTextChanged(TOrvGridCell& cell, uint32_t row, uint32_t col) = 0;
    virtual void OriginChanged(bool rows, uint32_t oldValue, uint32_t newValue);
    virtual void CountChanged(bool rows, uint32_t oldValue, uint32_t newValue);
    virtual void CurrentChanged(bool rows);
    virtual void AfterOriginChange(bool rows) { Q_UNUSED(rows); }

    // Room and contents beside the cells (the labels of a labelled vector).
    virtual int CellsLeft() const { return 0; }
    virtual void LayoutExtras() {}
    virtual void RefreshExtras() {}

    /// Sets both counts (cut to the limits), resizes the store unless virtual, lays out
    /// and refreshes.
    void SetCounts(uint64_t rows, uint64_t cols);
    /// Sets the counts from a store the descendant has just replaced.
    void TakeCounts(uint32_t rows, uint32_t cols);
    /// Rebuilds the cells for a new visible grid (0 keeps a count as it is).
    void SetEditCounts(uint32_t rowEdits, uint32_t colEdits);
    /// Moves the origin of the rows or the columns, writing the focused cell back first.
    void MoveOrigin(bool rows, int64_t value);
    /// Shows the elements in the cells (unless updating).
    void Refresh();
    void Layout();
    /// Checks an element's indexes: "Invalid Row Number", "Invalid Column Number"
    /// (emptiness is the descendant's check, its text differs).
    void CheckIndexes(uint32_t row, uint32_t col) const;
    /// The value may have changed: the value signal fires if it did (not while loading).
    void ValueMayHaveChanged();
    /// Focuses cell (i, j) when it shows an element.
    void FocusCell(uint32_t rowEdit, uint32_t colEdit);
    bool Updating() const { return fUpdating > 0; }

    uint32_t Cols() const { return fCols; }
    uint32_t RowEdits() const { return fRowEdits; }
    uint32_t ColEdits() const { return fColEdits; }
    uint32_t LeftCol() const { return fLeft; }
    uint32_t CurRowEdit() const { return fCurRowEdit; }
    uint32_t CurColEdit() const { return fCurColEdit; }
    const std::vector<TOrvGridCell*>& Cells() const { return fCells; }
    QToolButton* CornerButton() const { return fCorner; }

    void Loaded() override;
    void PanelFontChanged() override;
    void changeEvent(QEvent* e) override;
    void connectNotify(const QMetaMethod& signal) override;

private:
    void BuildCells();
    void ApplySettings(TOrvGridCell& cell);
    void ConnectCell(TOrvGridCell& cell);
    void ShowCell(TOrvGridCell& cell);
    template <typename F>
    void ForCells(F&& f)
    {
        for (TOrvGridCell* cell : fCells)
            f(*cell);
    }
    bool Commit(TOrvGridCell& cell, bool report);
    void ReportConvertError(TOrvGridCell& cell, const QString& text, const QString& message);
    bool NavigateFrom(TOrvGridCell& cell, uint16_t key, TShiftState shift);
    void WheelScroll(QWheelEvent* e);
    void CellEntered(TOrvGridCell& cell);
    void CellLeft(TOrvGridCell& cell);
    void ReportCurrent();
    void SyncBars();
    void BarMoved(bool rows, int value);

    std::unique_ptr<TOrvEditColorSet> fColorSet;
    std::vector<TOrvGridCell*> fCells;
    QScrollBar* fVBar = nullptr;
    QScrollBar* fHBar = nullptr;
    QToolButton* fCorner = nullptr;
    uint32_t fRows = 0;
    uint32_t fCols = 0;
    uint32_t fRowEdits;
    uint32_t fColEdits;
    uint32_t fTop = 0;
    uint32_t fLeft = 0;
    uint32_t fCurRowEdit = 0;
    uint32_t fCurColEdit = 0;
    uint32_t fReportedRow = 0;
    uint32_t fReportedCol = 0;
    int fCellWidth = 81;
    int fCellHeight = 21;
    int fUpdating = 0;
    bool fVirtualMode = false;
    int fDecimalPlaces = 4;
    TAlignment fAlignment = taRightJustify;
    bool fBlankWhenZero = false;
    bool fBlankWhenNull = false;
    bool fAllowKbdNull = true;
    bool fAutoSelect = true;
    bool fAutoSelectClick = false;
    QString fNullStr;
    bool fNull = false;
    bool fReadOnly = false;
    bool fTabStop = true;
    bool fFullAccuracy = false;
    bool fTrimTrailingZeroes = false;
    bool fAllowAllChars = false;
    bool fEnabled = true;
    bool fSyncingBars = false;
    TOrvWheelSteps fWheel;
    TOrvValueNotifier fValueNotifier;
};

} // namespace orv
ORVKIT_EXPORT_END
