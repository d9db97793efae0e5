/*
 * Implements a matrix editor that shows a window of fRowEdits by fColEdits float edit cells over a
 * grid of fRows by fCols elements, with scroll bars when the grid overflows. Each TOrvGridCell
 * remembers which element it shows and whether the user has typed into it, and ConnectCell wires
 * all of its handlers to the panel. Moving the origin (fTop, fLeft) first commits the focused
 * cell's typed text through Commit. Commit reads the text strictly and writes it back with
 * WriteElement. Every cell is then refilled through ShowCell and ReadElement, and the current
 * element is reported. In virtual mode no store is kept; otherwise ResizeStore follows every count
 * change.
 */
#include <orvkit/edits/OrvkitCellGrid.h>

#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/core/OrvkitMatrix.h>
#include <orvkit/framework/OrvkitGeometry.h>

#include <QApplication>
#include <QCoreApplication>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// Thickness in pixels of each scroll bar and of the corner button.
constexpr int kBarSize = 16;
constexpr int kMaxCellSize = 2000;

// The suite's own exceptions carry their own message. Any other exception falls back to what(),
// read as UTF-8.
QString ErrorText(const std::exception& e)
{
    if (const auto* own = dynamic_cast<const Exception*>(&e))
        return own->Message();
    return QString::fromUtf8(e.what());
}

} // namespace

// ---- TOrvGridCell

TOrvGridCell::TOrvGridCell(QWidget* parent, uint32_t rowEdit, uint32_t colEdit)
    : TOrvFloatEdit(parent), fRowEdit(rowEdit), fColEdit(colEdit)
{
    // Cells take their size from the grid's Layout, not from their text.
    SetAutoSize(false);
}

void TOrvGridCell::ShowElement(uint32_t row, uint32_t col, Extended value, bool null)
{
    // fShowing is held true for the scope of this call.
    const TOrvScopedValue showing(fShowing, true);
    fElementRow = row;
    fElementCol = col;
    fShowsElement = true;
    // Showing an element clears the typed flag. The new text therefore counts as set by the
    // program and is never written back.
    fTyped = false;
    if (null) {
        SetNull(true);
    } else if (!std::isfinite(value)) {
        SetNull(false);
        Clear();
    } else {
        // Stored directly: SetAsFloat skips an unchanged value, and the text may have been
        // emptied since it was shown.
        fFloatValue = value;
        SetNull(false);
        DoDisplay();
    }
    // A value the program has shown does not count as an edit.
    setModified(false);
}

void TOrvGridCell::ShowNothing()
{
    const TOrvScopedValue showing(fShowing, true);
    fShowsElement = false;
    fTyped = false;
    Clear();
}

void TOrvGridCell::KeyDown(uint16_t& key, TShiftState shift)
{
    TOrvFloatEdit::KeyDown(key, shift);
    // Keys the float edit leaves untouched go to the grid's navigation. A handled key is zeroed so
    // that nothing else acts on it.
    if (key != 0 && Navigate && Navigate(*this, key, shift))
        key = 0;
}

void TOrvGridCell::KeyPress(QChar& key)
{
    // Return is passed to the key-press handlers and then swallowed. Its move down happens in
    // KeyDown, through NavigateFrom.
    if (key == QChar(u'\r')) {
        NotifyKeyPress(key);
        key = QChar();
        return;
    }
    TOrvFloatEdit::KeyPress(key);
}

void TOrvGridCell::Change()
{
    // Only user edits of a cell that shows an element mark it as typed.
    if (UserChange() && fShowsElement)
        fTyped = true;
    TOrvFloatEdit::Change();
}

Extended TOrvGridCell::StrictValue()
{
    // Reads with fStrict held true, so a text that does not convert throws to the caller instead
    // of reading as 0 (see OnConvert in ConnectCell).
    const TOrvScopedValue strict(fStrict, true);
    return AsFloat();
}

void TOrvGridCell::ConvertText()
{
    // The checks of leaving the cell read strictly: junk must not become a 0 element.
    const TOrvScopedValue strict(fStrict, fStrict || CheckForErrors());
    TOrvFloatEdit::ConvertText();
}

void TOrvGridCell::wheelEvent(QWheelEvent* e)
{
    // The grid takes wheel events to scroll its window. A cell without this hook behaves as a
    // plain float edit.
    if (Wheel)
        Wheel(e);
    else
        TOrvFloatEdit::wheelEvent(e);
}

