#include "framework/PipeWireOutput.h"

#include "framework/Reconnector.h"

#include <fluidsynth.h>
#include <pipewire/pipewire.h>
#include <pthread.h>
#include <sched.h>
#include <spa/param/audio/format-utils.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace fw {

namespace {

constexpr uint32_t kChannels = 2;
constexpr uint32_t kFrameBytes = kChannels * sizeof(float);  // stereo float, interleaved
constexpr int kMostGrowth = 4;
constexpr double kSteadySeconds = 60;
constexpr double kOneStallSeconds = 0.1;
// Waiting for the daemon's answers while opening.
constexpr int kAnswerSeconds = 2;
// PipeWire's own real-time thread runs the process callback; where the
// daemon could not make it real-time, it asks once itself (like the
// synthesiser's drivers) and goes on without it where the system refuses.
constexpr int kRealtimePriority = 60;

std::once_flag initOnce;

// The library's log, with a quiet mode: while the output connects, PipeWire's
// own complaints (a client configuration that is not installed, no daemon)
// are kept from stderr, and the first error is kept for the output's one
// line. Otherwise every message goes to the library's own log as before;
// with PIPEWIRE_DEBUG set, also while connecting. The log stays installed
// for good: what PipeWire made while it was quiet keeps it.
struct QuietLog {
  spa_log log{};
  spa_log_methods methods{};
  spa_log* fallback = nullptr;
  std::mutex mutex;
  int quiet = 0;
  QString firstError;
};

QuietLog& TheLog() {
  static QuietLog l;
  return l;
}

void QuietLogTv(void*, spa_log_level level, const spa_log_topic* topic, const char* file, int line, const char* func,
                const char* fmt, va_list args) {
  QuietLog& l = TheLog();
  {
    std::lock_guard<std::mutex> lock(l.mutex);
    if (l.quiet > 0) {
      if (level <= SPA_LOG_LEVEL_ERROR && l.firstError.isEmpty()) {
        char text[512];
        std::vsnprintf(text, sizeof text, fmt, args);
        l.firstError = QString::fromLocal8Bit(text).trimmed();
      }
      return;
    }
  }
  if (l.fallback) spa_log_logtv(l.fallback, level, topic, file, line, func, fmt, args);
}

void QuietLogT(void* object, spa_log_level level, const spa_log_topic* topic, const char* file, int line,
               const char* func, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  QuietLogTv(object, level, topic, file, line, func, fmt, args);
  va_end(args);
}

void QuietLogV(void* object, spa_log_level level, const char* file, int line, const char* func, const char* fmt,
               va_list args) {
  QuietLogTv(object, level, nullptr, file, line, func, fmt, args);
}

void QuietLogPlain(void* object, spa_log_level level, const char* file, int line, const char* func, const char* fmt,
                   ...) {
  va_list args;
  va_start(args, fmt);
  QuietLogTv(object, level, nullptr, file, line, func, fmt, args);
  va_end(args);
}

void QuietTopicInit(void*, spa_log_topic* topic) {
  QuietLog& l = TheLog();
  if (l.fallback) spa_log_topic_init(l.fallback, topic);
}

// After pw_init, which makes the library's own log.
void InstallQuietLog() {
  QuietLog& l = TheLog();
  l.fallback = pw_log_get();
  l.methods.version = SPA_VERSION_LOG_METHODS;
  l.methods.log = QuietLogPlain;
  l.methods.logv = QuietLogV;
  l.methods.logt = QuietLogT;
  l.methods.logtv = QuietLogTv;
  l.methods.topic_init = QuietTopicInit;
  l.log.iface = SPA_INTERFACE_INIT(SPA_TYPE_INTERFACE_Log, SPA_VERSION_LOG, &l.methods, &l);
  l.log.level = l.fallback ? l.fallback->level : SPA_LOG_LEVEL_WARN;
  pw_log_set(&l.log);
}

// Quiet while it lives; FirstError() is the first error it kept.
class Quiet {
 public:
  Quiet() : on_(!std::getenv("PIPEWIRE_DEBUG")) {
    if (!on_) return;
    QuietLog& l = TheLog();
    std::lock_guard<std::mutex> lock(l.mutex);
    if (l.quiet++ == 0) l.firstError.clear();
  }
  ~Quiet() {
    if (!on_) return;
    QuietLog& l = TheLog();
    std::lock_guard<std::mutex> lock(l.mutex);
    --l.quiet;
  }
  QString FirstError() const {
    QuietLog& l = TheLog();
    std::lock_guard<std::mutex> lock(l.mutex);
    return l.firstError;
  }

