/*
 * Binds the currency spin edit's exact raw-currency API to float Qt properties. Each property
 * write converts the double through TCurrency::FromFloat inside WriteCurrency, so a conversion or
 * setter exception is logged as a warning instead of leaving the property write.
 */
#include <orvkit/spin/OrvkitCurrSpinEdit.h>

#include <orvkit/framework/OrvkitKeys.h>

#include <QtDebug>

namespace orv {

TOrvCurrencySpinEdit::TOrvCurrencySpinEdit(QWidget* parent) : TOrvSpinValueT(parent)
{
    // Bounds and steps are given in raw units, so 100 * Scale is the amount 100.
    SetMax(TCurrency::FromRaw(100 * TCurrency::Scale));
    SetStep(TCurrency::FromRaw(TCurrency::Scale));
    SetPageStep(TCurrency::FromRaw(10 * TCurrency::Scale));
}

void TOrvCurrencySpinEdit::EditKeyDown(uint16_t& key, TShiftState shift)
{
    // Ctrl+Up and Ctrl+Down skip the spin base class and go to the edit-button panel, so they
    // never step; when read-only they are swallowed.
    if ((key == VK_UP || key == VK_DOWN) && shift.testFlag(ssCtrl)) {
        if (!ReadOnly())
            TOrvEditBtnPanel::EditKeyDown(key, shift);
        return;
    }
    TOrvSpinValueT::EditKeyDown(key, shift);
}

double TOrvCurrencySpinEdit::PeekAmount()
{
    // Clamps the typed raw amount to [Min, Max] here instead of calling Value(); a typed 150 with
    // Max 100 reports 100.
    const int64_t raw = ClampSpinValue<int64_t>(ValueEdit().PeekCurrencyRaw(), Min().Raw, Max().Raw);
    return double(CurrencyToFloat(TCurrency::FromRaw(raw)));
}

void TOrvCurrencySpinEdit::ReportWriteFailure(const std::exception& e) const
{
    qWarning("%s %s: %s", metaObject()->className(), qPrintable(objectName()), e.what());
}

template <typename F>
void TOrvCurrencySpinEdit::WriteCurrency(double value, F&& write)
{
    // Both FromFloat and the setter run inside the try, so either one's exception is caught.
    try {
        write(TCurrency::FromFloat(value));
    } catch (const std::exception& e) {
        ReportWriteFailure(e);
    }
}

void TOrvCurrencySpinEdit::WriteAmount(double value)
{
    WriteCurrency(value, [this](TCurrency amount) { SetValue(amount); });
}

void TOrvCurrencySpinEdit::WriteMin(double value)
{
    WriteCurrency(value, [this](TCurrency amount) { SetMin(amount); });
}

void TOrvCurrencySpinEdit::WriteMax(double value)
{
    WriteCurrency(value, [this](TCurrency amount) { SetMax(amount); });
}

void TOrvCurrencySpinEdit::WriteStep(double value)
{
    WriteCurrency(value, [this](TCurrency amount) { SetStep(amount); });
}

void TOrvCurrencySpinEdit::WritePageStep(double value)
{
    WriteCurrency(value, [this](TCurrency amount) { SetPageStep(amount); });
}

} // namespace orv
