// Note players and the sinks that sound them.
//
// A note player is a control without a place on the window. Each one owns a
// channel, allocated when it is created (the lowest channel number not in
// use, from 0) and given back when it is deleted. PlayNote(note, velocity)
// starts a note, velocity 0 ends it; the note and the velocity go to the
// sink unchanged, with the player's channel and Instrument, so that the sink
// decides what a value means (the tuned pitch table passes 256 × note
// numbers, a General MIDI sink ignores what lies outside 0 to 127).
// Assigning Instrument tells the sink at once (a synthesiser makes its bank
// and program change there); a sink that keeps per-channel programs can also
// compare the instrument that comes with every Play.
//
// EndAllNotes ends every note that sounds on the player's channel, whatever
// its number, in one call to the sink: a synthesiser ends them all on the
// channel at once, the recording sink keeps the call.
//
// The sink in use is replaceable: by default a RecordingNoteSink keeps every
// call, and tests read it; the program installs its synthesiser sink
// (FluidSynthSink.h) at start-up, in RunApplication.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/Control.h"

namespace fw {

class NoteSink {
 public:
  virtual ~NoteSink() = default;
  // A note on (velocity above 0) or off (velocity 0).
  virtual void Play(int channel, int instrument, int note, int velocity) = 0;
  // The player on channel now plays instrument.
  virtual void SetInstrument(int channel, int instrument) {}
  // Every note that sounds on channel ends now, whatever its number.
  // Every sink says what it does with it: a sink that passes calls on
  // passes this one on too.
  virtual void AllNotesOff(int channel) = 0;
  // The channel's player is gone: whatever still sounds there should end.
  virtual void ChannelClosed(int channel) {}
  // The program's own output volume: a linear gain on everything the sink
  // sounds (0 is silence).
  virtual void SetGain(float gain) {}
};

// Keeps every call in order, with the time of the current clock.
class RecordingNoteSink : public NoteSink {
 public:
  enum class Kind { Play, Instrument, Closed, AllNotesOff };
  struct Entry {
    Kind kind;
    int channel;
    int instrument;
    int note;      // 0 unless kind is Play
    int velocity;  // 0 unless kind is Play
    int64_t microseconds;
  };

  void Play(int channel, int instrument, int note, int velocity) override;
  void SetInstrument(int channel, int instrument) override;
  void AllNotesOff(int channel) override;
  void ChannelClosed(int channel) override;
  void SetGain(float gain) override { gain_ = gain; }

  const std::vector<Entry>& Entries() const { return entries_; }
  // The last gain set since the sink was made or cleared.
  std::optional<float> Gain() const { return gain_; }
  // Only the Play entries.
  std::vector<Entry> Notes() const;
  // The notes that still sound on channel after the kept calls, as a
  // synthesiser would hear them: a note-on (velocity above 0) starts a
  // note, a velocity of 0 or below ends it, and an all-notes-off or the
  // channel's closing ends every note of the channel. In ascending order.
  std::vector<int> SoundingNotes(int channel) const;
  void Clear() {
    entries_.clear();
    gain_.reset();
  }

 private:
  std::vector<Entry> entries_;
  std::optional<float> gain_;
};

// The sink in use. SetNoteSink(nullptr) restores the default recording sink;
// the caller keeps ownership of the sink it installs.
NoteSink& CurrentNoteSink();
void SetNoteSink(NoteSink* sink);
RecordingNoteSink& DefaultRecordingSink();

class NotePlayer : public Control {
 public:
  NotePlayer();
  ~NotePlayer() override;

  Property<int32_t> Instrument{this, "Instrument", 1, [this](const int32_t&) { InstrumentAssigned(); }};
  // Design values that a note player carries and does not use.
  Property<int32_t> PanelIndex{this, "PanelIndex", 0};
  Property<int32_t> TabPanelIndex{this, "TabPanelIndex", 0};
  Property<int32_t> mIndex{this, "_mIndex", 0};
  Property<QString> mInitialParent{this, "_mInitialParent"};
  Property<QString> mName{this, "_mName"};
  Property<int32_t> mPanelIndex{this, "_mPanelIndex", 0};

  // Starts (velocity > 0) or ends (velocity 0) a note.
  void PlayNote(int note, int velocity);
  // Ends every note that sounds on the player's channel.
  void EndAllNotes();

  int Channel() const { return channel_; }

 private:
  void InstrumentAssigned();
  int channel_;
};

}  // namespace fw
