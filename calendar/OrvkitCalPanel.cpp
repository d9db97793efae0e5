/*
 * Implements the calendar panel widget on top of TOrvCalGrid, which holds the date and the marked
 * days while the panel holds the frame, colour table, hint and mouse state. Each date change,
 * whether from a setter, a key, a navigation method or a press, goes through SetDate. SetDate
 * refreshes the hint under a resting mouse, fires OnDateChange and dateChanged() unless loading,
 * then calls ReportCalDateChange with whether the month or year changed. Option setters compare
 * before writing and repaint only on a change. Painting computes a TOrvCalGeometry from the
 * present size and draws the frame, week numbers, heading, days and lines in that order, each
 * cell's colours passing through CellColors.
 */
#include <orvkit/calendar/OrvkitCalPanel.h>

#include <orvkit/calendar/OrvkitCalAccessible.h>
#include <orvkit/core/OrvkitFormatSettings.h>
#include <orvkit/datetime/OrvkitDateTime.h>
#include <orvkit/framework/OrvkitContrast.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>
#include <utility>

namespace orv {

const std::array<TColor, CalColorCount>& TOrvCalPanel::DefaultColors()
{
    // Built by the lambda once, on the first call, and shared by every panel afterwards.
    static const std::array<TColor, CalColorCount> colors = [] {
        std::array<TColor, CalColorCount> c{};
        c[eccFrame] = clWindowFrame;
        c[eccFrameFocused] = clHighlight;
        c[eccDay] = clWindow;
        c[eccWeekEnd] = clInfoBk;
        c[eccSpecial] = 0x00808000;
        c[eccSpecialFont] = 0x00000000;
        c[eccDateList] = 0x00FFFF00;
        c[eccDateListFont] = 0x00000000;
        c[eccUnavailable] = clInactiveBorder;
        c[eccUnavailableFont] = clInactiveCaption;
        c[eccWeekNo] = 0x00FFFFF0;
        c[eccWeekNoFont] = clWindowText;
        c[eccDayFont] = clWindowText;
        c[eccHeadingFont] = clWindowText;
        c[eccOtherMonth] = clInactiveCaptionText;
        c[eccSelected] = clHighlight;
        c[eccSelFont] = clHighlightText;
        c[eccLine] = clWindowText;
        return c;
    }();
    return colors;
}

// Starting from the defaults makes Color_Defaults() true for a new panel; the mouse tracking below
// delivers moves without a pressed button, which the hint needs.
TOrvCalPanel::TOrvCalPanel(QWidget* parent) : TOrvCustomPanel(parent), fColors(DefaultColors())
{
    InstallCalAccessibleFactory();
    SetTabStop(true);
    setMouseTracking(true);
    setAutoFillBackground(true);
    resize(244, 158);
}

TOrvCalGeometry TOrvCalPanel::Geometry() const
{
    // Recomputed on every call from the size, row count, week-number visibility and direction, so
    // a resize needs no extra step.
    return TOrvCalGeometry::Fit(width(), height(), fGrid.Rows(), !fHideWeekNos, layoutDirection() == Qt::RightToLeft);
}

void TOrvCalPanel::SetDate(TDateTime value)
{
    // Taken before the grid changes, so the report can tell whether another month is now shown.
    const uint16_t oldMonth = Month(), oldYear = Year();
    // The grid refuses the current day and out-of-range values; then nothing repaints and no event
    // fires.
    if (!fGrid.SetDate(value))
        return;
    update();
    // The cell under a resting mouse now holds another date.
    if (fMousePos)
        UpdateHint(*fMousePos);
    if (OnDateChange)
        OnDateChange(this);
    if (!Loading())
        emit dateChanged(Date());
    ReportCalDateChange(*this, Month() != oldMonth || Year() != oldYear);
}

void TOrvCalPanel::SetDay(uint16_t value)
{
    // Clamps into 1..DaysInMonth: 31 in a 28-day month gives 28, and 0 gives 1.
    const auto day = std::clamp<uint16_t>(value, 1, uint16_t(fGrid.DaysInMonth()));
    SetDate(MakeDate(Year(), Month(), day));
}

void TOrvCalPanel::SetMonth(uint16_t value)
{
    if (value < 1 || value > 12)
        return;
    // Day 31 with month 4 gives day 30.
    SetDate(MakeDate(Year(), value, std::min(Day(), DaysInMonthOf(value, Year()))));
}

void TOrvCalPanel::SetYear(uint16_t value)
{
    if (value < 1 || value > 9999)
        return;
    // Day 29 of February moved to a non-leap year becomes 28.
    SetDate(MakeDate(value, Month(), std::min(Day(), DaysInMonthOf(Month(), value))));
}

int TOrvCalPanel::WeekNo() const
{
    return WeekNumber(Date());
}

void TOrvCalPanel::SetWeekNo(int value)
{
    if (value < 1 || value > 54)
        return;
    const TDateTime start = WeekNumberStart(uint16_t(value), Year());
    // In ISO mode the date lands one day after the start WeekNumberStart returns.
    SetDate(ISOMode() ? start + 1 : start);
}

int TOrvCalPanel::ISOWeekNo() const
{
    // ISOWeekNumber fills both the week and its week-year, which can differ from Year() near
    // January; each of these two getters recomputes it.
    uint16_t week = 0, year = 0;
    ISOWeekNumber(Date(), week, year);
    return week;
}

int TOrvCalPanel::ISOWeekNoYear() const
{
    uint16_t week = 0, year = 0;
    ISOWeekNumber(Date(), week, year);
    return year;
}

void TOrvCalPanel::SetISOWeekNo(int value)
{
    if (value < 1 || value > 53)
        return;
    // Keeps the current ISO week-year, not Year().
    SetDate(ISOWeekStart(uint16_t(value), uint16_t(ISOWeekNoYear())));
}

void TOrvCalPanel::SetISOWeekNoYear(int value)
{
    if (value < 1 || value > 9999)
        return;
    SetDate(ISOWeekStart(uint16_t(ISOWeekNo()), uint16_t(value)));
}

// The comparison means setting an unchanged value costs no repaint.
template <class T>
void TOrvCalPanel::SetAndRepaint(T& field, T value)
{
    if (field == value)
        return;
    field = value;
    update();
}

// The getter checks for a change first, and the setter, a pointer to a TOrvCalGrid member, is
// called only when there is one.
template <class T, class Setter>
void TOrvCalPanel::SetGridOption(T (TOrvCalGrid::*getter)() const, Setter setter, T value)
{
    if ((fGrid.*getter)() == value)
        return;
    (fGrid.*setter)(value);
    update();
}

void TOrvCalPanel::SetISOMode(bool value)
{
    SetGridOption(&TOrvCalGrid::ISOMode, &TOrvCalGrid::SetISOMode, value);
}

void TOrvCalPanel::SetHideWeekNos(bool value)
{
    SetAndRepaint(fHideWeekNos, value);
}

void TOrvCalPanel::SetNoDisplayWeeks(int value)
{
    // Repaints only when the grid reports it took the value.
    if (fGrid.SetRows(value))
        update();
}

void TOrvCalPanel::SetAlwaysShowCurrent(bool value)
{
    SetGridOption(&TOrvCalGrid::AlwaysShowCurrent, &TOrvCalGrid::SetAlwaysShowCurrent, value);
}

void TOrvCalPanel::SetWeekEndDays(TOrvDOWSet value)
{
    SetGridOption(&TOrvCalGrid::WeekEndDays, &TOrvCalGrid::SetWeekEndDays, value);
}

void TOrvCalPanel::SetHintOnlyWorkDays(bool value)
{
    SetGridOption(&TOrvCalGrid::HintOnlyWorkDays, &TOrvCalGrid::SetHintOnlyWorkDays, value);
}

void TOrvCalPanel::SetHintOnlyNonWorkDays(bool value)
{
    SetGridOption(&TOrvCalGrid::HintOnlyNonWorkDays, &TOrvCalGrid::SetHintOnlyNonWorkDays, value);
}

void TOrvCalPanel::SetUseHTMLinHints(bool value)
{
    SetGridOption(&TOrvCalGrid::UseHTMLinHints, &TOrvCalGrid::SetUseHTMLinHints, value);
}

void TOrvCalPanel::SetInclWorkInHint(bool value)
{
    SetGridOption(&TOrvCalGrid::InclWorkInHint, &TOrvCalGrid::SetInclWorkInHint, value);
}

void TOrvCalPanel::SetShowHint(bool value)
{
    // Changes only the tool tip; nothing is repainted.
    if (value == fShowHint)
        return;
    fShowHint = value;
    ApplyToolTip();
}

void TOrvCalPanel::SetFrameStyle(TOrvCalFrameStyle value)
{
    SetAndRepaint(fFrameStyle, value);
}

void TOrvCalPanel::SetFrameWidth(int value)
{
    // Zero is accepted.
    if (value >= 0)
        SetAndRepaint(fFrameWidth, value);
}

void TOrvCalPanel::SetColor_Defaults(bool value)
{
    // False is ignored, and true resets only when some colour differs from the default.
    if (!value || Color_Defaults())
        return;
    fColors = DefaultColors();
    update();
}

void TOrvCalPanel::SetCalColor(TOrvCalColor role, TColor value)
{
    SetAndRepaint(fColors[role], value);
}

void TOrvCalPanel::SetHolidays(const TOrvHolidayList& value)
{
    // Repaints with no comparison, since the grid keeps its own sorted copy.
    fGrid.SetHolidays(value);
    update();
}

void TOrvCalPanel::Today()
{
    SetDate(TodayDate());
}

void TOrvCalPanel::NextDay()
{
    SetDate(Date() + 1);
}

void TOrvCalPanel::PrevDay()
{
    SetDate(Date() - 1);
}

void TOrvCalPanel::NextWeek()
{
    SetDate(Date() + 7);
}

void TOrvCalPanel::PrevWeek()
{
    SetDate(Date() - 7);
}

void TOrvCalPanel::NextMonth()
{
    // The guard stops at December of year 9999, where a month on would leave the date range.
    if (Year() < 9999 || Month() < 12)
        SetDate(DateAddWholeMonths(Date(), 1));
}

void TOrvCalPanel::PrevMonth()
{
    // Likewise stops at January of year 1.
    if (Year() > 1 || Month() > 1)
        SetDate(DateAddWholeMonths(Date(), -1));
}

void TOrvCalPanel::YearStart()
{
    SetDate(StartOfYearDate(Year()));
}

void TOrvCalPanel::YearEnd()
{
    SetDate(EndOfYearDate(Year()));
}

QString TOrvCalPanel::SpecialDesc(bool& nonWork) const
{
    const TOrvHolidayRec* holiday = fGrid.CurrentHoliday();
    // Without a holiday, nonWork is false and the text is empty.
    nonWork = holiday && holiday->NonWorkingDay;
    return holiday ? holiday->Desc : QString();
}

void TOrvCalPanel::UpdateHint(QPoint point)
{
    // Identical text leaves the tool tip alone; a changed one hides a tip already showing so the
    // old text does not stay, then re-applies.
    const QString hint = fGrid.HintFor(Geometry().HitTest(point));
    if (hint == fHint)
        return;
    fHint = hint;
    if (QToolTip::isVisible())
        QToolTip::hideText();
    ApplyToolTip();
}

void TOrvCalPanel::ApplyToolTip()
{
    // An empty tool tip is set when hints are off or there is no text.
    if (!fShowHint || fHint.isEmpty())
        setToolTip(QString());
    else if (UseHTMLinHints())
        setToolTip(fHint);
    else // keeps the line breaks, and a '<' in a description stays a character
        setToolTip(Qt::convertFromPlainText(fHint, Qt::WhiteSpacePre));
}

void TOrvCalPanel::mouseMoveEvent(QMouseEvent* e)
{
    TOrvCustomPanel::mouseMoveEvent(e);
    // Stored so that SetDate can refresh the hint after a key move while the mouse rests.
    fMousePos = e->position().toPoint();
    UpdateHint(*fMousePos);
}

void TOrvCalPanel::MouseDown(const QMouseEvent& e, TShiftState extra)
{
    // Order matters: the hint follows the press, the date moves to the click target, then Ctrl
    // toggles the new current date, and OnMouseDown comes last.
    setFocus(Qt::MouseFocusReason);
    const QPoint point = e.position().toPoint();
    // A press need not follow a move (touch, synthetic input): the hint follows the press.
    fMousePos = point;
    UpdateHint(point);
    const TOrvCalHit hit = Geometry().HitTest(point);
    SetDate(fGrid.ClickDate(hit));
    // Only day cells toggle, and never a day in the unavailable list.
    if (hit.Kind == echDay && (e.modifiers() & Qt::ControlModifier) && !fGrid.CurrentUnavailable()) {
        fGrid.TogglePicked();
        update();
    }
    if (OnMouseDown)
        OnMouseDown(this, e.button(), ShiftStateOf(e.modifiers(), e.buttons()) | extra, point.x(), point.y());
}

void TOrvCalPanel::mousePressEvent(QMouseEvent* e)
{
    // The base would report the press before the date has moved.
    QFrame::mousePressEvent(e);
    // Only a left press can later become a click.
    fClickPending = e->button() == Qt::LeftButton;
    MouseDown(*e, {});
    e->accept();
}

void TOrvCalPanel::mouseReleaseEvent(QMouseEvent* e)
{
    TOrvCustomPanel::mouseReleaseEvent(e);
    // For a left release, the exchange clears the pending flag whether or not the release lands
    // inside, so a release dragged outside cancels the click and no later release can reuse it.
    const bool click = e->button() == Qt::LeftButton && std::exchange(fClickPending, false) &&
                       rect().contains(e->position().toPoint());
    if (!click)
        return;
    if (OnClick)
        OnClick(this);
    emit clicked();
}

void TOrvCalPanel::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double click is a press like the first, but makes no click.
    fClickPending = false;
    // Passing ssDouble lets OnMouseDown tell the second press apart.
    MouseDown(*e, ssDouble);
    // OnDblClick fires only for the left button, and no signal goes with it.
    if (e->button() == Qt::LeftButton && OnDblClick)
        OnDblClick(this);
    e->accept();
}

