// The computer-keyboard piano on the real window: the poller Ti0 plays the
// performance player from the key state, draws the keys, follows the
// layout key table, stops in input mode, and keeps its keys from the focus
// chain and the menus.
#include <QKeyEvent>
#include <QElapsedTimer>
#include <QTimer>
#include <ctime>
#include <map>

#include "app/WindowEvents.h"
#include "key_tables.h"
#include "keyboard/KeyMap.h"
#include "keyboard_fixture.h"

namespace {

using kbtest::Drawn;
using kbtest::Heard;
using kbtest::HeardList;

void Hold(int code) { fw::Keyboard::SetKeyDown(code, true); }
void Lift(int code) { fw::Keyboard::SetKeyDown(code, false); }

class Poller : public kbtest::KeyboardWindow {
 protected:
  void Tick() { w().Ti0()->Fire(); }
  // The key pictures of a note, pressed or released, where the poller
  // draws them.
  Drawn KeyOf(int note, bool pressed) {
    const auto d = keyboard::PianoDrawing(note, pressed ? 1 : 0);
    return {keyboard::KeyPicture(d.shape, pressed), d.x};
  }
  int CodeFor(const MapRow& r) { return r.code >= 0 ? r.code : w().key[size_t(r.layoutEntry)]; }
};

TEST_F(Poller, TheWindowOpensInPerformModeWithTheLayoutKeys) {
  EXPECT_TRUE(w().RBT(0)->Value.get());
  EXPECT_EQ(w().Ti0()->Mode.get(), 2);
  EXPECT_TRUE(w().Ti0()->IsRunning());
  EXPECT_FALSE(w().EF(0)->Enabled.get());
  EXPECT_FALSE(w().EF(1)->Enabled.get());
  EXPECT_FALSE(w().EFC()->Enabled.get());
  EXPECT_EQ(std::vector<int32_t>(w().key.begin(), w().key.begin() + 5), (std::vector<int32_t>{53, 36, 57, 94, 56}));
  // The event loop has run the poller: every key was found up once and
  // handled as a release.
  EXPECT_TRUE(AllKeysPolled());
}

TEST_F(Poller, FirstTickReleasesAllFortyFiveKeys) {
  std::fill(w().flag.begin(), w().flag.end(), false);  // as created
  Tick();
  HeardList want;
  std::vector<Drawn> drawn;
  for (const MapRow& r : kMapRows) {
    want.push_back({r.note, 0});
    drawn.push_back(KeyOf(r.note, false));
  }
  EXPECT_EQ(HeardOn(0), want);
  EXPECT_TRUE(HeardOn(1).empty());
  EXPECT_TRUE(Shows(drawn));
  // A tick with no change does nothing.
  Clean();
  for (int i = 0; i < 50; ++i) Tick();
  EXPECT_TRUE(HeardOn(0).empty());
  EXPECT_TRUE(Shows({}));
}

TEST_F(Poller, EveryKeyPlaysItsNoteInBothLayouts) {
  for (int32_t layout : {0, 1}) {
    const auto row = KeyTableFor(layout);
    for (int i = 0; i < 5; ++i) w().key[size_t(i)] = row[size_t(i)];
    for (const MapRow& r : kMapRows) {
      const int code = CodeFor(r);
      Clean();
      Hold(code);
      Tick();
      Tick();  // held: no second note
      EXPECT_EQ(HeardOn(0), (HeardList{{r.note, 90}})) << "code " << code << " layout " << layout;
      EXPECT_TRUE(Shows({KeyOf(r.note, true)})) << "code " << code;
      EXPECT_EQ(r.x, KeyOf(r.note, true).x);
      Lift(code);
      Tick();
      Tick();
      EXPECT_EQ(HeardOn(0), (HeardList{{r.note, 90}, {r.note, 0}})) << "code " << code;
      EXPECT_TRUE(Shows({KeyOf(r.note, true), KeyOf(r.note, false)})) << "code " << code;
      EXPECT_TRUE(HeardOn(1).empty());
    }
  }
}

TEST_F(Poller, LayoutKeysOfEachLayout) {
  struct Case {
    int layout, code, note;
  };
  // JIS: Shift C5, Caps Lock (left of A) F2, Escape F#2, Return C6; US:
  // Shift B4, Caps Lock F2, grave F#2, backslash C6.
  const Case cases[] = {{0, 56, 72}, {0, 57, 41}, {0, 53, 42}, {0, 36, 84}, {0, 94, 71},
                        {1, 56, 71}, {1, 57, 41}, {1, 50, 42}, {1, 42, 84}, {1, 94, 72}};
  for (const Case& c : cases) {
    const auto row = KeyTableFor(c.layout);
    for (int i = 0; i < 5; ++i) w().key[size_t(i)] = row[size_t(i)];
    Clean();
    Hold(c.code);
    Tick();
    EXPECT_EQ(HeardOn(0), (HeardList{{c.note, 90}})) << c.layout << "/" << c.code;
    Lift(c.code);
    Tick();
  }
  // In the JIS layout the US-only keys play nothing, and Control (left or
  // right) is no piano key in either layout.
  for (int32_t layout : {0, 1}) {
    const auto row = KeyTableFor(layout);
    for (int i = 0; i < 5; ++i) w().key[size_t(i)] = row[size_t(i)];
    Clean();
    for (int code : layout == 0 ? std::vector<int>{50, 42, 59, 62} : std::vector<int>{59, 62}) Hold(code);
    Tick();
    EXPECT_TRUE(HeardOn(0).empty()) << layout;
    for (int code : {50, 42, 59, 62}) Lift(code);
    Tick();
  }
}

TEST_F(Poller, ChordsPressAndReleaseInTableOrder) {
  // Y (C5), Z (F3) and S (F#3), pressed and released together.
  for (int code : {16, 6, 1}) Hold(code);
  Tick();
  EXPECT_EQ(HeardOn(0), (HeardList{{53, 90}, {54, 90}, {72, 90}}));
  Clean();
  for (int code : {16, 6, 1}) Lift(code);
  Tick();
  EXPECT_EQ(HeardOn(0), (HeardList{{53, 0}, {54, 0}, {72, 0}}));
  // A key pressed and released between two ticks is not heard.
  Clean();
  Hold(6);
  Lift(6);
  Tick();
  EXPECT_TRUE(HeardOn(0).empty());
  EXPECT_TRUE(Shows({}));
}

TEST_F(Poller, CFiveHasTwoKeysEachWithItsOwnState) {
  // JIS: Y and Shift.
  Hold(16);
  Tick();
  Hold(56);
  Tick();
  EXPECT_EQ(HeardOn(0), (HeardList{{72, 90}, {72, 90}}));
  Clean();
  Lift(56);
  Tick();
  EXPECT_EQ(HeardOn(0), (HeardList{{72, 0}}));
  EXPECT_TRUE(Shows({KeyOf(72, false)})) << "drawn released while Y is still down";
  Lift(16);
  Tick();
  EXPECT_EQ(HeardOn(0), (HeardList{{72, 0}, {72, 0}}));
}

TEST_F(Poller, LayoutChangeWhileALayoutKeyIsDown) {
  Hold(56);  // Shift: C5 in the JIS layout
  Tick();
  const auto us = KeyTableFor(1);
  for (int i = 0; i < 5; ++i) w().key[size_t(i)] = us[size_t(i)];
  Clean();
  Tick();
  // C5's row now reads the underscore key, which is up: a release. Shift
  // plays B4 now.
  EXPECT_EQ(HeardOn(0), (HeardList{{71, 90}, {72, 0}}));
}

TEST_F(Poller, InputModeStopsThePollerAndLeavesAHeldNoteSounding) {
  Hold(6);
  Tick();
  Clean();
  w().RBT(1)->Value = true;
  EXPECT_EQ(w().Ti0()->Mode.get(), 0);
  EXPECT_FALSE(w().Ti0()->IsRunning());
  EXPECT_TRUE(w().EF(0)->Enabled.get());
  EXPECT_TRUE(w().EF(1)->Enabled.get());
  EXPECT_TRUE(w().EFC()->Enabled.get());
  Lift(6);
  Hold(7);
  // The event loop runs a while: no tick comes.
  QEventLoop loop;
  QTimer::singleShot(40, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_TRUE(HeardOn(0).empty());
  EXPECT_TRUE(Shows({}));
  EXPECT_FALSE(w().flag[1]) << "F3's row still waits for its release";
  // Back in perform mode the poller finds F3 up and G3 down.
  w().RBT(0)->Value = true;
  EXPECT_TRUE(w().Ti0()->IsRunning());
  EXPECT_FALSE(w().EF(0)->Enabled.get());
  for (int i = 0; i < 200 && HeardOn(0).size() < 2; ++i) {
    QEventLoop wait;
    QTimer::singleShot(5, &wait, &QEventLoop::quit);
    wait.exec();
  }
  EXPECT_EQ(HeardOn(0), (HeardList{{53, 0}, {55, 90}}));
  // Choosing a member other than the two changes nothing.
  w().RBT_Action(w().RBT(0).get());
  EXPECT_EQ(w().Ti0()->Mode.get(), 2);
}

TEST_F(Poller, ModeClicksAreRefusedWhileBusy) {
  w().GB(2)->Visible = true;  // as the start-up step shows it
  w().UpdateShown();
  QApplication::processEvents();
  fw::RadioButton& input = *w().RBT(1);
  ASSERT_TRUE(input.Widget()->isVisible());
  const QPoint mid(input.Width.get() / 2, input.Height.get() / 2);
  for (int which = 0; which < 3; ++which) {
    w().noteReading = which == 0;
    w().playflag = which == 1;
    w().repeatflag = which == 2;
    Mouse(input, mid, QEvent::MouseButtonPress);
    Mouse(input, mid, QEvent::MouseButtonRelease);
    EXPECT_FALSE(input.Value.get()) << which;
    EXPECT_EQ(w().Ti0()->Mode.get(), 2) << which;
  }
  w().noteReading = w().playflag = w().repeatflag = false;
  Mouse(input, mid, QEvent::MouseButtonPress);
  Mouse(input, mid, QEvent::MouseButtonRelease);
  EXPECT_TRUE(input.Value.get());
  EXPECT_EQ(w().Ti0()->Mode.get(), 0);
}

TEST_F(Poller, ReadsThisProgramsOwnKeyEvents) {
  // A key press that reaches the application, as the window system
  // delivers it (xkb code of Z).
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, 52, 0, 0, QStringLiteral("z"));
  QApplication::sendEvent(w().Body(), &press);
  Tick();
  EXPECT_EQ(HeardOn(0), (HeardList{{53, 90}}));
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, 52, 0, 0, QStringLiteral("z"));
  QApplication::sendEvent(w().Body(), &release);
  Tick();
  EXPECT_EQ(HeardOn(0), (HeardList{{53, 90}, {53, 0}}));
}

