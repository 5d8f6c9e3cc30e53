/*
 * Answers every time query through one replaceable clock pointer that is never null.
 */
#include "framework/Clock.h"

#include <chrono>

namespace fw {

namespace {
class SteadyClock : public Clock {
 public:
  int64_t NowMicroseconds() override {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
  }
};
SteadyClock g_steady;
Clock* g_clock = &g_steady;
}  // namespace

void SetClock(Clock* clock) { g_clock = clock ? clock : &g_steady; }
Clock& CurrentClock() { return *g_clock; }
double Microseconds() { return double(g_clock->NowMicroseconds()); }
// Multiplying before dividing keeps the fraction: 16667 microseconds give 1 tick, 16666 give 0.
int64_t Ticks() { return g_clock->NowMicroseconds() * 60 / 1000000; }

}  // namespace fw
