#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/controls/OrvkitPickerComboBox.h>

#include <functional>
#include <memory>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// Asks the user for a colour, preset with `color`; on OK `color` and `customColors` (the
/// custom colours in the dialogs' text form) take the user's choice and the result is true.
using TOrvColorDialogHook = std::function<bool(QWidget* parent, TColor& color, QStringList& customColors)>;
/// Replaces the colour dialog (a test harness answers in its place); an empty hook brings
/// QColorDialog back. Returns the hook it replaces.
TOrvColorDialogHook SetColorDialogHook(TOrvColorDialogHook hook);

/// A named colour picked from a list: the standard colours, optionally the HTML,
/// additional and system colours, and "Custom Colour ...", which opens the colour dialog
/// once the list has closed. The value is SelectColor, 0x00BBGGRR or a system colour.
///
/// A colour that no entry carries selects the custom entry, which then carries it, or
/// with no custom entry no item at all. A pick of the custom entry is one change, reported
/// when the dialog has closed; a read-only combo box keeps its colour and never opens
/// the dialog.
class TOrvColorComboBox : public TOrvPickerComboBox {
    Q_OBJECT
    Q_PROPERTY(orv::TColor SelectColor READ SelectColor WRITE SetSelectColor NOTIFY colorChanged USER true)
    Q_PROPERTY(bool ShowSystemColors READ ShowSystemColors WRITE SetShowSystemColors)
    Q_PROPERTY(bool ShowAdditionalColors READ ShowAdditionalColors WRITE SetShowAdditionalColors)
    Q_PROPERTY(bool ShowHTMLColors READ ShowHTMLColors WRITE SetShowHTMLColors)
    Q_PROPERTY(bool ShowCustomColor READ ShowCustomColor WRITE SetShowCustomColor)
    Q_PROPERTY(bool TextOnColorBackground READ TextOnColorBackground WRITE SetTextOnColorBackground)
public:
    explicit TOrvColorComboBox(QWidget* parent = nullptr);
    ~TOrvColorComboBox() override;

    TColor SelectColor() const { return fColors->SelectColor(); }
    /// Selects the first item carrying the colour (the custom entry takes it first).
    void SetSelectColor(TColor value);
    bool ShowSystemColors() const { return fColors->Groups().System; }
    void SetShowSystemColors(bool value) { SetGroup(fColors->Groups().System, value); }
    bool ShowAdditionalColors() const { return fColors->Groups().Additional; }
    void SetShowAdditionalColors(bool value) { SetGroup(fColors->Groups().Additional, value); }
    bool ShowHTMLColors() const { return fColors->Groups().HTML; }
    void SetShowHTMLColors(bool value) { SetGroup(fColors->Groups().HTML, value); }
    bool ShowCustomColor() const { return fColors->Groups().Custom; }
    void SetShowCustomColor(bool value) { SetGroup(fColors->Groups().Custom, value); }
    /// Fills each item with its colour and draws the text on it.
    bool TextOnColorBackground() const { return fColors->TextOnColorBackground(); }
    void SetTextOnColorBackground(bool value);

    TOrvColorListObject& ColorList() const { return *fColors; }
    /// Fills the list anew and selects SelectColor (no item when none carries it).
    void RefreshColors();
    /// Opens the colour dialog when the control is writable and has the custom entry; OK
    /// selects the custom entry with the chosen colour (OnChange when the colour changed).
    /// Otherwise SelectColor becomes the selected item's colour.
    void ExecuteDialog();

    void SetItemIndex(int value) override;

signals:
    void colorChanged(int color);

protected:
    TOrvGenListObject& ListObject() const override { return *fColors; }
    bool FillsItemBackground() const override { return ShowBoxWidth() > 0; }
    void FillItems() override { RefreshColors(); }
    void SelectionTaken() override;
    void Change() override;
    void Loaded() override;
    void changeEvent(QEvent* e) override;

private:
    void SetGroup(bool& group, bool value);
    /// Shows the dialog; on OK the custom entry is selected with the colour chosen.
    bool RunDialog();
    void FinishCustomPick();
    void TakeSelectedColor();

    std::unique_ptr<TOrvColorListObject> fColors;
    bool fDialogSuppressed = false;
    bool fDialogPending = false;
};

} // namespace orv
ORVKIT_EXPORT_END
