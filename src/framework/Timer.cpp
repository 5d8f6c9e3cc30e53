#include "framework/Timer.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/Keyboard.h"

namespace fw {

Timer::Timer() {
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { Timeout(); });
  Restart();
}

Timer::~Timer() {
  if (keyListener_) Keyboard::RemoveKeyStateListener(keyListener_);
}

void Timer::Restart() {
  wakeAt_.reset();
  timer_.stop();
  if (closed_) return;
  const int m = Mode.get();
  if (m == 0) return;
  timer_.setSingleShot(m == 1);
  timer_.setInterval(Period.get() <= 0 ? 1 : Period.get());
  timer_.start();
}

void Timer::Reset() { Restart(); }

void Timer::Timeout() {
  if (wakeAt_) {
    using namespace std::chrono;
    const auto left = wakeDeadline_ - steady_clock::now();
    // The event loop's timer counts whole milliseconds: within one of them
    // past the lead the rest is slept.
    if (left > microseconds(kWakeLeadMicroseconds + 1000)) {
      ArmWake();  // woken early: wait on
      return;
    }
    if (left > steady_clock::duration::zero()) std::this_thread::sleep_until(wakeDeadline_);
  }
  Fire();
}

void Timer::WakeAt(double microseconds) {
  if (closed_ || Mode.get() == 0) return;
  using namespace std::chrono;
  const double span = std::max(0.0, microseconds - double(CurrentClock().NowMicroseconds()));
  wakeAt_ = microseconds;
  wakeDeadline_ = steady_clock::now() + duration_cast<steady_clock::duration>(duration<double, std::micro>(span));
  ArmWake();
}

void Timer::ArmWake() {
  using namespace std::chrono;
  const auto left = duration_cast<std::chrono::microseconds>(wakeDeadline_ - steady_clock::now()).count();
  const int64_t ms = std::max<int64_t>(0, (left - kWakeLeadMicroseconds) / 1000);
  timer_.stop();
  timer_.setSingleShot(true);
  timer_.setInterval(int(std::min<int64_t>(ms, INT32_MAX)));
  timer_.start();
}

void Timer::Fire() {
  if (closed_) return;
  if (wakeAt_) Restart();  // back to the Period
  if (Mode.get() == 1) {
    Mode.setQuietly(0);
    timer_.stop();
  }
  QPointer<Timer> keep(this);
  const TimedDispatchScope timed(!keyListener_);
  Dispatch(OnAction.IsBound() ? OnAction.HandlerName() : DisplayName() + QStringLiteral(".Action"),
           [&] { if (keep) Event_Action(); });
  // Between key changes only the slow tick remains.
  if (keep && WaitsForKeys() && timer_.isActive() && timer_.interval() != kKeyStateSafetyMilliseconds)
    timer_.start(kKeyStateSafetyMilliseconds);
}

void Timer::FollowKeyState() {
  if (keyListener_) return;
  QPointer<Timer> self(this);
  keyListener_ = Keyboard::AddKeyStateListener([self] {
    if (self) self->KeyStateChanged();
  });
}

bool Timer::WaitsForKeys() const {
  return keyListener_ && !closed_ && Mode.get() == 2 && Period.get() <= 0 && !wakeAt_;
}

void Timer::KeyStateChanged() {
  if (keyTickPosted_ || !WaitsForKeys() || !timer_.isActive()) return;
  // The tick comes once the event that changed the state has been handled
  // (a key's own handler runs first, as it would before a polled tick),
  // and one tick serves every change made meanwhile.
  keyTickPosted_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        keyTickPosted_ = false;
        if (WaitsForKeys() && timer_.isActive()) Fire();
      },
      Qt::QueuedConnection);
}

}  // namespace fw
