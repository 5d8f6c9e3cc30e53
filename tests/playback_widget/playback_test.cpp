// Playing the score on the real window: the event times at the tempo steps,
// the pass, the pause and the next pass, the transport's start and stop,
// input-mode marking and page turning, and a tempo change while playing.
#include "notes/NoteToken.h"
#include "playback/TempoVolume.h"
#include "playback_fixture.h"

namespace {

using pbtest::Heard;

class Playback : public pbtest::PlaybackWindow {
 protected:
  // Four quarters C4 D4 E4 F4, the first one quarter after the start.
  void FourQuarters() {
    Note(136, 60);
    Note(168, 62);
    Note(200, 64);
    Note(232, 65);
  }
  void SetTempoStep(int step) {
    w->SL(1)->Value = step == 7 ? 8 : 7;
    w->SL(1)->Value = step;
  }
  void InputMode() { w->RBT(1)->Value = true; }
};

// The number a step shows is the tempo played: a quarter lasts 60,000 / N
// ms, from the template's quarter on.
TEST_F(Playback, TempoStepsTimeTheQuartersAtTheirNumber) {
  const std::pair<int, double> steps[] = {{0, 1'500'000}, {7, 60'000'000.0 / 110}, {15, 60'000'000.0 / 210}};
  for (const auto& [step, quarter] : steps) {
    SCOPED_TRACE(step);
    FourQuarters();
    SetTempoStep(step);
    Clear();
    Press(0);
    ASSERT_TRUE(w->playflag);
    const double start = w->startT;
    const double sounding = quarter * double(w->tGT);
    RunTo(start + 4.9 * quarter + sounding);
    const std::vector<Heard> heard = HeardSince(start);
    ASSERT_EQ(heard.size(), 8u);
    const int notes[] = {60, 62, 64, 65};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(heard[2 * k].note, notes[k]);
      EXPECT_EQ(heard[2 * k].velocity, 75);
      EXPECT_NEAR(heard[2 * k].at, (k + 1) * quarter, 4.0);
      EXPECT_EQ(heard[2 * k + 1].velocity, 0);
      EXPECT_NEAR(heard[2 * k + 1].at, (k + 1) * quarter + sounding, 4.0);
    }
    MouseDown(1);
    w->ClearNotes();
  }
}

// A tempo change in the middle of a play takes effect from where the play
// stands: nothing jumps, nothing plays twice or is left out, and the beats
// still to come keep their spacing at the new tempo.
TEST_F(Playback, ATempoChangeWhilePlayingChangesTheSpacingFromTheNextNoteOn) {
  FourQuarters();
  const double q7 = 60'000'000.0 / 110, q15 = 60'000'000.0 / 210, q0 = 1'500'000;
  const double gate = double(w->tGT);
  Press(0);
  const double start = w->startT;
  fw::Timer& ti2 = *w->Ti2();
  RunTo(start + 1.5 * q7);  // half-way from the first note to the second
  ASSERT_EQ(HeardSince(start).size(), 1u);
  // Faster: half a beat to the second note, then a beat a note.
  const double fast = Now();
  w->SL(1)->Value = 15;
  ASSERT_TRUE(ti2.WakeTime());
  RunTo(fast + 2 * q15);  // half-way from the third note to the fourth
  ASSERT_EQ(HeardSince(start).size(), 5u);
  // Slower: half a beat to the fourth note.
  const double slow = Now();
  w->SL(1)->Value = 0;
  RunTo(slow + 2 * q0);
  const std::vector<Heard> heard = HeardSince(0);
  struct Want {
    int note, velocity;
    double at;
  };
  const Want want[] = {
      {60, 75, start + q7},
      {60, 0, fast + (gate - 0.5) * q15},       // the first note's end, at the new tempo
      {62, 75, fast + 0.5 * q15},
      {62, 0, fast + (0.5 + gate) * q15},
      {64, 75, fast + 1.5 * q15},
      {64, 0, slow + (gate - 0.5) * q0},
      {65, 75, slow + 0.5 * q0},
      {65, 0, slow + (0.5 + gate) * q0},
  };
  // The list's times drop a fraction of a microsecond a note at the tempo
  // of the build, which the slower tempo stretches: within 20 µs.
  ASSERT_EQ(heard.size(), std::size(want));
  for (size_t k = 0; k < heard.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(heard[k].note, want[k].note);
    EXPECT_EQ(heard[k].velocity, want[k].velocity);
    EXPECT_NEAR(heard[k].at, want[k].at, 20.0);
  }
  // The onsets: 545 ms, then 272.7 + 142.9 ms, 285.7 ms, then 142.9 + 750 ms.
  EXPECT_NEAR(heard[4].at - heard[2].at, q15, 20.0);
  EXPECT_NEAR(heard[6].at - heard[4].at, 0.5 * q15 + 0.5 * q0, 20.0);
  // The next pass plays the same list at the new tempo, a quarter each.
  RunTo(session().pause.resumeAt);
  Clear();
  const double again = w->startT;
  RunTo(again + 2.5 * q0);
  ASSERT_EQ(NoteOns(again).size(), 2u);
  EXPECT_NEAR(NoteOns(again)[0].at, q0, 20.0);
  EXPECT_NEAR(NoteOns(again)[1].at, 2 * q0, 20.0);
}

