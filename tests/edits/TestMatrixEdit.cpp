/*
 * Tests the matrix edit, a fixed grid of cell edits that scrolls over a larger matrix of extended
 * values. The origin (DisplayTopRow, DisplayLeftCol) maps cell i, j to the element at origin + i,
 * j. Scroll bars, Ctrl+arrows, Enter, the wheel and setters move that origin, and a cell's typed
 * text is written back only when Enter, leaving or a scroll commits it. Tests also cover
 * conversion errors, operations and their failures, virtual mode through element events, the value
 * signal and property, size limits, and the UI control and colour set shared by all cells.
 */
#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/edits/OrvkitMatrixEdit.h>

#include "GridTestSupport.h"

#include <QMetaProperty>
#include <QSignalSpy>

namespace orv {
namespace {

// Each element holds its row-major index, r * cols + c, so a cell's text tells which element it
// shows: in a 10 x 8 matrix element 6, 0 reads 48.
TOrvFloatMatrix Counting(uint32_t rows, uint32_t cols)
{
    TOrvFloatMatrix m(rows, TOrvFloatVector(cols));
    for (uint32_t r = 0; r < rows; ++r)
        for (uint32_t c = 0; c < cols; ++c)
            m[r][c] = r * cols + c;
    return m;
}

class MatrixEditTest : public testing::Test {
protected:
    void SetUp() override
    {
        edit = fWindow.Add(new TOrvMatrixEdit(&fWindow.Window()));
        fWindow.Show();
    }
    TOrvGridCell* Cell(uint32_t i, uint32_t j) const { return edit->Cell(i, j); }
    /// Focuses a cell, replaces its text by typing, and leaves it focused.
    void TypeInto(uint32_t i, uint32_t j, const QString& text)
    {
        test::EditWindow::Focus(Cell(i, j));
        // Ctrl+A and Delete clear the cell before typing, and nothing commits the text, so the
        // element keeps its old value until Enter, leaving or a scroll.
        QTest::keyClick(Cell(i, j), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Cell(i, j), Qt::Key_Delete);
        QTest::keyClicks(Cell(i, j), text);
    }

