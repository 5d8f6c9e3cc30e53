// The program's menu bar as data: every entry against the fixture made from
// the menu tables (captions compared code point by code point), the item
// arrays, the single instance, the application menu as the menu layer shows
// it, and the document file types.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <set>
#include <string>
#include <vector>

#include "app/FileTypes.h"
#include "app/Menus.h"
#include "framework/Files.h"
#include "framework/Menu.h"
#include "test_support.h"

using fw::MenuItem;
using fw::Shared;

namespace {

struct FixtureEntry {
  int menu;
  int position;
  const char* name;
  int index;  // -1: not an array member
  const char32_t* caption;
  const char32_t* shortcut;  // nullptr: none set (separators)
  bool autoEnable;
  bool applicationItem;
};

const FixtureEntry kFixture[] = {
#include "menu_fixture.inc"
};

std::u32string CodePoints(const QString& s) {
  const QList<uint> ucs = s.toUcs4();
  return std::u32string(ucs.begin(), ucs.end());
}

Shared<MenuItem> FreshBar() {
  auto bar = fw::MakeShared<Menu_Menu>();
  bar->Constructor();
  return bar;
}

// The entries of a bar in build order: each menu, then its entries.
std::vector<Shared<MenuItem>> Flatten(const Shared<MenuItem>& bar) {
  std::vector<Shared<MenuItem>> all;
  for (const auto& menu : bar->Children()) {
    all.push_back(menu);
    for (const auto& e : menu->Children()) all.push_back(e);
  }
  return all;
}

std::string Where(const FixtureEntry& f) {
  return std::string(f.name) + "(" + std::to_string(f.index) + ") menu " + std::to_string(f.menu) +
         " row " + std::to_string(f.position);
}

}  // namespace

TEST(MenuBar, EveryEntryMatchesTheTables) {
  const Shared<MenuItem> bar = FreshBar();
  ASSERT_EQ(bar->Count(), 6);
  const auto all = Flatten(bar);
  ASSERT_EQ(all.size(), 137u);
  ASSERT_EQ(std::size(kFixture), 137u);
  for (size_t i = 0; i < all.size(); ++i) {
    const FixtureEntry& f = kFixture[i];
    const Shared<MenuItem>& e = all[i];
    SCOPED_TRACE(Where(f));
    // Position: a menu is the bar's child number f.menu, an entry sits at its row.
    if (f.position == 0) {
      EXPECT_EQ(bar->Item(f.menu).get(), e.get());
      EXPECT_EQ(e->Parent().get(), bar.get());
    } else {
      EXPECT_EQ(bar->Item(f.menu)->Item(f.position - 1).get(), e.get());
      EXPECT_EQ(e->Count(), 0);
    }
    EXPECT_EQ(e->Name.get(), QString::fromLatin1(f.name));
    EXPECT_EQ(e->Index.get(), f.index < 0 ? MenuItem::kNoIndex : f.index);
    EXPECT_EQ(CodePoints(e->Text.get()), std::u32string(f.caption));
    if (f.shortcut) {
      EXPECT_EQ(CodePoints(e->KeyboardShortcut.get()), std::u32string(f.shortcut));
      EXPECT_FALSE(e->IsSeparator());
    } else {
      EXPECT_TRUE(e->IsSeparator());
      EXPECT_TRUE(e->KeyboardShortcut.get().isEmpty());
    }
    EXPECT_EQ(e->AutoEnable.get(), f.autoEnable);
    EXPECT_EQ(dynamic_cast<fw::ApplicationMenuItem*>(e.get()) != nullptr, f.applicationItem);
    EXPECT_TRUE(e->Visible.get());
    EXPECT_FALSE(e->Checked.get());
  }
}

