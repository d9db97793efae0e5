#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/controls/OrvkitPickerComboBox.h>

#include <memory>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// A font picked from the fonts of the screen and the default printer, filtered by type
/// and pitch, sorted, each shown with a sample in its own font. The value is
/// SelectedFont, the name of the selected font, empty for none.
class TOrvFontComboBox : public TOrvPickerComboBox {
    Q_OBJECT
    Q_PROPERTY(orv::FontListEnums::TOrvDevices Devices READ Devices WRITE SetDevices)
    Q_PROPERTY(orv::FontListEnums::TOrvFontTypes FontTypes READ FontTypes WRITE SetFontTypes)
    Q_PROPERTY(orv::FontListEnums::TOrvFontPitches FontPitches READ FontPitches WRITE SetFontPitches)
    Q_PROPERTY(QString SelectedFont READ SelectedFont WRITE SetSelectedFont NOTIFY selectedFontChanged USER true)
    Q_PROPERTY(QString FontSample READ FontSample WRITE SetFontSample)
public:
    explicit TOrvFontComboBox(QWidget* parent = nullptr);
    ~TOrvFontComboBox() override;

    TOrvDevices Devices() const { return fFonts->Devices(); }
    void SetDevices(TOrvDevices value);
    TOrvFontTypes FontTypes() const { return fFonts->FontTypes(); }
    void SetFontTypes(TOrvFontTypes value);
    TOrvFontPitches FontPitches() const { return fFonts->FontPitches(); }
    void SetFontPitches(TOrvFontPitches value);
    const QString& SelectedFont() const { return fFonts->SelectedFont(); }
    /// Taken only when listed (letter case ignored), in the list's spelling, and selected;
    /// another name is ignored. Until the list is first filled, and while loading, the
    /// name is kept as given and checked when the list is filled.
    void SetSelectedFont(const QString& value);
    const QString& FontSample() const { return fFonts->FontSample(); }
    void SetFontSample(const QString& value);

    TOrvFontListObject& FontList() const { return *fFonts; }
    /// Fills the list anew; a SelectedFont no longer listed becomes empty.
    void RefreshFonts();

    void SetItemIndex(int value) override;

signals:
    void selectedFontChanged(const QString& name);

protected:
    TOrvGenListObject& ListObject() const override { return *fFonts; }
    void FillItems() override { RefreshFonts(); }
    void SelectionTaken() override;
    void Loaded() override;

private:
    void FiltersChanged();

    std::unique_ptr<TOrvFontListObject> fFonts;
};

} // namespace orv
ORVKIT_EXPORT_END
