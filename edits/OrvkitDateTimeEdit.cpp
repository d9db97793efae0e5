/*
 * Builds the date-time panel from a date edit and a time edit, lays them side by side with a gap,
 * and passes most settings to both through ForBoth. Child changes come back through the handlers
 * set in Connect, which report the part that changed and let fValueNotifier check the combined
 * value. The null state lives in fNull and is pushed into both children; fSettingNull stops their
 * null callbacks from feeding back while that happens. The value is the date edit's day joined
 * with the time edit's time, and the hour, minute and second steps move that whole value.
 */
#include <orvkit/edits/OrvkitDateTimeEdit.h>

#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/datetime/OrvkitDateTime.h>
#include <orvkit/edits/OrvkitChildEvents.h>
#include <orvkit/framework/OrvkitGeometry.h>

#include <cmath>

namespace orv {

TOrvBaseDateTimeEdit::TOrvBaseDateTimeEdit(QWidget* parent)
    : TOrvCustomPanel(parent), fDateEdit(new TOrvDateEdit(this)), fTimeEdit(new TOrvTimeEdit(this))
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(fDateEdit);
    ForBoth([](TOrvBaseEdit& e) {
        e.SetAlignment(taLeftJustify);
        e.SetParentFont(true);
    });
    setTabOrder(fDateEdit, fTimeEdit);
    // Taken before Layout, which fixes the panel to this height while AutoSize is on.
    fAutoHeight = fDateEdit->sizeHint().height();
    Connect(fDateEdit, 0);
    Connect(fTimeEdit, 1);
    // Copies the date edit's colour set into the time edit, so the panel's ColorSet governs both;
    // the panel's own event fires after the copy.
    fDateEdit->OnColorSetChange = [this](QObject*) {
        fTimeEdit->ColorSet().Assign(fDateEdit->ColorSet());
        if (OnColorSetChange)
            OnColorSetChange(this);
    };
    Layout();
}

void TOrvBaseDateTimeEdit::Connect(TOrvBaseEdit* child, uint32_t elementNo)
{
    // Element 0 is the date edit and 1 the time edit; outside loading the notifier also checks
    // whether the combined value changed.
    child->OnChange = [this, elementNo](QObject*) {
        if (OnChange)
            OnChange(this, elementNo);
        emit changed(elementNo);
        if (!Loading())
            fValueNotifier.Check(*this);
    };
    child->OnNullChange = [this](QObject*) { ChildNullChanged(); };
    // Key presses are the date edit's only.
    ForwardChildEvents(*child, *this, elementNo == 0);
}

void TOrvBaseDateTimeEdit::ChildNullChanged()
{
    // Skips callbacks caused by SetNull pushing the state into the children, which would otherwise
    // re-enter SetNull mid-update.
    if (fSettingNull)
        return;
    // Either child null makes the panel null; SetNull then nulls the other child as well.
    const bool null = fDateEdit->Null() || fTimeEdit->Null();
    if (null == fNull)
        return;
    SetNull(null);
}

void TOrvBaseDateTimeEdit::SetNull(bool value)
{
    // Returns only when the panel and both children already agree, so a child out of step is still
    // pushed even when fNull stays the same.
    if (value == fNull && fDateEdit->Null() == value && fTimeEdit->Null() == value)
        return;
    const bool changed = value != fNull;
    {
        const TOrvScopedValue setting(fSettingNull, true);
        fNull = value;
        ForBoth([value](TOrvBaseEdit& e) { e.SetNull(value); });
    }
    // Events fire only when the panel's own state flipped, never while loading.
    if (changed && !Loading()) {
        if (OnNullChange)
            OnNullChange(this);
        emit nullChanged(value);
        fValueNotifier.Check(*this);
    }
}

void TOrvBaseDateTimeEdit::connectNotify(const QMetaMethod& signal)
{
    TOrvCustomPanel::connectNotify(signal);
    fValueNotifier.Watch(*this, signal);
}

