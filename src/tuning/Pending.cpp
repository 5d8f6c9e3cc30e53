// Until the temperaments are built, choosing one leaves the tuning tables
// as they are.
#include "app/MW.h"

void MW_MW::TempertmentScale() {}
void MW_MW::PythagoScale() {}
void MW_MW::PureScale() {}
void MW_MW::PureScale2() {}
void MW_MW::OldTempertment(int32_t) {}
void MW_MW::HarmonicScale() {}
