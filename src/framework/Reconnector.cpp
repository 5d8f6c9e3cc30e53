/*
 * Moves one thread through the states of a lost connection: Lost makes it active, NoteCame leaves
 * a request in wanted_, Run turns that into attempting_ and calls the attempt hook, and Failed or
 * Back ends the attempt. Between attempts Run passes the time by rendering sounding voices into a
 * scratch buffer. mutex_ guards the flags and times; Run releases it around the hooks and the
 * rendering, so it has to read the flags again afterwards.
 */
#include "framework/Reconnector.h"

#include <fluidsynth.h>

#include <algorithm>

namespace fw {

namespace {

constexpr auto kStep = std::chrono::milliseconds(10);
// At most this much is rendered at once (a late wake-up catches up no
// further: the notes then last a little longer than the time they had).
constexpr double kMostSeconds = 0.1;
// A hold waits no longer than this for its note.
constexpr auto kMostHold = std::chrono::milliseconds(100);

}  // namespace

Reconnector::Reconnector(::_fluid_synth_t* synth, double sampleRate, Hooks hooks, int retryMs, int attemptMs)
    : synth_(synth),
      rate_(sampleRate),
      hooks_(std::move(hooks)),
      retry_(std::chrono::milliseconds(retryMs)),
      attemptLimit_(std::chrono::milliseconds(attemptMs)) {}

Reconnector::~Reconnector() {
  {
    // Setting stop_ under the lock keeps Run from missing the notification between its check and
    // its wait. The lock must be free again before the join, as Run needs it to leave.
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  cv_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void Reconnector::Lost() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (active_) return;
  active_ = true;
  attempting_ = false;
  renderedTo_ = Clock::now();
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  cv_.notify_all();
}

void Reconnector::HoldForNote() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!active_ || attempting_) return;
  held_ = true;
  heldAt_ = Clock::now();
}

void Reconnector::NoteCame() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!active_) return;
    held_ = false;
    if (wanted_) return;
    wanted_ = true;
  }
  cv_.notify_all();
}

void Reconnector::Failed() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A failure reported after Run has given the attempt up changes nothing.
    if (!attempting_) return;
    attempting_ = false;
    renderedTo_ = Clock::now();  // the synthesiser waited for the attempt
  }
  cv_.notify_all();
}

void Reconnector::Back() {
  std::lock_guard<std::mutex> lock(mutex_);
  active_ = false;
  attempting_ = false;
  wanted_ = false;
}

bool Reconnector::Active() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return active_;
}

int Reconnector::Attempts() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return attempts_;
}

void Reconnector::RenderUntil(Clock::time_point now, std::unique_lock<std::mutex>& lock) {
  const double seconds = std::chrono::duration<double>(now - renderedTo_).count();
  // Moved on even when no voice sounds, so a silent stretch is not rendered later. A gap of 0.25 s
  // at 44100 Hz is capped to 4410 frames, 8820 interleaved floats.
  renderedTo_ = now;
  if (seconds <= 0 || fluid_synth_get_active_voice_count(synth_) == 0) return;
  const int frames = int(std::min(seconds, kMostSeconds) * rate_);
  scratch_.resize(size_t(2 * frames));
  lock.unlock();
  fluid_synth_write_float(synth_, frames, scratch_.data(), 0, 2, scratch_.data(), 1, 2);
  lock.lock();
}

void Reconnector::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stop_) {
    if (!active_) {
      cv_.wait(lock);
      continue;
    }
    Clock::time_point now = Clock::now();
    if (attempting_) {
      const Clock::time_point limit = lastAttempt_ + attemptLimit_;
      if (now < limit) {
        cv_.wait_until(lock, limit);
        continue;
      }
      lock.unlock();
      hooks_.abandon();
      lock.lock();
      // Failed or Back may have ended the attempt while the lock was free.
      if (attempting_) {
        attempting_ = false;
        renderedTo_ = Clock::now();
      }
      continue;
    }
    if (wanted_ && now >= lastAttempt_ + retry_) {
      // The note that asked is not rendered into nothing: the time since
      // the last step (at most one) is left out.
      wanted_ = false;
      held_ = false;
      // Set before the hook runs, so that a Failed called during it is not ignored.
      attempting_ = true;
      lastAttempt_ = renderedTo_ = now;
      ++attempts_;
      lock.unlock();
      hooks_.attempt();
      lock.lock();
      continue;
    }
    if (held_ && now - heldAt_ < kMostHold) {
      cv_.wait_until(lock, heldAt_ + kMostHold);
      continue;
    }
    held_ = false;
    RenderUntil(now, lock);
    // A notification sent while the rendering had the lock released finds no waiter, so the flags
    // are checked before sleeping.
    if (stop_ || !active_ || attempting_) continue;
    Clock::time_point next = Clock::time_point::max();
    if (fluid_synth_get_active_voice_count(synth_) > 0) next = now + kStep;
    if (wanted_) next = std::min(next, lastAttempt_ + retry_);
    if (next == Clock::time_point::max())
      cv_.wait(lock);
    else
      cv_.wait_until(lock, next);
  }
}

}  // namespace fw
