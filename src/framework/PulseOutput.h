// The note player's own client of the sound server: a playback stream of
// libpulse's asynchronous API (PulseAudio, and PipeWire through its
// PulseAudio service) that the synthesiser renders into from the stream's
// write requests, on the client's own thread.
//
// Buffer: the stream asks for a total latency of period size × periods
// frames (the server's share included) and for data a period at a time.
//
// Resting: after AudioSettings::restMilliseconds without a sounding voice
// the stream is closed, so neither this program nor the server wakes for
// it while nothing sounds (a corked stream would still hold PulseAudio to
// its short latency). The next note (Wake, called after the note-on) opens
// a new stream without waiting for it; the server's first request renders
// the synthesiser from that note on, so the note sounds whole from the
// stream's first frame and waits behind no old silence. PipeWire's
// PulseAudio service makes a new stream a new node for its session manager
// to link, about 20 ms (measured): there the stream is corked instead, and
// the next note writes a whole buffer from the read position and uncorks
// it.
//
// Running in silence: when the stream runs on but has rendered only silence
// for longer than all it can hold (no voice sounds, release tails
// included), Wake writes a whole buffer from the read position on, the new
// notes at its first frame, so they wait behind no queued silence either.
// Wake is called once for all the notes one event started (FluidSynthSink
// defers it to the end of the event's dispatch): a chord starts together.
// Between the event's first note-on and that Wake the render thread writes
// silence instead of rendering (HoldUntilWake), for at most as long as
// the stream holds: otherwise it could render the first notes behind the queued
// silence before the Wake comes, and the others after them.
//
// Underruns: the server tells the stream when its buffer ran dry while
// playing; Underruns() counts those reports. Each one grows the buffer by two
// periods (up to four times the configured size), and a minute without one
// shrinks it by a period again: a busy machine, whose sound server then
// answers late, trades a little latency for a sound without gaps. The size
// reached is kept when the output rests.
//
// A server that goes away (killed, restarted) or closes the stream is one
// line on stderr, and the note player is silent until it is back: the next
// note then connects again, on the reconnector's thread (Reconnector.h;
// the window's thread never waits for the server), and the stream that
// opens plays that note from its first frame, with one more line on stderr.
#pragma once

#include <QString>
#include <atomic>
#include <memory>

#include "framework/AudioOutput.h"
#include "framework/AudioSettings.h"

struct _fluid_synth_t;
struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;
struct pa_buffer_attr;
struct pa_operation;

namespace fw {

class Reconnector;

class PulseOutput : public AudioOutput {
 public:
  // Connects to the sound server (never starting one) and opens a stream;
  // null, with the reason in *detail, when that fails.
  static std::unique_ptr<PulseOutput> Open(::_fluid_synth_t* synth, const AudioSettings& settings, QString* detail);
  ~PulseOutput() override;
  PulseOutput(const PulseOutput&) = delete;
  PulseOutput& operator=(const PulseOutput&) = delete;

  void Wake(bool sooner) override;
  void HoldUntilWake() override;
  bool Resting() const override { return resting_.load(std::memory_order_acquire); }
  bool ServerGone() const override { return lost_.load(); }
  int Underruns() const override { return underruns_.load(std::memory_order_relaxed); }
  int BufferFrames() const override { return bufferFrames_.load(); }
  int RequestFrames() const override { return requestFrames_; }
  // Times a note that started while the stream ran took the place of the
  // silence the stream still held.
  int Rewrites() const { return rewrites_.load(std::memory_order_relaxed); }
  // Whether all the running stream still holds is silence (a note that
  // starts now may take its place).
  bool HoldsOnlySilence() const { return onlySilence_.load(); }

 private:
  PulseOutput(::_fluid_synth_t* synth, const AudioSettings& settings);
  bool Connect(QString* detail);
  bool OpenStream();
  void CloseStream();
  pa_buffer_attr Attributes() const;
  // Asks the server for a buffer of frames (within the limits), and reads
  // back what it granted.
  void Resize(int frames);
  void Granted();
  void Underflowed();
  // Renders bytes into the stream (silence while held).
  void Fill(size_t bytes, int seekMode, bool silence = false);
  // Frames rendered without a sounding voice after which the stream holds
  // nothing but silence.
  long long OnlySilenceFrames() const;
  void Requested(size_t bytes);
  void StateChanged();
  // Asks the server whether it is PipeWire's service (corkToRest_); the
  // operation, or null.
  pa_operation* AskServerKind();
  void Lost(const char* what);
  void DropContext();
  // Connecting again once lost (Reconnector.h).
  void Attempt();
  void Abandon();
  void AttemptFailed();
  void ContextReady();
  void Reconnected();

  static void OnContextState(pa_context*, void* self);
  static void OnStreamState(pa_stream*, void* self);
  static void OnWrite(pa_stream*, size_t bytes, void* self);
  static void OnUnderflow(pa_stream*, void* self);

  ::_fluid_synth_t* synth_;
  AudioSettings settings_;
  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  const int minFrames_;
  const int maxFrames_;
  int targetFrames_;  // the buffer asked for
  std::atomic<int> bufferFrames_;
  int requestFrames_;
  long long streamFrames_ = 0;  // written into the current stream
  long long steadyFrames_ = 0;  // written since the buffer last changed
  long long grownAt_ = -1;  // streamFrames_ when the buffer last grew, -1: not in this stream
  long long quietFrames_ = 0;
  long long restFrames_ = 0;
  bool priorityTried_ = false;
  std::atomic<bool> lost_{false};  // the server or the stream is gone
  bool connected_ = false;
  bool reconnecting_ = false;  // an attempt is under way (the main loop's lock held)
  bool closing_ = false;
  bool starting_ = false;  // opened, corked until its first data
  bool corkToRest_ = false;  // the server is PipeWire's: resting corks the stream
  bool corked_ = false;  // corked to rest
  std::atomic<bool> resting_{false};
  std::atomic<int> underruns_{0};
  std::atomic<int> rewrites_{0};
  std::atomic<bool> onlySilence_{false};  // quietFrames_ has reached OnlySilenceFrames()
  std::atomic<bool> held_{false};  // the render waits for the Wake of notes started
  long long heldFrames_ = 0;  // silence written while held
  std::unique_ptr<Reconnector> reconnector_;
};

}  // namespace fw
