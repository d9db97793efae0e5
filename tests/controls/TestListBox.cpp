/*
 * Tests for the list box: keyboard navigation controlled by a TOrvUICtrl, read-only refusal of
 * typed keys, case-insensitive selection by text, the index-changed signal, item height, scroll
 * bar reporting and the fill time for large lists. The fixture places a counting list box followed
 * by an edit in a shown test window and focuses the list. TCountingListBox overrides RefuseKey so
 * refused keys can be counted instead of producing a beep.
 */
#include <orvkit/controls/OrvkitListBox.h>
#include <orvkit/framework/OrvkitUICtrl.h>

#include "edits/EditTestWindow.h"

#include <QElapsedTimer>
#include <QSignalSpy>

namespace orv {
namespace {

QStringList Items(int n)
{
    // Items are numbered from 1, so "Item n" is at index n - 1.
    QStringList items;
    items.reserve(n);
    for (int i = 1; i <= n; ++i)
        items << QStringLiteral("Item %1").arg(i);
    return items;
}

/// A list box that counts the keys it refuses instead of beeping.
class TCountingListBox : public TOrvListBox {
public:
    using TOrvListBox::TOrvListBox;
    int refused = 0;

protected:
    void RefuseKey() override { ++refused; }
};

class ListBoxFixture : public testing::Test {
protected:
    void SetUp() override
    {
        // The edit is added after the list, so it is the control that Enter-as-Tab moves the focus
        // to.
        list = fWindow.Add(new TCountingListBox);
        after = fWindow.Add(new QLineEdit);
        list->SetItems(Items(10));
        list->SetItemIndex(0);
        fWindow.Show();
        test::EditWindow::Focus(list);
    }

    test::EditWindow fWindow;
    TCountingListBox* list = nullptr;
    QLineEdit* after = nullptr;
};

TEST_F(ListBoxFixture, EnterMovesToTheNextControlUnlessTheUIControlSaysOtherwise)
{
    TOrvUICtrl ui;
    list->SetUICtrl(&ui);
    QTest::keyClick(list, Qt::Key_Return);
    // With a default TOrvUICtrl attached, Enter moves the focus to the next control.
    EXPECT_TRUE(after->hasFocus());

    test::EditWindow::Focus(list);
    ui.SetEnterAsTab(false);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(list->hasFocus());
}

TEST_F(ListBoxFixture, AReadOnlyListRefusesTypingButNotArrows)
{
    list->SetReadOnly(true);
    QTest::keyClicks(list, QStringLiteral("Item 5"));
    EXPECT_EQ(list->ItemIndex(), 0);
    // "Item 5" is six characters, and each one is refused, while the selection stays at 0.
    EXPECT_EQ(list->refused, 6);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->ItemIndex(), 1);

    list->SetReadOnly(false);
    QTest::keyClicks(list, QStringLiteral("Item 5"));
    // Once writable, typed characters search the items incrementally, and the refused count does
    // not change.
    EXPECT_EQ(list->Text(), QStringLiteral("Item 5"));
    EXPECT_EQ(list->refused, 6);
}

TEST_F(ListBoxFixture, TextSelectsTheMatchingItemIgnoringCase)
{
    const struct {
        const char* text;
        int index;
    } rows[] = {{"ITEM 7", 6}, {"item 10", 9}, {"Item 11", -1}, {"Item 1", 0}, {"", -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        list->SetText(QString::fromLatin1(row.text));
        EXPECT_EQ(list->ItemIndex(), row.index);
        EXPECT_EQ(list->selectedItems().size(), row.index < 0 ? 0 : 1);
    }
    // After the empty text, Text reads back empty.
    EXPECT_EQ(list->property("Text").toString(), QString());
}

TEST_F(ListBoxFixture, ValueSignalFiresOncePerChangeOfTheCurrentItem)
{
    QSignalSpy indexes(list, &TOrvCustomListBox::itemIndexChanged);
    list->SetItemIndex(3);
    list->SetItemIndex(3);
    QTest::keyClick(list, Qt::Key_Down);
    list->SetItemIndex(99);
    // Setting the same index again emits nothing. The Down key emits 4, and the out-of-range 99
    // emits -1 because it clears the current item.
    ASSERT_EQ(indexes.count(), 3);
    EXPECT_EQ(indexes.at(0).at(0).toInt(), 3);
    EXPECT_EQ(indexes.at(1).at(0).toInt(), 4);
    EXPECT_EQ(indexes.at(2).at(0).toInt(), -1);
}

TEST_F(ListBoxFixture, ItemsTakeTheItemHeightButNeverLessThanTheFont)
{
    list->SetItemHeight(30);
    // Processing events lets the view lay out its items again before their rectangles are
    // measured.
    QApplication::processEvents();
    EXPECT_EQ(list->visualItemRect(list->item(1)).height(), 30);
    list->SetItemHeight(1);
    QApplication::processEvents();
    // A height below the font's line height is raised to that line height.
    EXPECT_EQ(list->visualItemRect(list->item(1)).height(), list->fontMetrics().height());
}

TEST_F(ListBoxFixture, ScrollBarsAreReportedAsShown)
{
    list->resize(120, 60);
    list->SetItems(Items(50));
    QApplication::processEvents();
    // Fifty items cannot fit in 60 pixels, so the scroll bar shows and its width is reported.
    EXPECT_TRUE(list->HasScrollBar());
    EXPECT_GT(list->ScrollBarWidth(), 0);
    list->SetItems(Items(1));
    list->resize(120, 200);
    QApplication::processEvents();
    EXPECT_FALSE(list->HasScrollBar());
    EXPECT_EQ(list->ScrollBarWidth(), 0);
}

TEST(ListBox, HugeListsFillAndSearchInLinearTime)
{
    TOrvListBox list;
    QElapsedTimer timer;
    timer.start();
    list.SetItems(Items(10000));
    // The small time is at least 5 ms, so a run too fast to time does not make the bound below
    // impossible to meet.
    const qint64 smallTime = std::max<qint64>(timer.elapsed(), 5);
    const QStringList large = Items(100000);
    timer.restart();
    list.SetItems(large);
    // The lower-case search must still find the last of 100000 items.
    list.SetText(QStringLiteral("item 100000"));
    const qint64 largeTime = timer.elapsed();
    EXPECT_EQ(list.count(), 100000);
    EXPECT_EQ(list.ItemIndex(), 99999);
    EXPECT_EQ(list.Items(), large);
    // Ten times the items must take well under forty times as long, which a quadratic fill or
    // search would exceed.
    EXPECT_LT(largeTime, smallTime * 40);
}

} // namespace
} // namespace orv
