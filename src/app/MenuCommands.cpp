// The main window's side of the menu bar: the accessors of the entries, the
// bindings of the menu commands, the enabling pass and the commands of the
// shell (open, save, select all, bar editing, help, about).
//
// Busy test: a guarded command does nothing while a score-list entry is read
// (noteReading) or a score or a score list plays (playflag, repeatflag); it
// still returns its usual result.
#include <QString>

#include "app/MW.h"
#include "framework/Dialogs.h"
#include "framework/Framework.h"

namespace {

// The entry with that name anywhere in the window's bar; nil when the bar
// holds none. Using the accessors without a bar is a nil-object use.
fw::Shared<fw::MenuItem> Lookup(const MW_MW& w, const QString& name) {
  return w.MenuBar.get()->FindByName(name);
}

fw::Shared<fw::MenuItem> Lookup(const MW_MW& w, const QString& name, int32_t index) {
  return w.MenuBar.get()->FindByNameIndex(name, index);
}


// The help text and the about box of the program (shown by the program
// itself: there is no help viewer or standard about panel to hand over to).
const QString kHelpTitle = QStringLiteral("Chordwell ヘルプ");
const QString kHelpMessage = QStringLiteral("Chordwell の使い方");
const QString kHelpText = QStringLiteral(
    "演奏モード：画面のピアノをクリックするか、パソコンのキーボードで演奏します。\n"
    "入力モード：音符パレットで音価と強弱を選び、楽譜をダブルクリックすると、その位置に音符を書き込みます。"
    "画面のピアノを弾くと、その音が挿入位置に書き込まれます。\n"
    "コード：コードパネルで根音と種類を選び、「楽譜にコードを入力」で伴奏パターンのとおりに入力します。\n"
    "小節の編集：「編集」メニューの小節カット・コピー・ペースト・挿入は、選んだ小節に働きます。\n"
    "スケール、伴奏パターン、コード進行は、それぞれのメニューから選べます。\n"
    "楽譜は「ファイル」メニューで開いたり保存したりできます。");
const QString kAboutTitle = QStringLiteral("Chordwellについて");
const QString kAboutMessage = QStringLiteral("Chordwell");
const QString kAboutText = QStringLiteral(
    "ピアノを弾き、楽譜を書き、音楽を学ぶためのプログラムです。\n"
    "コード、伴奏パターン、スケール、音律を試すことができます。");

void ShowInfo(QWidget* within, const QString& title, const QString& message, const QString& text) {
  fw::MessageDialog d;
  d.Title = title;
  d.Message = message;
  d.Explanation = text;
  d.Icon = fw::MessageDialog::kIconNote;
  d.ShowModalWithin(within);
}

}  // namespace

// ---- Menu-item accessors: a fresh lookup in the window's bar at every call

