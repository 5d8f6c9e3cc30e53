// Playing the score list on the real window, with the list box filled by
// the test: rows advance and wrap, the loading signs in perform mode, a
// list and a score playing at once, and list plays that cannot go on.
// (Loading a row's score belongs to the score library: until it reads the
// file, each row plays the staff as it stands.)
#include "playback_fixture.h"

namespace {

using pbtest::Heard;

class ListPlay : public pbtest::PlaybackWindow {
 protected:
  void Rows(int n, int selected) {
    w().LB0()->DeleteAllRows();
    for (int i = 0; i < n; ++i) w().LB0()->AddRow(QStringLiteral("score %1").arg(i));
    w().LB0()->ListIndex = selected;
  }
  // Runs to the end of the current pass and through its pause.
  void ThroughThePause() {
    RunTo(w().startT + w().Ptime.back() * double(w().d));
    ASSERT_TRUE(session().pause.pending);
    RunTo(session().pause.resumeAt);
  }
  // Everything the list play showed has come back.
  void ExpectListAtRest() {
    EXPECT_FALSE(w().repeatflag);
    EXPECT_FALSE(w().noteReading);
    EXPECT_EQ(w().Ti4()->Mode.get(), 0);
    EXPECT_EQ(w().Ti41()->Mode.get(), 0);
    EXPECT_EQ(w().PlayCV(2)->Backdrop.get(), PictureRepeatButton());
    EXPECT_FALSE(w().ST(13)->Visible.get());
    EXPECT_FALSE(w().ST(17)->Visible.get());
    EXPECT_TRUE(w().LB0()->Enabled.get());
    EXPECT_TRUE(w().PMS()->Enabled.get());
    EXPECT_EQ(w().MouseCursor.get(), fw::MouseCursorKind::Finger);
  }
};

TEST_F(ListPlay, StartsAtTheSelectedRowAndAdvancesRowByRow) {
  Note(136, 60);
  Rows(3, 1);
  EXPECT_TRUE(MouseDown(2));
  EXPECT_TRUE(w().repeatflag);
  EXPECT_FALSE(w().playflag);
  EXPECT_EQ(w().Ti4()->Mode.get(), 2);  // perform mode
  EXPECT_EQ(w().PlayCV(2)->Backdrop.get(), PictureRepeatButtonB());
  EXPECT_TRUE(w().ST(13)->Visible.get());
  EXPECT_FALSE(w().LB0()->Enabled.get());
  EXPECT_FALSE(w().PMS()->Enabled.get());
  // The loading signs come and go within the start.
  EXPECT_FALSE(w().noteReading);
  EXPECT_FALSE(w().ST(17)->Visible.get());
  EXPECT_EQ(w().MouseCursor.get(), fw::MouseCursorKind::Finger);
  EXPECT_EQ(w().LB0()->ListIndex.get(), 1);
  EXPECT_EQ(w().noteCount, 2);

  const double start = w().startT;
  RunTo(start + 480000);
  EXPECT_EQ(NoteOns(start).size(), 1u);
  ThroughThePause();
  EXPECT_EQ(w().LB0()->ListIndex.get(), 2);
  EXPECT_EQ(w().Ti4()->Mode.get(), 2);
  EXPECT_TRUE(w().ST(13)->Visible.get());
  EXPECT_FALSE(w().noteReading);
  EXPECT_EQ(w().noteNo, 1);
  // The last row wraps to row 0.
  ThroughThePause();
  EXPECT_EQ(w().LB0()->ListIndex.get(), 0);
  ThroughThePause();
  EXPECT_EQ(w().LB0()->ListIndex.get(), 1);
  // Stop ends it.
  Press(1);
  ExpectListAtRest();
  EXPECT_EQ(w().PlayCV(0)->Backdrop.get(), PicturePlayButton());
}

TEST_F(ListPlay, InputModeMarksAndGoesOnToTheNextRowAfterThePause) {
  w().RBT(1)->Value = true;
  Note(136, 60);
  Note(168, 62, "4", "0");  // ends on a rest: the note's mark went at its note-off
  Note(200, 64);
  Rows(2, 0);
  Press(2);
  EXPECT_EQ(w().Ti41()->Mode.get(), 2);
  const double start = w().startT;
  // Up to the last note-on: it carries the mark.
  RunTo(start + w().Ptime[5] * double(w().d));
  EXPECT_TRUE(Marked(w().ICV(3)));
  RunTo(start + w().Ptime[6] * double(w().d));
  ASSERT_TRUE(session().pause.pending);
  // The note-off ended its mark; no mark is removed at the end of the pass
  // and the score is not scrolled back by the timer.
  EXPECT_FALSE(w().ICV(3)->HasOverlay());
  RunTo(session().pause.resumeAt);
  EXPECT_EQ(w().LB0()->ListIndex.get(), 1);
  EXPECT_EQ(w().Ti41()->Mode.get(), 2);
}

TEST_F(ListPlay, NeedsTwoRowsAndIsNotRestartedWhilePlaying) {
  Note(136);
  Rows(1, 0);
  EXPECT_FALSE(MouseDown(2));
  EXPECT_FALSE(w().repeatflag);
  EXPECT_EQ(w().PlayCV(2)->Backdrop.get(), PictureRepeatButton());
  w().LB0()->AddRow(QStringLiteral("second"));
  EXPECT_TRUE(MouseDown(2));
  const double start = w().startT;
  clock.Advance(1000);
  EXPECT_FALSE(MouseDown(2));
  EXPECT_EQ(w().startT, start);
}

TEST_F(ListPlay, AStartWithoutASelectedRowEndsCleanly) {
  Note(136);
  Rows(2, -1);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(MouseDown(2));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("list play ends"), std::string::npos) << err;
  ExpectListAtRest();
  // The window is not left busy: the score plays.
  EXPECT_TRUE(MouseDown(0));
}

