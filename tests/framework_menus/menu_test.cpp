// The menu model, shortcut notation, handler tables, the menu bar view
// (application menu, enabling pass, routing, check marks, shortcuts) and
// contextual menus.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <stdexcept>

#include "framework/Guard.h"
#include "framework/Menu.h"
#include "framework/Window.h"

using fw::ApplicationMenuItem;
using fw::MakeShared;
using fw::MenuItem;
using fw::Shared;

namespace {

// T picks the class that is created, but the result is handed back as Shared<MenuItem>, as the
// model stores it. An ApplicationMenuItem can therefore be recognised just by its dynamic type.
template <class T = MenuItem>
Shared<MenuItem> Entry(const QString& name, const QString& text, const QString& shortcut = QString(),
                       bool autoEnable = true, int32_t index = MenuItem::kNoIndex) {
  auto m = MakeShared<T>();
  m->Name = name;
  m->AutoEnable = autoEnable;
  // Written only when an index is given; otherwise the entry keeps its default kNoIndex and counts
  // as a single entry, not an array member.
  if (index != MenuItem::kNoIndex) m->Index = index;
  m->Text = text;
  m->Visible = true;
  m->KeyboardShortcut = shortcut;
  return m;
}

// A small bar shaped like the program's: a File menu whose own AutoEnable
// is False, an Edit menu with an item array, a Help menu with two
// application-menu entries.
Shared<MenuItem> SampleBar() {
  auto bar = MakeShared<fw::MenuBar>();
  // Each menu is appended first and then fetched again by name, so the entries below go into the
  // object the bar holds.
  bar->Append(Entry("fileMenu", "ファイル", "", false));
  auto file = bar->Child("fileMenu");
  file->Append(Entry("FileOpen", "楽譜を開く", "Cmd+O"));
  file->Append(Entry("FileSave", "楽譜を保存", "Cmd+S"));
  file->Append(Entry("UntitledMenu10", "-", "", false));
  file->Append(Entry("FileSetup", "用紙設定", "", false));
  bar->Append(Entry("editMenu", "編集", "", false));
  auto edit = bar->Child("editMenu");
  edit->Append(Entry("EditCopy", "コピー", "Cmd+C"));
  // Three entries share one name and differ by Index 0, 1 and 2. The separator between the last
  // two has its own name, so it doesn't break the sequence.
  edit->Append(Entry("EditBar", "小節カット", "Option+X", true, 0));
  edit->Append(Entry("EditBar", "小節コピー", "Option+C", true, 1));
  edit->Append(Entry("UntitledMenu5", "-", "", false));
  edit->Append(Entry("EditBar", "小節ペースト", "Option+V", true, 2));
  bar->Append(Entry("helpmenu", "ヘルプ"));
  auto help = bar->Child("helpmenu");
  help->Append(Entry("help", "Chordwell ヘルプ", "Cmd+?"));
  // These two sit under Help in the model; their type is what makes the view show them in the
  // application menu.
  help->Append(Entry<ApplicationMenuItem>("about", "Chordwellについて...", ""));
  help->Append(Entry<ApplicationMenuItem>("prefarance", "環境設定", "Cmd+,"));
  return bar;
}

// A host that logs what reaches it.
struct LogHost : fw::MenuHost {
  // Both hosts of the fixture write to one list, so its order is the order in which they were
  // called.
  LogHost(QString n, QStringList* l) : name(std::move(n)), log(l) {}
  void RunEnableMenuItems() override {
    // Logged before the callback runs, so a pass shows up in the log even if the callback throws
    // or is not set.
    log->append(name + ".Enable");
    if (enable) enable();
  }
  bool RunMenuCommand(const Shared<MenuItem>& item) override {
    // Logged before the handler table is asked, so commands without a handler appear too. An array
    // member adds its index: entry 2 of EditBar gives "W.EditBar2".
    log->append(name + "." + item->Name.get() + (item->IsArrayMember() ? QString::number(item->Index.get()) : ""));
    return handlers.Run(item);
  }
  QString name;
  QStringList* log;
  fw::MenuHandlerTable handlers;
  std::function<void()> enable;
};

// A top-level widget with a menu bar and a text field, as a window has.
struct ViewFixture : ::testing::Test {
  void SetUp() override {
    win = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(win.get());
    bar = new QMenuBar(win.get());
    // Keeps the bar inside the window on platforms that would otherwise move it to the system's
    // menu bar.
    bar->setNativeMenuBar(false);
    layout->setMenuBar(bar);
    edit = new QLineEdit(win.get());
    layout->addWidget(edit);
    root = SampleBar();
    // The order of the hosts is the routing order: the window is asked before the application.
    view = std::make_unique<fw::MenuBarView>(bar, root, std::vector<fw::MenuHost*>{&window, &app});
  }
  void TearDown() override {
    // The view goes first, while the QMenuBar it was built on still exists; win owns the bar and
    // the text field as child widgets.
    view.reset();
    win.reset();
  }
  // Looks the entry up in the model and then asks the view for its QAction. An entry that can't be
  // found gives nullptr, which the removal test relies on.
  QAction* Act(const QString& name, int32_t index = MenuItem::kNoIndex) {
    auto item = index == MenuItem::kNoIndex ? root->FindByName(name) : root->FindByNameIndex(name, index);
    return view->ActionFor(item);
  }
  // sendEvent delivers synchronously, so an event on the stack will do and its effects are visible
  // on return. The result is the accepted flag, which a widget clears when it has no use for the
  // key.
  bool SendKey(QWidget* to, int key, Qt::KeyboardModifiers mods, const QString& text = QString()) {
    QKeyEvent e(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(to, &e);
    return e.isAccepted();
  }

  QStringList log;
  LogHost window{"W", &log};
  LogHost app{"A", &log};
  std::unique_ptr<QWidget> win;
  QMenuBar* bar = nullptr;
  QLineEdit* edit = nullptr;
  Shared<MenuItem> root;
  std::unique_ptr<fw::MenuBarView> view;
};

}  // namespace

// ---------------------------------------------------------------------------
// The model

TEST(MenuModel, ChildrenInOrderWithParentsAndBounds) {
  auto bar = SampleBar();
  // An ASSERT, because the Item() calls below need the menus to be there.
  ASSERT_EQ(bar->Count(), 3);
  auto file = bar->Item(0);
  EXPECT_EQ(file->Name.get(), "fileMenu");
  EXPECT_EQ(file->Count(), 4);
  EXPECT_EQ(file->Item(1)->Name.get(), "FileSave");
  EXPECT_TRUE(file->Item(2)->IsSeparator());
  EXPECT_FALSE(bar->FindByName("FileSetup")->IsSeparator());
  // Raw pointers are compared, so this checks for the same object and not for an equal one.
  EXPECT_EQ(file->Item(3)->Parent().get(), file.get());
  EXPECT_EQ(file->Parent().get(), bar.get());
  EXPECT_TRUE(bar->Parent().IsNil());
  EXPECT_TRUE(bar->Child("nothing").IsNil());
  // The File menu has four entries, so 0 to 3 are valid; one past the end and -1 both throw
  // instead of giving nil.
  EXPECT_THROW(file->Item(4), fw::OutOfBoundsException);
  EXPECT_THROW(file->Item(-1), fw::OutOfBoundsException);
  EXPECT_THROW(file->Remove(9), fw::OutOfBoundsException);
  EXPECT_THROW(file->Append(Shared<MenuItem>()), fw::NilObjectException);
  // bar already holds file, so accepting it would make a cycle that lookups through the tree could
  // not leave.
  EXPECT_THROW(file->Append(bar), fw::RuntimeException);  // its own parent

  // Defaults of a fresh entry.
  MenuItem fresh;
  EXPECT_EQ(fresh.Index.get(), MenuItem::kNoIndex);
  EXPECT_TRUE(fresh.Enabled.get());
  EXPECT_TRUE(fresh.Visible.get());
  EXPECT_FALSE(fresh.Checked.get());
}

TEST(MenuModel, InsertRemoveAndMovingBetweenParents) {
  auto a = MakeShared<MenuItem>("a");
  auto b = MakeShared<MenuItem>("b");
  auto x = Entry("x", "X");
  auto y = Entry("y", "Y");
  auto z = Entry("z", "Z");
  a->Append(x);
  a->Append(z);
  // The index is the place the entry ends up in: between x at 0 and z, which moves to 2.
  a->Insert(1, y);
  ASSERT_EQ(a->Count(), 3);
  EXPECT_EQ(a->Item(1).get(), y.get());
  // Moving within the same parent keeps one copy.
  a->Insert(3, x);
  // Position 3 counts x at its old place. From x, y, z the entry goes to the end and leaves a gap
  // at the front, so it lands at 2 and the order is y, z, x.
  ASSERT_EQ(a->Count(), 3);
  EXPECT_EQ(a->Item(2).get(), x.get());
  // Appending to another parent takes it out of the first.
  b->Append(y);
  EXPECT_EQ(a->Count(), 2);
  EXPECT_EQ(y->Parent().get(), b.get());
  // Removing by entry reports a missing one with false, whereas removing by a bad index throws.
  EXPECT_TRUE(a->Remove(z));
  EXPECT_FALSE(a->Remove(z));
  EXPECT_TRUE(z->Parent().IsNil());
  EXPECT_EQ(a->Count(), 1);
}

TEST(MenuModel, LookupsOfSingleEntriesAndItemArrays) {
  auto bar = SampleBar();
  // Found through the whole bar, inside the menus.
  EXPECT_EQ(bar->FindByName("FileSave")->Text.get(), "楽譜を保存");
  EXPECT_EQ(bar->FindByNameIndex("EditBar", 2)->Text.get(), "小節ペースト");
  // The bare name of an array finds a member as well; in this bar that is index 0, the first one
  // in the menu.
  EXPECT_EQ(bar->FindByName("EditBar")->Index.get(), 0);
  EXPECT_TRUE(bar->FindByNameIndex("EditBar", 3).IsNil());
  // A single entry carries kNoIndex, so asking for index 0 doesn't match it.
  EXPECT_TRUE(bar->FindByNameIndex("FileSave", 0).IsNil());
  EXPECT_TRUE(bar->FindByName("missing").IsNil());
  // A separator between members takes no index.
  auto members = bar->ArrayMembers("EditBar");
  ASSERT_EQ(members.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(members[size_t(i)]->Index.get(), i);
  EXPECT_TRUE(bar->ArrayIsContiguous("EditBar"));
  EXPECT_EQ(bar->FindAllByName("EditBar").size(), 3u);
}

TEST(MenuModel, ArrayGapsAndOrderAreDetectable) {
  auto menu = MakeShared<MenuItem>("m");
  // Added as 2, 0, 3 so that menu order and index order differ and index 1 is absent.
  menu->Append(Entry("arr", "two", "", true, 2));
  menu->Append(Entry("arr", "zero", "", true, 0));
  menu->Append(Entry("arr", "three", "", true, 3));
  auto members = menu->ArrayMembers("arr");
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(members[0]->Text.get(), "zero");  // index order, not menu order
  EXPECT_EQ(members[1]->Text.get(), "two");
  EXPECT_FALSE(menu->ArrayIsContiguous("arr"));  // 1 is missing
  // FindAllByName doesn't sort, so its first result is the entry with index 2, while ArrayMembers
  // starts with index 0.
  EXPECT_EQ(menu->FindAllByName("arr").front()->Text.get(), "two");  // menu order
}

TEST(MenuModel, CastToApplicationMenuItem) {
  auto bar = SampleBar();
  EXPECT_TRUE(MenuItem::Cast<ApplicationMenuItem>(bar->FindByName("about")));
  // "help" sits in the same menu as "about" but is a plain MenuItem, so the cast throws. A nil
  // entry passes through the cast as nil.
  EXPECT_THROW(MenuItem::Cast<ApplicationMenuItem>(bar->FindByName("help")), fw::IllegalCastException);
  EXPECT_TRUE(MenuItem::Cast<ApplicationMenuItem>(Shared<MenuItem>()).IsNil());
  Shared<MenuItem> nil;
  // Reaching through a nil reference is a catchable framework exception, not a crash.
  EXPECT_THROW(nil->Text.get(), fw::NilObjectException);
}

// ---------------------------------------------------------------------------
// Shortcuts

TEST(MenuShortcut, NotationTable) {
  struct Case {
    const char* text;
    QKeyCombination want;
  };
  // Cmd becomes Qt's ControlModifier and Option its AltModifier. Case and the order of modifiers
  // don't matter, and a "+" at the end is the key itself: "Cmd++" is Ctrl with plus, and a lone
  // "+" is plus with no modifier.
  const Case cases[] = {
      {"Cmd+O", QKeyCombination(Qt::ControlModifier, Qt::Key_O)},
      {"Cmd+S", QKeyCombination(Qt::ControlModifier, Qt::Key_S)},
      {"cmd+s", QKeyCombination(Qt::ControlModifier, Qt::Key_S)},
      {"Shift+Cmd+S", QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_S)},
      {"Cmd+Shift+S", QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_S)},
      {"Option+X", QKeyCombination(Qt::AltModifier, Qt::Key_X)},
      {"Option+I", QKeyCombination(Qt::AltModifier, Qt::Key_I)},
      {"Cmd+?", QKeyCombination(Qt::ControlModifier, Qt::Key_Question)},
      {"Cmd+,", QKeyCombination(Qt::ControlModifier, Qt::Key_Comma)},
      {"Cmd++", QKeyCombination(Qt::ControlModifier, Qt::Key_Plus)},
      {"Cmd+Option+1", QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_1)},
      {"Cmd+F5", QKeyCombination(Qt::ControlModifier, Qt::Key_F5)},
      {"Cmd+Delete", QKeyCombination(Qt::ControlModifier, Qt::Key_Delete)},
      {"+", QKeyCombination(Qt::NoModifier, Qt::Key_Plus)},
  };
  for (const Case& c : cases) {
    const QKeySequence k = fw::ParseKeyboardShortcut(QString::fromUtf8(c.text));
    // Must hold before k[0] is read; the notation describes one key press, not a sequence of
    // several.
    ASSERT_EQ(k.count(), 1) << c.text;
    EXPECT_EQ(k[0], c.want) << c.text;
  }
  // No text, no key, an unknown modifier, an unknown key: each rejects the whole notation. "Foo+S"
  // must not shrink to a bare S, which would fire during ordinary typing.
  for (const char* bad : {"", "Cmd+", "Foo+S", "Cmd+Nonsense"})
    EXPECT_TRUE(fw::ParseKeyboardShortcut(QString::fromUtf8(bad)).isEmpty()) << bad;
}