TEST_F(Playback, ATickPlaysEveryEventDueAndSleepsUntilTheNext) {
  // A chord of three, then a quarter.
  Note(136, 60);
  Note(136, 64);
  Note(136, 67);
  Note(200, 72);
  Press(0);
  const double start = w->startT;
  fw::Timer& ti2 = *w->Ti2();
  ASSERT_TRUE(ti2.WakeTime());
  EXPECT_DOUBLE_EQ(*ti2.WakeTime(), start + kQuarter);
  // Late by 3 ms: the one tick plays the whole chord at once, in list order.
  clock.Set(int64_t(start + kQuarter) + 3000);
  ti2.Fire();
  const std::vector<Heard> heard = HeardSince(start);
  ASSERT_EQ(heard.size(), 3u);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(heard[k].at, kQuarter + 3000);
  EXPECT_EQ(heard[0].note, 60);
  EXPECT_EQ(heard[1].note, 64);
  EXPECT_EQ(heard[2].note, 67);
  EXPECT_EQ(w->noteNo, 4);
  // Then it sleeps until the chord's note-offs are due.
  ASSERT_TRUE(ti2.WakeTime());
  EXPECT_DOUBLE_EQ(*ti2.WakeTime(), start + w->Ptime[4]);
  // A tick before its time plays nothing and asks again.
  clock.Set(int64_t(start + kQuarter) + 120000);
  ti2.Fire();
  EXPECT_EQ(HeardSince(start).size(), 3u);
  EXPECT_DOUBLE_EQ(*ti2.WakeTime(), start + w->Ptime[4]);
}

