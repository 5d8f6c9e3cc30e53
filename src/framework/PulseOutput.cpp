#include "framework/PulseOutput.h"

#include "framework/Reconnector.h"

#include <fluidsynth.h>
#include <pthread.h>
#include <pulse/pulseaudio.h>
#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace fw {

namespace {

constexpr size_t kFrameBytes = 2 * sizeof(float);  // stereo float, interleaved
// Like the synthesiser's own drivers: the render thread asks for real-time
// scheduling and goes on without it where the system refuses.
constexpr int kRealtimePriority = 60;
// The buffer grows by two periods at every underrun, up to this many times
// the configured size, and shrinks by a period after this long without one.
constexpr int kMostGrowth = 4;
constexpr double kSteadySeconds = 60;
// Underruns reported before a stream (or a stream uncorked after resting)
// has had twice its buffer and 20 ms more are the sink's start.
constexpr double kStartSeconds = 0.02;
// One stall of the server is often reported as several underruns in a row,
// before the grown buffer has reached the stream: those reported this soon
// after the buffer grew count, but grow it no further.
constexpr double kOneStallSeconds = 0.1;

}  // namespace

PulseOutput::PulseOutput(::_fluid_synth_t* synth, const AudioSettings& settings)
    : synth_(synth),
      settings_(settings),
      minFrames_(settings.periodSize * settings.periods),
      maxFrames_(kMostGrowth * minFrames_),
      targetFrames_(minFrames_),
      bufferFrames_(minFrames_),
      requestFrames_(settings.periodSize),
      reconnector_(std::make_unique<Reconnector>(synth, settings.sampleRate,
                                                 Reconnector::Hooks{[this] { Attempt(); }, [this] { Abandon(); }})) {}

std::unique_ptr<PulseOutput> PulseOutput::Open(::_fluid_synth_t* synth, const AudioSettings& settings,
                                               QString* detail) {
  std::unique_ptr<PulseOutput> out(new PulseOutput(synth, settings));
  if (!out->Connect(detail)) return nullptr;
  return out;
}

bool PulseOutput::Connect(QString* detail) {
  loop_ = pa_threaded_mainloop_new();
  if (!loop_) {
    *detail = QStringLiteral("no main loop");
    return false;
  }
  pa_threaded_mainloop_lock(loop_);
  auto fail = [&](const QString& why) {
    *detail = why;
    pa_threaded_mainloop_unlock(loop_);
    return false;
  };
  context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Chordwell");
  if (!context_) return fail(QStringLiteral("no context"));
  pa_context_set_state_callback(context_, OnContextState, this);
  // A program that plays notes does not start a sound server of its own:
  // without one the next output is tried.
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
    return fail(QString::fromUtf8(pa_strerror(pa_context_errno(context_))));
  if (pa_threaded_mainloop_start(loop_) < 0) return fail(QStringLiteral("the main loop did not start"));
  for (;;) {
    const pa_context_state_t st = pa_context_get_state(context_);
    if (st == PA_CONTEXT_READY) break;
    if (!PA_CONTEXT_IS_GOOD(st)) return fail(QString::fromUtf8(pa_strerror(pa_context_errno(context_))));
    pa_threaded_mainloop_wait(loop_);
  }

  pa_operation* info = AskServerKind();
  if (info) {
    while (pa_operation_get_state(info) == PA_OPERATION_RUNNING) pa_threaded_mainloop_wait(loop_);
    pa_operation_unref(info);
  }
  restFrames_ = (long long)(settings_.restMilliseconds * settings_.sampleRate / 1000.0);
  // The first stream is opened here, to learn that the server takes it; it
  // closes when the output first rests.
  if (!OpenStream()) return fail(QString::fromUtf8(pa_strerror(pa_context_errno(context_))));
  for (;;) {
    const pa_stream_state_t st = pa_stream_get_state(stream_);
    if (st == PA_STREAM_READY) break;
    if (!PA_STREAM_IS_GOOD(st)) return fail(QString::fromUtf8(pa_strerror(pa_context_errno(context_))));
    pa_threaded_mainloop_wait(loop_);
  }
  Granted();
  connected_ = true;
  pa_threaded_mainloop_unlock(loop_);
  return true;
}

