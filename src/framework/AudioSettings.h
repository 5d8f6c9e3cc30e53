// The settings of the note player's audio output, with the environment's
// overrides:
//   CHORDWELL_AUDIO_DRIVER   outputs to try, comma-separated, in order
//                            ("none": no output, a silent player)
//   CHORDWELL_AUDIO_PERIOD   frames per period
//   CHORDWELL_AUDIO_PERIODS  periods in the output's buffer
//   CHORDWELL_AUDIO_DEVICE   the ALSA device of the alsa output
//   CHORDWELL_AUDIO_REST     milliseconds without a sounding voice after
//                            which the output rests (0: it never rests)
//
// The outputs:
//   pipewire         our own client of PipeWire, where PipeWire is the sound
//                    server (it has an audio sink), PipeWireOutput.h
//   pulse            our own client of the sound server (libpulse;
//                    PulseAudio, and PipeWire through its PulseAudio
//                    service), PulseOutput.h
//   alsa             our own ALSA output, for machines without a sound
//                    server, AlsaOutput.h
//   fluidsynth:NAME  FluidSynth's own audio driver NAME (alsa, pulseaudio,
//                    jack, ...), which renders without rest
#pragma once

#include <QStringList>

namespace fw {

struct AudioSettings {
  // Outputs tried in order; the first that opens is used.
  QStringList drivers{QStringLiteral("pipewire"), QStringLiteral("pulse"), QStringLiteral("alsa")};
  int periodSize = 64;  // frames per period (16 to 8192)
  int periods = 3;      // periods in the output's buffer (2 to 64)
  int restMilliseconds = 3000;
  QString alsaDevice = QStringLiteral("default");
  double sampleRate = 48000;

  // The defaults with the environment's overrides; a value that cannot be
  // used is reported on stderr and the default kept.
  static AudioSettings FromEnvironment();
  // period size × periods ÷ sample rate.
  double LatencyMilliseconds() const { return 1000.0 * periodSize * periods / sampleRate; }
};

}  // namespace fw
