/*
 * Fills the "Calendars" page around one calendar component that three calendar edits pop up. The
 * edits share bounds, two-digit year handling and a cut-off year, and differ only in alignment and
 * display format. A button pops the component up centred, and a calendar panel is shown on its
 * own.
 */
#include "CalendarsPage.h"

#include "DemoLabels.h"

#include <orvkit/calendar/OrvkitCalEdit.h>
#include <orvkit/calendar/OrvkitCalPanel.h>
#include <orvkit/calendar/OrvkitCalendar.h>
#include <orvkit/datetime/OrvkitDateTime.h>

#include <QCoreApplication>
#include <QPushButton>

namespace orv {

namespace {

// The texts of the page, under the context lupdate records them in.
struct Page {
    // Gives Page::tr the translation context "CalendarsPage".
    Q_DECLARE_TR_FUNCTIONS(CalendarsPage)
};

// Week numbers are shown and Sunday and Saturday are the weekend days.
TOrvCalendar* MakeCalendar(QWidget& page, const TDemoShared& shared)
{
    auto* calendar = new TOrvCalendar(&page);
    calendar->setObjectName(QStringLiteral("OrvCalendar1"));
    calendar->SetUICtrl(&shared.OrvUICtrl1);
    calendar->SetHideWeekNos(false);
    calendar->SetDispFont(QStringLiteral("Arial"));
    calendar->SetTitle(Page::tr("Enter Desired Date"));
    calendar->SetWeekEndDays({dowSunday, dowSaturday});
    return calendar;
}

// `caption` is an untranslated source text, translated when the caption is attached above the
// edit.
TOrvCalEdit* AddCalEdit(QWidget& page, const TDemoShared& shared, TOrvCalendar& calendar, const char* name,
                        const QRect& place, const char* caption)
{
    auto* edit = AttachControl(PlaceControl<TOrvCalEdit>(page, name, place), shared.OrvUICtrl1, &shared.OrvStateCtrl1);
    edit->SetCalendarControl(&calendar);
    const TDateTime bound = MakeDate(2003, 1, 30);
    edit->SetBoundLower(bound);
    edit->SetBoundUpper(bound);
    edit->SetBoundLowerYear(2001);
    edit->SetBoundUpperYear(2001);
    edit->SetYearDigitType(edyCutOff);
    edit->SetYearCutOff(1950);
    AttachCaption(*edit, Page::tr(caption), edcAbove);
    return edit;
}

} // namespace

TOrvCalendar* BuildCalendarsPage(QWidget& page, const TDemoShared& shared)
{
    TOrvCalendar* calendar = MakeCalendar(page, shared);
    AddCalEdit(page, shared, *calendar, "OrvCalEdit1", {59, 43, 109, 22}, QT_TRANSLATE_NOOP("CalendarsPage", "Left"));
    TOrvCalEdit* centre =
        AddCalEdit(page, shared, *calendar, "OrvCalEdit2", {188, 43, 109, 22}, QT_TRANSLATE_NOOP("CalendarsPage", "Center"));
    // The centre and right edits use custom formats with two-digit and four-digit years; the left
    // one keeps the default format.
    centre->SetAlignment(taCenter);
    centre->SetFormatType(edfCustom);
    centre->SetFormat(QStringLiteral("dd-mmm-yy"));
    TOrvCalEdit* right =
        AddCalEdit(page, shared, *calendar, "OrvCalEdit3", {312, 43, 174, 22}, QT_TRANSLATE_NOOP("CalendarsPage", "Right"));
    right->SetAlignment(taRightJustify);
    right->SetFormatType(edfCustom);
    right->SetFormat(QStringLiteral("dd-mmmm-yyyy"));

    auto* popup = PlaceControl<QPushButton>(page, "PopCalBtn", {102, 86, 248, 27});
    popup->setText(Page::tr("Popup Centred Calendar"));
    // With the calendar as context the connection ends when the component is destroyed.
    QObject::connect(popup, &QPushButton::clicked, calendar, [calendar] { calendar->Execute(); });

    // The panel is given no UI control and no state control, so the bottom switches leave it
    // unchanged.
    auto* panel = PlaceControl<TOrvCalPanel>(page, "OrvCalPanel1", {59, 156, 315, 216});
    panel->SetWeekEndDays({dowSunday, dowSaturday});
    AttachCaption(*panel, Page::tr("Calendar Panel"), edcAbove);
    return calendar;
}

} // namespace orv
