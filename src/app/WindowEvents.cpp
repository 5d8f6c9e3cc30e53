// The main window's own events: opening, the start-up timer, closing with
// the unsaved-score prompt, moving the borderless window by its body, keys
// and dropped score files.
#include "app/WindowEvents.h"

#include <QCoreApplication>
#include <exception>

#include "app/MW.h"
#include "app/NativeWindow.h"
#include "framework/Framework.h"
#include "keyboard/KeyMap.h"

bool IsBodyDoubleClick(int32_t nowTicks, int32_t lastTicks) {
  // Unsigned, as the notes take it: a difference of 2^31 ticks or more (the
  // first press after some 414 days of uptime) is long ago, never recent.
  return uint32_t(nowTicks) - uint32_t(lastTicks) < uint32_t(kBodyDoubleClickTicks);
}

bool KeepOpenAfterClosePrompt(int button, bool stillUnsavedAfterSave) {
  switch (button) {
    case 0: return stillUnsavedAfterSave;  // "保存": close only when the score was saved
    case 2: return true;                   // cancel: the quit is abandoned
    default: return false;                 // "保存しない", or no answer
  }
}

QString TitlePlaceholder() { return QStringLiteral("曲名"); }
QString CommentPlaceholder() { return QStringLiteral("作曲家/解説"); }

namespace {

QString WhatOf(std::exception_ptr e) {
  try {
    if (e) std::rethrow_exception(e);
  } catch (const std::exception& x) {
    return QString::fromUtf8(x.what());
  } catch (...) {
  }
  return QStringLiteral("unknown error");
}

}  // namespace

void MW_MW::Event_Open() {
  SetWindowClearBackground(NativeHandleOf(this));
  SetWindowAlpha(NativeHandleOf(this), 1.0f);
  AcceptFileDrop(QStringLiteral("text/note"));
  // A preferences read that fails leaves the start values; the window
  // still opens completely.
  try {
    PrefFile(QStringLiteral("open"));
  } catch (...) {
    fw::ReportProblem(QStringLiteral("the preferences could not be read: %1").arg(WhatOf(std::current_exception())));
  }
  // The stored tempo step is where the new score starts, no change of it.
  NoteChanged = false;
  SetBodyStyle(backFlag);
  // Written after the body style, over what the preferences window wrote.
  const auto codes = keyboard::KeyTableFor(keyboardFlag);
  for (int i = 0; i < 5; ++i) key[i] = codes[i];
  RBT(0)->Value = true;
  preNote[0] = 136;
  preNote[1] = 117;
  MouseCursor = fw::MouseCursorKind::Finger;
  Rn = fw::Shared<fw::Random>(std::make_shared<fw::Random>());
  patt(8)->Checked = true;
  mIndex[3] = 8;
  cordPat = 8;
  Scales(0)->Checked = true;
  mIndex[4] = 0;
  cordpatt(0)->Checked = true;
  LBList();
  DelayTimer()->Mode = 1;
}

void MW_MW::DelayTimer_Action(fw::Timer*) {
  // A score opened before the timer fires (from the command line or dropped
  // on the window) keeps its title and composer: the placeholders go only
  // into empty fields. The placeholders are no change of the score: the
  // mark stays as it was.
  const bool changedBefore = NoteChanged;
  if (EF(0)->Text.get().isEmpty()) EF(0)->Text = TitlePlaceholder();
  if (EF(1)->Text.get().isEmpty()) EF(1)->Text = CommentPlaceholder();
  SL(0)->Visible = true;
  SL(1)->Visible = true;
  GB(1)->Visible = true;
  GB(2)->Visible = true;
  LB0()->Visible = true;
  NPP()->Visible = true;
  NoteChanged = changedBefore;
  for (int32_t i = 0; i <= 11; ++i) SLN(i)->Visible = true;
}

bool MW_MW::Event_CancelClose(bool) {
  if (!NoteChanged) return false;
  return !AskToSaveChanges(QStringLiteral("アプリを閉じる前に、変更した楽譜を保存しますか？"));
}

