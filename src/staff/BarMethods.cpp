// Bar editing on the note controls of the score: clearing, cutting, pasting
// and inserting the bar of the bar cursor, repeating the whole score, and
// recreating a note from its eleven values. The arithmetic is in Bars.h.
//
// The bar cursor preCord(0) and the copy source preCord(1) count bars of the
// current view. A bar command that removes, moves or adds a note marks the
// score changed, so the close prompt and the bar menu's delete-all ask
// before such an edit is lost; one that finds nothing to do (an empty bar
// cleared, a bar pasted onto itself) leaves the mark as it was.
// Inserting or pasting a bar that would put a note beyond the last place a
// score holds (the score files' bound) does nothing and says why.
#include <vector>

#include "app/MW.h"
#include "files/ScoreFormat.h"
#include "framework/Dialogs.h"
#include "notes/NoteCV.h"
#include "staff/Bars.h"
#include "staff/ScoreRecords.h"

bars::NoteRecord RecordOf(const NoteCV& n) {
  bars::NoteRecord r;
  r.Left = n.Left;
  r.Top = n.Top;
  r.position = n.position;
  r.noteNo = n.noteNo;
  r.nline = n.nline;
  r.sf = n.sf;
  r.sib = n.sib;
  r.ks = n.ks;
  r.ve = n.ve;
  r.dr = n.dr;
  r.note = n.note;
  return r;
}

std::vector<bars::NoteRecord> ScoreRecords(MW_MW& w) {
  std::vector<bars::NoteRecord> score;
  for (int32_t i = 1; auto n = w.ICV(i); ++i) score.push_back(RecordOf(*n));
  return score;
}

namespace {

// Closes the notes of a bar of the view; after each close the same index
// holds the next note. Whether any note was closed.
bool CloseBar(MW_MW& w, int32_t bar) {
  bool closed = false;
  int32_t i = 1;
  while (auto n = w.ICV(i)) {
    if (bars::InBar(n->Left, bar)) {
      n->Close();
      closed = true;
    } else {
      ++i;
    }
  }
  return closed;
}

// Whether a note at Left of the current view stands within the score.
bool WithinScore(MW_MW& w, int64_t left) { return bars::WithinScore(left, w.MSB()->Value, scorefile::kLeftMax); }

// The message of a bar command that was not done because it would have put
// notes beyond the end of the score.
void TellScoreEnd(MW_MW& w, const QString& message) {
  fw::MessageDialog d;
  d.Icon = fw::MessageDialog::kIconCaution;
  d.Message = message;
  d.Explanation = QStringLiteral("楽譜に入るのは%1小節までです。").arg(scorefile::kMaxBars);
  d.ShowModalWithin(&w);
}

void CreateCopies(MW_MW& w, const std::vector<bars::NoteRecord>& copies) {
  for (const bars::NoteRecord& c : copies)
    w.CopyNote(c.Left, c.Top, c.position, c.noteNo, c.nline, c.sf, c.sib, c.ks, c.ve, c.dr, c.note);
}

}  // namespace

void MW_MW::BarClear() {
  if (CloseBar(*this, preCord[0])) NoteChanged = true;
}

void MW_MW::BarDelete() {
  const int32_t bar = preCord[0];
  bool changed = CloseBar(*this, bar);
  for (int32_t i = 1; auto n = ICV(i); ++i) {
    // The bar is empty now, so every note has a place after the cut.
    if (const auto left = bars::LeftAfterCut(n->Left, bar); left && *left != n->Left) {
      n->Left = *left;
      changed = true;
    }
  }
  if (changed) NoteChanged = true;
}

void MW_MW::BarCopy() {
  const int32_t target = preCord[0];
  const int32_t source = preCord[1];
  // The source is read before the target is cleared, so that a paste never
  // loses the notes it copies; a bar pasted onto itself stays as it is.
  if (target != source) {
    const std::vector<bars::NoteRecord> copies = bars::PasteCopies(ScoreRecords(*this), target, source);
    for (const bars::NoteRecord& c : copies) {
      if (!WithinScore(*this, c.Left)) {
        TellScoreEnd(*this, QStringLiteral("楽譜の最後より先には、小節をペーストできません。"));
        return;
      }
    }
    if (CloseBar(*this, target) || !copies.empty()) NoteChanged = true;
    CreateCopies(*this, copies);
  }
}

void MW_MW::BarAdd() {
  const int32_t bar = preCord[0];
  for (int32_t i = 1; auto n = ICV(i); ++i) {
    const int32_t after = bars::LeftAfterInsert(n->Left, bar);
    if (after != n->Left && !WithinScore(*this, after)) {
      TellScoreEnd(*this, QStringLiteral("楽譜の最後の小節に音符があるので、小節を挿入できません。"));
      return;
    }
  }
  for (int32_t i = 1; auto n = ICV(i); ++i) {
    const int32_t after = bars::LeftAfterInsert(n->Left, bar);
    if (after == n->Left) continue;
    n->Left = after;
    NoteChanged = true;
  }
}

void MW_MW::BarDouble() {
  // From the start of the score every Left is the note's place in the whole
  // score (the scroll handling moves the notes with the view).
  MSB()->Value = 0;
  const std::vector<bars::NoteRecord> copies = bars::RepeatCopies(ScoreRecords(*this));
  CreateCopies(*this, copies);
  if (!copies.empty()) NoteChanged = true;
}

void MW_MW::CopyNote(int32_t left, int32_t top, bool position, int32_t noteNo, int32_t nline, int32_t sf,
                     int32_t sib, int32_t ks, const QString& ve, const QString& dr, const QString& note) {
  // The new member's Open handling runs inside its constructor, before the
  // values below are set. Its note number and token follow from nline, sf,
  // ks, ve and dr, as for every note: a record's own noteNo and note are
  // what those fields give.
  NoteCV* c = NewNote(*this);
  c->Left = left;
  c->Top = top;
  c->nline = nline;
  c->sf = sf;
  c->sib = sib;
  c->ks = ks;
  c->ve = ve;
  c->dr = dr;
  c->position = position;
  c->ShowGlyph();
  c->Visible = true;
  c->Refresh();
}
