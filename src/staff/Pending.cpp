// Staff editing as far as the window needs it before note entry is built:
// the notes can be cleared, bars cleared, cut and opened up, and the clear
// commands ask first. Writing and recreating notes waits for note entry:
// until then those commands change nothing (bar paste and score repetition
// included, so that no bar is emptied without its copy).
#include <functional>

#include "app/MW.h"
#include "app/Pictures.h"
#include "notes/NoteCV.h"

namespace {

constexpr int32_t kBarWidth = 144;
constexpr int32_t kStaffStart = 120;

// Closes every note (from ICV(1)) that the predicate picks, looking at the
// same index again after each close.
void CloseNotesWhere(MW_MW& w, const std::function<bool(const NoteCV&)>& pick) {
  int32_t i = 1;
  while (auto n = w.ICV(i)) {
    if (pick(*n))
      n->Close();
    else
      ++i;
  }
}

// The confirmation that both clear commands show; true for "削除".
bool ConfirmDeleteAll() {
  fw::MessageDialog d;
  d.Icon = fw::MessageDialog::kIconCaution;
  d.Message = QStringLiteral("楽譜の音符を全部削除しますか？");
  d.Explanation = QStringLiteral("一度削除したら、元にはもどせません。 ");
  d.ActionButton.Caption = QStringLiteral("削除");
  d.ActionButton.Default = true;
  d.CancelButton.Visible = true;
  fw::MessageDialogButton* b = d.ShowModalWithin(&MW());
  return d.ButtonNumber(b) == 0;
}

}  // namespace

QString MW_MW::MakeTavro() { return QString(); }
void MW_MW::InScore(int32_t, int32_t) {}
void MW_MW::ChangeTavro(const QString&) {}
QString MW_MW::NoteStr(int32_t) { return QString(); }
void MW_MW::InScore1(int32_t, int32_t, const QString&, const QString&) {}
void MW_MW::InScore2(int32_t, int32_t, const QString&, const QString&) {}
void MW_MW::CopyNote(int32_t, int32_t, bool, int32_t, int32_t, int32_t, int32_t, int32_t, const QString&,
                     const QString&, const QString&) {}
void MW_MW::BarCopy() {}
void MW_MW::BarDouble() {}

void MW_MW::ClearNotes() {
  MSB()->Value = 0;
  while (auto n = ICV(1)) n->Close();
  preNote[0] = 136;
  preCord[0] = 0;
}

void MW_MW::ClearNotes2() {
  MSB()->Value = 0;
  while (auto n = ICV(1)) n->Close();
  EF(0)->Text = QString();
  EF(1)->Text = QString();
  EFC()->Text = QString();
  preNote[0] = 136;
  preCord[0] = 0;
  keyN = 0;
  KCV()->Backdrop = PictureS0();
  timeN = 0;
  TCV()->Backdrop = PictureT4();
  MCV()->Backdrop = PictureSheet1();
}

void MW_MW::BarClear() {
  const int32_t from = preCord[0] * kBarWidth + kStaffStart;
  const int32_t to = from + kBarWidth;
  CloseNotesWhere(*this, [&](const NoteCV& n) { return n.Left >= from && n.Left < to; });
}

void MW_MW::BarDelete() {
  const int32_t from = preCord[0] * kBarWidth + kStaffStart;
  const int32_t to = from + kBarWidth;
  CloseNotesWhere(*this, [&](const NoteCV& n) { return n.Left >= from && n.Left < to; });
  for (int32_t i = 1; auto n = ICV(i); ++i)
    if (n->Left >= to) n->Left = n->Left - kBarWidth;
}

void MW_MW::BarAdd() {
  const int32_t from = preCord[0] * kBarWidth + kStaffStart;
  for (int32_t i = 0; auto n = ICV(i); ++i) {
    if (n->Left > 10224) break;
    if (n->Left >= from) n->Left = n->Left + kBarWidth;
  }
}

void MW_MW::noteChangedCheck() { NoteChanged = bool(ICV(20)); }

void MW_MW::NoteDeleteDialog() {
  if (!NoteChanged) return;
  if (ConfirmDeleteAll()) ClearNotes();
}

void MW_MW::NoteDeleteDialog2() {
  if (ConfirmDeleteAll()) ClearNotes2();
}
