/*
 * Implements a time combo box that holds a time of day in fTime, its hour, minute, second and
 * millisecond parts, and a null flag. It also holds a list of times from a start to an end time by
 * a fixed interval, along with the edit text. Setters store the time, split it into parts, select
 * the nearest list item with value signals held, show the formatted text and report a possible
 * change. Getters first read the edit text back, so text typed but not yet confirmed counts.
 * Leaving the control runs the shared exit steps through TOrvTimeComboExit, where snapping to the
 * nearest list item takes the place of the bounds check.
 */
#include <orvkit/controls/OrvkitTimeComboBox.h>

#include <orvkit/core/OrvkitConvert.h>
#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/core/OrvkitFormatSettings.h>
#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/datetime/OrvkitDateFormat.h>
#include <orvkit/datetime/OrvkitDateText.h>
#include <orvkit/datetime/OrvkitDateTime.h>
#include <orvkit/framework/OrvkitEditRules.h>

#include <QCoreApplication>
#include <cmath>

namespace orv {

namespace {

// Minutes per step, indexed by the interval value; SetTimeInterval rejects anything outside
// ti5min..ti2hr before indexing.
constexpr int32_t kIntervalMinutes[] = {5, 10, 15, 20, 30, 60, 120};

constexpr const char* kFormatOnlyCustom =
    QT_TRANSLATE_NOOP("OrvkitTimeComboBox", "Format can only be changed for FormatType = edfCustom");

/// A stepped time wrapped into the day; exactly 1 stays.
TDateTime WrapIntoDay(TDateTime value)
{
    double whole = 0;
    const double fraction = std::modf(value, &whole);
    // A negative step keeps its negative fraction, so 1 is added. For example, -0.25 becomes 0.75
    // (18:00), and 1.5 becomes 0.5 (12:00).
    if (value < 0)
        return fraction + 1;
    if (value > 1)
        return fraction;
    return value;
}

} // namespace

/// The exit steps of the time combo box, for RunValueExit: adjusting to the list takes
/// the place of the bounds check.
class TOrvTimeComboExit final : public IOrvExitSteps {
public:
    // Holds a reference to the combo box and is built on the stack for a single DoExit call.
    explicit TOrvTimeComboExit(TOrvTimeComboBox& combo) : fCombo(combo) {}

