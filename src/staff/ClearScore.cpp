// Clearing the score: the notes alone, or the notes and the score's header,
// each also from a command that asks first.
//
// Removing notes or resetting the header marks the score changed; clearing
// what is already empty changes nothing and leaves the mark as it was.
#include "app/MW.h"
#include "app/Pictures.h"
#include "notes/NoteCV.h"
#include "staff/Placement.h"

namespace {

// Closes every note of the score; the number closed.
int32_t CloseAllNotes(MW_MW& w) {
  int32_t closed = 0;
  while (auto n = w.ICV(1)) {
    n->Close();
    ++closed;
  }
  return closed;
}

// The confirmation that both clear commands show; true for "削除".
bool ConfirmDeleteAll(MW_MW& w) {
  fw::MessageDialog d;
  d.Icon = fw::MessageDialog::kIconCaution;
  d.Message = QStringLiteral("楽譜の音符を全部削除しますか？");
  d.Explanation = QStringLiteral("一度削除したら、元にはもどせません。 ");
  d.ActionButton.Caption = QStringLiteral("削除");
  d.ActionButton.Default = true;
  d.CancelButton.Visible = true;
  fw::MessageDialogButton* b = d.ShowModalWithin(&w);
  return b && d.ButtonNumber(b) == 0;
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
  const int32_t closed = CloseAllNotes(*this);
  // Each emptied field that held text marks the score changed by its own
  // text-change handling.
  EF(0)->Text = QString();
  EF(1)->Text = QString();
  EFC()->Text = QString();
  preNote[0] = staff::kInsertionStart;
  preCord[0] = 0;
  const bool headerChanged = keyN != 0 || timeN != 0;
  keyN = 0;
  KCV()->Backdrop = PictureS0();
  timeN = 0;
  TCV()->Backdrop = PictureT4();
  MCV()->Backdrop = PictureSheet1();
  if (closed > 0 || headerChanged) NoteChanged = true;
}

void MW_MW::NoteDeleteDialog() {
  if (!NoteChanged) return;
  if (ConfirmDeleteAll(*this)) ClearNotes();
}

void MW_MW::NoteDeleteDialog2() {
  if (ConfirmDeleteAll(*this)) ClearNotes2();
}
