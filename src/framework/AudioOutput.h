// An audio output of the note player's own: it renders the synthesiser
// from its own thread, rests while nothing sounds and resumes with the next
// note (PulseOutput.h, AlsaOutput.h).
#pragma once

namespace fw {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Notes have started (called once after the note-ons of one event): a
  // resting output resumes with them at the first frame it sends; a running
  // one may start them sooner where what it still holds is only silence,
  // when sooner is allowed (not for notes that keep time with the sound
  // before them: those keep its latency).
  virtual void Wake(bool sooner) = 0;
  // Notes that may start sooner are about to start, and a Wake will follow
  // them (at the end of their event): an output that would start them over
  // queued silence holds its render back until then, so that none of them
  // is rendered behind that silence before the others.
  virtual void HoldUntilWake() {}
  virtual bool Resting() const = 0;
  // The sound server is gone (the output is silent until it is back).
  virtual bool ServerGone() const { return false; }
  // Times the output's buffer ran dry while it played.
  virtual int Underruns() const = 0;
  // The buffer in frames, as granted by the device or server, and the
  // frames rendered at a time.
  virtual int BufferFrames() const = 0;
  virtual int RequestFrames() const = 0;
};

}  // namespace fw