// ---- TOrvCellGridEdit

TOrvCellGridEdit::TOrvCellGridEdit(QWidget* parent, uint32_t rowEdits, uint32_t colEdits, bool columns)
    : TOrvCustomBtnPanel(parent), fColorSet(std::make_unique<TOrvEditColorSet>()), fRowEdits(rowEdits),
      fColEdits(colEdits)
{
    // The first two hooks copy the panel's colour set into every cell, and the first one also
    // relays the change. The last two hooks do nothing.
    fColorSet->Hook(
        [this] {
            ForCells([this](TOrvGridCell& c) { c.ColorSet().Assign(*fColorSet); });
            ColorSetChangeRelay();
        },
        [this] { ForCells([this](TOrvGridCell& c) { c.ColorSet().Assign(*fColorSet); }); }, [] {}, [] {});
    fVBar = new QScrollBar(Qt::Vertical, this);
    // The bars never take focus from the cells. Layout gives the horizontal bar tab focus only
    // when the columns overflow.
    fVBar->setFocusPolicy(Qt::NoFocus);
    connect(fVBar, &QScrollBar::valueChanged, this, [this](int v) { BarMoved(true, v); });
    // Without columns there is no horizontal bar and no corner button, and NavigateFrom ignores
    // Ctrl+Left and Ctrl+Right.
    if (columns) {
        fHBar = new QScrollBar(Qt::Horizontal, this);
        fHBar->setFocusPolicy(Qt::NoFocus);
        connect(fHBar, &QScrollBar::valueChanged, this, [this](int v) { BarMoved(false, v); });
        fCorner = new QToolButton(this);
        fCorner->setFocusPolicy(Qt::NoFocus);
    }
    // The cells must exist before Layout places them and Refresh fills them.
    BuildCells();
    Layout();
    Refresh();
}

TOrvCellGridEdit::~TOrvCellGridEdit()
{
    // The colour set is unhooked before the members and the child cells are destroyed.
    fColorSet->Unhook();
    // The cells go with the panel; their handlers must not reach it on the way.
    ForCells([](TOrvGridCell& c) {
        c.OnEnter = nullptr;
        c.OnExit = nullptr;
        c.OnChange = nullptr;
        c.Navigate = nullptr;
        c.Wheel = nullptr;
        c.OnConvertError = nullptr;
        c.OnNullChange = nullptr;
    });
}

TOrvGridCell* TOrvCellGridEdit::Cell(uint32_t rowEdit, uint32_t colEdit) const
{
    if (rowEdit >= fRowEdits || colEdit >= fColEdits)
        return nullptr;
    // Cells are stored row by row: cell (1, 2) of a 3-column window is fCells[5].
    return fCells[size_t(rowEdit) * fColEdits + colEdit];
}

void TOrvCellGridEdit::BuildCells()
{
    // Focus is noted before the old cells are deleted, so it can be given back to the new cell at
    // the current place.
    QWidget* focused = QApplication::focusWidget();
    const bool hadFocus = focused && isAncestorOf(focused);
    for (TOrvGridCell* cell : fCells) {
        // The handlers are cleared first, so deleting a focused cell cannot call back into the
        // panel.
        cell->OnExit = nullptr;
        cell->OnEnter = nullptr;
        cell->OnChange = nullptr;
        delete cell;
    }
    fCells.clear();
    fCells.reserve(size_t(fRowEdits) * fColEdits);
    QWidget* previous = nullptr;
    for (uint32_t i = 0; i < fRowEdits; ++i) {
        for (uint32_t j = 0; j < fColEdits; ++j) {
            auto* cell = new TOrvGridCell(this, i, j);
            cell->setObjectName(QStringLiteral("Cell%1_%2").arg(i).arg(j));
            ApplySettings(*cell);
            ConnectCell(*cell);
            cell->show();
            // Tab order runs along each row and then on to the next row.
            if (previous)
                setTabOrder(previous, cell);
            previous = cell;
            fCells.push_back(cell);
        }
    }
    // The current cell is clamped into the new window: with 3 row edits, a current row edit of 5
    // becomes 2.
    fCurRowEdit = std::min(fCurRowEdit, fRowEdits - 1);
    fCurColEdit = std::min(fCurColEdit, fColEdits - 1);
    // Focus given to the panel goes to the first cell.
    setFocusProxy(fCells.front());
    if (hadFocus)
        FocusCell(fCurRowEdit, fCurColEdit);
}

