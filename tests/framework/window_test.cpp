// The window's control registry, its build order, the close request, the
// dispatch guard and timers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <sys/resource.h>

#include "framework/Application.h"
#include "framework/Canvas.h"
#include "framework/Clock.h"
#include "framework/GroupBox.h"
#include "framework/Guard.h"
#include "framework/Keyboard.h"
#include "framework/Label.h"
#include "framework/PagePanel.h"
#include "framework/Timer.h"
#include "framework/Window.h"

using namespace fw;

namespace {

class Member : public Canvas {
 public:
  explicit Member(int32_t index) { Index.setQuietly(index); }
};

class TestWindow : public Window {
 public:
  std::vector<QString> log;
  bool cancelClose = false;
  void Layout() override { log.push_back("Layout"); }
  void CreateControls() override {
    log.push_back("CreateControls");
    // Members created out of index order keep their constructor's index.
    for (int i : {1, 2, 0}) {
      auto* m = new Member(i);
      AddControl("ICV", m);
      m->OnOpen.Bind("ICV_Open", [this](Control* c) { log.push_back("open " + c->DisplayName()); });
    }
    auto* single = new Label;
    AddControl("ST", single);
  }
  void Event_Open() override { log.push_back("Window.Open"); }
  bool Event_CancelClose(bool) override {
    log.push_back("CancelClose");
    return cancelClose;
  }
  void Event_Close() override { log.push_back("Close"); }
};

}  // namespace

TEST(WindowRegistry, BuildOrderAndLookups) {
  TestWindow w;
  w.Build();
  const std::vector<QString> expected{"Layout", "CreateControls", "open ICV(1)", "open ICV(2)", "open ICV(0)",
                                      "Window.Open"};
  EXPECT_EQ(w.log, expected);
  EXPECT_EQ(w.ControlByNameIndex("ICV", 0)->Index.get(), 0);
  EXPECT_EQ(w.ControlByNameIndex("ICV", 2)->Index.get(), 2);
  EXPECT_TRUE(w.ControlByNameIndex("ICV", 3).IsNil());
  EXPECT_TRUE(w.ControlByName("ICV").IsNil());  // a set is not a single control
  ASSERT_FALSE(w.ControlByName("ST").IsNil());
  EXPECT_EQ(w.ControlByName("ST")->Index.get(), kNoIndex);
  EXPECT_TRUE(w.ControlByName("Nothing").IsNil());
  // Using a nil reference raises NilObjectException, not a crash.
  EXPECT_THROW(w.ControlByName("Nothing")->Name.get(), NilObjectException);
}

TEST(WindowRegistry, RunTimeMembersTakeTheNextIndexAndClosingMovesLaterOnesDown) {
  TestWindow w;
  w.Build();
  auto* added = new Member(0);  // the index given at construction is replaced
  added->OnOpen.Bind("ICV_Open", [&w](Control* c) { w.log.push_back("open " + c->DisplayName()); });
  w.AddControl("ICV", added);
  EXPECT_EQ(added->Index.get(), 3);
  EXPECT_EQ(w.log.back(), "open ICV(3)");  // its Open runs before the creator goes on

  Control* one = w.ControlByNameIndex("ICV", 1);
  Control* two = w.ControlByNameIndex("ICV", 2);
  one->Close();
  EXPECT_EQ(two->Index.get(), 1);
  EXPECT_EQ(added->Index.get(), 2);
  EXPECT_EQ(w.ControlByNameIndex("ICV", 1).get(), two);
  EXPECT_EQ(w.ControlByNameIndex("ICV", 2).get(), static_cast<Control*>(added));
  EXPECT_TRUE(w.ControlByNameIndex("ICV", 3).IsNil());
  // The closed control is deleted only once the event loop runs again.
  QPointer<Control> closed(one);
  EXPECT_FALSE(closed.isNull());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closed.isNull());
}

TEST(WindowRegistry, ControlClosingItselfInsideItsHandler) {
  TestWindow w;
  w.Build();
  auto* first = static_cast<Member*>(w.ControlByNameIndex("ICV", 1).get());
  bool stillAlive = false;
  first->OnMouseEnter.Bind("ICV_MouseEnter", [&](Control* c) {
    c->Close();
    // The control leaves its set at once but is not deleted yet.
    stillAlive = c->Name.get() == "ICV";
    EXPECT_EQ(w.ControlByNameIndex("ICV", 1)->Index.get(), 1);
    EXPECT_NE(w.ControlByNameIndex("ICV", 1).get(), c);
  });
  first->Event_MouseEnter();
  EXPECT_TRUE(stillAlive);
  EXPECT_EQ(w.SetMembers("ICV").size(), 2u);
}

TEST(WindowClose, CancelledRequestKeepsTheWindow) {
  TestWindow w;
  w.Build();
  w.cancelClose = true;
  EXPECT_FALSE(w.RequestClose());
  EXPECT_EQ(w.log.back(), "CancelClose");
  w.cancelClose = false;
  EXPECT_TRUE(w.RequestClose());
  EXPECT_EQ(w.log.back(), "Close");
}

