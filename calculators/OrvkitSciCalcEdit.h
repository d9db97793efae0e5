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
    Q_PROPERTY(bool FullAccuracy READ FullAccuracy WRITE SetFullAccuracy)
    Q_PROPERTY(bool FullAccuracyEdit READ FullAccuracyEdit WRITE SetFullAccuracyEdit)
    Q_PROPERTY(bool TrimTrailingZeroes READ TrimTrailingZeroes WRITE SetTrimTrailingZeroes)
    Q_PROPERTY(bool ShowThousandSeparators READ ShowThousandSeparators WRITE SetShowThousandSeparators)
public:
    explicit TOrvSciCalcEdit(QWidget* parent = nullptr) : TOrvCalcEditT(parent) {}

    bool SciRange() const { return ValueEdit().SciRange(); }
    void SetSciRange(bool value) { ValueEdit().SetSciRange(value); }
    Extended SciMin() const { return ValueEdit().SciMin(); }
    void SetSciMin(Extended value) { ValueEdit().SetSciMin(value); }
    Extended SciMax() const { return ValueEdit().SciMax(); }
    void SetSciMax(Extended value) { ValueEdit().SetSciMax(value); }
    bool FullAccuracyEdit() const { return ValueEdit().FullAccuracyEdit(); }
    void SetFullAccuracyEdit(bool value) { ValueEdit().SetFullAccuracyEdit(value); }
    bool TrimTrailingZeroes() const { return ValueEdit().TrimTrailingZeroes(); }
    void SetTrimTrailingZeroes(bool value) { ValueEdit().SetTrimTrailingZeroes(value); }

protected:
    bool RunDialog(Extended& value, int32_t left, int32_t top) override;
    QSize CalcWindowSize() const override { return QSize(246, 293); }
    TOrvSeparatorScope PopupSeparators() const override { return TOrvSeparatorScope(false, QChar(), QChar()); }
    void HandDecimals(TOrvCustomCalculator& calculator) const override;
};

} // namespace orv
ORVKIT_EXPORT_END
