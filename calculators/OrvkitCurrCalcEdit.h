#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/calculators/OrvkitCalcEditBase.h>
#include <orvkit/calculators/OrvkitCalculator.h>
#include <orvkit/edits/OrvkitCurrEdit.h>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// A currency edit (host currency) with a button that pops up the standard calculator.
/// A result the currency cannot hold is refused with "Invalid Value" and the amount stays.
class TOrvCurrencyCalcEdit : public TOrvCalcEditT<TOrvCurrencyEdit, TOrvCalculator> {
    Q_OBJECT
    Q_PROPERTY(orv::TOrvCalculator* CalculatorControl READ CalculatorControl WRITE SetCalculatorControl)
    Q_PROPERTY(qint64 AsCurrency READ PeekCurrencyRaw WRITE WriteCurrencyRaw STORED false)
    Q_PROPERTY(bool FullAccuracy READ FullAccuracy WRITE SetFullAccuracy)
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
    explicit TOrvCurrencyCalcEdit(QWidget* parent = nullptr) : TOrvCalcEditT(parent) {}

    TCurrency AsCurrency() { return ValueEdit().AsCurrency(); }
    void SetAsCurrency(TCurrency value) { ValueEdit().SetAsCurrency(value); }
    qint64 PeekCurrencyRaw() { return ValueEdit().PeekCurrencyRaw(); }
    void WriteCurrencyRaw(qint64 value) { ValueEdit().WriteCurrencyRaw(value); }
    TOrvCurrencyFormatType FormatType() const { return ValueEdit().FormatType(); }
    void SetFormatType(TOrvCurrencyFormatType value) { ValueEdit().SetFormatType(value); }
    QString CurrencyStr() const { return ValueEdit().CurrencyStr(); }
    void SetCurrencyStr(const QString& value) { ValueEdit().SetCurrencyStr(value); }
    TCurrencyFormatType CurrencyFormat() const { return ValueEdit().CurrencyFormat(); }
    void SetCurrencyFormat(TCurrencyFormatType value) { ValueEdit().SetCurrencyFormat(value); }
    TNegativeFormatType NegativeFormat() const { return ValueEdit().NegativeFormat(); }
    void SetNegativeFormat(TNegativeFormatType value) { ValueEdit().SetNegativeFormat(value); }
    TOrvSeparatorStyle ThousandSeparators() const { return ValueEdit().ThousandSeparators(); }
    void SetThousandSeparators(TOrvSeparatorStyle value) { ValueEdit().SetThousandSeparators(value); }
    bool CustomSeparators() const { return ValueEdit().CustomSeparators(); }
    void SetCustomSeparators(bool value) { ValueEdit().SetCustomSeparators(value); }
    QChar CustomThousands() const { return ValueEdit().CustomThousands(); }
    void SetCustomThousands(QChar value) { ValueEdit().SetCustomThousands(value); }
    QChar CustomDecimal() const { return ValueEdit().CustomDecimal(); }
    void SetCustomDecimal(QChar value) { ValueEdit().SetCustomDecimal(value); }

protected:
    bool RunDialog(Extended& value, int32_t left, int32_t top) override;
    QSize CalcWindowSize() const override { return QSize(216, 289); }
    TOrvSeparatorScope PopupSeparators() const override
    {
        return TOrvSeparatorScope(CustomSeparators(), CustomThousands(), CustomDecimal());
    }
    void HandDecimals(TOrvCustomCalculator& calculator) const override;
};

} // namespace orv
ORVKIT_EXPORT_END
