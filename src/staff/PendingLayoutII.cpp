// The score canvas and its note controls. Until note entry and the bar menu
// are built, clicks on the staff enter no notes and the staff offers no menu.
#include "app/MW.h"

namespace {
[[maybe_unused]] bool Busy(const MW_MW& w) { return w.noteReading || w.playflag || w.repeatflag; }
}  // namespace



