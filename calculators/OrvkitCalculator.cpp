/*
 * Runs the standard calculator for the TOrvCalculator component. Configure copies the component's
 * format settings, value and memory into an engine. CalcEngine applies them, with the angle mode,
 * to the component's own engine. RunWindow builds a window and configures its engine, fonts and
 * spin, then shows it. If the window is accepted, it copies the result and the user's separator
 * choices back. LoadKeys and SaveKeys keep three more flags beside the float keys.
 */
#include <orvkit/calculators/OrvkitCalculator.h>

#include <orvkit/calculators/OrvkitCalcDisplay.h>
#include <orvkit/engines/OrvkitCalcEngine.h>

#include <memory>

namespace orv {

TOrvCalculator::TOrvCalculator(QObject* owner) : TOrvCustomCalculator(owner) {}

TOrvCalculator::~TOrvCalculator() = default;

void TOrvCalculator::Configure(IOrvCalcEngine& e) const
{
    e.SetPrecedence(Precedence());
    e.SetDecimalPlaces(DecimalPlaces());
    e.SetTrimTrailingZeroes(TrimTrailingZeroes());
    e.SetOperatorSameLine(OperatorSameLine());
    e.SetThousandsSeparators(fShowThousandsSeparators);
    e.SetLakhFormatting(fLakhFormatting);
    e.SetPrefixFunctions(PrefixFunctions());
    e.SetBinaryPercent(BinaryPercent());
    e.InputValue(Value());
    e.SetMemory(Memory());
}

TOrvCalcEngine& TOrvCalculator::CalcEngine()
{
    TOrvCalcEngine& e = OwnEngine();
    Configure(e);
    // Only this engine takes the angle mode from Radians; RunWindow leaves the window engine's
    // angle mode alone.
    e.SetAngleMode(Radians() ? amRadians : amDegrees);
    return e;
}

bool TOrvCalculator::RunWindow()
{
    auto form = std::make_unique<TOrvCalcForm>();
    PrepareWindow(*form);
    if (fStayOnTop)
        form->StayOnTop(true);
    form->setWindowTitle(Title());
    Configure(form->CalcEngine());
    for (TOrvCalcDisplay* display : {form->ValueDisplay(), form->MemoryDisplay()}) {
        QFont f = display->font();
        f.setFamily(DispFont());
        display->setFont(f);
    }
    PrepareSpin(*form);
    DressWindow(*form);
    form->SetHideFnBtns(SmallCalc());
    // Called last, so the handler sees the finished window and may change it.
    if (OnStartCalculator)
        OnStartCalculator(this, *form);
    const bool result = ShowWindow(*form);
    // The engine's error is kept even when the window was cancelled.
    SetLastError(form->CalcEngine().GetLastError());
    if (result) {
        CopyBack(*form);
        const IOrvCalcEngine& e = form->CalcEngine();
        fShowThousandsSeparators = e.GetThousandsSeparators();
        fLakhFormatting = e.GetLakhFormatting();
    }
    return result;
}

void TOrvCalculator::LoadKeys(TOrvStoreCtrl& store)
{
    LoadFloatKeys(store);
    fShowThousandsSeparators = store.ReadBool(QStringLiteral("Show Thousands Separators"), fShowThousandsSeparators);
    fLakhFormatting = store.ReadBool(QStringLiteral("Lakh Formatting"), fLakhFormatting);
    fStayOnTop = store.ReadBool(QStringLiteral("Stay On Top"), fStayOnTop);
}

void TOrvCalculator::SaveKeys(TOrvStoreCtrl& store)
{
    SaveFloatKeys(store);
    store.WriteBool(QStringLiteral("Show Thousands Separators"), fShowThousandsSeparators);
    store.WriteBool(QStringLiteral("Lakh Formatting"), fLakhFormatting);
    store.WriteBool(QStringLiteral("Stay On Top"), fStayOnTop);
}

} // namespace orv
