// The score canvas and its note controls. Until note entry and the bar menu
// are built, clicks on the staff enter no notes and the staff offers no menu.
#include "app/MW.h"

namespace {
[[maybe_unused]] bool Busy(const MW_MW& w) { return w.noteReading || w.playflag || w.repeatflag; }
}  // namespace

// Until note entry is built, a click on the staff is left to the canvas.
bool MW_MW::MCV_MouseDown(fw::Canvas* c, int32_t x, int32_t y) { return false; }
// Until the bar commands are built, no menu is offered.
bool MW_MW::MCV_ConstructContextualMenu(fw::Canvas* c, fw::Shared<fw::MenuItem> base, int32_t x, int32_t y) {
  return false;
}
bool MW_MW::MCV_ContextualMenuAction(fw::Canvas* c, fw::Shared<fw::MenuItem> hitItem) { return true; }

// Until notes sound under the pointer, entering and leaving a note is silent.
void MW_MW::ICV_MouseExit(fw::Canvas* c) {}
void MW_MW::ICV_MouseEnter(fw::Canvas* c) {}