 private:
  bool on_;
};

}  // namespace

// The listeners PipeWire calls back through, kept with the output.
struct PipeWireOutput::Hooks {
  spa_hook core{};
  spa_hook registry{};
  spa_hook stream{};
  pw_core_events coreEvents{};
  pw_registry_events registryEvents{};
  pw_stream_events streamEvents{};
};

PipeWireOutput::PipeWireOutput(::_fluid_synth_t* synth, const AudioSettings& settings)
    : synth_(synth),
      settings_(settings),
      hooks_(std::make_unique<Hooks>()),
      minLatency_(settings.periodSize),
      maxLatency_(kMostGrowth * settings.periodSize),
      latencyFrames_(settings.periodSize),
      reconnector_(std::make_unique<Reconnector>(synth, settings.sampleRate,
                                                 Reconnector::Hooks{[this] { Attempt(); }, [this] { Abandon(); }})) {}

std::unique_ptr<PipeWireOutput> PipeWireOutput::Open(::_fluid_synth_t* synth, const AudioSettings& settings,
                                                     QString* detail) {
  std::call_once(initOnce, [] {
    pw_init(nullptr, nullptr);
    InstallQuietLog();
  });
  std::unique_ptr<PipeWireOutput> out(new PipeWireOutput(synth, settings));
  Quiet quiet;
  if (!out->Connect(detail)) {
    // PipeWire's own first error says more than a step that failed.
    const QString why = quiet.FirstError();
    if (!why.isEmpty()) *detail += QStringLiteral(" (%1)").arg(why);
    return nullptr;
  }
  return out;
}

bool PipeWireOutput::Connect(QString* detail) {
  loop_ = pw_thread_loop_new("chordwell-pipewire", nullptr);
  if (!loop_) {
    *detail = QStringLiteral("no main loop");
    return false;
  }
  // The real-time client configuration where the daemon's package has it.
  context_ = pw_context_new(pw_thread_loop_get_loop(loop_),
                            pw_properties_new(PW_KEY_CONFIG_NAME, "client-rt.conf", nullptr), 0);
  if (!context_) context_ = pw_context_new(pw_thread_loop_get_loop(loop_), nullptr, 0);
  if (!context_) {
    *detail = QStringLiteral("no context");
    return false;
  }
  if (pw_thread_loop_start(loop_) < 0) {
    *detail = QStringLiteral("the main loop did not start");
    return false;
  }
  pw_thread_loop_lock(loop_);
  auto fail = [&](const QString& why) {
    *detail = why;
    pw_thread_loop_unlock(loop_);
    return false;
  };
  if (!ConnectCore())
    return fail(QStringLiteral("no PipeWire daemon (%1)").arg(QString::fromLocal8Bit(std::strerror(errno))));
  while (!synced_)
    if (pw_thread_loop_timed_wait(loop_, kAnswerSeconds) != 0) return fail(QStringLiteral("the daemon did not answer"));
  if (!haveSink_) return fail(QStringLiteral("no audio sink in PipeWire's graph"));
  restFrames_ = (long long)(settings_.restMilliseconds * settings_.sampleRate / 1000.0);
  if (!OpenStream()) return fail(QStringLiteral("refused a stream"));
  for (;;) {
    const char* error = nullptr;
    const pw_stream_state st = pw_stream_get_state(stream_, &error);
    if (st == PW_STREAM_STATE_STREAMING || st == PW_STREAM_STATE_PAUSED) break;
    if (st == PW_STREAM_STATE_ERROR || st == PW_STREAM_STATE_UNCONNECTED)
      return fail(error ? QString::fromUtf8(error) : QStringLiteral("refused a stream"));
    if (pw_thread_loop_timed_wait(loop_, kAnswerSeconds) != 0) return fail(QStringLiteral("the stream did not start"));
  }
  connected_ = true;
  pw_thread_loop_unlock(loop_);
  return true;
}

