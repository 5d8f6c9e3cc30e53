/*
 * Keeps the latest log lines in a fixed ring and prints them, with the reproduce line and a stack,
 * when a fatal signal arrives or the run stalls. The constructor readies what the handler needs
 * ahead of time: the reproduce text in a static buffer, a loaded unwinder and the global pointer,
 * and only then installs the handlers. The watchdog thread compares the clock with the last
 * Progress() and, on a hang, sets g_hang and sends SIGABRT to the main thread, so both cases end
 * in OnSignal(). The tail is held by reference and must outlive the reporter.
 */
#include "fault_report.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace randomrun {

// ---- EventTail

EventTail::EventTail(size_t size) : lines_(size == 0 ? 1 : size) {}

// A full ring overwrites its oldest line, which is the one at next_. Lines are cut at 319 bytes to
// leave room for the terminator, and the cut counts bytes, not characters.
void EventTail::Add(const std::string& line) {
  std::array<char, kLine>& slot = lines_[next_];
  const size_t n = std::min(line.size(), kLine - 1);
  std::memcpy(slot.data(), line.data(), n);
  slot[n] = '\0';
  next_ = (next_ + 1) % lines_.size();
  if (count_ < lines_.size()) ++count_;
}

std::string EventTail::Text() const {
  std::string out;
  // The size is added before the subtraction because size_t would wrap below zero. With 4 slots,
  // next_ 1 and count_ 4, the oldest line is in slot 1.
  const size_t first = (next_ + lines_.size() - count_) % lines_.size();
  for (size_t i = 0; i < count_; ++i) {
    out += "  ";
    out += lines_[(first + i) % lines_.size()].data();
    out += '\n';
  }
  return out;
}

namespace {

void WriteAll(int fd, const char* s, size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, s, n);
    if (w <= 0) return;
    s += w;
    n -= size_t(w);
  }
}
void WriteText(int fd, const char* s) { WriteAll(fd, s, std::strlen(s)); }

}  // namespace

void EventTail::WriteTo(int fd) const {
  const size_t first = (next_ + lines_.size() - count_) % lines_.size();
  for (size_t i = 0; i < count_; ++i) {
    WriteText(fd, "  ");
    WriteText(fd, lines_[(first + i) % lines_.size()].data());
    WriteText(fd, "\n");
  }
}

// ---- FaultReporter

namespace {

FaultReporter* g_reporter = nullptr;
const int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction g_previous[sizeof(kSignals) / sizeof(kSignals[0])];
std::atomic<bool> g_hang{false};
// Filled in the constructor, so the handler need not build a std::string.
char g_reproduce[256];

// The crashing thread's stack, each frame as the file and the offset in it
// (for addr2line -f -C -e FILE OFFSET) and the symbol where one is known.
void WriteStack(int fd) {
  void* frames[64];
  const int n = backtrace(frames, 64);
  char line[512];
  for (int i = 0; i < n; ++i) {
    Dl_info info{};
    if (dladdr(frames[i], &info) && info.dli_fname) {
      // The distance from the load base stays the same wherever the library was mapped: 0x401234
      // in a file loaded at 0x400000 gives 0x1234.
      const uintptr_t offset = uintptr_t(frames[i]) - uintptr_t(info.dli_fbase);
      std::snprintf(line, sizeof line, "  #%-2d %s+0x%lx %s\n", i, info.dli_fname, static_cast<unsigned long>(offset),
                    info.dli_sname ? info.dli_sname : "");
    } else {
      std::snprintf(line, sizeof line, "  #%-2d %p\n", i, frames[i]);
    }
    WriteText(fd, line);
  }
}

}  // namespace

FaultReporter::FaultReporter(uint64_t seed, const EventTail& tail, int hangSeconds)
    : seed_(seed), tail_(tail), hangSeconds_(hangSeconds), mainThread_(pthread_self()) {
  clock_.start();
  lastProgressMs_ = clock_.elapsed();
  std::snprintf(g_reproduce, sizeof g_reproduce, "%s", Reproduce().c_str());
  // The first backtrace loads the unwinder, which a crash handler must not do.
  void* warm[4];
  backtrace(warm, 4);
  g_hang = false;
  g_reporter = this;
  for (size_t i = 0; i < sizeof(kSignals) / sizeof(kSignals[0]); ++i) {
    struct sigaction sa {};
    sa.sa_handler = &FaultReporter::OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND;
    sigaction(kSignals[i], &sa, &g_previous[i]);
  }
  // Started last, so the SIGABRT handler is in place before Watch() can send the signal. Zero or
  // less means no watchdog.
  if (hangSeconds_ > 0) watchdog_ = std::thread([this] { Watch(); });
}

FaultReporter::~FaultReporter() {
  // The watchdog ends before the old handlers come back; the join can wait out one sleep of 200
  // ms.
  stop_ = true;
  if (watchdog_.joinable()) watchdog_.join();
  for (size_t i = 0; i < sizeof(kSignals) / sizeof(kSignals[0]); ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
  g_reporter = nullptr;
}

void FaultReporter::Progress() { lastProgressMs_ = clock_.elapsed(); }

std::string FaultReporter::Reproduce() const {
  return "seed " + std::to_string(seed_) + "; to run it again: scripts/random_input.sh " + std::to_string(seed_) +
         " (or CHORDWELL_RANDOM_SEED=" + std::to_string(seed_) +
         " build/test_random_input --gtest_filter=RandomInput.SeededRun)";
}

void FaultReporter::OnSignal(int sig) {
  const int fd = STDERR_FILENO;
  WriteText(fd, g_hang ? "\n*** random-input run: HANG (no event finished in time); the main thread's stack:\n"
                       : "\n*** random-input run: CRASH, signal ");
  if (!g_hang) {
    char num[32];
    std::snprintf(num, sizeof num, "%d (%s)\n", sig, strsignal(sig));
    WriteText(fd, num);
  }
  WriteStack(fd);
  WriteText(fd, "*** ");
  WriteText(fd, g_reproduce);
  WriteText(fd, "\n*** the last events, oldest first:\n");
  if (g_reporter) g_reporter->tail_.WriteTo(fd);
  // SA_RESETHAND restored the default action: die of the same signal.
  raise(sig);
}

void FaultReporter::Watch() {
  while (!stop_) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (stop_) return;
    if (clock_.elapsed() - lastProgressMs_ > int64_t(hangSeconds_) * 1000) {
      g_hang = true;
      pthread_kill(pthread_t(mainThread_), SIGABRT);
      return;
    }
  }
}

}  // namespace randomrun
