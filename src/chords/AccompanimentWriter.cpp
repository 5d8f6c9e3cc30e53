// The accompaniment writers: one bar of the current chord kN in an
// accompaniment pattern, into the bar under the bar cursor preCord(0).
// InCord (the chord-input button) turns the page after the sixth bar on
// view; InCord1 (progression conversion) writes bar after bar without
// scrolling. The patterns themselves are chords/Patterns.h.
//
// The page turn scrolls the score by five bars and the bar cursor follows
// the scroll, so the next chord goes into the bar after the one just
// written, also when the cursor stood right of the view or the scroll bar
// was near its end; nothing written is ever overwritten by the next chord.
// Past the staff's last bar the chord-input button writes nothing and says
// so. A progression has no bar limit: its bars beyond the view are written
// at their own places.
#include "app/MW.h"
#include "chords/Patterns.h"
#include "framework/Dialogs.h"
#include "notes/NoteCV.h"
#include "notes/StaffCoords.h"

namespace {

int32_t NoteCount(MW_MW& w) {
  int32_t n = 0;
  while (w.ICV(n + 1)) ++n;
  return n;
}

// Clears the bar under the bar cursor, writes the pattern's notes into it
// and moves the cursor one bar on.
void WriteBar(MW_MW& w, int32_t pattern) {
  w.BarClear();
  chords::Voicing kN{};
  for (int32_t i = 0; i < chords::kToneCount; ++i) kN[size_t(i)] = w.kN[size_t(i)];
  int32_t index = NoteCount(w);
  for (const chords::WrittenNote& n : chords::BarNotes(pattern, kN, chords::BarOrigin(w.preCord[0]))) {
    w.InScore1(n.x, n.note, n.velocity, n.duration);
    ++index;
    // A rest right of the page keeps its own place in its bar, as notes do.
    if (n.rest() && n.x > notes::kLastSlot)
      if (fw::Ref<NoteCV> r = w.ICV(index)) r->Left = n.x;
  }
  w.preCord[0] = w.preCord[0] + 1;
}

// The staff's last bar, counted in bars of the view at the scroll position.
int32_t LastBarOfStaff(MW_MW& w) {
  return (w.MSB()->Maximum.get() - w.MSB()->Value.get()) / chords::kBarWidth + chords::kBarsInView - 1;
}

void TellStaffIsFull(MW_MW& w) {
  fw::MessageDialog d;
  d.Icon = fw::MessageDialog::kIconNote;
  d.Message = QStringLiteral("楽譜の最後の小節まで入力しました。");
  d.Explanation = QStringLiteral("これより先の小節にはコードを入力できません。");
  d.ShowModalWithin(&w);
}

}  // namespace

void MW_MW::InCord(int32_t pattern) {
  if (preCord[0] > LastBarOfStaff(*this)) {
    TellStaffIsFull(*this);
    return;
  }
  WriteBar(*this, pattern);
  if (chords::BarOrigin(preCord[0]) >= chords::kPageTurnThreshold)
    MSB()->Value = MSB()->Value.get() + chords::kPageTurnStep;  // the scroll moves the cursor with the notes
}

void MW_MW::InCord1(int32_t pattern) { WriteBar(*this, pattern); }