TEST(DispatchGuard, ExceptionFromHandlerIsReportedAndTheLoopGoesOn) {
  const int before = ReportedExceptionCount();
  testing::internal::CaptureStderr();
  const bool r = Dispatch(QStringLiteral("MCV_MouseDown"), []() -> bool { throw NilObjectException(); }, false);
  Dispatch(QStringLiteral("Other"), [] { throw std::runtime_error("boom"); });
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(r);
  EXPECT_EQ(ReportedExceptionCount(), before + 2);
  EXPECT_NE(err.find("MCV_MouseDown"), std::string::npos);
  EXPECT_NE(err.find("NilObjectException"), std::string::npos);
  EXPECT_NE(err.find("boom"), std::string::npos);
}

TEST(DispatchGuard, TimerTickThrowingIsReported) {
  Timer t;
  t.Mode = 0;
  t.OnAction.Bind("Ti0_Action", [](Control*) { throw std::runtime_error("tick"); });
  const int before = ReportedExceptionCount();
  testing::internal::CaptureStderr();
  t.Fire();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReportedExceptionCount(), before + 1);
  EXPECT_NE(err.find("Ti0_Action"), std::string::npos);
}

TEST(Visibility, ContainerAndPageDecideWhatIsShown) {
  class W : public Window {
   public:
    void CreateControls() override {
      auto* pp = new PagePanel;
      AddControl("NPP", pp);
      pp->PanelCount = 2;
      auto* gb = new GroupBox;
      gb->Index.setQuietly(2);
      AddControl("GB", gb);
      auto* onPage1 = new Label;
      onPage1->Index.setQuietly(1);
      AddControl("ST", onPage1);
      onPage1->InitialParent = QString("NPP");
      onPage1->TabPanelIndex = 1;
      auto* onPage2 = new Label;
      onPage2->Index.setQuietly(2);
      AddControl("ST", onPage2);
      onPage2->InitialParent = QString("NPP");
      onPage2->TabPanelIndex = 2;
      auto* inGroup = new Label;
      inGroup->Index.setQuietly(3);
      AddControl("ST", inGroup);
      inGroup->InitialParent = QString("GB$2");
    }
  } w;
  w.Build();
  auto st = [&](int i) { return static_cast<RectControl*>(w.ControlByNameIndex("ST", i).get()); };
  auto* npp = static_cast<PagePanel*>(w.ControlByName("NPP").get());
  auto* gb = static_cast<RectControl*>(w.ControlByNameIndex("GB", 2).get());
  EXPECT_TRUE(st(1)->IsShown());
  EXPECT_FALSE(st(2)->IsShown());
  npp->Value = 1;
  EXPECT_FALSE(st(1)->IsShown());
  EXPECT_TRUE(st(2)->IsShown());
  npp->Visible = false;
  EXPECT_FALSE(st(2)->IsShown());
  EXPECT_TRUE(st(2)->Visible.get());
  EXPECT_FALSE(st(2)->Widget()->isVisibleTo(w.Body()));
  npp->Visible = true;
  EXPECT_TRUE(st(2)->Widget()->isVisibleTo(w.Body()));
  EXPECT_TRUE(st(3)->IsShown());
  gb->Visible = false;
  EXPECT_FALSE(st(3)->IsShown());
  // Window coordinates also inside a container.
  st(3)->Left = 824;
  st(3)->Top = 282;
  EXPECT_EQ(st(3)->Widget()->geometry().topLeft(), QPoint(824, 282));
}

TEST(TimerTest, PeriodZeroFiresAboutEveryMillisecondWithoutBusyLoop) {
  Timer t;
  int ticks = 0;
  t.OnAction.Bind("Tick", [&](Control*) { ++ticks; });
  t.Period = 0;
  t.Mode = 2;
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  QElapsedTimer el;
  el.start();
  QEventLoop loop;
  QTimer::singleShot(300, &loop, &QEventLoop::quit);
  loop.exec();
  getrusage(RUSAGE_SELF, &after);
  const double elapsedMs = el.elapsed();
  auto ms = [](const rusage& r) {
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000.0 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000.0;
  };
  const double cpuMs = ms(after) - ms(before);
  t.Mode = 0;
  // About one tick a millisecond, and most of the time asleep.
  EXPECT_GT(ticks, elapsedMs * 0.4);
  EXPECT_LT(ticks, elapsedMs * 1.6);
  EXPECT_LT(cpuMs, elapsedMs * 0.6);
}