// A tick sends every due note before it draws any key, in both modes, so
// that drawing keys never spreads a chord; the keys are drawn after.
TEST_F(Playback, ATickSendsItsNotesBeforeItDrawsTheKeys) {
  struct Watch : fw::NoteSink {
    MW_MW* w;
    std::vector<bool> keysDrawn;  // at each note-on, whether a key was drawn yet
    void Play(int, int, int, int velocity) override {
      if (velocity > 0) keysDrawn.push_back(w->PianoCV()->HasOverlay());
    }
    void AllNotesOff(int) override {}
    ~Watch() override { fw::SetNoteSink(nullptr); }
  } watch;
  watch.w = w.get();
  Note(136, 60);
  Note(136, 64);
  Note(136, 67);
  for (bool input : {false, true}) {
    SCOPED_TRACE(input);
    if (input) InputMode();
    Press(0);
    w->PianoCV()->Refresh(true);  // every key at rest, nothing drawn
    ASSERT_FALSE(w->PianoCV()->HasOverlay());
    watch.keysDrawn.clear();
    fw::SetNoteSink(&watch);
    RunTo(w->startT + kQuarter);
    fw::SetNoteSink(nullptr);
    EXPECT_EQ(watch.keysDrawn, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(w->PianoCV()->HasOverlay());  // the three keys, drawn pressed
    MouseDown(1);
  }
}

TEST_F(Playback, ThePausePlaysTheNextPassWithoutHoldingTheWindow) {
  Note(136, 60);
  Note(168, 62);
  Press(0);
  const double start = w->startT;
  fw::Timer& ti2 = *w->Ti2();
  w->KeyPush(40, 90);  // a key drawn pressed
  RunTo(start + 1'700'000);
  ASSERT_EQ(HeardSince(start).size(), 5u);
  // End of the pass: the cursor back to 1, the score at its start, the timer
  // off, the piano drawn released, and the resume 5 s later.
  EXPECT_EQ(w->noteNo, 1);
  EXPECT_EQ(w->MSB()->Value.get(), 0);
  EXPECT_EQ(ti2.Mode.get(), 0);
  EXPECT_FALSE(w->PianoCV()->HasOverlay());
  ASSERT_TRUE(session().pause.pending);
  const double resumeAt = session().pause.resumeAt;
  const double lastEvent = start + w->Ptime[4];
  EXPECT_NEAR(resumeAt - lastEvent, 5'000'000, 1);
  // The window answers meanwhile: the tempo slider works at once.
  w->SL(1)->Value = 7;
  w->SL(1)->Value = 8;
  EXPECT_EQ(w->d, playback::TempoFactor(8));
  w->SL(1)->Value = 7;
  RunTo(resumeAt - 1);
  EXPECT_EQ(ti2.Mode.get(), 0);
  EXPECT_EQ(HeardSince(start).size(), 5u);
  RunTo(resumeAt);
  EXPECT_EQ(ti2.Mode.get(), 2);
  EXPECT_NEAR(w->startT, resumeAt, 1);
  EXPECT_FALSE(session().pause.pending);
  // The next pass plays the same list from the new start.
  Clear();
  const double again = w->startT;
  RunTo(again + 1'700'000);
  const std::vector<Heard> heard = HeardSince(again);
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(heard[0].note, 60);
  EXPECT_NEAR(heard[0].at, kQuarter, 1);
  EXPECT_NEAR(heard[2].at, 2 * kQuarter, 1);
}

TEST_F(Playback, InputModePausesSixSecondsAfterRemovingTheLastMark) {
  InputMode();
  Note(136, 60);
  Press(0);
  fw::Timer& ti21 = *w->Ti21();
  EXPECT_EQ(ti21.Mode.get(), 2);
  EXPECT_EQ(w->Ti2()->Mode.get(), 0);
  const double start = w->startT;
  RunTo(start + kQuarter);
  EXPECT_TRUE(Marked(w->ICV(1)));
  RunTo(start + 1'100'000);
  EXPECT_FALSE(w->ICV(1)->HasOverlay());
  EXPECT_EQ(ti21.Mode.get(), 0);
  const double resumeAt = session().pause.resumeAt;
  EXPECT_NEAR(resumeAt - (start + w->Ptime[2]), 6'000'000, 1);
  RunTo(resumeAt);
  EXPECT_EQ(ti21.Mode.get(), 2);
}

TEST_F(Playback, StopDuringAPassEndsEveryNoteAndPlaysNoMore) {
  InputMode();
  Note(136, 60);
  Note(168, 62);
  Note(1100, 64);
  Press(0);
  const double start = w->startT;
  RunTo(start + kQuarter + 20000);
  ASSERT_TRUE(Marked(w->ICV(1)));
  w->MSB()->Value = 144;  // the user scrolled meanwhile
  Clear();
  Press(1);
  EXPECT_FALSE(w->playflag);
  EXPECT_EQ(w->Ti21()->Mode.get(), 0);
  EXPECT_FALSE(w->ST(13)->Visible.get());
  EXPECT_EQ(w->PlayCV(0)->Backdrop.get(), PicturePlayButton());
  EXPECT_EQ(w->PlayCV(2)->Backdrop.get(), PictureRepeatButton());
  EXPECT_EQ(w->PlayCV(1)->Backdrop.get(), PictureStopButton());  // after the release
  EXPECT_TRUE(w->LB0()->Enabled.get());
  EXPECT_TRUE(w->PMS()->Enabled.get());
  // Every note of the score player ends at once, and the piano shows every
  // key released.
  EXPECT_EQ(AllNotesEnded(), 1);
  EXPECT_TRUE(HeardSince(0).empty());
  EXPECT_FALSE(w->PianoCV()->HasOverlay());
  // The last event's note loses its mark and the score goes back to its start.
  EXPECT_FALSE(w->ICV(1)->HasOverlay());
  EXPECT_EQ(w->MSB()->Value.get(), 0);
  Clear();
  RunTo(start + 20'000'000);
  EXPECT_TRUE(HeardSince(0).empty());
}

TEST_F(Playback, TheStopPictureShowsWhilePressedAfterStoppingSomething) {
  Note(136);
  Press(0);
  EXPECT_TRUE(MouseDown(1));
  EXPECT_EQ(w->PlayCV(1)->Backdrop.get(), PictureStopButtonB());
  w->PlayCV_MouseUp(w->PlayCV(1), 10, 10);
  EXPECT_EQ(w->PlayCV(1)->Backdrop.get(), PictureStopButton());
  // A stop with nothing playing leaves the picture as it is.
  EXPECT_TRUE(MouseDown(1));
  EXPECT_EQ(w->PlayCV(1)->Backdrop.get(), PictureStopButton());
}

TEST_F(Playback, StopDuringThePauseStaysAStop) {
  Note(136, 60);
  Press(0);
  const double start = w->startT;
  RunTo(start + 1'100'000);
  ASSERT_TRUE(session().pause.pending);
  const double resumeAt = session().pause.resumeAt;
  Press(1);
  EXPECT_FALSE(w->playflag);
  EXPECT_FALSE(session().pause.pending);
  Clear();
  RunTo(resumeAt + 10'000'000);
  EXPECT_EQ(w->Ti2()->Mode.get(), 0);
  EXPECT_TRUE(HeardSince(0).empty());

  // A play started after such a stop is another play: the old pause does
  // not touch it.
  Press(0);
  Press(1);
  Press(0);
  const double newStart = w->startT;
  session().ResumeTimer().Fire();
  EXPECT_EQ(w->startT, newStart);
  RunTo(newStart + kQuarter + 20000);
  EXPECT_EQ(NoteOns(newStart).size(), 1u);
}

TEST_F(Playback, TheResumeKeepsToItsTime) {
  Note(136);
  Press(0);
  RunTo(w->startT + 1'100'000);
  const double resumeAt = session().pause.resumeAt;
  // Fired early (by hand), it waits on.
  clock.Set(int64_t(resumeAt) - 1000);
  session().ResumeTimer().Fire();
  EXPECT_EQ(w->Ti2()->Mode.get(), 0);
  EXPECT_TRUE(session().pause.pending);
  ASSERT_TRUE(session().ResumeTimer().WakeTime());
  EXPECT_DOUBLE_EQ(*session().ResumeTimer().WakeTime(), resumeAt);
  RunTo(resumeAt);
  EXPECT_EQ(w->Ti2()->Mode.get(), 2);
}

TEST_F(Playback, StopBeforeAnyPlaybackEndsTheNotesAndNothingElse) {
  w->LB0()->Enabled = false;
  w->MSB()->Value = 288;
  EXPECT_FALSE(MouseDown(1));
  EXPECT_EQ(AllNotesEnded(), 1);
  EXPECT_TRUE(w->LB0()->Enabled.get());
  EXPECT_EQ(w->MSB()->Value.get(), 288);
  EXPECT_EQ(w->PlayCV(1)->Backdrop.get(), PictureStopButton());
}

TEST_F(Playback, StopAfterAnEarlierPlaybackScrollsBackWhenTheLastNoteRemains) {
  Note(136);
  Press(0);
  RunTo(w->startT + 600000);
  Press(1);
  w->MSB()->Value = 288;
  EXPECT_TRUE(MouseDown(1));
  EXPECT_EQ(w->MSB()->Value.get(), 0);
  // Once that note is gone, nothing scrolls.
  w->MSB()->Value = 288;
  w->ICV(1)->Close();
  QApplication::processEvents();
  EXPECT_TRUE(MouseDown(1));
  EXPECT_EQ(w->MSB()->Value.get(), 288);
}

TEST_F(Playback, PlayNeedsANoteAndIsNotRestartedWhilePlaying) {
  EXPECT_FALSE(MouseDown(0));
  EXPECT_FALSE(w->playflag);
  EXPECT_FALSE(w->ST(13)->Visible.get());
  EXPECT_EQ(w->PlayCV(0)->Backdrop.get(), PicturePlayButton());
  EXPECT_TRUE(w->LB0()->Enabled.get());

  Note(136);
  EXPECT_TRUE(MouseDown(0));
  EXPECT_TRUE(w->playflag);
  EXPECT_TRUE(w->ST(13)->Visible.get());
  EXPECT_EQ(w->ST(13)->Text.get(), QStringLiteral("楽譜　演奏中  ! ! "));
  EXPECT_EQ(w->PlayCV(0)->Backdrop.get(), PicturePlayButtonB());
  EXPECT_FALSE(w->LB0()->Enabled.get());
  EXPECT_FALSE(w->PMS()->Enabled.get());
  const double start = w->startT;
  clock.Advance(100000);
  EXPECT_FALSE(MouseDown(0));
  EXPECT_EQ(w->startT, start);
}

TEST_F(Playback, ScrolledScoreIsPlayedFromItsStart) {
  Note(136, 60);
  Note(1200, 62);
  w->MSB()->Value = 720;
  Press(0);
  EXPECT_EQ(w->MSB()->Value.get(), 0);
  // Two groups: the second one quarter after the first.
  EXPECT_EQ(w->Ptime[3], 2 * kQuarter);
}

TEST_F(Playback, InputModeMarksTheSoundingNoteAndTurnsThePage) {
  InputMode();
  Note(136, 60);          // ICV(1)
  Note(168, 71, "4", "0");  // ICV(2), a rest
  Note(1000, 64);         // ICV(3), beyond the page
  // What the page showed when each note sounded.
  struct Watch : fw::NoteSink {
    MW_MW* w;
    std::vector<std::pair<int, int>> heard;  // note, scroll value
    void Play(int, int, int note, int velocity) override {
      if (velocity > 0) heard.push_back({note, w->MSB()->Value.get()});
    }
    void AllNotesOff(int) override {}
    ~Watch() override { fw::SetNoteSink(nullptr); }
  } watch;
  watch.w = w.get();
  fw::SetNoteSink(&watch);
  Press(0);
  const double start = w->startT;
  RunTo(start + kQuarter);
  EXPECT_TRUE(Marked(w->ICV(1)));
  RunTo(start + w->Ptime[2]);  // the note-off: its mark goes
  EXPECT_FALSE(w->ICV(1)->HasOverlay());
  RunTo(start + 2 * kQuarter);  // the rest is never marked
  EXPECT_FALSE(w->ICV(2)->HasOverlay());
  EXPECT_EQ(w->MSB()->Value.get(), 0);
  RunTo(start + 3 * kQuarter);
  // The page turned by 720 before the note sounded; the note is marked at 280.
  EXPECT_EQ(w->MSB()->Value.get(), 720);
  EXPECT_EQ(w->ICV(3)->Left.get(), 280);
  EXPECT_TRUE(Marked(w->ICV(3)));
  ASSERT_EQ(watch.heard.size(), 2u);
  EXPECT_EQ(watch.heard[1], std::make_pair(64, 720));
}

// The page's edge: a note at Left 983 turns nothing, one at 984 turns the
// page before it sounds.
TEST_F(Playback, InputModeTurnsThePageFromLeft984On) {
  InputMode();
  const struct {
    int left, scroll, shownAt;
  } rows[] = {{983, 0, 983}, {984, 720, 264}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.left);
    Note(136, 60);
    Note(r.left, 64);
    Press(0);
    const double start = w->startT;
    RunTo(start + w->Ptime[3]);  // the second note's note-on
    ASSERT_EQ(NoteOns(start).size(), 2u);
    EXPECT_EQ(w->MSB()->Value.get(), r.scroll);
    EXPECT_EQ(w->ICV(2)->Left.get(), r.shownAt);
    EXPECT_TRUE(Marked(w->ICV(2)));
    MouseDown(1);
    w->ClearNotes();
    Clear();
  }
}

