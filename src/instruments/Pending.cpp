// Until the instrument catalogue is built, choosing a family or an
// instrument by row changes nothing.
#include "app/MW.h"

void MW_MW::BBI0Action(int32_t) {}
void MW_MW::BBI1Action(int32_t) {}
void MW_MW::BBI2Action(int32_t) {}
void MW_MW::BBI3Action(int32_t) {}
