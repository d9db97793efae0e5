/*
 * Supplies the standard calculator dialog that the edit falls back on when no calculator component
 * is attached.
 */
#include <orvkit/calculators/OrvkitCalcEdit.h>

namespace orv {

bool TOrvCalcEdit::RunDialog(Extended& value, int32_t left, int32_t top)
{
    return ExecuteCalcDialog(CalcTitle(), value, left, top, DecimalPlaces(), FlatCalc());
}

} // namespace orv
