/*
 * Declares the standard calculator edit as a concrete instance of the calculator-edit template,
 * over a float edit and TOrvCalculator, together with the custom-separator mixin. It publishes the
 * float edit's formatting and separator properties to the meta-object system. It overrides two
 * hooks: the fallback dialog and the size of the popup window.
 */
#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/calculators/OrvkitCalcEditBase.h>
#include <orvkit/calculators/OrvkitCalculator.h>
#include <orvkit/edits/OrvkitFloatEdit.h>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// A float edit with a button that pops up the standard calculator (the attached
/// TOrvCalculator or ExecuteCalcDialog). The edit's custom separators are in force while
/// the calculator shows.
class TOrvCalcEdit : public TOrvCalcEditT<TOrvFloatEdit, TOrvCalculator>,
                     public TOrvCustomSeparatorsOfT<TOrvCalcEdit> {
    Q_OBJECT
    Q_PROPERTY(orv::TOrvCalculator* CalculatorControl READ CalculatorControl WRITE SetCalculatorControl)
    Q_PROPERTY(bool FullAccuracy READ FullAccuracy WRITE WriteFullAccuracy)
    Q_PROPERTY(bool FullAccuracyEdit READ FullAccuracyEdit WRITE SetFullAccuracyEdit)
    Q_PROPERTY(bool TrimTrailingZeroes READ TrimTrailingZeroes WRITE SetTrimTrailingZeroes)
    Q_PROPERTY(orv::NumEditEnums::TOrvSeparatorStyle ThousandSeparators READ ThousandSeparators WRITE SetThousandSeparators)
    Q_PROPERTY(bool ShowThousandSeparators READ ShowThousandSeparators WRITE SetShowThousandSeparators STORED false)
    Q_PROPERTY(bool ZeroPad READ ZeroPad WRITE SetZeroPad)
    Q_PROPERTY(bool AllowNegInput READ AllowNegInput WRITE SetAllowNegInput)
    Q_PROPERTY(bool NegAsBrackets READ NegAsBrackets WRITE SetNegAsBrackets)
    Q_PROPERTY(bool LakhFormatting READ LakhFormatting WRITE SetLakhFormatting)
    Q_PROPERTY(bool CustomSeparators READ CustomSeparators WRITE SetCustomSeparators)
    Q_PROPERTY(QChar CustomThousands READ CustomThousands WRITE SetCustomThousands)
    Q_PROPERTY(QChar CustomDecimal READ CustomDecimal WRITE SetCustomDecimal)
public:
    explicit TOrvCalcEdit(QWidget* parent = nullptr) : TOrvCalcEditT(parent) {}

protected:
    // Called only when no calculator component is attached. left and top are both -1 when the
    // window is to be centred.
    bool RunDialog(Extended& value, int32_t left, int32_t top) override;
    // Used to place the popup beside the edit. For example, with an edit whose bottom is at y=900
    // on a 1080-high screen, 900+289 overflows the screen, so the window opens above the edit
    // instead.
    QSize CalcWindowSize() const override { return QSize(216, 289); }
};

} // namespace orv
ORVKIT_EXPORT_END
