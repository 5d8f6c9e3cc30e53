// A note sink made on a worker thread, so that the program's window need
// not wait for the synthesiser, its soundfonts and its audio output (some
// 40 ms) before it shows.
//
// Until the sink is ready this one keeps every call, in order; the moment
// the sink is ready the kept calls go to it, in the same order, and every
// later call goes to it directly. A note started before the sink was ready
// therefore sounds once it is, and its end, also when that came before
// too, follows it: no note is lost and none is left sounding. A call made
// while the kept ones are handed over waits for them and comes after them.
//
// A factory that throws or gives no sink leaves a sink that drops every
// call (the synthesiser's own sink reports its problems itself and stays
// silent). The destructor waits for the worker, then ends the sink.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/NotePlayer.h"

namespace fw {

class BackgroundSink : public NoteSink {
 public:
  using Factory = std::function<std::unique_ptr<NoteSink>()>;
  // Starts making the sink at once.
  explicit BackgroundSink(Factory make);
  ~BackgroundSink() override;
  BackgroundSink(const BackgroundSink&) = delete;
  BackgroundSink& operator=(const BackgroundSink&) = delete;

  void Play(int channel, int instrument, int note, int velocity) override;
  void SetInstrument(int channel, int instrument) override;
  void AllNotesOff(int channel) override;
  void ChannelClosed(int channel) override;
  void SetGain(float gain) override;

  bool Ready() const { return ready_.load(std::memory_order_acquire); }
  // Waits until the sink is made; the sink, null when the factory gave none.
  NoteSink* Wait();
  // How many calls were kept for the sink before it was ready.
  int KeptCalls() const { return keptTotal_; }

 private:
  using Call = std::function<void(NoteSink&)>;
  template <class F>
  void Forward(F&& call);
  void Make(const Factory& make);

  std::mutex mutex_;
  std::condition_variable madeCv_;
  std::atomic<bool> ready_{false};
  std::unique_ptr<NoteSink> sink_;
  std::vector<Call> kept_;
  int keptTotal_ = 0;
  std::thread worker_;
};

}  // namespace fw
