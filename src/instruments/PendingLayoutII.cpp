// The instrument buttons and the note players. Until the instrument
// catalogue is built, the buttons offer no rows and both players keep the
// grand piano.
#include "app/MW.h"

void MW_MW::BBI0_Open(fw::BevelButton* c) { inst = 1; }
void MW_MW::BBI0_Action(fw::BevelButton* c) {}
void MW_MW::BBI1_Open(fw::BevelButton* c) {}
void MW_MW::BBI1_Action(fw::BevelButton* c) {}
void MW_MW::BBI2_Open(fw::BevelButton* c) { inst2 = 1; }
void MW_MW::BBI2_Action(fw::BevelButton* c) {}
void MW_MW::BBI3_Open(fw::BevelButton* c) {}
void MW_MW::BBI3_Action(fw::BevelButton* c) {}

void MW_MW::NP_Open(fw::NotePlayer* c) { c->Instrument = 1; }
