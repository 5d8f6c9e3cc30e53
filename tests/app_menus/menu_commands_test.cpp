// The main window's side of the menu bar, on the real window: the entry
// accessors, the twelve bindings, the enabling pass, the busy test and the
// shell's commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <functional>
#include <memory>
#include <set>

#include "app/MW.h"
#include "app/Menus.h"
#include "framework/Framework.h"
#include "main_window_fixture.h"
#include "test_support.h"

using fw::MenuItem;
using fw::Shared;

namespace {

// The window built and not shown; every dialog is cancelled, so that a
// command changes nothing.
class MenuCommands : public testsupport::BuiltWindowTest {
 protected:
  // Both responders write into the fixture's own vectors and counter, so a test can assert how
  // often and with what text a command asked, while the fixed answers keep a real dialog from
  // waiting for a user.
  void BeforeBuild(MW_MW&) override {
    fw::SetMessageDialogResponder([this](const fw::MessageDialog& d) {
      dialogs.push_back(d.Message);
      explanations.push_back(d.Explanation);
      return 2;  // cancel: change nothing
    });
    fw::SetFileDialogResponder([this](const fw::FileDialogRequest&) {
      ++fileDialogs;
      return QString();
    });
  }
  // The records are emptied after the window opens, not before: a dialog raised while opening
  // would otherwise be counted, and the tests compare exact sizes such as 1 or 2.
  void SetUp() override {
    OpenWindow();
    dialogs.clear();
    explanations.clear();
    fileDialogs = 0;
  }
  // Looks in the shared bar itself, not through the window, so its result can be held against what
  // the window's accessors return. An array member needs its index, as in Entry("patt", 20);
  // without one the search goes by name alone.
  Shared<MenuItem> Entry(const char* name, int32_t index = MenuItem::kNoIndex) {
    const QString n = QString::fromLatin1(name);
    return index == MenuItem::kNoIndex ? MenuBarInstance()->FindByName(n) : MenuBarInstance()->FindByNameIndex(n, index);
  }
  // Runs the entry's command as the window's handler table does.
  bool Run(const Shared<MenuItem>& item) { return w->MenuHandlers().Run(item); }
  // Writes to the one bar that all these tests share, so the state set here outlasts the test.
  void SetAllEnabled(bool v) {
    MenuBarInstance()->ForEachDescendant([&](const Shared<MenuItem>& m) { m->Enabled = v; });
  }

  // Filled in step, one element each per dialog: explanations[0] belongs to dialogs[0].
  std::vector<QString> dialogs, explanations;
  int fileDialogs = 0;
};

}  // namespace

TEST_F(MenuCommands, TheWindowShowsTheOneBar) {
  // The first get() reads the property, the second gives the raw pointer. Identity is compared, so
  // a second bar with the same entries would fail.
  EXPECT_EQ(w->MenuBar.get().get(), MenuBarInstance().get());
}

