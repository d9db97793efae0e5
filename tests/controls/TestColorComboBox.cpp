/*
 * Tests the colour combo box inside a shown test window, with the colour dialog replaced by a hook
 * that answers from the fixture's DialogAnswer. The hook also records the colour it was preset
 * with and whether the drop-down list was still open. Each test picks items as a user would,
 * through keys or PickFromList, or from code, and checks the selected colour, the item index, the
 * OnChange count and the colorChanged signal. The global CustomColors list and the dialog hook are
 * shared state: SetUp clears the list and installs the hook, and TearDown puts back the hook that
 * was there before.
 */
#include <orvkit/controls/OrvkitColorComboBox.h>
#include <orvkit/framework/OrvkitCustomColors.h>

#include "ComboPicks.h"
#include "edits/EditTestWindow.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>

namespace orv {
namespace {

/// Answers the colour dialog in the user's place and records how it was asked.
struct DialogAnswer {
    // When false, the hook reports a cancelled dialog and leaves colour and customs alone.
    bool accept = true;
    TColor color = 0x00123456;
    // Written over the caller's custom colours on acceptance; tests compare CustomColors with it.
    QStringList customs = {QStringLiteral("ColorA=ABCDEF")};
    int calls = 0;
    // Stays -1 until the dialog opens; then holds the colour the combo offered as the starting
    // choice.
    TColor presetWith = -1;
    // Whether the list view was still visible when the dialog opened; tests expect false.
    bool listWasOpen = false;
};

class ColorCombo : public testing::Test {
protected:
    void SetUp() override
    {
        combo = fWindow.Add(new TOrvColorComboBox);
        combo->OnChange = [this](QObject*) { ++changes; };
        fWindow.Show();
        // The hook lambda captures this, so TearDown must restore the previous hook before the
        // fixture is destroyed.
        fPrevious = SetColorDialogHook([this](QWidget*, TColor& color, QStringList& customs) {
            ++answer.calls;
            answer.presetWith = color;
            answer.listWasOpen = combo->view()->isVisible();
            if (!answer.accept)
                return false;
            color = answer.color;
            customs = answer.customs;
            return true;
        });
        // CustomColors is global, so it is emptied for each test; tests then check what the dialog
        // writes into it.
        CustomColors.clear();
    }
    void TearDown() override { SetColorDialogHook(fPrevious); }

    // When shown, the custom entry is the last item, so this is its index.
    int Last() const { return combo->count() - 1; }

