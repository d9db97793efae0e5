/*
 * Fills the "Checks" page with six check boxes taken from a table and one two-column check group.
 * Each box is attached to the shared UI and state controls, with its frame style from the table. A
 * few boxes are then adjusted by their position in the table. The group uses the group UI control
 * instead of the common one.
 */
#include "ChecksPage.h"

#include <orvkit/controls/OrvkitCheckBox.h>
#include <orvkit/controls/OrvkitGroupCtrls.h>

#include <QCoreApplication>

namespace orv {

namespace {

// The texts of the page, under the context lupdate records them in.
struct Page {
    // Gives Page::tr the translation context "ChecksPage".
    Q_DECLARE_TR_FUNCTIONS(ChecksPage)
};

// One table row per check box; `caption` is an untranslated source text, translated in
// AddCheckBox.
struct TCheckBoxRow {
    const char* name;
    QRect place;
    const char* caption;
    TOrvFrameStyle frameStyle;
};

TOrvCheckBox* AddCheckBox(QWidget& page, const TDemoShared& shared, const TCheckBoxRow& row)
{
    auto* box = AttachControl(PlaceControl<TOrvCheckBox>(page, row.name, row.place), shared.OrvUICtrl1,
                              &shared.OrvStateCtrl1);
    box->SetCaption(Page::tr(row.caption));
    box->SetFrameStyle(row.frameStyle);
    // A frame gap of 0 puts each frame right against its box.
    box->SetFrameGap(0);
    box->ColorSet().SetHotSpecialColor(clBlack);
    return box;
}

void AddCheckGroup(QWidget& page, const TDemoShared& shared)
{
    // The group is attached to GrpUICtrl rather than OrvUICtrl1, but is still an item of the state
    // control.
    auto* group = AttachControl(PlaceControl<TOrvCheckGroup>(page, "OrvCheckGroup2", {65, 145, 215, 108}),
                                shared.GrpUICtrl, &shared.OrvStateCtrl1);
    TOrvGroupColorSet& set = group->ColorSet();
    set.SetGroupFrameStyle(egfsRound);
    set.SetHotTracking(true);
    set.SetItemStyle(elsSunken);
    group->SetCaption(Page::tr("OrvCheckGroup"));
    group->SetColumns(2);
    group->SetItems({Page::tr("Item 1"), Page::tr("Item 2"), Page::tr("Item 3"), Page::tr("Item 4")});
    group->SetAsBitList(6);
}

} // namespace

void BuildChecksPage(QWidget& page, const TDemoShared& shared)
{
    const TCheckBoxRow rows[] = {
        {"OrvCheckBox1", {65, 16, 107, 18}, QT_TRANSLATE_NOOP("ChecksPage", "Cross Box"), efsNone},
        {"OrvCheckBox4", {188, 16, 184, 18}, QT_TRANSLATE_NOOP("ChecksPage", "Another CheckBox"), efsNone},
        {"OrvCheckBox5", {65, 59, 107, 34}, QT_TRANSLATE_NOOP("ChecksPage", "Simple Frame"), efsSimple},
        {"OrvCheckBox6", {210, 59, 114, 28}, QT_TRANSLATE_NOOP("ChecksPage", "Raised Frame?"), efsRaised},
        {"OrvCheckBox7", {382, 59, 114, 30}, QT_TRANSLATE_NOOP("ChecksPage", "Round Frame?"), efsRound},
        {"OrvCheckBox8", {533, 59, 125, 28}, QT_TRANSLATE_NOOP("ChecksPage", "Sunken Frame"), efsSunken},
    };
    // Sized from the table, so `boxes[i]` is the box of row `i`.
    TOrvCheckBox* boxes[std::size(rows)];
    for (size_t i = 0; i < std::size(rows); ++i)
        boxes[i] = AddCheckBox(page, shared, rows[i]);

    // Index 0 is OrvCheckBox1 ("Cross Box"), 1 is OrvCheckBox4 and 2 is OrvCheckBox5 ("Simple
    // Frame").
    boxes[0]->SetCheckStyle(ecsCross);
    boxes[0]->SetChecked(true);
    boxes[1]->SetAlignCaption(eacCaptionLeft);
    boxes[2]->SetBoxMargin(1);

    AddCheckGroup(page, shared);
}

} // namespace orv
