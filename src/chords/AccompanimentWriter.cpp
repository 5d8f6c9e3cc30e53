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
// at their own places, up to the last bar a score file keeps. A
// progression's bars go through ProgressionBars (AccompanimentWriter.h),
// which writes each as InCord1 does.
#include "chords/AccompanimentWriter.h"

#include <algorithm>

#include "app/MW.h"
#include "chords/Patterns.h"
#include "files/ScoreFormat.h"
#include "framework/Dialogs.h"
#include "notes/NoteCV.h"
#include "notes/StaffCoords.h"
#include "staff/Bars.h"

namespace {

// The number of notes: the set's indices run from 0 without gaps, so its
// highest index is the last note's.
int32_t NoteCount(MW_MW& w) {
  const int32_t last = w.HighestIndex(QStringLiteral("ICV"));
  return last == fw::kNoIndex ? 0 : last;
}

// Writes the pattern's notes into the bar under the bar cursor and moves
// the cursor one bar on.
void WritePattern(MW_MW& w, int32_t pattern) {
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

// Clears the bar under the bar cursor, writes the pattern's notes into it
// and moves the cursor one bar on.
void WriteBar(MW_MW& w, int32_t pattern) {
  w.BarClear();
  WritePattern(w, pattern);
}

// The staff's last bar, counted in bars of the view at the scroll position.
int32_t LastBarOfStaff(MW_MW& w) {
  return (w.MSB()->Maximum.get() - w.MSB()->Value.get()) / notes::kBarWidth + chords::kBarsInView - 1;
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

namespace chords {

bool SavedBeforeReplacing(MW_MW& w) { return w.MayReplaceScore(MW_MW::ScoreLoss::Replace); }

ProgressionBars::ProgressionBars(MW_MW& w) : w_(w) {}

void ProgressionBars::Write(int32_t pattern) {
  // Notes that joined since the last bar (all of them, the first time):
  // new members take the indices after the ones counted.
  const int32_t count = NoteCount(w_);
  for (int32_t i = counted_ + 1; i <= count; ++i) {
    if (fw::Ref<NoteCV> n = w_.ICV(i)) {
      rightmost_ = any_ ? std::max(rightmost_, n->Left.get()) : n->Left.get();
      any_ = true;
    }
  }
  counted_ = count;
  if (any_ && rightmost_ >= bars::BarStart(w_.preCord[0])) {
    w_.BarClear();
    // Clearing only closes notes, so the bound still holds for the rest.
    counted_ = NoteCount(w_);
  } else {
    // Every note lies left of the bar: clearing it would close none, and
    // marks the score changed.
    w_.NoteChanged = true;
  }
  WritePattern(w_, pattern);
}

bool ProgressionBars::PastTheScoresEnd() const {
  return !bars::WithinScore(int64_t(bars::BarStart(w_.preCord[0] + 1)) - 1, w_.MSB()->Value, scorefile::kLeftMax);
}

void ProgressionBars::TellScoreIsFull() const { TellStaffIsFull(w_); }

}  // namespace chords