    test::EditWindow fWindow;
    TOrvColorComboBox* combo = nullptr;
    DialogAnswer answer;
    int changes = 0;
    TOrvColorDialogHook fPrevious;
};

TEST_F(ColorCombo, StartsOnBlackWithTheDefaultListAndLooks)
{
    // The list has 87 items by default, with black first; showing the HTML colours adds 140 and
    // leaves the selection on black.
    EXPECT_EQ(combo->count(), 87);
    EXPECT_EQ(combo->SelectColor(), 0);
    EXPECT_EQ(combo->ItemIndex(), 0);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Black"));
    EXPECT_EQ(combo->Style(), csOwnerDrawFixed);
    EXPECT_EQ(combo->ShowBoxWidth(), 40);
    EXPECT_EQ(TOrvColorComboBox().width(), 150);
    // SelectColor is the user property, the one that Qt's item delegates and data mappers read and
    // write.
    EXPECT_EQ(combo->metaObject()->userProperty().name(), QByteArray("SelectColor"));
    combo->SetShowHTMLColors(true);
    EXPECT_EQ(combo->count(), 227);
    EXPECT_EQ(combo->ItemIndex(), 0);
}

TEST_F(ColorCombo, SelectColorSelectsTheFirstItemCarryingIt)
{
    const struct {
        bool html, custom;
        TColor color;
        int index;  // -2: the last item
        const char* shown;
    } cases[] = {
        {true, true, 0x0000FF, 9, "Red"},  // not "Red (HTML)" further down
        {false, true, clWindow, 65, "Window Background"},
        {false, true, clNone, 85, "No Colour"},
        {true, true, 0x00D87093, 104, "Medium Purple (HTML)"},
        {false, true, 0x00123456, -2, "Custom Colour ..."},
        // Without a custom entry an unlisted colour selects nothing, not "No Colour".
        {false, false, 0x00123456, -1, ""},
    };
    // Each case starts from white so that the selection really moves. Among duplicates the earlier
    // item wins, and an unlisted colour goes to the custom entry when it is shown and to no item
    // (-1, empty text) when it is not.
    for (const auto& c : cases) {
        combo->SetSelectColor(0x00FFFFFF);
        combo->SetShowHTMLColors(c.html);
        combo->SetShowCustomColor(c.custom);
        combo->SetSelectColor(c.color);
        EXPECT_EQ(combo->SelectColor(), c.color) << c.shown;
        EXPECT_EQ(combo->ItemIndex(), c.index == -2 ? Last() : c.index) << c.shown;
        EXPECT_EQ(combo->currentText(), QLatin1String(c.shown));
    }
    EXPECT_EQ(changes, 0) << "code changes are not the user's";
    EXPECT_EQ(answer.calls, 0) << "selecting the custom entry from code opens no dialog";
}

TEST_F(ColorCombo, TheCustomEntryCarriesAnUnlistedColourThroughARefill)
{
    // An unlisted colour is placed in the custom entry itself, so the entry's colour reads back as
    // that colour.
    combo->SetSelectColor(0x00123456);
    EXPECT_EQ(combo->ColorList().ItemColor(Last()), 0x00123456);
    // Hiding the system colours refills the list to 55 items, 32 fewer; the selection follows to
    // the new last item and keeps its colour.
    combo->SetShowSystemColors(false);
    EXPECT_EQ(combo->count(), 55);
    EXPECT_EQ(combo->ItemIndex(), Last());
    EXPECT_EQ(combo->SelectColor(), 0x00123456);
    // Turning the custom entry off leaves the colour without an item.
    combo->SetShowCustomColor(false);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->SelectColor(), 0x00123456);
}

TEST_F(ColorCombo, PickingTheCustomEntryOpensTheDialogAfterTheListAndChangesOnce)
{
    // The spies record the list closing and each colorChanged signal.
    QSignalSpy closed(combo, &TOrvCustomComboBox::popupClosed);
    QSignalSpy values(combo, &TOrvColorComboBox::colorChanged);
    // A custom list is set beforehand to show that the accepted dialog's list replaces it.
    CustomColors = {QStringLiteral("ColorB=00FF00")};
    // Picking the last item opens the dialog only after the list has closed, which the hook sees
    // as a hidden view.
    test::PickFromList(*combo, Last());
    ASSERT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.listWasOpen);
    EXPECT_EQ(closed.size(), 1);
    // The dialog is preset with the colour selected before the pick, black; the accepted colour
    // then fills both the selection and the custom entry.
    EXPECT_EQ(answer.presetWith, 0);
    EXPECT_EQ(combo->SelectColor(), 0x00123456);
    EXPECT_EQ(combo->ItemIndex(), Last());
    EXPECT_EQ(combo->ColorList().ItemColor(Last()), 0x00123456);
    EXPECT_EQ(CustomColors, answer.customs);
    EXPECT_EQ(changes, 1) << "one OnChange for one dialog pick";
    ASSERT_EQ(values.size(), 1);
    EXPECT_EQ(values.at(0).at(0).toInt(), 0x00123456);
}