void TOrvCalPanel::MouseLeave()
{
    // Cleared so that SetDate stops refreshing the hint for a point the mouse has left.
    fMousePos.reset();
    TOrvCustomPanel::MouseLeave();
}

void TOrvCalPanel::KeyDown(uint16_t& key, TShiftState shift)
{
    // The base runs first and may consume the key by setting it to 0; arrows with Shift, Alt or
    // Ctrl are left to others.
    TOrvCustomPanel::KeyDown(key, shift);
    if (key == 0 || (shift & (ssShift | ssAlt | ssCtrl)))
        return;
    // The arrows follow the columns, which run from the right in right-to-left reading.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    switch (key) {
    case VK_LEFT:
        mirrored ? NextDay() : PrevDay();
        break;
    case VK_RIGHT:
        mirrored ? PrevDay() : NextDay();
        break;
    case VK_UP:
        PrevWeek();
        break;
    case VK_DOWN:
        NextWeek();
        break;
    default:
        // Other keys return with `key` untouched, so they stay unhandled.
        return;
    }
    // Zero marks the arrow as handled.
    key = 0;
}

void TOrvCalPanel::DoEnter()
{
    // The simple frame's colour depends on hasFocus(), so focus changes repaint.
    update();
    TOrvCustomPanel::DoEnter();
}