TEST_F(ListPlay, AListThatEmptiesWhilePlayingEndsCleanly) {
  Note(136);
  Rows(3, 0);
  Press(2);
  // The category changed meanwhile and the list has no rows.
  w().LB0()->DeleteAllRows();
  testing::internal::CaptureStderr();
  ThroughThePause();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("list play ends"), std::string::npos) << err;
  ExpectListAtRest();
  Clear();
  RunFor(20'000'000);
  EXPECT_TRUE(HeardSince(0).empty());
}

TEST_F(ListPlay, AnEntryWithoutNotesEndsItsPassAtOnce) {
  Rows(2, 0);
  Press(2);
  ASSERT_TRUE(w().repeatflag);
  EXPECT_EQ(w().noteCount, 0);
  const double start = w().startT;
  RunTo(start);
  EXPECT_TRUE(session().pause.pending);
  EXPECT_EQ(w().Ti4()->Mode.get(), 0);
  EXPECT_NEAR(session().pause.resumeAt - start, 5'000'000, 1);
  RunTo(session().pause.resumeAt);
  EXPECT_EQ(w().LB0()->ListIndex.get(), 1);
  EXPECT_TRUE(NoteOns(0).empty());
}

TEST_F(ListPlay, AScoreAndAListPlayAtOnceAndStopOneByOne) {
  Note(136, 60);
  Note(168, 62);
  Rows(2, 0);
  Press(2);
  Press(0);
  EXPECT_TRUE(w().playflag);
  EXPECT_TRUE(w().repeatflag);
  EXPECT_EQ(w().Ti2()->Mode.get(), 2);
  EXPECT_EQ(w().Ti4()->Mode.get(), 2);
  // Both timers play the one list: each event once.
  const double start = w().startT;
  RunTo(start + 1'000'000);
  EXPECT_EQ(NoteOns(start).size(), 2u);
  // The first stop ends the score play only.
  Press(1);
  EXPECT_FALSE(w().playflag);
  EXPECT_TRUE(w().repeatflag);
  EXPECT_EQ(w().Ti2()->Mode.get(), 0);
  EXPECT_EQ(w().Ti4()->Mode.get(), 2);
  EXPECT_EQ(w().PlayCV(2)->Backdrop.get(), PictureRepeatButton());
  EXPECT_FALSE(w().ST(13)->Visible.get());
  EXPECT_TRUE(w().LB0()->Enabled.get());
  // The list plays on.
  Clear();
  ThroughThePause();
  RunTo(w().startT + 500000);
  EXPECT_EQ(NoteOns(0).size(), 1u);
  Press(1);
  ExpectListAtRest();
}

TEST_F(ListPlay, WhileOneTimerPausesTheOtherWaits) {
  Note(136, 60);
  Rows(2, 0);
  Press(2);
  Press(0);
  const double start = w().startT;
  RunTo(start + w().Ptime.back() * double(w().d));
  ASSERT_TRUE(session().pause.pending);
  // Whichever timer ended the pass pauses; the other holds until the resume.
  Clear();
  const double resumeAt = session().pause.resumeAt;
  RunTo(resumeAt - 1);
  EXPECT_TRUE(HeardSince(0).empty());
  RunTo(resumeAt);
  EXPECT_EQ(w().Ti2()->Mode.get(), 2);
  EXPECT_EQ(w().Ti4()->Mode.get(), 2);
  RunTo(w().startT + 480000);
  EXPECT_EQ(NoteOns(0).size(), 1u);
}

TEST_F(ListPlay, TheLoadingIndicator) {
  w().ReadNote(1);
  EXPECT_TRUE(w().noteReading);
  EXPECT_TRUE(w().ST(17)->Visible.get());
  EXPECT_EQ(w().ST(17)->Text.get(), QStringLiteral("楽譜読み込み中"));
  EXPECT_EQ(w().MouseCursor.get(), fw::MouseCursorKind::Wait);
  // Meanwhile the transport does nothing, and the piano still sounds.
  Note(136);
  EXPECT_FALSE(MouseDown(0));
  EXPECT_FALSE(MouseDown(1));
  EXPECT_TRUE(HeardSince(0).empty());
  EXPECT_TRUE(w().PianoCV_MouseDown(w().PianoCV(), 470, 150));
  EXPECT_FALSE(HeardSince(0).empty());
  w().ReadNote(0);
  EXPECT_FALSE(w().noteReading);
  EXPECT_FALSE(w().ST(17)->Visible.get());
  EXPECT_EQ(w().MouseCursor.get(), fw::MouseCursorKind::Finger);
}

}  // namespace
