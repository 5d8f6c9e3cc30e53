/*
 * Passes note calls to a sink that a worker thread builds, queueing them as closures until it
 * exists. Forward chooses between queue and sink by ready_; Make replays the queue and publishes
 * the sink under the same mutex, which keeps the calls in order.
 */
#include "framework/BackgroundSink.h"

#include <cstdio>
#include <exception>

namespace fw {

BackgroundSink::BackgroundSink(Factory make) {
  worker_ = std::thread([this, make = std::move(make)] { Make(make); });
}

BackgroundSink::~BackgroundSink() {
  // The worker writes sink_ and the queue, so it has to end before they go.
  if (worker_.joinable()) worker_.join();
  sink_.reset();
}

void BackgroundSink::Make(const Factory& make) {
  std::unique_ptr<NoteSink> made;
  // An exception leaving the thread's function would end the program.
  try {
    if (make) made = make();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "note player: the synthesiser did not start (%s); the note player is silent\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "note player: the synthesiser did not start; the note player is silent\n");
  }
  // Held through the replay, so a Forward that saw ready_ false waits here until the queue is
  // empty.
  std::lock_guard<std::mutex> lock(mutex_);
  if (made)
    for (const Call& call : kept_) call(*made);
  kept_.clear();
  kept_.shrink_to_fit();
  sink_ = std::move(made);
  // Set after sink_, so a thread that reads true also sees the sink.
  ready_.store(true, std::memory_order_release);
  madeCv_.notify_all();
}

NoteSink* BackgroundSink::Wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  madeCv_.wait(lock, [this] { return ready_.load(std::memory_order_acquire); });
  return sink_.get();
}

template <class F>
void BackgroundSink::Forward(F&& call) {
  if (!ready_.load(std::memory_order_acquire)) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Checked again under the lock, since Make may have finished meanwhile; a call queued then
    // would never be played.
    if (!ready_.load(std::memory_order_relaxed)) {
      kept_.emplace_back(std::forward<F>(call));
      ++keptTotal_;
      return;
    }
  }
  // Ready: the sink is set for good, and only the caller's thread uses it
  // from now on.
  if (sink_) call(*sink_);
}

void BackgroundSink::Play(int channel, int instrument, int note, int velocity) {
  Forward([=](NoteSink& s) { s.Play(channel, instrument, note, velocity); });
}

void BackgroundSink::SetInstrument(int channel, int instrument) {
  Forward([=](NoteSink& s) { s.SetInstrument(channel, instrument); });
}

void BackgroundSink::AllNotesOff(int channel) {
  Forward([=](NoteSink& s) { s.AllNotesOff(channel); });
}

void BackgroundSink::ChannelClosed(int channel) {
  Forward([=](NoteSink& s) { s.ChannelClosed(channel); });
}

void BackgroundSink::SetGain(float gain) {
  Forward([=](NoteSink& s) { s.SetGain(gain); });
}

}  // namespace fw
