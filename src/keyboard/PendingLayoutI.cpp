// The perform/input mode switch (RBT). Until the keyboard performance is
// built, perform mode only starts the poller timer; what the poller does is
// the keyboard's.
#include "app/MW.h"

namespace {
bool Busy(const MW_MW& w) { return w.noteReading || w.playflag || w.repeatflag; }
}  // namespace

void MW_MW::RBT_Action(fw::RadioButton* c) {
  // Perform mode (0) polls the computer keyboard and locks the text fields;
  // input mode (1) stops the poller and unlocks them.
  const bool perform = c->Index.get() == 0;
  Ti0()->Mode = perform ? 2 : 0;
  EF(0)->Enabled = !perform;
  EF(1)->Enabled = !perform;
  EFC()->Enabled = !perform;
}

void MW_MW::RBT_MouseEnter(fw::RadioButton* c) { (void)c->Index.get(); }

void MW_MW::RBT_MouseExit(fw::RadioButton* c) { (void)c->Index.get(); }

bool MW_MW::RBT_MouseDown(fw::RadioButton* c, int32_t x, int32_t y) {
  // While a score is read or played the mode cannot change.
  return Busy(*this);
}
