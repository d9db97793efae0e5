/*
 * Builds the "Miscellaneous" page from three independent helpers that place their controls on the
 * page widget at fixed rectangles. Only the list box and the memo are attached to the shared UI
 * control and state control. The math labels and the lines get their look set directly. Visible
 * texts go through Page::tr, so they are translated under the MiscPage context.
 */
#include "MiscPage.h"

#include "About.h"
#include "DemoLabels.h"

#include <orvkit/controls/OrvkitLine.h>
#include <orvkit/controls/OrvkitListBox.h>
#include <orvkit/controls/OrvkitMemo.h>
#include <orvkit/edits/OrvkitMathLabel.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace orv {

namespace {

// The texts of the page, under the context lupdate records them in.
struct Page {
    Q_DECLARE_TR_FUNCTIONS(MiscPage)
};

constexpr TColor kPurple = 0x00800080;
constexpr TColor kOlive = 0x00008080;
constexpr TColor kGreen = 0x00008000;
constexpr TColor kMaroon = 0x00000080;

// AttachControl hands back the control it was given, so each placed control can be set up further
// through the returned pointer.
void AddListAndMemo(QWidget& page, const TDemoShared& shared)
{
    auto* list = AttachControl(PlaceControl<TOrvListBox>(page, "OrvListBox1", {16, 27, 222, 168}), shared.OrvUICtrl1,
                               &shared.OrvStateCtrl1);
    QStringList items;
    // The bounds are inclusive, so the list holds 29 entries, from "Item 1" to "Item 29", with the
    // number put into the translated text by arg.
    for (int i = 1; i <= 29; ++i)
        items << Page::tr("Item %1").arg(i);
    list->SetItems(items);
    list->SetItemHeight(14);
    AttachCaption(*list, Page::tr("Orv ListBox"), edcAbove);

    auto* memo = AttachControl(PlaceControl<TOrvMemo>(page, "OrvMemo1", {16, 237, 405, 141}), shared.OrvUICtrl1,
                               &shared.OrvStateCtrl1);
    memo->SetAutoSelect(false);
    memo->SetScrollBars(ssVertical);
    // When ReadAboutText yields no value, value_or gives an empty string, so the memo starts blank
    // and the page is still built.
    memo->SetText(ReadAboutText(QCoreApplication::applicationDirPath()).value_or(QString()));
    AttachCaption(*memo, Page::tr("Orv Memo"), edcAbove);
}

// Every math label gets the Arial face, the same tooltip, and a pixel size and weight chosen per
// call. The caption is read as UTF-8 bytes, so any non-ASCII characters in the literal are kept.
TOrvMathLabel* AddMathLabel(QWidget& page, const char* name, const QRect& place, const char* caption, int pixelSize,
                            bool bold)
{
    auto* label = PlaceControl<TOrvMathLabel>(page, name, place);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->SetCaption(QString::fromUtf8(caption));
    label->setToolTip(Page::tr("Check the labels caption field to see how this is done"));
    return label;
}

void AddMathLabels(QWidget& page)
{
    AddMathLabel(page, "OrvMathLabel1", {253, 11, 198, 26}, "A = B ^- ^m ^* ^s ^/ ^p", 20, false)
        ->SetLabelStyle(elsRaised);
    auto* second = AddMathLabel(page, "OrvMathLabel2", {253, 48, 610, 22},
                                "If X ^< Y and Y < ^& then k1, ^, , kn are all such that ki ^8 B ^1 C", 17, true);
    second->SetLabelStyle(elsSunken);
    second->SetColor(clBtnFace);
}

// One helper for the three line classes, which all take SetLineColor. It returns the typed
// pointer, so a caller can still set options that only one class has.
template <class T>
T* AddLine(QWidget& page, const char* name, const QRect& place, TColor color)
{
    auto* line = PlaceControl<T>(page, name, place);
    line->SetLineColor(color);
    return line;
}

void AddLines(QWidget& page)
{
    AddLine<TOrvHLine>(page, "OrvHLine1", {275, 120, 238, 4}, kPurple);
    // A vertical line is one pixel wide unless made wider.
    AddLine<TOrvVLine>(page, "OrvVLine1", {563, 99, 1, 195}, kOlive);
    // Only this diagonal is switched to declining; OrvDLine3 and OrvDLine4 keep their default
    // direction.
    AddLine<TOrvDLine>(page, "OrvDLine1", {666, 116, 70, 70}, kGreen)->SetLineDirection(eldDeclining);
    AddLine<TOrvDLine>(page, "OrvDLine3", {456, 153, 70, 70}, kDefaultLineColor);
    AddLine<TOrvDLine>(page, "OrvDLine4", {590, 246, 146, 49}, kMaroon);
}

} // namespace

// The helpers share no state, so the order of the calls only decides the order in which the
// widgets become children of the page.
void BuildMiscPage(QWidget& page, const TDemoShared& shared)
{
    AddListAndMemo(page, shared);
    AddMathLabels(page);
    AddLines(page);
}

} // namespace orv
