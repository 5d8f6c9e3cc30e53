// The one clock behind Ticks and Microseconds. Tests replace it with a
// ManualClock and advance it by hand.
#pragma once

#include <cstdint>

namespace fw {

class Clock {
 public:
  virtual ~Clock() = default;
  // Microseconds since an arbitrary start; steadily increasing.
  virtual int64_t NowMicroseconds() = 0;
};

class ManualClock : public Clock {
 public:
  int64_t NowMicroseconds() override { return now_; }
  void Advance(int64_t us) { now_ += us; }
  // Rounded up, so that Ticks() moves on by exactly `ticks` (a tick is not
  // a whole number of microseconds).
  void AdvanceTicks(int64_t ticks) { now_ += (ticks * 1000000 + 59) / 60; }
  void Set(int64_t us) { now_ = us; }

 private:
  int64_t now_ = 1000000;
};

// Installs a clock (nullptr restores the system's steady clock). The caller
// keeps ownership.
void SetClock(Clock* clock);
Clock& CurrentClock();

// Microseconds of the current clock, as the framework gives them.
double Microseconds();
// Ticks of 1/60 second of the current clock.
int64_t Ticks();

}  // namespace fw
