/*
 * Fills the "Combo Boxes" page with item, month, day-of-week, time-zone, time, state and font
 * combo boxes. AddCombo gives each one the same attachment, 11-pixel Arial font and caption. Two
 * radio groups drive other combos through OnClick handlers that hold QPointer guards. A
 * size-toggle button sits next to the font-size combo.
 */
#include "ComboBoxesPage.h"

#include "DemoLabels.h"
#include "DemoWidgets.h"

#include <orvkit/controls/OrvkitComboBox.h>
#include <orvkit/controls/OrvkitDateTimeComboBox.h>
#include <orvkit/controls/OrvkitFontComboBox.h>
#include <orvkit/controls/OrvkitGroupCtrls.h>
#include <orvkit/controls/OrvkitStateComboBox.h>
#include <orvkit/controls/OrvkitTimeComboBox.h>

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

namespace orv {

namespace {

// The texts of the page, under the context lupdate records them in.
struct Page {
    // Gives Page::tr the translation context "ComboBoxesPage".
    Q_DECLARE_TR_FUNCTIONS(ComboBoxesPage)
};

// Example: the list runs "Item 1" to "Item 10", each translated from "Item %1".
QStringList TenItems()
{
    QStringList items;
    for (int i = 1; i <= 10; ++i)
        items << Page::tr("Item %1").arg(i);
    return items;
}

/// A new combo box of the page in Arial 11 pixels, attached and switched with the others,
/// with its caption.
template <class T>
T* AddCombo(QWidget& page, const TDemoShared& shared, const char* name, const QRect& place, const QString& caption,
            auto&&... made)
{
    // Any extra arguments, such as a combo style, go on to the control's constructor through
    // PlaceControl.
    T* combo = AttachControl(PlaceControl<T>(page, name, place, std::forward<decltype(made)>(made)...),
                             shared.OrvUICtrl1, &shared.OrvStateCtrl1);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    combo->setFont(font);
    // Sets the size from `place` again after the font change.
    combo->resize(place.size());
    AttachCaption(*combo, caption);
    return combo;
}

TOrvComboBox* AddItemCombo(QWidget& page, const TDemoShared& shared, const char* name, const QRect& place,
                           const QString& caption, TOrvComboStyle style, int selected)
{
    auto* combo = AddCombo<TOrvComboBox>(page, shared, name, place, caption, style);
    combo->SetItems(TenItems());
    combo->SetItemIndex(selected);
    return combo;
}

void AddDateTimeCombos(QWidget& page, const TDemoShared& shared)
{
    auto* month = AddCombo<TOrvMonthComboBox>(page, shared, "OrvMonthComboBox1", {105, 59, 135, 22}, Page::tr("Month Combo:"));
    month->SetStoreValue(false);
    month->SetDropDownCount(12);
    auto* dow = AddCombo<TOrvDOWComboBox>(page, shared, "OrvDOWComboBox1", {105, 97, 135, 22}, Page::tr("Day of Week:"));
    dow->SetStoreValue(false);
    dow->SetDropDownCount(7);

    auto* zone = AddCombo<TOrvTZComboBox>(page, shared, "OrvTZComboBox1", {105, 135, 215, 22}, Page::tr("Time Zone:"));
    zone->SetStoreValue(false);
    zone->SetGMTStr(QStringLiteral("GMT"));
    zone->SetUseLocal(true);

    auto* time = AddCombo<TOrvTimeComboBox>(page, shared, "OrvTimeComboBox1", {105, 172, 103, 22}, Page::tr("Time Combo:"));
    time->SetStoreValue(false);
    // 86399 / 86400 of a day is 23:59:59, the last whole second, as the end time.
    time->SetEndTime(86399.0 / 86400.0);

    auto* display = AddRadioGroup(page, shared, "DisplayRG", {285, 65, 265, 44},
                                  {Page::tr("Numeric"), Page::tr("Short"), Page::tr("Long")}, 2);
    // The QPointers turn null if a combo is destroyed first, and then the handler does nothing; a
    // negative index, meaning no selection, is ignored too. The index is cast straight to each
    // format enum, so the item order must follow the enum order.
    display->OnClick = [display, month = QPointer(month), dow = QPointer(dow)](QObject*) {
        const int index = display->ItemIndex();
        if (index < 0 || !month || !dow)
            return;
        month->SetMonthFormat(TOrvMonthFormatType(index));
        dow->SetDOWFormat(TOrvDOWFormatType(index));
    };
}

void AddStateCombo(QWidget& page, const TDemoShared& shared)
{
    auto* state = AddCombo<TOrvStateComboBox>(page, shared, "OrvStateComboBox1", {105, 205, 173, 22}, Page::tr("State Combo:"));
    state->SetDropDownCount(9);
    state->SetItemIndex(0);

    auto* country = AddRadioGroup(page, shared, "StateRG", {291, 201, 265, 28},
                                  {Page::tr("Australia"), Page::tr("USA"), Page::tr("Canada")}, 0);
    country->setToolTip(Page::tr("Choose which Country to have States selected from"));
    // As with the display group, the country index is cast directly to TOrvStateCountry and
    // skipped when there is no selection or no combo.
    country->OnClick = [country, state = QPointer(state)](QObject*) {
        if (state && country->ItemIndex() >= 0)
            state->SetStateCountry(TOrvStateCountry(country->ItemIndex()));
    };
}

void AddFontCombo(QWidget& page, const TDemoShared& shared)
{
    auto* fonts = AddCombo<TOrvFontComboBox>(page, shared, "OrvFontComboBox1", {111, 240, 276, 26}, Page::tr("Font Combo:"));
    fonts->SetFontSample(QStringLiteral("AaBb"));
    fonts->SetItemHeight(20);
}

} // namespace

void BuildComboBoxesPage(QWidget& page, const TDemoShared& shared)
{
    // Combo1 starts on the first item, Combo2 on the fourth and FSCombo on the third.
    AddItemCombo(page, shared, "Combo1", {105, 22, 135, 22}, Page::tr("csDropDown:"), csDropDown, 0);
    AddItemCombo(page, shared, "Combo2", {365, 22, 136, 22}, Page::tr("csDropDownList:"), csDropDownList, 3);
    TOrvComboBox* fsCombo =
        AddItemCombo(page, shared, "FSCombo", {167, 296, 136, 22}, Page::tr("Change Font Size:"), csDropDownList, 2);
    // The toggle button sits just right of FSCombo, at the same height.
    AddToggleSize(page, *fsCombo, "Toggle2Btn", {307, 293, 81, 27});
    AddDateTimeCombos(page, shared);
    AddStateCombo(page, shared);
    AddFontCombo(page, shared);
}

} // namespace orv