bool PulseOutput::OpenStream() {
  const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, uint32_t(settings_.sampleRate), 2};
  stream_ = pa_stream_new(context_, "notes", &format, nullptr);
  if (!stream_) return false;
  pa_stream_set_state_callback(stream_, OnStreamState, this);
  pa_stream_set_write_callback(stream_, OnWrite, this);
  pa_stream_set_underflow_callback(stream_, OnUnderflow, this);
  const pa_buffer_attr attr = Attributes();
  quietFrames_ = 0;
  onlySilence_.store(false);
  streamFrames_ = 0;
  grownAt_ = -1;
  starting_ = true;
  corked_ = false;
  // The stream starts corked; the server's first request renders from the
  // synthesiser as it is then and uncorks it, so a note that opened the
  // stream sounds from the stream's first frame.
  return pa_stream_connect_playback(stream_, nullptr, &attr,
                                    pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED), nullptr,
                                    nullptr) >= 0;
}

pa_buffer_attr PulseOutput::Attributes() const {
  pa_buffer_attr attr;
  attr.maxlength = uint32_t(-1);
  attr.tlength = uint32_t(size_t(targetFrames_) * kFrameBytes);
  // After an underrun the stream goes on with the next data at once rather
  // than waiting to fill its buffer again: the gap is what was missing.
  attr.prebuf = 0;
  attr.minreq = uint32_t(size_t(settings_.periodSize) * kFrameBytes);
  attr.fragsize = uint32_t(-1);
  return attr;
}

void PulseOutput::Granted() {
  if (const pa_buffer_attr* got = pa_stream_get_buffer_attr(stream_)) {
    bufferFrames_.store(int(got->tlength / kFrameBytes));
    requestFrames_ = int(got->minreq / kFrameBytes);
  }
}

void PulseOutput::Resize(int frames) {
  targetFrames_ = std::clamp(frames, minFrames_, maxFrames_);
  steadyFrames_ = 0;
  const pa_buffer_attr attr = Attributes();
  pa_operation* op = pa_stream_set_buffer_attr(
      stream_, &attr, [](pa_stream*, int, void* self) { static_cast<PulseOutput*>(self)->Granted(); }, this);
  if (op) pa_operation_unref(op);
}

void PulseOutput::CloseStream() {
  if (!stream_) return;
  pa_stream_set_write_callback(stream_, nullptr, nullptr);
  pa_stream_set_state_callback(stream_, nullptr, nullptr);
  pa_stream_set_underflow_callback(stream_, nullptr, nullptr);
  pa_stream_disconnect(stream_);
  pa_stream_unref(stream_);
  stream_ = nullptr;
}

void PulseOutput::DropContext() {
  if (!context_) return;
  pa_context_set_state_callback(context_, nullptr, nullptr);
  pa_context_disconnect(context_);
  pa_context_unref(context_);
  context_ = nullptr;
}

PulseOutput::~PulseOutput() {
  if (!loop_) return;
  pa_threaded_mainloop_lock(loop_);
  closing_ = true;
  CloseStream();
  DropContext();
  pa_threaded_mainloop_unlock(loop_);
  pa_threaded_mainloop_stop(loop_);
  // An attempt the reconnector is making finds the output closing.
  reconnector_.reset();
  pa_threaded_mainloop_free(loop_);
}

// Renders bytes of sound into the stream (the main loop's lock held).
void PulseOutput::Fill(size_t bytes, int seekMode, bool silence) {
  bytes -= bytes % kFrameBytes;
  while (bytes > 0) {
    void* data = nullptr;
    size_t n = bytes;
    if (pa_stream_begin_write(stream_, &data, &n) < 0 || !data) return;
    n -= n % kFrameBytes;
    if (n == 0) {
      pa_stream_cancel_write(stream_);
      return;
    }
    const int frames = int(n / kFrameBytes);
    if (silence)
      std::memset(data, 0, n);
    else
      fluid_synth_write_float(synth_, frames, data, 0, 2, data, 1, 2);
    if (pa_stream_write(stream_, data, n, nullptr, 0, pa_seek_mode_t(seekMode)) < 0) return;
    seekMode = PA_SEEK_RELATIVE;
    bytes -= n;
  }
}

