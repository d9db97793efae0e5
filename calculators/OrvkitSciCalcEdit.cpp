/*
 * Runs ExecuteSciCalcDialog with this edit's title, position, decimal places and flat style.
 */
#include <orvkit/calculators/OrvkitSciCalcEdit.h>

namespace orv {

bool TOrvSciCalcEdit::RunDialog(Extended& value, int32_t left, int32_t top)
{
    return ExecuteSciCalcDialog(CalcTitle(), value, left, top, DecimalPlaces(), FlatCalc());
}

} // namespace orv
