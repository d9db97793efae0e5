/*
 * Runs the calendar date-picker window and keeps the holiday list behind it. ShowCalendar and
 * ShowCalendarAt build a bare window with only a title and a date. TOrvCalendar::Execute builds a
 * fresh window on each call through RunWindow. RunWindow dresses the window from the component's
 * colours, captions, glyphs and holidays, adds the user's menu items and places it. The holiday
 * list is read from and written to the file SpecialFileName resolves, and fSorted records whether
 * the list must be sorted before a lookup or before the window gets it. Registered calendar edits
 * redraw their buttons when the glyph or HiColorOnly changes and when the component is destroyed.
 */
#include <orvkit/calendar/OrvkitCalendar.h>

#include <orvkit/calendar/OrvkitCalendarForm.h>
#include <orvkit/controls/OrvkitDateTimeComboBox.h>
#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/datetime/OrvkitDateTime.h>
#include <orvkit/datetime/OrvkitXML.h>
#include <orvkit/framework/OrvkitColorSets.h>
#include <orvkit/framework/OrvkitPanels.h>
#include <orvkit/framework/OrvkitPathMacros.h>
#include <orvkit/framework/OrvkitPlatform.h>
#include <orvkit/framework/OrvkitSystem.h>
#include <orvkit/framework/OrvkitUICtrl.h>
#include <orvkit/spin/OrvkitDateTimeSpinEdit.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <cmath>

