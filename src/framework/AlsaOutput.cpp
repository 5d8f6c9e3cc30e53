#include "framework/AlsaOutput.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <cstdio>

namespace fw {

namespace {
// Like the synthesiser's own drivers: the render thread asks for real-time
// scheduling and goes on without it where the system refuses.
constexpr int kRealtimePriority = 60;
}  // namespace

AlsaOutput::AlsaOutput(::_fluid_synth_t* synth, const AudioSettings& settings) : synth_(synth), settings_(settings) {}

std::unique_ptr<AlsaOutput> AlsaOutput::Open(::_fluid_synth_t* synth, const AudioSettings& settings, QString* detail) {
  std::unique_ptr<AlsaOutput> out(new AlsaOutput(synth, settings));
  if (!out->OpenDevice(detail)) return nullptr;
  out->thread_ = std::thread([o = out.get()] { o->Run(); });
  return out;
}

bool AlsaOutput::OpenDevice(QString* detail) {
  const QByteArray device = settings_.alsaDevice.toLocal8Bit();
  int err = snd_pcm_open(&pcm_, device.constData(), SND_PCM_STREAM_PLAYBACK, 0);
  if (err < 0) {
    pcm_ = nullptr;
    *detail = settings_.alsaDevice + QStringLiteral(": ") + QString::fromLocal8Bit(snd_strerror(err));
    return false;
  }
  snd_pcm_hw_params_t* hw = nullptr;
  snd_pcm_hw_params_alloca(&hw);
  // A plugin device (ALSA's plugin for PulseAudio, measured) does not
  // restart cleanly: a stream stopped and started anew lost the start of
  // the note that woke it, even behind 8 ms of silence. There the output
  // runs without rest, as the synthesiser's own drivers do.
  const bool plugin = snd_pcm_type(pcm_) == SND_PCM_TYPE_IOPLUG;
  const int periodSize = settings_.periodSize;
  snd_pcm_uframes_t period = snd_pcm_uframes_t(periodSize);
  snd_pcm_uframes_t buffer = snd_pcm_uframes_t(periodSize) * settings_.periods;
  const char* step = "the device's parameters";
  if ((err = snd_pcm_hw_params_any(pcm_, hw)) >= 0 &&
      (step = "interleaved access", err = snd_pcm_hw_params_set_access(pcm_, hw, SND_PCM_ACCESS_RW_INTERLEAVED)) >= 0 &&
      (step = "float samples", err = snd_pcm_hw_params_set_format(pcm_, hw, SND_PCM_FORMAT_FLOAT)) >= 0 &&
      (step = "two channels", err = snd_pcm_hw_params_set_channels(pcm_, hw, 2)) >= 0 &&
      (step = "the sample rate", err = snd_pcm_hw_params_set_rate(pcm_, hw, unsigned(settings_.sampleRate), 0)) >= 0 &&
      (step = "the period size", err = snd_pcm_hw_params_set_period_size_near(pcm_, hw, &period, nullptr)) >= 0 &&
      (step = "the buffer size", err = snd_pcm_hw_params_set_buffer_size_near(pcm_, hw, &buffer)) >= 0 &&
      (step = "the parameters", err = snd_pcm_hw_params(pcm_, hw)) >= 0) {
    snd_pcm_hw_params_get_period_size(hw, &period, nullptr);
    snd_pcm_hw_params_get_buffer_size(hw, &buffer);
    snd_pcm_sw_params_t* sw = nullptr;
    snd_pcm_sw_params_alloca(&sw);
    snd_pcm_sw_params_current(pcm_, sw);
    // The device starts once a whole buffer waits, and the thread writes a
    // period whenever one is free.
    snd_pcm_sw_params_set_start_threshold(pcm_, sw, buffer);
    snd_pcm_sw_params_set_avail_min(pcm_, sw, period);
    if ((step = "the start threshold", err = snd_pcm_sw_params(pcm_, sw)) >= 0) {
      periodFrames_ = int(period);
      bufferFrames_ = int(buffer);
      restFrames_ = plugin ? 0 : (long long)(settings_.restMilliseconds * settings_.sampleRate / 1000.0);
      resting_.store(restFrames_ > 0);
      block_.resize(size_t(bufferFrames_) * 2);
      return true;
    }
  }
  *detail = settings_.alsaDevice + QStringLiteral(": ") + QLatin1String(step) + QStringLiteral(": ") +
            QString::fromLocal8Bit(snd_strerror(err));
  snd_pcm_close(pcm_);
  pcm_ = nullptr;
  return false;
}

AlsaOutput::~AlsaOutput() {
  {
    std::lock_guard<std::mutex> l(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
  if (pcm_) {
    snd_pcm_drop(pcm_);
    snd_pcm_close(pcm_);
  }
}

void AlsaOutput::Wake(bool) {
  // Only a resting output acts: the notes go behind what a running one holds.
  if (!resting_.load()) return;
  {
    std::lock_guard<std::mutex> l(mutex_);
    wakeAsked_ = true;
    resting_.store(false);
  }
  wake_.notify_one();
}

bool AlsaOutput::Write(int frames) {
  float* data = block_.data();
  fluid_synth_write_float(synth_, frames, data, 0, 2, data, 1, 2);
  while (frames > 0) {
    const snd_pcm_sframes_t n = snd_pcm_writei(pcm_, data, snd_pcm_uframes_t(frames));
    if (n >= 0) {
      frames -= int(n);
      data += n * 2;
      continue;
    }
    if (n == -EAGAIN || n == -EINTR) continue;
    if (n == -EPIPE) underruns_.fetch_add(1, std::memory_order_relaxed);
    if (n == -ESTRPIPE)
      while (snd_pcm_resume(pcm_) == -EAGAIN) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (snd_pcm_recover(pcm_, int(n), 1) < 0) return false;
  }
  return true;
}

void AlsaOutput::Run() {
  sched_param p{};
  p.sched_priority = kRealtimePriority;
  pthread_setschedparam(pthread_self(), SCHED_FIFO, &p);
  const bool rests = restFrames_ > 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> l(mutex_);
      if (rests) wake_.wait(l, [this] { return stop_ || wakeAsked_; });
      if (stop_) return;
      wakeAsked_ = false;
    }
    resting_.store(false);
    // A whole buffer at once, from the note that woke the output on.
    snd_pcm_prepare(pcm_);
    bool ok = Write(bufferFrames_);
    long long quiet = 0;
    while (ok) {
      {
        std::lock_guard<std::mutex> l(mutex_);
        if (stop_) return;
      }
      ok = Write(periodFrames_);
      if (!rests) continue;
      if (fluid_synth_get_active_voice_count(synth_) > 0) {
        quiet = 0;
        continue;
      }
      quiet += periodFrames_;
      if (quiet < restFrames_) continue;
      // Resting is announced before the voices are counted again: a note
      // that starts meanwhile either finds the output resting and wakes it,
      // or is counted here.
      resting_.store(true);
      if (fluid_synth_get_active_voice_count(synth_) > 0) {
        resting_.store(false);
        quiet = 0;
        continue;
      }
      snd_pcm_drop(pcm_);
      break;
    }
    if (!ok) {
      std::fprintf(stderr, "note player: the audio device %s failed; the note player is silent\n",
                   settings_.alsaDevice.toLocal8Bit().constData());
      resting_.store(false);  // nothing left to wake
      return;
    }
  }
}

}  // namespace fw
