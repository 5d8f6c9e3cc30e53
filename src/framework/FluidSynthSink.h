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
// AllNotesOff ends every voice of the channel, whatever note started it,
// and ends it short: a note-off leaves each voice to its instrument's own
// release, which lasts about 120 ms on an organ and some seconds on strings
// (FluidR3), so the channel's release is first shortened to the
// synthesiser's shortest (about 16 ms, a fade rather than a click) and
// given back to the instruments at the channel's next note-on. Measured
// offline: an organ's voices are gone 16 ms after the call; what follows
// for a few hundred ms is the reverb's tail of them, at an eighth of the
// note's level or less and falling.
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
// synthesiser's and the sound libraries' own messages are caught while it
// starts and folded into that line. A player that sounds says so in one
// line too, naming the output it uses ("note player: sound output: pulse").
//
// Audio goes out through one of the outputs that AudioSettings.h lists,
// tried in order: by default our own client of PipeWire where PipeWire is
// the sound server (PipeWireOutput.h), our own client of a PulseAudio
// server (PulseOutput.h), then our own ALSA output (AlsaOutput.h);
// FluidSynth's own drivers can be named too. Ours render the synthesiser
// from their own thread, rest after a few seconds without a sounding voice
// and wake with the next note (Play calls Wake after the note-on; inside an
// event's dispatch, once that event is done, for all the notes it played,
// the output holding its render back from the first of them until then).
//
// How the defaults were chosen. Measured on a build machine without a sound
// card (15 cores, other builds running: load 5 to 20), with a private
// PulseAudio server and a null sink at 48 kHz (bench/sound_latency_bench,
// bench/chord_run_bench). Latency: from the X input event to the first
// sample arriving from the sink's monitor, median / 90th percentile of 10 to
// 12 clicks on the on-screen piano, with the output running. Underruns: the
// server's reports in 30 s of held organ chords, with the buffer fixed.
//   output            frames x periods  click (ms)    underruns in 30 s
//   FluidSynth alsa   128 x 2           11.4 / 12.4   6 gaps (no reports)
//   pulse             128 x 2            7.3 /  8.9   6 to 24
//   pulse              64 x 2            5.1 /  5.5   1 to 31, 15 % CPU
//                                        5.4 /  5.7
//   pulse              64 x 3            5.1 /  5.6   2 to 25, 10 % CPU
//                                        6.2 /  6.8
// (The server grants 64 x 2 and 64 x 3 nearly the same buffer, 152 and 160
// frames; with 64 x 2 it leaves its sink no latency of its own and wakes
// more.) A note that wakes a resting output comes sooner, about 3 ms:
// nothing waits before it. With the machine loaded to the full (16 busy
// threads beside) every setting underran hundreds of times in 30 s, and
// making the server's main thread real-time brought that down to 1 to 18:
// the server, not this client, is what gives way. Hence 64 x 3 as the
// default, and a buffer that grows on the server's underrun reports
// (PulseOutput.h): in 60 s of chords with 8 busy threads beside, 8 underruns
// and 4 ms of gaps in all, against hundreds with the buffer fixed.
//
// Through PipeWire (stock configuration, a null sink, the monitor recorded
// through PipeWire's own API), a click or a key to the first sample, running:
// our PipeWire client 4.1 to 4.8 / 4.7 to 5.0 ms (in the graph's cycle of 64
// frames), our pulse client through PipeWire's PulseAudio service 9.1 to
// 9.2 / 10.9 to 14.0 (the service's smallest request is 256 frames). Hence
// pipewire before pulse. The short cycle leaves less room for a late
// thread: in 60 s of chords with 8 busy threads, 7 to 10 gaps (16 to 25 ms in
// all) against 3 (4 ms) through the service; the cycle asked for grows on
// missed cycles (PipeWireOutput.h).
//
// Offline use (tests, benchmarks): Output::Offline makes no audio driver;
// Render() then pulls the samples.
#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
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
  void AllNotesOff(int channel) override;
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
    bool shortRelease = false;  // AllNotesOff shortened the release
  };
  bool StartDriver(QString* detail);
  bool LoadSoundFonts(const QStringList& paths, QString* problem);
  void Apply(int channel, int instrument);
  bool ValidChannel(int channel) const { return channel >= 0 && channel < kChannels; }
  // Wakes our own output once for the notes started since the last wake.
  void WakeOutput();

  AudioSettings audio_;
  Output output_;
  ::_fluid_hashtable_t* settings_ = nullptr;
  ::_fluid_synth_t* synth_ = nullptr;
  ::_fluid_audio_driver_t* driver_ = nullptr;
  std::unique_ptr<AudioOutput> own_;
  std::atomic<bool> wakePending_{false};
  std::atomic<bool> wakeSooner_{false};  // some note of the pending wake may start sooner
  int dispatchListener_ = 0;
  std::vector<int> soundFontIds_;  // top of the stack first
  bool haveGeneralMidi_ = false;
  QString driverName_;
  QString problem_;
  float gain_ = kDefaultGain;
  std::vector<ChannelState> channels_;
};

}  // namespace fw
