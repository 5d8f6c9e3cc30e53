// Playing the score list on the real window against a temporary ScoreBox
// of real score files: the list play starts at the selected row, loads and
// plays each entry in turn after the pause and wraps after the last row;
// the stop during an entry and during the pause; entries that cannot be
// loaded and empty categories end it cleanly; the unsaved-score question
// at its start; a score play and a list play meeting on the one staff.
#include <QFile>
#include <algorithm>
#include <functional>

#include "playback_fixture.h"

namespace {

using pbtest::Heard;

class ListPlay : public pbtest::LibraryWindow {
 protected:
  ListPlay() { answer = 1; }  // "保存しない"

  // The titles of the list's rows.
  std::vector<QString> Titles() {
    std::vector<QString> t;
    for (int r = 0; r < w->LB0()->ListCount(); ++r) t.push_back(w->LB0()->Cell(r, 1));
    return t;
  }
  // Starts the list play at a row, with no unsaved score to ask about.
  void StartAt(int row) {
    w->LB0()->ListIndex = row;
    w->NoteChanged = false;
    Press(2);
  }
  double EndOfPass() { return w->startT + w->Ptime.back(); }
  // Runs to the end of the current pass and through its pause.
  void ThroughThePause() {
    RunTo(EndOfPass());
    ASSERT_TRUE(session().pause.pending);
    RunTo(session().pause.resumeAt);
  }
  std::vector<int> NotesOf(const std::vector<Heard>& heard) {
    std::vector<int> n;
    for (const Heard& h : heard) n.push_back(h.note);
    return n;
  }
  // Records, while the title of a loading score is set, whether the
  // loading signs of perform mode showed.
  void WatchLoading() {
    w->EF(0)->OnTextChange.Bind(QStringLiteral("EF_TextChange"), [this](fw::Control* c) {
      loadingSigns.push_back(w->noteReading && w->ST(17)->Visible.get() && !w->ST(13)->Visible.get() &&
                             w->MouseCursor.get() == fw::MouseCursorKind::Wait);
      w->EF_TextChange(static_cast<fw::TextArea*>(c));
    });
  }
  // Everything the list play showed has come back, and no flag is set.
  void ExpectAtRest() {
    EXPECT_FALSE(w->repeatflag);
    EXPECT_FALSE(w->playflag);
    EXPECT_FALSE(w->noteReading);
    for (fw::Timer* t : PlaybackTimers()) EXPECT_EQ(t->Mode.get(), 0) << t->Name.get().toStdString();
    EXPECT_FALSE(session().pause.pending);
    EXPECT_EQ(w->PlayCV(0)->Backdrop.get(), PicturePlayButton());
    EXPECT_EQ(w->PlayCV(2)->Backdrop.get(), PictureRepeatButton());
    EXPECT_FALSE(w->ST(13)->Visible.get());
    EXPECT_FALSE(w->ST(17)->Visible.get());
    EXPECT_TRUE(w->LB0()->Enabled.get());
    EXPECT_TRUE(w->PMS()->Enabled.get());
    EXPECT_EQ(w->MouseCursor.get(), fw::MouseCursorKind::Finger);
  }
  // Nothing sounds any more.
  void ExpectSilence() {
    Clear();
    RunFor(20'000'000);
    EXPECT_TRUE(HeardSince(0).empty());
  }