void TOrvCalPanel::DoExit()
{
    update();
    TOrvCustomPanel::DoExit();
}

QColor TOrvCalPanel::PaintColor(TOrvCalColor role) const
{
    // ColorToQColor resolves the system colour constants against this panel's palette.
    return ColorToQColor(fColors[role], palette());
}

void TOrvCalPanel::paintEvent(QPaintEvent* e)
{
    Q_UNUSED(e);
    QPainter canvas(this);
    canvas.setFont(font());
    const TOrvCalGeometry g = Geometry();
    PaintFrame(canvas);
    // When the geometry leaves no room for cells, only the frame and border are drawn; the lines
    // come after the days so they lie on top.
    if (g.CellWidth > 0 && g.CellHeight > 0) {
        PaintWeekNumbers(canvas, g);
        PaintHeading(canvas, g);
        PaintDays(canvas, g);
        PaintLines(canvas, g);
    }
    BorderPainted(canvas);
}

void TOrvCalPanel::PaintFrame(QPainter& canvas) const
{
    const QPalette& pal = palette();
    const QRect r = rect();
    const QColor shadow = ColorToQColor(clBtnShadow, pal);
    // A disabled panel gets only a shadow outline, whatever the frame style.
    if (!isEnabled()) {
        FrameRect(canvas, r, shadow);
        return;
    }
    const QColor panel = pal.color(backgroundRole());
    switch (fFrameStyle) {
    case ecfsNone:
        break;
    case ecfsNormal: {
        FillRect(canvas, r, panel);
        // The highlight frame shifted one pixel down-right, with the shadow frame one pixel
        // up-left of it, gives a two-tone edge.
        const QRect etched = r.adjusted(1, 1, 0, 0);
        FrameRect(canvas, etched, ColorToQColor(clBtnHighlight, pal));
        FrameRect(canvas, etched.translated(-1, -1), shadow);
        break;
    }
    case ecfsSimple: {
        FillRect(canvas, r, panel);
        // The frame colour follows focus, which is why DoEnter and DoExit repaint.
        const QColor pen = PaintColor(hasFocus() ? eccFrameFocused : eccFrame);
        Frame3D(canvas, r, pen, pen, fFrameWidth);
        break;
    }
    }
}