void TOrvCellGridEdit::ApplySettings(TOrvGridCell& cell)
{
    cell.ColorSet().Assign(*fColorSet);
    cell.SetUICtrl(UICtrl());
    cell.SetUIUsage(UIUsage());
    cell.SetDecimalPlaces(fDecimalPlaces);
    cell.SetAlignment(fAlignment);
    cell.SetBlankWhenZero(fBlankWhenZero);
    cell.SetBlankWhenNull(fBlankWhenNull);
    cell.SetAllowKbdNull(fAllowKbdNull);
    cell.SetAutoSelect(fAutoSelect);
    cell.SetAutoSelectClick(fAutoSelectClick);
    cell.SetNullStr(fNullStr);
    cell.SetReadOnly(fReadOnly);
    cell.SetTabStop(fTabStop);
    cell.SetFullAccuracy(fFullAccuracy);
    cell.SetTrimTrailingZeroes(fTrimTrailingZeroes);
    cell.SetAllowAllChars(fAllowAllChars);
}

void TOrvCellGridEdit::ConnectCell(TOrvGridCell& cell)
{
    // The handlers capture the cell by reference. BuildCells and the destructor clear them before
    // the cells are deleted.
    cell.OnEnter = [this, &cell](QObject*) { CellEntered(cell); };
    cell.OnExit = [this, &cell](QObject*) { CellLeft(cell); };
    cell.OnChange = [this, &cell](QObject*) {
        // Only user typing over a shown element, outside loading, reaches CellTextChanged.
        if (cell.ShowsElement() && cell.UserChange() && !Loading())
            CellTextChanged(cell, cell.ElementRow(), cell.ElementCol());
    };
    cell.OnConvert = [this, &cell](QObject* sender, const QString& text, Extended& value) {
        // A program's OnConvert replaces the grid's own reading entirely.
        if (OnConvert) {
            OnConvert(sender, text, value);
            return;
        }
        try {
            value = ReadCellText(text);
        } catch (const EConvertError&) {
            // Strict reads, as in Commit, see the error. A lenient read of junk gives 0, but
            // Commit never writes that 0 because it reads strictly.
            if (cell.ReadingStrictly())
                throw;
            value = 0;
        }
    };
    cell.OnConvertError = [this, &cell](QObject*, const QString& text) {
        // Reached from the cell's own exit: the message is the conversion's.
        QString message;
        // StrictValue is called only to catch its exception for the message. Its value is not
        // used.
        try {
            (void)cell.StrictValue();
        } catch (const std::exception& e) {
            message = ErrorText(e);
        }
        ReportConvertError(cell, text, message);
    };
    // These handlers pass each event on to the panel's matching handler, with the cell as sender,
    // only when that handler is set.
    cell.OnSpecialColor = [this](QObject* sender, bool& useSpecial) {
        if (OnSpecialColor)
            OnSpecialColor(sender, useSpecial);
    };
    cell.OnNull = [this](QObject* sender) {
        if (OnNull)
            OnNull(sender);
    };
    cell.OnKeyDown = [this](QObject* sender, uint16_t& key, TShiftState shift) {
        if (OnKeyDown)
            OnKeyDown(sender, key, shift);
    };
    cell.OnKeyPress = [this](QObject* sender, QChar& key) {
        if (OnKeyPress)
            OnKeyPress(sender, key);
    };
    cell.OnKeyUp = [this](QObject* sender, uint16_t& key, TShiftState shift) {
        if (OnKeyUp)
            OnKeyUp(sender, key, shift);
    };
    cell.Navigate = [this](TOrvGridCell& c, uint16_t key, TShiftState shift) { return NavigateFrom(c, key, shift); };
    cell.Wheel = [this](QWheelEvent* e) { WheelScroll(e); };
}

