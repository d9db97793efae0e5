#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/calculators/OrvkitCustomCalcForm.h>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// The scientific calculator window: the standard grid with a seventh column, wider digit
/// keys, and hyperbolic, base-2 logarithm and exponent keys. Results outside 0.0001 to
/// 1000000 show in scientific notation.
class TOrvSciCalcForm : public TOrvCustomCalcForm {
    Q_OBJECT
public:
    explicit TOrvSciCalcForm(QWidget* parent = nullptr);

    void RedrawCalc() override;
};

} // namespace orv
ORVKIT_EXPORT_END