TEST_F(Poller, CapsLockPlaysFTwoAndControlNothingInTheLayoutTheWindowOpensWith) {
  // The key left of A on a PC keyboard, as the window system reports it
  // (xkb code of Caps Lock), then Control (xkb code of left Control).
  ASSERT_EQ(w().keyboardFlag, 0);
  for (int scan : {66, 37}) {
    const Qt::Key k = scan == 66 ? Qt::Key_CapsLock : Qt::Key_Control;
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, quint32(scan), 0, 0);
    QApplication::sendEvent(w().Body(), &press);
    Tick();
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, quint32(scan), 0, 0);
    QApplication::sendEvent(w().Body(), &release);
    Tick();
  }
  EXPECT_EQ(HeardOn(0), (HeardList{{41, 90}, {41, 0}}));
}

TEST_F(Poller, ReturnSilencesEverythingAndPlaysCSix) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, 36, 0, 0, QStringLiteral("\r"));
  QApplication::sendEvent(w().Body(), &press);
  Tick();
  const HeardList heard = HeardOn(0);
  ASSERT_EQ(heard.size(), 128u);
  EXPECT_EQ(heard.front(), (Heard{1, 0}));
  EXPECT_EQ(heard.back(), (Heard{84, 90}));
  EXPECT_EQ(HeardOn(1).size(), 127u);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, 36, 0, 0, QStringLiteral("\r"));
  QApplication::sendEvent(w().Body(), &release);
}