void TOrvCellGridEdit::ShowCell(TOrvGridCell& cell)
{
    // The 64-bit sums cannot wrap. Each is checked against its count before being narrowed to
    // uint32 below.
    const uint64_t row = uint64_t(fTop) + cell.RowEdit();
    const uint64_t col = uint64_t(fLeft) + cell.ColEdit();
    if (row >= fRows || col >= fCols) {
        // Cells past the grid's end show nothing and are disabled. With fRows 10 and fTop 8, row
        // edit 2 gives row 10, which is out of range.
        cell.ShowNothing();
        cell.setEnabled(false);
        return;
    }
    // A focused cell the user is typing into keeps its text while it shows the same element.
    if (cell.Typed() && cell.ShowsElement() && cell.ElementRow() == row && cell.ElementCol() == col) {
        cell.setEnabled(fEnabled);
        return;
    }
    Extended value = 0;
    try {
        // ReadElement may throw, for instance for an element the program cannot give in virtual
        // mode.
        value = ReadElement(uint32_t(row), uint32_t(col));
    } catch (const std::exception&) {
        // A virtual element the program cannot give shows as an empty cell.
        value = NAN;
    }
    // With fNull set, every cell inside the grid shows as null.
    cell.ShowElement(uint32_t(row), uint32_t(col), value, fNull);
    cell.setEnabled(fEnabled);
}

void TOrvCellGridEdit::Refresh()
{
    // While updates are held this returns at once. EndUpdate calls Refresh again.
    if (Updating())
        return;
    ForCells([this](TOrvGridCell& c) { ShowCell(c); });
    RefreshExtras();
}

void TOrvCellGridEdit::Layout()
{
    const int left = CellsLeft();
    const int cellsWidth = int(fColEdits) * fCellWidth;
    const int cellsHeight = int(fRowEdits) * fCellHeight;
    // The horizontal bar is shown only when it exists and the grid has more columns than the
    // window.
    const bool rowsOverflow = fRows > fRowEdits;
    const bool colsOverflow = fHBar && fCols > fColEdits;
    // Sized first: the children are placed mirrored inside the final width.
    setFixedSize(left + cellsWidth + (rowsOverflow ? kBarSize : 0), cellsHeight + (colsOverflow ? kBarSize : 0));
    ForCells([&](TOrvGridCell& c) {
        // Cell (r, c) sits c cell widths in from the left offset and r cell heights down.
        PlaceChild(c, QRect(left + int(c.ColEdit()) * fCellWidth, int(c.RowEdit()) * fCellHeight, fCellWidth,
                            fCellHeight));
    });
    PlaceChild(*fVBar, QRect(left + cellsWidth, 0, kBarSize, cellsHeight));
    fVBar->setVisible(rowsOverflow);
    if (fHBar) {
        PlaceChild(*fHBar, QRect(left, cellsHeight, cellsWidth, kBarSize));
        fHBar->setVisible(colsOverflow);
        // The horizontal bar joins the tab order only when it can scroll.
        fHBar->setFocusPolicy(colsOverflow ? Qt::TabFocus : Qt::NoFocus);
        PlaceChild(*fCorner, QRect(left + cellsWidth, cellsHeight, kBarSize, kBarSize));
        fCorner->setVisible(rowsOverflow && colsOverflow);
    }
    // The bars' ranges follow the new counts and the window size.
    SyncBars();
    LayoutExtras();
}

void TOrvCellGridEdit::SyncBars()
{
    // fSyncingBars makes BarMoved ignore the valueChanged signals these setters emit.
    const TOrvScopedValue syncing(fSyncingBars, true);
    fVBar->setRange(0, int(MaxOrigin(fRows, fRowEdits)));
    fVBar->setPageStep(int(fRowEdits));
    fVBar->setValue(int(fTop));
    if (fHBar) {
        fHBar->setRange(0, int(MaxOrigin(fCols, fColEdits)));
        fHBar->setPageStep(int(fColEdits));
        fHBar->setValue(int(fLeft));
    }
}

void TOrvCellGridEdit::BarMoved(bool rows, int value)
{
    if (fSyncingBars)
        return;
    MoveOrigin(rows, value);
    // MoveOrigin may refuse when typed text does not convert. Syncing again puts the bar back at
    // the origin that is actually in use.
    SyncBars();
}

void TOrvCellGridEdit::SetCounts(uint64_t rows, uint64_t cols)
{
    // Columns are capped at kMaxGridCount, and FittingRows gives the row count for the capped
    // column count.
    const uint32_t c = uint32_t(std::min<uint64_t>(cols, kMaxGridCount));
    const uint32_t r = FittingRows(rows, c);
    if (r == fRows && c == fCols)
        return;
    // Typed text is committed silently before the store resizes. It is dropped if it does not
    // convert.
    CommitFocusedCell(false);
    // Virtual mode keeps no store to resize.
    if (!fVirtualMode)
        ResizeStore(r, c);
    TakeCounts(r, c);
}

