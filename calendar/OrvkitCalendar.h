#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/core/OrvkitEvent.h>

#include <orvkit/calculators/OrvkitCalcComponent.h>
#include <orvkit/calendar/OrvkitCalPanel.h>
#include <orvkit/edits/OrvkitDateEditBase.h>
#include <orvkit/datetime/OrvkitHolidays.h>
#include <orvkit/framework/OrvkitComponent.h>

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

ORVKIT_EXPORT_BEGIN
namespace orv {

class TOrvCalendarForm;
class TOrvCompleteColorSet;
class TOrvCustomBtnPanel;
class TOrvUICtrl;

/// Asked with -1 for the highest number of the user's Fast Dates items; -1 adds none.
using TOrvGetCalMenuCountEvent = TOrvEvent<void(QObject* sender, int& count)>;
/// The caption of user item `item`: "-" is a separator, an empty caption adds nothing.
using TOrvGetCalMenuNameEvent = TOrvEvent<void(QObject* sender, int item, QString& name)>;
/// User item `item` was clicked on a window showing `value`; unless the handler sets
/// `aborted`, the window shows `value` afterwards.
using TOrvCalMenuClickEvent = TOrvEvent<void(QObject* sender, int item, TDateTime& value, bool& aborted)>;
/// Runs instead of the window; `result` is what Execute returns.
using TOrvCalExecuteEvent = TOrvEvent<void(QObject* sender, bool& result)>;
using TOrvCalExecutePosEvent = TOrvEvent<void(QObject* sender, int32_t leftPos, int32_t topPos, bool& result)>;
/// A message of the calendar's holiday file (it could not be read or written).
using TOrvCalErrorEvent = TOrvEvent<void(QObject* sender, const QString& message)>;

/// Shows a fresh calendar window captioned `title`, open on `date` (on today when |date| < 1);
/// on OK `date` takes the chosen day and the result is true. The window is freed on every path.
bool ShowCalendar(const QString& title, TDateTime& date);
/// The same with the window's top-left corner at (left, top).
bool ShowCalendarAt(const QString& title, TDateTime& date, int32_t left, int32_t top);

/// The calendar component: configures and runs the calendar window (a fresh one for each
/// Execute), owns the holiday list and its file, and carries the window's colours, captions
/// and pictures for it and for the calendar edits attached to it.
///
/// The holiday file: "%Default%" (any letter case, stored so) is orvholiday.xml in the
/// folder the installer recorded, or in the application's data folder when none is
/// recorded; other names go through the path macros. A file that does not exist leaves the
/// list as it is (saving creates it); one that cannot be read leaves the list as it was and
/// is reported through OnError, errorOccurred() and LastError.
class TOrvCalendar : public TOrvComponent {
    Q_OBJECT
    Q_PROPERTY(double AsDateTime READ AsDateTime WRITE SetAsDateTime)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(QString DispFont READ DispFont WRITE SetDispFont)
    Q_PROPERTY(int DispCharSet READ DispCharSet WRITE SetDispCharSet)
    Q_PROPERTY(orv::CalcComponentEnums::TOrvPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(bool NullUsesToday READ NullUsesToday WRITE SetNullUsesToday)
    Q_PROPERTY(bool ISOMode READ ISOMode WRITE SetISOMode)
    Q_PROPERTY(bool HideWeekNos READ HideWeekNos WRITE SetHideWeekNos)
    Q_PROPERTY(orv::TOrvDOWSet WeekEndDays READ WeekEndDays WRITE SetWeekEndDays)
    Q_PROPERTY(bool HintOnlyWorkDays READ HintOnlyWorkDays WRITE SetHintOnlyWorkDays)
    Q_PROPERTY(bool HintOnlyNonWorkDays READ HintOnlyNonWorkDays WRITE SetHintOnlyNonWorkDays)
    Q_PROPERTY(bool UseHTMLinHints READ UseHTMLinHints WRITE SetUseHTMLinHints)
    Q_PROPERTY(bool InclWorkInHint READ InclWorkInHint WRITE SetInclWorkInHint)
    Q_PROPERTY(bool DblClickSelect READ DblClickSelect WRITE SetDblClickSelect)
    Q_PROPERTY(bool HideFastDates READ HideFastDates WRITE SetHideFastDates)
    Q_PROPERTY(bool HideFastDatesBtn READ HideFastDatesBtn WRITE SetHideFastDatesBtn)
    Q_PROPERTY(bool FlatCombo READ FlatCombo WRITE SetFlatCombo STORED false)
    Q_PROPERTY(bool FlatSpin READ FlatSpin WRITE SetFlatSpin STORED false)
    Q_PROPERTY(bool Color_Defaults READ Color_Defaults WRITE SetColor_Defaults)
    Q_PROPERTY(int ColorFrame READ ColorFrame WRITE SetColorFrame)
    Q_PROPERTY(int ColorDay READ ColorDay WRITE SetColorDay)
    Q_PROPERTY(int ColorSpecial READ ColorSpecial WRITE SetColorSpecial)
    Q_PROPERTY(int ColorSpecialFont READ ColorSpecialFont WRITE SetColorSpecialFont)
    Q_PROPERTY(int ColorWeekEnd READ ColorWeekEnd WRITE SetColorWeekEnd)
    Q_PROPERTY(int ColorWeekNo READ ColorWeekNo WRITE SetColorWeekNo)
    Q_PROPERTY(int ColorWeekNoFont READ ColorWeekNoFont WRITE SetColorWeekNoFont)
    Q_PROPERTY(int ColorDayFont READ ColorDayFont WRITE SetColorDayFont)
    Q_PROPERTY(int ColorHeadingFont READ ColorHeadingFont WRITE SetColorHeadingFont)
    Q_PROPERTY(int ColorOtherMonth READ ColorOtherMonth WRITE SetColorOtherMonth)
    Q_PROPERTY(int ColorSelFont READ ColorSelFont WRITE SetColorSelFont)
    Q_PROPERTY(int ColorSelected READ ColorSelected WRITE SetColorSelected)
    Q_PROPERTY(int ColorLine READ ColorLine WRITE SetColorLine)
    Q_PROPERTY(QString SpecialFile READ SpecialFile WRITE SetSpecialFile)
    Q_PROPERTY(bool SpecialFile_Default READ SpecialFile_Default WRITE SetSpecialFile_Default)
    Q_PROPERTY(bool RefreshSpecial READ RefreshSpecial WRITE SetRefreshSpecial)
    Q_PROPERTY(bool HiColorOnly READ HiColorOnly WRITE SetHiColorOnly)
    Q_PROPERTY(QString OkCaption READ OkCaption WRITE SetOkCaption)
    Q_PROPERTY(QString CancelCaption READ CancelCaption WRITE SetCancelCaption)
    Q_PROPERTY(QString FastDatesCaption READ FastDatesCaption WRITE SetFastDatesCaption)
    Q_PROPERTY(QString LastError READ LastError STORED false)
public:
    explicit TOrvCalendar(QObject* owner = nullptr);
    ~TOrvCalendar() override;

    TDateTime AsDateTime() const { return fAsDateTime; }
    /// A value that is not a finite number is ignored.
    void SetAsDateTime(TDateTime value);
    const QString& Title() const { return fTitle; }
    void SetTitle(const QString& value) { fTitle = value; }
    const QString& DispFont() const { return fDispFont; }
    void SetDispFont(const QString& value) { fDispFont = value; }
    /// Kept for stored layouts; Qt picks the writing system from the text.
    int DispCharSet() const { return fDispCharSet; }
    void SetDispCharSet(int value) { fDispCharSet = value; }
    TOrvPosition Position() const { return fPosition; }
    void SetPosition(TOrvPosition value) { fPosition = value; }
    bool NullUsesToday() const { return fNullUsesToday; }
    void SetNullUsesToday(bool value) { fNullUsesToday = value; }
    bool ISOMode() const { return fISOMode; }
    void SetISOMode(bool value) { fISOMode = value; }
    bool HideWeekNos() const { return fHideWeekNos; }
    void SetHideWeekNos(bool value) { fHideWeekNos = value; }
    TOrvDOWSet WeekEndDays() const { return fWeekEndDays; }
    void SetWeekEndDays(TOrvDOWSet value) { fWeekEndDays = value; }
    bool HintOnlyWorkDays() const { return fHintOnlyWorkDays; }
    void SetHintOnlyWorkDays(bool value) { fHintOnlyWorkDays = value; }
    bool HintOnlyNonWorkDays() const { return fHintOnlyNonWorkDays; }
    void SetHintOnlyNonWorkDays(bool value) { fHintOnlyNonWorkDays = value; }
    bool UseHTMLinHints() const { return fUseHTMLinHints; }
    void SetUseHTMLinHints(bool value) { fUseHTMLinHints = value; }
    bool InclWorkInHint() const { return fInclWorkInHint; }
    void SetInclWorkInHint(bool value) { fInclWorkInHint = value; }
    bool DblClickSelect() const { return fDblClickSelect; }
    void SetDblClickSelect(bool value) { fDblClickSelect = value; }
    bool HideFastDates() const { return fHideFastDates; }
    void SetHideFastDates(bool value) { fHideFastDates = value; }
    bool HideFastDatesBtn() const { return fHideFastDatesBtn; }
    void SetHideFastDatesBtn(bool value) { fHideFastDatesBtn = value; }
    /// Both read and write the Flat switch of the component's own colour set.
    bool FlatCombo() const;
    void SetFlatCombo(bool value);
    bool FlatSpin() const { return FlatCombo(); }
    void SetFlatSpin(bool value) { SetFlatCombo(value); }
    /// The combo box's and spin edit's colours when no UI control is attached.
    TOrvCompleteColorSet* ColorSet() const { return fColorSet.get(); }
    TOrvUICtrl* UICtrl() const { return fUICtrl; }
    void SetUICtrl(TOrvUICtrl* value);

    /// Whether every colour is at the panel's default; setting it resets them all.
    bool Color_Defaults() const;
    void SetColor_Defaults(bool value);
    TColor CalColor(TOrvCalColor role) const { return fColors[role]; }
    void SetCalColor(TOrvCalColor role, TColor value) { fColors[role] = value; }
#define ORVKIT_CALENDAR_COLOR(Role)                                                                \
    TColor Color##Role() const { return CalColor(ecc##Role); }                                     \
    void SetColor##Role(TColor value) { SetCalColor(ecc##Role, value); }
    ORVKIT_CALENDAR_COLOR(Frame)
    ORVKIT_CALENDAR_COLOR(Day)
    ORVKIT_CALENDAR_COLOR(Special)
    ORVKIT_CALENDAR_COLOR(SpecialFont)
    ORVKIT_CALENDAR_COLOR(WeekEnd)
    ORVKIT_CALENDAR_COLOR(WeekNo)
    ORVKIT_CALENDAR_COLOR(WeekNoFont)
    ORVKIT_CALENDAR_COLOR(DayFont)
    ORVKIT_CALENDAR_COLOR(HeadingFont)
    ORVKIT_CALENDAR_COLOR(OtherMonth)
    ORVKIT_CALENDAR_COLOR(SelFont)
    ORVKIT_CALENDAR_COLOR(Selected)
    ORVKIT_CALENDAR_COLOR(Line)
#undef ORVKIT_CALENDAR_COLOR

    const QString& SpecialFile() const { return fSpecialFile; }
    /// Stores the name ("%Default%" in any case as "%Default%") and loads the file; an
    /// empty name empties the list.
    void SetSpecialFile(const QString& value);
    bool SpecialFile_Default() const { return fSpecialFile_Default; }
    /// True sets SpecialFile to "%Default%"; false while it is "%Default%" changes nothing.
    void SetSpecialFile_Default(bool value);
    /// The file SpecialFile names, macros expanded; empty for no file.
    QString SpecialFileName() const;
    bool RefreshSpecial() const { return fRefreshSpecial; }
    void SetRefreshSpecial(bool value) { fRefreshSpecial = value; }

    const QPixmap& CalEditGlyph() const { return fCalEditGlyph; }
    /// Redraws the button of every registered calendar edit.
    void SetCalEditGlyph(const QPixmap& value);
    bool HiColorOnly() const { return fHiColorOnly; }
    void SetHiColorOnly(bool value);
    const QPixmap& OkGlyph() const { return fOkGlyph; }
    void SetOkGlyph(const QPixmap& value) { fOkGlyph = value; }
    const QPixmap& CancelGlyph() const { return fCancelGlyph; }
    void SetCancelGlyph(const QPixmap& value) { fCancelGlyph = value; }
    const QPixmap& FastDatesGlyph() const { return fFastDatesGlyph; }
    void SetFastDatesGlyph(const QPixmap& value) { fFastDatesGlyph = value; }
    const QString& OkCaption() const { return fOkCaption; }
    void SetOkCaption(const QString& value) { fOkCaption = value; }
    const QString& CancelCaption() const { return fCancelCaption; }
    void SetCancelCaption(const QString& value) { fCancelCaption = value; }
    const QString& FastDatesCaption() const { return fFastDatesCaption; }
    void SetFastDatesCaption(const QString& value) { fFastDatesCaption = value; }
    /// CalEditGlyph is set and the screen has the colours HiColorOnly asks for.
    bool UseGlyph() const;
    void AddToNotifyGlyphChanges(TOrvCustomBtnPanel* value);
    void RemoveFromNotifyGlyphChanges(TOrvCustomBtnPanel* value);

    /// Shows the window modally (OnExecute, when set, runs instead): true on OK, with
    /// AsDateTime the chosen day.
    bool Execute();
    /// Execute with the window's top-left corner at (leftPos, topPos); OnExecutePos, when
    /// set, runs instead.
    bool ExecutePos(int32_t leftPos, int32_t topPos);

    /// False for no file, a file that does not exist (the list is kept) and a file that
    /// cannot be read (the list is kept, the error reported).
    bool LoadSpecialDays();
    /// False for no file and a file that cannot be written (reported).
    bool SaveSpecialDays();
    void SortSpecialDays();
    void AddSpecialDay(const TOrvHolidayRec& record);
    void DelSpecialDay(int index) { MarkHolidayDeleted(fHolidays, index); }
    void UnDelSpecialDay(int index) { ClearHolidayDeleted(fHolidays, index); }
    bool DateInSpecialDays(TDateTime date);
    /// The index of the holiday on that day (sorting first), or -1.
    int DatePosInSpecialsDays(TDateTime date, bool& nonWorkDay);
    // By index: reads outside the list give 0, empty or false; writes there are ignored.
    TDateTime GetSpecialDayDate(int index) const;
    void SetSpecialDayDate(int index, TDateTime value);
    QString GetSpecialDayDesc(int index) const;
    void SetSpecialDayDesc(int index, const QString& value);
    bool GetSpecialDayNonWork(int index) const;
    void SetSpecialDayNonWork(int index, bool value);
    bool GetSpecialDayDeleted(int index) const;
    int SpecialDayCount() const { return int(fHolidays.size()); }
    /// The whole list, copied out; writing copies it in and sorts it.
    TOrvHolidayList SpecialDays() const { return fHolidays; }
    void SetSpecialDays(const TOrvHolidayList& value);

    /// The message of the last holiday-file failure; empty after a success.
    const QString& LastError() const { return fLastError; }

    TOrvGetCalMenuCountEvent OnUserMenuCount;
    TOrvGetCalMenuNameEvent OnUserMenuName;
    TOrvCalMenuClickEvent OnUserMenuClick;
    /// Given to attached calendar edits' date edits as their OnBeforeConvert.
    TOrvConvertEvent OnCalEditConvert;
    TOrvCalExecuteEvent OnExecute;
    TOrvCalExecutePosEvent OnExecutePos;
    TOrvCalErrorEvent OnError;

signals:
    void popupOpened();
    void popupClosed(bool accepted);
    /// Right after OnError.
    void errorOccurred(const QString& message);

protected:
    void Notification(QObject* component, TOperation operation) override;

private:
    bool RunWindow();
    void DressWindow(TOrvCalendarForm& form);
    void AddUserItems(TOrvCalendarForm& form);
    void PositionWindow(TOrvCalendarForm& form) const;
    void ReportError(const QString& message);
    void RedrawGlyphs();
    TOrvHolidayRec* Record(int index);
    const TOrvHolidayRec* Record(int index) const;

    TDateTime fAsDateTime = 0;
    QString fTitle;
    QString fDispFont = QStringLiteral("Arial");
    int fDispCharSet = 0;
    TOrvPosition fPosition = poScreenCenter;
    bool fNullUsesToday = true;
    bool fISOMode = false;
    bool fHideWeekNos = false;
    TOrvDOWSet fWeekEndDays{dowSunday, dowSaturday};
    bool fHintOnlyWorkDays = false;
    bool fHintOnlyNonWorkDays = false;
    bool fUseHTMLinHints = false;
    bool fInclWorkInHint = false;
    bool fDblClickSelect = true;
    bool fHideFastDates = false;
    bool fHideFastDatesBtn = false;
    std::unique_ptr<TOrvCompleteColorSet> fColorSet;
    QPointer<TOrvUICtrl> fUICtrl;
    std::array<TColor, CalColorCount> fColors;
    QString fSpecialFile;
    bool fSpecialFile_Default = false;
    bool fRefreshSpecial = false;
    QPixmap fCalEditGlyph, fOkGlyph, fCancelGlyph, fFastDatesGlyph;
    bool fHiColorOnly = false;
    QString fOkCaption;
    QString fCancelCaption;
    QString fFastDatesCaption;
    TOrvHolidayList fHolidays;
    bool fSorted = true;
    QList<QPointer<TOrvCustomBtnPanel>> fGlyphNotify;
    std::optional<QPoint> fUsePosition;
    QString fLastError;
};

} // namespace orv
ORVKIT_EXPORT_END
