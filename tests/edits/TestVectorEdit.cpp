/*
 * Tests the labelled and plain vector edits. The fixture shows a TOrvLabelledVectorEdit in a test
 * window under English format settings. The tests change the vector through SetAsVector,
 * MakeVector, element and label setters and the arithmetic and sort operations. They then check
 * cell and label text, enabled and read-only states, exception messages, scrolling when Enter is
 * pressed on the last visible cell, and the label, top-row and row-count handlers. A final test
 * checks widget sizes and when the vertical scroll bar appears.
 */
#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/edits/OrvkitVectorEdit.h>

#include "GridTestSupport.h"

#include <QSignalSpy>

namespace orv {
namespace {

// fSettings is declared before fWindow, so the English settings are in place when the edit is
// built. Because members are destroyed in reverse order, the window goes before the settings are
// restored.
class VectorEditTest : public testing::Test {
protected:
    void SetUp() override
    {
        edit = fWindow.Add(new TOrvLabelledVectorEdit(&fWindow.Window()));
        fWindow.Show();
    }
    TOrvScopedValue<TOrvFormatSettings> fSettings{FormatSettings, EnglishFormatSettings()};
    test::EditWindow fWindow;
    TOrvLabelledVectorEdit* edit = nullptr;
};

// Returns the message of an orv::Exception thrown by call, or an empty string if it returns
// normally; other exception types pass through.
QString MessageOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

// Four cells are visible by default, so rows 2 and 3 exist beyond a two-element vector. Row 2
// shows a disabled "N/A" label and an empty disabled cell. Numeric labels number index 0 as "1",
// and the first cell starts right after the label column.
TEST_F(VectorEditTest, NumericLabelsCountFromOneAndRowsBeyondShowNA)
{
    edit->SetAsVector({1.5L, 2.5L});
    EXPECT_EQ(edit->LabelEdit(0)->text(), QStringLiteral("1"));
    EXPECT_EQ(edit->LabelEdit(1)->text(), QStringLiteral("2"));
    EXPECT_EQ(edit->LabelEdit(2)->text(), QStringLiteral("N/A"));
    EXPECT_FALSE(edit->LabelEdit(2)->isEnabled());
    EXPECT_FALSE(edit->Cell(2, 0)->isEnabled());
    EXPECT_TRUE(edit->Cell(2, 0)->text().isEmpty());
    EXPECT_EQ(edit->Cell(1, 0)->text(), QStringLiteral("2.5000"));
    edit->SetLabelsEditable(true);
    EXPECT_FALSE(edit->LabelsEditable()) << "not with numeric labels";
    EXPECT_TRUE(edit->LabelEdit(0)->ReadOnly());
    EXPECT_EQ(edit->Cell(0, 0)->x(), edit->LabelWidth());
}

// Custom labels start empty and become editable, and an edit is kept once the label is left.
// Virtual labels default to the row index until OnGetLabel supplies them, and Display refreshes
// the shown labels. Index 3 of a three-element vector and any label of an empty vector raise the
// messages checked here.
TEST_F(VectorEditTest, CustomAndVirtualLabels)
{
    edit->SetAsVector({1, 2, 3});
    edit->SetLabelType(eltCustom);
    edit->SetLabel(1, QStringLiteral("b"));
    EXPECT_EQ(edit->LabelEdit(1)->text(), QStringLiteral("b"));
    EXPECT_EQ(edit->GetLabel(0), QString());
    edit->SetLabelsEditable(true);
    ASSERT_FALSE(edit->LabelEdit(0)->ReadOnly());
    int changes = 0;
    edit->OnLabelChange = [&](QObject*) { ++changes; };
    fWindow.Enter(edit->LabelEdit(0), QStringLiteral("first"));
    EXPECT_EQ(edit->GetLabel(0), QStringLiteral("first")) << "an edited label is kept on leaving it";
    EXPECT_GT(changes, 0);
    edit->SetLabelType(eltVirtual);
    EXPECT_EQ(edit->GetLabel(2), QStringLiteral("2")) << "the index without a handler";
    edit->OnGetLabel = [](QObject*, uint32_t i, QString& label) { label = QStringLiteral("x%1").arg(i); };
    edit->Display();
    EXPECT_EQ(edit->LabelEdit(2)->text(), QStringLiteral("x2"));
    EXPECT_EQ(MessageOf([&] { edit->GetLabel(3); }), QStringLiteral("Invalid Row Number"));
    edit->SetAsVector({});
    EXPECT_EQ(MessageOf([&] { edit->SetLabel(0, QStringLiteral("a")); }), QStringLiteral("Vector is Empty"));
}

// An empty vector reports "Vector is Empty" before the row check. With three elements, index 3 is
// out of range. In virtual mode without a handler, element i reads as i.
TEST_F(VectorEditTest, ElementErrorsAndVirtualMode)
{
    EXPECT_EQ(MessageOf([&] { edit->GetElement(0); }), QStringLiteral("Vector is Empty"));
    edit->MakeVector(3);
    EXPECT_EQ(MessageOf([&] { edit->SetElement(3, 1); }), QStringLiteral("Invalid Row Number"));
    edit->SetVirtualMode(true);
    EXPECT_EQ(edit->GetElement(2), 2) << "element i reads as i without a handler";
    EXPECT_EQ(edit->Cell(2, 0)->text(), QStringLiteral("2.0000"));
    edit->Sqr();
    EXPECT_EQ(edit->AsVector(), (TOrvFloatVector{0, 1, 2}));
}

// Row 3 is the last of the four visible cells. Enter there writes the typed 9 to element 3, then
// scrolls the top row to 1, so that cell now shows element 4 and its label reads "5". Ctrl+Up
// moves focus up one cell, while Ctrl+Right stays because there is one column. The single scroll
// fires topRowChanged and OnAfterTopChange exactly once each.
TEST_F(VectorEditTest, EnterMovesDownAndScrollsAtTheBottom)
{
    QSignalSpy rows(edit, &TOrvVectorEdit::topRowChanged);
    std::vector<uint32_t> after;
    edit->OnAfterTopChange = [&](QObject*) { after.push_back(edit->DisplayTopRow()); };
    edit->SetAsVector({0, 1, 2, 3, 4, 5});
    test::EditWindow::Focus(edit->Cell(3, 0));
    QTest::keyClicks(edit->Cell(3, 0), QStringLiteral("9"));
    QTest::keyClick(edit->Cell(3, 0), Qt::Key_Return);
    EXPECT_EQ(edit->DisplayTopRow(), 1u);
    EXPECT_EQ(edit->GetElement(3), 9) << "the typed cell wrote back before the scroll";
    EXPECT_EQ(edit->Cell(3, 0)->text(), QStringLiteral("4.0000"));
    EXPECT_EQ(edit->LabelEdit(3)->text(), QStringLiteral("5"));
    QTest::keyClick(edit->Cell(3, 0), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_TRUE(edit->Cell(2, 0)->hasFocus());
    QTest::keyClick(edit->Cell(2, 0), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_TRUE(edit->Cell(2, 0)->hasFocus()) << "no columns to move to";
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(after, std::vector<uint32_t>{1});
}

// A Sqrt that hits -1 throws EMathError and leaves all three elements unchanged. Sort orders them
// ascending. Swapping index 3 of three elements is refused, and Fill shows 2 in every cell.
TEST_F(VectorEditTest, OperationsKeepTheVectorWhenTheyFail)
{
    edit->SetAsVector({4, -1, 9});
    EXPECT_THROW(edit->Sqrt(), EMathError);
    EXPECT_EQ(edit->AsVector(), (TOrvFloatVector{4, -1, 9}));
    edit->Sort();
    EXPECT_EQ(edit->AsVector(), (TOrvFloatVector{-1, 4, 9}));
    edit->SwapElements(0, 2);
    EXPECT_EQ(edit->GetElement(0), 9);
    EXPECT_EQ(MessageOf([&] { edit->SwapElements(0, 3); }), QStringLiteral("Invalid Row Number"));
    edit->Fill(2);
    EXPECT_EQ(edit->Cell(2, 0)->text(), QStringLiteral("2.0000"));
}

// OnRowNoChange fires only when the length changes: 0 to 3, then 3 to 1. A second vector of the
// same length is not reported, and shrinking to one row keeps the first element.
TEST_F(VectorEditTest, LengthChangesAreReported)
{
    std::vector<std::pair<uint32_t, uint32_t>> changes;
    edit->OnRowNoChange = [&](QObject*, uint32_t o, uint32_t n) { changes.emplace_back(o, n); };
    edit->SetAsVector({1, 2, 3});
    edit->SetAsVector({4, 5, 6});
    edit->SetNoOfRows(1);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], std::make_pair(0u, 3u));
    EXPECT_EQ(changes[1], std::make_pair(3u, 1u));
    EXPECT_EQ(edit->AsVector(), TOrvFloatVector{4});
}

// Each cell is 21 pixels high and 81 wide, with four cells by default. Five elements add a
// 16-pixel vertical bar whose maximum is 5 - 4 = 1, and there is no horizontal bar. Eight cells
// hold all five elements, so the bar goes. The labelled edit adds an 81-pixel label column.
TEST(VectorEditLayout, TheBarAppearsWhenTheVectorIsLongerThanTheCells)
{
    TOrvVectorEdit plain;
    EXPECT_EQ(plain.size(), QSize(81, 4 * 21));
    plain.MakeVector(5);
    EXPECT_EQ(plain.size(), QSize(81 + 16, 4 * 21));
    EXPECT_EQ(plain.VertScrollBar()->maximum(), 1);
    EXPECT_EQ(plain.HorzScrollBar(), nullptr);
    plain.SetNoOfEdits(8);
    EXPECT_EQ(plain.size(), QSize(81, 8 * 21));
    TOrvLabelledVectorEdit labelled;
    EXPECT_EQ(labelled.size(), QSize(81 + 81, 4 * 21));
}

} // namespace
} // namespace orv
