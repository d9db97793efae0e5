/*
 * Tests the plain grid rules behind the matrix edit. They cover clamping a scroll origin so the
 * cells stay filled, and choosing the origin that shows an element in a given cell. They also
 * cover cutting sizes to the grid limits, moving between cells by key with scrolling and wrapping,
 * parsing cell text, and turning wheel deltas into whole rows. The functions take values and
 * return results with no widgets involved, so most cases are table rows checked in a loop.
 */
#include <orvkit/edits/OrvkitGridRules.h>

#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/core/OrvkitGuards.h>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(GridRules, TheOriginStaysWhereTheCellsAreFilled)
{
    struct Row {
        int64_t value;
        uint32_t count, visible, expected;
    };
    // ClampOrigin limits an origin to 0..MaxOrigin, where MaxOrigin is the element count minus the
    // visible cells, or 0 when the elements fit. For 10 elements in 4 cells that is 6, so 100
    // becomes 6 and -5 becomes 0.
    const Row rows[] = {
        {100, 10, 4, 6},  // beyond the end: the last rows fill the cells
        {-5, 10, 4, 0},   // negative
        {3, 10, 4, 3},    // inside
        {6, 10, 4, 6},    // the last origin
        {2, 3, 4, 0},     // fewer elements than cells
        {1, 0, 4, 0},     // no elements
        {int64_t(1) << 40, 1u << 20, 32, (1u << 20) - 32},
    };
    // The last row passes a value past 32 bits through the 64-bit parameter; it is clamped to 2^20
    // - 32 rather than wrapped.
    for (const Row& r : rows)
        EXPECT_EQ(ClampOrigin(r.value, r.count, r.visible), r.expected) << r.value << " of " << r.count;
    EXPECT_EQ(MaxOrigin(10, 4), 6u);
    EXPECT_EQ(MaxOrigin(4, 10), 0u);
}

TEST(GridRules, TheOriginShowingAnElementInACell)
{
    // With 8 columns and 3 cells, element 5 in cell 0 needs origin 5. Element 7 in cell 0 would
    // need 7, past the largest origin 5. Element 5 in cell 2 needs 5 - 2 = 3. Element 1 cannot
    // reach cell 2, and the expected origin 1 shows it in the first cell.
    EXPECT_EQ(OriginShowing(5, 0, 8, 3), 5u) << "columns 5 to 7";
    EXPECT_EQ(OriginShowing(7, 0, 8, 3), 5u) << "clamped to the end";
    EXPECT_EQ(OriginShowing(5, 2, 8, 3), 3u);
    EXPECT_EQ(OriginShowing(1, 2, 8, 3), 1u) << "an element smaller than the cell's index";
}

TEST(GridRules, SizesAreCutToTheLimits)
{
    // FittingRows cuts a row count to the limits: with 1000 columns the rows stay within
    // kMaxGridElements, and with no columns only kMaxGridCount bounds them.
    EXPECT_EQ(FittingRows(1000, 1000), 1000u);
    EXPECT_EQ(FittingRows(uint64_t(1) << 40, 0), kMaxGridCount);
    EXPECT_EQ(FittingRows(1u << 20, 1000), uint32_t(kMaxGridElements / 1000));
}

// One key-move case: a name for failure output, the place before the key, the key, and the
// expected move.
struct MoveRow {
    const char* name;
    TOrvGridPlace at;
    TOrvGridKey key;
    TOrvGridMove expected;
};

