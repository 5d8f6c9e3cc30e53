// The note player's own client of PipeWire, where PipeWire is the sound
// server: a playback stream in PipeWire's graph whose process callback,
// on PipeWire's real-time thread, renders the synthesiser for the cycle at
// hand. Nothing is queued ahead: a note starts in the next cycle, whose
// length (the quantum) the stream asks for through its node latency, a
// period of frames (AudioSettings::periodSize). Through PipeWire's
// PulseAudio service a stream gets at least 256 frames a request and waits
// behind a buffer of them; this output does not.
//
// Opening needs a PipeWire daemon that has an audio sink in its graph: a
// PipeWire that runs beside another sound server (for screen sharing, say)
// has none, and the next output is tried.
//
// Resting: after AudioSettings::restMilliseconds without a sounding voice
// the stream is made inactive, so neither this program nor the graph
// wakes for it (its node keeps its links, and the graph its short quantum
// only while the stream is active). The next note (Wake) makes it active
// again; its first cycle renders the synthesiser from that note on.
//
// The notes of one event start in the same cycle: from the event's first
// note-on to its Wake the cycles render silence (HoldUntilWake), for at
// most a buffer's length (period size × periods), and only while no voice
// sounds, so that nothing sounding is cut.
//
// Underruns: a cycle that began more than a cycle after the last one the
// stream rendered (the graph went on without it) counts one. Each one
// doubles the node latency asked for (up to four times a period; those
// within 100 ms of a growth, one stall, grow it no further), and a minute
// without one halves it again.
//
// A daemon that goes away (killed, restarted) or closes the stream is one
// line on stderr, and the note player is silent until it is back: the next
// note then connects again, on the reconnector's thread (Reconnector.h;
// the window's thread never waits for the daemon), with one more line on
// stderr once the new stream runs.
//
// PipeWire's own messages while the output connects (a client
// configuration that is not installed, no daemon) are kept from stderr; the
// first error among them is part of the reason Open gives.
#pragma once

#include <QString>
#include <atomic>
#include <memory>

#include "framework/AudioOutput.h"
#include "framework/AudioSettings.h"

struct _fluid_synth_t;
struct pw_thread_loop;
struct pw_context;
struct pw_core;
struct pw_registry;
struct pw_stream;

namespace fw {

class Reconnector;

class PipeWireOutput : public AudioOutput {
 public:
  // Connects to the PipeWire daemon (never starting one) and opens a
  // stream; null, with the reason in *detail, when that fails.
  static std::unique_ptr<PipeWireOutput> Open(::_fluid_synth_t* synth, const AudioSettings& settings,
                                              QString* detail);
  ~PipeWireOutput() override;
  PipeWireOutput(const PipeWireOutput&) = delete;
  PipeWireOutput& operator=(const PipeWireOutput&) = delete;

  void Wake(bool sooner) override;
  void HoldUntilWake() override;
  bool Resting() const override { return resting_.load(std::memory_order_acquire); }
  bool ServerGone() const override { return lost_.load(); }
  int Underruns() const override { return underruns_.load(std::memory_order_relaxed); }
  // The quantum asked for, and the frames of the last cycle rendered.
  int BufferFrames() const override { return latencyFrames_.load(); }
  int RequestFrames() const override { return cycleFrames_.load(); }

 private:
  struct Hooks;
  PipeWireOutput(::_fluid_synth_t* synth, const AudioSettings& settings);
  bool Connect(QString* detail);
  // Asks the graph for a quantum of frames (on the loop's thread), or for
  // latencyFrames_ from the real-time thread.
  void AskLatency(int frames);
  void AskLatencySoon();
  bool ConnectCore();
  bool OpenStream();
  void DropConnection();
  void Process();
  void Lost(const char* what);
  // Connecting again once lost (Reconnector.h).
  void Attempt();
  void Abandon();
  void AttemptFailed();
  void Synced();
  void Reconnected();

  ::_fluid_synth_t* synth_;
  AudioSettings settings_;
  std::unique_ptr<Hooks> hooks_;
  pw_thread_loop* loop_ = nullptr;
  pw_context* context_ = nullptr;
  pw_core* core_ = nullptr;
  pw_registry* registry_ = nullptr;
  pw_stream* stream_ = nullptr;
  const int minLatency_;
  const int maxLatency_;
  std::atomic<int> latencyFrames_;
  std::atomic<int> cycleFrames_{0};
  // On the real-time thread only:
  unsigned long long lastTicks_ = 0;  // the graph's position at the last cycle rendered
  long long lastFrames_ = 0;  // frames of that cycle, 0: none since the stream became active
  long long quietFrames_ = 0;
  long long steadyFrames_ = 0;  // rendered since the latency last changed
  long long sinceGrowth_ = 1LL << 40;  // rendered since the latency last grew
  long long heldFrames_ = 0;
  bool holding_ = false;  // the last cycle was held
  long long restFrames_ = 0;
  bool priorityTried_ = false;
  // Shared:
  std::atomic<bool> held_{false};
  std::atomic<bool> rendering_{false};  // a cycle is being rendered
  std::atomic<bool> resting_{false};
  std::atomic<bool> lost_{false};
  std::atomic<int> underruns_{0};
  // The loop thread's (under its lock):
  bool haveSink_ = false;
  bool synced_ = false;
  int syncSeq_ = -1;
  bool connected_ = false;
  bool reconnecting_ = false;
  bool closing_ = false;
  std::unique_ptr<Reconnector> reconnector_;
};

}  // namespace fw
