/*
 * Implements the integer calculator component. It keeps a 64-bit value and memory, builds a
 * programmer's calculator window from them, and takes the result back when the window returns
 * true. CalcEngine reloads its own engine from the properties on every call. Memory is stored as
 * decimal text and loaded only when LoadMemoryAtStart allows.
 */
#include <orvkit/calculators/OrvkitProgCalculator.h>

#include <orvkit/calculators/OrvkitCalcDisplay.h>
#include <orvkit/calculators/OrvkitCalcSettings.h>
#include <orvkit/controls/OrvkitComboBox.h>
#include <orvkit/core/OrvkitConvert.h>
#include <orvkit/engines/OrvkitProgCalcEngine.h>

namespace orv {

TOrvProgCalculator::TOrvProgCalculator(QObject* owner)
    : TOrvCalcComponent(owner), fEngine(std::make_unique<TOrvProgCalcEngine>())
{
    // Prefix functions start on for this component.
    SetPrefixFunctions(true);
}

TOrvProgCalculator::~TOrvProgCalculator() = default;

void TOrvProgCalculator::SetValue(int64_t value)
{
    if (value == fValue)
        return;
    fValue = value;
    emit valueChanged(value);
}

void TOrvProgCalculator::SetMemory(int64_t value)
{
    fMemory = value;
    // ProgCalcMemory is written too; loading and RunWindow set only the field.
    ProgCalcMemory = value;
}

TOrvProgCalcEngine& TOrvProgCalculator::CalcEngine()
{
    // Every call re-applies the settings and enters fValue again, overwriting any state left from
    // earlier use of the engine.
    fEngine->SetPrecedence(Precedence());
    fEngine->SetPrefixFunctions(PrefixFunctions());
    fEngine->InputValue(fValue);
    fEngine->SetMemory(fMemory);
    return *fEngine;
}

bool TOrvProgCalculator::RunWindow()
{
    // The steps run in this order: base preparation, engine values, fonts, combo indexes,
    // displays, DressWindow, the start hook, then the modal show.
    auto form = std::make_unique<TOrvProgCalcForm>();
    PrepareWindow(*form);
    IOrvProgCalcEngine& e = form->CalcEngine();
    e.SetPrecedence(Precedence());
    e.InputValue(fValue);
    e.SetMemory(fMemory);
    e.SetPrefixFunctions(PrefixFunctions());
    // Only the family changes to DispFont; size and other font attributes stay.
    for (TOrvCalcDisplay* display : {form->ValueDisplay(), form->MemoryDisplay()}) {
        QFont f = display->font();
        f.setFamily(DispFont());
        display->setFont(f);
    }
    {
        // Set by code, so the digit keys stay as they are until the user picks a base.
        const QSignalBlocker baseBlock(form->BaseCombo());
        const QSignalBlocker bitsBlock(form->BitsCombo());
        // The combo indexes follow the engine's own base and bit size.
        form->BaseCombo()->SetItemIndex(e.GetBaseDisplay());
        form->BitsCombo()->SetItemIndex(e.GetBitSize());
    }
    // This brings both displays in step after the engine took the value and memory.
    form->RefreshDisplays();
    DressWindow(*form);
    // The hook sees the fully prepared form just before it shows.
    if (OnStartCalculator)
        OnStartCalculator(this, *form);
    const bool result = ShowWindow(*form);
    // The last error is copied whether or not the window returned true.
    SetLastError(e.GetLastError());
    // A false result leaves value, memory and settings as they were.
    if (result) {
        SetValue(e.GetDisplayValue());
        SetValueDisp(e.GetDisplayStr());
        // The field only; the form's destructor has already updated ProgCalcMemory.
        fMemory = e.GetMemoryValue();
        SetPrefixFunctions(e.GetPrefixFunctions());
        SetPrecedence(e.GetPrecedence());
    }
    return result;
}

void TOrvProgCalculator::LoadKeys(TOrvStoreCtrl& store)
{
    LoadCommonKeys(store);
    if (!LoadMemoryAtStart()) {
        fMemory = 0;
        return;
    }
    const QString text = store.ReadString(QStringLiteral("Memory"), QString()).trimmed();
    // Only text that passes IsDigitText, with or without one leading minus, is converted: "-42"
    // gives -42, while empty text or "4.2" keeps the current memory.
    if (!text.isEmpty() && (IsDigitText(text) || (text.startsWith(u'-') && IsDigitText(text.mid(1)))))
        fMemory = TextToInt64(text);
}

void TOrvProgCalculator::SaveKeys(TOrvStoreCtrl& store)
{
    SaveCommonKeys(store);
    // Memory is always written, even when LoadMemoryAtStart is off.
    store.WriteString(QStringLiteral("Memory"), Int64ToText(fMemory));
}

} // namespace orv