TOrvTextColors TOrvCalPanel::CellColors(TOrvCalColor background, TOrvCalColor font) const
{
    const auto isDefault = [this](TOrvCalColor role) { return fColors[role] == DefaultColors()[role]; };
    // These backgrounds assume a light window; they move only when the palette is a dark one
    // and its (system) text colour is what breaks the pair. On a light window the text moves.
    const bool fixedBackground = background == eccWeekNo || background == eccWeekEnd ||
                                 background == eccSpecial || background == eccDateList;
    // Below mid grey's luminance (0x76 is about 0.18) a window counts as dark.
    const bool darkWindow = RelativeLuminance(PaintColor(eccDay)) < 0.18;
    // Unavailable and other-month text is passed to TextContrastFor with a false first argument,
    // together with the font's pixel size.
    const bool greyed = font == eccUnavailableFont || font == eccOtherMonth;
    const double ratio = TextContrastFor(!greyed, QFontInfo(this->font()).pixelSize());
    // The background may move only for a fixed role still at its default, on a dark window, with
    // system-coloured text; the text may move only while at its default.
    return ReadablePair({PaintColor(background), PaintColor(font)}, ratio,
                        fixedBackground && darkWindow && isDefault(background) && IsSystemColor(fColors[font]),
                        isDefault(font));
}