namespace orv {

namespace {

// Matched without regard to letter case in SetSpecialFile but always stored in this exact
// spelling, so later checks against it can use plain equality.
const QString kDefaultFile = QStringLiteral("%Default%");
constexpr int kInstallVersion = 2;
// Only marked for translation here; tr() in LoadSpecialDays translates it, and %1 takes the file
// name with native separators.
constexpr const char* kNoHolidayBlock =
    QT_TRANSLATE_NOOP("orv::TOrvCalendar", "%1 holds no holiday list; the holidays were kept");

/// The day a window opens on: today for a value of magnitude below 1 when asked to.
TDateTime OpeningDate(TDateTime value, bool nullUsesToday)
{
    // Anything within a day of 0 counts as no date. For example, 0.3 or -0.5 with nullUsesToday
    // opens on TodayDate(), while 45000 opens as given.
    return nullUsesToday && std::fabs(value) < 1 ? TodayDate() : value;
}

// The form lives on the stack, so it is destroyed on every return path. `date` is written only on
// OK, so a cancel leaves the caller's value as it was.
bool RunCalendarWindow(const QString& title, TDateTime& date, const std::optional<QPoint>& place)
{
    TOrvCalendarForm form(QApplication::activeWindow());
    form.setWindowTitle(title);
    if (place)
        form.move(*place);
    // Always opens on today for a null date, unlike RunWindow, which follows fNullUsesToday.
    form.SetDate(OpeningDate(date, true));
    if (form.exec() != QDialog::Accepted)
        return false;
    date = form.Date();
    return true;
}

} // namespace

bool ShowCalendar(const QString& title, TDateTime& date)
{
    return RunCalendarWindow(title, date, std::nullopt);
}

bool ShowCalendarAt(const QString& title, TDateTime& date, int32_t left, int32_t top)
{
    return RunCalendarWindow(title, date, QPoint(left, top));
}

TOrvCalendar::TOrvCalendar(QObject* owner)
    : TOrvComponent(owner), fTitle(tr("Enter Desired Date")), fColorSet(std::make_unique<TOrvCompleteColorSet>()),
      fColors(TOrvCalPanel::DefaultColors()), fOkCaption(tr("OK")), fCancelCaption(tr("Cancel")),
      fFastDatesCaption(tr("&Fast Dates"))
{
}

// Registered edits are redrawn while the component is destroyed, except during application
// shutdown.
TOrvCalendar::~TOrvCalendar()
{
    if (!QCoreApplication::closingDown())
        RedrawGlyphs();
}

// Keeps NaN and infinities out of fAsDateTime, which the window would otherwise receive through
// OpeningDate.
void TOrvCalendar::SetAsDateTime(TDateTime value)
{
    if (std::isfinite(value))
        fAsDateTime = value;
}

bool TOrvCalendar::FlatCombo() const
{
    return fColorSet->Flat();
}

void TOrvCalendar::SetFlatCombo(bool value)
{
    fColorSet->SetFlat(value);
}

// Keeps one free-notification subscription at a time: the old control is unsubscribed before the
// new one is subscribed, and setting the same pointer again does nothing.
void TOrvCalendar::SetUICtrl(TOrvUICtrl* value)
{
    if (value == fUICtrl)
        return;
    if (fUICtrl)
        RemoveFreeNotification(fUICtrl);
    fUICtrl = value;
    if (value)
        FreeNotification(value);
}

void TOrvCalendar::Notification(QObject* component, TOperation operation)
{
    TOrvComponent::Notification(component, operation);
    // Drops the control as it is removed, so DressWindow falls back to the component's own colour
    // set.
    if (operation == opRemove && component == fUICtrl.data())
        fUICtrl = nullptr;
}

bool TOrvCalendar::Color_Defaults() const
{
    return fColors == TOrvCalPanel::DefaultColors();
}

void TOrvCalendar::SetColor_Defaults(bool value)
{
    if (value)
        fColors = TOrvCalPanel::DefaultColors();
}

// ---- holiday file

void TOrvCalendar::SetSpecialFile(const QString& value)
{
    // For example, "%default%" is stored as "%Default%" with the flag set, while "holidays.xml" is
    // stored as given with the flag cleared.
    const bool isDefault = value.compare(kDefaultFile, Qt::CaseInsensitive) == 0;
    const QString stored = isDefault ? kDefaultFile : value;
    // Setting the same name again does not re-read the file; LoadSpecialDays does that.
    if (stored == fSpecialFile)
        return;
    fSpecialFile = stored;
    fSpecialFile_Default = isDefault;
    // An empty list needs no sorting, so it is marked sorted.
    if (stored.isEmpty()) {
        fHolidays.clear();
        fSorted = true;
    } else {
        LoadSpecialDays();
    }
}

void TOrvCalendar::SetSpecialFile_Default(bool value)
{
    // False clears the flag only when the name is not the default, so the flag cannot disagree
    // with a stored "%Default%".
    if (value)
        SetSpecialFile(kDefaultFile);
    else if (fSpecialFile != kDefaultFile)
        fSpecialFile_Default = false;
}

QString TOrvCalendar::SpecialFileName() const
{
    if (fSpecialFile.isEmpty())
        return QString();
    if (fSpecialFile != kDefaultFile)
        return ExpandPathMacros(fSpecialFile);
    QString folder = GetInstallDataDir(kInstallVersion);
    // Without an installer's record the working folder would be a matter of chance.
    if (folder.isEmpty())
        folder = AddBackSlash(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return folder + QStringLiteral("orvholiday.xml");
}

bool TOrvCalendar::LoadSpecialDays()
{
    const QString name = SpecialFileName();
    // A missing file is not reported: the list stays as it is and LastError keeps any earlier
    // message.
    if (name.isEmpty() || !QFileInfo::exists(name))
        return false;
    // Reads into a separate list, so a failed read leaves fHolidays untouched.
    TOrvHolidayList loaded;
    try {
        if (!LoadHolidays(loaded, name)) {
            ReportError(tr(kNoHolidayBlock).arg(QDir::toNativeSeparators(name)));
            return false;
        }
    } catch (const std::exception& e) {
        ReportError(QString::fromUtf8(e.what()));
        return false;
    }
    // Sorted before it replaces the list, which lets fSorted be set to true.
    SortHolidays(loaded);
    fHolidays = std::move(loaded);
    fSorted = true;
    fLastError.clear();
    return true;
}

bool TOrvCalendar::SaveSpecialDays()
{
    const QString name = SpecialFileName();
    if (name.isEmpty())
        return false;
    try {
        // Writes the list as it stands; it is not sorted first.
        SaveHolidays(fHolidays, name);
    } catch (const std::exception& e) {
        ReportError(QString::fromUtf8(e.what()));
        return false;
    }
    fLastError.clear();
    return true;
}

// The message is stored before anyone is told, so handlers reading LastError see it; the callback
// runs before the Qt signal.
void TOrvCalendar::ReportError(const QString& message)
{
    fLastError = message;
    if (OnError)
        OnError(this, message);
    emit errorOccurred(message);
}

void TOrvCalendar::SortSpecialDays()
{
    SortHolidays(fHolidays);
    fSorted = true;
}

void TOrvCalendar::AddSpecialDay(const TOrvHolidayRec& record)
{
    AddHoliday(fHolidays, record);
    // Sorting is deferred; the next lookup or window display sorts the list once.
    fSorted = false;
}

bool TOrvCalendar::DateInSpecialDays(TDateTime date)
{
    bool nonWork = false;
    // nonWork is needed only as the out-parameter, and its value is discarded.
    return DatePosInSpecialsDays(date, nonWork) >= 0;
}

// Sorting first means FindHoliday always sees a sorted list; the index it returns is a position in
// that sorted order.
int TOrvCalendar::DatePosInSpecialsDays(TDateTime date, bool& nonWorkDay)
{
    if (!fSorted)
        SortSpecialDays();
    return FindHoliday(fHolidays, date, nonWorkDay);
}

TOrvHolidayRec* TOrvCalendar::Record(int index)
{
    // The signed test comes first, so a negative index is never converted to a huge size_t.
    return index >= 0 && size_t(index) < fHolidays.size() ? &fHolidays[size_t(index)] : nullptr;
}

const TOrvHolidayRec* TOrvCalendar::Record(int index) const
{
    return index >= 0 && size_t(index) < fHolidays.size() ? &fHolidays[size_t(index)] : nullptr;
}

TDateTime TOrvCalendar::GetSpecialDayDate(int index) const
{
    const TOrvHolidayRec* record = Record(index);
    // An index outside the list gives 0, the same value OpeningDate treats as no date.
    return record ? record->HolDate : 0;
}

void TOrvCalendar::SetSpecialDayDate(int index, TDateTime value)
{
    // Only date changes mark the list unsorted; the description and flag setters leave fSorted as
    // it is.
    if (TOrvHolidayRec* record = Record(index); record && std::isfinite(value)) {
        record->HolDate = value;
        fSorted = false;
    }
}

QString TOrvCalendar::GetSpecialDayDesc(int index) const
{
    const TOrvHolidayRec* record = Record(index);
    return record ? record->Desc : QString();
}

void TOrvCalendar::SetSpecialDayDesc(int index, const QString& value)
{
    if (TOrvHolidayRec* record = Record(index))
        record->Desc = value;
}

bool TOrvCalendar::GetSpecialDayNonWork(int index) const
{
    const TOrvHolidayRec* record = Record(index);
    return record && record->NonWorkingDay;
}

void TOrvCalendar::SetSpecialDayNonWork(int index, bool value)
{
    if (TOrvHolidayRec* record = Record(index))
        record->NonWorkingDay = value;
}

bool TOrvCalendar::GetSpecialDayDeleted(int index) const
{
    const TOrvHolidayRec* record = Record(index);
    return record && record->Deleted;
}

void TOrvCalendar::SetSpecialDays(const TOrvHolidayList& value)
{
    fHolidays = value;
    SortSpecialDays();
}

// ---- glyphs for calendar edits

void TOrvCalendar::SetCalEditGlyph(const QPixmap& value)
{
    // Redraws on every call, even for an equal pixmap, unlike SetHiColorOnly, which returns early
    // when the value is unchanged.
    fCalEditGlyph = value;
    RedrawGlyphs();
}

void TOrvCalendar::SetHiColorOnly(bool value)
{
    if (value == fHiColorOnly)
        return;
    fHiColorOnly = value;
    RedrawGlyphs();
}

bool TOrvCalendar::UseGlyph() const
{
    // For example, a 16-bit screen with HiColorOnly set gives false, and so does a null glyph; a
    // 24-bit screen with a glyph set gives true.
    return !fCalEditGlyph.isNull() && !(fHiColorOnly && ScreenColourBits() <= 16);
}

void TOrvCalendar::AddToNotifyGlyphChanges(TOrvCustomBtnPanel* value)
{
    // Duplicates are refused, so each edit is redrawn once per change.
    if (value && !fGlyphNotify.contains(value))
        fGlyphNotify.append(value);
}

void TOrvCalendar::RemoveFromNotifyGlyphChanges(TOrvCustomBtnPanel* value)
{
    fGlyphNotify.removeAll(value);
}

void TOrvCalendar::RedrawGlyphs()
{
    // A copy: an edit may unregister while it redraws.
    const QList<QPointer<TOrvCustomBtnPanel>> edits = fGlyphNotify;
    for (const QPointer<TOrvCustomBtnPanel>& edit : edits)
        if (edit)
            edit->RedrawGlyph();
}

// ---- running the window

bool TOrvCalendar::Execute()
{
    // With RefreshSpecial set, the file is re-read on every call; a failed read keeps the old
    // list.
    if (fRefreshSpecial)
        LoadSpecialDays();
    // The handler depends on whether ExecutePos set a position. For example, ExecutePos with only
    // OnExecute set shows the real window rather than calling OnExecute.
    if (fUsePosition ? bool(OnExecutePos) : bool(OnExecute)) {
        bool result = false;
        if (fUsePosition)
            OnExecutePos(this, fUsePosition->x(), fUsePosition->y(), result);
        else
            OnExecute(this, result);
        return result;
    }
    // Handlers that replace the window get no popupOpened or popupClosed signals.
    emit popupOpened();
    // The component may be destroyed while its window shows; it then reports nothing.
    const QPointer<TOrvCalendar> self(this);
    bool result = false;
    // On an exception, popupClosed(false) is still emitted before rethrowing, so listeners always
    // see a matching pair.
    try {
        result = RunWindow();
    } catch (...) {
        if (self)
            emit popupClosed(false);
        throw;
    }
    // Once the component is gone, nothing may touch its members or emit signals.
    if (!self)
        return false;
    emit popupClosed(result);
    return result;
}

bool TOrvCalendar::ExecutePos(int32_t leftPos, int32_t topPos)
{
    const QPointer<TOrvCalendar> self(this);
    // Execute reads the position from this member. It is cleared on every way out, so a later
    // plain Execute is placed by Position again.
    fUsePosition = QPoint(leftPos, topPos);
    bool result = false;
    try {
        result = Execute();
    } catch (...) {
        if (self)
            fUsePosition.reset();
        throw;
    }
    if (self)
        fUsePosition.reset();
    return result;
}

bool TOrvCalendar::RunWindow()
{
    TOrvCalendarForm form(QApplication::activeWindow());
    DressWindow(form);
    AddUserItems(form);
    PositionWindow(form);
    form.SetDate(OpeningDate(fAsDateTime, fNullUsesToday));
    const QPointer<TOrvCalendar> self(this);
    // A cancelled window, or a component destroyed while the window showed, leaves AsDateTime
    // unchanged.
    if (form.exec() != QDialog::Accepted || !self)
        return false;
    fAsDateTime = form.Date();
    return true;
}

void TOrvCalendar::DressWindow(TOrvCalendarForm& form)
{
    // An attached UI control styles the combo box and spin edit. Otherwise both copy the
    // component's own colour set, and the spin edit is redrawn to show it.
    if (fUICtrl) {
        form.MonthCB()->SetUICtrl(fUICtrl);
        form.YearSE()->SetUICtrl(fUICtrl);
    } else {
        form.MonthCB()->ColorSet().Assign(*fColorSet);
        form.YearSE()->ColorSet()->Assign(*fColorSet);
        form.YearSE()->Redraw();
    }
    form.DblClickSelect = fDblClickSelect;
    // Either switch hides Fast Dates.
    form.SetHideFastDates(fHideFastDates || fHideFastDatesBtn);
    form.setWindowTitle(fTitle);
    QFont font = form.font();
    font.setFamily(fDispFont);
    form.setFont(font);

    TOrvCalPanel& panel = *form.CalPanel();
    panel.SetISOMode(fISOMode);
    panel.SetHideWeekNos(fHideWeekNos);
    // Ensures the panel receives a sorted list.
    if (!fSorted)
        SortSpecialDays();
    panel.SetHolidays(fHolidays);
    panel.SetHintOnlyWorkDays(fHintOnlyWorkDays);
    panel.SetHintOnlyNonWorkDays(fHintOnlyNonWorkDays);
    panel.SetUseHTMLinHints(fUseHTMLinHints);
    panel.SetInclWorkInHint(fInclWorkInHint);
    // Colours are handed over by role number, so fColors holds one entry for each role below
    // CalColorCount.
    for (int role = 0; role < CalColorCount; ++role)
        panel.SetCalColor(TOrvCalColor(role), fColors[size_t(role)]);
    panel.SetWeekEndDays(fWeekEndDays);

    const std::pair<QPushButton*, const QPixmap*> glyphs[] = {
        {form.OkBtn(), &fOkGlyph}, {form.CancelBtn(), &fCancelGlyph}, {form.FastBtn(), &fFastDatesGlyph}};
    for (const auto& [button, glyph] : glyphs)
        if (!glyph->isNull())
            button->setIcon(QIcon(*glyph));
    form.OkBtn()->setText(fOkCaption);
    form.CancelBtn()->setText(fCancelCaption);
    form.FastBtn()->setText(fFastDatesCaption);
    form.UpdateDisplay();
}

void TOrvCalendar::AddUserItems(TOrvCalendarForm& form)
{
    if (!OnUserMenuCount || !OnUserMenuName || !OnUserMenuClick)
        return;
    int count = -1;
    OnUserMenuCount(this, count);
    // count is the highest item number, not a size. For example, a count of 2 asks for items 0, 1
    // and 2, and a handler that leaves -1 adds none.
    for (int item = 0; item <= count; ++item) {
        QString name;
        OnUserMenuName(this, item, name);
        // Skipped items keep their numbers, so a click reports the same item number the name
        // handler was given.
        if (name.isEmpty())
            continue;
        if (name == QLatin1String("-")) {
            form.CalPM()->addSeparator();
            continue;
        }
        // Parented to the popup menu, which frees it.
        auto* action = new QAction(name, form.CalPM());
        form.CalPM()->addAction(action);
        // With the form as the connection's context, the lambda is disconnected when the form is
        // destroyed; self guards against the component being destroyed while the window is open.
        QObject::connect(action, &QAction::triggered, &form, [self = QPointer<TOrvCalendar>(this), item, window = &form] {
            if (!self || !self->OnUserMenuClick)
                return;
            TDateTime value = window->Date();
            bool aborted = false;
            // A menu item runs from the event loop; a handler's failure leaves the date.
            try {
                self->OnUserMenuClick(self, item, value, aborted);
            } catch (const std::exception& e) {
                qWarning("TOrvCalendar.OnUserMenuClick: %s", e.what());
                return;
            }
            // A value the handler made non-finite is ignored, just as an aborted one is.
            if (!aborted && std::isfinite(value))
                window->SetDate(value);
        });
    }
}

void TOrvCalendar::PositionWindow(TOrvCalendarForm& form) const
{
    // A position from ExecutePos takes precedence over the Position setting.
    if (fUsePosition)
        form.move(*fUsePosition);
    else
        PlaceWindow(form, fPosition);
}

} // namespace orv
