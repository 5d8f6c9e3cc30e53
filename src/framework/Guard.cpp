/*
 * Keeps the per-thread dispatch depths and the process-wide list of listeners that run when a
 * thread's outermost dispatch ends, and writes problem reports to stderr. Each scope object raises
 * its counter when built and lowers it when destroyed, so the counts also hold when a handler
 * throws.
 */
#include "framework/Guard.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace fw {

namespace {
int g_reported = 0;

thread_local int t_depth = 0;
thread_local int t_timedDepth = 0;

struct Listeners {
  std::mutex mutex;
  int nextId = 1;
  std::vector<std::pair<int, std::function<void()>>> list;
};
Listeners& DispatchEndListeners() {
  static Listeners l;
  return l;
}
}  // namespace

int AddDispatchEndListener(std::function<void()> listener) {
  Listeners& l = DispatchEndListeners();
  std::lock_guard<std::mutex> lock(l.mutex);
  const int id = l.nextId++;
  l.list.emplace_back(id, std::move(listener));
  return id;
}

void RemoveDispatchEndListener(int id) {
  Listeners& l = DispatchEndListeners();
  std::lock_guard<std::mutex> lock(l.mutex);
  std::erase_if(l.list, [id](const auto& e) { return e.first == id; });
}

int DispatchDepth() { return t_depth; }

// The bool adds 1 or 0, and the destructor takes the same amount back, so an untimed scope inside
// a timed one leaves InTimedDispatch() true.
TimedDispatchScope::TimedDispatchScope(bool timed) : timed_(timed) { t_timedDepth += timed_; }
TimedDispatchScope::~TimedDispatchScope() { t_timedDepth -= timed_; }
bool InTimedDispatch() { return t_timedDepth > 0; }

DispatchScope::DispatchScope() { ++t_depth; }

DispatchScope::~DispatchScope() {
  if (--t_depth > 0) return;
  Listeners& l = DispatchEndListeners();
  // The listeners are copied under the lock and called after it is released, since one that adds
  // or removes a listener would otherwise lock the same mutex twice. One removed during the round
  // is still called in it.
  std::vector<std::function<void()>> calls;
  {
    std::lock_guard<std::mutex> lock(l.mutex);
    if (l.list.empty()) return;
    for (const auto& e : l.list) calls.push_back(e.second);
  }
  for (const auto& f : calls) {
    try {
      f();
    } catch (...) {
    }
  }
}

void ReportException(const QString& handler, const char* what) {
  ++g_reported;
  std::fprintf(stderr, "chordwell: unhandled exception in %s: %s\n",
               handler.toUtf8().constData(), what ? what : "");
  std::fflush(stderr);
}

void ReportProblem(const QString& text) {
  std::fprintf(stderr, "chordwell: %s\n", text.toUtf8().constData());
  std::fflush(stderr);
}

int ReportedExceptionCount() { return g_reported; }

}  // namespace fw