TEST_F(Poller, DrawsOverWhatOthersDrewOnlyOnAChange) {
  Hold(11);  // B: C4
  Tick();
  w().KeyPush(60, 0);  // the score player redraws the key released
  piano().Refresh(true);
  Clean();
  for (int i = 0; i < 5; ++i) Tick();
  EXPECT_TRUE(Shows({}));
  Lift(11);
  Tick();
  EXPECT_TRUE(Shows({KeyOf(60, false)}));
}

TEST_F(Poller, APeriodZeroPollerLeavesTheCoreFree) {
  ASSERT_TRUE(w().Ti0()->IsRunning());
  ASSERT_EQ(w().Ti0()->Period.get(), 0);
  Hold(6);
  timespec c0{}, c1{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c0);
  QElapsedTimer wall;
  wall.start();
  QEventLoop loop;
  QTimer::singleShot(400, &loop, &QEventLoop::quit);
  loop.exec();
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c1);
  const double cpuMs = (c1.tv_sec - c0.tv_sec) * 1e3 + (c1.tv_nsec - c0.tv_nsec) / 1e6;
  const double wallMs = double(wall.elapsed());
  // The poller ran meanwhile ...
  EXPECT_EQ(HeardOn(0), (HeardList{{53, 90}}));
  RecordProperty("cpu_percent", int(100 * cpuMs / wallMs));
  // ... and waited between its ticks rather than spinning.
  EXPECT_LT(cpuMs, 0.5 * wallMs) << cpuMs << " ms of CPU in " << wallMs << " ms";
}