// Connects to the daemon and asks it for its graph (the loop's lock held);
// synced_ tells when the answer is complete.
bool PipeWireOutput::ConnectCore() {
  // Only a daemon that runs already: a program that plays notes starts none.
  core_ = pw_context_connect(context_, nullptr, 0);
  if (!core_) return false;

  Hooks& h = *hooks_;
  h.coreEvents.version = PW_VERSION_CORE_EVENTS;
  h.coreEvents.done = [](void* self, uint32_t id, int seq) {
    auto* o = static_cast<PipeWireOutput*>(self);
    if (id == PW_ID_CORE && seq == o->syncSeq_) {
      o->synced_ = true;
      if (o->reconnecting_) o->Synced();
      pw_thread_loop_signal(o->loop_, false);
    }
  };
  h.coreEvents.error = [](void* self, uint32_t id, int, int res, const char*) {
    auto* o = static_cast<PipeWireOutput*>(self);
    if (id == PW_ID_CORE && res == -EPIPE) {
      if (o->reconnecting_)
        o->AttemptFailed();
      else if (o->connected_)
        o->Lost("went away");
      o->synced_ = true;  // nothing more will come
    }
    pw_thread_loop_signal(o->loop_, false);
  };
  pw_core_add_listener(core_, &h.core, &h.coreEvents, this);

  // Is there an audio sink in the graph?
  haveSink_ = false;
  synced_ = false;
  registry_ = pw_core_get_registry(core_, PW_VERSION_REGISTRY, 0);
  h.registryEvents.version = PW_VERSION_REGISTRY_EVENTS;
  h.registryEvents.global = [](void* self, uint32_t, uint32_t, const char* type, uint32_t, const spa_dict* props) {
    auto* o = static_cast<PipeWireOutput*>(self);
    if (!type || std::strcmp(type, PW_TYPE_INTERFACE_Node) != 0 || !props) return;
    const char* cls = spa_dict_lookup(props, PW_KEY_MEDIA_CLASS);
    if (cls && std::strcmp(cls, "Audio/Sink") == 0) o->haveSink_ = true;
  };
  pw_registry_add_listener(registry_, &h.registry, &h.registryEvents, this);
  syncSeq_ = pw_core_sync(core_, PW_ID_CORE, 0);
  return true;
}

// Makes the stream and connects it to the graph (the loop's lock held).
bool PipeWireOutput::OpenStream() {
  Hooks& h = *hooks_;
  const QByteArray latency = QStringLiteral("%1/%2").arg(minLatency_).arg(int(settings_.sampleRate)).toLatin1();
  pw_properties* props = pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback",
                                           PW_KEY_MEDIA_ROLE, "Music", PW_KEY_APP_NAME, "Chordwell",
                                           PW_KEY_NODE_NAME, "chordwell", PW_KEY_MEDIA_NAME, "notes",
                                           PW_KEY_NODE_LATENCY, latency.constData(), nullptr);
  stream_ = pw_stream_new(core_, "notes", props);
  if (!stream_) return false;
  h.streamEvents.version = PW_VERSION_STREAM_EVENTS;
  h.streamEvents.state_changed = [](void* self, pw_stream_state, pw_stream_state state, const char*) {
    auto* o = static_cast<PipeWireOutput*>(self);
    const bool broken = state == PW_STREAM_STATE_ERROR || state == PW_STREAM_STATE_UNCONNECTED;
    if (o->reconnecting_) {
      if (state == PW_STREAM_STATE_STREAMING || state == PW_STREAM_STATE_PAUSED)
        o->Reconnected();
      else if (broken)
        o->AttemptFailed();
    } else if (broken && o->connected_) {
      o->Lost("closed the stream");
    }
    pw_thread_loop_signal(o->loop_, false);
  };
  h.streamEvents.process = [](void* self) { static_cast<PipeWireOutput*>(self)->Process(); };
  pw_stream_add_listener(stream_, &h.stream, &h.streamEvents, this);

  uint8_t buffer[512];
  spa_pod_builder b;
  spa_pod_builder_init(&b, buffer, sizeof buffer);
  spa_audio_info_raw info{};
  info.format = SPA_AUDIO_FORMAT_F32;
  info.rate = uint32_t(settings_.sampleRate);
  info.channels = kChannels;
  info.position[0] = SPA_AUDIO_CHANNEL_FL;
  info.position[1] = SPA_AUDIO_CHANNEL_FR;
  const spa_pod* params[1] = {spa_format_audio_raw_build(&b, SPA_PARAM_EnumFormat, &info)};
  return pw_stream_connect(stream_, PW_DIRECTION_OUTPUT, PW_ID_ANY,
                           pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS |
                                           PW_STREAM_FLAG_RT_PROCESS),
                           params, 1) >= 0;
}

// What is left of a connection (the loop's lock held; not from one of its
// own callbacks).
void PipeWireOutput::DropConnection() {
  Hooks& h = *hooks_;
  if (stream_) {
    spa_hook_remove(&h.stream);
    spa_zero(h.stream);
    pw_stream_destroy(stream_);
    stream_ = nullptr;
  }
  if (registry_) {
    spa_hook_remove(&h.registry);
    spa_zero(h.registry);
    pw_proxy_destroy(reinterpret_cast<pw_proxy*>(registry_));
    registry_ = nullptr;
  }
  if (core_) {
    spa_hook_remove(&h.core);
    spa_zero(h.core);
    pw_core_disconnect(core_);
    core_ = nullptr;
  }
}

