// An audio output of the note player's own: it renders the synthesiser
// from its own thread, rests while nothing sounds and resumes with the next
// note (PulseOutput.h, AlsaOutput.h).
#pragma once

namespace fw {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // A note has started (called after the note-on): a resting output
  // resumes with that note at the first frame it sends.
  virtual void Wake() = 0;
  virtual bool Resting() const = 0;
  // Times the output's buffer ran dry while it played.
  virtual int Underruns() const = 0;
  // The buffer in frames, as granted by the device or server, and the
  // frames rendered at a time.
  virtual int BufferFrames() const = 0;
  virtual int RequestFrames() const = 0;
};

}  // namespace fw
