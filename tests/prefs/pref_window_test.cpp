// The preferences window: its design, its one instance, its popups acting on
// the main window, closing it, the menu command and its toolbar.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QTimer>
#include <QToolBar>

#include "app/Pictures.h"
#include "files/Toolbar1.h"
#include "prefs_fixture.h"

namespace {

using prefstest::PrefsWindow;

// Compares only the first five entries of key, the ones in the two tables below.
std::vector<int32_t> KeyTable(const MW_MW& w) { return std::vector<int32_t>(w.key.begin(), w.key.begin() + 5); }
// The layouts differ in four of the five places; the third, 57, is the same in both and cannot
// tell them apart.
const std::vector<int32_t> kJis{53, 36, 57, 94, 56};
const std::vector<int32_t> kUs{50, 42, 57, 56, 94};

// A row chosen by the user: the combo box's own signal.
void Choose(fw::PopupMenu& p, int row) {
  // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
  // emitted by hand. It is also emitted when the row is already the current one.
  p.ComboBox()->setCurrentIndex(row);
  emit p.ComboBox()->activated(row);
}

// Visible preferences windows among the top-level widgets.
int ShownPrefWindows() {
  // topLevelWidgets lists hidden windows too. A window that is built but not yet shown is
  // therefore left out by isVisible, and the main window by the cast.
  int n = 0;
  for (QWidget* t : QApplication::topLevelWidgets())
    if (dynamic_cast<PrefWindow_PrefWindow*>(t) && t->isVisible()) ++n;
  return n;
}

TEST_F(PrefsWindow, TheWindowAndItsControlsHaveTheirDesign) {
  Open();
  PrefWindow_PrefWindow& p = PrefWindow();
  EXPECT_EQ(p.Title.get(), QStringLiteral("環境設定"));
  EXPECT_EQ(p.Width.get(), 350);
  EXPECT_EQ(p.Height.get(), 220);
  EXPECT_EQ(p.Frame.get(), 3);
  EXPECT_EQ(p.Body()->size(), QSize(350, 220));
  EXPECT_TRUE(p.windowFlags().testFlag(Qt::Tool));
  EXPECT_TRUE(p.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(p.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(p.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(p.MovableByBackground());
  // The window has not been shown yet, so its layout may still be pending. Activating it applies
  // the size limits that the next line compares.
  p.layout()->activate();
  EXPECT_EQ(p.minimumSize(), p.maximumSize());  // not resizable
  EXPECT_EQ(p.ControlCount(), 6);

  const struct {
    fw::RectControl* c;
    QRect rect;
    int tab;
  } placed[] = {
      {p.CloseButton().get(), QRect(250, 180, 80, 20), 1}, {p.keybordPM().get(), QRect(75, 39, 200, 25), 3},
      {p.backPM().get(), QRect(75, 92, 200, 25), 4},       {p.Label2().get(), QRect(96, 22, 157, 19), 5},
      {p.Label3().get(), QRect(96, 76, 157, 19), 6},
  };
  for (const auto& c : placed) {
    ASSERT_NE(c.c, nullptr);
    EXPECT_EQ(QRect(c.c->Left, c.c->Top, c.c->Width, c.c->Height), c.rect) << c.c->Name.get().toStdString();
    EXPECT_EQ(c.c->TabIndex.get(), c.tab);
    // The lines above read the framework's own properties; this one checks that the Qt widget was
    // really placed there, relative to its parent widget.
    EXPECT_EQ(c.c->Widget()->geometry(), c.rect);
  }
  EXPECT_EQ(p.CloseButton()->Caption.get(), QStringLiteral("閉じる"));
  EXPECT_TRUE(p.CloseButton()->Default.get());
  EXPECT_FALSE(p.CloseButton()->Cancel.get());
  EXPECT_EQ(p.Label2()->Text.get(), QStringLiteral("キーボード設定"));
  EXPECT_EQ(p.Label3()->Text.get(), QStringLiteral("ボディーカラー"));
  for (auto l : {p.Label2(), p.Label3()}) {
    EXPECT_EQ(l->TextAlign.get(), 1);
    EXPECT_EQ(l->TextColor.get(), fw::RGB(128, 128, 128));
    EXPECT_TRUE(l->Multiline.get());
  }
  EXPECT_EQ(p.keybordPM()->ListCount(), 2);
  EXPECT_EQ(p.keybordPM()->List(0), QStringLiteral("JISキーボード"));
  EXPECT_EQ(p.keybordPM()->List(1), QStringLiteral("USキーボード"));
  ASSERT_EQ(p.backPM()->ListCount(), 11);
  EXPECT_EQ(p.backPM()->List(9), QStringLiteral("モン・サン＝ミシェル(フランス)"));

  // The toolbar lies above the body: the controls keep their places.
  Toolbar1& bar = *p.Toolbar11();
  ASSERT_EQ(bar.Count(), 3);
  // Each item is reached in two ways, by index and by member, and both have to give the same
  // object. Style 1 is the separator: ToolItem3 keeps a caption, yet its action is a separator.
  const struct {
    fw::Shared<fw::ToolButton> item;
    const char* name;
    QString caption;
    int32_t style;
  } items[] = {{bar.ToolItem1, "ToolItem1", QStringLiteral("キーボード"), 0},
               {bar.ToolItem2, "ToolItem2", QStringLiteral("ボディーカラー"), 0},
               {bar.ToolItem3, "ToolItem3", QStringLiteral("名称未設定"), 1}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(bar.Item(i).get(), items[i].item.get());
    EXPECT_EQ(items[i].item->Name.get(), QString::fromLatin1(items[i].name));
    EXPECT_EQ(items[i].item->Caption.get(), items[i].caption);
    EXPECT_EQ(items[i].item->Style.get(), items[i].style);
    EXPECT_TRUE(items[i].item->Enabled.get());
    EXPECT_TRUE(items[i].item->HelpTag.get().isEmpty());
  }
  EXPECT_EQ(bar.Widget()->parentWidget(), &p);
  EXPECT_EQ(bar.ActionOf(0)->text(), QStringLiteral("キーボード"));
  EXPECT_TRUE(bar.ActionOf(2)->isSeparator());
  p.RequestClose();
}

TEST_F(PrefsWindow, OneWindowWhileOpenAFreshOneAfterItCloses) {
  MW_MW& w = Open();
  PrefWindow_PrefWindow& p = PrefWindow();
  EXPECT_EQ(&PrefWindow(), &p);
  EXPECT_EQ(PrefWindowIfOpen(), &p);

  // A fresh window starts again from the design and reads the flags anew.
  p.backPM()->ListIndex = 4;
  p.RequestClose();
  EXPECT_EQ(PrefWindowIfOpen(), nullptr);
  // Changed between the two windows, so row 1 in the second can only come from reading the flag
  // while that window is built.
  w.keyboardFlag = 1;
  PrefWindow_PrefWindow& q = PrefWindow();
  EXPECT_EQ(q.keybordPM()->ListIndex.get(), 1);
  EXPECT_EQ(q.backPM()->ListIndex.get(), 4);  // backFlag was set by the choice
  q.RequestClose();
}

TEST_F(PrefsWindow, OpeningShowsTheSettingsInForceAndLeavesTheBody) {
  MW_MW& w = Open();
  w.keyboardFlag = 1;
  w.SetBodyStyle(5);
  // Cleared after the style is set, so the US codes found below must have been written by the
  // opening of the window.
  std::fill(w.key.begin(), w.key.end(), 0);
  PrefWindow_PrefWindow& p = PrefWindow();
  EXPECT_EQ(p.keybordPM()->Text(), QStringLiteral("USキーボード"));
  EXPECT_EQ(p.backPM()->Text(), QStringLiteral("サグラダ・ファミリア教会(スペイン)"));
  EXPECT_EQ(w.Backdrop.get().get(), PicturePianoBack5().get());
  EXPECT_EQ(KeyTable(w), kUs);  // the layout's handler ran for the selection
  p.RequestClose();

  // A layout other than 0 shows as US; a style without a row selects none.
  w.keyboardFlag = 7;
  // The rows end at 10, so 12 has none.
  w.backFlag = 12;
  PrefWindow_PrefWindow& q = PrefWindow();
  EXPECT_EQ(q.keybordPM()->ListIndex.get(), 1);
  // The two flags fare differently. Selecting the layout row runs its handler, which turns 7 into
  // the row number 1, while the body popup has no row to select and leaves 12 as it was.
  EXPECT_EQ(w.keyboardFlag, 1);
  EXPECT_EQ(q.backPM()->ListIndex.get(), -1);
  EXPECT_EQ(w.backFlag, 12);
  q.RequestClose();
}

TEST_F(PrefsWindow, ChoicesActOnTheMainWindowAtOnce) {
  MW_MW& w = Open();
  // SetBodyStyle writes the name on ST(26), a choice in the popup does not. Starting from 2 gives
  // the label a name that the choices of 9 and 0 below must not replace.
  w.SetBodyStyle(2);
  PrefWindow_PrefWindow& p = PrefWindow();

  Choose(*p.keybordPM(), 1);
  EXPECT_EQ(KeyTable(w), kUs);
  EXPECT_EQ(w.keyboardFlag, 1);
  Choose(*p.keybordPM(), 0);
  EXPECT_EQ(KeyTable(w), kJis);
  EXPECT_EQ(w.keyboardFlag, 0);

  // The body changes while the window is open; the name label keeps the
  // name of the style applied last.
  Choose(*p.backPM(), 9);
  EXPECT_EQ(w.backFlag, 9);
  EXPECT_EQ(w.Backdrop.get().get(), PicturePianoBack9().get());
  EXPECT_EQ(w.ST(26)->Text.get(), QStringLiteral("ベルサイユ宮殿(フランス)"));
  Choose(*p.backPM(), 0);
  EXPECT_EQ(w.backFlag, 0);
  EXPECT_EQ(w.Backdrop.get().get(), PicturePianoBack0().get());

  // No row: nothing changes.
  p.backPM()->ListIndex = -1;
  // Still 0 from the choice before: an index of -1 must not be stored as a style.
  EXPECT_EQ(w.backFlag, 0);
  EXPECT_EQ(PrefWindowIfOpen(), &p);

  // Closing undoes nothing; the next window shows the last choices.
  Choose(*p.keybordPM(), 1);
  Choose(*p.backPM(), 6);
  p.RequestClose();
  EXPECT_EQ(w.keyboardFlag, 1);
  EXPECT_EQ(w.backFlag, 6);
  PrefWindow_PrefWindow& q = PrefWindow();
  EXPECT_EQ(q.keybordPM()->ListIndex.get(), 1);
  EXPECT_EQ(q.backPM()->ListIndex.get(), 6);
  q.RequestClose();
}

TEST_F(PrefsWindow, TheCloseButtonTheCloseBoxAndReturnCloseIt) {
  MW_MW& w = Open();
  // Three ways to close, each tried on a window of its own and each expected to leave the same
  // state.
  const std::function<void(PrefWindow_PrefWindow&)> closers[] = {
      [](PrefWindow_PrefWindow& p) { p.CloseButton()->Push(); },
      [](PrefWindow_PrefWindow& p) { p.close(); },  // the title bar's close box
      [](PrefWindow_PrefWindow& p) {
        // The key goes to the window and not to the button. Return closes it because the button
        // has Default set.
        QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&p, &ret);
      },
  };
  int n = 0;
  for (const auto& close : closers) {
    SCOPED_TRACE(n++);
    PrefWindow_PrefWindow& p = PrefWindow();
    // The choice has to survive the closing. From the second round on the window already opens at
    // row 3, and Choose raises the signal all the same.
    Choose(*p.backPM(), 3);
    close(p);
    // The reference is used after the window has closed, so the object must outlive its closing at
    // least until this test is done with it.
    EXPECT_TRUE(p.IsClosed());
    EXPECT_EQ(PrefWindowIfOpen(), nullptr);
    EXPECT_EQ(w.backFlag, 3);
  }
}

TEST_F(PrefsWindow, TheMenuCommandShowsTheWindowModallyAlsoWhileAScorePlays) {
  MW_MW& w = Open();
  // Only the flag is set and no score is really playing; the command must not be held back by it.
  w.playflag = true;
  bool wasShown = false;
  bool modal = false;
  // The menu command does not return until the window is closed, so the checks are queued
  // beforehand and run inside its event loop. The lambda must close the window, or the test would
  // hang. What it sees is kept in the outer variables and checked after the command returns.
  QTimer::singleShot(0, [&] {
    PrefWindow_PrefWindow* p = PrefWindowIfOpen();
    ASSERT_NE(p, nullptr);
    wasShown = p->isVisible();
    modal = p->isModal();
    Choose(*p->keybordPM(), 1);
    p->CloseButton()->Push();
  });
  EXPECT_TRUE(w.prefarance_Action());
  EXPECT_TRUE(wasShown);
  EXPECT_TRUE(modal);
  EXPECT_EQ(PrefWindowIfOpen(), nullptr);
  EXPECT_EQ(w.keyboardFlag, 1);
}

TEST_F(PrefsWindow, TheToolButtonsChangeNothing) {
  MW_MW& w = Open();
  w.SetBodyStyle(4);
  PrefWindow_PrefWindow& p = PrefWindow();
  const auto key = KeyTable(w);
  // Press goes through the framework and trigger through the Qt action, so both ways into the
  // toolbar are covered. Item 2 is the separator.
  for (int i = 0; i < 3; ++i) p.Toolbar11()->Press(i);
  p.Toolbar11()->ActionOf(0)->trigger();
  EXPECT_EQ(w.backFlag, 4);
  EXPECT_EQ(w.keyboardFlag, 0);
  EXPECT_EQ(KeyTable(w), key);
  EXPECT_EQ(p.keybordPM()->ListIndex.get(), 0);
  EXPECT_EQ(p.backPM()->ListIndex.get(), 4);
  EXPECT_EQ(PrefWindowIfOpen(), &p);
  p.RequestClose();
}

// The framework's toolbar itself: a click raises Action with the item, a
// separator or a disabled item raises nothing, a toggle keeps its state.
TEST_F(PrefsWindow, ToolbarClicksRaiseActionWithTheItem) {
  Open();
  PrefWindow_PrefWindow& p = PrefWindow();
  Toolbar1& bar = *p.Toolbar11();
  std::vector<QString> pressed;
  // Notes the names in the order of the clicks, so the final comparison also shows which clicks
  // raised nothing.
  bar.OnAction.Bind(QStringLiteral("test"), [&](fw::Control*, fw::Shared<fw::ToolButton> item) {
    pressed.push_back(item->Name);
  });
  bar.ActionOf(1)->trigger();
  bar.Press(2);  // the separator
  bar.ToolItem1->Enabled = false;
  EXPECT_FALSE(bar.ActionOf(0)->isEnabled());
  bar.Press(0);
  // Made a toggle only after the toolbar was built. The one press that follows turns it on, and
  // the framework's Pushed and the action's checked state have to agree.
  bar.ToolItem2->Style = fw::ToolButton::kToggleButton;
  bar.Press(1);
  EXPECT_TRUE(bar.ToolItem2->Pushed.get());
  EXPECT_TRUE(bar.ActionOf(1)->isChecked());
  // A caption changed later must reach the action that already exists.
  bar.ToolItem2->Caption = QStringLiteral("色");
  EXPECT_EQ(bar.ActionOf(1)->text(), QStringLiteral("色"));
  // One entry from the trigger and one from the toggle's press. The separator and the disabled
  // ToolItem1 added none.
  EXPECT_EQ(pressed, (std::vector<QString>{QStringLiteral("ToolItem2"), QStringLiteral("ToolItem2")}));
  p.RequestClose();
}

TEST_F(PrefsWindow, AWindowBuiltAndClosedInOneCallNeverShows) {
  Open();
  PrefWindow_PrefWindow& p = PrefWindow();
  EXPECT_FALSE(p.isVisible());  // a floating window shows once the event loop runs
  // Lets the event loop run once, which is when the delayed showing takes place.
  QApplication::processEvents();
  EXPECT_TRUE(p.isVisible());
  p.RequestClose();

  MW_MW& w = Open();  // its opening builds and closes the window
  // Counted twice for each style: before the events run, to catch a window shown at once, and
  // after, to catch a delayed showing of a window that has already closed.
  for (int i = 0; i < 3; ++i) {
    w.SetBodyStyle(i);
    EXPECT_EQ(ShownPrefWindows(), 0);
    QApplication::processEvents();
    EXPECT_EQ(ShownPrefWindows(), 0);
  }
  EXPECT_EQ(PrefWindowIfOpen(), nullptr);
}

TEST_F(PrefsWindow, ScreenshotOfThePreferencesWindow) {
  MW_MW& w = Open();
  // Both settings are made before the window is built, so the picture shows the US layout and
  // style 5 in the popups.
  w.keyboardFlag = 1;
  w.SetBodyStyle(5);
  PrefWindow_PrefWindow& p = PrefWindow();
  // The window has to be shown and laid out before it is grabbed.
  QApplication::processEvents();
  const QImage shot = p.grab().toImage();
  EXPECT_EQ(shot.width(), 350);
  // The body alone is 220 high, so anything above that is the toolbar's share.
  EXPECT_GT(shot.height(), 220);  // the toolbar above the body
  // Saving an image does not create folders. mkpath makes any missing parents too and succeeds
  // when the folder is already there.
  QDir().mkpath(testsupport::BinaryDir() + QStringLiteral("/screenshots"));
  EXPECT_TRUE(shot.save(testsupport::BinaryDir() + QStringLiteral("/screenshots/prefs-window-offscreen.png")));
  p.RequestClose();
}

}  // namespace
