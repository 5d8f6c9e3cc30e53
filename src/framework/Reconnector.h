// What a sound server's output does while its server is gone (PulseOutput.h,
// PipeWireOutput.h): it keeps the synthesiser's time and tries to connect
// again when a note comes, on a thread of its own.
//
// Keeping time: while the output cannot render, the notes played meanwhile
// would wait in the synthesiser and all sound at once, attack and release
// together, the moment a stream renders it again. So while anything sounds
// the synthesiser is rendered into nothing, in real time, every 10 ms; in
// silence the thread sleeps. While an attempt is under way the synthesiser
// is left as it is, so that the note that asked for it sounds whole from the
// new stream's first frame (a note that comes while an attempt must wait
// loses what it would have sounded while the server was gone).
//
// Trying again: a note (NoteCame, from the output's Wake) asks for an
// attempt; the thread makes it, through the output's attempt hook, no
// sooner than retryMs after the last one (notes meanwhile wait for that
// one, none is lost), and gives up on one that has not succeeded or failed
// after attemptMs (abandon hook): a server that accepts the connection and
// then does not answer holds nothing up. Without notes, no attempt. The
// window's thread only sets a flag and wakes this thread, so a key pressed
// while the server is down costs it next to nothing.
//
// The hooks run on this thread, without this object's lock (they may take
// the output's own); Lost, Failed and Back are called from the output's
// thread, NoteCame from any.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

struct _fluid_synth_t;

namespace fw {

class Reconnector {
 public:
  struct Hooks {
    std::function<void()> attempt;  // starts connecting; ends in Failed or Back
    std::function<void()> abandon;  // drops an attempt that did neither in time
  };
  Reconnector(::_fluid_synth_t* synth, double sampleRate, Hooks hooks, int retryMs = 250, int attemptMs = 2000);
  ~Reconnector();
  Reconnector(const Reconnector&) = delete;
  Reconnector& operator=(const Reconnector&) = delete;

  // The server is gone: keep the synthesiser's time until Back.
  void Lost();
  // Notes are about to start, and NoteCame will follow them (the output's
  // HoldUntilWake): nothing is rendered meanwhile, so that an attempt that
  // they ask for finds them whole.
  void HoldForNote();
  // A note started while the server is gone: try to connect soon.
  void NoteCame();
  void Failed();
  void Back();

  bool Active() const;
  int Attempts() const;

 private:
  using Clock = std::chrono::steady_clock;
  void Run();
  void RenderUntil(Clock::time_point now, std::unique_lock<std::mutex>& lock);

  ::_fluid_synth_t* synth_;
  const double rate_;
  const Hooks hooks_;
  const Clock::duration retry_;
  const Clock::duration attemptLimit_;
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::thread thread_;
  bool stop_ = false;
  bool active_ = false;
  bool wanted_ = false;      // a note asked for an attempt
  bool attempting_ = false;  // an attempt is under way
  bool held_ = false;
  Clock::time_point heldAt_{};
  int attempts_ = 0;
  Clock::time_point lastAttempt_{};
  Clock::time_point renderedTo_{};
  std::vector<float> scratch_;
};

}  // namespace fw