TEST(MenuShortcut, KeyEventMatching) {
  // The event is built directly in the caller's variable by C++17 copy elision, so no copy of a
  // QKeyEvent is needed.
  auto key = [](int k, Qt::KeyboardModifiers m) { return QKeyEvent(QEvent::KeyPress, k, m); };
  const QKeySequence save = fw::ParseKeyboardShortcut("Cmd+S");
  const QKeySequence help = fw::ParseKeyboardShortcut("Cmd+?");
  const QKeySequence cut = fw::ParseKeyboardShortcut("Option+X");
  auto e1 = key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(fw::ShortcutMatches(save, &e1));
  auto e2 = key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(fw::ShortcutMatches(save, &e2));  // Shift+Cmd+S is another command
  // The extra Shift is accepted here because the key is itself a shifted symbol on many keyboards;
  // for the letter in e2 it makes a different shortcut.
  auto e3 = key(Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(fw::ShortcutMatches(help, &e3));  // "?" typed with Shift
  auto e4 = key(Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(fw::ShortcutMatches(cut, &e4));
  auto e5 = key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_FALSE(fw::ShortcutMatches(cut, &e5));  // Option without Command
  auto e6 = key(Qt::Key_X, Qt::AltModifier | Qt::ControlModifier);
  EXPECT_FALSE(fw::ShortcutMatches(cut, &e6));
  // An entry without a shortcut has an empty sequence, which must not match any key press, not
  // even one that matches elsewhere.
  EXPECT_FALSE(fw::ShortcutMatches(QKeySequence(), &e1));
}

// ---------------------------------------------------------------------------
// Handler tables

TEST(MenuHandlers, SingleAndArrayHandlers) {
  auto bar = SampleBar();
  fw::MenuHandlerTable t;
  int saved = 0;
  std::vector<int> bars;
  t.Add("FileSave", [&] { ++saved; return false; });
  // One handler serves the whole array and is told the member's index.
  t.AddArray("EditBar", [&](int32_t i) { bars.push_back(i); return true; });
  t.Add("help", [] { return true; });
  EXPECT_FALSE(t.Run(bar->FindByName("FileSave")));  // the handler's own result
  EXPECT_EQ(saved, 1);
  EXPECT_TRUE(t.Run(bar->FindByNameIndex("EditBar", 2)));
  EXPECT_TRUE(t.Run(bar->FindByNameIndex("EditBar", 0)));
  EXPECT_EQ(bars, (std::vector<int>{2, 0}));
  EXPECT_TRUE(t.Run(bar->FindByName("help")));
  // False also means that no handler was found, the same value a handler may return itself. Has()
  // tells the two cases apart.
  EXPECT_FALSE(t.Run(bar->FindByName("EditCopy")));  // nothing bound
  EXPECT_FALSE(t.Run(Shared<MenuItem>()));
  EXPECT_TRUE(t.Has(*bar->FindByNameIndex("EditBar", 1)));
  EXPECT_FALSE(t.Has(*bar->FindByName("FileOpen")));
  // A later binding replaces the earlier one.
  t.Add("FileSave", [] { return true; });
  // saved stays at 1 below, which shows that the first handler is gone and not merely run after
  // the new one.
  EXPECT_TRUE(t.Run(bar->FindByName("FileSave")));
  EXPECT_EQ(saved, 1);

  QStringList order;
  // Unlike Add, these accumulate: both callbacks run, in the order they were added.
  t.AddEnableMenuItems([&] { order << "1"; });
  t.AddEnableMenuItems([&] { order << "2"; });
  t.RunEnableMenuItems();
  EXPECT_EQ(order, (QStringList{"1", "2"}));
}

// ---------------------------------------------------------------------------
// The menu bar view

TEST_F(ViewFixture, ApplicationMenuComesFirstAndTakesTheApplicationEntries) {
  const QList<QAction*> tops = bar->actions();
  // Three menus in the model plus the application menu the view puts in front.
  ASSERT_EQ(tops.size(), 4);
  EXPECT_EQ(tops[0]->menu(), view->ApplicationMenu());
  EXPECT_EQ(tops[0]->text(), QCoreApplication::applicationName());
  EXPECT_EQ(tops[1]->text(), "ファイル");
  EXPECT_EQ(tops[3]->text(), "ヘルプ");

  // about, preferences (in build order), a separator, quit.
  const QList<QAction*> appActions = view->ApplicationMenu()->actions();
  // Two of the four come from the model; the view adds the separator and the quit command.
  ASSERT_EQ(appActions.size(), 4);
  EXPECT_EQ(appActions[0], Act("about"));
  EXPECT_EQ(appActions[0]->text(), "Chordwellについて...");
  EXPECT_EQ(appActions[1], Act("prefarance"));
  // The shortcut follows the caption after a tab. Its spelling depends on the platform, so just
  // the start is compared.
  EXPECT_TRUE(appActions[1]->text().startsWith("環境設定\t"));
  EXPECT_TRUE(appActions[2]->isSeparator());
  EXPECT_EQ(appActions[3], view->QuitAction());

  // The Help menu as seen holds only help, with its shortcut beside it.
  QMenu* helpMenu = view->MenuFor(root->FindByName("helpmenu"));
  ASSERT_TRUE(helpMenu);
  // The model's Help menu still has three entries. The two application entries are left out here
  // but stay reachable through the model, which is how Act("about") finds its action above.
  ASSERT_EQ(helpMenu->actions().size(), 1);
  EXPECT_EQ(helpMenu->actions()[0]->text(), "Chordwell ヘルプ\t" + QKeySequence("Ctrl+?").toString(QKeySequence::NativeText));

  // The Edit menu: separators stay separators, and no Qt shortcut is set
  // (the view runs the shortcuts itself).
  QMenu* editMenu = view->MenuFor(root->FindByName("editMenu"));
  // Four commands and the separator, which sits at position 3 between array members 1 and 2.
  ASSERT_EQ(editMenu->actions().size(), 5);
  EXPECT_TRUE(editMenu->actions()[3]->isSeparator());
  EXPECT_TRUE(Act("EditBar", 0)->shortcut().isEmpty());
  EXPECT_EQ(Act("EditBar", 0)->text(), "小節カット\t" + QKeySequence("Alt+X").toString(QKeySequence::NativeText));
}

TEST_F(ViewFixture, EnablingPassBeforeAMenuOpens) {
  window.enable = [&] { root->FindByName("FileSetup")->Enabled = true; };
  app.enable = [&] { root->FindByNameIndex("EditBar", 1)->Enabled = false; };
  QMenu* fileMenu = view->MenuFor(root->FindByName("fileMenu"));
  // Emitting the signal runs what Qt would run just before showing the menu, without a popup that
  // would need closing.
  emit fileMenu->aboutToShow();
  // Window first, then the application.
  EXPECT_EQ(log, (QStringList{"W.Enable", "A.Enable"}));
  EXPECT_TRUE(Act("FileOpen")->isEnabled());    // AutoEnable True
  EXPECT_TRUE(Act("FileSetup")->isEnabled());   // AutoEnable False, enabled by the window
  EXPECT_FALSE(Act("EditBar", 1)->isEnabled()); // disabled by the application
  // Array members are enabled one by one: turning off index 1 leaves index 2 as AutoEnable set it.
  EXPECT_TRUE(Act("EditBar", 2)->isEnabled());
  // The menus open whatever their own AutoEnable.
  EXPECT_TRUE(Act("fileMenu")->isEnabled());
  EXPECT_TRUE(Act("editMenu")->isEnabled());

  // The next pass starts again from AutoEnable.
  window.enable = nullptr;
  app.enable = nullptr;
  view->RunEnablingPass();
  // AutoEnable is False for FileSetup and no callback turns it on this time, so the state from the
  // last pass doesn't linger. EditBar 1 recovers for the opposite reason.
  EXPECT_FALSE(Act("FileSetup")->isEnabled());
  EXPECT_TRUE(Act("EditBar", 1)->isEnabled());
}

TEST_F(ViewFixture, AnExceptionInAnEnablingHandlerIsReportedAndThePassGoesOn) {
  window.enable = [] { throw std::runtime_error("boom"); };
  app.enable = [&] { root->FindByName("FileSetup")->Enabled = true; };
  // The counter runs on across tests, so the checks compare with the value at the start.
  const int before = fw::ReportedExceptionCount();
  view->RunEnablingPass();
  EXPECT_EQ(fw::ReportedExceptionCount(), before + 1);
  // Each host is guarded separately: the window's exception doesn't keep the application's
  // callback from running.
  EXPECT_TRUE(Act("FileSetup")->isEnabled());
}

TEST_F(ViewFixture, CommandsGoToTheWindowFirstThenTheApplication) {
  int windowSaves = 0, appSaves = 0, appPrefs = 0;
  // Counts the call but returns false, so the application's handler for the same name gets its
  // turn.
  window.handlers.Add("FileSave", [&] { ++windowSaves; return false; });
  app.handlers.Add("FileSave", [&] { ++appSaves; return true; });
  window.handlers.Add("prefarance", [&] { return true; });
  app.handlers.Add("prefarance", [&] { ++appPrefs; return true; });

  // A False result passes the command on to the application.
  Act("FileSave")->trigger();
  // No "W.Enable" in the log: triggering an action routes the command straight to the hosts
  // without an enabling pass.
  EXPECT_EQ(log, (QStringList{"W.FileSave", "A.FileSave"}));
  EXPECT_EQ(windowSaves, 1);
  EXPECT_EQ(appSaves, 1);
  // A True result ends the routing.
  log.clear();
  EXPECT_TRUE(view->Trigger(root->FindByName("prefarance")));
  EXPECT_EQ(log, (QStringList{"W.prefarance"}));
  EXPECT_EQ(appPrefs, 0);
  // An entry without handlers reaches both and is not handled.
  log.clear();
  // Trigger's result tells whether a host handled the command; here both were asked and neither
  // did.
  EXPECT_FALSE(view->Trigger(root->FindByName("EditCopy")));
  EXPECT_EQ(log, (QStringList{"W.EditCopy", "A.EditCopy"}));
  // Array members arrive with their index.
  log.clear();
  Act("EditBar", 2)->trigger();
  EXPECT_EQ(log, (QStringList{"W.EditBar2", "A.EditBar2"}));
}

TEST_F(ViewFixture, AnExceptionInACommandIsReportedAndTheLoopGoesOn) {
  int appRuns = 0;
  // The lambda only throws, so its bool result type has to be spelled out for the table to accept
  // it.
  window.handlers.Add("FileOpen", []() -> bool { throw fw::NilObjectException(); });
  app.handlers.Add("FileOpen", [&] { ++appRuns; return true; });
  const int before = fw::ReportedExceptionCount();
  Act("FileOpen")->trigger();  // from Qt: must not escape
  EXPECT_EQ(fw::ReportedExceptionCount(), before + 1);
  EXPECT_EQ(appRuns, 0);  // the failed command is not passed on
  // A command that threw counts as not handled, and the exception is reported here just as it is
  // when Qt triggers the action.
  EXPECT_FALSE(view->Trigger(root->FindByName("FileOpen")));
  EXPECT_EQ(fw::ReportedExceptionCount(), before + 2);
  // The view still works.
  window.handlers.Add("FileOpen", [] { return true; });
  EXPECT_TRUE(view->Trigger(root->FindByName("FileOpen")));
}

TEST_F(ViewFixture, ChooseRunsOnlyEnabledCommands) {
  int setups = 0;
  window.handlers.Add("FileSetup", [&] { ++setups; return true; });
  EXPECT_FALSE(view->Choose(root->FindByName("FileSetup")));  // AutoEnable False
  EXPECT_EQ(setups, 0);
  window.enable = [&] { root->FindByName("FileSetup")->Enabled = true; };
  // No pass is run by hand between the two calls, so Choose must run one itself: the entry is
  // disabled at first and becomes available through the callback set just before.
  EXPECT_TRUE(view->Choose(root->FindByName("FileSetup")));
  EXPECT_EQ(setups, 1);
}

TEST_F(ViewFixture, CheckMarksFollowTheModel) {
  auto paste = root->FindByNameIndex("EditBar", 2);
  // The pointer is kept for the whole test because property changes update the existing action in
  // place.
  QAction* a = Act("EditBar", 2);
  EXPECT_FALSE(a->isChecked());
  EXPECT_FALSE(a->isCheckable());  // no empty box beside unchecked entries
  paste->Checked = true;
  // The action becomes checkable together with the mark and without an enabling pass; setting the
  // model's property is enough.
  EXPECT_TRUE(a->isCheckable());
  EXPECT_TRUE(a->isChecked());
  // Choosing a checked entry leaves the mark to the program.
  a->trigger();
  // Qt toggles a checkable action when it is triggered. The model's Checked didn't change, so the
  // view has to put the mark back.
  EXPECT_TRUE(a->isChecked());
  EXPECT_TRUE(paste->Checked.get());
  // Moving the mark, as the pattern menus do.
  paste->Checked = false;
  root->FindByNameIndex("EditBar", 0)->Checked = true;
  EXPECT_FALSE(a->isChecked());
  EXPECT_TRUE(Act("EditBar", 0)->isChecked());
  // Captions and visibility follow too.
  root->FindByName("FileOpen")->Text = "開く";
  // Changing the caption rebuilds the whole text, so the shortcut part after the tab must survive.
  EXPECT_EQ(Act("FileOpen")->text(), "開く\t" + QKeySequence("Ctrl+O").toString(QKeySequence::NativeText));
  root->FindByName("FileOpen")->Visible = false;
  EXPECT_FALSE(Act("FileOpen")->isVisible());
}

TEST_F(ViewFixture, StructuralChangesRebuildTheQtMenus) {
  auto file = root->FindByName("fileMenu");
  file->Append(Entry("FilePrint", "印刷", "Cmd+P"));
  // Events are processed before looking, so the check doesn't depend on the rebuild happening
  // inside Append. Actions are then fetched anew through the view, since a rebuild may replace
  // them.
  QApplication::processEvents();
  QMenu* fileMenu = view->MenuFor(file);
  ASSERT_TRUE(fileMenu);
  ASSERT_EQ(fileMenu->actions().size(), 5);
  EXPECT_EQ(fileMenu->actions()[4], Act("FilePrint"));
  int prints = 0;
  window.handlers.Add("FilePrint", [&] { ++prints; return true; });
  Act("FilePrint")->trigger();
  EXPECT_EQ(prints, 1);
  // Index 0 is the File menu in the model; in the Qt bar it is the second entry, after the
  // application menu. The bar goes from four entries to three.
  root->Remove(0);
  QApplication::processEvents();
  EXPECT_EQ(bar->actions().size(), 3);
  // FilePrint left the tree with its menu, so the lookup gives nil and the view answers nil with
  // nullptr.
  EXPECT_EQ(Act("FilePrint"), nullptr);
}

TEST_F(ViewFixture, ShortcutsRunTheEnablingPassFirst) {
  int saves = 0, setups = 0, cuts = 0, prefs = 0, helps = 0;
  window.handlers.Add("FileSave", [&] { ++saves; return true; });
  window.handlers.Add("FileSetup", [&] { ++setups; return true; });
  window.handlers.AddArray("EditBar", [&](int32_t i) { if (i == 0) ++cuts; return true; });
  window.handlers.Add("prefarance", [&] { ++prefs; return true; });
  window.handlers.Add("help", [&] { ++helps; return true; });
  // Gives a shortcut to an entry whose AutoEnable is False, for the disabled case further down.
  root->FindByName("FileSetup")->KeyboardShortcut = "Shift+Cmd+P";

  // "\x13" is the control character that Ctrl+S produces as text, S being letter 19. Matching has
  // to go by key code and modifiers, not by this text.
  EXPECT_TRUE(SendKey(win.get(), Qt::Key_S, Qt::ControlModifier, "\x13"));
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(log.first(), "W.Enable");  // the pass ran before the command
  EXPECT_TRUE(SendKey(win.get(), Qt::Key_X, Qt::AltModifier, "x"));
  EXPECT_EQ(cuts, 1);
  EXPECT_TRUE(SendKey(win.get(), Qt::Key_Comma, Qt::ControlModifier));
  EXPECT_EQ(prefs, 1);  // an application-menu entry
  EXPECT_TRUE(SendKey(win.get(), Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier, "?"));
  EXPECT_EQ(helps, 1);

  // A disabled command does not run; once the window enables it, it does.
  SendKey(win.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  // The shortcut matches, but the pass leaves FileSetup disabled, so its handler must not be
  // reached.
  EXPECT_EQ(setups, 0);
  window.enable = [&] { root->FindByName("FileSetup")->Enabled = true; };
  SendKey(win.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(setups, 1);

  // Keys of no command, and hidden commands, do nothing.
  log.clear();
  SendKey(win.get(), Qt::Key_J, Qt::ControlModifier);
  // An empty log also means that a key matching no shortcut doesn't start an enabling pass, so
  // ordinary typing costs the hosts nothing.
  EXPECT_TRUE(log.isEmpty());
  root->FindByName("FileSave")->Visible = false;
  SendKey(win.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(saves, 1);
  root->FindByName("FileSave")->Visible = true;
  root->FindByName("fileMenu")->Visible = false;  // a hidden menu hides its entries
  SendKey(win.get(), Qt::Key_S, Qt::ControlModifier);
  // FileSave itself is visible again, so the hidden parent alone must stop the shortcut.
  EXPECT_EQ(saves, 1);
}

TEST_F(ViewFixture, ShortcutsOfOtherWindowsAndClaimedKeysAreLeftAlone) {
  int saves = 0, copies = 0;
  window.handlers.Add("FileSave", [&] { ++saves; return true; });
  window.handlers.Add("EditCopy", [&] { ++copies; return true; });
  // Another top-level widget: not this menu bar's window.
  QWidget other;
  // The view watches keys beyond its own widgets' handlers, so it has to check which top-level
  // window a key belongs to.
  SendKey(&other, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(saves, 0);
  // Without a focused text field, Ctrl+C is the menu's copy.
  SendKey(win.get(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(copies, 1);
  // The focused text field claims Ctrl+C for its own copy; Ctrl+S stays the
  // menu's.
  win->show();
  // The field needs an active window before it can hold the focus, and the events must be
  // processed for both to take effect.
  win->activateWindow();
  edit->setFocus();
  QApplication::processEvents();
  SendKey(edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(copies, 1);
  SendKey(edit, Qt::Key_S, Qt::ControlModifier);
  // Ctrl+S means nothing to a text field, so the same focused widget lets this one through to the
  // menu.
  EXPECT_EQ(saves, 1);
  // Whether the window gets activated is up to the platform, so this part runs just when the field
  // really has the focus.
  if (QApplication::focusWidget() == edit) {
    // A key sent to the window is also left to the focused field.
    SendKey(win.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copies, 1);
  }
}

TEST_F(ViewFixture, QuitCommandOfTheApplicationMenu) {
  int quits = 0;
  view->SetQuitHandler([&] { ++quits; });
  view->QuitAction()->trigger();
  EXPECT_EQ(quits, 1);
  SendKey(win.get(), Qt::Key_Q, Qt::ControlModifier);
  // The shortcut and the action lead to the same handler, so the count goes from 1 to 2.
  EXPECT_EQ(quits, 2);
  EXPECT_TRUE(log.isEmpty());  // the platform's own command reaches no host
}

TEST(MenuBarViewLifetime, DeletedHostsAndDeletedBarsAreSafe) {
  auto root = SampleBar();
  auto bar = std::make_unique<QMenuBar>();
  QStringList log;
  // Unlike LogHost this host is also a QObject, so its deletion can be noticed. It doesn't
  // override RunEnableMenuItems, for which the base class has a default.
  struct ObjHost : QObject, fw::MenuHost {
    explicit ObjHost(QStringList* l) : log(l) {}
    bool RunMenuCommand(const Shared<MenuItem>& item) override { log->append(item->Name.get()); return true; }
    QStringList* log;
  };
  auto* objHost = new ObjHost(&log);
  fw::MenuBarView view(bar.get(), root, {objHost});
  EXPECT_TRUE(view.Trigger(root->FindByName("FileOpen")));
  delete objHost;
  // False because no host is left to ask; the log staying at one line confirms that the deleted
  // object wasn't called.
  EXPECT_FALSE(view.Trigger(root->FindByName("FileOpen")));  // the dead host is skipped
  EXPECT_EQ(log.size(), 1);
  bar.reset();
  // The bar took its actions with it. The view must drop its own references to them and answer
  // nullptr although the model entry still exists.
  EXPECT_EQ(view.ActionFor(root->FindByName("FileOpen")), nullptr);
  view.RunEnablingPass();  // no bar: nothing to show, nothing breaks
}

// ---------------------------------------------------------------------------
// Contextual menus

namespace {
Shared<MenuItem> ContextBase() {
  // The tests address the entries by position: 0 header, 1 separator, 2 checked, 3 disabled, 4 a
  // submenu with one entry. The base is just the container; its children are what the menu shows.
  auto base = MakeShared<MenuItem>();
  base->Append(MakeShared<MenuItem>("伴奏パターン"));
  base->Append(MakeShared<MenuItem>("-"));
  auto checked = MakeShared<MenuItem>("00：コード");
  checked->Checked = true;
  base->Append(checked);
  auto off = MakeShared<MenuItem>("01：和音");
  off->Enabled = false;
  base->Append(off);
  auto sub = MakeShared<MenuItem>("その他");
  sub->Append(MakeShared<MenuItem>("02：サマータイム"));
  base->Append(sub);
  return base;
}

// Takes the responder out at the end of a test, also after a failed ASSERT, since the lambdas
// refer to the test's locals.
struct ResponderReset {
  ~ResponderReset() { fw::SetPopupMenuResponder(nullptr); }
};
}  // namespace

TEST(ContextualMenu, ResponderChoosesAnEntry) {
  ResponderReset reset;
  auto base = ContextBase();
  Shared<MenuItem> offered;
  fw::SetPopupMenuResponder([&](const Shared<MenuItem>& b) {
    offered = b;
    // Plays the user's choice: the entry inside the submenu, which shows that nested entries are
    // accepted too.
    return b->Item(4)->Item(0);
  });
  Shared<MenuItem> hit = PopupMenu(base, QPoint(10, 10));  // found through its argument
  // The responder is given the caller's own menu, not a copy, so it may return entries of it by
  // identity.
  EXPECT_EQ(offered.get(), base.get());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->Text.get(), "02：サマータイム");
  EXPECT_EQ(fw::ShowContextualMenu(base, QPoint()).get(), hit.get());
}

TEST(ContextualMenu, OnlyShownEnabledCommandsCanBeChosen) {
  ResponderReset reset;
  auto base = ContextBase();
  auto stranger = MakeShared<MenuItem>("x");
  // Each answer breaks one condition: it must be a command and not a separator, be enabled, have
  // no submenu, belong to the offered menu, and not be nil.
  std::vector<Shared<MenuItem>> answers = {base->Item(1) /* separator */, base->Item(3) /* disabled */,
                                           base->Item(4) /* a submenu */, stranger, Shared<MenuItem>()};
  for (size_t i = 0; i < answers.size(); ++i) {
    // Each call replaces the previous responder; the answer is checked after it returns, so a bad
    // choice comes out as nil, like a dismissed menu.
    fw::SetPopupMenuResponder([&](const Shared<MenuItem>&) { return answers[i]; });
    EXPECT_TRUE(fw::ShowContextualMenu(base, QPoint()).IsNil()) << i;
  }
  base->Item(0)->Visible = false;
  // A hidden entry is refused even though it is enabled and belongs to the menu.
  fw::SetPopupMenuResponder([&](const Shared<MenuItem>& b) { return b->Item(0); });
  EXPECT_TRUE(fw::ShowContextualMenu(base, QPoint()).IsNil());
  // The header is an ordinary entry: choosable while shown.
  base->Item(0)->Visible = true;
  EXPECT_EQ(fw::ShowContextualMenu(base, QPoint()).get(), base->Item(0).get());
}

TEST(ContextualMenu, WithoutResponderTheOffscreenPlatformShowsNothing) {
  auto base = ContextBase();
  EXPECT_TRUE(fw::ShowContextualMenu(base, QPoint(5, 5)).IsNil());
  // An empty menu and a nil one have nothing to offer and give nil like a cancelled menu, without
  // an exception.
  EXPECT_TRUE(fw::ShowContextualMenu(MakeShared<MenuItem>(), QPoint()).IsNil());
  EXPECT_TRUE(fw::ShowContextualMenu(Shared<MenuItem>(), QPoint()).IsNil());
}

TEST(ContextualMenu, QtMenuShowsSeparatorsChecksSubmenusAndDisabledEntries) {
  auto base = ContextBase();
  // Filled by BuildQMenu and read back to turn a chosen QAction into its model entry.
  std::map<QAction*, Shared<MenuItem>> map;
  // The caller owns the returned menu, hence the unique_ptr; deleting it also deletes the submenu.
  std::unique_ptr<QMenu> menu(fw::BuildQMenu(base, &map));
  const QList<QAction*> acts = menu->actions();
  ASSERT_EQ(acts.size(), 5);
  EXPECT_EQ(acts[0]->text(), "伴奏パターン");
  EXPECT_TRUE(acts[0]->isEnabled());
  EXPECT_TRUE(acts[1]->isSeparator());
  EXPECT_TRUE(acts[2]->isChecked());
  EXPECT_FALSE(acts[3]->isEnabled());
  ASSERT_TRUE(acts[4]->menu());
  ASSERT_EQ(acts[4]->menu()->actions().size(), 1);
  QAction* inner = acts[4]->menu()->actions()[0];
  // Entries of submenus go into the same map. For an action missing from it, operator[] would
  // insert a nil entry and the comparison would fail.
  EXPECT_EQ(map[inner].get(), base->Item(4)->Item(0).get());
  EXPECT_EQ(map[acts[2]].get(), base->Item(2).get());
}

// ---------------------------------------------------------------------------
// With the framework's window

namespace {
class MenuWindow : public fw::Window {
 public:
  void AddMenuHandlers() override {
    // Both handlers count and return false, so the command is reported as not handled even though
    // it ran.
    MenuHandlers().Add("FileSave", [this] { ++saves; return false; });
    MenuHandlers().AddArray("EditBar", [this](int32_t i) { bars.push_back(i); return false; });
  }
  void Event_EnableMenuItems() override {
    ++enables;
    // Enables FileSetup on condition, as a program does for a document with changes. Nothing is
    // needed for the other case, because each pass starts again from AutoEnable.
    if (changed) MenuBar.get()->FindByName("FileSetup")->Enabled = true;
  }
  int saves = 0, enables = 0;
  bool changed = false;
  std::vector<int> bars;
};
}  // namespace

TEST(MenuWindowIntegration, WindowMenuBarShortcutsAndEnabling) {
  MenuWindow w;
  w.Visible = false;
  // Assigned before Build(), since the checks expect the menu view to exist as soon as Build() has
  // returned.
  w.MenuBar = SampleBar();
  w.Build();
  fw::MenuBarView* view = w.MenuView();
  ASSERT_TRUE(view);
  EXPECT_EQ(w.QtMenuBar()->actions().size(), 4);

  QKeyEvent save(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
  QApplication::sendEvent(&w, &save);
  EXPECT_EQ(w.saves, 1);
  // One key press runs the enabling pass exactly once, before the command.
  EXPECT_EQ(w.enables, 1);
  QKeyEvent copyBar(QEvent::KeyPress, Qt::Key_C, Qt::AltModifier, "c");
  QApplication::sendEvent(&w, &copyBar);
  // Alt+C is "Option+C", the array member with index 1. It must not be taken for EditCopy, which
  // has the same letter with Cmd.
  EXPECT_EQ(w.bars, (std::vector<int>{1}));

  auto setup = w.MenuBar.get()->FindByName("FileSetup");
  emit view->MenuFor(w.MenuBar.get()->FindByName("fileMenu"))->aboutToShow();
  // AutoEnable is False and changed is still false, so the pass leaves the entry off; the second
  // opening finds changed set and turns it on.
  EXPECT_FALSE(view->ActionFor(setup)->isEnabled());
  w.changed = true;
  emit view->MenuFor(w.MenuBar.get()->FindByName("fileMenu"))->aboutToShow();
  EXPECT_TRUE(view->ActionFor(setup)->isEnabled());
}
