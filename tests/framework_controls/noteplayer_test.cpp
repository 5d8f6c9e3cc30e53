// Note players: channels, instruments and notes as the sink receives them.
#include <gtest/gtest.h>

#include <memory>

#include "framework/Clock.h"
#include "framework/DesignRecord.h"
#include "framework/NotePlayer.h"
#include "control_window.h"

using namespace fw;
using Kind = RecordingNoteSink::Kind;

// Drives NotePlayer objects and reads back what a recording sink logged, entry by entry and in
// order. A player takes a channel when constructed and gives it back when destroyed, and its notes
// and instrument changes are logged under that channel. The sink and the clock are shared by all
// players, so a test that installs its own puts the default back with nullptr before it ends.
TEST(NotePlayer, EachPlayerHasItsChannelAndPassesNotesUnchanged) {
  ManualClock clock;
  SetClock(&clock);
  RecordingNoteSink& rec = DefaultRecordingSink();
  ctltest::TestWindow w;
  NotePlayer* np[2] = {};
  w.make = [&](ctltest::TestWindow* tw) {
    for (int i = 0; i < 2; ++i) {
      np[i] = tw->Add("NP", new NotePlayer, i);
      RuntimeMassPropertySetter(np[i], EncodeDesignRecord(*np[i], {{"Instrument", int32_t(1)},
                                                                   {"PanelIndex", int32_t(0)},
                                                                   {"_mIndex", int32_t(0)},
                                                                   {"_mInitialParent", QString()},
                                                                   {"_mName", QString()},
                                                                   {"_mPanelIndex", int32_t(0)}}));
    }
  };
  // Build runs w.make, which fills np, so the log is emptied first and then holds just the two
  // Instrument entries the design records cause.
  rec.Clear();
  w.Build();
  ASSERT_NE(np[0]->Channel(), np[1]->Channel());
  // The design's Instrument reaches the sink for each channel.
  ASSERT_EQ(rec.Entries().size(), 2u);
  EXPECT_EQ(rec.Entries()[0].kind, Kind::Instrument);
  EXPECT_EQ(rec.Entries()[1].channel, np[1]->Channel());

  rec.Clear();
  np[1]->PlayNote(60, 90);
  // The manual clock moves only here, so the two entries around it differ by exactly 250000
  // microseconds.
  clock.Advance(250000);
  np[1]->PlayNote(60, 0);
  // The assignment logs an entry of its own: play, play, instrument, play makes four entries, of
  // which Notes() counts three.
  np[0]->Instrument = 16385;  // a drum kit: the sink decides what it means
  np[0]->PlayNote(15360, 100);  // a tuned pitch, 256 × 60: passed as it is
  const auto& e = rec.Entries();
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].kind, Kind::Play);
  EXPECT_EQ(e[0].channel, np[1]->Channel());
  EXPECT_EQ(e[0].instrument, 1);
  EXPECT_EQ(e[0].note, 60);
  EXPECT_EQ(e[0].velocity, 90);
  EXPECT_EQ(e[1].velocity, 0);
  EXPECT_EQ(e[1].microseconds - e[0].microseconds, 250000);
  EXPECT_EQ(e[2].kind, Kind::Instrument);
  EXPECT_EQ(e[2].instrument, 16385);
  EXPECT_EQ(e[3].channel, np[0]->Channel());
  EXPECT_EQ(e[3].instrument, 16385);
  EXPECT_EQ(e[3].note, 15360);
  EXPECT_EQ(rec.Notes().size(), 3u);
  // The clock is a local, so the shared pointer to it must be dropped before it goes out of scope.
  SetClock(nullptr);
}

TEST(NotePlayer, ChannelsAreGivenBackAndTheSinkIsReplaceable) {
  auto a = std::make_unique<NotePlayer>();
  auto b = std::make_unique<NotePlayer>();
  // Read now, because the player no longer exists after the reset.
  const int freed = a->Channel();
  DefaultRecordingSink().Clear();
  a.reset();
  ASSERT_EQ(DefaultRecordingSink().Entries().size(), 1u);
  EXPECT_EQ(DefaultRecordingSink().Entries()[0].kind, Kind::Closed);
  EXPECT_EQ(DefaultRecordingSink().Entries()[0].channel, freed);
  NotePlayer c;
  EXPECT_EQ(c.Channel(), freed);  // the lowest free channel is taken again
  EXPECT_NE(c.Channel(), b->Channel());

  RecordingNoteSink mine;
  SetNoteSink(&mine);
  c.PlayNote(64, 80);
  EXPECT_EQ(mine.Notes().size(), 1u);
  SetNoteSink(nullptr);
  DefaultRecordingSink().Clear();
  // Velocity 0 ends a note, yet it still counts in Notes().
  c.PlayNote(64, 0);
  EXPECT_EQ(mine.Notes().size(), 1u);
  EXPECT_EQ(DefaultRecordingSink().Notes().size(), 1u);
}

TEST(NotePlayer, EndAllNotesEndsEveryNoteOfItsChannelWhateverItsNumber) {
  NotePlayer a, b;
  RecordingNoteSink rec;
  SetNoteSink(&rec);
  // Notes in and beyond the piano's range, and beyond MIDI's.
  for (int n : {0, 20, 60, 109, 127, 15360}) a.PlayNote(n, 90);
  // Ends 60 alone, leaving five of the six notes sounding.
  a.PlayNote(60, 0);
  b.PlayNote(64, 80);
  EXPECT_EQ(rec.SoundingNotes(a.Channel()), (std::vector<int>{0, 20, 109, 127, 15360}));
  a.EndAllNotes();
  ASSERT_EQ(rec.Entries().back().kind, Kind::AllNotesOff);
  EXPECT_EQ(rec.Entries().back().channel, a.Channel());
  EXPECT_TRUE(rec.SoundingNotes(a.Channel()).empty());
  // The other player's note sounds on; a later note sounds again.
  EXPECT_EQ(rec.SoundingNotes(b.Channel()), std::vector<int>{64});
  a.PlayNote(21, 70);
  EXPECT_EQ(rec.SoundingNotes(a.Channel()), std::vector<int>{21});
  // Locals die in reverse order, rec before the players, and a dying player logs a Closed entry,
  // so rec must be detached first.
  SetNoteSink(nullptr);
}