TEST(MenuBar, NamesAndItemArrays) {
  const Shared<MenuItem> bar = FreshBar();
  std::set<QString> names;
  for (const auto& e : Flatten(bar)) names.insert(e->Name.get());
  EXPECT_EQ(names.size(), 32u);

  const struct { const char* name; int count; } arrays[] = {
      {"EditBar", 7}, {"sep", 6}, {"patt", 41}, {"msep", 3}, {"Scales", 36}, {"cordpatt", 18}};
  std::set<QString> arrayNames;
  for (const auto& a : arrays) {
    const QString n = QString::fromLatin1(a.name);
    arrayNames.insert(n);
    SCOPED_TRACE(a.name);
    EXPECT_TRUE(bar->ArrayIsContiguous(n));
    const auto members = bar->ArrayMembers(n);
    ASSERT_EQ(int(members.size()), a.count);
    EXPECT_EQ(members.front()->Index.get(), 0);
    EXPECT_EQ(members.back()->Index.get(), a.count - 1);
    EXPECT_EQ(int(bar->FindAllByName(n).size()), a.count);  // no stray entry of that name
    EXPECT_TRUE(bar->FindByNameIndex(n, a.count).IsNil());
    EXPECT_TRUE(bar->FindByNameIndex(n, -1).IsNil());
  }
  for (const QString& n : names) {
    if (arrayNames.count(n)) continue;
    EXPECT_EQ(bar->FindAllByName(n).size(), 1u) << n.toStdString();
    EXPECT_FALSE(bar->FindByName(n)->IsArrayMember()) << n.toStdString();
  }
}

// The places where the tables are easy to get wrong, written out by hand.
TEST(MenuBar, CaptionsThatAreEasyToGetWrong) {
  const Shared<MenuItem> bar = FreshBar();
  auto cp = [&](const char* name, int index) { return CodePoints(bar->FindByNameIndex(QString::fromLatin1(name), index)->Text); };
  // Group headers: five hyphens, U+3000, metre or title, U+3000, hyphens (four after the classical scales).
  EXPECT_EQ(cp("sep", 0), std::u32string(U"-----\u30002/2\u62CD\u5B50\u3000-----"));
  EXPECT_EQ(cp("msep", 0).substr(cp("msep", 0).size() - 5), std::u32string(U"\u3000----"));
  EXPECT_EQ(cp("msep", 1).substr(cp("msep", 1).size() - 6), std::u32string(U"\u3000-----"));
  // Fullwidth characters inside scale and progression captions.
  EXPECT_NE(cp("Scales", 24).find(U'\uFF08'), std::u32string::npos);
  EXPECT_NE(cp("Scales", 24).find(U'\uFF09'), std::u32string::npos);
  EXPECT_EQ(cp("Scales", 24).find(U'('), std::u32string::npos);
  EXPECT_NE(cp("Scales", 19).find(U'\uFF19'), std::u32string::npos);
  EXPECT_NE(cp("cordpatt", 5).find(U'\uFF14'), std::u32string::npos);
  EXPECT_NE(cp("cordpatt", 4).find(U'4'), std::u32string::npos);
  // Every pattern caption: two ASCII digits of its index and the fullwidth colon.
  for (int n = 0; n <= 40; ++n) {
    const std::u32string c = cp("patt", n);
    ASSERT_GE(c.size(), 4u);
    EXPECT_EQ(c[0], char32_t(U'0' + n / 10)) << n;
    EXPECT_EQ(c[1], char32_t(U'0' + n % 10)) << n;
    EXPECT_EQ(c[2], U'\uFF1A') << n;
    EXPECT_GT(c.size(), 3u) << n;  // a name follows
  }
  const std::u32string p37 = cp("patt", 37);
  EXPECT_EQ(p37.substr(p37.size() - 5), std::u32string(U"12/16"));
  // The help entries.
  EXPECT_EQ(bar->FindByName("help")->Text.get(), QStringLiteral("Chordwell ヘルプ"));
  EXPECT_EQ(bar->FindByName("about")->Text.get(), QStringLiteral("Chordwellについて..."));
}