void TOrvCellGridEdit::TakeCounts(uint32_t rows, uint32_t cols)
{
    // The old values are kept so that the change notices go out after layout and refresh, when
    // listeners see the new state.
    const uint32_t oldRows = std::exchange(fRows, rows);
    const uint32_t oldCols = std::exchange(fCols, cols);
    const uint32_t oldTop = fTop;
    const uint32_t oldLeft = fLeft;
    // The origins are clamped again because the counts may have shrunk under them.
    fTop = ClampOrigin(fTop, fRows, fRowEdits);
    fLeft = ClampOrigin(fLeft, fCols, fColEdits);
    Layout();
    Refresh();
    if (oldRows != fRows)
        CountChanged(true, oldRows, fRows);
    if (oldCols != fCols)
        CountChanged(false, oldCols, fCols);
    if (oldTop != fTop)
        OriginChanged(true, oldTop, fTop);
    if (oldLeft != fLeft)
        OriginChanged(false, oldLeft, fLeft);
    ReportCurrent();
    ValueMayHaveChanged();
}

void TOrvCellGridEdit::SetEditCounts(uint32_t rowEdits, uint32_t colEdits)
{
    // 0 keeps the current count, and any other value is capped at kMaxCellEdits.
    rowEdits = rowEdits == 0 ? fRowEdits : std::min(rowEdits, kMaxCellEdits);
    colEdits = colEdits == 0 ? fColEdits : std::min(colEdits, kMaxCellEdits);
    if (rowEdits == fRowEdits && colEdits == fColEdits)
        return;
    CommitFocusedCell(false);
    fRowEdits = rowEdits;
    fColEdits = colEdits;
    const uint32_t oldTop = fTop;
    const uint32_t oldLeft = fLeft;
    fTop = ClampOrigin(fTop, fRows, fRowEdits);
    fLeft = ClampOrigin(fLeft, fCols, fColEdits);
    // The cells are rebuilt for the new window before Layout places them and Refresh fills them.
    BuildCells();
    Layout();
    Refresh();
    if (oldTop != fTop)
        OriginChanged(true, oldTop, fTop);
    if (oldLeft != fLeft)
        OriginChanged(false, oldLeft, fLeft);
    ReportCurrent();
}

void TOrvCellGridEdit::MoveOrigin(bool rows, int64_t value)
{
    const uint32_t clamped = rows ? ClampOrigin(value, fRows, fRowEdits) : ClampOrigin(value, fCols, fColEdits);
    uint32_t& origin = rows ? fTop : fLeft;
    if (clamped == origin)
        return;
    // What was typed goes to the element it was typed over, before the cells move on.
    if (!CommitFocusedCell()) {
        // A refused commit leaves the origin where it was. The bars are synced again because a
        // dragged bar may already show the new value.
        SyncBars();
        return;
    }
    const uint32_t old = origin;
    // Notified before the origin is stored, so a topRowChanged listener that reads fTop still sees
    // the old top.
    OriginChanged(rows, old, clamped);
    origin = clamped;
    SyncBars();
    Refresh();
    AfterOriginChange(rows);
    ReportCurrent();
}

void TOrvCellGridEdit::ScrollUp(uint32_t n)
{
    // Scrolling above row 0 is ignored, not clamped: with fTop 2, a step of 3 does nothing.
    if (fTop >= n)
        SetDisplayTopRow(fTop - n);
}

void TOrvCellGridEdit::ScrollDown(uint32_t n)
{
    // MoveOrigin clamps the bottom. The 64-bit sum keeps fTop + n from wrapping.
    MoveOrigin(true, int64_t(fTop) + n);
}

void TOrvCellGridEdit::CheckIndexes(uint32_t row, uint32_t col) const
{
    // The row is checked first, so when both indexes are bad the row error is thrown.
    if (row >= fRows)
        throw Exception(MatrixMessageText(emxInvalidRow));
    if (col >= fCols)
        throw Exception(MatrixMessageText(emxInvalidColumn));
}

bool TOrvCellGridEdit::CommitFocusedCell(bool report)
{
    // The first focused cell found decides the result. With no focused cell, the commit succeeds.
    for (TOrvGridCell* cell : fCells)
        if (cell->hasFocus())
            return Commit(*cell, report);
    return true;
}

void TOrvCellGridEdit::DiscardTyping()
{
    ForCells([](TOrvGridCell& c) { c.SetTyped(false); });
}

