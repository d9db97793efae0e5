/*
 * Runs the standard and scientific calculator dialogs modally for a single value, through one
 * template that both entry points share. The template swaps in the caller's display font, reads
 * the unit's calc settings, seeds the engine's angle mode and memory from them, and types the
 * value into the engine. After the window closes it writes the angle mode and memory back with
 * WriteCalcSettings. The shorter overloads pass -1 for both coordinates and an empty font.
 */
#include <orvkit/calculators/OrvkitCalcDialogs.h>

#include <orvkit/calculators/OrvkitCalcForm.h>
#include <orvkit/calculators/OrvkitCalcSettings.h>
#include <orvkit/calculators/OrvkitSciCalcForm.h>
#include <orvkit/core/OrvkitFormatSettings.h>
#include <orvkit/core/OrvkitGuards.h>
#include <orvkit/engines/OrvkitCalcEngine.h>

#include <memory>

namespace orv {

namespace {

// readFirst reads the settings before the form is constructed (the scientific case) rather than
// after it.
template <class Form>
bool RunCalcDialog(bool readFirst, const QString& title, Extended& value, int32_t left, int32_t top,
                   const QString& dispFont, uint8_t decimals, bool flat)
{
    // The guard puts CalcDispFont back when the function leaves, by return or by exception, so the
    // caller's font lasts for this dialog only.
    const TOrvScopedValue<QString> fontGuard(CalcDispFont);
    if (!dispFont.isEmpty())
        CalcDispFont = dispFont;
    if (readFirst)
        ReadCalcSettings();
    auto form = std::make_unique<Form>();
    if (!readFirst)
        ReadCalcSettings();
    IOrvCalcEngine& engine = form->CalcEngine();
    engine.SetAngleMode(CalcRadians ? amRadians : amDegrees);
    engine.SetMemory(CalcMemory);
    // -1 keeps the form's own coordinate. For example, (-1, 300) moves the form vertically only.
    if (left != -1)
        form->move(left, form->y());
    if (top != -1)
        form->move(form->x(), top);
    form->setWindowTitle(title);
    engine.SetDecimalPlaces(decimals);
    form->RefreshDisplays();
    // The value goes in as typed text, so the engine parses it just as it parses user input.
    engine.InputString(CalcInputText(value));
    form->SetCalcFlat(flat);
    form->exec();

    // value changes only on acceptance, while the angle mode and memory are saved either way.
    const bool result = !form->Cancelled && !form->ShowsError();
    if (result)
        value = engine.GetDisplayValue();
    CalcRadians = engine.GetAngleMode() == amRadians;
    CalcMemory = engine.GetMemoryValue();
    WriteCalcSettings();
    return result;
}

} // namespace

// Only '.' is swapped for the locale separator: "1.5" becomes "1,5" under a comma separator.
QString CalcInputText(Extended value)
{
    QString text = StoredFloatText(value);
    text.replace(u'.', FormatSettings.DecimalSeparator);
    return text;
}

bool ExecuteCalcDialog(const QString& title, Extended& value, int32_t left, int32_t top, const QString& dispFont,
                       uint8_t decimals, bool flat)
{
    return RunCalcDialog<TOrvCalcForm>(false, title, value, left, top, dispFont, decimals, flat);
}

bool ExecuteCalcDialog(const QString& title, Extended& value, uint8_t decimals, bool flat)
{
    return ExecuteCalcDialog(title, value, -1, -1, QString(), decimals, flat);
}

bool ExecuteCalcDialog(const QString& title, Extended& value, int32_t left, int32_t top, uint8_t decimals, bool flat)
{
    return ExecuteCalcDialog(title, value, left, top, QString(), decimals, flat);
}

bool ExecuteSciCalcDialog(const QString& title, Extended& value, int32_t left, int32_t top, const QString& dispFont,
                          uint8_t decimals, bool flat)
{
    return RunCalcDialog<TOrvSciCalcForm>(true, title, value, left, top, dispFont, decimals, flat);
}

bool ExecuteSciCalcDialog(const QString& title, Extended& value, uint8_t decimals, bool flat)
{
    return ExecuteSciCalcDialog(title, value, -1, -1, QString(), decimals, flat);
}

bool ExecuteSciCalcDialog(const QString& title, Extended& value, int32_t left, int32_t top, uint8_t decimals,
                          bool flat)
{
    return ExecuteSciCalcDialog(title, value, left, top, QString(), decimals, flat);
}

} // namespace orv
