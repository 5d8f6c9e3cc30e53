// Timers: Mode 0 off, 1 fires once after Period, 2 fires every Period
// milliseconds. Period 0 fires as often as the event loop allows, served by
// a precise timer of about one millisecond (never a busy loop).
//
// A running timer can also be asked to wake at a time of the framework's
// clock (WakeAt): its next firing then comes at that time instead of after
// its Period, and the firing after that follows the Period again unless the
// action asks once more. The wait is measured on the system's steady clock
// from the moment of the request, for the span that the framework's clock
// still had to go then: with the system clock in place the firing lands on
// the time itself, and a replaced clock that a test holds still is never
// caught up by real time (the action, reading that clock, finds its time
// not yet come and asks again for the same span). The event loop's own
// timer wakes the timer about kWakeLeadMicroseconds before the time (it
// counts whole milliseconds and may be late by one); the last stretch, at
// most two milliseconds, is slept, not spun, so the firing is neither early
// nor late by more than the system's sleep precision.
//
// A timer whose action reads nothing but the keyboard state can say so
// (FollowKeyState). With Period 0 it then fires right after each change of
// that state, once the event that made the change has been handled, and
// otherwise only every kKeyStateSafetyMilliseconds, instead of about every
// millisecond: a change is seen as soon as a tick would have seen it, and
// the ticks that could only find the same state are left out. The first
// firing after a start still comes after a millisecond, and Mode keeps its
// meaning (0 stops the timer, and a stopped timer ignores the keys).
#pragma once

#include <QTimer>
#include <chrono>
#include <optional>

#include "framework/Control.h"

namespace fw {

class Timer : public Control {
 public:
  Timer();
  ~Timer() override;

  Property<int32_t> Mode{this, "Mode", 2, [this](const int32_t&) { Restart(); }};
  Property<int32_t> Period{this, "Period", 1000, [this](const int32_t&) { Restart(); }};
  // Left and Top of a timer in the design; never shown.
  Property<int32_t> Left{this, "Left"};
  Property<int32_t> Top{this, "Top"};

  Event<void(Control*)> OnAction;
  virtual void Event_Action() { OnAction(this); }

  // Starts the period again from now.
  void Reset();
  bool IsRunning() const { return timer_.isActive(); }

  // Fires the timer as if its period had passed (tests, and the program's
  // own immediate calls): a once-timer switches itself off first. A wake
  // asked for and not yet reached is dropped.
  void Fire();

  // The next firing of a running timer comes when Microseconds() reaches
  // this time (at once for a time already past); nothing while it is off.
  // A change of Mode or Period drops the request.
  void WakeAt(double microseconds);
  // The time asked for by WakeAt that has not been reached yet.
  std::optional<double> WakeTime() const { return wakeAt_; }

  // How long before a wake time the event loop's timer is set to go off.
  static constexpr int64_t kWakeLeadMicroseconds = 1000;

  // The action reads only the keyboard state (see above). Once said, it
  // holds for the timer's life.
  void FollowKeyState();
  bool FollowsKeyState() const { return keyListener_ != 0; }
  // The period of the ticks between key changes.
  static constexpr int kKeyStateSafetyMilliseconds = 100;

 private:
  void Restart();
  void Timeout();
  void ArmWake();
  bool WaitsForKeys() const;
  void KeyStateChanged();
  QTimer timer_;
  int keyListener_ = 0;
  bool keyTickPosted_ = false;
  std::optional<double> wakeAt_;
  std::chrono::steady_clock::time_point wakeDeadline_;
};

}  // namespace fw