TEST_F(Poller, AKeyPlaysAtTheNextPassOfTheEventLoop) {
  // The poller follows the key state: a key event is played right after it
  // has been handled, with no poller period to wait for.
  EXPECT_TRUE(w().Ti0()->FollowsKeyState());
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, 52, 0, 0, QStringLiteral("z"));
  QApplication::sendEvent(w().Body(), &press);
  QApplication::processEvents();
  EXPECT_EQ(HeardOn(0), (HeardList{{53, 90}}));
  EXPECT_TRUE(Shows({KeyOf(53, true)}));
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, 52, 0, 0, QStringLiteral("z"));
  QApplication::sendEvent(w().Body(), &release);
  QApplication::processEvents();
  EXPECT_EQ(HeardOn(0), (HeardList{{53, 90}, {53, 0}}));
  // Return: the window's key handler silences everything first, then the
  // poller plays C6, which goes on sounding.
  Clean();
  QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, 36, 0, 0, QStringLiteral("\r"));
  QApplication::sendEvent(w().Body(), &ret);
  QApplication::processEvents();
  const HeardList heard = HeardOn(0);
  ASSERT_EQ(heard.size(), 128u);
  EXPECT_EQ(heard.back(), (Heard{84, 90}));
  QKeyEvent retUp(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, 36, 0, 0, QStringLiteral("\r"));
  QApplication::sendEvent(w().Body(), &retUp);
  QApplication::processEvents();
  EXPECT_EQ(HeardOn(0).back(), (Heard{84, 0}));
  // Leaving the application releases every key, and so every note.
  Clean();
  Hold(6);
  Hold(1);
  QApplication::processEvents();
  fw::Keyboard::ReleaseAll();
  QApplication::processEvents();
  EXPECT_EQ(HeardOn(0), (HeardList{{53, 90}, {54, 90}, {53, 0}, {54, 0}}));
}