  std::vector<bool> loadingSigns;
};

TEST_F(ListPlay, PlaysEveryEntryInTurnFromTheSelectedRowAndWrapsAfterTheLast) {
  Entry(QStringLiteral("a"), {60});
  Entry(QStringLiteral("b"), {62, 64}, 0);  // tempo step 0: quarters 1,500 ms apart
  Entry(QStringLiteral("c"), {67});
  Refill();
  ASSERT_EQ(Titles(), (std::vector<QString>{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
  WatchLoading();
  StartAt(1);
  EXPECT_TRUE(w->repeatflag);
  EXPECT_EQ(w->Ti4()->Mode.get(), 2);  // perform mode
  EXPECT_EQ(w->PlayCV(2)->Backdrop.get(), PictureRepeatButtonB());
  EXPECT_TRUE(w->ST(13)->Visible.get());
  EXPECT_FALSE(w->LB0()->Enabled.get());
  EXPECT_FALSE(w->PMS()->Enabled.get());
  // The selected row's score is on the staff, loaded under the loading signs.
  EXPECT_EQ(loadingSigns, std::vector<bool>{true});
  EXPECT_FALSE(w->noteReading);
  EXPECT_EQ(w->MouseCursor.get(), fw::MouseCursorKind::Finger);
  EXPECT_EQ(w->LB0()->ListIndex.get(), 1);
  EXPECT_EQ(Staff(), (std::vector<int>{62, 64}));
  EXPECT_EQ(w->EF(0)->Text.get(), QStringLiteral("b"));
  EXPECT_EQ(w->SL(1)->Value.get(), 0);
  EXPECT_TRUE(asked.empty());

  // Its notes play at its own tempo.
  double start = w->startT;
  RunTo(EndOfPass());
  std::vector<Heard> ons = NoteOns(start);
  ASSERT_EQ(NotesOf(ons), (std::vector<int>{62, 64}));
  EXPECT_NEAR(ons[1].at - ons[0].at, 1'500'000, 1);
  // The pause: 5 s of silence, the row unchanged.
  ASSERT_TRUE(session().pause.pending);
  EXPECT_NEAR(session().pause.resumeAt - Now(), 5'000'000, 1);
  Clear();
  RunTo(session().pause.resumeAt - 1);
  EXPECT_TRUE(HeardSince(0).empty());
  EXPECT_EQ(w->LB0()->ListIndex.get(), 1);

  // Then the next row: selected, loaded, played.
  RunTo(session().pause.resumeAt);
  EXPECT_EQ(w->LB0()->ListIndex.get(), 2);
  EXPECT_EQ(Staff(), std::vector<int>{67});
  EXPECT_EQ(loadingSigns, (std::vector<bool>{true, true}));
  EXPECT_TRUE(w->ST(13)->Visible.get());
  EXPECT_FALSE(w->ST(17)->Visible.get());
  EXPECT_EQ(w->Ti4()->Mode.get(), 2);
  EXPECT_EQ(w->noteNo, 1);
  start = w->startT;
  RunTo(EndOfPass());
  EXPECT_EQ(NotesOf(NoteOns(start)), std::vector<int>{67});

  // After the last row comes the first: the list plays on in a loop.
  RunTo(session().pause.resumeAt);
  EXPECT_EQ(w->LB0()->ListIndex.get(), 0);
  EXPECT_EQ(Staff(), std::vector<int>{60});
  ThroughThePause();
  EXPECT_EQ(w->LB0()->ListIndex.get(), 1);
  EXPECT_EQ(Staff(), (std::vector<int>{62, 64}));

  Press(1);
  ExpectAtRest();
  ExpectSilence();
}

TEST_F(ListPlay, InputModeTurnsThePageAndTheNextEntryStartsFromTheStaffsStart) {
  w->RBT(1)->Value = true;
  // A note beyond the page, at x 1000.
  WriteEntry(QStringLiteral("a"), "136,144,0,60,60,0,0,0,9,4,C494 1000,144,0,64,64,0,0,0,9,4,C494 ;a;;0;0;7;0;0;;0\r");
  Entry(QStringLiteral("b"), {62});
  Refill();
  WatchLoading();
  StartAt(0);
  EXPECT_EQ(w->Ti41()->Mode.get(), 2);
  const double start = w->startT;
  RunTo(start + w->Ptime[3]);  // the far note's note-on
  EXPECT_EQ(w->MSB()->Value.get(), 720);
  EXPECT_EQ(w->ICV(2)->Left.get(), 280);
  EXPECT_TRUE(Marked(w->ICV(2)));
  RunTo(EndOfPass());
  ASSERT_TRUE(session().pause.pending);
  EXPECT_EQ(w->MSB()->Value.get(), 720);  // the list timer does not scroll back
  RunTo(session().pause.resumeAt);
  // Loading the next score brought the staff back to its start.
  EXPECT_EQ(w->LB0()->ListIndex.get(), 1);
  EXPECT_EQ(w->MSB()->Value.get(), 0);
  EXPECT_EQ(Staff(), std::vector<int>{62});
  EXPECT_EQ(w->ICV(1)->Left.get(), 136);
  EXPECT_EQ(w->Ti41()->Mode.get(), 2);
  // Input mode loads without the loading signs.
  EXPECT_EQ(loadingSigns, (std::vector<bool>{true, false}));
  RunTo(w->startT + w->Ptime[1]);
  EXPECT_TRUE(Marked(w->ICV(1)));
  Press(1);
  ExpectAtRest();
}

TEST_F(ListPlay, AStopDuringAnEntryOrDuringThePauseEndsTheListPlay) {
  Entry(QStringLiteral("a"), {60, 62});
  Entry(QStringLiteral("b"), {64});
  Refill();
  for (bool inPause : {false, true}) {
    SCOPED_TRACE(inPause ? "during the pause" : "during an entry");
    Refill();
    StartAt(0);
    ASSERT_TRUE(w->repeatflag);
    if (inPause) {
      RunTo(EndOfPass());
      ASSERT_TRUE(session().pause.pending);
      RunFor(2'000'000);
    } else {
      RunTo(w->startT + 200'000);  // the first note sounds
    }
    Clear();
    Press(1);
    ExpectAtRest();
    // The stop ended every note, the sounding one among them.
    EXPECT_EQ(AllNotesEnded(), 1);
    ExpectSilence();
    EXPECT_EQ(w->LB0()->ListIndex.get(), 0);  // no later resume moved on
    EXPECT_EQ(Staff(), (std::vector<int>{60, 62}));
  }
}

TEST_F(ListPlay, AnEntryThatCannotBeLoadedEndsTheListPlayAndLeavesTheStaff) {
  const struct {
    const char* what;
    std::function<void(ListPlay&)> spoil;
    const char* reason;
  } cases[] = {
      {"its file has gone", [](ListPlay& t) { QFile::remove(t.EntryPath(QStringLiteral("b"))); },
       "楽譜ファイルが見つかりません。"},
      {"a folder in its place",
       [](ListPlay& t) {
         QFile::remove(t.EntryPath(QStringLiteral("b")));
         QDir().mkpath(t.EntryPath(QStringLiteral("b")));
       },
       "楽譜ファイルを読めません。"},
      {"not text", [](ListPlay& t) { t.WriteEntry(QStringLiteral("b"), QByteArray("PNG\0\0\0;;;", 10)); },
       "文字のほかにデータを含むため"},
  };
  for (bool input : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (input ? ", input mode" : ", perform mode"));
      w->RBT(input ? 1 : 0)->Value = true;
      QDir(EntryPath(QStringLiteral("b"))).removeRecursively();
      // In input mode the first entry turns its page: the end scrolls back.
      if (input)
        WriteEntry(QStringLiteral("a"), "1000,144,0,60,60,0,0,0,9,4,C494 ;a;;0;0;7;0;0;;0\r");
      else
        Entry(QStringLiteral("a"), {60});
      Entry(QStringLiteral("b"), {62});
      Refill();
      StartAt(0);
      ASSERT_TRUE(w->repeatflag);
      c.spoil(*this);
      testing::internal::CaptureStderr();
      ThroughThePause();
      const std::string err = testing::internal::GetCapturedStderr();
      // One line says which entry and why.
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
      EXPECT_NE(err.find("\"b\""), std::string::npos) << err;
      EXPECT_NE(err.find(c.reason), std::string::npos) << err;
      EXPECT_NE(err.find("the list play ends"), std::string::npos) << err;
      EXPECT_TRUE(asked.empty()) << "nothing waits for an answer";
      ExpectAtRest();
      EXPECT_EQ(Staff(), std::vector<int>{60});
      EXPECT_EQ(w->MSB()->Value.get(), 0);
      EXPECT_EQ(w->LB0()->ListIndex.get(), 1);
      ExpectSilence();
      // The window is not left busy: the score plays.
      EXPECT_TRUE(MouseDown(0));
      Press(1);
    }
  }
}

TEST_F(ListPlay, AStartThatCannotLoadItsEntryTellsWhyAndChangesNothing) {
  Entry(QStringLiteral("a"), {60});
  Entry(QStringLiteral("b"), {62});
  Refill();
  const struct {
    int row;
    const char* explanation;
  } cases[] = {
      {1, "「b」：楽譜ファイルが見つかりません。"},
      {-1, "音楽リストの曲が選ばれていません。"},
  };
  QFile::remove(EntryPath(QStringLiteral("b")));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    Note(136, 72);
    w->LB0()->ListIndex = c.row;
    w->NoteChanged = false;
    asked.clear(), explained.clear();
    EXPECT_FALSE(MouseDown(2));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral("楽譜を開けません。"));
    EXPECT_EQ(explained[0], QString::fromUtf8(c.explanation));
    ExpectAtRest();
    EXPECT_EQ(Staff(), std::vector<int>{72});
    w->ClearNotes();
  }
}

TEST_F(ListPlay, EmptyCategories) {
  Entry(QStringLiteral("a"), {60});
  Entry(QStringLiteral("b"), {62});
  Entry(QStringLiteral("x"), {69}, 7, 1);
  Entry(QStringLiteral("y"), {71}, 7, 1);
  // An empty category has nothing to play.
  w->MBB(6)->Event_Action();
  ASSERT_EQ(w->LB0()->ListCount(), 0);
  EXPECT_FALSE(MouseDown(2));
  EXPECT_TRUE(asked.empty());
  ExpectAtRest();

  // A category chosen while the list plays: the list goes on with its rows.
  Refill();
  StartAt(0);
  w->MBB(1)->Event_Action();
  EXPECT_EQ(w->LB0()->ListIndex.get(), 0);
  ThroughThePause();
  EXPECT_EQ(w->LB0()->ListIndex.get(), 1);
  EXPECT_EQ(Staff(), std::vector<int>{71});

  // An empty one: the list play ends at its next entry.
  w->MBB(6)->Event_Action();
  testing::internal::CaptureStderr();
  ThroughThePause();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("the score list is empty; the list play ends"), std::string::npos) << err;
  ExpectAtRest();
  EXPECT_EQ(Staff(), std::vector<int>{71});
  ExpectSilence();
}

