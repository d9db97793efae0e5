/*
 * Holds the window-free rules behind the grid edits: limits on sizes, the clamping of scroll
 * origins, keyboard moves between cells, the reading of a cell's text, and the adding up of wheel
 * deltas. GridMove checks the place with Inside, then runs Forward or Backward, which are written
 * for rows only. Column moves reuse them by transposing the place in and the move out.
 * TOrvWheelSteps keeps the part of a wheel delta that is smaller than a notch between calls.
 */
#include <orvkit/edits/OrvkitGridRules.h>

#include <orvkit/core/OrvkitConvert.h>
#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/core/OrvkitMathErrors.h>

#include <algorithm>
#include <cmath>

namespace orv {

uint32_t FittingRows(uint64_t rows, uint32_t cols)
{
    // Example: 5,000,000 rows by 4 columns are cut to 1,048,576 and then to 1,048,576 / 4 =
    // 262,144; 0 columns skips the division.
    rows = std::min<uint64_t>(rows, kMaxGridCount);
    if (cols > 0)
        rows = std::min<uint64_t>(rows, kMaxGridElements / cols);
    return uint32_t(rows);
}

uint32_t MaxOrigin(uint32_t count, uint32_t visible)
{
    // Example: 10 elements with 4 visible cells give 6; 3 elements with 4 cells give 0.
    return count > visible ? count - visible : 0;
}

uint32_t ClampOrigin(int64_t value, uint32_t count, uint32_t visible)
{
    return uint32_t(std::clamp<int64_t>(value, 0, MaxOrigin(count, visible)));
}

uint32_t OriginShowing(uint32_t element, uint32_t editIndex, uint32_t count, uint32_t visible)
{
    // Example: element 5 in cell 2 gives origin 3, and element 1 in cell 3 gives origin 1; the
    // result is then clamped.
    const uint32_t origin = element >= editIndex ? element - editIndex : element;
    return ClampOrigin(origin, count, visible);
}

namespace {

// The moves are written for rows (Down and Up); Right and Left are the same moves with
// rows and columns exchanged.
TOrvGridPlace Transposed(const TOrvGridPlace& p)
{
    // Swaps each row field with its column field; applying it twice gives back the original.
    return {p.Cols, p.Rows, p.ColEdits, p.RowEdits, p.Left, p.Top, p.ColEdit, p.RowEdit};
}

TOrvGridMove Transposed(const TOrvGridMove& m)
{
    return {m.Moves, m.Left, m.Top, m.ColEdit, m.RowEdit};
}

TOrvGridMove Stay(const TOrvGridPlace& p)
{
    // Moves is true and the place is unchanged; callers change only the fields that move.
    return {true, p.Top, p.Left, p.RowEdit, p.ColEdit};
}

/// The last visible row cell that shows an element, with the origin at `top`.
uint32_t LastRowEdit(const TOrvGridPlace& p, uint32_t top)
{
    // Example: 10 rows, 4 cells, top 6 shows 4 elements, so the last cell is 3.
    const uint32_t shown = std::min(p.RowEdits, p.Rows - top);
    return shown > 0 ? shown - 1 : 0;
}

TOrvGridMove Forward(const TOrvGridPlace& p)
{
    // Summed in 64 bits so that origin plus cell cannot wrap around.
    const uint64_t row = uint64_t(p.Top) + p.RowEdit;
    const uint64_t col = uint64_t(p.Left) + p.ColEdit;
    // Example: with 10 rows and 4 cells at top 6, cell 3 is row 9, the last one, so the move wraps
    // to the next column at top 0, cell 0.
    if (row + 1 < p.Rows) {
        TOrvGridMove m = Stay(p);
        if (p.RowEdit + 1 < p.RowEdits)
            ++m.RowEdit;
        else
            ++m.Top;
        return m;
    }
    if (col + 1 >= p.Cols)
        return {};
    TOrvGridMove m = Stay(p);
    m.Top = 0;
    m.RowEdit = 0;
    if (p.ColEdit + 1 < p.ColEdits)
        ++m.ColEdit;
    else
        ++m.Left;
    return m;
}

TOrvGridMove Backward(const TOrvGridPlace& p)
{
    const uint64_t row = uint64_t(p.Top) + p.RowEdit;
    const uint64_t col = uint64_t(p.Left) + p.ColEdit;
    if (row > 0) {
        TOrvGridMove m = Stay(p);
        if (p.RowEdit > 0)
            --m.RowEdit;
        else
            --m.Top;
        return m;
    }
    if (col == 0)
        return {};
    TOrvGridMove m = Stay(p);
    // Wraps to the bottom of the previous column: 10 rows and 4 cells give top 6 and cell 3, while
    // 3 rows and 4 cells give top 0 and cell 2.
    m.Top = MaxOrigin(p.Rows, p.RowEdits);
    m.RowEdit = LastRowEdit(p, m.Top);
    if (p.ColEdit > 0)
        --m.ColEdit;
    else
        --m.Left;
    return m;
}

bool Inside(const TOrvGridPlace& p)
{
    // Any place outside the cells or the elements gets no move, so Forward and Backward only ever
    // see valid places.
    return p.RowEdits > 0 && p.ColEdits > 0 && p.RowEdit < p.RowEdits && p.ColEdit < p.ColEdits &&
           uint64_t(p.Top) + p.RowEdit < p.Rows && uint64_t(p.Left) + p.ColEdit < p.Cols;
}

} // namespace

TOrvGridMove GridMove(const TOrvGridPlace& at, TOrvGridKey key)
{
    if (!Inside(at))
        return {};
    switch (key) {
    case TOrvGridKey::Down:
        return Forward(at);
    case TOrvGridKey::Up:
        return Backward(at);
    case TOrvGridKey::Right:
        // Forward on the transposed place walks along a row across the columns, and wraps to the
        // next row.
        return Transposed(Forward(Transposed(at)));
    case TOrvGridKey::Left:
        return Transposed(Backward(Transposed(at)));
    }
    return {};
}

Extended ReadCellText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    Extended value = 0;
    bool ok = false;
    try {
        ParseFloatText(trimmed, value, ok);
    } catch (const EConvertError&) {
        ok = false;
    }
    if (!ok || !std::isfinite(value))
        throw EConvertError(MathMessageText(emmInvalidValue));
    return value;
}

int TOrvWheelSteps::Take(int delta)
{
    constexpr int kNotch = 120;
    // A turn of the wheel the other way starts afresh rather than paying off the rest.
    if ((delta > 0 && fRest < 0) || (delta < 0 && fRest > 0))
        fRest = 0;
    // Clamped so the running sum never overflows an int. Example: deltas of 40, 40 and 40 give 0,
    // 0 and then 1 row; a following -30 resets the rest, since it turns the other way, and gives 0
    // rows with -30 kept.
    fRest = std::clamp(fRest + std::clamp(delta, -1000000, 1000000), -1000000, 1000000);
    const int rows = fRest / kNotch;
    fRest -= rows * kNotch;
    return rows;
}

} // namespace orv
