// Saving the score (SaveFile): the File menu, the score canvas's menu and
// the quit prompt's "保存".
//
// The file is written whole to a temporary file beside the chosen one,
// which then takes its place, so a failed save leaves the old file as it
// was. A score counts as saved only when its file was written: on a
// cancelled dialog or a failure it stays unsaved (and the quit prompt keeps
// the window open), a failure told in a message. A score saved into the
// category that the library shows is listed there at once.
#include <QFileInfo>

#include "app/MW.h"
#include "files/ScoreFileIO.h"
#include "files/ScoreFormat.h"
#include "files/ScoreLibrary.h"
#include "framework/Framework.h"
#include "staff/ScoreRecords.h"

namespace {

void TellSaveFailed(MW_MW& w, const QString& name, const QString& reason) {
  fw::ShowMessage(&w, fw::MessageDialog::kIconStop, QStringLiteral("楽譜を保存できませんでした。"),
                  QStringLiteral("「%1」：%2").arg(name, reason));
}

// The dialog confirmed the name the user typed; a file under the name with
// the extension added is replaced only when the user says so.
bool MayReplace(MW_MW& w, const QString& name) {
  return fw::AskToConfirm(&w, QStringLiteral("「%1」はすでにあります。置き換えますか？").arg(name), QString(),
                          QStringLiteral("置き換える"), true);
}

// Refills the library's list when the saved file lies in the category it
// shows. The selected row stays selected (a list play goes on from it);
// with none selected the list selects its first row, as every refill does.
void ListWhenInShownCategory(MW_MW& w, const QString& path) {
  const fw::FolderItemRef category = library::Category(w.selectDB);
  if (!category || !category->Directory()) return;
  const QString folder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
  if (folder.isEmpty() || folder != QFileInfo(category->NativePath()).canonicalFilePath()) return;
  const fw::Ref<fw::ListBox> list = w.LB0();
  const int row = list->ListIndex.get();
  const QString selected = row >= 0 && row < list->ListCount() ? list->RowTag(row).toString() : QString();
  w.LBList();
  for (int r = 0; !selected.isEmpty() && r < list->ListCount(); ++r) {
    if (list->RowTag(r).toString() == selected) {
      list->ListIndex = r;
      break;
    }
  }
}

}  // namespace

void MW_MW::SaveFile() {
  MSB()->Value = 0;
  scorefile::Score score;
  score.notes = ScoreRecords(*this);

  const fw::FolderItemRef chosen = fw::GetSaveFolderItem(QStringLiteral("text/note"), EF(0)->Text.get());
  if (!chosen) return;
  const QString path = scorefile::WithScoreExtension(chosen->NativePath());
  const QString name = QFileInfo(path).fileName();
  if (path != chosen->NativePath() && QFileInfo::exists(path) && !MayReplace(*this, name)) return;

  scorefile::Header& h = score.header;
  h.title = EF(0)->Text.get();
  h.comment = EF(1)->Text.get();
  h.family = BBI0()->MenuValue.get();
  h.instrument = BBI1()->MenuValue.get();
  h.tempo = SL(1)->Value.get();
  h.key = keyN;
  h.time = timeN;
  h.progression = EFC()->Text.get();
  h.temperament = tuningflag;
  QString reason;
  if (!scorefile::WriteFileReplacing(path, scorefile::ScoreLine(score) + u'\r', &reason)) {
    TellSaveFailed(*this, name, reason);
    return;
  }
  const fw::FolderItemRef file = fw::FolderItem::FromPath(path);
  file->SetMacCreator(QStringLiteral("Chwl"));
  file->SetMacType(QStringLiteral("TEXT"));
  file->SetExtensionVisible(true);
  NoteChanged = false;
  ListWhenInShownCategory(*this, path);
}
