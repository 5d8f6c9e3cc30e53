// No note is left sounding: every road that ends a play in the middle of a
// note (the stop of a score play and of a list play, a score opened over a
// playing one, an error in the transport) ends every note of the score
// player, also those outside the piano's 21 to 108 that the staff and score
// files hold, and shows every key of the piano released. Heard through the
// recording note player, and once through the offline synthesiser.
#include <QDir>
#include <algorithm>

#include "framework/FluidSynthSink.h"
#include "playback_fixture.h"

namespace {

// Whole notes at one place, so that they sound together: below A0, the
// piano's ends and middle C (its key is drawn), and above C8 as the C8 row
// writes them with a sharp or a double sharp.
const std::vector<int> kChord{0, 20, 21, 60, 108, 109, 110};
// The same in a score file, which holds only what the staff can write: a
// note stands on a row from A0 to C8 and its signs move it at most three
// steps, so 0 is not there and 20 is the A0 row with a flat.
const std::vector<int> kFileChord{20, 21, 60, 108, 109, 110};

enum class Road { Stop, Open, Error };
struct Case {
  const char* name;
  bool score, list;  // which plays run when the road is taken
  Road road;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class NotesOff : public pbtest::LibraryWindow, public ::testing::WithParamInterface<Case> {
 protected:
  NotesOff() { answer = 1; }  // "保存しない"

  static QByteArray ChordText(const QString& title, const std::vector<int>& notes) {
    QString records;
    // A note above C8 stands on the C8 line with its sign.
    for (int n : notes) {
      const int row = std::clamp(n, 21, 108);
      records += QStringLiteral("136,117,0,%1,%2,%3,0,0,9,0,C494 ").arg(n).arg(row).arg(n - row);
    }
    return (records + QStringLiteral(";%1;;0;0;7;0;0;;0\r").arg(title)).toUtf8();
  }
  void WholeNotesOnTheStaff() {
    for (int n : kChord) Note(136, n, "0");
  }
  std::vector<int> Sounding() { return fw::DefaultRecordingSink().SoundingNotes(w->NP(1)->Channel()); }
};

TEST_P(NotesOff, EveryNoteOfTheScorePlayerEndsAndEveryKeyShowsReleased) {
  const Case& c = GetParam();
  WriteEntry(QStringLiteral("a"), ChordText(QStringLiteral("a"), kFileChord));
  Entry(QStringLiteral("b"), {62});
  Entry(QStringLiteral("other"), {76}, 7, 3);
  Refill();
  if (c.list) {
    w->LB0()->ListIndex = 0;
    w->NoteChanged = false;
    Press(2);
    ASSERT_TRUE(w->repeatflag);
  } else {
    WholeNotesOnTheStaff();
  }
  if (c.score) Press(0);
  // In the middle of the whole notes.
  RunTo(w->startT + 1'000'000);
  ASSERT_EQ(Sounding(), c.list ? kFileChord : kChord);
  ASSERT_TRUE(w->PianoCV()->HasOverlay());  // middle C drawn pressed

  switch (c.road) {
    case Road::Stop:
      Press(1);
      break;
    case Road::Open:
      w->NoteChanged = false;
      OpenThroughTheStaffMenu(EntryPath(QStringLiteral("other"), 3));
      ASSERT_EQ(Staff(), std::vector<int>{76});
      break;
    case Road::Error:
      w->PMS()->Close();
      QApplication::processEvents();
      testing::internal::CaptureStderr();
      EXPECT_FALSE(MouseDown(1));
      testing::internal::GetCapturedStderr();
      handlerExceptions = fw::ReportedExceptionCount();
      break;
  }
  EXPECT_FALSE(w->playflag);
  EXPECT_FALSE(w->repeatflag);
  EXPECT_EQ(Sounding(), std::vector<int>{});
  EXPECT_FALSE(w->PianoCV()->HasOverlay());
  // And nothing sounds again.
  Clear();
  RunFor(20'000'000);
  EXPECT_TRUE(HeardSince(0).empty());
}

INSTANTIATE_TEST_SUITE_P(Roads, NotesOff,
                         ::testing::Values(Case{"StopOfAScorePlay", true, false, Road::Stop},
                                           Case{"StopOfAListPlay", false, true, Road::Stop},
                                           Case{"ScoreOpenedOverAScorePlay", true, false, Road::Open},
                                           Case{"ScoreOpenedOverAListPlay", false, true, Road::Open},
                                           Case{"ErrorWhileBothPlay", true, true, Road::Error}),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// The same stop heard through the synthesiser, rendered offline: an organ
// holds a whole note on the C8 row of C sharp major (109) until it ends.
class NotesOffSynth : public pbtest::OfflineSynthWindow {};

TEST_F(NotesOffSynth, TheStoppedNoteIsSilent50MsAfterTheStop) {
  ASSERT_TRUE(synth_->Sounding()) << synth_->Problem().toStdString();
  w->NP(1)->Instrument = 17;  // an organ
  Note(136, 109, "0");
  Press(0);
  RunTo(w->startT + kQuarter + 20'000);
  Peak(300);
  const float held = Peak(100);
  ASSERT_GT(held, 0.005f);
  ASSERT_GT(synth_->ActiveVoices(), 0);
  Press(1);
  Peak(50);
  EXPECT_EQ(synth_->ActiveVoices(), 0);
  // Only the reverb's tail follows, well below the note, and falls silent.
  const float tail = Peak(50);
  EXPECT_LT(tail, held / 4);
  Peak(1000);
  EXPECT_LT(Peak(100), 0.001f);
  std::printf("stop: the organ's note 109 held at peak %.4f; no voice 50 ms after the stop, the reverb's tail "
              "%.4f\n",
              held, tail);
}

}  // namespace
