// The perform and input modes, chosen with the radio buttons RBT: perform
// mode (member 0) lets the computer keyboard play and locks the title,
// comment and chord-progression fields; input mode (member 1) stops the
// keyboard poller, unlocks the fields, and makes the on-screen piano write
// notes. The mode is the buttons' Value; nothing else keeps it.
#include "app/MW.h"

void MW_MW::RBT_Action(fw::RadioButton* c) {
  switch (c->Index.get()) {
    case 0:
      Ti0()->Mode = 2;
      EF(0)->Enabled = false;
      EF(1)->Enabled = false;
      EFC()->Enabled = false;
      break;
    case 1:
      Ti0()->Mode = 0;
      EF(0)->Enabled = true;
      EF(1)->Enabled = true;
      EFC()->Enabled = true;
      break;
    default:
      break;
  }
}

void MW_MW::RBT_MouseEnter(fw::RadioButton* c) {}

void MW_MW::RBT_MouseExit(fw::RadioButton* c) {}

bool MW_MW::RBT_MouseDown(fw::RadioButton* c, int32_t x, int32_t y) {
  // While a score is read or played the mode cannot change.
  return Busy();
}
