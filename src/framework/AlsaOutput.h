// The note player's own ALSA output, for machines where no sound server
// runs: ALSA's default device (or CHORDWELL_AUDIO_DEVICE), stereo float at
// the synthesiser's rate, a buffer of period size × periods frames, fed a
// period at a time from a thread of its own.
//
// Resting: after AudioSettings::restMilliseconds without a sounding voice
// the device is stopped (what it still held was silence) and the thread
// sleeps until the next note. Wake then renders a whole buffer at once,
// the new note at its first frame, and starts the device with it. A plugin
// device (ALSA's plugin for a sound server) runs without rest: restarted,
// it lost the start of the note.
//
// Underruns: a write that finds the device run dry counts one and starts
// the device anew.
#pragma once

#include <QString>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/AudioOutput.h"
#include "framework/AudioSettings.h"

struct _fluid_synth_t;
struct _snd_pcm;

namespace fw {

class AlsaOutput : public AudioOutput {
 public:
  // Opens the device; null, with the reason in *detail, when it does not.
  static std::unique_ptr<AlsaOutput> Open(::_fluid_synth_t* synth, const AudioSettings& settings, QString* detail);
  ~AlsaOutput() override;
  AlsaOutput(const AlsaOutput&) = delete;
  AlsaOutput& operator=(const AlsaOutput&) = delete;

  void Wake(bool sooner) override;
  bool Resting() const override { return resting_.load(std::memory_order_acquire); }
  int Underruns() const override { return underruns_.load(std::memory_order_relaxed); }
  int BufferFrames() const override { return bufferFrames_; }
  int RequestFrames() const override { return periodFrames_; }

 private:
  AlsaOutput(::_fluid_synth_t* synth, const AudioSettings& settings);
  bool OpenDevice(QString* detail);
  void Run();
  // Renders frames into the device; false when the device failed.
  bool Write(int frames);

  ::_fluid_synth_t* synth_;
  AudioSettings settings_;
  ::_snd_pcm* pcm_ = nullptr;
  int bufferFrames_ = 0;
  int periodFrames_ = 0;
  long long restFrames_ = 0;
  std::vector<float> block_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;          // under mutex_
  bool wakeAsked_ = false;     // under mutex_
  std::atomic<bool> resting_{true};
  std::atomic<int> underruns_{0};
};

}  // namespace fw
