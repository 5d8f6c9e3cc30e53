// Until the note tokens and glyphs are built, the note helpers give no
// glyph picture and read every note name, velocity and duration as 0.
#include "app/MW.h"

fw::PictureRef MW_MW::nNotePicture(const QString&) { return fw::PictureRef(); }
fw::PictureRef MW_MW::uNotePicture(const QString&) { return fw::PictureRef(); }
fw::PictureRef MW_MW::rNotePicture(const QString&) { return fw::PictureRef(); }
int32_t MW_MW::NotePit(const QString&) { return 0; }
int32_t MW_MW::NoteVel(const QString&) { return 0; }
int32_t MW_MW::NoteDur(const QString&) { return 0; }
int32_t MW_MW::NoteLine(int32_t) { return 0; }
int32_t MW_MW::NotePosition(int32_t) { return 0; }
int32_t MW_MW::NoteSf(const QString&) { return 0; }
int32_t MW_MW::NoteSib(const QString&) { return 0; }
QString MW_MW::ScoreChange(const QString&, const QString&) { return QString(); }