TEST_F(ColorCombo, ACancelledDialogLeavesTheEntryWithItsPreviousColour)
{
    combo->SetSelectColor(0x00654321);  // now the custom entry's colour
    // Picking item 12 selects its colour but leaves the custom entry holding 0x00654321.
    test::PickFromList(*combo, 12);
    EXPECT_EQ(combo->SelectColor(), 0x00FF0000);
    answer.accept = false;
    // With the dialog cancelled, the pick still lands on the custom entry, which keeps its old
    // colour, so that colour becomes the selection; the dialog was preset with the colour from
    // before the pick.
    test::PickFromList(*combo, Last());
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.presetWith, 0x00FF0000);
    EXPECT_EQ(combo->ItemIndex(), Last());
    EXPECT_EQ(combo->SelectColor(), 0x00654321);
    EXPECT_EQ(changes, 2);
    // Two changes were counted, the pick of item 12 and the cancelled custom pick, and the
    // cancelled dialog wrote no custom colours.
    EXPECT_TRUE(CustomColors.isEmpty());
}

TEST_F(ColorCombo, AReadOnlyComboKeepsItsColourAndOpensNoDialog)
{
    // Every pick, plain or custom, springs back to item 9, the item holding the colour set before
    // read-only was turned on; the Down key and ExecuteDialog change nothing either.
    combo->SetSelectColor(0x000000FF);
    combo->SetReadOnly(true);
    QSignalSpy values(combo, &TOrvColorComboBox::colorChanged);
    for (const int pick : {3, Last()}) {
        test::PickFromList(*combo, pick);
        EXPECT_EQ(combo->SelectColor(), 0x000000FF) << pick;
        EXPECT_EQ(combo->ItemIndex(), 9) << pick;
    }
    test::EditWindow::Focus(combo);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->SelectColor(), 0x000000FF);
    EXPECT_EQ(answer.calls, 0);
    EXPECT_EQ(values.size(), 0);
    combo->ExecuteDialog();
    EXPECT_EQ(answer.calls, 0);
}

TEST_F(ColorCombo, AWritablePickTakesTheItemsColour)
{
    QSignalSpy values(combo, &TOrvColorComboBox::colorChanged);
    // Item 12 carries 0x00FF0000 and Down moves to item 13 with 0x00FF00FF; each counts as a user
    // change.
    test::PickFromList(*combo, 12);
    EXPECT_EQ(combo->SelectColor(), 0x00FF0000);
    test::EditWindow::Focus(combo);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->SelectColor(), 0x00FF00FF);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(values.size(), 2);
    // SetItemIndex from code also emits colorChanged, taking item 2's colour.
    combo->SetItemIndex(2);
    EXPECT_EQ(combo->SelectColor(), 0x00008000);
    EXPECT_EQ(values.size(), 3);
}

TEST_F(ColorCombo, ExecuteDialogReportsAChangeOnlyWhenTheColourDiffers)
{
    // From black, the dialog's answer is unlisted, so it lands in the custom entry and counts as
    // one change.
    combo->ExecuteDialog();
    EXPECT_EQ(combo->SelectColor(), 0x00123456);
    EXPECT_EQ(combo->ItemIndex(), Last());
    EXPECT_EQ(changes, 1);
    // The dialog opens again with the same answer; since nothing differs, no change is reported.
    combo->ExecuteDialog();
    EXPECT_EQ(changes, 1) << "the same colour again";
    // Without a custom entry ExecuteDialog opens no dialog, and the selection stays on item 4's
    // colour.
    combo->SetShowCustomColor(false);
    combo->SetItemIndex(4);
    combo->ExecuteDialog();
    EXPECT_EQ(answer.calls, 2) << "no custom entry, no dialog";
    EXPECT_EQ(combo->SelectColor(), 0x00800000);
}

