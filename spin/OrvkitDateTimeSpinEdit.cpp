/*
 * Year, month, day-of-week and date spin edits built on the shared spin base. The year edit stores
 * plain numbers and completes a typed year below 100 with its own cut-off and digit mode before
 * stepping and on leaving. The month and day-of-week edits share TOrvNamedSpinEdit, which keeps
 * the number within 1..Count and steps it through SpinTarget; each subclass supplies ReadNumber
 * and WriteNumber for its inner edit. The date edit steps its inner date edit by day, month or
 * year, as fSpinType selects.
 */
#include <orvkit/spin/OrvkitDateTimeSpinEdit.h>

#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/datetime/OrvkitDateText.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace orv {

// ---- TOrvYearSpinEdit

TOrvYearSpinEdit::TOrvYearSpinEdit(QWidget* parent)
    : TOrvBaseSpinEdit(parent), fYearCutOff(GlobalTwoDigitYearCutOff), fYearDigitType(GlobalTwoDigitYearMode)
{
    SetMax(2100);
    SetMin(1900);
    SetValue(TodayYear());
}

uint16_t TOrvYearSpinEdit::Completed(uint16_t year) const
{
    // A year of 100 or more is already complete and is returned untouched.
    if (year >= 100)
        return year;
    // The global two-digit mode and cut-off are set to this edit's values for this call, so
    // CompleteTwoDigitYear applies this edit's rule rather than the application's.
    const TOrvScopedValue mode(GlobalTwoDigitYearMode, fYearDigitType);
    const TOrvScopedValue cutOff(GlobalTwoDigitYearCutOff, fYearCutOff);
    return CompleteTwoDigitYear(year);
}

void TOrvYearSpinEdit::SetYear(uint16_t value)
{
    SetValue(Completed(value));
}

void TOrvYearSpinEdit::SetYearCutOff(uint16_t value)
{
    // An unchanged value returns early, so the edit text is not rewritten.
    if (value == fYearCutOff)
        return;
    fYearCutOff = value;
    // Only a value still between 0 and 99 changes; a year already completed stays as it is.
    CompleteTyped();
}

void TOrvYearSpinEdit::SetYearDigitType(TOrv2DigitYr value)
{
    if (value == fYearDigitType)
        return;
    fYearDigitType = value;
    CompleteTyped();
}

void TOrvYearSpinEdit::Today()
{
    SetYear(TodayYear());
}

void TOrvYearSpinEdit::CompleteTyped()
{
    // A null edit has no year to complete and is left null.
    if (Edit()->Null())
        return;
    const int64_t typed = ValueEdit().AsInt64();
    // Negative numbers and numbers of 100 or more are left for the base clamp.
    if (typed >= 0 && typed < 100)
        SetValue(Completed(uint16_t(typed)));
}

void TOrvYearSpinEdit::Spin(TOrvSpinMove move)
{
    // Completing first makes a typed 24 step from its completed year, not from 24 itself.
    CompleteTyped();
    TOrvBaseSpinEdit::Spin(move);
}

void TOrvYearSpinEdit::ClampValue()
{
    // A bound below 100 that an out-of-range text was clamped to is a two-digit year too;
    // completing it now keeps a second exit from changing the year again.
    for (int pass = 0; pass < 2; ++pass) {
        CompleteTyped();
        TOrvBaseSpinEdit::ClampValue();
    }
}

// ---- TOrvNamedSpinEdit

TOrvNamedSpinEdit::TOrvNamedSpinEdit(QWidget* parent, TOrvEditMaker makeEdit, uint16_t count)
    : TOrvCustomSpinEdit(parent, makeEdit, kDateSpinEditWidth)
{
    // For a month, Count is 12, so the range is 1..12 and Page keys move by 3.
    fRange.Min = 1;
    fRange.Max = count;
    fRange.Step = 1;
    fRange.PageStep = 3;
    fRange.Wrap = true;
}

uint16_t TOrvNamedSpinEdit::Mapped(int64_t value) const
{
    // Clamps into [Min, Max]: for months 0 becomes 1 and 13 becomes 12. The int64_t parameter
    // keeps negative ints from wrapping before the clamp.
    return uint16_t(std::clamp(value, fRange.Min, fRange.Max));
}

uint16_t TOrvNamedSpinEdit::Number()
{
    const uint16_t read = ReadNumber();
    const uint16_t value = Mapped(read);
    // The corrected number is written back only when it differs, and a null edit is not given one.
    if (value != read && !Edit()->Null())
        WriteNumber(value);
    return value;
}

