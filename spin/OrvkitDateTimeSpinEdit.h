#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/edits/OrvkitDateEdits.h>
#include <orvkit/edits/OrvkitMonthDOWEdits.h>
#include <orvkit/spin/OrvkitSpinEdit.h>

#include <cstdint>

ORVKIT_EXPORT_BEGIN
namespace orv {

inline namespace DateSpinEditEnums {
Q_NAMESPACE

/// The part of a date the date spin edit steps.
enum TOrvDateSpinType { edstDay, edstMonth, edstYear };
Q_ENUM_NS(TOrvDateSpinType)
} // namespace DateSpinEditEnums

/// The width of the value edit of the month, day-of-week, duration and date spin edits.
inline constexpr int kDateSpinEditWidth = 81;

/// A year within [1900, 2100], the current year at start. A year below 100, set or typed
/// and accepted on leaving, is completed by the spin edit's own two-digit rule
/// (YearDigitType, YearCutOff) before it becomes the value.
class TOrvYearSpinEdit : public TOrvBaseSpinEdit {
    Q_OBJECT
    Q_PROPERTY(ushort Year READ Year WRITE SetYear STORED false)
    Q_PROPERTY(ushort YearCutOff READ YearCutOff WRITE SetYearCutOff)
    Q_PROPERTY(orv::SharedEnums::TOrv2DigitYr YearDigitType READ YearDigitType WRITE SetYearDigitType)
public:
    explicit TOrvYearSpinEdit(QWidget* parent = nullptr);

    uint16_t Year() { return uint16_t(Value()); }
    void SetYear(uint16_t value);
    /// Changing the rule applies it to the current value again.
    uint16_t YearCutOff() const { return fYearCutOff; }
    void SetYearCutOff(uint16_t value);
    TOrv2DigitYr YearDigitType() const { return fYearDigitType; }
    void SetYearDigitType(TOrv2DigitYr value);

    /// Year := the current year.
    void Today();

protected:
    void Spin(TOrvSpinMove move) override;
    void ClampValue() override;

private:
    uint16_t Completed(uint16_t year) const;
    /// A typed year below 100 completed in the edit.
    void CompleteTyped();

    uint16_t fYearCutOff;
    TOrv2DigitYr fYearDigitType;
};

/// A number 1..Count stepped by Step and PageStep, wrapping from an end with Wrap (on at
/// start). Reading turns 0 into 1 and anything above Count into Count and writes that back
/// (a null edit stays null). Ctrl+Page Up and Ctrl+Page Down go to Count and 1.
class TOrvNamedSpinEdit : public TOrvCustomSpinEdit {
    Q_OBJECT
    Q_PROPERTY(int Step READ Step WRITE SetStep)
    Q_PROPERTY(int PageStep READ PageStep WRITE SetPageStep)
    Q_PROPERTY(bool Wrap READ Wrap WRITE SetWrap)
public:
    int Step() const { return int(fRange.Step); }
    void SetStep(int value) { fRange.Step = value; }
    int PageStep() const { return int(fRange.PageStep); }
    void SetPageStep(int value) { fRange.PageStep = value; }
    bool Wrap() const { return fRange.Wrap; }
    void SetWrap(bool value) { fRange.Wrap = value; }

protected:
    TOrvNamedSpinEdit(QWidget* parent, TOrvEditMaker makeEdit, uint16_t count);

    /// The number, mapped into 1..Count and written back when it was not.
    uint16_t Number();
    /// Mapped into 1..Count first.
    void SetNumber(int value);

    virtual uint16_t ReadNumber() const = 0;
    virtual void WriteNumber(uint16_t value) = 0;

    void Spin(TOrvSpinMove move) override;
    void ClampValue() override { Number(); }
    bool CtrlArrowsStep() const override { return false; }

private:
    uint16_t Mapped(int64_t value) const;

    // Wide enough that a step of any int never overflows.
    TOrvSpinRange<int64_t> fRange;
};

/// A month 1..12 shown by short name at start; Step 1, PageStep 3.
class TOrvMonthSpinEdit : public TOrvNamedSpinEdit {
    Q_OBJECT
    Q_PROPERTY(int Month READ PeekMonth WRITE SetMonth NOTIFY monthChanged USER true)
    Q_PROPERTY(orv::DateEditEnums::TOrvMonthFormatType MonthFormat READ MonthFormat WRITE SetMonthFormat)
    Q_PROPERTY(QString MonthShort READ MonthShort WRITE SetMonthShort STORED false)
    Q_PROPERTY(QString MonthLong READ MonthLong WRITE SetMonthLong STORED false)
public:
    explicit TOrvMonthSpinEdit(QWidget* parent = nullptr);