TEST(MenuBar, GroupsAndMenuEnds) {
  const Shared<MenuItem> bar = FreshBar();
  auto rowOf = [&](const Shared<MenuItem>& e) {
    const auto& sib = e->Parent()->Children();
    for (size_t i = 0; i < sib.size(); ++i)
      if (sib[i].get() == e.get()) return int(i);
    return -1;
  };
  auto at = [&](const char* name, int index) { return bar->FindByNameIndex(QString::fromLatin1(name), index); };
  // Each header stands right before the first member of its group.
  const int firstPattern[] = {0, 5, 12, 27, 30, 34};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(rowOf(at("sep", k)) + 1, rowOf(at("patt", firstPattern[k]))) << k;
  const int firstScale[] = {0, 9, 20};
  for (int k = 0; k < 3; ++k) EXPECT_EQ(rowOf(at("msep", k)) + 1, rowOf(at("Scales", firstScale[k]))) << k;
  EXPECT_EQ(at("Scales", 8)->Text.get(), QStringLiteral("ロクリアン"));
  EXPECT_EQ(rowOf(at("Scales", 8)) + 1, rowOf(at("msep", 1)));
  EXPECT_EQ(rowOf(at("Scales", 19)) + 1, rowOf(at("msep", 2)));
  // The progression separator takes no index.
  const Shared<MenuItem> sepEntry = bar->FindByName("UntitledMenu0");
  EXPECT_TRUE(sepEntry->IsSeparator());
  EXPECT_EQ(rowOf(at("cordpatt", 10)) + 1, rowOf(sepEntry));
  EXPECT_EQ(rowOf(sepEntry) + 1, rowOf(at("cordpatt", 11)));
  EXPECT_EQ(at("cordpatt", 10)->Text.get(), QStringLiteral("クリシェ/ベースライン"));
  EXPECT_EQ(at("cordpatt", 11)->Text.get(), QStringLiteral("名曲のコード進行00"));
  // File and Edit end with a separator; the three list menus with an ordinary entry of empty text.
  EXPECT_TRUE(bar->Item(0)->Item(bar->Item(0)->Count() - 1)->IsSeparator());
  EXPECT_TRUE(bar->Item(1)->Item(bar->Item(1)->Count() - 1)->IsSeparator());
  for (int m = 2; m <= 4; ++m) {
    const Shared<MenuItem> last = bar->Item(m)->Item(bar->Item(m)->Count() - 1);
    EXPECT_TRUE(last->Text.get().isEmpty()) << m;
    EXPECT_FALSE(last->IsSeparator()) << m;
  }
  // Headers are ordinary entries too.
  EXPECT_FALSE(at("sep", 0)->IsSeparator());
  EXPECT_FALSE(at("msep", 0)->IsSeparator());
}

TEST(MenuBar, ShortcutsReadAsKeys) {
  const Shared<MenuItem> bar = FreshBar();
  auto key = [&](const char* name, int index = MenuItem::kNoIndex) {
    const QString n = QString::fromLatin1(name);
    return (index == MenuItem::kNoIndex ? bar->FindByName(n) : bar->FindByNameIndex(n, index))->Shortcut();
  };
  EXPECT_EQ(key("FileOpen"), QKeySequence(Qt::CTRL | Qt::Key_O));
  EXPECT_EQ(key("FilePrint"), QKeySequence(Qt::CTRL | Qt::Key_P));
  EXPECT_EQ(key("EditSelectAll"), QKeySequence(Qt::CTRL | Qt::Key_A));
  // Bar editing uses Option (Alt) without Command.
  EXPECT_EQ(key("EditBar", 0), QKeySequence(Qt::ALT | Qt::Key_X));
  EXPECT_EQ(key("EditBar", 4), QKeySequence(Qt::ALT | Qt::Key_I));
  EXPECT_EQ(key("help"), QKeySequence(Qt::CTRL | Qt::Key_Question));
  EXPECT_EQ(key("prefarance"), QKeySequence(Qt::CTRL | Qt::Key_Comma));
  for (const char* none : {"FileSetup", "about"}) EXPECT_TRUE(key(none).isEmpty()) << none;
  for (int i : {3, 5, 6}) EXPECT_TRUE(key("EditBar", i).isEmpty()) << i;
  for (int m = 2; m <= 4; ++m)
    for (const auto& e : bar->Item(m)->Children()) EXPECT_TRUE(e->KeyboardShortcut.get().isEmpty());
}

TEST(MenuBar, OneInstanceBuiltOnce) {
  const Shared<MenuItem> first = MenuBarInstance();
  ASSERT_FALSE(first.IsNil());
  EXPECT_NE(dynamic_cast<Menu_Menu*>(first.get()), nullptr);
  const Shared<MenuItem> fileMenu = first->Item(0);
  const Shared<MenuItem> second = MenuBarInstance();
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(second->Count(), 6);  // nothing built again
  EXPECT_EQ(second->Item(0).get(), fileMenu.get());
  EXPECT_EQ(Flatten(second).size(), 137u);
}