PipeWireOutput::~PipeWireOutput() {
  if (!loop_) return;
  pw_thread_loop_lock(loop_);
  closing_ = true;
  // Closing the stream is no loss to report.
  if (stream_) {
    spa_hook_remove(&hooks_->stream);
    spa_zero(hooks_->stream);
    pw_stream_destroy(stream_);
  }
  stream_ = nullptr;
  pw_thread_loop_unlock(loop_);
  pw_thread_loop_stop(loop_);
  // An attempt the reconnector is making finds the output closing.
  reconnector_.reset();
  DropConnection();
  if (context_) pw_context_destroy(context_);
  pw_thread_loop_destroy(loop_);
}

void PipeWireOutput::Process() {
  if (!priorityTried_) {
    priorityTried_ = true;
    int policy = 0;
    sched_param p{};
    if (pthread_getschedparam(pthread_self(), &policy, &p) == 0 && policy != SCHED_FIFO && policy != SCHED_RR) {
      p.sched_priority = kRealtimePriority;
      pthread_setschedparam(pthread_self(), SCHED_FIFO, &p);
    }
  }
  pw_buffer* b = pw_stream_dequeue_buffer(stream_);
  if (!b) return;
  spa_data& d = b->buffer->datas[0];
  if (!d.data) {
    pw_stream_queue_buffer(stream_, b);
    return;
  }
  // What the cycle needs (a stream is told so since PipeWire 0.3.49; else
  // the cycle asked for).
  const uint64_t wanted = b->requested ? b->requested : uint64_t(latencyFrames_.load());
  const uint32_t frames = uint32_t(std::min<uint64_t>(d.maxsize / kFrameBytes, wanted));
  auto* out = static_cast<float*>(d.data);

  // A cycle that starts more than a cycle after the last one rendered: the
  // graph went on without this stream.
  pw_time t{};
  if (pw_stream_get_time_n(stream_, &t, sizeof t) == 0 && t.ticks > 0 && t.rate.denom > 0) {
    // The graph's ticks, in frames of the stream's rate.
    const double since = double(t.ticks - lastTicks_) * t.rate.num * settings_.sampleRate / t.rate.denom;
    if (lastFrames_ > 0 && t.ticks > lastTicks_ && since > 1.5 * double(lastFrames_)) {
      underruns_.fetch_add(1, std::memory_order_relaxed);
      // One stall of the machine can miss several cycles in a row before
      // the longer cycle is granted: it grows the cycle once.
      const int grown = std::min(2 * latencyFrames_.load(), maxLatency_);
      if (grown > latencyFrames_.load() && sinceGrowth_ >= (long long)(kOneStallSeconds * settings_.sampleRate)) {
        latencyFrames_.store(grown);
        steadyFrames_ = 0;
        sinceGrowth_ = 0;
        AskLatencySoon();
      }
    }
    lastTicks_ = t.ticks;
    lastFrames_ = frames;
  } else {
    lastFrames_ = 0;
  }
  cycleFrames_.store(int(frames));

  // The hold is looked at once the render is announced (HoldUntilWake
  // waits for a render under way).
  rendering_.store(true);
  const bool held = held_.load();
  if (held) {
    if (!holding_) heldFrames_ = 0;
    std::memset(out, 0, size_t(frames) * kFrameBytes);
    heldFrames_ += frames;
    if (heldFrames_ >= (long long)settings_.periodSize * settings_.periods) held_.store(false);
  } else {
    fluid_synth_write_float(synth_, int(frames), out, 0, 2, out, 1, 2);
  }
  rendering_.store(false);
  holding_ = held;
  d.chunk->offset = 0;
  d.chunk->stride = int32_t(kFrameBytes);
  d.chunk->size = frames * kFrameBytes;
  pw_stream_queue_buffer(stream_, b);

  steadyFrames_ += frames;
  sinceGrowth_ += frames;
  if (latencyFrames_.load() > minLatency_ && steadyFrames_ >= (long long)(kSteadySeconds * settings_.sampleRate)) {
    latencyFrames_.store(std::max(latencyFrames_.load() / 2, minLatency_));
    steadyFrames_ = 0;
    AskLatencySoon();
  }

  if (held || fluid_synth_get_active_voice_count(synth_) > 0) {
    quietFrames_ = 0;
    return;
  }
  quietFrames_ += frames;
  if (restFrames_ <= 0 || quietFrames_ < restFrames_) return;
  // Resting is announced before the voices are counted again: a note that
  // starts meanwhile either finds the output resting and wakes it, or is
  // counted here.
  resting_.store(true);
  if (fluid_synth_get_active_voice_count(synth_) > 0) {
    resting_.store(false);
    quietFrames_ = 0;
    return;
  }
  quietFrames_ = 0;
  lastFrames_ = 0;  // the next cycle comes after the rest
  // The stream is made inactive on the loop's thread, not from its own
  // cycle.
  pw_loop_invoke(
      pw_thread_loop_get_loop(loop_),
      [](spa_loop*, bool, uint32_t, const void*, size_t, void* self) {
        auto* o = static_cast<PipeWireOutput*>(self);
        if (o->resting_.load() && o->stream_) pw_stream_set_active(o->stream_, false);
        return 0;
      },
      0, nullptr, 0, false, this);
}