bool MW_MW::AskToSaveChanges(const QString& message) {
  fw::MessageDialog d;
  d.Icon = fw::MessageDialog::kIconCaution;
  d.ActionButton.Caption = QStringLiteral("保存");
  d.CancelButton.Visible = true;
  d.AlternateActionButton.Visible = true;
  d.AlternateActionButton.Caption = QStringLiteral("保存しない");
  d.AlternateActionButton.Default = true;
  d.Message = message;
  d.Explanation = QStringLiteral("保存しない場合は、変更した部分は破棄されます。 ");
  fw::MessageDialogButton* pressed = d.ShowModalWithin(this);
  const int button = d.ButtonNumber(pressed);
  if (button == 0) {
    // A save that was cancelled or failed leaves the score unsaved, and the
    // score stays as it is so that nothing is lost.
    try {
      SaveFile();
    } catch (...) {
      fw::ReportProblem(QStringLiteral("the score could not be saved (%1); the program keeps running")
                         .arg(WhatOf(std::current_exception())));
      return false;
    }
  }
  return !KeepOpenAfterClosePrompt(button, NoteChanged);
}

bool MW_MW::MayReplaceScore(ScoreLoss loss) {
  if (!NoteChanged) return true;
  switch (loss) {
    case ScoreLoss::Replace: return AskToSaveChanges(QStringLiteral("楽譜を置き換える前に、変更した楽譜を保存しますか？"));
    case ScoreLoss::Clear: return AskToSaveChanges(QStringLiteral("全音符を削除する前に、変更した楽譜を保存しますか？"));
    case ScoreLoss::Open: break;
  }
  return AskToSaveChanges(QStringLiteral("楽譜を開く前に、変更した楽譜を保存しますか？"));
}

void MW_MW::Event_Close() {
  // The quit goes on when the preferences cannot be written.
  try {
    PrefFile(QStringLiteral("save"));
  } catch (...) {
    fw::ReportProblem(QStringLiteral("the preferences could not be saved: %1").arg(WhatOf(std::current_exception())));
  }
  if (auto* app = fw::CurrentApplication())
    app->Quit();
  else
    QCoreApplication::exit(0);
}

bool MW_MW::Event_MouseDown(int x, int y) {
  XX = x;
  YY = y;
  if (IsBodyDoubleClick(int32_t(fw::Ticks()), tCT)) MiniaturizeMainWindow();
  tCT = int32_t(fw::Ticks());
  return true;
}

void MW_MW::Event_MouseDrag(int x, int y) {
  Left = Left + (x - XX);
  Top = Top + (y - YY);
}

void MW_MW::Event_MouseUp(int, int) {}

void MW_MW::Event_MouseEnter() { MouseCursor = fw::MouseCursorKind::Finger; }

bool MW_MW::Event_KeyDown(const QString& k) {
  switch (fw::Asc(k)) {
    case 13:
      for (int n = 1; n <= 127; ++n) {
        NP(0)->PlayNote(n, 0);
        NP(1)->PlayNote(n, 0);
      }
      break;
    case 30: SL(0)->Value = SL(0)->Value + 1; break;
    case 31: SL(0)->Value = SL(0)->Value - 1; break;
    case 28: SL(1)->Value = SL(1)->Value - 1; break;
    case 29: SL(1)->Value = SL(1)->Value + 1; break;
    default: break;
  }
  return true;
}

void MW_MW::Event_DropObject(fw::DragItem& obj, int) {
  if (Busy()) return;
  if (!obj.FolderItemAvailable()) return;
  OpenScoreItem(obj.Item());
}

bool MW_MW::OpenScoreItem(const fw::Shared<fw::FolderItem>& item) {
  if (!item) return false;
  if (!fw::TextEquals(item->MacType(), QStringLiteral("TEXT"))) return false;
  return OpenScoreFile(item);
}