TEST_F(Poller, ALayoutChangeWithAKeyHeldTakesEffectWithoutAKeyEvent) {
  // The layout key table is read at every tick but raises no key change:
  // the poller's slow tick finds it.
  Hold(56);  // Shift: C5 in the JIS layout
  QApplication::processEvents();
  ASSERT_EQ(HeardOn(0), (HeardList{{72, 90}}));
  const auto us = KeyTableFor(1);
  for (int i = 0; i < 5; ++i) w().key[size_t(i)] = us[size_t(i)];
  QElapsedTimer waited;
  waited.start();
  while (HeardOn(0).size() < 3 && waited.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_EQ(HeardOn(0), (HeardList{{72, 90}, {71, 90}, {72, 0}}));
  EXPECT_LT(waited.elapsed(), 3 * fw::Timer::kKeyStateSafetyMilliseconds);
}

class PollerUS : public Poller {
 protected:
  void BeforeBuild(MW_MW& w) override { w.keyboardFlag = 1; }
};

TEST_F(PollerUS, TheOpenEventWritesTheStoredLayout) {
  EXPECT_EQ(std::vector<int32_t>(w().key.begin(), w().key.begin() + 5), (std::vector<int32_t>{50, 42, 57, 56, 94}));
  Hold(56);  // Shift: B4 on a US keyboard
  Hold(57);  // Caps Lock: F2
  Tick();
  EXPECT_EQ(HeardOn(0), (HeardList{{71, 90}, {41, 90}}));
}

// ---------------------------------------------------------------- keys kept

class PollerKeys : public Poller {
 protected:
  void CtrlKey(Qt::Key key, int scan) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::ControlModifier, quint32(scan), 0, 0);
    QApplication::sendEvent(w().Body(), &e);
    QKeyEvent r(QEvent::KeyRelease, key, Qt::ControlModifier, quint32(scan), 0, 0);
    QApplication::sendEvent(w().Body(), &r);
  }
  void UseLayout(int layout) {
    const auto row = KeyTableFor(layout);
    for (int i = 0; i < 5; ++i) w().key[size_t(i)] = row[size_t(i)];
  }
};

TEST_F(PollerKeys, MenuShortcutsRunInPerformModeInBothLayouts) {
  // Control is no piano key in either layout, so Control + a piano key is
  // the menu command while the keyboard plays (C is A3, O is F5, S is F#3).
  std::map<QString, int> runs;
  const struct {
    Qt::Key key;
    int scan;  // xkb code
    const char* command;
  } shortcuts[] = {{Qt::Key_O, 32, "FileOpen"}, {Qt::Key_S, 39, "FileSave"},  {Qt::Key_P, 33, "FilePrint"},
                   {Qt::Key_X, 53, "EditCut"},  {Qt::Key_C, 54, "EditCopy"}, {Qt::Key_V, 55, "EditPaste"},
                   {Qt::Key_A, 38, "EditSelectAll"}};
  for (const auto& s : shortcuts) {
    const QString name = QString::fromLatin1(s.command);
    w().MenuHandlers().Add(name, [&runs, name] { ++runs[name]; return true; });
  }
  ASSERT_TRUE(w().Ti0()->IsRunning());
  for (int32_t layout : {0, 1}) {
    UseLayout(layout);
    runs.clear();
    for (const auto& s : shortcuts) CtrlKey(s.key, s.scan);
    for (const auto& s : shortcuts) EXPECT_EQ(runs[QString::fromLatin1(s.command)], 1) << s.command << " layout " << layout;
  }
}

TEST_F(PollerKeys, TabMovesNoFocusWhileTheKeyboardPlays) {
  w().activateWindow();
  QApplication::setActiveWindow(&w());
  w().LB0()->Widget()->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  QWidget* first = QApplication::focusWidget();
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->window(), &w());
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, 23, 0, 0);
  QApplication::sendEvent(first, &tab);
  EXPECT_EQ(QApplication::focusWidget(), first);
  QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier, 23, 0, 0);
  QApplication::sendEvent(first, &backtab);
  EXPECT_EQ(QApplication::focusWidget(), first);
  // Tab plays G2 all the same.
  Hold(48);
  Tick();
  EXPECT_EQ(HeardOn(0), (HeardList{{43, 90}}));
  Lift(48);
  // In input mode Tab moves the focus again.
  w().RBT(1)->Value = true;
  QKeyEvent again(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, 23, 0, 0);
  QApplication::sendEvent(first, &again);
  EXPECT_NE(QApplication::focusWidget(), first);
}

}  // namespace
