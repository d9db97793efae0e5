/*
 * Lays out a month calendar and answers questions about its cells. TOrvCalGeometry splits a pixel
 * area into a heading row and week rows, each of seven day columns plus an optional week-number
 * column, and maps points back to cells. TOrvCalGrid holds the current day as a whole day number.
 * Relayout derives the first shown day from the weekday of the month's first day. Cell text,
 * colours, hints and click dates are computed from that offset, the sorted holiday list, and the
 * picked and unavailable date lists. Relayout runs after every change to the date or ISO mode,
 * because the cell queries read the fields it caches.
 */
#include <orvkit/calendar/OrvkitCalGrid.h>

#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/datetime/OrvkitDateFormat.h>
#include <orvkit/datetime/OrvkitDateTime.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// Indexed directly by TOrvCalMessage in CalMessageText, so the order must follow the enum.
constexpr const char* kTexts[] = {
    QT_TRANSLATE_NOOP("OrvkitCalPanel", "WNo"),
    QT_TRANSLATE_NOOP("OrvkitCalPanel", "Week Number"),
    QT_TRANSLATE_NOOP("OrvkitCalPanel", "Day of Week"),
    QT_TRANSLATE_NOOP("OrvkitCalPanel", "Previous Month"),
    QT_TRANSLATE_NOOP("OrvkitCalPanel", "Next Month"),
    QT_TRANSLATE_NOOP("OrvkitCalPanel", "Non-Work Day"),
    QT_TRANSLATE_NOOP("OrvkitCalPanel", "Work Day"),
};

constexpr int kMinRows = 4;
// A grid taller than a year of weeks shows nothing useful and only invites overflow.
constexpr int kMaxRows = 53;

/// Runs a month step that raises at the ends of the date range; the current date then.
template <class Step>
TDateTime MonthStep(TDateTime date, Step step)
{
    // Only EConvertError is caught; any other exception from the step propagates.
    try {
        return step(date);
    } catch (const EConvertError&) {
        return date;
    }
}

} // namespace

QString CalMessageText(TOrvCalMessage message)
{
    return QCoreApplication::translate("OrvkitCalPanel", kTexts[message]);
}

bool InCalendarRange(TDateTime value)
{
    // The upper bound is open and one past MaxDateDay, so any time within the last day is
    // accepted.
    return value >= double(MinDateDay) && value < double(MaxDateDay) + 1.0;
}

TOrvCalGeometry TOrvCalGeometry::Fit(int width, int height, int rows, bool weekNos, bool rightToLeft)
{
    TOrvCalGeometry g;
    g.Width = std::max(0, width);
    g.RightToLeft = rightToLeft;
    g.WeekNoCol = weekNos ? 1 : 0;
    g.Rows = rows;
    const int cols = g.Columns();
    // Two pixels are kept on each side, and the leftover is split between the margins. For
    // example, width 300 with seven columns gives inner 296, cells of 42 and HorzMargin (2+4)/2 =
    // 3. Height 200 with 6 rows gives cells of 196/7 = 28 and VertMargin (200−196)/2 = 2.
    const int innerWidth = std::max(0, width - 4);
    g.CellWidth = innerWidth / cols;
    g.HorzMargin = (innerWidth % cols + 4) / 2;
    g.CellHeight = std::max(0, height - 4) / (rows + 1);
    g.VertMargin = (std::max(0, height) - g.CellHeight * (rows + 1)) / 2;
    return g;
}

QRect TOrvCalGeometry::CellRect(int column, int row) const
{
    const int left = HorzMargin + column * CellWidth;
    // In right-to-left mode, a cell's offset is measured from the right edge, mirroring the grid.
    return QRect(RightToLeft ? Width - left - CellWidth : left, VertMargin + row * CellHeight, CellWidth, CellHeight);
}

QRect TOrvCalGeometry::GridRect() const
{
    const int width = Columns() * CellWidth;
    return QRect(RightToLeft ? Width - HorzMargin - width : HorzMargin, VertMargin, width, (Rows + 1) * CellHeight);
}

TOrvCalHit TOrvCalGeometry::HitTest(QPoint point) const
{
    if (CellWidth <= 0 || CellHeight <= 0 || !GridRect().contains(point))
        return {};
    // Mirrors x so the column arithmetic below is the same in both directions. Example: with a
    // week-number column, row 2, column 3 gives day index (2−1)*7 + 3−1 = 9. For the week-number
    // column, the returned index is the row itself, heading row included.
    const int x = RightToLeft ? Width - 1 - point.x() : point.x();
    const int column = (x - HorzMargin) / CellWidth;
    const int row = (point.y() - VertMargin) / CellHeight;
    if (column < WeekNoCol)
        return {echWeekNo, row};
    if (row == 0)
        return {echHeading, column - WeekNoCol};
    return {echDay, (row - 1) * 7 + column - WeekNoCol};
}

