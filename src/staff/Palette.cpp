// The note-entry palette: the page buttons of the input page panel, the
// note-value, dynamics and articulation buttons. The choices live in the
// main window (preNBB, noteSpace, preVBB, tGT) where note entry and
// playback read them.
//
// The bevel buttons are plain buttons: a click raises Action and leaves the
// pressed look to the program, which releases the former choice before it
// presses the new one (so choosing the current value again leaves it
// pressed).
#include "app/MW.h"
#include "staff/Palette.h"

// The page switch works also while a score plays or loads.
void MW_MW::ChangeBB_Action(fw::BevelButton* c) {
  switch (c->Index.get()) {
    case 0:  // the note palette
      NPP()->Value = 0;
      ChangeBB(0)->Value = true;
      ChangeBB(1)->Value = false;
      break;
    case 1:  // the chord panel
      NPP()->Value = 1;
      ChangeBB(0)->Value = false;
      ChangeBB(1)->Value = true;
      break;
    default:
      break;
  }
}

void MW_MW::NBB_Open(fw::BevelButton* c) {
  preNBB = 4;  // the quarter note
  noteSpace = 32;
}

void MW_MW::NBB_Action(fw::BevelButton* c) {
  if (Busy()) return;
  const int32_t index = c->Index.get();
  NBB(preNBB)->Value = false;
  NBB(index)->Value = true;
  preNBB = index;
  if (const auto space = palette::NoteSpaceFor(index)) noteSpace = *space;
}

void MW_MW::VBB_Open(fw::BevelButton* c) { preVBB = 4; }  // "m/9"

// Dynamics can be chosen also while a score plays or loads.
void MW_MW::VBB_Action(fw::BevelButton* c) {
  const int32_t index = c->Index.get();
  VBB(preVBB)->Value = false;
  VBB(index)->Value = true;
  preVBB = index;
}

void MW_MW::RBN_Open(fw::RadioButton* c) { tGT = 0.95f; }  // legato

void MW_MW::RBN_Action(fw::RadioButton* c) {
  if (const auto gate = palette::GateFor(c->Index.get())) tGT = *gate;
}

void MW_MW::RBN_MouseEnter(fw::RadioButton* c) {}

void MW_MW::RBN_MouseExit(fw::RadioButton* c) {}

// While a score loads or plays the press is refused: the articulation stays,
// since playback has read the gate factor already.
bool MW_MW::RBN_MouseDown(fw::RadioButton* c, int32_t x, int32_t y) { return Busy(); }

bool MW_MW::RBN_MouseUp(fw::RadioButton* c, int32_t x, int32_t y) { return false; }