    bool HasExitStart() const override { return bool(fCombo.OnExitStart); }
    void FireExitStart(QString& text, bool& furtherChecking) override
    {
        fCombo.OnExitStart(&fCombo, text, furtherChecking);
    }
    QString LastText() const override { return fCombo.currentText(); }
    void SetText(const QString& text) override { fCombo.ShowText(text); }
    QString GetText() override { return fCombo.currentText(); }
    bool BlankIsNull() const override { return fCombo.EffectiveBlanks().BlankIsNull; }
    void MakeNull() override
    {
        // Directly: no OnNullChange and nothing shown.
        fCombo.fNull = true;
        fCombo.fShownText.clear();
    }
    bool IgnoreConvertError() const override { return fCombo.fIgnoreConvertError; }
    void SetCheckForErrors(bool value) override { fCombo.fCheckForErrors = value; }
    void ConvertText() override { fCombo.ReadBack(); }
    bool HasConvertErrorHandler() const override { return bool(fCombo.OnConvertError); }
    void FireConvertError(const QString& text) override
    {
        fCombo.OnConvertError(&fCombo, text);
        // The handler and the signal both fire, one after the other.
        emit fCombo.convertError(text);
    }
    void Refocus() override { fCombo.setFocus(Qt::OtherFocusReason); }
    void DoDisplay() override { fCombo.ShowTime(); }
    // Validation here means snapping to the list, switched by fAdjustTimeOnExit; ValidateBounds
    // calls AdjustTime.
    bool ValidationOn() const override { return fCombo.fAdjustTimeOnExit; }
    void ValidateBounds() override { fCombo.AdjustTime(); }

private:
    TOrvTimeComboBox& fCombo;
};

TOrvTimeComboBox::TOrvTimeComboBox(QWidget* parent)
    : TOrvCustomComboBox(parent), fTime(TimeOfDay(NowDateTime())), fFormat(FormatSettings.ShortTimeFormat)
{
    // Only the time list is built here; FillItems is what puts item texts into the combo box.
    fList = MakeTimeList(fStartTime, fEndTime, int32_t(fInterval));
    SplitParts();
    ShowTime();
}

TOrvBlankSettings TOrvTimeComboBox::EffectiveBlanks() const
{
    const TOrvBlankSettings own{fNullStr, fBlankWhenNull, fBlankWhenZero, BlankIsNull(), true};
    // The control's own blank settings are passed to the base, which works out the effective ones
    // for the btDate kind.
    return TOrvCustomComboBox::EffectiveBlanks(btDate, own);
}

QString TOrvTimeComboBox::Picture() const
{
    // The short and long types read the global format settings on every call; only the custom type
    // uses fFormat.
    switch (fFormatType) {
    case etfShortTime:
        return FormatSettings.ShortTimeFormat;
    case etfLongTime:
        return FormatSettings.LongTimeFormat;
    case etfCustom:
        break;
    }
    return fFormat;
}

QString TOrvTimeComboBox::FormatTime(TDateTime value) const
{
    // GlobalBlankWhenZero takes this control's setting only while TimeToFormatText runs and is
    // restored afterwards.
    const TOrvScopedValue blank(GlobalBlankWhenZero, EffectiveBlanks().BlankWhenZero);
    return TimeToFormatText(Picture(), value);
}

void TOrvTimeComboBox::ShowTime()
{
    QString text;
    if (fNull) {
        text = NullDisplayText(EffectiveBlanks());
        // While null there is no last-shown text, so the recorded text is cleared.
        fShownText.clear();
    } else {
        try {
            text = FormatTime(fTime);
        } catch (...) {
            // If formatting fails, the control takes the focus and the exception goes on to the
            // caller, leaving fShownText and the shown text unchanged.
            setFocus(Qt::OtherFocusReason);
            throw;
        }
        fShownText = text;
    }
    ShowText(text);
}

void TOrvTimeComboBox::ReadBack()
{
    const QString text = currentText();
    // A null control, or an empty text with BlankWhenZero on, reads back as time 0.
    if (fNull || (text.isEmpty() && EffectiveBlanks().BlankWhenZero)) {
        fTime = 0;
    } else if (fShownText.isNull() || text != fShownText) {
        // The text last shown for the time would only read back rounded.
        try {
            // Date errors are raised only as fCheckForErrors says, and only during this parse.
            const TOrvScopedValue raise(GlobalRaiseDateErrors, fCheckForErrors);
            fTime = TextToTime(text, false);
        } catch (...) {
            setFocus(Qt::OtherFocusReason);
            throw;
        }
        // A null string means no text is recorded, so the next read parses the text again.
        fShownText = QString();
    }
    // The parts are split again in every case, including after a reset to 0.
    SplitParts();
}

void TOrvTimeComboBox::SplitParts()
{
    SplitTime(fTime, fHour, fMinute, fSecond, fMillisecond);
}

void TOrvTimeComboBox::SelectNearest()
{
    // No item is selected before LoadedOnce is true.
    if (!LoadedOnce())
        return;
    // The selected item's text passes through the edit part before the time's own text
    // is shown again; the value has not changed meanwhile.
    const auto hold = HoldValueSignal();
    SelectIndex(fList.Nearest(fTime));
}

TDateTime TOrvTimeComboBox::Time()
{
    ReadBack();
    return fTime;
}

void TOrvTimeComboBox::TakeTime(TDateTime value)
{
    fTime = value;
    // fTime is stored before SetNull, so leaving null shows the new time rather than the old one.
    SetNull(false);
    SplitParts();
    SelectNearest();
    ShowTime();
    ValueMayHaveChanged();
}

void TOrvTimeComboBox::SetTime(TDateTime value)
{
    // Outside the dates there is no time to show.
    if (!(value > MinDateDay - 1.0 && value < MaxDateDay + 1.0) || (value == fTime && !fNull))
        return;
    TakeTime(value);
}

void TOrvTimeComboBox::SetAsDateTime(TDateTime value)
{
    // Non-finite values are ignored, and TimeOfDay drops the date part.
    if (std::isfinite(value))
        SetTime(TimeOfDay(value));
}

uint16_t TOrvTimeComboBox::Hour()
{
    // Reading the edit text back can raise an exception when the typed text does not parse.
    ReadBack();
    return fHour;
}

uint16_t TOrvTimeComboBox::Minute()
{
    ReadBack();
    return fMinute;
}

uint16_t TOrvTimeComboBox::Second()
{
    ReadBack();
    return fSecond;
}

uint16_t TOrvTimeComboBox::Millisecond()
{
    ReadBack();
    return fMillisecond;
}

void TOrvTimeComboBox::SetPart(uint16_t& part, uint16_t value, bool select)
{
    if (part == value && !fNull)
        return;
    uint16_t parts[] = {fHour, fMinute, fSecond, fMillisecond};
    // The index is the part's offset from fHour, so part must be one of the four part fields, laid
    // out in the order hour, minute, second, millisecond.
    parts[&part - &fHour] = value;
    // Raises before anything changes.
    const TDateTime time = MakeTime(parts[0], parts[1], parts[2], parts[3]);
    part = value;
    fTime = time;
    SetNull(false);
    // Only a millisecond change skips reselecting the list item.
    if (select)
        SelectNearest();
    ShowTime();
    ValueMayHaveChanged();
}

void TOrvTimeComboBox::SetHour(uint16_t value)
{
    SetPart(fHour, value, true);
}

void TOrvTimeComboBox::SetMinute(uint16_t value)
{
    SetPart(fMinute, value, true);
}

void TOrvTimeComboBox::SetSecond(uint16_t value)
{
    SetPart(fSecond, value, true);
}

void TOrvTimeComboBox::SetMillisecond(uint16_t value)
{
    SetPart(fMillisecond, value, false);
}

void TOrvTimeComboBox::SetStartTime(TDateTime value)
{
    // Non-finite or unchanged values are ignored; any accepted change rebuilds the list.
    if (!std::isfinite(value) || value == fStartTime)
        return;
    fStartTime = value;
    FillItems();
}

void TOrvTimeComboBox::SetEndTime(TDateTime value)
{
    if (!std::isfinite(value) || value == fEndTime)
        return;
    fEndTime = value;
    FillItems();
}

void TOrvTimeComboBox::SetTimeInterval(TOrvTimeInterval value)
{
    if (value == fTimeInterval || value < ti5min || value > ti2hr)
        return;
    fTimeInterval = value;
    fInterval = kIntervalMinutes[value];
    FillItems();
}

void TOrvTimeComboBox::SetFormatType(TOrvTimeFormatType value)
{
    if (value == fFormatType || value < etfShortTime || value > etfCustom)
        return;
    fFormatType = value;
    // Non-custom types copy their picture into fFormat, so a later switch to custom starts from
    // that picture.
    if (value != etfCustom)
        fFormat = Picture();
    FillItems();
    ShowTime();
}

void TOrvTimeComboBox::SetFormat(const QString& value)
{
    if (value == fFormat)
        return;
    if (fFormatType != etfCustom) {
        // At design time a warning is shown; at run time the value is silently ignored.
        if (Designing())
            ShowWarningBox(this, QCoreApplication::translate("OrvkitTimeComboBox", kFormatOnlyCustom));
        return;
    }
    fFormat = value;
    FillItems();
    ShowTime();
}

void TOrvTimeComboBox::SetNumericOnly(bool value)
{
    // A read-only control keeps its current setting.
    if (!ReadOnly())
        fNumericOnly = value;
}

void TOrvTimeComboBox::SetNull(bool value)
{
    if (value == fNull)
        return;
    fNull = value;
    // The new text is shown before the handler and the signal run.
    ShowTime();
    if (OnNullChange)
        OnNullChange(this);
    emit nullChanged(fNull);
    ValueMayHaveChanged();
}

void TOrvTimeComboBox::SetNullStr(const QString& value)
{
    if (value == fNullStr)
        return;
    fNullStr = value;
    ShowTime();
}

void TOrvTimeComboBox::SetBlankWhenNull(bool value)
{
    if (value == fBlankWhenNull)
        return;
    fBlankWhenNull = value;
    ShowTime();
}

void TOrvTimeComboBox::SetBlankWhenZero(bool value)
{
    if (value == fBlankWhenZero)
        return;
    fBlankWhenZero = value;
    // Shown items follow the switch as well as the time.
    if (LoadedOnce())
        FillItems();
    ShowTime();
}

void TOrvTimeComboBox::Now()
{
    SetTime(TimeOfDay(NowDateTime()));
}

void TOrvTimeComboBox::AdjustTime()
{
    ReadBack();
    // A negative index or a null time leaves the time unchanged.
    const int32_t nearest = fList.Nearest(fTime);
    if (nearest >= 0 && !fNull)
        TakeTime(fList.ItemTime(nearest));
}

void TOrvTimeComboBox::StepTime(TDateTime value)
{
    if (!std::isfinite(value))
        return;
    // Stepping skips the null check and the notice from SetNull.
    fTime = WrapIntoDay(value);
    SplitParts();
    SelectNearest();
    ShowTime();
    ValueMayHaveChanged();
}

void TOrvTimeComboBox::AddHours(Extended hours)
{
    // The step starts from the read-back text and wraps into the day. For example, 23:00 plus 2
    // hours is about 1.0417, which becomes about 0.0417 (01:00).
    StepTime(TimeAddHours(Time(), double(hours)));
}

void TOrvTimeComboBox::SubtractHours(Extended hours)
{
    StepTime(TimeSubHours(Time(), double(hours)));
}

void TOrvTimeComboBox::AddMinutes(Extended minutes)
{
    StepTime(TimeAddMinutes(Time(), double(minutes)));
}

void TOrvTimeComboBox::SubtractMinutes(Extended minutes)
{
    StepTime(TimeSubMinutes(Time(), double(minutes)));
}

void TOrvTimeComboBox::AddSeconds(Extended seconds)
{
    StepTime(TimeAddSeconds(Time(), double(seconds)));
}

void TOrvTimeComboBox::SubtractSeconds(Extended seconds)
{
    StepTime(TimeSubSeconds(Time(), double(seconds)));
}

bool TOrvTimeComboBox::IsValidChar(QChar key)
{
    // Without the numeric-only rule, every character from the space upward is accepted.
    if (!fNumericOnly)
        return key.unicode() >= 32;
    // The colon is always accepted, as well as the locale's time and decimal separators.
    return (key >= u'0' && key <= u'9') || key == u':' || key == FormatSettings.TimeSeparator ||
           key == FormatSettings.DecimalSeparator;
}

void TOrvTimeComboBox::FillItems()
{
    fList = MakeTimeList(fStartTime, fEndTime, int32_t(fInterval));
    QStringList items;
    items.reserve(fList.Count);
    for (int32_t i = 0; i < fList.Count; ++i)
        items.append(FormatTime(fList.ItemTime(i)));
    ReplaceItems(items);
    SelectNearest();
    // After the items are replaced, the nearest item is selected and the time's own text is shown
    // again.
    ShowTime();
}

void TOrvTimeComboBox::SelectionTaken()
{
    // A read-only combo box shows its time again over the item put back.
    if (ReadOnly()) {
        ShowTime();
        return;
    }
    // Reading back a picked item never raises date errors, since these texts were formatted by
    // this control.
    const TOrvScopedValue quiet(fCheckForErrors, false);
    ReadBack();
}

void TOrvTimeComboBox::DoExit()
{
    TOrvTimeComboExit steps(*this);
    try {
        // When RunValueExit returns false, the exit ends here, without the base exit or a change
        // notice.
        if (!RunValueExit(steps))
            return;
    } catch (const std::exception& e) {
        // Nobody handles the failure: report it, and keep the focus so the text can be
        // put right.
        TOrvCustomComboBox::ReportError(e);
        setFocus(Qt::OtherFocusReason);
        emit convertError(currentText());
        return;
    }
    ValueMayHaveChanged();
    fConvertOK = true;
    // Only a successful exit reports a change, marks the conversion as done and continues with the
    // base exit.
    TOrvCustomComboBox::DoExit();
}

void TOrvTimeComboBox::ReportError(const std::exception& error)
{
    // A handler takes the place of the base report; the signal is emitted in both cases.
    if (!OnConvertError) {
        TOrvCustomComboBox::ReportError(error);
    } else {
        OnConvertError(this, currentText());
    }
    emit convertError(currentText());
}

} // namespace orv