TOrvCalGrid::TOrvCalGrid()
{
    // Today is cut to a whole day; a day outside the calendar range falls back to 0.
    const TDateTime today = std::trunc(TodayDate());
    fDate = InCalendarRange(today) ? today : 0;
    Relayout();
}

bool TOrvCalGrid::SetDate(TDateTime value)
{
    // Returns true only for a real change of day; a time on the same day changes nothing.
    if (!InCalendarRange(value))
        return false;
    const TDateTime day = std::trunc(value);
    if (day == fDate)
        return false;
    fDate = day;
    Relayout();
    return true;
}

void TOrvCalGrid::SetISOMode(bool value)
{
    if (value == fISOMode)
        return;
    fISOMode = value;
    Relayout();
}

bool TOrvCalGrid::SetRows(int value)
{
    // Outside 4 to 53, or unchanged, the value is rejected. Rows change only the cell count, so no
    // relayout is needed.
    if (value < kMinRows || value > kMaxRows || value == fRows)
        return false;
    fRows = value;
    return true;
}

void TOrvCalGrid::SetHolidays(const TOrvHolidayList& value)
{
    fHolidays = value;
    // HolidayOn scans the neighbours of the found record for the same day, which relies on equal
    // dates lying together after sorting.
    SortHolidays(fHolidays);
}

void TOrvCalGrid::Relayout()
{
    SplitDate(fDate, fYear, fMonth, fDay);
    const TDateTime first = MakeDate(fYear, fMonth, 1);
    fFirstWeekday = fISOMode ? ISODayOfWeek(first) : DateDayOfWeek(first);
    // The grid always opens with one to seven days of the previous month.
    fOffset = fFirstWeekday == 1 ? -7 : -(fFirstWeekday - 1);
    fTopLeft = first + fOffset;
    fDaysInMonth = DaysInMonthOf(fMonth, fYear);
    // January uses 31 because December always has 31 days, and this avoids asking for month 0.
    fDaysInPrevMonth = fMonth == 1 ? 31 : DaysInMonthOf(uint16_t(fMonth - 1), fYear);
}

uint16_t TOrvCalGrid::ColumnHostDay(int column) const
{
    // Columns outside 0 to 6 are clamped. In ISO mode, the ISO weekday is converted to the host's
    // numbering.
    const auto day = uint16_t(std::clamp(column, 0, 6) + 1);
    return fISOMode ? ISOToHostDayOfWeek(day) : day;
}

int TOrvCalGrid::RowWeekNo(int row) const
{
    // The first two rows may begin in the previous year; their last day says the week.
    const TDateTime date = fTopLeft + 7 * (row - 1) + (row <= 2 ? 6 : 0);
    if (!InCalendarRange(date))
        return 0;
    if (!fISOMode)
        return WeekNumber(date);
    uint16_t week = 0, year = 0;
    ISOWeekNumber(date, week, year);
    return week;
}

bool TOrvCalGrid::CellInMonth(int index) const
{
    // i is the cell's day of the month: 1 to fDaysInMonth inside the month, below 1 before it,
    // above it after.
    const int i = fOffset + 1 + index;
    return i >= 1 && i <= fDaysInMonth;
}

TOrvCalGrid::TCellMarks TOrvCalGrid::CellMarks(int index) const
{
    TCellMarks marks;
    const int i = fOffset + 1 + index;
    // Cells before the month get no marks at all. Cells after it can be unavailable or picked, but
    // never holidays.
    if (i <= 0)
        return marks;
    const TDateTime date = CellDate(index);
    if (i <= fDaysInMonth) {
        marks.Holiday = MarkingHoliday(date);
        marks.Special = marks.Holiday != nullptr;
    }
    marks.Unavailable = fUnavailable.FindDate(date) >= 0;
    marks.Picked = fPicked.FindDate(date) >= 0;
    return marks;
}

QString TOrvCalGrid::CellText(int index) const
{
    if (index == 0)
        return QStringLiteral("<<<");
    if (index == CellCount() - 1)
        return QStringLiteral(">>>");
    const int i = fOffset + 1 + index;
    // For example, with a 30-day previous month, i = −2 shows 28, and i = fDaysInMonth+3 shows 3.
    if (i <= 0)
        return QString::number(fDaysInPrevMonth + i);
    if (i > fDaysInMonth)
        return QString::number(i - fDaysInMonth);
    return QString::number(i);
}

