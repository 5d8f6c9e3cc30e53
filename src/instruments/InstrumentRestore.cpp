// Restoring a stored instrument choice: the score readers restore the score
// picker and the preferences loader the performance picker, each with its
// family method and then at once its instrument method. Nothing here raises
// an event: the methods do the handlers' work themselves. The family method
// alone refills the instrument rows and leaves the instrument button's
// caption and the note player as they were; the instrument method that
// follows completes the choice.
#include "instruments/InstrumentPickers.h"

using namespace instruments;

void MW_MW::BBI0Action(int32_t family) {
  Picker p = ScorePicker(*this);
  ShowFamily(p, family);
}

void MW_MW::BBI1Action(int32_t instrument) {
  Picker p = ScorePicker(*this);
  ShowInstrument(*this, p, instrument);
}

void MW_MW::BBI2Action(int32_t family) {
  Picker p = PerformancePicker(*this);
  ShowFamily(p, family);
}

void MW_MW::BBI3Action(int32_t instrument) {
  Picker p = PerformancePicker(*this);
  ShowInstrument(*this, p, instrument);
}
