/*
 * Declares the currency edit whose button opens the standard calculator. It is built from the
 * calculator edit template over TOrvCurrencyEdit, plus two mixins for custom separators and
 * currency formats that take the class itself as their parameter. AsCurrency and
 * ShowThousandSeparators are marked STORED false, so they are left out when properties are stored.
 */
#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/calculators/OrvkitCalcEditBase.h>
#include <orvkit/calculators/OrvkitCalculator.h>
#include <orvkit/edits/OrvkitCurrEdit.h>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// A currency edit (host currency) with a button that pops up the standard calculator.
/// A result the currency cannot hold is refused with "Invalid Value" and the amount stays.
class TOrvCurrencyCalcEdit : public TOrvCalcEditT<TOrvCurrencyEdit, TOrvCalculator>,
                             public TOrvCustomSeparatorsOfT<TOrvCurrencyCalcEdit>,
                             public TOrvCurrencyFormatsOfT<TOrvCurrencyCalcEdit> {
    Q_OBJECT
    Q_PROPERTY(orv::TOrvCalculator* CalculatorControl READ CalculatorControl WRITE SetCalculatorControl)
    Q_PROPERTY(qint64 AsCurrency READ PeekCurrencyRaw WRITE WriteCurrencyRaw STORED false)
    Q_PROPERTY(bool FullAccuracy READ FullAccuracy WRITE WriteFullAccuracy)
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
    // Only the template base is constructed with the parent; the mixins take no arguments.
    explicit TOrvCurrencyCalcEdit(QWidget* parent = nullptr) : TOrvCalcEditT(parent) {}

protected:
    // Defined in the source file, where it hands the value, position, decimal places and flat
    // style to ExecuteCalcDialog.
    bool RunDialog(Extended& value, int32_t left, int32_t top) override;
    // The fixed pixel size of the popped-up calculator window.
    QSize CalcWindowSize() const override { return QSize(216, 289); }
};

} // namespace orv
ORVKIT_EXPORT_END