int TOrvBaseDateTimeEdit::UsedWidth(const TOrvBaseEdit& edit, const std::optional<int>& width)
{
    constexpr int kDefaultWidth = 71;
    // With no width set, a text measuring 90 gives 90 and one measuring 50 gives 71; a set width
    // of 40 is used as is.
    return width ? *width : std::max(kDefaultWidth, edit.WidthForText(edit.text()));
}

void TOrvBaseDateTimeEdit::Layout()
{
    // Widths and gap as large as an int holds still give a width Qt can take.
    setFixedWidth(ClampCoordinate(int64_t(DateWidth()) + fGap + TimeWidth()));
    // Without AutoSize the height is left free between 0 and the Qt maximum.
    if (fAutoSize) {
        setFixedHeight(fAutoHeight);
    } else {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
    PlaceChildren();
}

void TOrvBaseDateTimeEdit::PlaceChildren()
{
    const int dateWidth = DateWidth();
    PlaceChild(*fDateEdit, QRect(0, 0, dateWidth, height()));
    // The time edit starts after the date width and the gap, e.g. 71 + 5 = 76.
    PlaceChild(*fTimeEdit, QRect(ClampCoordinate(int64_t(dateWidth) + fGap), 0, TimeWidth(), height()));
}

void TOrvBaseDateTimeEdit::resizeEvent(QResizeEvent* e)
{
    TOrvCustomPanel::resizeEvent(e);
    PlaceChildren();
}

void TOrvBaseDateTimeEdit::PanelFontChanged()
{
    TOrvCustomPanel::PanelFontChanged();
    ForBoth([](TOrvBaseEdit& e) { e.SetParentFont(true); });
    if (fAutoSize)
        fAutoHeight = fDateEdit->sizeHint().height();
    Layout();
}

void TOrvBaseDateTimeEdit::SetDateWidth(int value)
{
    // Large values are capped and negative ones ignored; once set, the width no longer follows the
    // text.
    value = std::min(value, int(QWIDGETSIZE_MAX));
    if (value == fDateWidth || value < 0)
        return;
    fDateWidth = value;
    Layout();
}

void TOrvBaseDateTimeEdit::SetTimeWidth(int value)
{
    value = std::min(value, int(QWIDGETSIZE_MAX));
    if (value == fTimeWidth || value < 0)
        return;
    fTimeWidth = value;
    Layout();
}

void TOrvBaseDateTimeEdit::SetGap(int value)
{
    value = std::min(value, int(QWIDGETSIZE_MAX));
    if (value == fGap || value < 0)
        return;
    fGap = value;
    Layout();
}

void TOrvBaseDateTimeEdit::SetAutoSize(bool value)
{
    if (value == fAutoSize)
        return;
    fAutoSize = value;
    if (value)
        fAutoHeight = fDateEdit->sizeHint().height();
    ForBoth([value](TOrvBaseEdit& e) { e.SetAutoSize(value); });
    Layout();
}

void TOrvBaseDateTimeEdit::SetAlignment(TAlignment value)
{
    ForBoth([value](TOrvBaseEdit& e) { e.SetAlignment(value); });
}

void TOrvBaseDateTimeEdit::SetReadOnly(bool value)
{
    ForBoth([value](TOrvBaseEdit& e) { e.SetReadOnly(value); });
}

void TOrvBaseDateTimeEdit::SetTabStop(bool value)
{
    ForBoth([value](TOrvBaseEdit& e) { e.SetTabStop(value); });
}

void TOrvBaseDateTimeEdit::SetNullStr(const QString& value)
{
    ForBoth([&value](TOrvBaseEdit& e) { e.SetNullStr(value); });
}

void TOrvBaseDateTimeEdit::SetAllowKbdNull(bool value)
{
    ForBoth([value](TOrvBaseEdit& e) { e.SetAllowKbdNull(value); });
}

void TOrvBaseDateTimeEdit::SetAutoSelect(bool value)
{
    ForBoth([value](TOrvBaseEdit& e) { e.SetAutoSelect(value); });
}

void TOrvBaseDateTimeEdit::SetAutoSelectClick(bool value)
{
    ForBoth([value](TOrvBaseEdit& e) { e.SetAutoSelectClick(value); });
}

void TOrvBaseDateTimeEdit::SetBlankWhenZero(bool value)
{
    ForBoth([value](TOrvBaseEdit& e) { e.SetBlankWhenZero(value); });
}

void TOrvBaseDateTimeEdit::SetBlankWhenNull(bool value)
{
    ForBoth([value](TOrvBaseEdit& e) { e.SetBlankWhenNull(value); });
}

void TOrvBaseDateTimeEdit::SetBlankWhenFileTimeIsZero(bool value)
{
    // Only the date edit has this switch; turning it off leaves the time edit's BlankWhenZero as
    // it was.
    fDateEdit->SetBlankWhenFileTimeIsZero(value);
    if (value)
        fTimeEdit->SetBlankWhenZero(true);
}

void TOrvBaseDateTimeEdit::SetIgnoreConvertError(bool value)
{
    ForBoth([value](TOrvBaseEdit& e) { e.SetIgnoreConvertError(value); });
}

void TOrvBaseDateTimeEdit::SetUICtrl(TOrvUICtrl* value)
{
    ForBoth([value](TOrvBaseEdit& e) { e.SetUICtrl(value); });
}

void TOrvBaseDateTimeEdit::SetUIUsage(TOrvUIUsageTypes value)
{
    ForBoth([value](TOrvBaseEdit& e) { e.SetUIUsage(value); });
}

TDateTime TOrvBaseDateTimeEdit::AsDateTime() const
{
    return ComposeDateTime(fDateEdit->Date(), fTimeEdit->Time());
}

void TOrvBaseDateTimeEdit::SetAsDateTime(TDateTime value)
{
    // Written so that NaN fails the test and is ignored, like any day before MinDateDay or after
    // MaxDateDay.
    if (!(value >= MinDateDay && value < MaxDateDay + 1.0))
        return;
    // Any value up to 1601-01-01 becomes exactly that day at midnight, e.g. 1500-06-01 12:00, so
    // both parts can show blank.
    if (fDateEdit->BlankWhenFileTimeIsZero() && value <= TOrvDateEdit::FileTimeZeroDate)
        value = TOrvDateEdit::FileTimeZeroDate;
    // An equal value still clears the null state.
    if (value == AsDateTime() && !fNull)
        return;
    // The null state is left first, then the date edit keeps the whole day and the time edit the
    // time of day.
    SetNull(false);
    fDateEdit->SetDate(value);
    fTimeEdit->SetTime(TimeOfDay(value));
}

bool TOrvBaseDateTimeEdit::Focused() const
{
    return fDateEdit->hasFocus() || fTimeEdit->hasFocus();
}

void TOrvBaseDateTimeEdit::Now()
{
    SetNull(false);
    fDateEdit->Today();
    fTimeEdit->Now();
}

void TOrvBaseDateTimeEdit::Clear()
{
    ForBoth([](TOrvBaseEdit& e) { e.Clear(); });
}

void TOrvBaseDateTimeEdit::AddHours(Extended count)
{
    // Goes through SetAsDateTime, so 23:30 plus one hour gives 00:30 on the next day.
    SetAsDateTime(TimeAddHours(AsDateTime(), double(count)));
}

void TOrvBaseDateTimeEdit::AddMinutes(Extended count)
{
    SetAsDateTime(TimeAddMinutes(AsDateTime(), double(count)));
}

void TOrvBaseDateTimeEdit::AddSeconds(Extended count)
{
    SetAsDateTime(TimeAddSeconds(AsDateTime(), double(count)));
}

} // namespace orv