TEST_F(MenuCommands, AccessorsFindTheirEntries) {
  using Single = std::function<Shared<MenuItem>()>;
  // Pairs each name with a call to the accessor. The calls are wrapped in functions because they
  // must run inside the loop, where a failure is reported with the entry's name.
  const std::pair<const char*, Single> singles[] = {
      {"helpmenu", [&] { return w->helpmenu(); }}, {"prefarance", [&] { return w->prefarance(); }},
      {"about", [&] { return w->about(); }}, {"help", [&] { return w->help(); }},
      {"cordpatterns", [&] { return w->cordpatterns(); }}, {"UntitledMenu3", [&] { return w->UntitledMenu3(); }},
      {"UntitledMenu0", [&] { return w->UntitledMenu0(); }}, {"Scale", [&] { return w->Scale(); }},
      {"UntitledMenu6", [&] { return w->UntitledMenu6(); }}, {"playpatterns", [&] { return w->playpatterns(); }},
      {"UntitledMenu12", [&] { return w->UntitledMenu12(); }}, {"editMenu", [&] { return w->editMenu(); }},
      {"UntitledMenu4", [&] { return w->UntitledMenu4(); }}, {"UntitledMenu5", [&] { return w->UntitledMenu5(); }},
      {"UntitledItem1", [&] { return w->UntitledItem1(); }}, {"EditSelectAll", [&] { return w->EditSelectAll(); }},
      {"EditPaste", [&] { return w->EditPaste(); }}, {"EditCopy", [&] { return w->EditCopy(); }},
      {"EditCut", [&] { return w->EditCut(); }}, {"fileMenu", [&] { return w->fileMenu(); }},
      {"UntitledSeparator", [&] { return w->UntitledSeparator(); }}, {"FilePrint", [&] { return w->FilePrint(); }},
      {"FileSetup", [&] { return w->FileSetup(); }}, {"UntitledMenu10", [&] { return w->UntitledMenu10(); }},
      {"FileSave", [&] { return w->FileSave(); }}, {"FileOpen", [&] { return w->FileOpen(); }}};
  for (const auto& [name, get] : singles) {
    const Shared<MenuItem> e = get();
    ASSERT_FALSE(e.IsNil()) << name;
    // Not nil is not enough: the accessor must give the very entry that a search for its name
    // finds.
    EXPECT_EQ(e.get(), Entry(name).get()) << name;
  }
  EXPECT_NE(dynamic_cast<fw::ApplicationMenuItem*>(w->about().get()), nullptr);

  using Array = std::function<Shared<MenuItem>(int32_t)>;
  // With count n the valid indexes are 0 to n - 1: patt(40) is the last pattern, patt(41) and
  // patt(-1) are nil rather than an exception.
  const struct { const char* name; int count; Array get; } arrays[] = {
      {"cordpatt", 18, [&](int32_t i) { return w->cordpatt(i); }},
      {"Scales", 36, [&](int32_t i) { return w->Scales(i); }},
      {"msep", 3, [&](int32_t i) { return w->msep(i); }},
      {"patt", 41, [&](int32_t i) { return w->patt(i); }},
      {"sep", 6, [&](int32_t i) { return w->sep(i); }},
      {"EditBar", 7, [&](int32_t i) { return w->EditBar(i); }}};
  for (const auto& a : arrays) {
    for (int i = 0; i < a.count; ++i) {
      const Shared<MenuItem> e = a.get(i);
      ASSERT_FALSE(e.IsNil()) << a.name << i;
      EXPECT_EQ(e->Name.get(), QString::fromLatin1(a.name));
      EXPECT_EQ(e->Index.get(), i);
    }
    EXPECT_TRUE(a.get(a.count).IsNil()) << a.name;  // nil past the end
    EXPECT_TRUE(a.get(-1).IsNil()) << a.name;
  }
}

TEST_F(MenuCommands, AccessorsWithoutABarAreANilUse) {
  // The accessors read the window's MenuBar at the time of the call, so an empty handle turns the
  // lookup into an exception. This differs from a bad index, which gives nil.
  w->MenuBar = Shared<MenuItem>();
  EXPECT_THROW(w->FileSave(), fw::NilObjectException);
  EXPECT_THROW(w->patt(0), fw::NilObjectException);
  // Put back so that the window has its bar again when the fixture takes it down.
  w->MenuBar = MenuBarInstance();
}

TEST_F(MenuCommands, TwelveNamesAreBound) {
  const std::set<QString> bound{"FileOpen", "FileSave", "FileSetup", "FilePrint", "EditSelectAll", "Scales",
                                "cordpatt", "patt",     "EditBar",  "prefarance", "help",         "about"};
  int entries = 0;
  MenuBarInstance()->ForEachDescendant([&](const Shared<MenuItem>& m) {
    ++entries;
    // Checks both directions: a bound name without a handler fails, and so does a handler on any
    // other entry. An item array counts as one name, so all 41 patt entries rest on one binding.
    EXPECT_EQ(w->MenuHandlers().Has(*m), bound.count(m->Name.get()) == 1) << m->Name.get().toStdString();
  });
  // The walk visits the six menus as well as their entries but not the bar itself; the number also
  // proves that no entry was skipped above.
  EXPECT_EQ(entries, 137);
  // Headers, closing entries, cut, copy and paste run nothing.
  for (const char* name : {"UntitledMenu12", "UntitledMenu6", "UntitledMenu3", "EditCut", "EditCopy", "EditPaste"})
    EXPECT_FALSE(Run(Entry(name))) << name;
  // The headers stand in the same menus as patt and Scales, so choosing one must not be taken for
  // choosing a row.
  const auto before = w->mIndex;
  EXPECT_FALSE(Run(Entry("sep", 2)));
  EXPECT_FALSE(Run(Entry("msep", 1)));
  EXPECT_EQ(w->mIndex, before);
  EXPECT_TRUE(dialogs.empty());
}