void PulseOutput::Requested(size_t bytes) {
  if (!priorityTried_) {
    priorityTried_ = true;
    sched_param p{};
    p.sched_priority = kRealtimePriority;
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &p);
  }
  if (resting_.load() || lost_) return;
  const long long frames = (long long)(bytes / kFrameBytes);
  const bool held = held_.load();
  Fill(bytes, PA_SEEK_RELATIVE, held);
  streamFrames_ += frames;
  steadyFrames_ += frames;
  if (held) {
    // Notes are starting; their Wake will write them from the read
    // position. A Wake that is late (a long event) is not waited for
    // longer than the stream holds: the notes then go behind what is
    // queued.
    quietFrames_ += frames;
    heldFrames_ += frames;
    if (heldFrames_ >= OnlySilenceFrames()) held_.store(false);
    return;
  }
  if (targetFrames_ > minFrames_ && steadyFrames_ >= (long long)(kSteadySeconds * settings_.sampleRate))
    Resize(targetFrames_ - settings_.periodSize);
  if (starting_) {
    starting_ = false;
    if (pa_operation* op = pa_stream_cork(stream_, 0, nullptr, nullptr)) pa_operation_unref(op);
  }
  if (fluid_synth_get_active_voice_count(synth_) > 0) {
    quietFrames_ = 0;
    onlySilence_.store(false);
    return;
  }
  quietFrames_ += frames;
  onlySilence_.store(quietFrames_ >= OnlySilenceFrames());
  if (restFrames_ <= 0 || quietFrames_ < restFrames_) return;
  // Resting is announced before the voices are counted again: a note that
  // starts meanwhile either finds the output resting and wakes it, or is
  // counted here.
  resting_.store(true);
  if (fluid_synth_get_active_voice_count(synth_) > 0) {
    resting_.store(false);
    quietFrames_ = 0;
    onlySilence_.store(false);
    return;
  }
  // The stream closes (or corks) outside its own callback; what it still
  // holds is silence.
  pa_mainloop_api_once(
      pa_threaded_mainloop_get_api(loop_),
      [](pa_mainloop_api*, void* self) {
        auto* o = static_cast<PulseOutput*>(self);
        if (!o->resting_.load() || !o->stream_) return;
        if (!o->corkToRest_) {
          o->CloseStream();
        } else if (!o->corked_) {
          o->corked_ = true;
          if (pa_operation* op = pa_stream_cork(o->stream_, 1, nullptr, nullptr)) pa_operation_unref(op);
        }
      },
      this);
}

void PulseOutput::HoldUntilWake() {
  if (lost_.load()) {
    reconnector_->HoldForNote();
    return;
  }
  if (held_.load() || resting_.load() || !onlySilence_.load()) return;
  // Under the lock: a render already under way finishes first, and the next
  // one sees the hold.
  pa_threaded_mainloop_lock(loop_);
  if (!lost_ && stream_ && !starting_ && !resting_.load() && onlySilence_.load()) {
    heldFrames_ = 0;
    held_.store(true);
  }
  pa_threaded_mainloop_unlock(loop_);
}

void PulseOutput::Wake(bool sooner) {
  // The server is gone: the note asks the reconnector to try again (on its
  // own thread; this one does not wait for the server).
  if (lost_.load()) {
    reconnector_->NoteCame();
    return;
  }
  // Sounding and running, or running with notes that keep time with the
  // sound before them: the notes go behind what the stream holds, with no
  // need to stop the render thread.
  if (!held_.load() && !resting_.load() && (!sooner || !onlySilence_.load())) return;
  pa_threaded_mainloop_lock(loop_);
  held_.store(false);
  if (!lost_ && resting_.load()) {
    resting_.store(false);
    if (stream_) {
      // Woken before the stream closed, or corked to rest: a whole buffer
      // from the read position on, the new notes at its first frame.
      Fill(size_t(bufferFrames_) * kFrameBytes, PA_SEEK_RELATIVE_ON_READ);
      quietFrames_ = 0;
      onlySilence_.store(false);
      if (corked_) {
        corked_ = false;
        streamFrames_ = 0;  // the sink starts again
        grownAt_ = -1;
        if (pa_operation* op = pa_stream_cork(stream_, 0, nullptr, nullptr)) pa_operation_unref(op);
      }
    } else if (!OpenStream()) {
      Lost("refused a stream");
    }
  } else if (sooner && !lost_ && stream_ && !starting_ && quietFrames_ >= OnlySilenceFrames()) {
    // Running, but all the stream still holds is silence: the new notes
    // need not wait behind it.
    Fill(size_t(bufferFrames_) * kFrameBytes, PA_SEEK_RELATIVE_ON_READ);
    quietFrames_ = 0;
    onlySilence_.store(false);
    ++rewrites_;
  }
  pa_threaded_mainloop_unlock(loop_);
}

long long PulseOutput::OnlySilenceFrames() const {
  // What the stream holds: at most its buffer and one request beyond it
  // (the last request's render, whose start may still carry the end of a
  // release), doubled for the server's rounding.
  return 2 * ((long long)bufferFrames_.load() + requestFrames_);
}

void PulseOutput::Lost(const char* what) {
  if (lost_.exchange(true)) return;
  held_.store(false);
  onlySilence_.store(false);
  std::fprintf(stderr, "note player: the sound server %s; the note player is silent\n", what);
  reconnector_->Lost();
}

