// Until the score files are built: saving writes nothing (the score stays
// unsaved), opening reads nothing and the score library stays empty.
#include "app/MW.h"

void MW_MW::SaveFile() {}
void MW_MW::OpenFile() {}
void MW_MW::LBList() {}
void MW_MW::OpenFile1(const QString&) {}
void MW_MW::SetNotes() {}