TEST_F(MenuCommands, EnablingOnlyWithUnsavedChanges) {
  // Starts with everything disabled, since the pass only switches entries on: whatever is enabled
  // afterwards was enabled by it.
  SetAllEnabled(false);
  w->NoteChanged = false;
  w->Event_EnableMenuItems();
  int enabled = 0;
  MenuBarInstance()->ForEachDescendant([&](const Shared<MenuItem>& m) { enabled += m->Enabled.get(); });
  EXPECT_EQ(enabled, 0);

  w->NoteChanged = true;
  w->Event_EnableMenuItems();
  EXPECT_TRUE(w->FileSave()->Enabled.get());
  for (int i = 0; i <= 3; ++i) EXPECT_TRUE(w->EditBar(i)->Enabled.get()) << i;
  for (int i = 4; i <= 6; ++i) EXPECT_FALSE(w->EditBar(i)->Enabled.get()) << i;
  // Still disabled from the start of the test: the pass leaves this entry as it finds it, even
  // with unsaved changes.
  EXPECT_FALSE(w->FileOpen()->Enabled.get());
  // It never disables.
  SetAllEnabled(true);
  // Run with unsaved changes and then without, on a bar that is fully enabled; no entry may go off
  // in either case.
  w->Event_EnableMenuItems();
  w->NoteChanged = false;
  w->Event_EnableMenuItems();
  MenuBarInstance()->ForEachDescendant([&](const Shared<MenuItem>& m) { EXPECT_TRUE(m->Enabled.get()); });
}