// Lets the event loop run for ms milliseconds.
void RunLoop(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

TEST(TimerTest, AKeyStateTimerTicksOnKeyChangesAndOtherwiseSlowly) {
  Keyboard::ReleaseAll();
  Timer t;
  int ticks = 0;
  t.OnAction.Bind("Tick", [&](Control*) { ++ticks; });
  t.Period = 0;
  t.Mode = 2;
  t.FollowKeyState();
  ASSERT_TRUE(t.FollowsKeyState());
  // The first tick after a start comes at once, as before.
  for (int i = 0; i < 100 && ticks == 0; ++i) RunLoop(2);
  ASSERT_EQ(ticks, 1);
  // Without a key change only the slow tick: a few in 450 ms, not hundreds.
  QElapsedTimer el;
  el.start();
  RunLoop(450);
  const int slow = ticks - 1;
  EXPECT_GE(slow, 2);
  EXPECT_LE(slow, int(el.elapsed()) / Timer::kKeyStateSafetyMilliseconds + 1);
  // A change ticks at the next pass of the event loop, with no time waited,
  // and one tick serves changes made together.
  int before = ticks;
  Keyboard::SetKeyDown(6, true);
  Keyboard::SetKeyDown(7, true);
  QCoreApplication::processEvents();
  EXPECT_EQ(ticks, before + 1);
  // Setting a key to the state it has is no change.
  before = ticks;
  Keyboard::SetKeyDown(6, true);
  QCoreApplication::processEvents();
  EXPECT_EQ(ticks, before);
  Keyboard::ReleaseAll();
  QCoreApplication::processEvents();
  EXPECT_EQ(ticks, before + 1);
  // Stopped, the timer ignores the keys; with a period it keeps its period.
  t.Mode = 0;
  before = ticks;
  Keyboard::SetKeyDown(6, true);
  RunLoop(20);
  EXPECT_EQ(ticks, before);
  t.Period = 1000;
  t.Mode = 2;
  Keyboard::SetKeyDown(6, false);
  RunLoop(20);
  EXPECT_EQ(ticks, before);
  t.Mode = 0;
  Keyboard::ReleaseAll();
}

TEST(TimerTest, AKeyStateTickComesAfterTheKeysOwnHandler) {
  // A key's own handler (the window's, say) runs before the tick that reads
  // the key, as it would before a polled tick.
  Keyboard::ReleaseAll();
  std::vector<std::string> order;
  class KeyWidget : public QWidget {
   public:
    explicit KeyWidget(std::vector<std::string>* order) : order_(order) {}
    void keyPressEvent(QKeyEvent*) override { order_->push_back("key handler"); }
    std::vector<std::string>* order_;
  } widget(&order);
  Timer t;
  t.OnAction.Bind("Tick", [&](Control*) {
    order.push_back(Keyboard::AsyncKeyDown(6) ? "tick: Z down" : "tick: Z up");
  });
  t.Period = 0;
  t.Mode = 2;
  t.FollowKeyState();
  for (int i = 0; i < 100 && order.empty(); ++i) RunLoop(2);
  order.clear();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, 52, 0, 0, QStringLiteral("z"));
  QApplication::sendEvent(&widget, &press);
  QCoreApplication::processEvents();
  EXPECT_EQ(order, (std::vector<std::string>{"key handler", "tick: Z down"}));
  // A timer that is gone before its posted tick is not fired.
  {
    Timer gone;
    gone.OnAction.Bind("Gone", [&](Control*) { order.push_back("gone"); });
    gone.Period = 0;
    gone.Mode = 2;
    gone.FollowKeyState();
    Keyboard::SetKeyDown(7, true);
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(std::count(order.begin(), order.end(), "gone"), 0);
  t.Mode = 0;
  Keyboard::ReleaseAll();
}

// A timer's tick keeps time with the ticks before it (the sound it starts
// keeps the output's steady latency); the key-state timer's tick answers a
// key, and an event's handler answers the user: neither keeps time.
TEST(TimerTest, ATickKeepsTimeUnlessItFollowsTheKeyState) {
  std::vector<bool> timed;
  Timer ticking;
  ticking.OnAction.Bind("Ti2_Action", [&](Control*) { timed.push_back(InTimedDispatch()); });
  ticking.Period = 250;
  ticking.Mode = 2;
  Timer keys;
  keys.OnAction.Bind("Ti0_Action", [&](Control*) { timed.push_back(InTimedDispatch()); });
  keys.Period = 0;
  keys.Mode = 2;
  keys.FollowKeyState();
  ticking.Fire();
  keys.Fire();
  Dispatch(QStringLiteral("PianoCV_MouseDown"), [&] { timed.push_back(InTimedDispatch()); });
  EXPECT_EQ(timed, (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(InTimedDispatch());
  ticking.Mode = 0;
  keys.Mode = 0;
}

TEST(TimerTest, OnceTimerSwitchesItselfOff) {
  Timer t;
  int ticks = 0;
  t.OnAction.Bind("DelayTimer_Action", [&](Control*) { ++ticks; });
  t.Period = 1500;
  t.Mode = 1;
  EXPECT_TRUE(t.IsRunning());
  t.Fire();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(t.Mode.get(), 0);
  EXPECT_FALSE(t.IsRunning());
}

TEST(ClockTest, ReplaceableClockDrivesTicksAndMicroseconds) {
  ManualClock c;
  SetClock(&c);
  c.Set(0);
  EXPECT_EQ(Ticks(), 0);
  c.AdvanceTicks(90);
  EXPECT_EQ(Ticks(), 90);
  EXPECT_DOUBLE_EQ(Microseconds(), 1500000.0);
  // 64-bit inside: a week of microseconds does not wrap.
  c.Advance(int64_t(7) * 24 * 3600 * 1000000);
  EXPECT_GT(Microseconds(), 6.0e11);
  SetClock(nullptr);
}
