/*
 * The font combo box keeps its filters, selected name and sample in a font list object it owns,
 * and each setter passes the change on to it. A filter change refills the items through
 * RefreshFonts, but only once they have been filled and no load or design pass is running. A
 * selected name is checked against the items only then; before that it is kept as given for the
 * next fill. Selections from code (SetItemIndex) and from the user (SelectionTaken) both write the
 * chosen item's text back as the selected font.
 */
#include <orvkit/controls/OrvkitFontComboBox.h>

#include <QStringListModel>

namespace orv {

TOrvFontComboBox::TOrvFontComboBox(QWidget* parent)
    : TOrvPickerComboBox(parent), fFonts(std::make_unique<TOrvFontListObject>(*this))
{
    // The items live in a string list model parented to the combo box.
    setModel(new QStringListModel(this));
    SetItemHeight(17);
}

TOrvFontComboBox::~TOrvFontComboBox() = default;

void TOrvFontComboBox::SetDevices(TOrvDevices value)
{
    if (value == Devices())
        return;
    fFonts->SetDevices(value);
    FiltersChanged();
}

void TOrvFontComboBox::SetFontTypes(TOrvFontTypes value)
{
    if (value == FontTypes())
        return;
    fFonts->SetFontTypes(value);
    FiltersChanged();
}

void TOrvFontComboBox::SetFontPitches(TOrvFontPitches value)
{
    if (value == FontPitches())
        return;
    fFonts->SetFontPitches(value);
    FiltersChanged();
}

void TOrvFontComboBox::FiltersChanged()
{
    if (LoadedOnce() && !Loading() && !Designing())
        RefreshFonts();
}

void TOrvFontComboBox::SetSelectedFont(const QString& value)
{
    if (value == SelectedFont())
        return;
    if (Loading() || Designing() || !LoadedOnce()) {
        fFonts->SetSelectedFont(value);
    } else {
        // MatchFixedString compares without letter case, so "arial" selects an item "Arial" and
        // the item's spelling is stored. An unlisted name returns here, before
        // ValueMayHaveChanged.
        const int index = findText(value, Qt::MatchFixedString);
        if (index < 0)
            return;
        fFonts->SetSelectedFont(itemText(index));
        SelectIndex(index);
    }
    ValueMayHaveChanged();
}

void TOrvFontComboBox::SetFontSample(const QString& value)
{
    if (value == FontSample())
        return;
    fFonts->SetFontSample(value);
    LooksChanged();
}

void TOrvFontComboBox::RefreshFonts()
{
    Populate();
    // After the refill, a selected name that is no longer listed gives index -1. That stores an
    // empty font and clears the selection.
    const int index = findText(SelectedFont(), Qt::MatchFixedString);
    fFonts->SetSelectedFont(index >= 0 ? itemText(index) : QString());
    SelectIndex(index);
}

void TOrvFontComboBox::SetItemIndex(int value)
{
    // Comparing before and after means that choosing the item already selected neither rewrites
    // the font nor reports a change.
    const int before = ItemIndex();
    TOrvCustomComboBox::SetItemIndex(value);
    if (ItemIndex() == before)
        return;
    // A selection from code is the value, whatever the read-only mode.
    fFonts->SetSelectedFont(ItemIndex() >= 0 ? itemText(ItemIndex()) : QString());
    ValueMayHaveChanged();
}

void TOrvFontComboBox::SelectionTaken()
{
    // A read-only control is back on its item by now and keeps its font.
    if (!ReadOnly())
        fFonts->SetSelectedFont(ItemIndex() >= 0 ? itemText(ItemIndex()) : QString());
}

void TOrvFontComboBox::Loaded()
{
    // On every load after the first fill, the items are filled again, so a name set while loading
    // is checked against the filters now in force.
    if (LoadedOnce())
        Guarded([this] { RefreshFonts(); });
    TOrvPickerComboBox::Loaded();
}

} // namespace orv