bool TOrvCellGridEdit::Commit(TOrvGridCell& cell, bool report)
{
    // Cells that were not typed into, show no element or are read-only count as committed with
    // nothing to write.
    if (!cell.Typed() || !cell.ShowsElement() || cell.ReadOnly())
        return true;
    Extended value = 0;
    try {
        value = cell.StrictValue();
    } catch (const std::exception& e) {
        // When reporting, the typed flag stays, so the text remains and is read again on the next
        // commit. A silent failure clears the flag, so the next ShowCell restores the element's
        // value.
        if (report)
            ReportConvertError(cell, cell.text(), ErrorText(e));
        else
            cell.SetTyped(false);
        return false;
    }
    // Cleared before the write, so a refresh that the write triggers replaces the text with the
    // stored value.
    cell.SetTyped(false);
    try {
        WriteElement(cell.ElementRow(), cell.ElementCol(), value);
    } catch (const std::exception& e) {
        // The element is gone (the program shrank the matrix from a handler): nothing to keep.
        Q_UNUSED(e);
    }
    return true;
}

void TOrvCellGridEdit::ReportConvertError(TOrvGridCell& cell, const QString& text, const QString& message)
{
    // A program's OnConvertError replaces the message box. convertError is emitted either way.
    if (OnConvertError)
        OnConvertError(&cell, text);
    else
        ShowErrorBox(&cell, message);
    emit convertError(text);
}

void TOrvCellGridEdit::CellEntered(TOrvGridCell& cell)
{
    // The current place follows the focus.
    fCurRowEdit = cell.RowEdit();
    fCurColEdit = cell.ColEdit();
    ReportCurrent();
    if (OnCellEnter)
        OnCellEnter(&cell);
}

void TOrvCellGridEdit::CellLeft(TOrvGridCell& cell)
{
    // Leaving a cell commits its text and reports a conversion error if there is one.
    Commit(cell, true);
    if (OnCellExit)
        OnCellExit(&cell);
}

void TOrvCellGridEdit::ReportCurrent()
{
    // The current element is the origin plus the current cell. Each axis reports only when its
    // value changes.
    const uint32_t row = fTop + fCurRowEdit;
    const uint32_t col = fLeft + fCurColEdit;
    if (row != fReportedRow) {
        fReportedRow = row;
        CurrentChanged(true);
    }
    if (col != fReportedCol) {
        fReportedCol = col;
        CurrentChanged(false);
    }
}

bool TOrvCellGridEdit::NavigateFrom(TOrvGridCell& cell, uint16_t key, TShiftState shift)
{
    // ctrl is true only for Ctrl alone, without Alt or Shift.
    const bool ctrl = (shift & (ssCtrl | ssAlt | ssShift)) == TShiftState(ssCtrl);
    TOrvGridKey move;
    // Return moves down unless Ctrl or Alt is held. Shift+Return still moves down.
    if (key == VK_RETURN && !(shift & (ssCtrl | ssAlt)))
        move = TOrvGridKey::Down;
    else if (ctrl && key == VK_DOWN)
        move = TOrvGridKey::Down;
    else if (ctrl && key == VK_UP)
        move = TOrvGridKey::Up;
    else if (ctrl && fHBar && (key == VK_RIGHT || key == VK_LEFT))
        // The arrows move as they point: mirrored, the next column lies to the left.
        move = (key == VK_RIGHT) != isRightToLeft() ? TOrvGridKey::Right : TOrvGridKey::Left;
    else
        return false;
    // GridMove works out the target origin and cell from this place. When it does not move, the
    // key still counts as handled and is consumed.
    const TOrvGridPlace place{fRows, fCols, fRowEdits, fColEdits, fTop, fLeft, cell.RowEdit(), cell.ColEdit()};
    const TOrvGridMove to = GridMove(place, move);
    if (!to.Moves)
        return true;
    // One write-back (and at most one report) before the origin moves in either direction.
    if ((to.Top != fTop || to.Left != fLeft) && !CommitFocusedCell())
        return true;
    // The commit above has cleared the typing, so the commit inside each MoveOrigin passes.
    if (to.Top != fTop)
        MoveOrigin(true, to.Top);
    if (to.Left != fLeft)
        MoveOrigin(false, to.Left);
    // A text that did not convert holds the grid where it is.
    if (fTop != to.Top || fLeft != to.Left)
        return true;
    FocusCell(to.RowEdit, to.ColEdit);
    return true;
}