void TOrvCalPanel::PaintCell(QPainter& canvas, const QRect& cell, TOrvCalColor background, TOrvCalColor font,
                             const QString& text) const
{
    const TOrvTextColors colors = CellColors(background, font);
    FillRect(canvas, cell, colors.Background);
    PaintCellText(canvas, cell, text, colors.Text);
}

void TOrvCalPanel::PaintCellText(QPainter& canvas, const QRect& cell, const QString& text, const QColor& color)
{
    // A text too wide or high for its cell shrinks, so that it never touches the lines,
    // which take a cell's last column or row.
    const QRect room =
        cell.adjusted(kCellTextMargin, kCellTextMargin, -kCellTextMargin - 1, -kCellTextMargin - 1);
    const QFontMetricsF metrics(canvas.font());
    const double width = metrics.horizontalAdvance(text), height = metrics.height();
    // A 30-pixel cell leaves 25 pixels of room; text 40 pixels wide gives a scale of 0.625, and
    // the height ratio can lower it further.
    const double scale = std::min({1.0, room.width() / std::max(width, 1.0), room.height() / std::max(height, 1.0)});
    // Text that fits, or a cell too small for any room, is drawn unscaled in the whole cell.
    if (scale >= 1.0 || room.isEmpty()) {
        DrawTextInRect(canvas, cell, text, color, etaCenter);
        return;
    }
    canvas.save();
    QFont small = canvas.font();
    // A pixel-sized font reports a point size of -1, so the matching size is scaled, floored at 1.
    if (small.pointSizeF() > 0)
        small.setPointSizeF(std::max(1.0, small.pointSizeF() * scale));
    else
        small.setPixelSize(std::max(1, int(small.pixelSize() * scale)));
    canvas.setFont(small);
    DrawTextInRect(canvas, room, text, color, etaCenter);
    // Restoring gives the next cell the panel's own font again.
    canvas.restore();
}

