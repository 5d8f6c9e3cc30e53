/*
 * Gives each player a channel number for its lifetime and passes its calls to the sink in use at
 * that moment, so a sink installed later also serves players that already exist.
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

// The lowest free number: with 0, 1 and 3 in use the loop stops at 2.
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

void RecordingNoteSink::ChannelClosed(int channel) {
  entries_.push_back({Kind::Closed, channel, 0, 0, 0, CurrentClock().NowMicroseconds()});
}

std::vector<RecordingNoteSink::Entry> RecordingNoteSink::Notes() const {
  std::vector<Entry> out;
  for (const Entry& e : entries_)
    if (e.kind == Kind::Play) out.push_back(e);
  return out;
}

RecordingNoteSink& DefaultRecordingSink() {
  static RecordingNoteSink sink;
  return sink;
}

NoteSink& CurrentNoteSink() { return g_sink ? *g_sink : DefaultRecordingSink(); }

void SetNoteSink(NoteSink* sink) { g_sink = sink; }

NotePlayer::NotePlayer() : channel_(AllocateChannel()) {}

NotePlayer::~NotePlayer() {
  // The sink hears of the end while the number is still taken, so a player created during that
  // call cannot receive the same channel.
  CurrentNoteSink().ChannelClosed(channel_);
  UsedChannels().erase(channel_);
}

void NotePlayer::InstrumentAssigned() { CurrentNoteSink().SetInstrument(channel_, Instrument.get()); }

void NotePlayer::PlayNote(int note, int velocity) {
  // Instrument goes with each note, so a sink installed after the assignment still learns it.
  CurrentNoteSink().Play(channel_, Instrument.get(), note, velocity);
}

}  // namespace fw
