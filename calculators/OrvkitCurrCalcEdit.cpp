/*
 * Opens the standard calculator dialog with this edit's title, decimal places and flat style.
 */
#include <orvkit/calculators/OrvkitCurrCalcEdit.h>

namespace orv {

bool TOrvCurrencyCalcEdit::RunDialog(Extended& value, int32_t left, int32_t top)
{
    return ExecuteCalcDialog(CalcTitle(), value, left, top, DecimalPlaces(), FlatCalc());
}

} // namespace orv
