// The palette page switch and the note palette (note values, dynamics,
// articulation). Until note entry is built, choosing a note value keeps the
// rest spacing that the palette opened with.
#include "app/MW.h"

namespace {
bool Busy(const MW_MW& w) { return w.noteReading || w.playflag || w.repeatflag; }
}  // namespace

void MW_MW::ChangeBB_Action(fw::BevelButton* c) {
  if (c->Index.get() == 0) {
    NPP()->Value = 0;  // the note palette
    ChangeBB(0)->Value = true;
    ChangeBB(1)->Value = false;
  } else if (c->Index.get() == 1) {
    NPP()->Value = 1;  // the chord panel
    ChangeBB(0)->Value = false;
    ChangeBB(1)->Value = true;
  }
}

void MW_MW::NBB_Open(fw::BevelButton* c) {
  preNBB = 4;  // the quarter note
  noteSpace = 32;
}

void MW_MW::NBB_Action(fw::BevelButton* c) {
  const int32_t index = c->Index.get();
  if (Busy(*this)) return;
  // The previous choice is released before the new one is pressed, so that
  // choosing the current value again leaves it pressed.
  NBB(preNBB)->Value = false;
  NBB(index)->Value = true;
  preNBB = index;
}

void MW_MW::VBB_Open(fw::BevelButton* c) { preVBB = 4; }

void MW_MW::VBB_Action(fw::BevelButton* c) {
  const int32_t index = c->Index.get();
  VBB(preVBB)->Value = false;
  VBB(index)->Value = true;
  preVBB = index;
}

void MW_MW::RBN_Open(fw::RadioButton* c) { tGT = 0.95f; }

void MW_MW::RBN_Action(fw::RadioButton* c) {
  switch (c->Index.get()) {
    case 0: tGT = 0.75f; break;  // staccato
    case 1: tGT = 0.85f; break;  // normal
    case 2: tGT = 0.95f; break;  // legato
    default: break;
  }
}

void MW_MW::RBN_MouseEnter(fw::RadioButton* c) { (void)c->Index.get(); }

void MW_MW::RBN_MouseExit(fw::RadioButton* c) { (void)c->Index.get(); }

bool MW_MW::RBN_MouseDown(fw::RadioButton* c, int32_t x, int32_t y) { return Busy(*this); }

bool MW_MW::RBN_MouseUp(fw::RadioButton* c, int32_t x, int32_t y) {
  (void)c->Index.get();
  return false;
}
