/*
 * Shows a fraction as a numerator integer edit stacked over a separating line and a positive
 * denominator edit, all held by a panel that takes no focus itself. Settings go to both edits
 * through ForBoth, and the edits' handlers, wired up in Connect and the constructor, feed the
 * panel's own events and signals. The panel's null flag is kept as the OR of the two edits' null
 * states. Value checks go through fValueNotifier, and are held back while loading or while
 * SetAsFraction writes both parts. Layout splits the panel's height between the two edits and the
 * line.
 */
#include <orvkit/edits/OrvkitFractionEdit.h>

#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/core/OrvkitFpu.h>
#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/edits/OrvkitChildEvents.h>
#include <orvkit/edits/OrvkitFractEditRules.h>
#include <orvkit/edits/OrvkitNumEditRules.h>

#include <QEvent>
#include <algorithm>
#include <limits>

namespace orv {

namespace {

constexpr int kDefaultWidth = 71;
constexpr int kDefaultEditHeight = 21;
constexpr int kMaxLineWidth = 100;

/// An edit's value as a 32-bit integer, saturated.
int32_t Saturated(int64_t value)
{
    // Example: a typed 5000000000 reads as 2147483647, and -5000000000 reads as -2147483648.
    return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

/// An edit's value when it lies within the bounds, else the bounds message.
int64_t PartWithin(int64_t value, int64_t lower, int64_t upper)
{
    // Raises EConvertError with the bound as text, so a caller gets the same message the numeric
    // edits give on leaving a field.
    if (value < lower)
        throw EConvertError(BoundsMessage(evtBelowLower, QString::number(lower)));
    if (value > upper)
        throw EConvertError(BoundsMessage(evtAboveUpper, QString::number(upper)));
    return value;
}

} // namespace

// The fixed geometry below is only a starting point: with the default line width of 2 the panel is
// 71 by 46, the line sits at y 22 and the denominator edit at y 25, and Layout then recomputes all
// of it.
TOrvFractionEdit::TOrvFractionEdit(QWidget* parent)
    : TOrvCustomPanel(parent), fNumeratorEdit(new TOrvIntEdit(this)), fSepLine(new TOrvHLine(this)),
      fDenominatorEdit(new TOrvPosEdit(this))
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(fNumeratorEdit);
    fNumeratorEdit->setObjectName(QStringLiteral("NumeratorEdit"));
    fSepLine->setObjectName(QStringLiteral("SepLine"));
    fDenominatorEdit->setObjectName(QStringLiteral("DenominatorEdit"));
    ForBoth([](TOrvPosEdit& e) {
        e.SetAlignment(taRightJustify);
        e.SetParentFont(true);
        // A typed part outside the fraction's fields is reported on leaving it, as a bound.
        e.SetBoundsEnabled(true);
        // Both parts are capped at INT32_MAX; the numerator below gets INT32_MIN, and the
        // denominator gets 1, so it can never be typed as 0 or negative.
        e.SetBoundUpper(INT32_MAX);
    });
    fNumeratorEdit->SetBoundLower(INT32_MIN);
    fDenominatorEdit->SetBoundLower(1);
    // Starting the denominator at 1 keeps a fresh panel's AsFraction clear of the zero-denominator
    // raise.
    fDenominatorEdit->SetAsInteger(1);
    setTabOrder(fNumeratorEdit, fDenominatorEdit);
    fNumeratorEdit->setGeometry(0, 0, kDefaultWidth, kDefaultEditHeight);
    fSepLine->setGeometry(0, kDefaultEditHeight + 1, kDefaultWidth, fLineWidth);
    fDenominatorEdit->setGeometry(0, kDefaultEditHeight + fLineWidth + 2, kDefaultWidth, kDefaultEditHeight);
    resize(kDefaultWidth, 2 * kDefaultEditHeight + fLineWidth + 2);
    Connect(*fNumeratorEdit, 0);
    Connect(*fDenominatorEdit, 1);
    // The denominator is bounded to 1 or more, so the numerator's sign is the fraction's sign, and
    // the panel forwards that edit's sign change as its own.
    fNumeratorEdit->OnSignChange = [this](QObject*) {
        if (!Loading() && OnSignChange)
            OnSignChange(this);
    };
    fNumeratorEdit->OnColorSetChange = [this](QObject*) {
        // The denominator edit takes a copy of the numerator edit's set, which is how SetColorSet
        // reaches both edits.
        fDenominatorEdit->ColorSet().Assign(fNumeratorEdit->ColorSet());
        UpdateLineColor();
        if (!Loading() && OnColorSetChange)
            OnColorSetChange(this);
    };
    UpdateLineColor();
    Layout();
}

TOrvFractionEdit::~TOrvFractionEdit()
{
    // The handlers capture this, so they are cleared here, while the panel is still whole, before
    // the child edits are destroyed.
    ForBoth([](TOrvPosEdit& e) {
        ReleaseChildEvents(e);
        e.OnChange = nullptr;
        e.OnNullChange = nullptr;
        e.OnSignChange = nullptr;
        e.OnColorSetChange = nullptr;
    });
    if (fUICtrl)
        fUICtrl->RemoveFromNotifyList(this);
}

void TOrvFractionEdit::Connect(TOrvPosEdit& edit, uint32_t elementNo)
{
    ForwardChildEvents(edit, *this, true);
    // Reports in a fixed order: the OnChange callback, then the changed signal, then the value
    // check. elementNo is 0 for the numerator edit and 1 for the denominator edit.
    edit.OnChange = [this, elementNo](QObject*) {
        if (OnChange)
            OnChange(this, elementNo);
        emit changed(elementNo);
        ValueMayHaveChanged();
    };
    edit.OnNullChange = [this](QObject*) { EditNullChanged(); };
}

void TOrvFractionEdit::ValueMayHaveChanged()
{
    // Skipped while loading, and while SetAsFraction is writing both parts, so that a two-part
    // write makes one check.
    if (!Loading() && !fSettingValue)
        fValueNotifier.Check(*this);
}

void TOrvFractionEdit::connectNotify(const QMetaMethod& signal)
{
    TOrvCustomPanel::connectNotify(signal);
    fValueNotifier.Watch(*this, signal);
}

void TOrvFractionEdit::EditNullChanged()
{
    // Set by SetNull, so its writes to each edit do not report one at a time; SetNull reports once
    // itself.
    if (fSettingNull)
        return;
    const bool null = fNumeratorEdit->Null() || fDenominatorEdit->Null();
    // Only a change of the OR counts: if the numerator edit is null and the denominator edit is
    // then typed into, the panel stays null and nothing is reported.
    if (null == fNull)
        return;
    fNull = null;
    if (Loading())
        return;
    if (OnNullChange)
        OnNullChange(this);
    emit nullChanged(null);
    ValueMayHaveChanged();
}

void TOrvFractionEdit::SetNull(bool value)
{
    // Returns early only when the panel flag and both edits already agree; if one edit differs,
    // the value is still pushed to both, but nothing is reported unless the panel flag changes.
    if (value == fNull && fNumeratorEdit->Null() == value && fDenominatorEdit->Null() == value)
        return;
    const bool changed = value != fNull;
    {
        const TOrvScopedValue setting(fSettingNull, true);
        fNull = value;
        ForBoth([value](TOrvPosEdit& e) { e.SetNull(value); });
    }
    if (changed && !Loading()) {
        if (OnNullChange)
            OnNullChange(this);
        emit nullChanged(value);
        ValueMayHaveChanged();
    }
}

int32_t TOrvFractionEdit::Numerator() const
{
    return Saturated(fNumeratorEdit->AsInt64());
}

void TOrvFractionEdit::SetNumerator(int32_t value)
{
    // A value written into a null panel makes the whole panel non-null first.
    SetNull(false);
    fNumeratorEdit->SetAsInt64(value);
}

int32_t TOrvFractionEdit::Denominator() const
{
    return Saturated(fDenominatorEdit->AsInt64());
}

void TOrvFractionEdit::SetDenominator(int32_t value)
{
    // Matches the denominator edit's lower bound of 1.
    if (value <= 0)
        return;
    SetNull(false);
    fDenominatorEdit->SetAsInt64(value);
}

Extended TOrvFractionEdit::AsFloat() const
{
    const TOrvFpuCheck fpu;
    // Reads both parts unbounded, unlike AsFraction, so a part beyond 32 bits still divides as it
    // was typed.
    return fpu.Checked(Extended(fNumeratorEdit->AsInt64()) / Extended(fDenominatorEdit->AsInt64()));
}

void TOrvFractionEdit::SetAsFloat(Extended value)
{
    SetAsFraction(FloatToFittingFraction(value));
}

double TOrvFractionEdit::ReadAsFloat() const
{
    try {
        return double(AsFloat());
    } catch (const std::exception&) {
        return 0;
    }
}

TOrvFraction TOrvFractionEdit::AsFraction() const
{
    // The zero check comes before the range check, so a denominator of 0 raises its own message;
    // -3 raises the below-lower message with a bound of 1.
    const int64_t numerator = PartWithin(fNumeratorEdit->AsInt64(), INT32_MIN, INT32_MAX);
    const int64_t denominator = fDenominatorEdit->AsInt64();
    if (denominator == 0)
        RaiseZeroDenominator();
    return MakeFraction(int32_t(numerator), uint32_t(PartWithin(denominator, 1, kMaxPanelDenominator)));
}

void TOrvFractionEdit::SetAsFraction(const TOrvFraction& value)
{
    // Everything is validated before any write, so a rejected fraction leaves both edits
    // unchanged.
    if (value.Denominator == 0)
        RaiseZeroDenominator();
    PartWithin(value.Denominator, 1, kMaxPanelDenominator);
    // Writing the fraction the panel already shows fires no change events.
    if (!fNull && fNumeratorEdit->AsInt64() == value.Numerator && fDenominatorEdit->AsInt64() == value.Denominator)
        return;
    {
        // One value change, not one per part.
        const TOrvScopedValue setting(fSettingValue, true);
        // The edits' OnChange callbacks and changed signals still fire for each part; only the
        // value check waits for the line after this block.
        SetNull(false);
        fNumeratorEdit->SetAsInt64(value.Numerator);
        fDenominatorEdit->SetAsInt64(value.Denominator);
    }
    ValueMayHaveChanged();
}

QString TOrvFractionEdit::AsString() const
{
    return FractionToText(AsFraction());
}

void TOrvFractionEdit::SetAsString(const QString& value)
{
    SetAsFraction(TextToFraction(value));
}

void TOrvFractionEdit::Add(const TOrvFraction& f)
{
    // Reading goes through AsFraction, so a part out of range raises before the operation, and the
    // result is checked again by SetAsFraction.
    SetAsFraction(AddFractions(AsFraction(), f));
}

void TOrvFractionEdit::Subtract(const TOrvFraction& f)
{
    SetAsFraction(SubtractFractions(AsFraction(), f));
}

void TOrvFractionEdit::Multiply(const TOrvFraction& f)
{
    SetAsFraction(MultiplyFractions(AsFraction(), f));
}

void TOrvFractionEdit::Divide(const TOrvFraction& f)
{
    SetAsFraction(DivideFractions(AsFraction(), f));
}

void TOrvFractionEdit::Invert()
{
    SetAsFraction(InvertFraction(AsFraction()));
}

void TOrvFractionEdit::Reduce()
{
    SetAsFraction(ReduceFraction(AsFraction()));
}

void TOrvFractionEdit::Clear()
{
    ForBoth([](TOrvPosEdit& e) { e.Clear(); });
}

bool TOrvFractionEdit::Focused() const
{
    // The panel's focus policy is NoFocus, so only the edits can hold the focus.
    return fNumeratorEdit->hasFocus() || fDenominatorEdit->hasFocus();
}

void TOrvFractionEdit::SetAutoSize(bool value)
{
    if (value == fAutoSize)
        return;
    fAutoSize = value;
    ForBoth([value](TOrvPosEdit& e) { e.SetAutoSize(value); });
    Layout();
}

void TOrvFractionEdit::SetLineWidth(int value)
{
    // Example: without AutoSize, going from 2 to 5 turns a height of 46 into 49; with AutoSize,
    // Layout sets the fixed height instead.
    value = std::clamp(value, 0, kMaxLineWidth);
    if (value == fLineWidth)
        return;
    const int difference = value - fLineWidth;
    fLineWidth = value;
    if (!fAutoSize)
        resize(width(), std::max(0, height() + difference));
    Layout();
}

void TOrvFractionEdit::SetColorLine(TColor value)
{
    if (value == fColorLine)
        return;
    fColorLine = value;
    UpdateLineColor();
}

void TOrvFractionEdit::UpdateLineColor()
{
    // While disabled, the line takes its colour from the numerator edit's effective colour set, so
    // it matches the edits' disabled borders.
    fSepLine->SetLineColor(isEnabled() ? fColorLine : fNumeratorEdit->EffectiveColorSet().BorderDisabledColor());
}

void TOrvFractionEdit::SetAlignment(TAlignment value)
{
    ForBoth([value](TOrvPosEdit& e) { e.SetAlignment(value); });
}

void TOrvFractionEdit::SetReadOnly(bool value)
{
    ForBoth([value](TOrvPosEdit& e) { e.SetReadOnly(value); });
}

void TOrvFractionEdit::SetTabStop(bool value)
{
    ForBoth([value](TOrvPosEdit& e) { e.SetTabStop(value); });
}

void TOrvFractionEdit::SetBlankWhenZero(bool value)
{
    ForBoth([value](TOrvPosEdit& e) { e.SetBlankWhenZero(value); });
}

void TOrvFractionEdit::SetBlankWhenNull(bool value)
{
    ForBoth([value](TOrvPosEdit& e) { e.SetBlankWhenNull(value); });
}

void TOrvFractionEdit::SetBlankIsNull(bool value)
{
    ForBoth([value](TOrvPosEdit& e) { e.SetBlankIsNull(value); });
}

void TOrvFractionEdit::SetAllowKbdNull(bool value)
{
    ForBoth([value](TOrvPosEdit& e) { e.SetAllowKbdNull(value); });
}

void TOrvFractionEdit::SetAutoSelect(bool value)
{
    ForBoth([value](TOrvPosEdit& e) { e.SetAutoSelect(value); });
}

void TOrvFractionEdit::SetAutoSelectClick(bool value)
{
    ForBoth([value](TOrvPosEdit& e) { e.SetAutoSelectClick(value); });
}

void TOrvFractionEdit::SetNullStr(const QString& value)
{
    ForBoth([&value](TOrvPosEdit& e) { e.SetNullStr(value); });
}

void TOrvFractionEdit::SetUICtrl(TOrvUICtrl* value)
{
    Reattach(*this, fUICtrl, value);
    ForBoth([value](TOrvPosEdit& e) { e.SetUICtrl(value); });
    // The line's disabled colour depends on the edits' colour sets, which a new UI control can
    // change.
    UpdateLineColor();
}

void TOrvFractionEdit::SetUIUsage(TOrvUIUsageTypes value)
{
    ForBoth([value](TOrvPosEdit& e) { e.SetUIUsage(value); });
    UpdateLineColor();
}

void TOrvFractionEdit::SetColorSet(const TOrvEditColorSet& value)
{
    // The numerator edit's change handler copies the set on to the denominator edit.
    fNumeratorEdit->ColorSet().Assign(value);
}

void TOrvFractionEdit::Notification(QObject* component, TOperation operation)
{
    TOrvCustomPanel::Notification(component, operation);
    // Forgets the UI control when it is removed, so the destructor does not reach into a control
    // that is gone.
    if (operation == opRemove && component == fUICtrl.data())
        fUICtrl = nullptr;
}

void TOrvFractionEdit::UpdateColorSet()
{
    ForBoth([](TOrvPosEdit& e) { e.UpdateColorSet(); });
    UpdateLineColor();
}

void TOrvFractionEdit::Redraw()
{
    ForBoth([](TOrvPosEdit& e) { e.Redraw(); });
    UpdateLineColor();
}

void TOrvFractionEdit::Display()
{
    ForBoth([](TOrvPosEdit& e) { e.Display(); });
}

void TOrvFractionEdit::Layout()
{
    // setFixedHeight can lead back here through resizeEvent, and this guard stops the recursion.
    if (fInLayout)
        return;
    const TOrvScopedValue inLayout(fInLayout, true);
    if (fAutoSize) {
        const int editHeight = std::max(kDefaultEditHeight, fNumeratorEdit->sizeHint().height());
        // Example: a size hint of 24 gives 2 * 24 + 2 + 2 = 52 with the default line width.
        setFixedHeight(2 * editHeight + fLineWidth + 2);
    } else {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
    // Example: a height of 53 with a line width of 2 gives (53 - 4) / 2 = 24 per edit, with the
    // line at y 25, the denominator at y 28, and one leftover pixel at the bottom.
    const int editHeight = std::max(0, (height() - fLineWidth - 2) / 2);
    fNumeratorEdit->setGeometry(0, 0, width(), editHeight);
    fSepLine->setGeometry(0, editHeight + 1, width(), fLineWidth);
    fDenominatorEdit->setGeometry(0, editHeight + fLineWidth + 2, width(), editHeight);
}

void TOrvFractionEdit::resizeEvent(QResizeEvent* e)
{
    TOrvCustomPanel::resizeEvent(e);
    // While loading, layout waits for Loaded, which lays out once at the end.
    if (!Loading())
        Layout();
}

void TOrvFractionEdit::changeEvent(QEvent* e)
{
    TOrvCustomPanel::changeEvent(e);
    if (e->type() == QEvent::EnabledChange)
        UpdateLineColor();
}

void TOrvFractionEdit::PanelFontChanged()
{
    TOrvCustomPanel::PanelFontChanged();
    ForBoth([](TOrvPosEdit& e) {
        // Turned off and on again so each edit picks up the panel's new font.
        e.SetParentFont(false);
        e.SetParentFont(true);
    });
    Layout();
}

void TOrvFractionEdit::Loaded()
{
    TOrvCustomPanel::Loaded();
    Layout();
}

} // namespace orv