void PipeWireOutput::AskLatencySoon() {
  pw_loop_invoke(
      pw_thread_loop_get_loop(loop_),
      [](spa_loop*, bool, uint32_t, const void*, size_t, void* self) {
        auto* o = static_cast<PipeWireOutput*>(self);
        o->AskLatency(o->latencyFrames_.load());
        return 0;
      },
      0, nullptr, 0, false, this);
}

void PipeWireOutput::AskLatency(int frames) {
  if (!stream_) return;
  const QByteArray latency = QStringLiteral("%1/%2").arg(frames).arg(int(settings_.sampleRate)).toLatin1();
  const spa_dict_item item = SPA_DICT_ITEM_INIT(PW_KEY_NODE_LATENCY, latency.constData());
  const spa_dict dict = SPA_DICT_INIT(&item, 1);
  pw_stream_update_properties(stream_, &dict);
}

void PipeWireOutput::HoldUntilWake() {
  if (lost_.load()) {
    reconnector_->HoldForNote();
    return;
  }
  // Only over silence: holding back a sounding voice would cut it.
  if (held_.load() || resting_.load() || lost_.load() || fluid_synth_get_active_voice_count(synth_) > 0) return;
  held_.store(true);
  // A render that began before the hold may be rendering the synthesiser
  // now: the notes wait until it is done (a fraction of a cycle).
  while (rendering_.load()) sched_yield();
}

void PipeWireOutput::Wake(bool) {
  // Nothing is queued ahead, so no note waits behind silence: sooner or not,
  // a note starts in the next cycle.
  held_.store(false);
  // The daemon is gone: the note asks the reconnector to try again (on its
  // own thread; this one does not wait for the daemon).
  if (lost_.load()) {
    reconnector_->NoteCame();
    return;
  }
  if (!resting_.load()) return;
  pw_thread_loop_lock(loop_);
  if (resting_.load()) {
    resting_.store(false);
    if (stream_) pw_stream_set_active(stream_, true);
  }
  pw_thread_loop_unlock(loop_);
}

void PipeWireOutput::Lost(const char* what) {
  if (lost_.exchange(true)) return;
  held_.store(false);
  std::fprintf(stderr, "note player: PipeWire %s; the note player is silent\n", what);
  reconnector_->Lost();
}

// On the reconnector's thread: what is left of the lost connection goes, and
// a new one is begun; the core's and the stream's callbacks carry it on.
void PipeWireOutput::Attempt() {
  Quiet quiet;
  pw_thread_loop_lock(loop_);
  if (!closing_ && lost_.load() && !reconnecting_) {
    reconnecting_ = true;
    DropConnection();
    if (!ConnectCore()) AttemptFailed();
  }
  pw_thread_loop_unlock(loop_);
}

void PipeWireOutput::Abandon() {
  pw_thread_loop_lock(loop_);
  if (reconnecting_ && !closing_) {
    reconnecting_ = false;
    DropConnection();
  }
  pw_thread_loop_unlock(loop_);
}

// What is left of it stays until the next attempt: this may be its own
// callback.
void PipeWireOutput::AttemptFailed() {
  if (!reconnecting_) return;
  reconnecting_ = false;
  reconnector_->Failed();
}

void PipeWireOutput::Synced() {
  if (!haveSink_ || !OpenStream()) AttemptFailed();
}

void PipeWireOutput::Reconnected() {
  reconnecting_ = false;
  resting_.store(false);
  held_.store(false);
  lost_.store(false);
  reconnector_->Back();
  std::fprintf(stderr, "note player: PipeWire is back; the note player sounds again\n");
}

}  // namespace fw
