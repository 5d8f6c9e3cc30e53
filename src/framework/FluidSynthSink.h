// The note sink that sounds: one FluidSynth synthesiser for the whole
// program, one MIDI channel per note player.
//
// Instrument numbers:
//   1 to 128         bank 0, program n - 1 (the General MIDI programs)
//   129 to 16384     bank (n - 1) / 128, program (n - 1) mod 128 (variation tones)
//   16385 and above  a drum kit: bank 128, program n - 16385, the channel
//                    turned into a drum channel
//   below 1          bank 0, program 0
// A variation bank that no loaded soundfont has falls back to bank 0 with the
// same program; a drum kit that is missing falls back to the standard kit
// (bank 128, program 0). The fallback is looked up in the soundfonts' own
// preset lists, so nothing is left to the synthesiser's guess.
//
// Notes outside 0 to 127 are ignored, on and off alike: values of the tuned
// pitch table (256 times a note number) never sound as a wrapped note.
// Velocity 0 ends the note; velocities above 127 play at 127.
//
// Soundfonts: the General MIDI set FluidR3_GM.sf2 and the GS set
// FluidR3_GS.sf2 (the variation banks and the extra drum kit), looked for in
// sounds/sf2/ and soundfonts/ of the system's data folders
// (~/.local/share, /usr/local/share, /usr/share). Both are loaded, the GS set
// on top. Samples are read when an instrument is first chosen (about 40 ms
// to open both files, a few ms per instrument) instead of the 430 ms and
// 170 MB of reading the whole General MIDI set at start-up.
//
// Every problem is one line on stderr and a silent player, never a crash:
// no General MIDI soundfont, or no audio output on any driver tried. The
// synthesiser's own messages are caught while it starts and folded into that
// line.
//
// Audio goes out through FluidSynth's own driver. The drivers tried, their
// order, the period size and the number of periods are the AudioSettings
// below; CHORDWELL_AUDIO_DRIVER (a comma-separated list, or "none"),
// CHORDWELL_AUDIO_PERIOD and CHORDWELL_AUDIO_PERIODS override them.
//
// How the defaults were chosen. Measured on a build machine without a sound
// card: a user-mode PulseAudio server with a null sink at 48 kHz (ALSA's
// default device reaching it through the ALSA pulse plugin), a six-note
// organ chord held for 5 s and recorded from the sink's monitor. Gaps are
// runs of 2 ms or more of silence inside the held sound (a file played with
// paplay the same way shows none); CPU is the process's share of one core
// with the driver running, idle / chord. Two runs on a lightly loaded
// machine:
//   driver      frames x periods  latency  gaps (total)            CPU
//   alsa         64 x 2           2.7 ms   3 (46 ms), 2 (43 ms)    10% / 11%
//   alsa         64 x 3           4.0 ms   3 (26 ms), 1 (3 ms)     9-10% / 12-13%
//   alsa        128 x 2           5.3 ms   0, 0                    8% / 8%
//   alsa        128 x 3           8.0 ms   0, 0                    6-7% / 6-8%
//   pulseaudio   64 x 2           2.7 ms   8 (29 ms), 5 (14 ms)    17-19% / 21-22%
//   pulseaudio  128 x 2           5.3 ms   2 (5 ms), 3 (7 ms)      13-15% / 16-18%
// Under heavy load (other builds running) every setting gapped, 64-frame
// periods and pulseaudio worst. alsa with 2 periods of 128 frames is the
// shortest setting without gaps and stays under 6 ms; pulseaudio (which
// keeps about one period in flight and costs twice the CPU) is the second
// choice for machines whose ALSA default device does not open.
//
// Offline use (tests, benchmarks): Output::Offline makes no audio driver;
// Render() then pulls the samples.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "framework/AudioSettings.h"
#include "framework/NotePlayer.h"

// FluidSynth's own types (fluid_settings_t, fluid_synth_t, fluid_audio_driver_t).
struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_audio_driver_t;

namespace fw {

class AudioOutput;

// Where an instrument number points, before any fallback.
struct SynthSelection {
  int bank = -1;
  int program = -1;
  bool drum = false;
  bool operator==(const SynthSelection&) const = default;
};
SynthSelection InstrumentSelection(int instrument);

// The paths of the General MIDI and the GS soundfont, in that order; an
// empty string where one was not found.
QStringList FindSoundFonts();

class FluidSynthSink : public NoteSink {
 public:
  enum class Output { Device, Offline };
  struct Options {
    Output output = Output::Device;
    AudioSettings audio = AudioSettings::FromEnvironment();
    // The General MIDI soundfont first, then the GS one; unset: FindSoundFonts().
    std::optional<QStringList> soundFonts;
  };
  static constexpr int kChannels = 64;
  static constexpr float kDefaultGain = 0.2f;

  FluidSynthSink();
  explicit FluidSynthSink(const Options& options);
  ~FluidSynthSink() override;
  FluidSynthSink(const FluidSynthSink&) = delete;
  FluidSynthSink& operator=(const FluidSynthSink&) = delete;

  void Play(int channel, int instrument, int note, int velocity) override;
  void SetInstrument(int channel, int instrument) override;
  void ChannelClosed(int channel) override;
  void SetGain(float gain) override;

  // True while notes can sound: a synthesiser with a General MIDI soundfont
  // and, for Output::Device, an audio driver.
  bool Sounding() const;
  bool HasAudioDevice() const { return driver_ != nullptr || own_ != nullptr; }
  QString DriverName() const { return driverName_; }
  const AudioSettings& Audio() const { return audio_; }
  // The line written to stderr at start, empty when all went well.
  QString Problem() const { return problem_; }
  float Gain() const { return gain_; }
  // What the channel plays after the fallback; bank -1 when nothing.
  SynthSelection Selected(int channel) const;
  int ActiveVoices() const;
  // Our own audio output, when one of ours is in use (null for
  // FluidSynth's drivers and offline).
  const AudioOutput* OwnOutput() const { return own_.get(); }

  // Offline only: renders the next frames into left and right (silence when
  // nothing can sound). With an audio driver running it renders nothing.
  void Render(float* left, float* right, int frames);

 private:
  struct ChannelState {
    bool applied = false;
    int instrument = 0;
    SynthSelection selected;
  };
  bool StartDriver(QString* detail);
  bool LoadSoundFonts(const QStringList& paths, QString* problem);
  void Apply(int channel, int instrument);
  bool ValidChannel(int channel) const { return channel >= 0 && channel < kChannels; }

  AudioSettings audio_;
  Output output_;
  ::_fluid_hashtable_t* settings_ = nullptr;
  ::_fluid_synth_t* synth_ = nullptr;
  ::_fluid_audio_driver_t* driver_ = nullptr;
  std::unique_ptr<AudioOutput> own_;
  std::vector<int> soundFontIds_;  // top of the stack first
  bool haveGeneralMidi_ = false;
  QString driverName_;
  QString problem_;
  float gain_ = kDefaultGain;
  std::vector<ChannelState> channels_;
};

}  // namespace fw
