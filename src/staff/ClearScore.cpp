// Clearing the score: the notes alone, or the notes and the score's header,
// each also from a command that offers a changed score for saving first
// (the unsaved-score question, as before a score is opened or replaced);
// a score without unsaved changes is cleared without a question.
//
// Removing notes or resetting the header marks the score changed; clearing
// what is already empty changes nothing and leaves the mark as it was.
#include "app/MW.h"
#include "app/Pictures.h"
#include "app/WindowEvents.h"
#include "notes/NoteCV.h"
#include "staff/Placement.h"

namespace {

// Closes every note of the score; the number closed.
//
// The notes close from the last one backwards: closing a note moves every
// later one down, so closing ICV(1) again and again would move each of the
// rest once per note before it, while from the end nothing is left to
// move. The score ends as empty either way; whatever a note's closing might
// have added is closed after it.
int32_t CloseAllNotes(MW_MW& w) {
  int32_t last = 0;
  while (w.ICV(last + 1)) ++last;
  int32_t closed = 0;
  for (int32_t i = last; i >= 1; --i) {
    if (auto n = w.ICV(i)) {
      n->Close();
      ++closed;
    }
  }
  while (auto n = w.ICV(1)) {
    n->Close();
    ++closed;
  }
  return closed;
}

}  // namespace

void MW_MW::ClearNotes() {
  MSB()->Value = 0;
  const int32_t closed = CloseAllNotes(*this);
  preNote[0] = staff::kInsertionStart;
  preCord[0] = 0;
  if (closed > 0) NoteChanged = true;
}

void MW_MW::ClearNotes2() {
  MSB()->Value = 0;
  // The header loses something when a text held more than the placeholder
  // the window starts with, or the key or time was another than C major
  // and 4/4. A score with nothing of that and no note (the window's first
  // score among them) is cleared as it was, and keeps its mark.
  const bool changedBefore = NoteChanged;
  auto holdsText = [](const QString& text, const QString& placeholder) {
    return !text.isEmpty() && text != placeholder;
  };
  const bool headerChanged = holdsText(EF(0)->Text.get(), TitlePlaceholder()) ||
                             holdsText(EF(1)->Text.get(), CommentPlaceholder()) || !EFC()->Text.get().isEmpty() ||
                             keyN != 0 || timeN != 0;
  const int32_t closed = CloseAllNotes(*this);
  EF(0)->Text = QString();
  EF(1)->Text = QString();
  EFC()->Text = QString();
  preNote[0] = staff::kInsertionStart;
  preCord[0] = 0;
  ChangeKeyC();
  timeN = 0;
  TCV()->Backdrop = PictureT4();
  MCV()->Backdrop = PictureSheet1();
  // The emptied fields' own change handling marked the score; what counts
  // is what was taken away.
  NoteChanged = changedBefore || closed > 0 || headerChanged;
}

// The notes alone: a changed score loses something only when it holds
// notes.
void MW_MW::NoteDeleteDialog() {
  if (NoteChanged && ICV(1) && !MayReplaceScore(ScoreLoss::Clear)) return;
  ClearNotes();
}

void MW_MW::NoteDeleteDialog2() {
  if (!MayReplaceScore(ScoreLoss::Clear)) return;
  ClearNotes2();
}
