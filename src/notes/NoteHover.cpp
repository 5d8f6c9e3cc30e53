// The sound under the pointer: a note sounds on the score voice while the
// pointer is over it; a rest sounds nothing.
#include "app/MW.h"
#include "notes/NoteCV.h"
#include "notes/NoteToken.h"

void MW_MW::ICV_MouseEnter(fw::Canvas* c) {
  auto* n = dynamic_cast<NoteCV*>(c);
  if (!n) return;
  if (notes::IsRestCode(n->ve)) return;
  KeyPush(n->noteNo, NoteVel(n->ve));
  n->oldNoteNo = n->noteNo;
  n->SetHoverSounding(true);
}

void MW_MW::ICV_MouseExit(fw::Canvas* c) {
  auto* n = dynamic_cast<NoteCV*>(c);
  if (!n) return;
  // The number that the entry sounded, even if the pitch changed since.
  KeyPush(n->oldNoteNo, 0);
  n->SetHoverSounding(false);
}