TEST_F(Playback, InAChordTheLastNoteOfTheTickCarriesTheMark) {
  InputMode();
  Note(136, 60);
  Note(136, 64);
  Note(136, 67);
  Press(0);
  RunTo(w->startT + kQuarter);
  EXPECT_EQ(NoteOns(w->startT).size(), 3u);
  EXPECT_FALSE(w->ICV(1)->HasOverlay());
  EXPECT_FALSE(w->ICV(2)->HasOverlay());
  EXPECT_TRUE(Marked(w->ICV(3)));
  // Perform mode marks nothing.
  Press(1);
  w->RBT(0)->Value = true;
  Press(0);
  RunTo(w->startT + kQuarter);
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(w->ICV(i)->HasOverlay()) << i;
}

TEST_F(Playback, ANoteClosedWhilePlayingStillSoundsButIsNotMarked) {
  InputMode();
  Note(136, 60);
  Note(168, 62);
  Note(1100, 64);
  Press(0);
  const double start = w->startT;
  QPointer<NoteCV> second = w->ICV(2).get();
  QPointer<NoteCV> third = w->ICV(3).get();
  w->ICV(1)->Close();  // the later notes move down by one
  QApplication::processEvents();
  RunTo(start + kQuarter + 20000);
  ASSERT_EQ(NoteOns(start).size(), 1u);
  EXPECT_EQ(NoteOns(start)[0].note, 60);
  EXPECT_FALSE(Marked(second));
  RunTo(start + 2 * kQuarter);
  // The mark goes on the note of the event, not on what now has its index.
  EXPECT_TRUE(Marked(second));
  third->Close();
  QApplication::processEvents();
  RunTo(start + 3 * kQuarter);
  EXPECT_EQ(NoteOns(start).size(), 3u);
  EXPECT_EQ(w->MSB()->Value.get(), 0);  // no page turn for a closed note
}