    TOrvMonthEdit& ValueEdit() const { return static_cast<TOrvMonthEdit&>(*Edit()); }
    uint16_t Month() { return Number(); }
    /// 0 is taken as 1, anything above 12 as 12.
    void SetMonth(int value) { SetNumber(value); }
    /// The month as Month reads it, without writing it back.
    int PeekMonth() const;
    TOrvMonthFormatType MonthFormat() const { return ValueEdit().MonthFormat(); }
    void SetMonthFormat(TOrvMonthFormatType value) { ValueEdit().SetMonthFormat(value); }
    QString MonthShort() const { return ValueEdit().MonthShort(); }
    void SetMonthShort(const QString& value);
    QString MonthLong() const { return ValueEdit().MonthLong(); }
    void SetMonthLong(const QString& value) { SetMonthShort(value); }
    void Today() { ValueEdit().Today(); }

signals:
    /// The month changed, by stepping, typing or code.
    void monthChanged(int month);

protected:
    uint16_t ReadNumber() const override { return ValueEdit().Month(); }
    void WriteNumber(uint16_t value) override { ValueEdit().SetMonth(value); }
};

/// A day of the week 1..7 (1 = Sunday, or with ISO8601 1 = Monday) shown by short name at
/// start; Step 1, PageStep 3.
class TOrvDOWSpinEdit : public TOrvNamedSpinEdit {
    Q_OBJECT
    Q_PROPERTY(int DOW READ PeekDOW WRITE SetDOW NOTIFY dowChanged USER true)
    Q_PROPERTY(bool ISO8601 READ ISO8601 WRITE SetISO8601)
    Q_PROPERTY(orv::DateEditEnums::TOrvDOWFormatType DOWFormat READ DOWFormat WRITE SetDOWFormat)
    Q_PROPERTY(QString DOWShort READ DOWShort WRITE SetDOWShort STORED false)
    Q_PROPERTY(QString DOWLong READ DOWLong WRITE SetDOWLong STORED false)
public:
    explicit TOrvDOWSpinEdit(QWidget* parent = nullptr);

    TOrvDOWEdit& ValueEdit() const { return static_cast<TOrvDOWEdit&>(*Edit()); }
    uint8_t DOW() { return uint8_t(Number()); }
    /// 0 is taken as 1, anything above 7 as 7.
    void SetDOW(int value) { SetNumber(value); }
    int PeekDOW() const;
    bool ISO8601() const { return ValueEdit().ISO8601(); }
    void SetISO8601(bool value) { ValueEdit().SetISO8601(value); }
    TOrvDOWFormatType DOWFormat() const { return ValueEdit().DOWFormat(); }
    void SetDOWFormat(TOrvDOWFormatType value) { ValueEdit().SetDOWFormat(value); }
    QString DOWShort() const { return ValueEdit().DOWShort(); }
    void SetDOWShort(const QString& value);
    QString DOWLong() const { return ValueEdit().DOWLong(); }
    void SetDOWLong(const QString& value) { SetDOWShort(value); }
    void Today() { ValueEdit().Today(); }

signals:
    /// The day changed, by stepping, typing or code.
    void dowChanged(int dow);

protected:
    uint16_t ReadNumber() const override { return ValueEdit().DOW(); }
    void WriteNumber(uint16_t value) override { ValueEdit().SetDOW(uint8_t(value)); }
};

/// A date stepped by one day, month or year (SpinType) with the buttons and the arrow
/// keys. Page Up goes back and Page Down on by PageStepDays, PageStepMonths or
/// PageStepYears; month and year steps keep the day inside the month. Wrap, Step and Ctrl
/// change nothing; a step that would leave 0001..9999 is not taken.
class TOrvDateSpinEdit : public TOrvCustomSpinEdit {
    Q_OBJECT
    Q_PROPERTY(double AsDateTime READ AsDateTime WRITE SetAsDateTime NOTIFY dateChanged USER true)
    Q_PROPERTY(ushort Year READ Year WRITE SetYear STORED false)
    Q_PROPERTY(ushort Month READ Month WRITE SetMonth STORED false)
    Q_PROPERTY(ushort Day READ Day WRITE SetDay STORED false)
    Q_PROPERTY(orv::DateEditEnums::TOrvDateFormatType FormatType READ FormatType WRITE SetFormatType)
    Q_PROPERTY(QString Format READ Format WRITE SetFormat)
    Q_PROPERTY(bool ImplyHistoric READ ImplyHistoric WRITE SetImplyHistoric)
    Q_PROPERTY(orv::DateSpinEditEnums::TOrvDateSpinType SpinType READ SpinType WRITE SetSpinType)
    Q_PROPERTY(int PageStepDays READ PageStepDays WRITE SetPageStepDays)
    Q_PROPERTY(int PageStepMonths READ PageStepMonths WRITE SetPageStepMonths)
    Q_PROPERTY(int PageStepYears READ PageStepYears WRITE SetPageStepYears)
    Q_PROPERTY(int Step READ Step WRITE SetStep)
public:
    explicit TOrvDateSpinEdit(QWidget* parent = nullptr);

