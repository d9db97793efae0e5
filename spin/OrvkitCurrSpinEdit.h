#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/edits/OrvkitCurrEdit.h>
#include <orvkit/spin/OrvkitSpinEdit.h>

#include <limits>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// The currency spin edit steps on the count of ten-thousandths: every sum is formed in
/// 128 bits, so it has room for the carry before it is clamped, and 0.0100 stepped three
/// times is exactly 0.0300.
struct TOrvCurrencySpinTraits {
    using TEdit = TOrvCurrencyEdit;
    using TValue = int64_t;
    using TWide = __int128;
    using TStep = int64_t;
    static constexpr TWide kLowest = std::numeric_limits<int64_t>::min();
    static constexpr TWide kHighest = std::numeric_limits<int64_t>::max();
    static TWide Read(TEdit& edit) { return edit.AsCurrency().Raw; }
    static void Write(TEdit& edit, TWide value) { edit.SetAsCurrency(TCurrency::FromRaw(int64_t(value))); }
};

/// The spin edit for money amounts: a currency edit (host currency) with the up and down
/// buttons, 0 within [0, 100] at start, steps of 1 and 10. The Qt properties give the
/// amounts as floats; the C++ ones are exact.
class TOrvCurrencySpinEdit : public TOrvSpinValueT<TOrvCurrencySpinTraits>,
                             public TOrvCustomSeparatorsOfT<TOrvCurrencySpinEdit>,
                             public TOrvCurrencyFormatsOfT<TOrvCurrencySpinEdit> {
    Q_OBJECT
    Q_PROPERTY(double Value READ PeekAmount WRITE WriteAmount NOTIFY valueChanged USER true)
    Q_PROPERTY(double Min READ MinAmount WRITE WriteMin)
    Q_PROPERTY(double Max READ MaxAmount WRITE WriteMax)
    Q_PROPERTY(double Step READ StepAmount WRITE WriteStep)
    Q_PROPERTY(double PageStep READ PageStepAmount WRITE WritePageStep)
    Q_PROPERTY(bool Wrap READ Wrap WRITE SetWrap)
    Q_PROPERTY(int DecimalPlaces READ DecimalPlaces WRITE SetDecimalPlaces)
    Q_PROPERTY(orv::CurrencyEnums::TOrvCurrencyFormatType FormatType READ FormatType WRITE SetFormatType)
    Q_PROPERTY(QString CurrencyStr READ CurrencyStr WRITE SetCurrencyStr)
    Q_PROPERTY(orv::CurrencyEnums::TCurrencyFormatType CurrencyFormat READ CurrencyFormat WRITE SetCurrencyFormat)
    Q_PROPERTY(orv::CurrencyEnums::TNegativeFormatType NegativeFormat READ NegativeFormat WRITE SetNegativeFormat)
    Q_PROPERTY(orv::NumEditEnums::TOrvSeparatorStyle ThousandSeparators READ ThousandSeparators WRITE SetThousandSeparators)
    Q_PROPERTY(bool ShowThousandSeparators READ ShowThousandSeparators WRITE SetShowThousandSeparators STORED false)
    Q_PROPERTY(bool CustomSeparators READ CustomSeparators WRITE SetCustomSeparators)
    Q_PROPERTY(QChar CustomThousands READ CustomThousands WRITE SetCustomThousands)
    Q_PROPERTY(QChar CustomDecimal READ CustomDecimal WRITE SetCustomDecimal)
public:
    explicit TOrvCurrencySpinEdit(QWidget* parent = nullptr);

    /// Reading converts the text and writes a bound back over an amount outside the bounds.
    TCurrency Value() { return TCurrency::FromRaw(TOrvSpinValueT::Value()); }
    void SetValue(TCurrency value) { TOrvSpinValueT::SetValue(value.Raw); }
    TCurrency AsCurrency() { return Value(); }
    void SetAsCurrency(TCurrency value) { SetValue(value); }
    /// Setting a bound drags the amount and the other bound along.
    TCurrency Min() const { return TCurrency::FromRaw(TOrvSpinValueT::Min()); }
    void SetMin(TCurrency value) { TOrvSpinValueT::SetMin(value.Raw); }
    TCurrency Max() const { return TCurrency::FromRaw(TOrvSpinValueT::Max()); }
    void SetMax(TCurrency value) { TOrvSpinValueT::SetMax(value.Raw); }
    TCurrency Step() const { return TCurrency::FromRaw(TOrvSpinValueT::Step()); }
    void SetStep(TCurrency value) { TOrvSpinValueT::SetStep(value.Raw); }
    TCurrency PageStep() const { return TCurrency::FromRaw(TOrvSpinValueT::PageStep()); }
    void SetPageStep(TCurrency value) { TOrvSpinValueT::SetPageStep(value.Raw); }

    // The Qt properties: an amount that is no currency is reported and changes nothing.
    double PeekAmount();
    void WriteAmount(double value);
    double MinAmount() const { return double(CurrencyToFloat(Min())); }
    void WriteMin(double value);
    double MaxAmount() const { return double(CurrencyToFloat(Max())); }
    void WriteMax(double value);
    double StepAmount() const { return double(CurrencyToFloat(Step())); }
    void WriteStep(double value);
    double PageStepAmount() const { return double(CurrencyToFloat(PageStep())); }
    void WritePageStep(double value);

protected:
    /// With Ctrl held only the page keys act: Ctrl+Up and Ctrl+Down do not step.
    void EditKeyDown(uint16_t& key, TShiftState shift) override;

signals:
    /// The amount changed, by stepping, typing or code; typed amounts come clamped.
    void valueChanged(double value);

private:
    /// Runs a Qt property write with the float amount as a currency, reporting an amount
    /// that is no currency, or a text that does not convert, instead of raising.
    template <typename F>
    void WriteCurrency(double value, F&& write);
    void ReportWriteFailure(const std::exception& e) const;
};

} // namespace orv
ORVKIT_EXPORT_END