// A 10 x 8 matrix under 4 x 3 cells unless a row says otherwise:
// {Rows, Cols, RowEdits, ColEdits, Top, Left, RowEdit, ColEdit}.
const MoveRow kMoves[] = {
    {"down to the cell below", {10, 8, 4, 3, 0, 0, 0, 0}, TOrvGridKey::Down, {true, 0, 0, 1, 0}},
    {"down at the bottom cell scrolls", {10, 8, 4, 3, 0, 0, 3, 1}, TOrvGridKey::Down, {true, 1, 0, 3, 1}},
    {"down at the last row wraps to the next column", {10, 8, 4, 3, 6, 0, 3, 1}, TOrvGridKey::Down, {true, 0, 0, 0, 2}},
    {"down at the last row and cell scrolls right", {10, 8, 4, 3, 6, 0, 3, 2}, TOrvGridKey::Down, {true, 0, 1, 0, 2}},
    {"down at the last element stays", {10, 8, 4, 3, 6, 5, 3, 2}, TOrvGridKey::Down, {false, 0, 0, 0, 0}},
    {"down in a short matrix wraps below its last row", {2, 3, 4, 3, 0, 0, 1, 0}, TOrvGridKey::Down, {true, 0, 0, 0, 1}},
    {"up to the cell above", {10, 8, 4, 3, 2, 0, 2, 0}, TOrvGridKey::Up, {true, 2, 0, 1, 0}},
    {"up at the top cell scrolls", {10, 8, 4, 3, 2, 0, 0, 0}, TOrvGridKey::Up, {true, 1, 0, 0, 0}},
    {"up at row 0 goes to the bottom of the previous column", {10, 8, 4, 3, 0, 0, 0, 1}, TOrvGridKey::Up, {true, 6, 0, 3, 0}},
    {"up at row 0 and the first cell scrolls left", {10, 8, 4, 3, 0, 2, 0, 0}, TOrvGridKey::Up, {true, 6, 1, 3, 0}},
    {"up at the first element stays", {10, 8, 4, 3, 0, 0, 0, 0}, TOrvGridKey::Up, {false, 0, 0, 0, 0}},
    {"up wraps to the last row of a short matrix", {2, 3, 4, 3, 0, 0, 0, 1}, TOrvGridKey::Up, {true, 0, 0, 1, 0}},
    {"right to the next cell", {10, 8, 4, 3, 0, 0, 1, 0}, TOrvGridKey::Right, {true, 0, 0, 1, 1}},
    {"right at the last cell scrolls", {10, 8, 4, 3, 0, 0, 1, 2}, TOrvGridKey::Right, {true, 0, 1, 1, 2}},
    {"right at the last column wraps to the next row", {10, 8, 4, 3, 0, 5, 1, 2}, TOrvGridKey::Right, {true, 0, 0, 2, 0}},
    {"right at the last column and bottom cell scrolls down", {10, 8, 4, 3, 0, 5, 3, 2}, TOrvGridKey::Right, {true, 1, 0, 3, 0}},
    {"left to the previous cell", {10, 8, 4, 3, 0, 0, 0, 2}, TOrvGridKey::Left, {true, 0, 0, 0, 1}},
    {"left at the first cell scrolls", {10, 8, 4, 3, 0, 3, 0, 0}, TOrvGridKey::Left, {true, 0, 2, 0, 0}},
    {"left at column 0 wraps to the end of the previous row", {10, 8, 4, 3, 0, 0, 2, 0}, TOrvGridKey::Left, {true, 0, 5, 1, 2}},
    {"left at column 0 and the top cell scrolls up", {10, 8, 4, 3, 4, 0, 0, 0}, TOrvGridKey::Left, {true, 3, 5, 0, 2}},
    {"a vector: down to the next cell", {5, 1, 4, 1, 0, 0, 2, 0}, TOrvGridKey::Down, {true, 0, 0, 3, 0}},
    {"a vector: down at the bottom scrolls", {5, 1, 4, 1, 0, 0, 3, 0}, TOrvGridKey::Down, {true, 1, 0, 3, 0}},
    {"a vector: down at the end stays", {5, 1, 4, 1, 1, 0, 3, 0}, TOrvGridKey::Down, {false, 0, 0, 0, 0}},
    {"a cell without an element goes nowhere", {2, 2, 4, 3, 0, 0, 3, 0}, TOrvGridKey::Down, {false, 0, 0, 0, 0}},
    {"an empty matrix goes nowhere", {0, 0, 4, 3, 0, 0, 0, 0}, TOrvGridKey::Right, {false, 0, 0, 0, 0}},
};

TEST(GridRules, KeysMoveBetweenCellsScrollAndWrap)
{
    // Traced case "down at the last row wraps": Top 6 + RowEdit 3 is row 9, the last of 10, in
    // column 0 + 1. Down goes to row 0 of column 2, so both origins stay 0 and the focus lands in
    // cell 0, 2.
    for (const MoveRow& row : kMoves) {
        const TOrvGridMove m = GridMove(row.at, row.key);
        EXPECT_EQ(m.Moves, row.expected.Moves) << row.name;
        // Where no move is made the coordinates carry no meaning, so only Moves is compared.
        if (!m.Moves || !row.expected.Moves)
            continue;
        EXPECT_EQ(m.Top, row.expected.Top) << row.name;
        EXPECT_EQ(m.Left, row.expected.Left) << row.name;
        EXPECT_EQ(m.RowEdit, row.expected.RowEdit) << row.name;
        EXPECT_EQ(m.ColEdit, row.expected.ColEdit) << row.name;
    }
}

