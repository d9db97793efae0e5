/*
 * Ties the scientific calculator component to its calculator engine, its window and its stored
 * settings. CalcEngine rewrites the component's own engine from the current properties on every
 * call, always with scientific notation on. RunWindow builds a form and copies the same settings
 * into the form's engine, then the display font. It then lets OnStartCalculator adjust the
 * prepared form, shows it and copies the result back only when the window returns true. LoadKeys
 * and SaveKeys store the range flag and both limits under fixed key names after the float keys.
 */
#include <orvkit/calculators/OrvkitSciCalculator.h>

#include <orvkit/calculators/OrvkitCalcDisplay.h>
#include <orvkit/calculators/OrvkitCalcSettings.h>
#include <orvkit/core/OrvkitMath.h>
#include <orvkit/engines/OrvkitCalcEngine.h>

#include <memory>

namespace orv {

TOrvSciCalculator::TOrvSciCalculator(QObject* owner) : TOrvCustomCalculator(owner) {}

TOrvSciCalculator::~TOrvSciCalculator() = default;

void TOrvSciCalculator::SetSciMin(Extended value)
{
    // When DifferentFloat finds the two values equal, the stored Extended stays as it was. So a
    // double read from SciMinAsDouble and written back does not replace the extended-precision
    // original.
    if (DifferentFloat(value, fSciMin))
        fSciMin = value;
}

void TOrvSciCalculator::SetSciMax(Extended value)
{
    if (DifferentFloat(value, fSciMax))
        fSciMax = value;
}

TOrvCalcEngine& TOrvSciCalculator::CalcEngine()
{
    // Each call pushes every setting again, so the returned engine matches the properties as they
    // are now. It also loads the current Value and Memory.
    TOrvCalcEngine& e = OwnEngine();
    e.SetPrecedence(Precedence());
    e.SetDecimalPlaces(DecimalPlaces());
    e.SetTrimTrailingZeroes(TrimTrailingZeroes());
    e.SetOperatorSameLine(OperatorSameLine());
    e.SetPrefixFunctions(PrefixFunctions());
    e.SetBinaryPercent(BinaryPercent());
    e.InputValue(Value());
    e.SetMemory(Memory());
    e.SetSciUsage(true);
    e.SetSciRange(fSciRange);
    e.SetSciMax(fSciMax);
    e.SetSciMin(fSciMin);
    // The angle mode comes only from Radians(): amRadians when true, amDegrees otherwise.
    e.SetAngleMode(Radians() ? amRadians : amDegrees);
    return e;
}

bool TOrvSciCalculator::RunWindow()
{
    // The form lives only for this call. Anything read from it, including the engine's last error
    // and the CopyBack values, must be taken before the return.
    auto form = std::make_unique<TOrvSciCalcForm>();
    PrepareWindow(*form);
    // This reference points into the form's own engine, not the component's, so it is valid only
    // while the form exists.
    IOrvCalcEngine& e = form->CalcEngine();
    e.SetPrecedence(Precedence());
    e.SetSciRange(fSciRange);
    e.SetSciMin(fSciMin);
    e.SetSciMax(fSciMax);
    e.SetDecimalPlaces(DecimalPlaces());
    e.SetTrimTrailingZeroes(TrimTrailingZeroes());
    e.SetOperatorSameLine(OperatorSameLine());
    e.SetPrefixFunctions(PrefixFunctions());
    e.SetBinaryPercent(BinaryPercent());
    e.InputValue(Value());
    e.SetMemory(Memory());
    // The stored font is the one the window shows, as with the standard component.
    for (TOrvCalcDisplay* display : {form->ValueDisplay(), form->MemoryDisplay()}) {
        QFont f = display->font();
        f.setFamily(DispFont());
        display->setFont(f);
    }
    // Spin preparation and dressing come before the start hook, so the handler sees the finished
    // form and may still change it before it shows.
    PrepareSpin(*form);
    DressWindow(*form);
    if (OnStartCalculator)
        OnStartCalculator(this, *form);
    const bool result = ShowWindow(*form);
    // The last error is recorded whether the window was accepted or cancelled, but values are
    // copied back only on acceptance.
    SetLastError(e.GetLastError());
    if (result)
        CopyBack(*form);
    return result;
}

void TOrvSciCalculator::LoadKeys(TOrvStoreCtrl& store)
{
    LoadFloatKeys(store);
    // Each stored value falls back to the current field when its key is absent. Stored limits are
    // assigned directly and do not pass through the tolerance check of SetSciMin or SetSciMax.
    fSciRange = store.ReadBool(QStringLiteral("SciRange"), fSciRange);
    fSciMax = StoredTextToFloat(store.ReadString(QStringLiteral("SciMax"), QString()), fSciMax);
    fSciMin = StoredTextToFloat(store.ReadString(QStringLiteral("SciMin"), QString()), fSciMin);
}

void TOrvSciCalculator::SaveKeys(TOrvStoreCtrl& store)
{
    SaveFloatKeys(store);
    // These key names must match the ones LoadKeys reads, or saved limits are never loaded again.
    store.WriteBool(QStringLiteral("SciRange"), fSciRange);
    store.WriteString(QStringLiteral("SciMax"), StoredFloatText(fSciMax));
    store.WriteString(QStringLiteral("SciMin"), StoredFloatText(fSciMin));
}

} // namespace orv