void TOrvCellGridEdit::FocusCell(uint32_t rowEdit, uint32_t colEdit)
{
    TOrvGridCell* cell = Cell(rowEdit, colEdit);
    // Disabled cells, which lie past the grid's end, are not focused and do not become current.
    if (!cell || !cell->isEnabled())
        return;
    cell->setFocus(Qt::OtherFocusReason);
    // Without a window to activate, the focus does not arrive; the cell is current anyway.
    fCurRowEdit = rowEdit;
    fCurColEdit = colEdit;
    ReportCurrent();
}

void TOrvCellGridEdit::WheelScroll(QWheelEvent* e)
{
    // The wheel event is always accepted, so it does not pass on to the parent.
    e->accept();
    const int rows = fWheel.Take(e->angleDelta().y());
    if (rows > 0)
        ScrollUp(uint32_t(std::min(rows, int(fTop))));
    else if (rows < 0)
        ScrollDown(uint32_t(-int64_t(rows)));
}

void TOrvCellGridEdit::OriginChanged(bool rows, uint32_t oldValue, uint32_t newValue)
{
    // Only the row origin has a signal.
    if (rows)
        emit topRowChanged(oldValue, newValue);
}

void TOrvCellGridEdit::CountChanged(bool rows, uint32_t oldValue, uint32_t newValue)
{
    // Does nothing in this class.
    Q_UNUSED(rows);
    Q_UNUSED(oldValue);
    Q_UNUSED(newValue);
}

void TOrvCellGridEdit::CurrentChanged(bool rows)
{
    Q_UNUSED(rows);
}

void TOrvCellGridEdit::ValueMayHaveChanged()
{
    // No value-change check runs while loading.
    if (!Loading())
        fValueNotifier.Check(*this);
}

void TOrvCellGridEdit::connectNotify(const QMetaMethod& signal)
{
    TOrvCustomBtnPanel::connectNotify(signal);
    fValueNotifier.Watch(*this, signal);
}

void TOrvCellGridEdit::Loaded()
{
    TOrvCustomBtnPanel::Loaded();
    // Settings read while loading are laid out and shown once loading ends.
    Layout();
    Refresh();
}

void TOrvCellGridEdit::changeEvent(QEvent* e)
{
    TOrvCustomBtnPanel::changeEvent(e);
    // A change of layout direction needs the children placed again, mirrored.
    if (e->type() == QEvent::LayoutDirectionChange)
        Layout();
}

void TOrvCellGridEdit::PanelFontChanged()
{
    TOrvCustomBtnPanel::PanelFontChanged();
    ForCells([](TOrvGridCell& c) { c.SetParentFont(true); });
}

void TOrvCellGridEdit::EndUpdate()
{
    // The counter never goes below zero. Refresh returns at once while any update is still held,
    // so only the last EndUpdate refills the cells.
    if (fUpdating > 0)
        --fUpdating;
    Refresh();
}

void TOrvCellGridEdit::Clear()
{
    // Blanks the cells without touching the elements. The next Refresh shows them again.
    ForCells([](TOrvGridCell& c) { c.ShowNothing(); });
}

bool TOrvCellGridEdit::Focused() const
{
    return std::any_of(fCells.begin(), fCells.end(), [](const TOrvGridCell* c) { return c->hasFocus(); });
}

void TOrvCellGridEdit::SetCellWidth(int value)
{
    // Values below 1 are ignored, and larger ones are capped at kMaxCellSize.
    if (value < 1 || value == fCellWidth)
        return;
    fCellWidth = std::min(value, kMaxCellSize);
    Layout();
}

void TOrvCellGridEdit::SetCellHeight(int value)
{
    if (value < 1 || value == fCellHeight)
        return;
    fCellHeight = std::min(value, kMaxCellSize);
    Layout();
}

void TOrvCellGridEdit::SetVirtualMode(bool value)
{
    if (value == fVirtualMode)
        return;
    // Typed text is committed silently before the store is dropped or rebuilt.
    CommitFocusedCell(false);
    fVirtualMode = value;
    // Entering virtual mode drops the store. Leaving it makes a store at the current counts.
    if (value)
        DiscardStore();
    else
        ResizeStore(fRows, fCols);
    Refresh();
    ValueMayHaveChanged();
}

