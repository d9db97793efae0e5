#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/core/OrvkitEvent.h>

#include <orvkit/calendar/OrvkitCalendar.h>
#include <orvkit/edits/OrvkitDateEdits.h>
#include <orvkit/framework/OrvkitEditBtnPanel.h>

#include <QPointer>
#include <functional>


ORVKIT_EXPORT_BEGIN
namespace orv {



/// A date-time changed by a handler, which may replace it.
using TOrvDateTimeEvent = TOrvEvent<void(QObject* sender, TDateTime& value)>;
/// Supplies the date of a popup instead of the calendar window.
using TOrvCalendarEvent = TOrvEvent<void(QObject* sender, TDateTime& value)>;

/// A date edit with a calendar button. The button, Alt+Down in the edit and DoPopup open
/// the calendar window below the edit on the screen that holds it (above it when there is no
/// room below), or centred with CalCenter, through the attached calendar component or, without
/// one, ShowCalendarAt / ShowCalendar. The window opens on the edit's date and writes the
/// chosen day back on OK. While it shows, the button and the edit are disabled; afterwards
/// they are as they were before. The component's Title is CalTitle for the popup and is
/// restored on every path; a component destroyed while the window shows is forgotten.
class TOrvCalEdit : public TOrvEditBtnPanel {
    Q_OBJECT
    Q_PROPERTY(double AsDateTime READ AsDateTime WRITE SetAsDateTime NOTIFY dateChanged USER true)
    Q_PROPERTY(orv::TOrvCalendar* CalendarControl READ CalendarControl WRITE SetCalendarControl)
    Q_PROPERTY(QString CalTitle READ CalTitle WRITE SetCalTitle)
    Q_PROPERTY(bool CalCenter READ CalCenter WRITE SetCalCenter)
    Q_PROPERTY(ushort Year READ Year WRITE SetYear STORED false)
    Q_PROPERTY(ushort Month READ Month WRITE SetMonth STORED false)
    Q_PROPERTY(ushort Day READ Day WRITE SetDay STORED false)
    Q_PROPERTY(orv::DateEditEnums::TOrvDateFormatType FormatType READ FormatType WRITE SetFormatType)
    Q_PROPERTY(QString Format READ Format WRITE SetFormat)
    Q_PROPERTY(bool ImplyHistoric READ ImplyHistoric WRITE SetImplyHistoric)
    Q_PROPERTY(ushort YearCutOff READ YearCutOff WRITE SetYearCutOff)
    Q_PROPERTY(orv::SharedEnums::TOrv2DigitYr YearDigitType READ YearDigitType WRITE SetYearDigitType)
    Q_PROPERTY(bool BoundsEnabled READ BoundsEnabled WRITE SetBoundsEnabled)
    Q_PROPERTY(bool BoundsYearEnable READ BoundsYearEnable WRITE SetBoundsYearEnable)
    Q_PROPERTY(double BoundLower READ BoundLower WRITE SetBoundLower)
    Q_PROPERTY(double BoundUpper READ BoundUpper WRITE SetBoundUpper)
    Q_PROPERTY(ushort BoundLowerYear READ BoundLowerYear WRITE SetBoundLowerYear)
    Q_PROPERTY(ushort BoundUpperYear READ BoundUpperYear WRITE SetBoundUpperYear)
    Q_PROPERTY(bool IgnoreConvertError READ IgnoreConvertError WRITE SetIgnoreConvertError)
    Q_PROPERTY(bool AutoAdvance READ AutoAdvance WRITE SetAutoAdvance)
public:
    explicit TOrvCalEdit(QWidget* parent = nullptr);
    ~TOrvCalEdit() override;

    TOrvDateEdit& ValueEdit() const { return static_cast<TOrvDateEdit&>(*Edit()); }
    TOrvPanelButton* CalBtn() const { return fCalBtn; }

    TOrvCalendar* CalendarControl() const { return fCalendar; }
    /// Attaching gives the date edit the component's OnCalEditConvert and takes the
    /// component's button picture; detaching undoes both.
    void SetCalendarControl(TOrvCalendar* value);
    const QString& CalTitle() const { return fCalTitle; }
    void SetCalTitle(const QString& value) { fCalTitle = value; }
    bool CalCenter() const { return fCalCenter; }
    void SetCalCenter(bool value) { fCalCenter = value; }

