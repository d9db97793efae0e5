/*
 * Duration spin edit: compares bounds with SameFloat and starts with a page step of 3 and wrapping
 * on.
 */
#include <orvkit/spin/OrvkitDurationSpinEdit.h>

#include <orvkit/core/OrvkitMath.h>

namespace orv {

bool TOrvDurationSpinTraits::AtBound(const TEdit& edit, TWide value, TWide bound)
{
    Q_UNUSED(edit);
    // SameFloat tolerates the rounding left by a day-to-hour conversion. The edit is not needed
    // for the comparison.
    return SameFloat(value, bound);
}

TOrvDurationSpinEdit::TOrvDurationSpinEdit(QWidget* parent) : TOrvSpinValueT(parent, kDateSpinEditWidth)
{
    SetPageStep(3);
    SetWrap(true);
}

} // namespace orv
