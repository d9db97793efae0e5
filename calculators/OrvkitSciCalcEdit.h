#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/calculators/OrvkitCalcEditBase.h>
#include <orvkit/calculators/OrvkitSciCalculator.h>
#include <orvkit/edits/OrvkitFloatEdit.h>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// A scientific float edit with a button that pops up the scientific calculator (the
/// attached TOrvSciCalculator or ExecuteSciCalcDialog). It has no separators of its own.
class TOrvSciCalcEdit : public TOrvCalcEditT<TOrvSciFloatEdit, TOrvSciCalculator> {
    Q_OBJECT
    Q_PROPERTY(orv::TOrvSciCalculator* CalculatorControl READ CalculatorControl WRITE SetCalculatorControl)
    Q_PROPERTY(bool SciRange READ SciRange WRITE SetSciRange)
    Q_PROPERTY(double SciMin READ SciMin WRITE SetSciMin)
    Q_PROPERTY(double SciMax READ SciMax WRITE SetSciMax)
    Q_PROPERTY(bool FullAccuracy READ FullAccuracy WRITE WriteFullAccuracy)
    Q_PROPERTY(bool FullAccuracyEdit READ FullAccuracyEdit WRITE SetFullAccuracyEdit)
    Q_PROPERTY(bool TrimTrailingZeroes READ TrimTrailingZeroes WRITE SetTrimTrailingZeroes)
    Q_PROPERTY(bool ShowThousandSeparators READ ShowThousandSeparators WRITE SetShowThousandSeparators)
public:
    explicit TOrvSciCalcEdit(QWidget* parent = nullptr) : TOrvCalcEditT(parent) {}

protected:
    bool RunDialog(Extended& value, int32_t left, int32_t top) override;
    QSize CalcWindowSize() const override { return QSize(246, 293); }
};

} // namespace orv
ORVKIT_EXPORT_END
