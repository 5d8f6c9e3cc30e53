// Until the on-screen piano is drawn, a key push only sounds its note on
// the score voice.
#include "app/MW.h"

void MW_MW::KeyPush(int32_t note, int32_t velocity) { NP(1)->PlayNote(note, velocity); }

void MW_MW::KeyPushH(int32_t note, int32_t velocity) { NP(1)->PlayNote(note, velocity); }
