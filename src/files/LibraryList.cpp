// The score library panel: the seven category buttons and the score list.
//
// A double-click opens the row's score (after the unsaved-score question);
// with Delete (backspace) held it moves the row's file to the Trash. A row
// dragged out with keypad minus held moves its file to the Desktop. A score
// file dropped on the list moves into the current category when keypad plus
// is held; as the keyboard of a drop from another program (a file manager)
// is not ours to read, Shift held during the drop does the same.
//
// Each row keeps the real name of its file (names are case-sensitive), so a
// "Title.NOTE" is found again. No selected row, a file that has gone since
// the list was filled, a drop without a file or a missing category folder
// does nothing (the list play is told: SetNotes raises EntryNotLoaded);
// nothing is ever moved over another file.
#include <QVariant>

#include "app/MW.h"
#include "app/Pictures.h"
#include "files/ScoreFileIO.h"
#include "files/ScoreLibrary.h"
#include "files/ScoreOpening.h"
#include "framework/Framework.h"

namespace {

constexpr int kDeleteKey = 51;
constexpr int kKeypadMinus = 78;
constexpr int kKeypadPlus = 69;

// The selected row of the score list: its title and its score file, or,
// when no row is selected or the category folder is missing, no file and
// why (with no title for no row).
struct SelectedRow {
  QString title;
  fw::FolderItemRef file;
  QString problem;
};

SelectedRow SelectedEntry(MW_MW& w) {
  const fw::Ref<fw::ListBox> list = w.LB0();
  const int row = list->ListIndex.get();
  if (row < 0 || row >= list->ListCount())
    return {QString(), {}, QStringLiteral("音楽リストの曲が選ばれていません。")};
  const QString title = list->Cell(row, 1);
  const fw::FolderItemRef folder = library::Category(w.selectDB);
  if (!folder || !folder->Directory())
    return {title, {}, QStringLiteral("ScoreBox のフォルダ「%1」がありません。").arg(w.selectDB)};
  QString name = list->RowTag(row).toString();
  if (name.isEmpty()) name = title + QStringLiteral(".note");
  return {title, folder->Child(name), QString()};
}

// The score file of the selected row; nil when no row is selected or the
// category folder is missing.
fw::FolderItemRef SelectedScoreFile(MW_MW& w) { return SelectedEntry(w).file; }

}  // namespace

void MW_MW::LBList() {
  const fw::Ref<fw::ListBox> list = LB0();
  list->DeleteAllRows();
  for (const library::Row& r : library::ListScores(library::Category(selectDB))) {
    list->AddRow(QStringList{r.number, r.title});
    list->SetRowTag(list->LastIndex(), r.fileName);
  }
  list->ListIndex = 0;
}

namespace scorefile {

EntryNotLoaded::EntryNotLoaded(const QString& title, const QString& reason)
    : std::runtime_error(reason.toStdString()), title_(title), reason_(reason) {}

Score ReadSelectedEntry(MW_MW& w) {
  const SelectedRow entry = SelectedEntry(w);
  if (!entry.file && !entry.problem.isEmpty()) throw EntryNotLoaded(entry.title, entry.problem);
  if (!entry.file || !entry.file->Exists())
    throw EntryNotLoaded(entry.title, QStringLiteral("楽譜ファイルが見つかりません。"));
  FileScore read = ReadAndCheckScoreFile(entry.file);
  if (!read.readable) throw EntryNotLoaded(entry.title, QStringLiteral("楽譜ファイルを読めません。"));
  if (!read.result.ok()) throw EntryNotLoaded(entry.title, RefusalText(read.result.refusal));
  ReportMendedRecords(read.result, entry.file->NativePath());
  return std::move(read.result.score);
}

}  // namespace scorefile

// List play loads its scores one after another: no question and no busy
// signs of its own. A row that gives no score raises EntryNotLoaded and
// leaves the staff as it was.
void MW_MW::SetNotes() { scorefile::ApplyScore(*this, scorefile::ReadSelectedEntry(*this), repeatflag); }

void MW_MW::LB0_Open(fw::ListBox* c) {
  c->AcceptFileDrop(QStringLiteral("text/plain"));
  selectDB = library::CategoryName(0);
}

void MW_MW::LB0_DoubleClick(fw::ListBox* c) {
  if (Busy()) return;
  const fw::FolderItemRef file = SelectedScoreFile(*this);
  if (!file) return;
  if (fw::Keyboard::AsyncKeyDown(kDeleteKey)) {
    c->RemoveRow(c->ListIndex.get());
    library::MoveKeepingBoth(file, fw::SpecialFolder::Trash());
    LBList();
    return;
  }
  const auto score = scorefile::LoadScoreFile(*this, file);
  if (!score || !MayReplaceScore()) return;
  // The busy state ends whatever the loading does.
  ReadNote(1);
  try {
    scorefile::ApplyScore(*this, *score);
  } catch (...) {
    ReadNote(0);
    throw;
  }
  ReadNote(0);
}

// The dragged row is the selected one. No row leaves the list while a
// score plays.
bool MW_MW::LB0_DragRow(fw::ListBox* c, fw::DragItem& drag, int32_t row) {
  if (playflag) return false;
  if (fw::Keyboard::AsyncKeyDown(kKeypadMinus)) {
    library::MoveKeepingBoth(SelectedScoreFile(*this), fw::SpecialFolder::Desktop());
    LBList();
  }
  return true;
}

void MW_MW::LB0_DropObject(fw::ListBox* c, fw::DragItem& obj, int32_t action) {
  if (!obj.FolderItemAvailable()) return;
  const fw::FolderItemRef dropped = obj.Item();
  if (!dropped || !library::IsScoreFileName(dropped->Name())) return;
  if (!fw::Keyboard::AsyncKeyDown(kKeypadPlus) && !fw::Keyboard::ShiftKey()) return;
  library::MoveKeepingBoth(fw::FolderItem::FromPath(dropped->NativePath()), library::Category(selectDB));
  LBList();
}

// One picture behind all rows: row r shows the strip r row heights down.
bool MW_MW::LB0_CellBackgroundPaint(fw::ListBox* c, fw::Graphics& g, int32_t row, int32_t column) {
  g.ClearRect(0, 0, g.Width(), g.Height());
  g.DrawPicture(PictureListBack(), 0, -row * c->RowHeight());
  return false;
}

bool MW_MW::LB0_MouseDown(fw::ListBox* c, int32_t x, int32_t y) { return false; }
void MW_MW::LB0_MouseDrag(fw::ListBox* c, int32_t x, int32_t y) {}
void MW_MW::LB0_MouseUp(fw::ListBox* c, int32_t x, int32_t y) {}

// The clicked category is pressed, the six others released; the list shows
// it from its first row.
void MW_MW::MBB_Action(fw::BevelButton* c) {
  const int32_t index = c->Index.get();
  for (int32_t i = 0; i < library::kCategoryCount; ++i)
    if (auto b = MBB(i)) b->Value = false;
  if (auto b = MBB(index)) b->Value = true;
  selectDB = library::CategoryName(index);
  LBList();
  LB0()->ListIndex = 0;
}