void TOrvCellGridEdit::SetDecimalPlaces(int value)
{
    // Clamped to the range 0 to 255 before it is compared and stored.
    value = std::clamp(value, 0, 255);
    if (value == fDecimalPlaces)
        return;
    fDecimalPlaces = value;
    ForCells([value](TOrvGridCell& c) { c.SetDecimalPlaces(value); });
}

void TOrvCellGridEdit::SetAlignment(TAlignment value)
{
    fAlignment = value;
    ForCells([value](TOrvGridCell& c) { c.SetAlignment(value); });
}

void TOrvCellGridEdit::SetBlankWhenZero(bool value)
{
    fBlankWhenZero = value;
    ForCells([value](TOrvGridCell& c) { c.SetBlankWhenZero(value); });
}

void TOrvCellGridEdit::SetBlankWhenNull(bool value)
{
    fBlankWhenNull = value;
    ForCells([value](TOrvGridCell& c) { c.SetBlankWhenNull(value); });
}

void TOrvCellGridEdit::SetAllowKbdNull(bool value)
{
    fAllowKbdNull = value;
    ForCells([value](TOrvGridCell& c) { c.SetAllowKbdNull(value); });
}

void TOrvCellGridEdit::SetAutoSelect(bool value)
{
    fAutoSelect = value;
    ForCells([value](TOrvGridCell& c) { c.SetAutoSelect(value); });
}

void TOrvCellGridEdit::SetAutoSelectClick(bool value)
{
    fAutoSelectClick = value;
    ForCells([value](TOrvGridCell& c) { c.SetAutoSelectClick(value); });
}

void TOrvCellGridEdit::SetNullStr(const QString& value)
{
    fNullStr = value;
    ForCells([&value](TOrvGridCell& c) { c.SetNullStr(value); });
}

void TOrvCellGridEdit::SetNull(bool value)
{
    if (value == fNull)
        return;
    // The focused cell's text is committed before the cells switch to the null display.
    CommitFocusedCell(false);
    fNull = value;
    Refresh();
    // No relay and no signal while loading.
    if (!Loading()) {
        NullChangeRelay();
        emit nullChanged(value);
    }
}

void TOrvCellGridEdit::SetReadOnly(bool value)
{
    fReadOnly = value;
    ForCells([value](TOrvGridCell& c) { c.SetReadOnly(value); });
}

void TOrvCellGridEdit::SetTabStop(bool value)
{
    fTabStop = value;
    ForCells([value](TOrvGridCell& c) { c.SetTabStop(value); });
}

void TOrvCellGridEdit::SetFullAccuracy(bool value)
{
    fFullAccuracy = value;
    ForCells([value](TOrvGridCell& c) { c.SetFullAccuracy(value); });
}

void TOrvCellGridEdit::SetTrimTrailingZeroes(bool value)
{
    fTrimTrailingZeroes = value;
    ForCells([value](TOrvGridCell& c) { c.SetTrimTrailingZeroes(value); });
}

void TOrvCellGridEdit::SetAllowAllChars(bool value)
{
    fAllowAllChars = value;
    ForCells([value](TOrvGridCell& c) { c.SetAllowAllChars(value); });
}

void TOrvCellGridEdit::SetEnabled(bool value)
{
    // The cells take fEnabled in ShowCell, so Refresh applies it. Cells past the grid's end stay
    // disabled.
    fEnabled = value;
    fVBar->setEnabled(value);
    if (fHBar) {
        fHBar->setEnabled(value);
        fCorner->setEnabled(value);
    }
    Refresh();
}

void TOrvCellGridEdit::SetColorSet(const TOrvEditColorSet& value)
{
    // The cells are updated through the hooks set in the constructor, not here.
    fColorSet->Assign(value);
}

void TOrvCellGridEdit::SetUICtrl(TOrvUICtrl* value)
{
    TOrvCustomBtnPanel::SetUICtrl(value);
    // The cells use the same UI controller as the panel.
    ForCells([value](TOrvGridCell& c) { c.SetUICtrl(value); });
}

void TOrvCellGridEdit::SetUIUsage(TOrvUIUsageTypes value)
{
    TOrvCustomBtnPanel::SetUIUsage(value);
    ForCells([value](TOrvGridCell& c) { c.SetUIUsage(value); });
}

void TOrvCellGridEdit::Redraw()
{
    ForCells([](TOrvGridCell& c) { c.Redraw(); });
}

} // namespace orv
