// The main window's note token and staff helpers: thin wrappers over the
// calculations of NoteToken.h and StaffCoords.h, reading the tempo factor
// and the chord root where they need them.
#include "app/MW.h"
#include "notes/NoteToken.h"
#include "notes/StaffCoords.h"

int32_t MW_MW::NotePit(const QString& name) { return notes::NaturalNoteOfName(name); }
int32_t MW_MW::NoteSf(const QString& name) { return notes::AccidentalOffset(name); }
int32_t MW_MW::NoteSib(const QString& name) { return notes::AccidentalKind(name); }
int32_t MW_MW::NoteVel(const QString& code) { return notes::VelocityOfCode(code); }
int32_t MW_MW::NoteDur(const QString& code) { return notes::DurationOfCode(code, d); }
QString MW_MW::NoteStr(int32_t note) { return notes::NoteNameForRoot(note, preKNBB); }
QString MW_MW::ScoreChange(const QString& first, const QString& second) {
  return notes::ScoreChangeName(first, second);
}

int32_t MW_MW::NoteLine(int32_t note) { return notes::NoteLine(note); }
int32_t MW_MW::NotePosition(int32_t note) { return notes::NotePosition(note); }

fw::PictureRef MW_MW::nNotePicture(const QString& dur) {
  return notes::GlyphPicture(notes::GlyphSet::N, dur);
}
fw::PictureRef MW_MW::uNotePicture(const QString& dur) {
  return notes::GlyphPicture(notes::GlyphSet::U, dur);
}
fw::PictureRef MW_MW::rNotePicture(const QString& dur) {
  return notes::GlyphPicture(notes::GlyphSet::Rest, dur);
}
