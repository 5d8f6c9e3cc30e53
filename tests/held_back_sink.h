// A note sink made on a worker thread, as the program makes its
// synthesiser (fw::BackgroundSink), whose making waits until the test lets
// it go: what is played before then meets a sink that is not ready yet, as
// in the first moments after start-up.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "framework/BackgroundSink.h"

namespace testsupport {

class HeldBackSink {
 public:
  explicit HeldBackSink(std::function<std::unique_ptr<fw::NoteSink>()> make)
      : sink_([this, make = std::move(make)] {
          std::unique_lock<std::mutex> l(m_);
          cv_.wait(l, [this] { return open_; });
          l.unlock();
          return make();
        }) {}
  // The worker is let go if the test has not done so.
  ~HeldBackSink() { Release(); }
  HeldBackSink(const HeldBackSink&) = delete;
  HeldBackSink& operator=(const HeldBackSink&) = delete;

  fw::BackgroundSink& Sink() { return sink_; }
  // Lets the worker make the sink, without waiting for it.
  void Open() {
    {
      std::lock_guard<std::mutex> l(m_);
      open_ = true;
    }
    cv_.notify_all();
  }
  // Lets the worker make the sink and waits until it is ready; the sink
  // made, null when the factory gave none.
  fw::NoteSink* Release() {
    Open();
    return sink_.Wait();
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool open_ = false;
  fw::BackgroundSink sink_;  // last: its worker uses the members above
};

}  // namespace testsupport
