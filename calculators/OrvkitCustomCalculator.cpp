/*
 * Implements the value, memory, window and storage handling shared by the float calculator
 * components. PrepareSpin is meant to run before the window shows: it gives the spin edit its
 * look, sets the angle mode and read-only switch, and refreshes the displays. CopyBack runs after
 * the window closes and takes the engine's state back into the fields. LoadFloatKeys and
 * SaveFloatKeys read and write the same key names, and memory travels as text.
 */
#include <orvkit/calculators/OrvkitCustomCalculator.h>

#include <orvkit/calculators/OrvkitCalcSettings.h>
#include <orvkit/calculators/OrvkitCustomCalcForm.h>
#include <orvkit/engines/OrvkitCalcEngine.h>
#include <orvkit/framework/OrvkitColorSets.h>
#include <orvkit/framework/OrvkitUICtrl.h>
#include <orvkit/spin/OrvkitNumSpinEdits.h>

#include <cmath>

namespace orv {

TOrvCustomCalculator::TOrvCustomCalculator(QObject* owner)
    : TOrvCalcComponent(owner), fEngine(std::make_unique<TOrvCalcEngine>())
{
}

TOrvCustomCalculator::~TOrvCustomCalculator() = default;

void TOrvCustomCalculator::SetValue(Extended value)
{
    // Equal values return early, so valueChanged fires only on a real change: setting 2.5 twice
    // emits once.
    if (value == fValue)
        return;
    fValue = value;
    emit valueChanged(static_cast<double>(value));
}

void TOrvCustomCalculator::SetMemory(Extended value)
{
    fMemory = value;
    // Writing CalcMemory here is what sets this setter apart from a plain field write, which is
    // what loading and CopyBack use.
    CalcMemory = value;
}

void TOrvCustomCalculator::PrepareSpin(TOrvCustomCalcForm& form) const
{
    TOrvPosSpinEdit& spin = *form.DPSpin();
    // A UI control, when set, wins; otherwise the spin gets the component's colour set.
    if (UICtrl())
        spin.SetUICtrl(UICtrl());
    else
        spin.SetColorSet(*ColorSet());
    // The angle mode is set before RefreshDisplays, so the angle button shows the component's
    // mode.
    form.CalcEngine().SetAngleMode(fRadians ? amRadians : amDegrees);
    form.RefreshDisplays();
    spin.SetReadOnly(fReadOnlyDecimalPlaces);
}

void TOrvCustomCalculator::CopyBack(TOrvCustomCalcForm& form)
{
    IOrvCalcEngine& e = form.CalcEngine();
    fRadians = e.GetAngleMode() == amRadians;
    // This goes through SetValue rather than the field, so valueChanged fires when the result
    // differs.
    SetValue(e.GetDisplayValue());
    SetValueDisp(e.GetDisplayStr());
    // The field is assigned directly, leaving CalcMemory to the window, whose destructor updates
    // it unless cancelled.
    fMemory = e.GetMemoryValue();
    fDecimalPlaces = e.GetDecimalPlaces();
    fTrimTrailingZeroes = e.GetTrimTrailingZeroes();
    fOperatorSameLine = e.GetOperatorSameLine();
    SetPrefixFunctions(e.GetPrefixFunctions());
    fBinaryPercent = e.GetBinaryPercent();
    SetPrecedence(e.GetPrecedence());
}

void TOrvCustomCalculator::LoadFloatKeys(TOrvStoreCtrl& store)
{
    LoadCommonKeys(store);
    fRadians = store.ReadBool(QStringLiteral("Radians"), fRadians);
    const int32_t places = store.ReadInteger(QStringLiteral("Decimal Places"), fDecimalPlaces);
    // Out-of-range stored values keep the current setting: -1 or 300 leaves 4. Next, memory
    // becomes 0 when LoadMemoryAtStart is off; otherwise it comes from the stored text, with the
    // current memory as the fallback.
    if (places >= 0 && places <= 255)
        fDecimalPlaces = static_cast<uint8_t>(places);
    // A loaded memory goes into the field only: CalcMemory belongs to the dialog routines.
    fMemory = LoadMemoryAtStart()
                  ? StoredTextToFloat(store.ReadString(QStringLiteral("Memory"), QString()), fMemory)
                  : 0;
    fTrimTrailingZeroes = store.ReadBool(QStringLiteral("Trim Trailing Zeroes"), fTrimTrailingZeroes);
    fOperatorSameLine = store.ReadBool(QStringLiteral("Operator Same Line"), fOperatorSameLine);
    fBinaryPercent = store.ReadBool(QStringLiteral("Binary Percent"), fBinaryPercent);
}

void TOrvCustomCalculator::SaveFloatKeys(TOrvStoreCtrl& store)
{
    SaveCommonKeys(store);
    store.WriteBool(QStringLiteral("Radians"), fRadians);
    store.WriteInteger(QStringLiteral("Decimal Places"), fDecimalPlaces);
    // Memory is always written, whatever LoadMemoryAtStart says, as text that StoredTextToFloat
    // reads back.
    store.WriteString(QStringLiteral("Memory"), StoredFloatText(fMemory));
    store.WriteBool(QStringLiteral("Trim Trailing Zeroes"), fTrimTrailingZeroes);
    store.WriteBool(QStringLiteral("Operator Same Line"), fOperatorSameLine);
    store.WriteBool(QStringLiteral("Binary Percent"), fBinaryPercent);
}

} // namespace orv
