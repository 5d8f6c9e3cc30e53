// The score header, the score canvas, its note controls, its scroll bar and
// the repeat mark. Until staff editing is built, clicks on the staff enter
// no notes, the key and time signatures offer no menu and scrolling moves
// nothing; the parts of the handlers that need nothing else are here.
#include "app/MW.h"

namespace {
bool Busy(const MW_MW& w) { return w.noteReading || w.playflag || w.repeatflag; }
}  // namespace

void MW_MW::KCV_MouseDrag(fw::Canvas* c, int32_t x, int32_t y) {}
bool MW_MW::KCV_MouseDown(fw::Canvas* c, int32_t x, int32_t y) { return false; }
// Until the key-signature menu is built, no menu is offered.
bool MW_MW::KCV_ConstructContextualMenu(fw::Canvas* c, fw::Shared<fw::MenuItem> base, int32_t x, int32_t y) {
  return false;
}
bool MW_MW::KCV_ContextualMenuAction(fw::Canvas* c, fw::Shared<fw::MenuItem> hitItem) { return true; }

void MW_MW::TCV_MouseDrag(fw::Canvas* c, int32_t x, int32_t y) {}
bool MW_MW::TCV_MouseDown(fw::Canvas* c, int32_t x, int32_t y) { return false; }
// Until the metre menu is built, no menu is offered.
bool MW_MW::TCV_ConstructContextualMenu(fw::Canvas* c, fw::Shared<fw::MenuItem> base, int32_t x, int32_t y) {
  return false;
}
bool MW_MW::TCV_ContextualMenuAction(fw::Canvas* c, fw::Shared<fw::MenuItem> hitItem) { return true; }

void MW_MW::MCV_MouseDrag(fw::Canvas* c, int32_t x, int32_t y) {}
// Until note entry is built, a click on the staff is left to the canvas.
bool MW_MW::MCV_MouseDown(fw::Canvas* c, int32_t x, int32_t y) { return false; }
// Until scrolling is built the staff stays at offset 0, where its backdrop
// already shows it.
void MW_MW::MCV_Paint(fw::Canvas* c, fw::Graphics& g) {}
void MW_MW::MCV_MouseEnter(fw::Canvas* c) {}
// Until the bar commands are built, no menu is offered.
bool MW_MW::MCV_ConstructContextualMenu(fw::Canvas* c, fw::Shared<fw::MenuItem> base, int32_t x, int32_t y) {
  return false;
}
bool MW_MW::MCV_ContextualMenuAction(fw::Canvas* c, fw::Shared<fw::MenuItem> hitItem) { return true; }
void MW_MW::MCV_MouseUp(fw::Canvas* c, int32_t x, int32_t y) {}

// Until notes sound under the pointer, entering and leaving a note is silent.
void MW_MW::ICV_MouseExit(fw::Canvas* c) {}
void MW_MW::ICV_MouseEnter(fw::Canvas* c) {}

bool MW_MW::MSB_MouseDown(fw::ScrollBar* c, int32_t x, int32_t y) { return false; }
// Until scrolling is built, the scroll bar's value moves nothing.
void MW_MW::MSB_ValueChanged(fw::ScrollBar* c) {}
// While a score is read or played the scroll bar is held still: it is
// disabled when the pointer comes over it and enabled when the pointer leaves.
void MW_MW::MSB_MouseEnter(fw::ScrollBar* c) {
  if (Busy(*this)) MSB()->Enabled = false;
}
void MW_MW::MSB_MouseExit(fw::ScrollBar* c) {
  if (Busy(*this)) MSB()->Enabled = true;
}
void MW_MW::MSB_Open(fw::ScrollBar* c) {}

void MW_MW::RMCV_MouseDrag(fw::Canvas* c, int32_t x, int32_t y) {}
bool MW_MW::RMCV_MouseDown(fw::Canvas* c, int32_t x, int32_t y) { return false; }
bool MW_MW::RMCV_ConstructContextualMenu(fw::Canvas* c, fw::Shared<fw::MenuItem> base, int32_t x, int32_t y) {
  return false;
}
bool MW_MW::RMCV_ContextualMenuAction(fw::Canvas* c, fw::Shared<fw::MenuItem> hitItem) { return false; }
