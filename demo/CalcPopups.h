#pragma once

#include "DemoPage.h"

namespace orv {

class TOrvCalculator;
class TOrvProgCalculator;
class TOrvSciCalculator;

/// The calculator components of the "Calculators" page, for the controls that use them.
struct TCalcPopups {
    TOrvCalculator* OrvCalculator1;
    TOrvSciCalculator* OrvSciCalculator1;
    TOrvProgCalculator* OrvProgCalculator1;
};

/// Puts the three calculator components on the page, with the buttons that pop each of
/// them up centred.
TCalcPopups BuildCalcPopups(QWidget& page, const TDemoShared& shared);

} // namespace orv