// The transport's error catch, on a score list of its own.
class PlaybackOfAList : public pbtest::LibraryWindow {};

TEST_F(PlaybackOfAList, ErrorsInTheTransportEndEveryPlay) {
  // A score and a list play at once in input mode; then a control the stop
  // needs is gone.
  w->RBT(1)->Value = true;
  Entry(QStringLiteral("a"), {60});
  Entry(QStringLiteral("b"), {62});
  Refill();
  w->LB0()->ListIndex = 0;
  w->NoteChanged = false;
  Press(2);
  Press(0);
  ASSERT_EQ(w->Ti21()->Mode.get(), 2);
  ASSERT_EQ(w->Ti41()->Mode.get(), 2);
  w->PMS()->Close();
  QApplication::processEvents();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(MouseDown(1));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("PlayCV_MouseDown"), std::string::npos) << err;
  for (fw::Timer* t : {w->Ti2().get(), w->Ti21().get(), w->Ti41().get(), w->Ti4().get()})
    EXPECT_EQ(t->Mode.get(), 0) << t->Name.get().toStdString();
  EXPECT_FALSE(w->playflag);
  EXPECT_FALSE(w->repeatflag);
  EXPECT_FALSE(w->noteReading);
  EXPECT_FALSE(w->ST(13)->Visible.get());
  EXPECT_EQ(w->PlayCV(2)->Backdrop.get(), PictureRepeatButton());
  handlerExceptions = fw::ReportedExceptionCount();
}

}  // namespace
