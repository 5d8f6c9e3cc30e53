#include "framework/Timer.h"

#include "framework/Guard.h"

namespace fw {

Timer::Timer() {
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { Fire(); });
  Restart();
}

Timer::~Timer() = default;

void Timer::Restart() {
  timer_.stop();
  if (closed_) return;
  const int m = Mode.get();
  if (m == 0) return;
  timer_.setSingleShot(m == 1);
  timer_.setInterval(Period.get() <= 0 ? 1 : Period.get());
  timer_.start();
}

void Timer::Reset() { Restart(); }

void Timer::Fire() {
  if (closed_) return;
  if (Mode.get() == 1) {
    Mode.setQuietly(0);
    timer_.stop();
  }
  QPointer<Timer> keep(this);
  Dispatch(OnAction.IsBound() ? OnAction.HandlerName() : DisplayName() + QStringLiteral(".Action"),
           [&] { if (keep) Event_Action(); });
}

}  // namespace fw