// Each guarded command with something to observe, while each busy flag in
// turn is set: nothing happens and the result is still False.
TEST_F(MenuCommands, BusyFlagsSilenceTheGuardedCommands) {
  // Pointers to members let one loop set each flag by name in turn.
  bool MW_MW::*flags[] = {&MW_MW::noteReading, &MW_MW::playflag, &MW_MW::repeatflag};
  for (bool MW_MW::*flag : flags) {
    // Clears all three first, so that each pass proves one flag is enough by itself.
    w->noteReading = w->playflag = w->repeatflag = false;
    (*w).*flag = true;
    // The two values must differ: a bar copy that got through would turn {3, 1} into {3, 3} and
    // show up below.
    w->preCord = {3, 1};
    const auto mIndex = w->mIndex;
    const QString title = w->EF(0)->Text;
    const int32_t page = w->NPP()->Value;
    const int32_t pattern = w->cordPat;
    // False alone proves little, because commands that do their work return it too. The
    // comparisons with the values saved above carry the proof.
    for (const auto& item : {Entry("FileOpen"), Entry("FileSave"), Entry("FilePrint")}) EXPECT_FALSE(Run(item));
    for (int i = 0; i <= 6; ++i) EXPECT_FALSE(Run(Entry("EditBar", i))) << i;
    EXPECT_FALSE(Run(Entry("patt", 20)));
    EXPECT_FALSE(Run(Entry("Scales", 12)));
    EXPECT_FALSE(Run(Entry("cordpatt", 7)));
    EXPECT_EQ(w->preCord, (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(w->mIndex, mIndex);
    EXPECT_EQ(w->EF(0)->Text.get(), title);
    EXPECT_EQ(w->NPP()->Value.get(), page);
    EXPECT_EQ(w->cordPat, pattern);
    // Relies on rows 20, 12 and 7 being unmarked beforehand, which is why the test that moves the
    // marks clears them at its end.
    EXPECT_FALSE(w->patt(20)->Checked.get());
    EXPECT_FALSE(w->Scales(12)->Checked.get());
    EXPECT_FALSE(w->cordpatt(7)->Checked.get());
    EXPECT_EQ(fileDialogs, 0);
    EXPECT_TRUE(dialogs.empty());  // not even the delete question
  }
}

TEST_F(MenuCommands, HelpAboutAndSelectAllActWhileBusy) {
  w->playflag = true;
  EXPECT_TRUE(Run(Entry("help")));
  EXPECT_TRUE(Run(Entry("about")));
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_TRUE(dialogs[0].contains("Chordwell"));
  EXPECT_EQ(dialogs[1], "Chordwell");
  // The help tells how notes are written: a double-click on the score, and
  // the piano in input mode.
  const QString help = explanations[0];
  // Cuts out just the line that starts at the input mode's name, so the same words elsewhere in
  // the help cannot satisfy the checks.
  const qsizetype inputLine = help.indexOf(QStringLiteral("入力モード"));
  ASSERT_GE(inputLine, 0);
  const QString input = help.mid(inputLine, help.indexOf(QLatin1Char('\n'), inputLine) - inputLine);
  EXPECT_TRUE(input.contains(QStringLiteral("楽譜をダブルクリック"))) << input.toStdString();
  EXPECT_TRUE(input.contains(QStringLiteral("ピアノ"))) << input.toStdString();
  EXPECT_TRUE(input.contains(QStringLiteral("書き込"))) << input.toStdString();
  w->EF(0)->Text = QStringLiteral("題名");
  w->focusEF = 0;
  EXPECT_FALSE(Run(Entry("EditSelectAll")));
  EXPECT_EQ(w->EF(0)->SelStart.get(), 0);
  // The title has two characters, so the whole text is selected although the command returned
  // False.
  EXPECT_EQ(w->EF(0)->SelLength.get(), 2);
}

TEST_F(MenuCommands, BarCopyMarksTheSourceAndCutLeavesIt) {
  w->preCord = {5, 2};
  EXPECT_FALSE(Run(Entry("EditBar", 1)));
  // Copying stores the current bar, preCord[0], in preCord[1]: {5, 2} becomes {5, 5}.
  EXPECT_EQ(w->preCord, (std::vector<int32_t>{5, 5}));
  // Moves the current bar away from the marked one; had both stayed 5, a cut that overwrote the
  // mark would go unnoticed.
  w->preCord[0] = 7;
  EXPECT_FALSE(Run(Entry("EditBar", 0)));
  EXPECT_EQ(w->preCord, (std::vector<int32_t>{7, 5}));
  // Clearing a changed score offers it for saving first.
  w->NoteChanged = true;
  EXPECT_FALSE(Run(Entry("EditBar", 6)));
  // Exactly one question: the cancel answer ends the command there.
  EXPECT_EQ(dialogs.size(), 1u);
}

TEST_F(MenuCommands, SelectAllTakesTheFieldThatLastHadTheFocus) {
  w->EF(0)->Text = QStringLiteral("月の光");
  w->EF(1)->Text = QStringLiteral("ドビュッシー作曲");
  w->focusEF = 1;
  // A start of 1 serves as a marker, since selecting this field by mistake would set it to 0.
  w->EF(0)->SelStart = 1;
  EXPECT_FALSE(Run(Entry("EditSelectAll")));
  EXPECT_EQ(w->EF(1)->SelStart.get(), 0);
  EXPECT_EQ(w->EF(1)->SelLength.get(), 8);
  EXPECT_EQ(w->EF(0)->SelStart.get(), 1);  // the other field is left alone
  // An empty field: start 0, length 0.
  w->EF(0)->Text = QString();
  w->focusEF = 0;
  EXPECT_FALSE(Run(Entry("EditSelectAll")));
  EXPECT_EQ(w->EF(0)->SelStart.get(), 0);
  EXPECT_EQ(w->EF(0)->SelLength.get(), 0);
}

TEST_F(MenuCommands, ListMenusMoveTheirCheckMark) {
  // Stored row and check mark are set to agree on 8, so the move to 21 has an old mark to remove.
  // Slot 3 belongs to patt, slot 0 to Scales and slot 4 to cordpatt.
  w->mIndex[3] = 8;
  w->patt(8)->Checked = true;
  EXPECT_FALSE(Run(Entry("patt", 21)));
  EXPECT_FALSE(w->patt(8)->Checked.get());
  EXPECT_TRUE(w->patt(21)->Checked.get());
  EXPECT_EQ(w->mIndex[3], 21);
  EXPECT_EQ(w->cordPat, 21);
  EXPECT_EQ(w->NPP()->Value.get(), 1);
  EXPECT_FALSE(w->ChangeBB(0)->Value.get());
  EXPECT_TRUE(w->ChangeBB(1)->Value.get());

  w->mIndex[0] = 0;
  EXPECT_FALSE(Run(Entry("Scales", 8)));
  EXPECT_TRUE(w->Scales(8)->Checked.get());
  EXPECT_EQ(w->mIndex[0], 8);
  EXPECT_EQ(w->NPP()->Value.get(), 0);
  // The title is the entry's caption followed by the word for scale.
  EXPECT_EQ(w->EF(0)->Text.get(), QStringLiteral("ロクリアンスケール"));
  // Choosing the checked entry again keeps it checked.
  EXPECT_FALSE(Run(Entry("Scales", 8)));
  // Old and new row are both 8 here, so removing the old mark after setting the new one would
  // leave none.
  EXPECT_TRUE(w->Scales(8)->Checked.get());

  w->mIndex[4] = 0;
  w->NoteChanged = false;  // nothing unsaved: the new score comes without the save question
  EXPECT_FALSE(Run(Entry("cordpatt", 11)));
  EXPECT_TRUE(w->cordpatt(11)->Checked.get());
  EXPECT_EQ(w->mIndex[4], 11);
  // Restore the shared bar's marks for the other tests.
  MenuBarInstance()->ForEachDescendant([](const Shared<MenuItem>& m) { m->Checked = false; });
}

// Through the menu layer, as the user chooses: the enabling pass runs first.
TEST_F(MenuCommands, ChoosingThroughTheMenuLayer) {
  ASSERT_NE(w->MenuView(), nullptr);
  EXPECT_TRUE(w->MenuView()->Choose(Entry("help")));
  EXPECT_EQ(dialogs.size(), 1u);
  w->preCord = {4, 0};
  w->MenuView()->Choose(Entry("EditBar", 1));
  // {4, 0} becomes {4, 4}, the same effect as running the handler directly.
  EXPECT_EQ(w->preCord[1], 4);
}

// Cmd+A while another text field has the focus: the field selects its own
// text and the menu command still selects the title field that last had the
// focus.
TEST_F(MenuCommands, SelectAllShortcutReachesTheTitleFieldFromAnotherField) {
  if (!w->isVisible()) w->show();
  w->activateWindow();
  // Lets the pending show and activation events arrive before any field asks for the focus.
  QApplication::processEvents();
  w->RBT(1)->Value = true;  // input mode: the title fields take the focus
  w->NPP()->Visible = true;  // the chord page with its progression field
  w->NPP()->Value = 1;
  w->EF(1)->Text = QStringLiteral("作者と解説");
  w->EF(1)->SetFocus();
  QApplication::processEvents();
  // Everything below depends on this: focusEF must have followed the focus to field 1 before
  // another field takes it.
  ASSERT_EQ(w->focusEF, 1);
  w->EF(1)->SelStart = 1;
  w->EF(1)->SelLength = 0;

  for (fw::TextField* field : {w->EFC().get(), w->EFN(0).get()}) {
    SCOPED_TRACE(field->Name.get().toStdString());
    field->Text = QStringLiteral("C G Am");
    field->SelStart = 2;
    field->SelLength = 0;
    // Reset in each pass, because the previous one left 0 and 5 here and the checks would then
    // pass without the command.
    w->EF(1)->SelStart = 1;
    w->EF(1)->SelLength = 0;
    field->SetFocus();
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    // A field may hand its focus to an inner widget, and the key has to go to the one that really
    // holds it.
    ASSERT_EQ(focus, field->Widget()->focusProxy() ? field->Widget()->focusProxy() : field->Widget());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    QApplication::sendEvent(focus, &release);
    QApplication::processEvents();
    // Focusing the chord field must not change focusEF, or the command would lose its target.
    EXPECT_EQ(w->focusEF, 1);
    EXPECT_EQ(w->EF(1)->SelStart.get(), 0);
    EXPECT_EQ(w->EF(1)->SelLength.get(), 5) << "the menu command ran on EF(focusEF)";
    EXPECT_EQ(field->SelStart.get(), 0);
    EXPECT_EQ(field->SelLength.get(), 6) << "the field selected its own text too";
  }
}