// Down is applied from element 0 of a 7 x 5 matrix under 3 x 2 cells until it refuses. The
// column-major index, column * Rows + row, must rise by exactly one each time and stay inside the
// matrix, giving 35 visits.
TEST(GridRules, EveryMoveLandsOnAnElement)
{
    // Walking forward from the first element visits every element once, in column order.
    TOrvGridPlace p{7, 5, 3, 2, 0, 0, 0, 0};
    int visited = 1;
    for (;;) {
        const TOrvGridMove m = GridMove(p, TOrvGridKey::Down);
        if (!m.Moves)
            break;
        const uint32_t before = (p.Left + p.ColEdit) * p.Rows + p.Top + p.RowEdit;
        p.Top = m.Top;
        p.Left = m.Left;
        p.RowEdit = m.RowEdit;
        p.ColEdit = m.ColEdit;
        ASSERT_LT(p.Top + p.RowEdit, p.Rows);
        ASSERT_LT(p.Left + p.ColEdit, p.Cols);
        EXPECT_EQ((p.Left + p.ColEdit) * p.Rows + p.Top + p.RowEdit, before + 1);
        ++visited;
    }
    EXPECT_EQ(visited, 7 * 5);
}

TEST(GridRules, CellTextsReadAsFiniteNumbersOrRaise)
{
    // Float errors are switched off for this test and restored on scope exit; bad texts must raise
    // EConvertError even then.
    const TOrvScopedValue lenient(GlobalRaiseFloatErrors, false);
    struct Row {
        const char* text;
        bool ok;
        Extended value;
    };
    // Surrounding spaces are trimmed and a blank text reads as 0. Names like nan and inf,
    // out-of-range values and trailing junk are refused.
    const Row rows[] = {
        {"1.5", true, 1.5L},      {"  -2  ", true, -2},    {"", true, 0},         {"   ", true, 0},
        {"abc", false, 0},        {"nan", false, 0},       {"inf", false, 0},     {"1e99999", false, 0},
        {"1.2.3", false, 0},      {"12abc", false, 0},
    };
    for (const Row& r : rows) {
        if (r.ok)
            EXPECT_EQ(ReadCellText(QString::fromLatin1(r.text)), r.value) << r.text;
        else
            EXPECT_THROW(ReadCellText(QString::fromLatin1(r.text)), EConvertError) << r.text;
    }
    // 400 nines with a huge exponent overflow the extended range and must raise EConvertError.
    EXPECT_THROW(ReadCellText(QString(400, QChar(u'9')) + QStringLiteral("e9999")), EConvertError);
}

// TOrvWheelSteps adds up wheel deltas and returns whole rows at 120 per row, keeping the
// remainder. Four steps of 40 give 0, 0, 1 at 120, and 0 again with 40 left over.
TEST(GridRules, WheelStepsAddUpToRows)
{
    struct Row {
        const char* name;
        std::vector<int> deltas;
        std::vector<int> rows;
    };
    // Reversing direction drops the remainder: after 100 and then -100 only -100 is kept, so -20
    // reaches -120 and yields -1.
    const Row rows[] = {
        {"a notch is a row", {120, -120}, {1, -1}},
        {"two notches at once", {240}, {2}},
        {"fine steps add up", {40, 40, 40, 40}, {0, 0, 1, 0}},
        {"a touchpad's small steps", {15, 15, 15, 15, 15, 15, 15, 15}, {0, 0, 0, 0, 0, 0, 0, 1}},
        {"turning back starts afresh", {100, -100, -20}, {0, 0, -1}},
        {"no delta", {0}, {0}},
        {"extreme deltas do not overflow", {2147483647, -2147483647 - 1}, {8333, -8333}},
    };
    // A fresh accumulator per case keeps one case's remainder out of the next; the extreme deltas
    // must come back as bounded row counts without signed overflow.
    for (const Row& row : rows) {
        TOrvWheelSteps steps;
        for (size_t i = 0; i < row.deltas.size(); ++i)
            EXPECT_EQ(steps.Take(row.deltas[i]), row.rows[i]) << row.name << " #" << i;
    }
}

} // namespace
} // namespace orv