TEST_F(ListPlay, TheStartAsksAboutAnUnsavedScoreFirst) {
  Entry(QStringLiteral("a"), {60});
  Entry(QStringLiteral("b"), {62});
  Refill();
  QTemporaryDir saves;
  const QString saveTo = saves.filePath(QStringLiteral("mine.note"));
  const struct {
    const char* what;
    int answer;
    QString savePath;  // what the save dialog answers
    bool plays;
  } cases[] = {
      {"cancel", 2, QString(), false},
      {"don't save", 1, QString(), true},
      {"save", 0, saveTo, true},
      {"save, its dialog cancelled", 0, QString(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    w->ClearNotes();
    Note(136, 72);
    w->NoteChanged = true;
    w->LB0()->ListIndex = 0;
    asked.clear();
    answer = c.answer;
    fw::SetFileDialogResponder([&](const fw::FileDialogRequest&) { return c.savePath; });
    EXPECT_EQ(MouseDown(2), c.plays);
    EXPECT_EQ(asked, std::vector<QString>{QStringLiteral("楽譜を開く前に、変更した楽譜を保存しますか？")});
    if (c.plays) {
      EXPECT_TRUE(w->repeatflag);
      EXPECT_EQ(Staff(), std::vector<int>{60});
      Press(1);
    } else {
      EXPECT_EQ(Staff(), std::vector<int>{72});
      EXPECT_TRUE(w->NoteChanged);
    }
    ExpectAtRest();
    if (!c.savePath.isEmpty()) {
      QFile saved(c.savePath);
      ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
      EXPECT_TRUE(saved.readAll().startsWith("136,")) << "the user's score was saved before it went";
    }
  }
  fw::SetFileDialogResponder(nullptr);
  // Nothing unsaved: nothing asked.
  asked.clear();
  StartAt(1);
  EXPECT_TRUE(w->repeatflag);
  EXPECT_TRUE(asked.empty());
}

TEST_F(ListPlay, AListStartWhileTheScorePlaysStopsTheScorePlayFirst) {
  Entry(QStringLiteral("a"), {60});
  Entry(QStringLiteral("b"), {62});
  Refill();
  for (bool input : {false, true}) {
    SCOPED_TRACE(input ? "input mode" : "perform mode");
    w->RBT(input ? 1 : 0)->Value = true;
    w->ClearNotes();
    Note(136, 72);
    Note(168, 74);
    Press(0);
    ASSERT_TRUE(w->playflag);
    RunTo(w->startT + 100'000);  // 72 sounds
    Clear();
    StartAt(0);
    // The score play ended before its notes closed, its signs at rest.
    EXPECT_FALSE(w->playflag);
    EXPECT_EQ(w->Ti2()->Mode.get(), 0);
    EXPECT_EQ(w->Ti21()->Mode.get(), 0);
    EXPECT_EQ(w->PlayCV(0)->Backdrop.get(), PicturePlayButton());
    EXPECT_EQ(w->PlayCV(1)->Backdrop.get(), PictureStopButton());
    EXPECT_EQ(AllNotesEnded(), 1);
    // The list plays its entry alone, each event once.
    EXPECT_TRUE(w->repeatflag);
    EXPECT_EQ((input ? w->Ti41() : w->Ti4())->Mode.get(), 2);
    EXPECT_TRUE(w->ST(13)->Visible.get());
    EXPECT_FALSE(w->LB0()->Enabled.get());
    EXPECT_EQ(Staff(), std::vector<int>{60});
    const double start = w->startT;
    Clear();
    RunTo(EndOfPass());
    EXPECT_EQ(NotesOf(NoteOns(start)), std::vector<int>{60});
    Press(1);
    ExpectAtRest();
  }
}

TEST_F(ListPlay, AScoreOpenedOverThePlayingListEndsTheListPlay) {
  Entry(QStringLiteral("a"), {60, 62});
  Entry(QStringLiteral("b"), {64});
  WriteEntry(QStringLiteral("other"), ScoreText(QStringLiteral("other"), {76, 77}), 3);
  Refill();
  StartAt(0);
  RunTo(w->startT + 200'000);
  // The staff's own menu stays live while the list plays.
  OpenThroughTheStaffMenu(EntryPath(QStringLiteral("other"), 3));
  EXPECT_EQ(Staff(), (std::vector<int>{76, 77}));
  ExpectAtRest();
  EXPECT_EQ(w->PlayCV(1)->Backdrop.get(), PictureStopButton());
  ExpectSilence();
}

TEST_F(ListPlay, NeedsTwoRowsAndIsNotRestartedWhilePlaying) {
  Entry(QStringLiteral("a"), {60});
  Refill();
  EXPECT_FALSE(MouseDown(2));
  EXPECT_FALSE(w->repeatflag);
  EXPECT_EQ(w->PlayCV(2)->Backdrop.get(), PictureRepeatButton());
  Entry(QStringLiteral("b"), {62});
  Refill();
  w->NoteChanged = false;
  EXPECT_TRUE(MouseDown(2));
  const double start = w->startT;
  clock.Advance(1000);
  EXPECT_FALSE(MouseDown(2));
  EXPECT_EQ(w->startT, start);
}

TEST_F(ListPlay, AnEntryWithoutNotesEndsItsPassAtOnce) {
  WriteEntry(QStringLiteral("a"), ";empty;;0;0;7;0;0;;0\r");
  Entry(QStringLiteral("b"), {62});
  Refill();
  StartAt(0);
  ASSERT_TRUE(w->repeatflag);
  EXPECT_EQ(w->noteCount, 0);
  const double start = w->startT;
  RunTo(start);
  EXPECT_TRUE(session().pause.pending);
  EXPECT_EQ(w->Ti4()->Mode.get(), 0);
  EXPECT_NEAR(session().pause.resumeAt - start, 5'000'000, 1);
  RunTo(session().pause.resumeAt);
  EXPECT_EQ(w->LB0()->ListIndex.get(), 1);
  EXPECT_EQ(Staff(), std::vector<int>{62});
  EXPECT_TRUE(NoteOns(0).empty());
}

TEST_F(ListPlay, AScoreAndAListPlayAtOnceAndStopOneByOne) {
  Entry(QStringLiteral("a"), {60, 62});
  Entry(QStringLiteral("b"), {64});
  Refill();
  StartAt(0);
  Press(0);  // the score of the list's entry plays too
  EXPECT_TRUE(w->playflag);
  EXPECT_TRUE(w->repeatflag);
  EXPECT_EQ(w->Ti2()->Mode.get(), 2);
  EXPECT_EQ(w->Ti4()->Mode.get(), 2);
  // Both timers play the one list: each event once.
  const double start = w->startT;
  RunTo(start + 1'100'000);
  EXPECT_EQ(NoteOns(start).size(), 2u);
  // The first stop ends the score play only.
  Press(1);
  EXPECT_FALSE(w->playflag);
  EXPECT_TRUE(w->repeatflag);
  EXPECT_EQ(w->Ti2()->Mode.get(), 0);
  EXPECT_EQ(w->Ti4()->Mode.get(), 2);
  EXPECT_EQ(w->PlayCV(2)->Backdrop.get(), PictureRepeatButton());
  EXPECT_FALSE(w->ST(13)->Visible.get());
  EXPECT_TRUE(w->LB0()->Enabled.get());
  // The list plays on: its next entry.
  Clear();
  ThroughThePause();
  EXPECT_EQ(Staff(), std::vector<int>{64});
  RunTo(w->startT + kQuarter + 20000);
  EXPECT_EQ(NotesOf(NoteOns(0)), std::vector<int>{64});
  Press(1);
  ExpectAtRest();
}

TEST_F(ListPlay, PlayDuringTheListsPauseIsNotTakenAndTheButtonStaysAtRest) {
  Entry(QStringLiteral("a"), {60});
  Entry(QStringLiteral("b"), {62});
  Refill();
  for (bool input : {false, true}) {
    SCOPED_TRACE(input ? "input mode" : "perform mode");
    w->RBT(input ? 1 : 0)->Value = true;
    StartAt(0);
    RunTo(EndOfPass());
    ASSERT_TRUE(session().pause.pending);
    EXPECT_FALSE(MouseDown(0));
    Press(0);
    EXPECT_FALSE(w->playflag);
    EXPECT_EQ(w->PlayCV(0)->Backdrop.get(), PicturePlayButton());
    EXPECT_EQ(w->Ti2()->Mode.get(), 0);
    EXPECT_EQ(w->Ti21()->Mode.get(), 0);
    // The list goes on with its next entry, and there the press is taken
    // and the score plays with it.
    Clear();
    ThroughThePause();
    EXPECT_EQ(Staff(), std::vector<int>{62});
    EXPECT_TRUE(MouseDown(0));
    EXPECT_EQ(w->PlayCV(0)->Backdrop.get(), PicturePlayButtonB());
    RunTo(w->startT + kQuarter + 20'000);
    EXPECT_EQ(NotesOf(NoteOns(0)), std::vector<int>{62});
    Press(1);
    Press(1);
    ExpectAtRest();
  }
}

TEST_F(ListPlay, WhileOneTimerPausesTheOtherWaits) {
  Entry(QStringLiteral("a"), {60});
  Entry(QStringLiteral("b"), {62});
  Refill();
  StartAt(0);
  Press(0);
  RunTo(EndOfPass());
  ASSERT_TRUE(session().pause.pending);
  // Whichever timer ended the pass pauses; the other holds until the resume.
  Clear();
  const double resumeAt = session().pause.resumeAt;
  RunTo(resumeAt - 1);
  EXPECT_TRUE(HeardSince(0).empty());
  RunTo(resumeAt);
  EXPECT_EQ(w->Ti2()->Mode.get(), 2);
  EXPECT_EQ(w->Ti4()->Mode.get(), 2);
  RunTo(w->startT + kQuarter);
  EXPECT_EQ(NoteOns(0).size(), 1u);
}

TEST_F(ListPlay, TheLoadingIndicator) {
  w->ReadNote(1);
  EXPECT_TRUE(w->noteReading);
  EXPECT_TRUE(w->ST(17)->Visible.get());
  EXPECT_EQ(w->ST(17)->Text.get(), QStringLiteral("楽譜読み込み中"));
  EXPECT_EQ(w->MouseCursor.get(), fw::MouseCursorKind::Wait);
  // Meanwhile the transport does nothing, and the piano still sounds.
  Note(136);
  EXPECT_FALSE(MouseDown(0));
  EXPECT_FALSE(MouseDown(1));
  EXPECT_TRUE(HeardSince(0).empty());
  EXPECT_TRUE(w->PianoCV_MouseDown(w->PianoCV(), 470, 150));
  EXPECT_FALSE(HeardSince(0).empty());
  w->ReadNote(0);
  EXPECT_FALSE(w->noteReading);
  EXPECT_FALSE(w->ST(17)->Visible.get());
  EXPECT_EQ(w->MouseCursor.get(), fw::MouseCursorKind::Finger);
}

}  // namespace