void TOrvNamedSpinEdit::SetNumber(int value)
{
    const uint16_t mapped = Mapped(value);
    // A null edit is always written, so setting a number gives it a value even when ReadNumber
    // would already match.
    if (Edit()->Null() || ReadNumber() != mapped)
        WriteNumber(mapped);
}

void TOrvNamedSpinEdit::Spin(TOrvSpinMove move)
{
    // Number() normalises the current value first, so SpinTarget always starts inside 1..Count.
    WriteNumber(uint16_t(SpinTarget(move, int64_t(Number()), fRange)));
}

// ---- TOrvMonthSpinEdit

TOrvMonthSpinEdit::TOrvMonthSpinEdit(QWidget* parent)
    : TOrvNamedSpinEdit(parent, &MakeInnerEdit<TOrvMonthEdit>, 12)
{
    SetMonthFormat(emfShortMonth);
}

int TOrvMonthSpinEdit::PeekMonth() const
{
    // Same mapping as Mapped, but const and without the write-back.
    return std::clamp(int(ValueEdit().Month()), 1, 12);
}

void TOrvMonthSpinEdit::SetMonthShort(const QString& value)
{
    ValueEdit().SetMonthShort(value);
    // Number() maps the month the name produced into 1..12 and writes it back if it falls outside.
    Number();
}

// ---- TOrvDOWSpinEdit

TOrvDOWSpinEdit::TOrvDOWSpinEdit(QWidget* parent) : TOrvNamedSpinEdit(parent, &MakeInnerEdit<TOrvDOWEdit>, 7)
{
    SetDOWFormat(edfShortDOW);
}

int TOrvDOWSpinEdit::PeekDOW() const
{
    return std::clamp(int(ValueEdit().DOW()), 1, 7);
}

void TOrvDOWSpinEdit::SetDOWShort(const QString& value)
{
    ValueEdit().SetDOWShort(value);
    Number();
}

// ---- TOrvDateSpinEdit

TOrvDateSpinEdit::TOrvDateSpinEdit(QWidget* parent)
    : TOrvCustomSpinEdit(parent, &MakeInnerEdit<TOrvDateEdit>, kDateSpinEditWidth)
{
}

// Only the whole-day part is compared, so a value with a different time on the same day changes
// nothing.
void TOrvDateSpinEdit::SetAsDateTime(TDateTime value)
{
    // NaN and infinities are ignored outright.
    if (!std::isfinite(value) || (!Edit()->Null() && std::trunc(value) == std::trunc(AsDateTime())))
        return;
    ValueEdit().SetAsDateTime(value);
}

void TOrvDateSpinEdit::SetYear(uint16_t value)
{
    // Each part is written only when it differs from the current one.
    if (value != Year())
        ValueEdit().SetYear(value);
}

void TOrvDateSpinEdit::SetMonth(uint16_t value)
{
    if (value != Month())
        ValueEdit().SetMonth(value);
}

void TOrvDateSpinEdit::SetDay(uint16_t value)
{
    if (value != Day())
        ValueEdit().SetDay(value);
}

void TOrvDateSpinEdit::StepBy(int64_t count)
{
    TOrvDateEdit& edit = ValueEdit();
    const bool back = count < 0;
    // The inner edit takes int32_t counts, so the size of the step is capped at INT32_MAX and its
    // sign picks Add or Subtract.
    const auto n = int32_t(std::min<int64_t>(back ? -count : count, INT32_MAX));
    switch (fSpinType) {
    case edstDay:
        back ? edit.SubtractDays(n) : edit.AddDays(n);
        break;
    case edstMonth:
        back ? edit.SubtractMonths(n) : edit.AddMonths(n);
        break;
    case edstYear:
        back ? edit.SubtractYears(n) : edit.AddYears(n);
        break;
    }
}

void TOrvDateSpinEdit::Spin(TOrvSpinMove move)
{
    // Text that is no date reads as 0, the readers' empty date: there is nothing to step from.
    if (!Edit()->Null() && AsDateTime() == 0 && !Edit()->text().trimmed().isEmpty())
        return;
    // The page size follows the spin type: with edstMonth and the defaults, Page Down adds 3
    // months.
    const int64_t page = fSpinType == edstDay ? fPageStepDays : fSpinType == edstMonth ? fPageStepMonths : fPageStepYears;
    switch (move) {
    case esmUp:
        StepBy(1);
        break;
    case esmDown:
        StepBy(-1);
        break;
    case esmPageUp:
        // Page Up goes back: StepBy(-7) subtracts 7 days with the default day page.
        StepBy(-page);
        break;
    case esmPageDown:
        StepBy(page);
        break;
    case esmToMax:
    // A date has no bounds here, so Ctrl+Page Up and Ctrl+Page Down do nothing.
    case esmToMin:
        break;
    }
}

} // namespace orv