void TOrvCalPanel::PaintWeekNumbers(QPainter& canvas, const TOrvCalGeometry& g) const
{
    if (!g.WeekNoCol)
        return;
    PaintCell(canvas, g.CellRect(0, 0), eccWeekNo, eccHeadingFont, CalMessageText(ecmWeekNoHeading));
    for (int row = 1; row <= g.Rows; ++row) {
        const int week = fGrid.RowWeekNo(row);
        // A week number of 0 leaves the cell empty.
        PaintCell(canvas, g.CellRect(0, row), eccWeekNo, eccWeekNoFont, week > 0 ? QString::number(week) : QString());
    }
}

void TOrvCalPanel::PaintHeading(QPainter& canvas, const TOrvCalGeometry& g) const
{
    for (int column = 0; column < 7; ++column) {
        // ColumnHostDay gives 1..7, hence the -1 for the zero-based name list.
        const QString& name = FormatSettings.ShortDayNames[fGrid.ColumnHostDay(column) - 1];
        PaintCell(canvas, g.CellRect(g.WeekNoCol + column, 0), fGrid.ColumnIsWeekEnd(column) ? eccWeekEnd : eccDay,
                  eccHeadingFont, name);
    }
}

void TOrvCalPanel::PaintDays(QPainter& canvas, const TOrvCalGeometry& g) const
{
    for (int index = 0; index < fGrid.CellCount(); ++index) {
        // These defaults stand unless the grid's CellColors replaces them.
        TOrvCalColor background = eccDay, font = eccDayFont;
        fGrid.CellColors(index, background, font);
        PaintCell(canvas, g.DayCellRect(index), background, font, fGrid.CellText(index));
    }
}

void TOrvCalPanel::PaintLines(QPainter& canvas, const TOrvCalGeometry& g) const
{
    const QColor line = PaintColor(eccLine);
    const QRect grid = g.GridRect();
    // The line takes the heading cells' last pixel row, which PaintCellText's margin keeps free of
    // text.
    const int headingBottom = grid.top() + g.CellHeight - 1;
    DrawLine(canvas, QPoint(grid.left(), headingBottom), QPoint(grid.right(), headingBottom), line);
    if (g.WeekNoCol) {
        // The line takes the week-number cells' inner column: their last, or their first when mirrored.
        const QRect weekNo = g.CellRect(0, 0);
        const int x = g.RightToLeft ? weekNo.left() : weekNo.right();
        DrawLine(canvas, QPoint(x, grid.top()), QPoint(x, grid.bottom()), line);
    }
}

} // namespace orv