// On the reconnector's thread: what is left of the lost connection goes, and
// a new one is begun; the context's and the stream's callbacks carry it on.
void PulseOutput::Attempt() {
  pa_threaded_mainloop_lock(loop_);
  if (closing_ || !lost_.load() || reconnecting_) {
    pa_threaded_mainloop_unlock(loop_);
    return;
  }
  reconnecting_ = true;
  CloseStream();
  if (context_ && !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) DropContext();
  if (!context_) {
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Chordwell");
    if (context_) pa_context_set_state_callback(context_, OnContextState, this);
    if (!context_ || pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) AttemptFailed();
  } else if (pa_context_get_state(context_) == PA_CONTEXT_READY) {
    ContextReady();
  }
  pa_threaded_mainloop_unlock(loop_);
}

void PulseOutput::Abandon() {
  pa_threaded_mainloop_lock(loop_);
  if (reconnecting_) {
    reconnecting_ = false;
    CloseStream();
    DropContext();
  }
  pa_threaded_mainloop_unlock(loop_);
}

// The broken context or stream stays until the next attempt: this may be its
// own callback.
void PulseOutput::AttemptFailed() {
  if (!reconnecting_) return;
  reconnecting_ = false;
  reconnector_->Failed();
}

void PulseOutput::ContextReady() {
  // The server that came back may be another one (PipeWire's service in
  // place of PulseAudio): how to rest is asked again.
  if (pa_operation* info = AskServerKind()) pa_operation_unref(info);
  if (!OpenStream()) AttemptFailed();
}

void PulseOutput::Reconnected() {
  reconnecting_ = false;
  Granted();
  resting_.store(false);
  lost_.store(false);
  reconnector_->Back();
  std::fprintf(stderr, "note player: the sound server is back; the note player sounds again\n");
}

void PulseOutput::StateChanged() { pa_threaded_mainloop_signal(loop_, 0); }

// PipeWire's PulseAudio service names itself "PulseAudio (on PipeWire …)".
pa_operation* PulseOutput::AskServerKind() {
  return pa_context_get_server_info(
      context_,
      [](pa_context*, const pa_server_info* i, void* self) {
        auto* o = static_cast<PulseOutput*>(self);
        o->corkToRest_ = i && i->server_name && std::strstr(i->server_name, "PipeWire");
        o->StateChanged();
      },
      this);
}

void PulseOutput::OnContextState(pa_context* c, void* self) {
  auto* o = static_cast<PulseOutput*>(self);
  const pa_context_state_t st = pa_context_get_state(c);
  if (o->reconnecting_) {
    if (st == PA_CONTEXT_READY)
      o->ContextReady();
    else if (!PA_CONTEXT_IS_GOOD(st))
      o->AttemptFailed();
  } else if (o->connected_ && !PA_CONTEXT_IS_GOOD(st)) {
    // Only once connected: a failure while connecting is Open's.
    o->Lost("went away");
  }
  o->StateChanged();
}

void PulseOutput::OnStreamState(pa_stream* s, void* self) {
  auto* o = static_cast<PulseOutput*>(self);
  const pa_stream_state_t st = pa_stream_get_state(s);
  if (o->reconnecting_) {
    if (st == PA_STREAM_READY)
      o->Reconnected();
    else if (!PA_STREAM_IS_GOOD(st))
      o->AttemptFailed();
  } else if (o->connected_ && !PA_STREAM_IS_GOOD(st)) {
    o->Lost("closed the stream");
  }
  o->StateChanged();
}

void PulseOutput::OnWrite(pa_stream*, size_t bytes, void* self) { static_cast<PulseOutput*>(self)->Requested(bytes); }

void PulseOutput::OnUnderflow(pa_stream*, void* self) { static_cast<PulseOutput*>(self)->Underflowed(); }

void PulseOutput::Underflowed() {
  // A sink that goes from idle to running reports one right at a new
  // stream's start, and makes up for it at once (the note that opened the
  // stream is heard whole): those do not count. PipeWire's service grants
  // a larger first buffer and reports it after 1,536 frames (measured).
  if (streamFrames_ < 2LL * bufferFrames_.load() + (long long)(settings_.sampleRate * kStartSeconds)) return;
  underruns_.fetch_add(1, std::memory_order_relaxed);
  if (grownAt_ >= 0 && streamFrames_ - grownAt_ < (long long)(settings_.sampleRate * kOneStallSeconds)) return;
  grownAt_ = streamFrames_;
  Resize(targetFrames_ + 2 * settings_.periodSize);
}

}  // namespace fw
