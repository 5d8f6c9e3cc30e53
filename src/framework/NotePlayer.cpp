/*
 * Gives each note player a channel number of its own and passes its calls to whichever sink is
 * current at that moment. The channel set and the sink pointer are shared by the whole process.
 * The recording sink turns each call into a timed entry, and its queries work by filtering or
 * replaying those entries.
 */
#include "framework/NotePlayer.h"

#include <set>

#include "framework/Clock.h"

namespace fw {

namespace {

NoteSink* g_sink = nullptr;

std::set<int>& UsedChannels() {
  static std::set<int> used;
  return used;
}

// With 0, 1 and 3 in use, the search stops at 2. Nothing caps the number: a seventeenth live
// player gets 16.
int AllocateChannel() {
  auto& used = UsedChannels();
  int c = 0;
  while (used.count(c)) ++c;
  used.insert(c);
  return c;
}

}  // namespace

void RecordingNoteSink::Play(int channel, int instrument, int note, int velocity) {
  entries_.push_back({Kind::Play, channel, instrument, note, velocity, CurrentClock().NowMicroseconds()});
}

void RecordingNoteSink::SetInstrument(int channel, int instrument) {
  entries_.push_back({Kind::Instrument, channel, instrument, 0, 0, CurrentClock().NowMicroseconds()});
}

void RecordingNoteSink::AllNotesOff(int channel) {
  entries_.push_back({Kind::AllNotesOff, channel, 0, 0, 0, CurrentClock().NowMicroseconds()});
}

void RecordingNoteSink::ChannelClosed(int channel) {
  entries_.push_back({Kind::Closed, channel, 0, 0, 0, CurrentClock().NowMicroseconds()});
}

std::vector<RecordingNoteSink::Entry> RecordingNoteSink::Notes() const {
  std::vector<Entry> out;
  for (const Entry& e : entries_)
    if (e.kind == Kind::Play) out.push_back(e);
  return out;
}

std::vector<int> RecordingNoteSink::SoundingNotes(int channel) const {
  // Play 60 at 100, Play 64 at 90, then Play 60 at 0 leaves only 64. Being a set, it counts a
  // repeated note-on once, so one note-off ends it.
  std::set<int> sounding;
  for (const Entry& e : entries_) {
    if (e.channel != channel) continue;
    if (e.kind == Kind::Play) {
      if (e.velocity > 0) sounding.insert(e.note);
      else sounding.erase(e.note);
    } else if (e.kind == Kind::AllNotesOff || e.kind == Kind::Closed) {
      sounding.clear();
    }
  }
  return {sounding.begin(), sounding.end()};
}

RecordingNoteSink& DefaultRecordingSink() {
  static RecordingNoteSink sink;
  return sink;
}

NoteSink& CurrentNoteSink() { return g_sink ? *g_sink : DefaultRecordingSink(); }

void SetNoteSink(NoteSink* sink) { g_sink = sink; }

NotePlayer::NotePlayer() : channel_(AllocateChannel()) {}

NotePlayer::~NotePlayer() {
  // The sink hears of the closing while the number is still reserved; after the erase the next
  // player may be given it.
  CurrentNoteSink().ChannelClosed(channel_);
  UsedChannels().erase(channel_);
}

void NotePlayer::InstrumentAssigned() { CurrentNoteSink().SetInstrument(channel_, Instrument.get()); }

void NotePlayer::PlayNote(int note, int velocity) {
  CurrentNoteSink().Play(channel_, Instrument.get(), note, velocity);
}

void NotePlayer::EndAllNotes() { CurrentNoteSink().AllNotesOff(channel_); }

}  // namespace fw
