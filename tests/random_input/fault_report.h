// What a random-input run prints when it fails: the seed and the last
// events, for a failed check, a crash or a hang.
#pragma once

#include <QElapsedTimer>
#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace randomrun {

// The last events of a run, oldest first. Kept in fixed buffers so that a
// crash handler can print them without allocating.
class EventTail {
 public:
  explicit EventTail(size_t size);
  void Add(const std::string& line);
  // The kept lines, one per line.
  std::string Text() const;
  // Writes the kept lines to a file descriptor with write(2) only.
  void WriteTo(int fd) const;

 private:
  static constexpr size_t kLine = 320;
  std::vector<std::array<char, kLine>> lines_;
  size_t next_ = 0;
  size_t count_ = 0;
};

// While it exists, a crash (a fatal signal) prints the seed, the last events
// and the crashing thread's stack before the process dies, and a watchdog
// treats a run that makes no progress for hangSeconds as a hang: it prints
// the same and aborts the main thread, whose stack then shows where it
// hangs. Progress() is called at every event.
class FaultReporter {
 public:
  FaultReporter(uint64_t seed, const EventTail& tail, int hangSeconds);
  ~FaultReporter();
  FaultReporter(const FaultReporter&) = delete;
  FaultReporter& operator=(const FaultReporter&) = delete;

  void Progress();
  // How to reproduce the run, as printed in every report.
  std::string Reproduce() const;

 private:
  static void OnSignal(int sig);
  void Watch();

  uint64_t seed_;
  const EventTail& tail_;
  int hangSeconds_;
  QElapsedTimer clock_;
  std::atomic<int64_t> lastProgressMs_{0};
  std::atomic<bool> stop_{false};
  std::thread watchdog_;
  unsigned long mainThread_;
};

}  // namespace randomrun