fw::Shared<fw::MenuItem> MW_MW::helpmenu() { return Lookup(*this, QStringLiteral("helpmenu")); }
fw::Shared<fw::ApplicationMenuItem> MW_MW::prefarance() {
  return fw::MenuItem::Cast<fw::ApplicationMenuItem>(Lookup(*this, QStringLiteral("prefarance")));
}
fw::Shared<fw::ApplicationMenuItem> MW_MW::about() {
  return fw::MenuItem::Cast<fw::ApplicationMenuItem>(Lookup(*this, QStringLiteral("about")));
}
fw::Shared<fw::MenuItem> MW_MW::help() { return Lookup(*this, QStringLiteral("help")); }
fw::Shared<fw::MenuItem> MW_MW::cordpatterns() { return Lookup(*this, QStringLiteral("cordpatterns")); }
fw::Shared<fw::MenuItem> MW_MW::UntitledMenu3() { return Lookup(*this, QStringLiteral("UntitledMenu3")); }
fw::Shared<fw::MenuItem> MW_MW::cordpatt(int32_t index) { return Lookup(*this, QStringLiteral("cordpatt"), index); }
fw::Shared<fw::MenuItem> MW_MW::UntitledMenu0() { return Lookup(*this, QStringLiteral("UntitledMenu0")); }
fw::Shared<fw::MenuItem> MW_MW::Scale() { return Lookup(*this, QStringLiteral("Scale")); }
fw::Shared<fw::MenuItem> MW_MW::UntitledMenu6() { return Lookup(*this, QStringLiteral("UntitledMenu6")); }
fw::Shared<fw::MenuItem> MW_MW::Scales(int32_t index) { return Lookup(*this, QStringLiteral("Scales"), index); }
fw::Shared<fw::MenuItem> MW_MW::msep(int32_t index) { return Lookup(*this, QStringLiteral("msep"), index); }
fw::Shared<fw::MenuItem> MW_MW::playpatterns() { return Lookup(*this, QStringLiteral("playpatterns")); }
fw::Shared<fw::MenuItem> MW_MW::UntitledMenu12() { return Lookup(*this, QStringLiteral("UntitledMenu12")); }
fw::Shared<fw::MenuItem> MW_MW::patt(int32_t index) { return Lookup(*this, QStringLiteral("patt"), index); }
fw::Shared<fw::MenuItem> MW_MW::sep(int32_t index) { return Lookup(*this, QStringLiteral("sep"), index); }
fw::Shared<fw::MenuItem> MW_MW::editMenu() { return Lookup(*this, QStringLiteral("editMenu")); }
fw::Shared<fw::MenuItem> MW_MW::UntitledMenu4() { return Lookup(*this, QStringLiteral("UntitledMenu4")); }
fw::Shared<fw::MenuItem> MW_MW::EditBar(int32_t index) { return Lookup(*this, QStringLiteral("EditBar"), index); }
fw::Shared<fw::MenuItem> MW_MW::UntitledMenu5() { return Lookup(*this, QStringLiteral("UntitledMenu5")); }
fw::Shared<fw::MenuItem> MW_MW::UntitledItem1() { return Lookup(*this, QStringLiteral("UntitledItem1")); }
fw::Shared<fw::MenuItem> MW_MW::EditSelectAll() { return Lookup(*this, QStringLiteral("EditSelectAll")); }
fw::Shared<fw::MenuItem> MW_MW::EditPaste() { return Lookup(*this, QStringLiteral("EditPaste")); }
fw::Shared<fw::MenuItem> MW_MW::EditCopy() { return Lookup(*this, QStringLiteral("EditCopy")); }
fw::Shared<fw::MenuItem> MW_MW::EditCut() { return Lookup(*this, QStringLiteral("EditCut")); }
fw::Shared<fw::MenuItem> MW_MW::fileMenu() { return Lookup(*this, QStringLiteral("fileMenu")); }
fw::Shared<fw::MenuItem> MW_MW::UntitledSeparator() { return Lookup(*this, QStringLiteral("UntitledSeparator")); }
fw::Shared<fw::MenuItem> MW_MW::FilePrint() { return Lookup(*this, QStringLiteral("FilePrint")); }
fw::Shared<fw::MenuItem> MW_MW::FileSetup() { return Lookup(*this, QStringLiteral("FileSetup")); }
fw::Shared<fw::MenuItem> MW_MW::UntitledMenu10() { return Lookup(*this, QStringLiteral("UntitledMenu10")); }
fw::Shared<fw::MenuItem> MW_MW::FileSave() { return Lookup(*this, QStringLiteral("FileSave")); }
fw::Shared<fw::MenuItem> MW_MW::FileOpen() { return Lookup(*this, QStringLiteral("FileOpen")); }

// ---- Bindings: twelve entry names. Nothing is bound to the menus, to cut,
// copy and paste, to the group headers, the separators or the entries of
// empty text, so choosing one of those runs no command of the window.

