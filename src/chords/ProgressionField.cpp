// The progression field and its convert button: a typed progression
// replaces the notes of the score with one bar of accompaniment per chord
// symbol, from the first bar on, in the current pattern. The symbols are
// read by chords/ChordSymbols.h.
#include "app/MW.h"
#include "chords/AccompanimentWriter.h"
#include "chords/ChordSymbols.h"
#include "framework/Text.h"

namespace {

// Only the characters of chord symbols and the blank are typed into the
// field, compared exactly; Backspace and the left and right arrows work.
// Text put there otherwise (pasted, from an input method, by the program)
// is taken as it is: the symbol reader accepts any text.
bool TypedKeyAllowed(const QString& key) {
  static const QString allowed = QStringLiteral("ABCDEFGMabdgimsu1345679#+-( )");
  if (fw::InStrB(allowed, key) > 0) return true;
  const int code = fw::Asc(key);
  return code == 8 || code == 28 || code == 29;
}

}  // namespace

void MW_MW::ChangeCordToNote(const QString& progression) {
  // Each bar as InCord1 writes it.
  chords::ProgressionBars writer(*this);
  for (const QString& symbol : chords::ProgressionSymbols(progression)) {
    if (writer.PastTheScoresEnd()) {
      writer.TellScoreIsFull();
      return;
    }
    const chords::Chord c = chords::ParseSymbol(symbol);
    CordChange(c.type, c.root);
    writer.Write(cordPat);
  }
}

void MW_MW::MCBB_Action(fw::BevelButton*) {
  if (Busy()) return;
  // The conversion replaces the notes: changed notes are offered for saving
  // first.
  if (NoteChanged && ICV(1) && !chords::SavedBeforeReplacing(*this)) return;
  ClearNotes();
  const QString progression = EFC()->Text;
  ChangeCordToNote(progression);
  if (!chords::ProgressionSymbols(progression).isEmpty()) noteChangedCheck();
}

void MW_MW::EFC_GotFocus(fw::TextField*) {}

bool MW_MW::EFC_KeyDown(fw::TextField*, const QString& key) { return !TypedKeyAllowed(key); }

void MW_MW::EFC_TextChange(fw::TextField*) { NoteChanged = true; }

void MW_MW::EFC_Open(fw::TextField*) {}