TEST_F(ColorCombo, ShowBoxFollowsTheWidth)
{
    // ShowBox is true exactly when the width is above zero: turning it on from 0 restores 40,
    // turning it on again keeps 25, turning it off sets 0, and a negative width is stored as 0.
    combo->SetShowBoxWidth(0);
    EXPECT_FALSE(combo->ShowBox());
    combo->SetShowBox(true);
    EXPECT_EQ(combo->ShowBoxWidth(), 40);
    combo->SetShowBoxWidth(25);
    combo->SetShowBox(true);
    EXPECT_EQ(combo->ShowBoxWidth(), 25) << "already agrees";
    combo->SetShowBox(false);
    EXPECT_EQ(combo->ShowBoxWidth(), 0);
    combo->SetShowBoxWidth(-5);
    EXPECT_EQ(combo->ShowBoxWidth(), 0);
}

/// The closed control as painted.
QImage Shot(QWidget& w)
{
    return w.grab().toImage();
}

/// Whether a pixel of row y between x0 and x1 has the colour.
bool Holds(const QImage& image, int y, int x0, int x1, const QColor& color)
{
    for (int x = x0; x < x1; ++x)
        if (image.pixelColor(x, y) == color)
            return true;
    return false;
}

TEST_F(ColorCombo, TheClosedBoxShowsTheColourInItsOutlinedBox)
{
    combo->resize(200, 30);
    combo->SetSelectColor(0x000000FF);
    const QImage image = Shot(*combo);
    const int mid = image.height() / 2;
    // TColor keeps red in its low byte, so 0x000000FF paints as QColor(255, 0, 0); only the middle
    // row is scanned, where the box lies between x 4 and 40, or only past x 100 in the
    // right-to-left shot.
    const QColor red(255, 0, 0);
    // Inside the box, left of the text; on the right for a right-to-left layout.
    EXPECT_TRUE(Holds(image, mid, 4, 40, red));
    combo->setLayoutDirection(Qt::RightToLeft);
    const QImage mirrored = Shot(*combo);
    EXPECT_FALSE(Holds(mirrored, mid, 0, 100, red));
    EXPECT_TRUE(Holds(mirrored, mid, 100, mirrored.width(), red));
    combo->setLayoutDirection(Qt::LeftToRight);
    // With the box hidden, no pixel of the middle row may be that red, so the colour is painted
    // nowhere else.
    combo->SetShowBox(false);
    const QImage plain = Shot(*combo);
    for (int x = 0; x < plain.width(); ++x)
        EXPECT_NE(plain.pixelColor(x, mid), QColor(255, 0, 0)) << x;
}

/// The brightest pixel's lightness in the rectangle.
int Brightest(const QImage& image, const QRect& r)
{
    int best = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            best = std::max(best, image.pixelColor(x, y).lightness());
    return best;
}

TEST_F(ColorCombo, TextOnABlackColourStaysReadable)
{
    combo->resize(200, 30);
    // With TextOnColorBackground the item's background is its own colour, so text on black needs a
    // light pen.
    combo->SetTextOnColorBackground(true);
    combo->SetSelectColor(0x00000000);
    // The list's text is black by default; on black it must turn light.
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    const QRect item = list->visualRect(combo->model()->index(0, 0));
    const QImage image = list->viewport()->grab().toImage();
    // The sampled strip starts 4 pixels past the box and is 30 wide, inset by 2 at top and bottom,
    // where the item's name is drawn; lightness above 200 on QColor's 0 to 255 scale means light
    // text.
    const QRect text(item.left() + combo->ShowBoxWidth() + 4, item.top() + 2, 30, item.height() - 4);
    EXPECT_GT(Brightest(image, text), 200);
    combo->hidePopup();
}

TEST_F(ColorCombo, AssistiveTechnologyReadsTheColoursName)
{
    // A buddy label gives the combo an accessible Label relation; the Value text is the selected
    // item's name.
    auto* label = new QLabel(QStringLiteral("&Colour:"), &fWindow.Window());
    label->setBuddy(combo);
    combo->SetSelectColor(0x0000FFFF);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(combo);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("Yellow"));
    ASSERT_EQ(accessible->relations(QAccessible::Label).size(), 1);
}

} // namespace
} // namespace orv