void MW_MW::AddMenuHandlers() {
  fw::MenuHandlerTable& t = MenuHandlers();
  t.Add(QStringLiteral("FileOpen"), [this] { return FileOpen_Action(); });
  t.Add(QStringLiteral("FileSave"), [this] { return FileSave_Action(); });
  t.Add(QStringLiteral("FileSetup"), [this] { return FileSetup_Action(); });
  t.Add(QStringLiteral("FilePrint"), [this] { return FilePrint_Action(); });
  t.Add(QStringLiteral("EditSelectAll"), [this] { return EditSelectAll_Action(); });
  t.AddArray(QStringLiteral("Scales"), [this](int32_t i) { return Scales_Action(i); });
  t.AddArray(QStringLiteral("cordpatt"), [this](int32_t i) { return cordpatt_Action(i); });
  t.AddArray(QStringLiteral("patt"), [this](int32_t i) { return patt_Action(i); });
  t.AddArray(QStringLiteral("EditBar"), [this](int32_t i) { return EditBar_Action(i); });
  t.Add(QStringLiteral("prefarance"), [this] { return prefarance_Action(); });
  t.Add(QStringLiteral("help"), [this] { return help_Action(); });
  t.Add(QStringLiteral("about"), [this] { return about_Action(); });
}

// ---- Enabling: while the score has unsaved changes, save and the first
// four bar commands are enabled. Nothing is ever disabled here.

void MW_MW::Event_EnableMenuItems() {
  if (!NoteChanged) return;
  FileSave()->Enabled = true;
  EditBar(0)->Enabled = true;
  EditBar(1)->Enabled = true;
  EditBar(2)->Enabled = true;
  EditBar(3)->Enabled = true;
}

// ---- The shell's commands

bool MW_MW::FileOpen_Action() {
  if (Busy()) return false;
  OpenFile();
  return false;
}

bool MW_MW::FileSave_Action() {
  if (Busy()) return false;
  SaveFile();
  return false;
}

// Selects the whole text of the title field that last had the focus.
bool MW_MW::EditSelectAll_Action() {
  fw::Ref<fw::TextArea> field = EF(focusEF);
  field->SelStart = 0;
  field->SelLength = fw::Len(field->Text);
  return false;
}

// Bar editing on the current bar preCord(0).
bool MW_MW::EditBar_Action(int32_t index) {
  if (Busy()) return false;
  switch (index) {
    case 0:  // cut: the bar's notes go, later notes move one bar left
      BarDelete();
      break;
    case 1:  // copy: the current bar becomes the paste source; no note changes
      preCord[1] = preCord[0];
      break;
    case 2:  // paste the marked bar into the current bar
      BarCopy();
      break;
    case 3:  // clear the bar
      BarClear();
      break;
    case 4:  // insert an empty bar
      BarAdd();
      break;
    case 5:  // repeat the whole score once after its end
      BarDouble();
      break;
    case 6:  // clear the score and its header; a changed score is offered for saving first
      NoteDeleteDialog2();
      break;
    default:
      break;
  }
  return false;
}

bool MW_MW::help_Action() {
  ShowInfo(this, kHelpTitle, kHelpMessage, kHelpText);
  return true;
}

bool MW_MW::about_Action() {
  ShowInfo(this, kAboutTitle, kAboutMessage, kAboutText);
  return true;
}

// ---- Commands whose work belongs to the score files, the staff and the
// chords. They keep their guard, their result and the state they own
// (check marks, the palette page); the work itself waits for those parts.
// The chord-progression menu's command is the chords' own
// (chords/ProgressionMenu.cpp).

bool MW_MW::patt_Action(int32_t index) {
  if (Busy()) return false;
  pChange(index);
  NPP()->Value = 1;
  ChangeBB(0)->Value = false;
  ChangeBB(1)->Value = true;
  patt(mIndex[3])->Checked = false;
  patt(index)->Checked = true;
  mIndex[3] = index;
  EF(0)->Enabled = true;
  EF(1)->Enabled = true;
  EFC()->Enabled = true;
  return false;
}