    TDateTime AsDateTime() const { return ValueEdit().AsDateTime(); }
    void SetAsDateTime(TDateTime value) { ValueEdit().SetAsDateTime(value); }
    uint16_t Year() const { return ValueEdit().Year(); }
    void SetYear(uint16_t value) { ValueEdit().SetYear(value); }
    uint16_t Month() const { return ValueEdit().Month(); }
    void SetMonth(uint16_t value) { ValueEdit().SetMonth(value); }
    uint16_t Day() const { return ValueEdit().Day(); }
    void SetDay(uint16_t value) { ValueEdit().SetDay(value); }
    TOrvDateFormatType FormatType() const { return ValueEdit().FormatType(); }
    void SetFormatType(TOrvDateFormatType value) { ValueEdit().SetFormatType(value); }
    QString Format() const { return ValueEdit().Format(); }
    void SetFormat(const QString& value) { ValueEdit().SetFormat(value); }
    bool ImplyHistoric() const { return ValueEdit().ImplyHistoric(); }
    void SetImplyHistoric(bool value) { ValueEdit().SetImplyHistoric(value); }
    uint16_t YearCutOff() const { return ValueEdit().YearCutOff(); }
    void SetYearCutOff(uint16_t value) { ValueEdit().SetYearCutOff(value); }
    TOrv2DigitYr YearDigitType() const { return ValueEdit().YearDigitType(); }
    void SetYearDigitType(TOrv2DigitYr value) { ValueEdit().SetYearDigitType(value); }
    bool BoundsEnabled() const { return ValueEdit().BoundsEnabled(); }
    void SetBoundsEnabled(bool value) { ValueEdit().SetBoundsEnabled(value); }
    bool BoundsYearEnable() const { return ValueEdit().BoundsYearEnable(); }
    void SetBoundsYearEnable(bool value) { ValueEdit().SetBoundsYearEnable(value); }
    TDateTime BoundLower() const { return ValueEdit().BoundLower(); }
    void SetBoundLower(TDateTime value) { ValueEdit().SetBoundLower(value); }
    TDateTime BoundUpper() const { return ValueEdit().BoundUpper(); }
    void SetBoundUpper(TDateTime value) { ValueEdit().SetBoundUpper(value); }
    uint16_t BoundLowerYear() const { return ValueEdit().BoundLowerYear(); }
    void SetBoundLowerYear(uint16_t value) { ValueEdit().SetBoundLowerYear(value); }
    uint16_t BoundUpperYear() const { return ValueEdit().BoundUpperYear(); }
    void SetBoundUpperYear(uint16_t value) { ValueEdit().SetBoundUpperYear(value); }
    bool IgnoreConvertError() const { return ValueEdit().IgnoreConvertError(); }
    void SetIgnoreConvertError(bool value) { ValueEdit().SetIgnoreConvertError(value); }
    bool AutoAdvance() const { return ValueEdit().AutoAdvance(); }
    void SetAutoAdvance(bool value) { ValueEdit().SetAutoAdvance(value); }

    void Today() { ValueEdit().Today(); }
    // Calendar steps of the date edit; a result outside 0001..9999 raises "Invalid Date".
    void AddDays(int32_t count) { ValueEdit().AddDays(count); }
    void AddWeeks(int32_t count) { ValueEdit().AddWeeks(count); }
    void AddMonths(int32_t count) { ValueEdit().AddMonths(count); }
    void AddYears(int32_t count) { ValueEdit().AddYears(count); }
    void SubtractDays(int32_t count) { ValueEdit().SubtractDays(count); }
    void SubtractWeeks(int32_t count) { ValueEdit().SubtractWeeks(count); }
    void SubtractMonths(int32_t count) { ValueEdit().SubtractMonths(count); }
    void SubtractYears(int32_t count) { ValueEdit().SubtractYears(count); }

    /// Focuses the edit, then pops the calendar up as the button does.
    void DoPopup();
    /// The component's picture when it uses one, else the built-in calendar picture.
    void RedrawGlyph() override;

    /// Where the window goes below the edit (or above it, or pulled in from the right
    /// edge) on the screen that holds the edit.
    QPoint PopupPos() const;
    /// Whether a popup is showing now.
    bool PoppedUp() const { return fPoppedUp; }
    /// Whether the last popup ended with Cancel.
    bool Cancelled() const { return fCancelled; }

    TNotifyEvent OnCalClick;
    TNotifyEvent OnCalClickEnd;
    TOrvDateTimeEvent OnStartPopup;
    TOrvDateTimeEvent OnEndPopup;
    TOrvCalendarEvent OnPopupCalendar;
    /// The date edit's own event (the date edit is the sender), so that an edit without a
    /// handler still shows its error box.
    TOrvConvertErrorEvent& OnConvertError;

    /// The window's size that PopupPos makes room for.
    static constexpr int kPopupWidth = 298;
    static constexpr int kPopupHeight = 339;

signals:
    /// The date changed, by the calendar, typing or code.
    void dateChanged(double date);
    void popupOpened();
    void popupClosed(bool accepted);

protected:
    void EditKeyDown(uint16_t& key, TShiftState shift) override;
    void Notification(QObject* component, TOperation operation) override;

private:
    void Popup();
    /// Runs the window (or the handler) and gives the chosen day; false on Cancel.
    bool RunPopup(TDateTime& value);
    bool RunComponent(TOrvCalendar& calendar, TDateTime& value);

    TOrvPanelButton* fCalBtn = nullptr;
    QPointer<TOrvCalendar> fCalendar;
    QString fCalTitle;
    bool fCalCenter = false;
    bool fPoppedUp = false;
    bool fCancelled = false;
};

} // namespace orv
ORVKIT_EXPORT_END
