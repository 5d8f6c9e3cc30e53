// Until chords and accompaniment are built, choosing a pattern only stores
// its number; chords are neither voiced, sounded nor written.
#include "app/MW.h"

void MW_MW::CordChange(int32_t, int32_t) {}
void MW_MW::InCord(int32_t) {}
void MW_MW::ChangeCordToNote(const QString&) {}
void MW_MW::MakeCordMusic() {}
void MW_MW::pChange(int32_t pattern) { cordPat = pattern; }
void MW_MW::InCord1(int32_t) {}
void MW_MW::CordOn() {}
void MW_MW::CordOff() {}
