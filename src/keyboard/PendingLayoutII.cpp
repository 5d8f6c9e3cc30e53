// The on-screen piano and the computer-keyboard poller. Until keyboard
// performance is built, the piano and the keys sound nothing.
#include "app/MW.h"

void MW_MW::PianoCV_MouseUp(fw::Canvas* c, int32_t x, int32_t y) {}
void MW_MW::PianoCV_MouseExit(fw::Canvas* c) {}
void MW_MW::PianoCV_MouseEnter(fw::Canvas* c) {}
bool MW_MW::PianoCV_MouseDown(fw::Canvas* c, int32_t x, int32_t y) { return false; }
// The piano takes the keyboard focus when the window opens.
void MW_MW::PianoCV_Open(fw::Canvas* c) { c->SetFocus(); }

void MW_MW::Ti0_Action(fw::Timer* c) {}
