// A running timer asked to wake at a time of the framework's clock.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include "framework/Framework.h"
#include "test_support.h"

namespace {

class TimerWake : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::SetClock(&clock);
    timer.Period = 0;
    timer.OnAction.Bind(QStringLiteral("test"), [this](fw::Control*) { ++fired; });
  }
  void TearDown() override { fw::SetClock(nullptr); }
  fw::ManualClock clock;
  fw::Timer timer;
  int fired = 0;
};

TEST_F(TimerWake, TheWakeTimeIsKeptUntilItFiresOrTheTimerChanges) {
  timer.Mode = 0;
  timer.WakeAt(clock.NowMicroseconds() + 5000.0);
  EXPECT_FALSE(timer.WakeTime()) << "a timer that is off does not wake";

  timer.Mode = 2;
  EXPECT_FALSE(timer.WakeTime());
  const double at = double(clock.NowMicroseconds()) + 480000.5;
  timer.WakeAt(at);
  ASSERT_TRUE(timer.WakeTime());
  EXPECT_EQ(*timer.WakeTime(), at);
  EXPECT_TRUE(timer.IsRunning());
  // Firing drops the request; the timer goes on by its period.
  timer.Fire();
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(timer.WakeTime());
  EXPECT_TRUE(timer.IsRunning());
  EXPECT_EQ(timer.Mode.get(), 2);

  timer.WakeAt(at);
  timer.Period = 0;
  EXPECT_FALSE(timer.WakeTime()) << "a new period drops it";
  timer.WakeAt(at);
  timer.Mode = 0;
  EXPECT_FALSE(timer.WakeTime()) << "switching off drops it";
  EXPECT_FALSE(timer.IsRunning());
}

TEST_F(TimerWake, AOnceTimerWakesOnceAndSwitchesOff) {
  timer.Mode = 1;
  timer.WakeAt(clock.NowMicroseconds() + 1000.0);
  timer.Fire();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(timer.Mode.get(), 0);
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_FALSE(timer.WakeTime());
}

TEST_F(TimerWake, AHeldClockIsNotCaughtUpByRealTime) {
  // A wake 50 ms ahead on a clock that never moves: the event loop fires
  // the timer once after about 50 ms of real time, and not again while the
  // action asks for the same span.
  timer.OnAction.Bind(QStringLiteral("test"), [this](fw::Control*) {
    ++fired;
    timer.WakeAt(clock.NowMicroseconds() + 50000.0);
  });
  timer.Mode = 2;
  timer.WakeAt(clock.NowMicroseconds() + 50000.0);
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 30) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_EQ(fired, 0);
  while (fired == 0 && t.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_EQ(fired, 1);
  EXPECT_GE(t.elapsed(), 49);
}

}  // namespace