    // English settings give texts like "0.0000". Declared before the window, they are destroyed
    // after it, so the edit never sees other settings.
    TOrvScopedValue<TOrvFormatSettings> fSettings{FormatSettings, EnglishFormatSettings()};
    test::EditWindow fWindow;
    TOrvMatrixEdit* edit = nullptr;
};

TEST_F(MatrixEditTest, ANewEditShowsEmptyDisabledCellsWithoutBars)
{
    // The default grid is 4 x 3 cells of 81 x 21 pixels, giving 243 x 84 with no bars.
    EXPECT_EQ(edit->NoOfRowEdits(), 4u);
    EXPECT_EQ(edit->NoOfColEdits(), 3u);
    for (uint32_t i = 0; i < 4; ++i)
        for (uint32_t j = 0; j < 3; ++j) {
            EXPECT_FALSE(Cell(i, j)->isEnabled());
            EXPECT_TRUE(Cell(i, j)->text().isEmpty());
        }
    EXPECT_FALSE(edit->VertScrollBar()->isVisible());
    EXPECT_FALSE(edit->HorzScrollBar()->isVisible());
    EXPECT_EQ(edit->size(), QSize(3 * 81, 4 * 21));
}

TEST_F(MatrixEditTest, MakeMatrixEnablesTheCellsOfTheElementsAndTheBar)
{
    // 10 rows over 4 row cells need a vertical bar with maximum 10 - 4 = 6. Two columns fit the
    // three column cells, so there is no horizontal bar and the third column stays disabled.
    edit->MakeMatrix(10, 2);
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(Cell(i, 0)->isEnabled());
        EXPECT_TRUE(Cell(i, 1)->isEnabled());
        EXPECT_FALSE(Cell(i, 2)->isEnabled()) << "no third column";
        EXPECT_EQ(Cell(i, 0)->text(), QStringLiteral("0.0000"));
    }
    EXPECT_EQ(edit->VertScrollBar()->maximum(), 6);
    EXPECT_TRUE(edit->VertScrollBar()->isVisible());
    EXPECT_FALSE(edit->HorzScrollBar()->isVisible());
    EXPECT_EQ(edit->size(), QSize(3 * 81 + 16, 4 * 21)) << "the client grows by the bar";
    // Five columns over three cells give a horizontal maximum of 2 and add 16 pixels of height;
    // cell 3, 2 sits at 2 * 81, 3 * 21 = 162, 63.
    edit->SetNoOfCols(5);
    EXPECT_EQ(edit->HorzScrollBar()->maximum(), 2);
    EXPECT_TRUE(edit->HorzScrollBar()->isVisible());
    EXPECT_EQ(edit->HorzScrollBar()->focusPolicy(), Qt::TabFocus) << "a tab stop once columns overflow";
    EXPECT_EQ(edit->size(), QSize(3 * 81 + 16, 4 * 21 + 16));
    EXPECT_EQ(Cell(0, 0)->geometry(), QRect(0, 0, 81, 21));
    EXPECT_EQ(Cell(3, 2)->geometry(), QRect(162, 63, 81, 21));
}

TEST_F(MatrixEditTest, CellsEnabledAgainShowTheWindowColour)
{
    // The cells start disabled (no elements); once enabled they must not keep the
    // disabled background.
    QLineEdit plain;
    // A plain line edit's base colour is the reference for an enabled cell.
    const QColor window = plain.palette().color(QPalette::Base);
    edit->MakeMatrix(2, 2);
    ASSERT_TRUE(Cell(0, 0)->isEnabled());
    EXPECT_EQ(Cell(0, 0)->palette().color(QPalette::Base), window);
    EXPECT_NE(Cell(0, 2)->palette().color(QPalette::Base), window) << "a disabled cell looks disabled";
    edit->SetEnabled(false);
    edit->SetEnabled(true);
    EXPECT_EQ(Cell(1, 1)->palette().color(QPalette::Base), window);
}

TEST_F(MatrixEditTest, TheOriginIsClampedAndReportedWithOldAndNew)
{
    edit->SetAsMatrix(Counting(10, 8));
    std::vector<std::pair<uint32_t, uint32_t>> tops;
    edit->OnTopChange = [&](QObject*, uint32_t oldValue, uint32_t newValue) { tops.emplace_back(oldValue, newValue); };
    // 100 is clamped to 10 - 4 = 6, and cell 0, 0 then shows element 6, 0, which is 6 * 8 = 48.
    edit->SetDisplayTopRow(100);
    EXPECT_EQ(edit->DisplayTopRow(), 6u);
    EXPECT_EQ(edit->VertScrollBar()->value(), 6);
    EXPECT_EQ(Cell(0, 0)->text(), QStringLiteral("48.0000"));
    // Setting the same origin changes nothing, and so does a ScrollUp larger than the origin.
    // OnTopChange therefore records only 0 to 6 and 6 to 0.
    edit->SetDisplayTopRow(6);
    edit->ScrollUp(7);
    EXPECT_EQ(edit->DisplayTopRow(), 6u) << "ScrollUp below the origin does nothing";
    edit->ScrollTop();
    ASSERT_EQ(tops.size(), 2u);
    EXPECT_EQ(tops[0], std::make_pair(0u, 6u));
    EXPECT_EQ(tops[1], std::make_pair(6u, 0u));
    // Making column 5 current scrolls left to 5, showing columns 5 to 7. Column 7 would need
    // origin 7, past the largest origin 8 - 3 = 5.
    edit->SetCurrentCol(5);
    EXPECT_EQ(edit->DisplayLeftCol(), 5u) << "columns 5 to 7";
    EXPECT_EQ(Cell(0, 0)->text(), QStringLiteral("5.0000"));
    edit->SetCurrentCol(7);
    EXPECT_EQ(edit->DisplayLeftCol(), 5u) << "clamped to NoOfCols - 3";
    edit->VertScrollBar()->setValue(3);
    EXPECT_EQ(edit->DisplayTopRow(), 3u) << "dragging the bar moves the origin";
}

TEST_F(MatrixEditTest, TypingAndEnterStoresAndMovesDown)
{
    edit->MakeMatrix(3, 3);
    // Typing alone leaves the element at 0; Enter stores 5 and moves to the cell below, and Tab
    // then moves along the row without writing the untouched cell.
    TypeInto(0, 0, QStringLiteral("5"));
    EXPECT_EQ(edit->GetElement(0, 0), 0) << "typing alone stores nothing";
    QTest::keyClick(Cell(0, 0), Qt::Key_Return);
    EXPECT_EQ(edit->GetElement(0, 0), 5);
    EXPECT_TRUE(Cell(1, 0)->hasFocus());
    EXPECT_EQ(edit->CurrentRow(), 1u);
    QTest::keyClick(Cell(1, 0), Qt::Key_Tab);
    EXPECT_TRUE(Cell(1, 1)->hasFocus()) << "tab order by the cell's index, row by row";
    EXPECT_EQ(edit->CurrentCol(), 1u);
    EXPECT_EQ(edit->GetElement(1, 0), 0) << "Tab through an untouched cell writes nothing";
}

TEST_F(MatrixEditTest, CtrlArrowsMoveAndScrollPlainArrowsStayInTheCell)
{
    // 5 x 4 elements under 4 x 3 cells leave one spare row and one spare column.
    edit->SetAsMatrix(Counting(5, 4));
    test::EditWindow::Focus(Cell(3, 2));
    // Ctrl+Down in the bottom cell scrolls down one and keeps the focus in cell 3, 2, now element
    // 4, 2. Ctrl+Right in the last cell scrolls right, showing element 4, 3, which is 4 * 4 + 3 =
    // 19.
    QTest::keyClick(Cell(3, 2), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(edit->DisplayTopRow(), 1u) << "scrolled by one at the bottom cell";
    EXPECT_TRUE(Cell(3, 2)->hasFocus());
    QTest::keyClick(Cell(3, 2), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(edit->DisplayLeftCol(), 1u);
    EXPECT_TRUE(Cell(3, 2)->hasFocus());
    EXPECT_EQ(Cell(3, 2)->text(), QStringLiteral("19.0000"));
    // Element 4, 3 is the last one, so Ctrl+Right has nowhere to wrap and changes nothing.
    QTest::keyClick(Cell(3, 2), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(edit->DisplayTopRow(), 1u) << "the last element stays";
    QTest::keyClick(Cell(3, 2), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_TRUE(Cell(2, 2)->hasFocus());
    QTest::keyClick(Cell(2, 2), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_TRUE(Cell(2, 1)->hasFocus());
    // A plain arrow is left to the cell, which moves the focus as Tab does instead of scrolling.
    QTest::keyClick(Cell(2, 1), Qt::Key_Down);
    EXPECT_TRUE(Cell(2, 2)->hasFocus()) << "a plain arrow is the cell's own: the next control, as Tab";
    EXPECT_EQ(edit->DisplayTopRow(), 1u);
}

TEST_F(MatrixEditTest, UsersKeyHandlerRunsFirstAndTheTypedEnterIsSwallowed)
{
    edit->MakeMatrix(2, 1);
    QStringList seen;
    // The handler sees the key first, and zeroing it stops the edit from acting on it, so the
    // focus stays.
    edit->OnKeyDown = [&](QObject*, uint16_t& key, TShiftState) {
        seen << QString::number(key);
        key = 0;
    };
    test::EditWindow::Focus(Cell(0, 0));
    QTest::keyClick(Cell(0, 0), Qt::Key_Return);
    EXPECT_EQ(seen, QStringList{QString::number(VK_RETURN)});
    EXPECT_TRUE(Cell(0, 0)->hasFocus()) << "the handler took the key";
    edit->OnKeyDown = nullptr;
    test::EditWindow::Focus(Cell(1, 0));
    // Without the handler, Enter in the last element neither moves the focus nor puts a character
    // into the cell.
    QTest::keyClick(Cell(1, 0), Qt::Key_Return);
    EXPECT_TRUE(Cell(1, 0)->hasFocus()) << "Enter at the last element goes nowhere";
    EXPECT_EQ(Cell(1, 0)->text(), QStringLiteral("0.0000")) << "and types nothing";
}

// Scrolling once wrote the focused cell's new element over the element it was entered on.
TEST_F(MatrixEditTest, ScrollingNeverWritesOneElementOverAnother)
{
    // One column of cells makes each scroll a single step from element 0 to element 1.
    edit->SetNoOfColEdits(1);
    edit->SetAsMatrix(Counting(10, 1));
    struct Scroll {
        const char* name;
        std::function<void()> run;
    };
    const Scroll scrolls[] = {
        {"wheel", [&] { test::Wheel(Cell(0, 0), -120); }},
        {"ScrollDown", [&] { edit->ScrollDown(1); }},
        {"DisplayTopRow", [&] { edit->SetDisplayTopRow(1); }},
        {"bar", [&] { edit->VertScrollBar()->setValue(1); }},
    };
    // Each scroll kind runs twice from the top. With nothing typed, leaving must write nothing.
    // After typing 42, the text must go to element 0 before the cell shows element 1, and leaving
    // afterwards must not write 42 over element 1.
    for (const Scroll& s : scrolls) {
        edit->SetAsMatrix(Counting(10, 1));
        edit->ScrollTop();
        test::EditWindow::Focus(Cell(0, 0));
        s.run();
        EXPECT_EQ(Cell(0, 0)->text(), QStringLiteral("1.0000")) << s.name;
        fWindow.LeaveWithTab(Cell(0, 0));
        EXPECT_EQ(edit->AsMatrix(), Counting(10, 1)) << s.name << ": nothing typed, nothing written";

        // What was typed before the scroll goes to the element it was typed over.
        edit->ScrollTop();
        TypeInto(0, 0, QStringLiteral("42"));
        s.run();
        EXPECT_EQ(edit->GetElement(0, 0), 42) << s.name;
        EXPECT_EQ(edit->GetElement(1, 0), 1) << s.name;
        EXPECT_EQ(Cell(0, 0)->text(), QStringLiteral("1.0000")) << s.name;
        fWindow.LeaveWithTab(Cell(0, 0));
        EXPECT_EQ(edit->GetElement(1, 0), 1) << s.name;
    }
}

TEST_F(MatrixEditTest, TabbingThroughKeepsFullPrecision)
{
    // The cells show four decimals, so writing their text back would round 1/3; tabbing through
    // untouched cells must keep the exact values.
    TOrvFloatMatrix m = {{1.0L / 3, 2.0L / 3}};
    edit->SetAsMatrix(m);
    test::EditWindow::Focus(Cell(0, 0));
    QTest::keyClick(Cell(0, 0), Qt::Key_Tab);
    QTest::keyClick(Cell(0, 1), Qt::Key_Tab);
    EXPECT_EQ(edit->AsMatrix(), m);
}

TEST_F(MatrixEditTest, JunkTextReportsAConvertErrorAndKeepsTheElement)
{
    test::CapturedBoxes boxes;
    edit->SetAsMatrix(Counting(6, 1));
    // Each text is refused: letters, nan, an overflowing exponent, a double sign, and 300 nines
    // with a huge exponent.
    const QString junk[] = {QStringLiteral("abc"), QStringLiteral("nan"), QStringLiteral("1e99999"),
                            QStringLiteral("--"), QString(300, QChar(u'9')) + QStringLiteral("e9999")};
    // All characters are allowed so that the junk reaches the cell instead of being filtered while
    // typing.
    edit->SetAllowAllChars(true);
    for (const QString& text : junk) {
        QStringList errors;
        edit->OnConvertError = [&](QObject*, const QString& t) { errors << t; };
        QSignalSpy spy(edit, &TOrvMatrixEdit::convertError);
        TypeInto(0, 0, text);
        // The scroll first tries to commit the junk. The failed conversion keeps the origin and
        // the element at 0 and is reported once, through both OnConvertError and convertError.
        edit->ScrollDown(1);
        EXPECT_EQ(edit->DisplayTopRow(), 0u) << text.left(20).toStdString() << ": the grid stays at the junk";
        EXPECT_EQ(edit->GetElement(0, 0), 0) << text.left(20).toStdString();
        EXPECT_EQ(errors.size(), 1) << text.left(20).toStdString();
        EXPECT_EQ(spy.count(), 1);
        // Leaving with Tab does not store the junk either; the matrix is reset before the next
        // text.
        fWindow.LeaveWithTab(Cell(0, 0));
        EXPECT_EQ(edit->GetElement(0, 0), 0) << text.left(20).toStdString();
        edit->OnConvertError = nullptr;
        edit->SetAsMatrix(Counting(6, 1));
    }
    EXPECT_EQ(edit->AsMatrix(), Counting(6, 1));
}

TEST_F(MatrixEditTest, ElementErrorsRaiseTheBaseExceptionWithTheirTexts)
{
    // EMathError is caught ahead of Exception, so math errors are told apart from the element
    // errors, which are checked by their message.
    auto message = [&](auto call) -> QString {
        try {
            call();
        } catch (const EMathError&) {
            return QStringLiteral("EMathError");
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(message([&] { edit->GetElement(0, 0); }), QStringLiteral("Matrix is Empty"));
    edit->MakeMatrix(2, 3);
    EXPECT_EQ(message([&] { edit->GetElement(2, 0); }), QStringLiteral("Invalid Row Number"));
    EXPECT_EQ(message([&] { edit->GetElement(0, 3); }), QStringLiteral("Invalid Column Number"));
    EXPECT_EQ(message([&] { edit->SetElement(0, 3, 1); }), QStringLiteral("Invalid Column Number"));
    // Four rows of zero columns count as empty for element access.
    edit->MakeMatrix(4, 0);
    EXPECT_EQ(message([&] { edit->SetElement(0, 0, 1); }), QStringLiteral("Matrix is Empty"));
    // A ragged matrix raises a math error and leaves the 4-row matrix in place.
    EXPECT_EQ(message([&] { edit->SetAsMatrix({{1, 2}, {3}}); }), QStringLiteral("EMathError"));
    EXPECT_EQ(edit->NoOfRows(), 4u) << "a refused matrix changes nothing";
}

TEST_F(MatrixEditTest, ZeroSizedMatricesShowNoElement)
{
    // For each empty shape, scrolling stops at MaxOrigin: 5 rows under 4 cells allow top 1, 5
    // columns under 3 cells allow left 2, and an empty dimension allows 0.
    for (auto [rows, cols] : {std::pair{0u, 5u}, std::pair{5u, 0u}, std::pair{0u, 0u}}) {
        edit->MakeMatrix(rows, cols);
        EXPECT_EQ(edit->NoOfRows(), rows);
        EXPECT_EQ(edit->NoOfCols(), cols);
        EXPECT_FALSE(Cell(0, 0)->isEnabled());
        edit->ScrollDown(3);
        edit->ScrollRight(3);
        EXPECT_EQ(edit->DisplayTopRow(), std::min(3u, MaxOrigin(rows, 4)));
        EXPECT_EQ(edit->DisplayLeftCol(), std::min(3u, MaxOrigin(cols, 3)));
        edit->ScrollTop();
        edit->ScrollLeftMost();
        EXPECT_EQ(edit->AsMatrix().size(), rows);
    }
    edit->SetAsMatrix({});
    EXPECT_EQ(edit->NoOfRows(), 0u);
}

TEST_F(MatrixEditTest, VirtualModeReadsThroughTheEventsAndOperationsDoNothing)
{
    edit->SetAsMatrix(Counting(2, 2));
    // After MakeMatrix in virtual mode each cell i, j shows i * 3 + j. Sqr, Transpose and Inverse
    // then change nothing, and SetAsMatrix keeps the 3 x 3 size.
    edit->SetVirtualMode(true);
    edit->MakeMatrix(3, 3);
    for (uint32_t i = 0; i < 3; ++i)
        for (uint32_t j = 0; j < 3; ++j)
            EXPECT_EQ(Cell(i, j)->text(), QString::number(i * 3 + j) + QStringLiteral(".0000"));
    edit->Sqr();
    edit->Transpose();
    edit->Inverse();
    EXPECT_EQ(edit->AsMatrix(), Counting(3, 3)) << "operations do nothing in virtual mode";
    edit->SetAsMatrix(Counting(5, 5));
    EXPECT_EQ(edit->NoOfRows(), 3u) << "AsMatrix is ignored in virtual mode";

    std::vector<std::tuple<uint32_t, uint32_t, Extended>> written;
    // Display rereads every cell through OnGetElement, so cell 2, 1 shows 2 * 10 + 1 = 21. A
    // committed edit goes out once through OnSetElement with row 1, column 2 and the value 7.
    edit->OnGetElement = [](QObject*, uint32_t r, uint32_t c, Extended& v) { v = r * 10 + c; };
    edit->OnSetElement = [&](QObject*, uint32_t r, uint32_t c, Extended v) { written.emplace_back(r, c, v); };
    edit->Display();
    EXPECT_EQ(Cell(2, 1)->text(), QStringLiteral("21.0000"));
    TypeInto(1, 2, QStringLiteral("7"));
    fWindow.LeaveWithTab(Cell(1, 2));
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], std::make_tuple(1u, 2u, Extended(7)));
}

// A failed inversion once left the half-reduced identity in the matrix.
TEST_F(MatrixEditTest, AFailedInverseLeavesTheMatrixAsItWas)
{
    test::CapturedBoxes boxes;
    const TOrvFloatMatrix singular = {{1, 2}, {2, 4}};
    // The matrix 1, 2 over 2, 4 has determinant 0; Inverse shows one box and leaves both the
    // matrix and its cells as before.
    edit->SetAsMatrix(singular);
    edit->Inverse();
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Unable to Invert the Matrix")});
    EXPECT_EQ(edit->AsMatrix(), singular);
    EXPECT_EQ(Cell(1, 1)->text(), QStringLiteral("4.0000"));

    // The diagonal 2, 4 inverts to 0.5, 0.25 with no further box.
    edit->SetAsMatrix({{2, 0}, {0, 4}});
    edit->Inverse();
    EXPECT_EQ(edit->AsMatrix(), (TOrvFloatMatrix{{0.5L, 0}, {0, 0.25L}}));
    EXPECT_EQ(boxes.Texts().size(), 1);
}

TEST_F(MatrixEditTest, FailingOperationsRaiseAndChangeNothing)
{
    const TOrvFloatMatrix m = {{4, -1}, {9, 16}};
    edit->SetAsMatrix(m);
    // The square root and the logarithm of -1 raise a math error and leave the matrix unchanged.
    EXPECT_THROW(edit->Sqrt(), EMathError);
    EXPECT_THROW(edit->Ln(), EMathError);
    EXPECT_EQ(edit->AsMatrix(), m);
    // Swapping rows puts 9, 16 first; LinearTransform(2, 1) then maps element 9 to 2 * 9 + 1 = 19.
    edit->SwapRows(0, 1);
    EXPECT_EQ(edit->GetElement(0, 1), 16);
    edit->LinearTransform(2, 1);
    EXPECT_EQ(edit->GetElement(0, 0), 19);
    edit->SetAsMatrix({{1, 2, 3}});
    // Transposing 1 x 3 gives 3 x 1, which is not square, so Inverse raises.
    edit->Transpose();
    EXPECT_EQ(edit->NoOfRows(), 3u);
    EXPECT_EQ(edit->NoOfCols(), 1u);
    EXPECT_THROW(edit->Inverse(), EMathError) << "Square Matrix Required";
}

TEST_F(MatrixEditTest, TheWheelScrollsRowByRowAlsoInSmallSteps)
{
    edit->SetAsMatrix(Counting(20, 1));
    // Negative deltas scroll down. One notch is one row and two notches are two rows; three steps
    // of 40 add up to 120, one row. 50 notches up stop at 0.
    test::Wheel(Cell(0, 0), -120);
    EXPECT_EQ(edit->DisplayTopRow(), 1u);
    test::Wheel(Cell(0, 0), -240);
    EXPECT_EQ(edit->DisplayTopRow(), 3u);
    for (int i = 0; i < 3; ++i)
        test::Wheel(Cell(1, 0), -40);
    EXPECT_EQ(edit->DisplayTopRow(), 4u) << "three fine steps make a row";
    test::Wheel(Cell(1, 0), 120 * 50);
    EXPECT_EQ(edit->DisplayTopRow(), 0u) << "to the top, not past it";
}

TEST_F(MatrixEditTest, TheValueSignalFiresOncePerChange)
{
    edit->MakeMatrix(2, 2);
    // matrixChanged fires only for a real change. Writing 3 twice counts once, a committed edit
    // once and a property write once. A refused ragged matrix counts not at all, even though
    // setProperty reports success.
    QSignalSpy spy(edit, &TOrvMatrixEdit::matrixChanged);
    ASSERT_TRUE(edit->metaObject()->userProperty().isValid());
    EXPECT_STREQ(edit->metaObject()->userProperty().name(), "AsMatrix");
    edit->SetElement(0, 1, 3);
    edit->SetElement(0, 1, 3);
    EXPECT_EQ(spy.count(), 1);
    TypeInto(1, 1, QStringLiteral("8"));
    fWindow.LeaveWithTab(Cell(1, 1));
    EXPECT_EQ(spy.count(), 2);
    EXPECT_TRUE(edit->setProperty("AsMatrix", QVariant::fromValue(Counting(3, 3))));
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(edit->property("AsMatrix").value<TOrvFloatMatrix>(), Counting(3, 3));
    EXPECT_TRUE(edit->setProperty("AsMatrix", QVariant::fromValue(TOrvFloatMatrix{{1}, {1, 2}})))
        << "a refused matrix through the property system raises nothing";
    EXPECT_EQ(spy.count(), 3);
}

TEST_F(MatrixEditTest, AThousandByThousandMatrixMovesNoCell)
{
    const TOrvFloatMatrix big = Counting(1000, 1000);
    // The filter counts Move and Resize events on the 12 cells; scrolling must only change their
    // texts.
    struct Counter : QObject {
        int moves = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Move || e->type() == QEvent::Resize)
                ++moves;
            return false;
        }
    } counter;
    for (uint32_t i = 0; i < 4; ++i)
        for (uint32_t j = 0; j < 3; ++j)
            Cell(i, j)->installEventFilter(&counter);
    edit->SetAsMatrix(big);
    // 997 single steps try to pass the largest origin 1000 - 4 = 996, which holds. After
    // ScrollRightMost, cell 3, 2 shows element 999, 999, which is 999 * 1000 + 999 = 999999.
    for (int i = 0; i < 997; ++i)
        edit->ScrollDown(1);
    edit->ScrollRightMost();
    EXPECT_EQ(counter.moves, 0) << "no cell is laid out again for the size or the scrolling";
    EXPECT_EQ(edit->DisplayTopRow(), 996u);
    EXPECT_EQ(Cell(3, 2)->text(), QStringLiteral("999999.0000"));
    EXPECT_EQ(edit->AsMatrix(), big);
}

TEST_F(MatrixEditTest, CountsAndGridsAreCutToTheirLimits)
{
    // The cell count is capped at kMaxCellEdits and 0 is ignored. Rows and columns set through
    // properties are cut so their product stays within kMaxGridElements and the columns within
    // kMaxGridCount.
    edit->SetNoOfRowEdits(1000000);
    EXPECT_EQ(edit->NoOfRowEdits(), kMaxCellEdits);
    edit->SetNoOfColEdits(0);
    EXPECT_EQ(edit->NoOfColEdits(), 3u) << "0 is ignored";
    EXPECT_TRUE(edit->setProperty("NoOfRows", 4000000000u));
    EXPECT_TRUE(edit->setProperty("NoOfCols", 4000000000u));
    EXPECT_LE(uint64_t(edit->NoOfRows()) * edit->NoOfCols(), kMaxGridElements);
    EXPECT_EQ(edit->NoOfCols(), kMaxGridCount);
}

TEST_F(MatrixEditTest, ADeletedUIControlIsForgotten)
{
    auto* ui = new TOrvUICtrl(&fWindow.Window());
    // Deleting the control clears it from the edit and from every cell; MakeMatrix and Redraw then
    // run with no control attached.
    edit->SetUICtrl(ui);
    EXPECT_EQ(Cell(0, 0)->UICtrl(), ui);
    delete ui;
    EXPECT_EQ(edit->UICtrl(), nullptr);
    EXPECT_EQ(Cell(0, 0)->UICtrl(), nullptr);
    edit->MakeMatrix(2, 2);
    edit->Redraw();
}

TEST_F(MatrixEditTest, TheColourSetGoesToEveryCell)
{
    int changes = 0;
    edit->OnColorSetChange = [&](QObject*) { ++changes; };
    // A colour set change is reported once and copied to every cell, and cells added by a larger
    // column count take the same set.
    edit->ColorSet()->SetNumNegFontColor(0x123456);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Cell(3, 2)->ColorSet().NumNegFontColor(), 0x123456);
    edit->SetNoOfColEdits(4);
    EXPECT_EQ(Cell(3, 3)->ColorSet().NumNegFontColor(), 0x123456) << "new cells take the set too";
}

} // namespace
} // namespace orv
