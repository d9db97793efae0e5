#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/core/OrvkitGlobals.h>

#include <QString>
#include <cstdint>

ORVKIT_EXPORT_BEGIN
namespace orv {

// The rules of the matrix and vector edits that need no window: the size limits, the
// display origin, the keyboard's moves between cells and the wheel's steps.

/// The most visible cells in either direction; larger counts are cut to it.
inline constexpr uint32_t kMaxCellEdits = 32;
/// The most rows or columns a matrix or vector edit takes, and the most elements in all:
/// larger sizes are cut to fit, so that no property value asks for gigabytes.
inline constexpr uint32_t kMaxGridCount = 1u << 20;
inline constexpr uint64_t kMaxGridElements = uint64_t(1) << 20;

/// A count of rows that fits beside `cols` columns within the limits above.
uint32_t FittingRows(uint64_t rows, uint32_t cols);

/// The largest origin that still fills the visible cells: max(0, count - visible).
uint32_t MaxOrigin(uint32_t count, uint32_t visible);
/// An origin clamped to [0, MaxOrigin(count, visible)].
uint32_t ClampOrigin(int64_t value, uint32_t count, uint32_t visible);
/// The origin that shows `element` in visible cell `editIndex` (the element itself when
/// it is smaller than the index), clamped.
uint32_t OriginShowing(uint32_t element, uint32_t editIndex, uint32_t count, uint32_t visible);

/// Where the focus is: the element counts, the visible cells, the origin and the cell.
struct TOrvGridPlace {
    uint32_t Rows = 0;
    uint32_t Cols = 0;
    uint32_t RowEdits = 1;
    uint32_t ColEdits = 1;
    uint32_t Top = 0;
    uint32_t Left = 0;
    uint32_t RowEdit = 0;
    uint32_t ColEdit = 0;
};

/// The navigation keys of the cells: Enter or Ctrl+Down, Ctrl+Up, Ctrl+Right, Ctrl+Left.
enum class TOrvGridKey { Down, Up, Right, Left };

/// Where a key takes the focus: the new origin and cell. Moves is false when the key
/// goes nowhere (the last element for Down, the first for Up ...).
struct TOrvGridMove {
    bool Moves = false;
    uint32_t Top = 0;
    uint32_t Left = 0;
    uint32_t RowEdit = 0;
    uint32_t ColEdit = 0;
};

/// The move for a key: to the neighbouring cell, scrolling by one at the edge of the
/// cells while elements follow, and wrapping to the next (previous) column or row at the
/// end of the elements. Only cells that show an element are reached.
TOrvGridMove GridMove(const TOrvGridPlace& at, TOrvGridKey key);

/// The number in a cell's text: blank reads as 0; text that is no finite number raises
/// EConvertError ("Invalid Value") whatever GlobalRaiseFloatErrors says, so that a cell
/// never writes a made-up 0 over its element.
Extended ReadCellText(const QString& text);

/// Turns wheel deltas (eighths of a degree, 120 a notch) into rows: a notch scrolls one
/// row, and smaller steps of fine wheels and touchpads add up until they make one.
class TOrvWheelSteps {
public:
    /// Rows to scroll for this delta: positive up, negative down.
    int Take(int delta);
    void Reset() { fRest = 0; }

private:
    int fRest = 0;
};

} // namespace orv
ORVKIT_EXPORT_END
