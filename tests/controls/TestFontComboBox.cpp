/*
 * Tests the font combo box in a shown window. Its list holds the machine's fonts, sorted without
 * regard to case, with nothing chosen at first, and SelectedFont takes only listed names. A pitch
 * filter narrows the list and drops a choice it no longer lists, read-only mode undoes picks, and
 * the sample is drawn only inside its box. The fixture counts OnChange calls and needs at least
 * two fonts, since cases use items 0 and 1.
 */
#include <orvkit/controls/OrvkitFontComboBox.h>

#include "ComboPicks.h"
#include "edits/EditTestWindow.h"

#include <QFontDatabase>
#include <QSignalSpy>

namespace orv {
namespace {

class FontCombo : public testing::Test {
protected:
    void SetUp() override
    {
        combo = fWindow.Add(new TOrvFontComboBox);
        combo->OnChange = [this](QObject*) { ++changes; };
        fWindow.Show();
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_GT(combo->count(), 1) << "the tests need two fonts at least";
    }
    /// A listed font of the pitch, empty when there is none.
    QString FontOfPitch(bool fixed) const
    {
        // Returns the first font, in list order, whose fixed pitch matches the request.
        for (int i = 0; i < combo->count(); ++i)
            if (QFontDatabase::isFixedPitch(combo->itemText(i)) == fixed)
                return combo->itemText(i);
        return {};
    }

    test::EditWindow fWindow;
    TOrvFontComboBox* combo = nullptr;
    int changes = 0;
};

TEST_F(FontCombo, ListsTheMachinesFontsSortedWithNothingSelected)
{
    // The list is the screen and printer fonts with no device, type or pitch filter applied.
    EXPECT_EQ(combo->Items(), FontListNames(ScreenFonts(), PrinterFonts(), AllDevices, AllFontTypes, AllFontPitches));
    // Sorting a copy without regard to case and comparing shows the list is already in that order.
    QStringList sorted = combo->Items();
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(combo->Items(), sorted);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_TRUE(combo->SelectedFont().isEmpty());
    EXPECT_EQ(combo->ItemHeight(), 17);
    EXPECT_EQ(combo->FontSample(), QStringLiteral("AaBb"));
    EXPECT_EQ(combo->metaObject()->userProperty().name(), QByteArray("SelectedFont"));
}

TEST_F(FontCombo, SelectedFontIsTakenOnlyWhenListed)
{
    // Traced in order, only the listed name and item 0's name in lower case change the choice,
    // giving two signals. The unknown name and the empty string keep the current choice, and the
    // upper-case name matches it.
    QSignalSpy values(combo, &TOrvFontComboBox::selectedFontChanged);
    const QString listed = combo->itemText(1);
    const struct {
        QString set;
        QString taken;
        int index;
    } cases[] = {
        {listed, listed, 1},
        {QStringLiteral("No Such Font 123"), listed, 1},
        {listed.toUpper(), listed, 1},  // letter case ignored, the list's spelling kept
        {combo->itemText(0).toLower(), combo->itemText(0), 0},
        {QString(), combo->itemText(0), 0},
    };
    for (const auto& c : cases) {
        combo->SetSelectedFont(c.set);
        EXPECT_EQ(combo->SelectedFont(), c.taken) << c.set.toStdString();
        EXPECT_EQ(combo->ItemIndex(), c.index) << c.set.toStdString();
    }
    EXPECT_EQ(values.size(), 2);
    // Setting the font from code never runs OnChange here.
    EXPECT_EQ(changes, 0);
}

TEST_F(FontCombo, APitchFilterListsOnlyThosFontsAndDropsAnUnlistedSelection)
{
    const QString variable = FontOfPitch(false);
    const QString fixed = FontOfPitch(true);
    // GTEST_SKIP ends the test without failing it.
    if (variable.isEmpty() || fixed.isEmpty())
        GTEST_SKIP() << "the machine lacks fonts of both pitches";
    combo->SetSelectedFont(variable);
    QSignalSpy values(combo, &TOrvFontComboBox::selectedFontChanged);
    // Filtering to fixed pitch drops the chosen variable-pitch font, which emits one change.
    combo->SetFontPitches(efpFixed);
    for (const QString& name : combo->Items())
        EXPECT_TRUE(QFontDatabase::isFixedPitch(name)) << name.toStdString();
    EXPECT_EQ(combo->Items().count(fixed), 1);
    EXPECT_TRUE(combo->SelectedFont().isEmpty());
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(values.size(), 1);
    combo->SetSelectedFont(variable);
    EXPECT_TRUE(combo->SelectedFont().isEmpty()) << "no longer listed";
    combo->SetSelectedFont(fixed);
    // Widening the filter again keeps a choice that is still listed.
    combo->SetFontPitches(AllFontPitches);
    EXPECT_EQ(combo->SelectedFont(), fixed) << "still listed";
    EXPECT_EQ(combo->currentText(), fixed);
}

TEST_F(FontCombo, APickIsTheValueUnlessReadOnly)
{
    // PickFromList chooses item 1 as a user would, running OnChange once.
    test::PickFromList(*combo, 1);
    EXPECT_EQ(combo->SelectedFont(), combo->itemText(1));
    EXPECT_EQ(changes, 1);
    combo->SetReadOnly(true);
    QSignalSpy values(combo, &TOrvFontComboBox::selectedFontChanged);
    // Read-only undoes both the pick of item 0 and the Down key, leaving item 1 and emitting
    // nothing.
    test::PickFromList(*combo, 0);
    EXPECT_EQ(combo->SelectedFont(), combo->itemText(1));
    EXPECT_EQ(combo->ItemIndex(), 1);
    test::EditWindow::Focus(combo);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->SelectedFont(), combo->itemText(1));
    EXPECT_EQ(values.size(), 0);
}

TEST_F(FontCombo, TheSampleIsClippedToItsBox)
{
    combo->resize(260, 30);
    combo->SetFontSample(QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
    combo->SetItemIndex(0);
    const QImage image = combo->grab().toImage();
    // The gap between the box and the text is the background, however long the sample.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // The background is sampled near the top, in the column one pixel past ShowBoxWidth from the
    // edit field's left.
    const QColor background = image.pixelColor(field.left() + combo->ShowBoxWidth() + 1, field.top() + 1);
    // Every pixel down that column matching the background shows that the 20-W sample stops at the
    // box.
    for (int y = field.top() + 1; y < field.bottom(); ++y)
        EXPECT_EQ(image.pixelColor(field.left() + combo->ShowBoxWidth() + 1, y), background) << y;
    // Inside the box the sample left marks.
    int marks = 0;
    // Kept 2 pixels in from each edge of the box so that its frame is not counted.
    for (int y = field.top() + 2; y < field.bottom() - 1; ++y)
        for (int x = field.left() + 2; x < field.left() + combo->ShowBoxWidth() - 1; ++x)
            marks += image.pixelColor(x, y) != background;
    EXPECT_GT(marks, 0);
}

} // namespace
} // namespace orv
