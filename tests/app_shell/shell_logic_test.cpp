// The shell's calculations and the native window services, without the
// main window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "app/NativeWindow.h"
#include "app/WindowEvents.h"
#include "framework/Clock.h"
#include "framework/Window.h"
#include "test_support.h"

namespace {

TEST(BodyDoubleClick, ThresholdIs25Ticks) {
  EXPECT_TRUE(IsBodyDoubleClick(1000 + 24, 1000));
  EXPECT_FALSE(IsBodyDoubleClick(1000 + 25, 1000));
  EXPECT_TRUE(IsBodyDoubleClick(1000, 1000));
  // The first press after start: tCT is still 0.
  EXPECT_FALSE(IsBodyDoubleClick(60, 0));
  // A tick count that wrapped between the presses.
  EXPECT_TRUE(IsBodyDoubleClick(INT32_MIN + 5, INT32_MAX - 10));
  EXPECT_FALSE(IsBodyDoubleClick(INT32_MIN + 30, INT32_MAX));
  // After some 414 days of uptime the tick count passes 2^31: the first
  // press (tCT still 0) and any press that long after the last are no
  // double-click.
  EXPECT_FALSE(IsBodyDoubleClick(INT32_MIN, 0));
  EXPECT_FALSE(IsBodyDoubleClick(INT32_MIN + 100, 0));
  EXPECT_FALSE(IsBodyDoubleClick(-1, 0));
  EXPECT_FALSE(IsBodyDoubleClick(5, 6));  // a count that went back
  EXPECT_TRUE(IsBodyDoubleClick(INT32_MIN + 3, INT32_MIN));
}

TEST(BodyStyle, StepsThroughElevenStyles) {
  EXPECT_EQ(NextBodyStyle(0), 1);
  EXPECT_EQ(NextBodyStyle(9), 10);
  EXPECT_EQ(NextBodyStyle(10), 0);
  for (int32_t start = 0; start <= 10; ++start) {
    int32_t s = start;
    for (int i = 0; i < 11; ++i) s = NextBodyStyle(s);
    EXPECT_EQ(s, start);
  }
}

TEST(BodyStyle, OutOfRangeValuesAsTheRemainderGivesThem) {
  // A negative style climbs by one per press (the remainder keeps the sign).
  std::vector<int32_t> seen;
  int32_t s = -3;
  for (int i = 0; i < 4; ++i) seen.push_back(s = NextBodyStyle(s));
  EXPECT_EQ(seen, (std::vector<int32_t>{-2, -1, 0, 1}));
  EXPECT_EQ(NextBodyStyle(-12), 0);  // -11 % 11
  EXPECT_EQ(NextBodyStyle(-13), -1);
  // Above 10 it falls back into 0..10 at once.
  EXPECT_EQ(NextBodyStyle(11), 1);
  EXPECT_EQ(NextBodyStyle(25), 4);
  EXPECT_EQ(NextBodyStyle(INT32_MAX), int32_t((int64_t(INT32_MAX) + 1) % 11));
}

TEST(ClosePrompt, Outcomes) {
  struct Case {
    int button;
    bool unsaved;
    bool keepOpen;
  } cases[] = {
      {0, false, false},  // saved: the close goes on
      {0, true, true},    // save cancelled or failed: stay open
      {1, true, false},   // do not save
      {2, true, true},    // cancel
      {2, false, true},
      {-1, true, false},  // no answer
      {7, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeepOpenAfterClosePrompt(c.button, c.unsaved), c.keepOpen) << c.button << " " << c.unsaved;
}

class ManualClockTest : public ::testing::Test {
 protected:
  void SetUp() override { fw::SetClock(&clock_); }
  void TearDown() override { fw::SetClock(nullptr); }
  fw::ManualClock clock_;
};

TEST_F(ManualClockTest, DelaySecondsWaitsForItsTicks) {
  for (int32_t seconds : {5, 6}) {
    const int64_t start = fw::Ticks();
    // One tick per pass of the event loop.
    QTimer step;
    step.setInterval(0);
    int64_t lastSeen = start;
    QObject::connect(&step, &QTimer::timeout, [&] {
      lastSeen = fw::Ticks();
      clock_.AdvanceTicks(1);
    });
    step.start();
    DelaySeconds(seconds);
    step.stop();
    const int64_t end = fw::Ticks();
    EXPECT_GE(end - start, seconds * 60) << seconds;
    // It returned at the first reading past the limit, not much later.
    EXPECT_LE(end - start, seconds * 60 + 2) << seconds;
    EXPECT_LT(lastSeen - start, seconds * 60) << seconds;
  }
}

TEST_F(ManualClockTest, DelaySecondsEndsWhenTheClockJumps) {
  const int64_t start = fw::Ticks();
  QTimer::singleShot(5, [&] { clock_.AdvanceTicks(1000); });
  DelaySeconds(5);
  EXPECT_GE(fw::Ticks() - start, 300);
}

TEST_F(ManualClockTest, DelaySecondsOfZeroOrLessReturnsWithoutYielding) {
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  DelaySeconds(0);
  DelaySeconds(-4);
  EXPECT_FALSE(ran);  // no event was let through
  QCoreApplication::processEvents();
  EXPECT_TRUE(ran);
}

TEST(NativeWindow, ClearBackgroundAndAlpha) {
  fw::Window w;
  w.HasBackColor = true;
  w.BackColor = fw::RGB(0, 0, 0);
  EXPECT_TRUE(WindowIsOpaque(NativeHandleOf(&w)));
  SetWindowClearBackground(NativeHandleOf(&w));
  SetWindowAlpha(NativeHandleOf(&w), 1.0f);
  EXPECT_FALSE(WindowIsOpaque(NativeHandleOf(&w)));
  EXPECT_TRUE(w.testAttribute(Qt::WA_TranslucentBackground));
  EXPECT_EQ(w.BackColor.get(), fw::RGB(255, 255, 255, 255));  // white, fully clear
  EXPECT_EQ(w.BackColor.get().ToQColor().alpha(), 0);
  EXPECT_DOUBLE_EQ(w.windowOpacity(), 1.0);
  SetWindowAlpha(NativeHandleOf(&w), 0.5f);
  EXPECT_NEAR(w.windowOpacity(), 0.5, 0.01);
}

TEST(NativeWindow, NilHandleDoesNothing) {
  SetWindowClearBackground(nullptr);
  SetWindowAlpha(nullptr, 0.3f);
  SetMovableByWindowBackground(nullptr);
  EXPECT_FALSE(WindowIsOpaque(nullptr));
}

TEST(NativeWindow, MovableByBackground) {
  fw::Window w;
  EXPECT_FALSE(w.MovableByBackground());
  SetMovableByWindowBackground(NativeHandleOf(&w));
  EXPECT_TRUE(w.MovableByBackground());
}

// Presses and drags the body with the left button.
void DragBody(fw::Window& w, QPoint from, QPoint to) {
  QWidget* body = w.Body();
  QMouseEvent press(QEvent::MouseButtonPress, from, body->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(body, &press);
  QMouseEvent move(QEvent::MouseMove, to, body->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(body, &move);
  QMouseEvent release(QEvent::MouseButtonRelease, to, body->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(body, &release);
}

TEST(NativeWindow, DragByBackgroundMovesTheWindow) {
  fw::Window plain;
  plain.move(100, 100);
  DragBody(plain, {10, 10}, {15, 13});
  EXPECT_EQ(plain.pos(), QPoint(100, 100));  // not movable: stays

  fw::Window w;
  w.move(100, 100);
  SetMovableByWindowBackground(NativeHandleOf(&w));
  DragBody(w, {10, 10}, {15, 13});
  EXPECT_EQ(w.pos(), QPoint(105, 103));
}

// A window whose own mouse-down takes the press is not dragged by it.
class ClaimingWindow : public fw::Window {
 public:
  bool Event_MouseDown(int, int) override { return true; }
};

TEST(NativeWindow, AClaimedPressDoesNotDrag) {
  ClaimingWindow w;
  w.move(100, 100);
  SetMovableByWindowBackground(NativeHandleOf(&w));
  DragBody(w, {10, 10}, {15, 13});
  EXPECT_EQ(w.pos(), QPoint(100, 100));
}

TEST(NativeWindow, CocoaClassKnowsNoName) {
  EXPECT_EQ(CocoaClass(QStringLiteral("NSColor")), nullptr);
  EXPECT_EQ(CocoaClass(QStringLiteral("NoSuchClass")), nullptr);
  EXPECT_EQ(CocoaClass(QString()), nullptr);
}

TEST(NativeWindow, PageSetupStringStartsEmpty) {
  EXPECT_TRUE(PageSetupString().isEmpty());
  PageSetupString() = QStringLiteral("x");
  EXPECT_EQ(PageSetupString(), QStringLiteral("x"));
  PageSetupString().clear();
}

}  // namespace