// As the menu layer shows it: about and preferences in the application
// menu (with the quit command), the Help menu with help alone.
TEST(MenuBar, ApplicationMenuHoldsAboutAndPreferences) {
  const Shared<MenuItem> bar = FreshBar();
  QWidget host;
  auto* qbar = new QMenuBar(&host);
  fw::MenuBarView view(qbar, bar, {});
  view.Rebuild();
  QMenu* app = view.ApplicationMenu();
  ASSERT_NE(app, nullptr);
  ASSERT_EQ(qbar->actions().size(), 7);  // application menu and the six menus
  EXPECT_EQ(qbar->actions().at(0)->menu(), app);
  QStringList appTexts;
  for (QAction* a : app->actions())
    if (!a->isSeparator()) appTexts << a->text();
  ASSERT_EQ(appTexts.size(), 3);
  EXPECT_EQ(view.ActionFor(bar->FindByName("about")), app->actions().at(0));
  EXPECT_EQ(view.ActionFor(bar->FindByName("prefarance")), app->actions().at(1));
  EXPECT_EQ(app->actions().last(), view.QuitAction());
  QMenu* helpMenu = view.MenuFor(bar->FindByName("helpmenu"));
  ASSERT_NE(helpMenu, nullptr);
  ASSERT_EQ(helpMenu->actions().size(), 1);
  EXPECT_EQ(helpMenu->actions().at(0), view.ActionFor(bar->FindByName("help")));
}

// ---- Document file types

TEST(FileTypes, TheFourTypesAreRegistered) {
  ReleaseFileTypeSet();
  const int before = fw::RegisteredFileTypeCount();
  BuildFileTypeSet();
  EXPECT_EQ(fw::RegisteredFileTypeCount(), before + 4);

  const fw::FileType* note = fw::FindFileType("text/note");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note, FileTypeTextNote());
  EXPECT_EQ(note->Extensions(), QStringList{"note"});
  EXPECT_EQ(note->MacType(), "TEXT");
  EXPECT_EQ(note->MacCreator(), "Gvek");
  EXPECT_EQ(note->MimeType(), "text/plain");
  EXPECT_FALSE(note->Imported());
  EXPECT_EQ(note->ConformsTo(), "public.text");
  EXPECT_EQ(note->UTI(), "com.tavro.chordwell.doc");

  const struct { const char* name; const char* macType; const char* creator; fw::FileType* (*obj)(); } others[] = {
      {"binary/pref", "pref", "Gvek", FileTypeBinaryPref},
      {"binary/midi", "Midi", "Gvek", FileTypeBinaryMidi},
      {"text/plain", "TEXT", "????", FileTypeTextPlain}};
  for (const auto& o : others) {
    SCOPED_TRACE(o.name);
    const fw::FileType* t = fw::FindFileType(o.name);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t, o.obj());
    EXPECT_TRUE(t->IsRegistered());
    EXPECT_TRUE(t->Extensions().isEmpty());
    EXPECT_EQ(t->MacType(), o.macType);
    EXPECT_EQ(t->MacCreator(), o.creator);
    EXPECT_TRUE(t->MimeType().isEmpty());
    EXPECT_TRUE(t->Imported());
    EXPECT_TRUE(t->ConformsTo().isEmpty());
    EXPECT_TRUE(t->UTI().isEmpty());
  }
}

TEST(FileTypes, RegisteredOnceAndReleased) {
  BuildFileTypeSet();
  const int count = fw::RegisteredFileTypeCount();
  // A second conversion to text registers nothing more and gives the name again.
  EXPECT_EQ(FileTypeTextNote()->ToString(), "text/note");
  EXPECT_EQ(fw::RegisteredFileTypeCount(), count);
  // Building again replaces the objects without a second registration.
  BuildFileTypeSet();
  EXPECT_EQ(fw::RegisteredFileTypeCount(), count);
  ReleaseFileTypeSet();
  EXPECT_EQ(fw::RegisteredFileTypeCount(), count - 4);
  EXPECT_EQ(fw::FindFileType("text/note"), nullptr);
  EXPECT_EQ(FileTypeTextNote(), nullptr);
  BuildFileTypeSet();
}

TEST(FileTypes, ScoreFilesAndPlainTextAreTold) {
  BuildFileTypeSet();
  QTemporaryDir dir;
  auto write = [&](const QString& name) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Chordwell\n");
    return dir.filePath(name);
  };
  const QString score = write("曲.note");
  const QString text = write("memo.txt");
  EXPECT_TRUE(fw::FileTypeAccepts("text/note", score));
  EXPECT_FALSE(fw::FileTypeAccepts("text/note", text));
  EXPECT_TRUE(fw::FileTypeAccepts("text/plain", text));
  // A score file without stored codes reads as a plain text document.
  EXPECT_EQ(fw::FolderItem(score).MacType(), "TEXT");
  EXPECT_EQ(fw::FileTypeDialogFilter("text/note"), "text/note (*.note)");
}