    TOrvDateEdit& ValueEdit() const { return static_cast<TOrvDateEdit&>(*Edit()); }
    TDateTime AsDateTime() const { return ValueEdit().AsDateTime(); }
    /// Nothing happens for a value on the same day, or outside 0001..9999.
    void SetAsDateTime(TDateTime value);
    uint16_t Year() const { return ValueEdit().Year(); }
    void SetYear(uint16_t value);
    uint16_t Month() const { return ValueEdit().Month(); }
    void SetMonth(uint16_t value);
    uint16_t Day() const { return ValueEdit().Day(); }
    void SetDay(uint16_t value);
    TOrvDateFormatType FormatType() const { return ValueEdit().FormatType(); }
    void SetFormatType(TOrvDateFormatType value) { ValueEdit().SetFormatType(value); }
    QString Format() const { return ValueEdit().Format(); }
    void SetFormat(const QString& value) { ValueEdit().SetFormat(value); }
    bool ImplyHistoric() const { return ValueEdit().ImplyHistoric(); }
    void SetImplyHistoric(bool value) { ValueEdit().SetImplyHistoric(value); }

    TOrvDateSpinType SpinType() const { return fSpinType; }
    void SetSpinType(TOrvDateSpinType value) { fSpinType = value; }
    int PageStepDays() const { return fPageStepDays; }
    void SetPageStepDays(int value) { fPageStepDays = value; }
    int PageStepMonths() const { return fPageStepMonths; }
    void SetPageStepMonths(int value) { fPageStepMonths = value; }
    int PageStepYears() const { return fPageStepYears; }
    void SetPageStepYears(int value) { fPageStepYears = value; }
    /// Kept for the layout; every step is one day, month or year.
    int Step() const { return fStep; }
    void SetStep(int value) { fStep = value; }

    void Today() { ValueEdit().Today(); }
    // Calendar steps of the value edit; a result outside 0001..9999 raises "Invalid Date".
    void AddDays(int32_t count) { ValueEdit().AddDays(count); }
    void AddWeeks(int32_t count) { ValueEdit().AddWeeks(count); }
    void AddMonths(int32_t count) { ValueEdit().AddMonths(count); }
    void AddQuarters(int32_t count) { ValueEdit().AddQuarters(count); }
    void AddSemesters(int32_t count) { ValueEdit().AddSemesters(count); }
    void AddYears(int32_t count) { ValueEdit().AddYears(count); }
    void SubtractDays(int32_t count) { ValueEdit().SubtractDays(count); }
    void SubtractWeeks(int32_t count) { ValueEdit().SubtractWeeks(count); }
    void SubtractMonths(int32_t count) { ValueEdit().SubtractMonths(count); }
    void SubtractQuarters(int32_t count) { ValueEdit().SubtractQuarters(count); }
    void SubtractSemesters(int32_t count) { ValueEdit().SubtractSemesters(count); }
    void SubtractYears(int32_t count) { ValueEdit().SubtractYears(count); }
    uint16_t GetDOW() const { return ValueEdit().GetDOW(); }
    uint16_t GetISO_DOW() const { return ValueEdit().GetISO_DOW(); }
    QString GetShortMonth() const { return ValueEdit().GetShortMonth(); }
    QString GetLongMonth() const { return ValueEdit().GetLongMonth(); }
    QString GetShortDOW() const { return ValueEdit().GetShortDOW(); }
    QString GetLongDOW() const { return ValueEdit().GetLongDOW(); }

signals:
    /// The date changed, by stepping, typing or code.
    void dateChanged(double date);

protected:
    void Spin(TOrvSpinMove move) override;
    void ClampValue() override {}
    bool CtrlArrowsStep() const override { return false; }

private:
    /// Adds `count` of the spin type's unit (negative goes back).
    void StepBy(int64_t count);

    TOrvDateSpinType fSpinType = edstDay;
    int fPageStepDays = 7;
    int fPageStepMonths = 3;
    int fPageStepYears = 10;
    int fStep = 1;
};

} // namespace orv
ORVKIT_EXPORT_END
