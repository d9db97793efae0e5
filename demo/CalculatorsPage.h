#pragma once

#include <orvkit/demo/CalcPopups.h>
#include <orvkit/demo/DemoPage.h>

namespace orv {

class TOrvCalcEdit;
class TOrvCurrencyCalcEdit;
class TOrvSciCalcEdit;

/// The calculator edits of the "Calculators" page, for their start values.
struct TCalcEditsPage {
    TOrvCalcEdit* OrvCalcEdit1 = nullptr;
    TOrvCurrencyCalcEdit* OrvCurrencyCalcEdit1 = nullptr;
    TOrvSciCalcEdit* OrvSciCalcEdit1 = nullptr;
};

/// Puts the calculator edits (popping up the page's components) and the expression edits
/// on the "Calculators" page: an advanced expression shown as written, a read-only result
/// that "Evaluate" fills from it, and an edit that shows the value of what is typed; the
/// calculator edits and the first and third expression edits are items of the state control.
TCalcEditsPage BuildCalculatorsPage(QWidget& page, const TDemoShared& shared, const TCalcPopups& calcs);

/// The start values: random amounts for the calculator edits.
void PrepareCalculatorsPage(const TCalcEditsPage& edits, const TDemoRandom& random);

} // namespace orv