void TOrvCalGrid::CellColors(int index, TOrvCalColor& background, TOrvCalColor& font) const
{
    const TCellMarks marks = CellMarks(index);
    // Font order of precedence: arrow cells, days of other months, holidays, unavailable, picked,
    // then the plain day font. The background follows the same marks but has no other-month case,
    // falling back to the weekend colour by column.
    if (index == 0 || index == CellCount() - 1)
        font = eccDayFont;
    else if (!CellInMonth(index))
        font = eccOtherMonth;
    else if (marks.Special)
        font = eccSpecialFont;
    else if (marks.Unavailable)
        font = eccUnavailableFont;
    else if (marks.Picked)
        font = eccDateListFont;
    else
        font = eccDayFont;

    if (marks.Special)
        background = eccSpecial;
    else if (marks.Unavailable)
        background = eccUnavailable;
    else if (marks.Picked)
        background = eccDateList;
    else
        background = ColumnIsWeekEnd(index % 7) ? eccWeekEnd : eccDay;

    const bool marked = marks.Special || marks.Unavailable || marks.Picked;
    // The current day overrides its marks only when AlwaysShowCurrent is set; otherwise only an
    // unmarked current day shows as selected.
    if (CellIsCurrent(index) && (fAlwaysShowCurrent || !marked)) {
        background = eccSelected;
        font = eccSelFont;
    }
}

QString TOrvCalGrid::HintFor(const TOrvCalHit& hit) const
{
    switch (hit.Kind) {
    case echNone:
        return {};
    case echWeekNo:
        return CalMessageText(ecmWeekNumber);
    case echHeading:
        return CalMessageText(ecmDayOfWeek);
    case echDay:
        break;
    }
    if (hit.Index < 0 || hit.Index >= CellCount())
        return {};
    if (hit.Index == 0)
        return CalMessageText(ecmPrevMonth);
    if (hit.Index == CellCount() - 1)
        return CalMessageText(ecmNextMonth);
    const TDateTime date = CellDate(hit.Index);
    if (!InCalendarRange(date))
        return {};
    QString hint = DateToText(date);
    const TCellMarks marks = CellMarks(hit.Index);
    // Without a marking holiday (after the work-day filters), the hint is just the date text.
    if (!marks.Holiday)
        return hint;
    const QString separator = fUseHTMLinHints ? QStringLiteral("<br>") : QStringLiteral("\n");
    // A description is data, not markup: escape it when the hint is read as HTML.
    hint += separator + (fUseHTMLinHints ? marks.Holiday->Desc.toHtmlEscaped() : marks.Holiday->Desc);
    if (fInclWorkInHint)
        hint += separator + CalMessageText(marks.Holiday->NonWorkingDay ? ecmNonWorkDay : ecmWorkDay);
    return hint;
}

TDateTime TOrvCalGrid::ClickDate(const TOrvCalHit& hit) const
{
    // Anything other than a day cell gives the current date unchanged. The arrow cells step a
    // month, staying on the current date at the range ends.
    if (hit.Kind != echDay || hit.Index < 0 || hit.Index >= CellCount())
        return fDate;
    if (hit.Index == 0)
        return MonthStep(fDate, [](TDateTime d) { return DateSubMonths(d, 1); });
    if (hit.Index == CellCount() - 1)
        return MonthStep(fDate, [](TDateTime d) { return DateAddMonths(d, 1); });
    const TDateTime date = CellDate(hit.Index);
    // A cell whose date falls outside the calendar range also gives the current date.
    return InCalendarRange(date) ? date : fDate;
}

const TOrvHolidayRec* TOrvCalGrid::HolidayOn(TDateTime date) const
{
    bool nonWork = false;
    const int found = FindHoliday(fHolidays, date, nonWork);
    if (found < 0)
        return nullptr;
    // A deleted record may sit beside a live one for the same day.
    auto first = fHolidays.begin() + found;
    // Walks back to the first record of the same day, then returns the first record that is not
    // deleted.
    while (first != fHolidays.begin() && SameDate((first - 1)->HolDate, date))
        --first;
    for (auto it = first; it != fHolidays.end() && SameDate(it->HolDate, date); ++it)
        if (!it->Deleted)
            return &*it;
    return nullptr;
}

const TOrvHolidayRec* TOrvCalGrid::MarkingHoliday(TDateTime date) const
{
    const TOrvHolidayRec* holiday = HolidayOn(date);
    if (!holiday)
        return nullptr;
    // The two hint filters can hide a holiday's marking; with both set, no holiday marks at all.
    if (fHintOnlyWorkDays && !holiday->NonWorkingDay)
        return nullptr;
    if (fHintOnlyNonWorkDays && holiday->NonWorkingDay)
        return nullptr;
    return holiday;
}

const TOrvHolidayRec* TOrvCalGrid::CurrentHoliday() const
{
    // Unlike the cell marks, the current day's holiday ignores the work-day filters.
    return HolidayOn(fDate);
}

void TOrvCalGrid::TogglePicked()
{
    // Picking the current day again removes it, so each day appears at most once through this
    // toggle.
    const int index = fPicked.FindDate(fDate);
    if (index >= 0)
        fPicked.Delete(index);
    else
        fPicked.Append(fDate);
}

} // namespace orv
