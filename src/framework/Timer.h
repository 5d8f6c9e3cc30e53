// Timers: Mode 0 off, 1 fires once after Period, 2 fires every Period
// milliseconds. Period 0 fires as often as the event loop allows, served by
// a precise timer of about one millisecond (never a busy loop).
#pragma once

#include <QTimer>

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
  // own immediate calls): a once-timer switches itself off first.
  void Fire();

 private:
  void Restart();
  QTimer timer_;
};

}  // namespace fw
