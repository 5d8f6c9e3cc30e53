// The on-screen piano on the real window: KeyPush and KeyPushH sound their
// player and draw one key picture; mouse play and note entry on the piano
// canvas; the page turn; the busy flags.
#include "keyboard_fixture.h"
#include "notes/NoteCV.h"

namespace {

using kbtest::Drawn;
using kbtest::Heard;
using kbtest::HeardList;

class Piano : public kbtest::KeyboardWindow {};

TEST_F(Piano, KeyPushSoundsTheScorePlayerAndDrawsOneKey) {
  struct Case {
    int note, velocity;
    const char* picture;  // nullptr: nothing drawn
    int x;
  };
  const Case cases[] = {
      {60, 100, "Keys1.png", 463}, {60, 0, "Key1.png", 463},   {96, 90, "Keys6.png", 1156},
      {96, 0, "Key6.png", 1156},   {84, 90, "Keys1.png", 925}, {84, 0, "Key1.png", 925},
      {37, 90, "KeyS7.png", 20},   {39, 0, "Key7.png", 57},    {49, 90, "KeyS7.png", 252},
      {51, 90, "KeyS7.png", 292},  {64, -1, "Keys4.png", 529}, {36, 90, "Keys1.png", 1},
      {67, 90, "Keys2.png", 595},  {69, 0, "Key3.png", 628},   {62, 90, "Keys5.png", 496},
      {35, 90, nullptr, 0},        {97, 90, nullptr, 0},       {21, 0, nullptr, 0},
      // Values outside the note range go to the player unchanged.
      {200, 90, nullptr, 0},       {-5, 90, nullptr, 0},       {15360, 0, nullptr, 0},
      {60, 300, "Keys1.png", 463},
  };
  for (const Case& c : cases) {
    Clean();
    w().KeyPush(c.note, c.velocity);
    EXPECT_EQ(HeardOn(1), (HeardList{{c.note, c.velocity}})) << c.note << "/" << c.velocity;
    EXPECT_TRUE(HeardOn(0).empty());
    if (c.picture) EXPECT_TRUE(Shows({{Pic(c.picture), c.x}})) << c.note << "/" << c.velocity;
    else EXPECT_TRUE(Shows({})) << c.note << "/" << c.velocity;
  }
}

TEST_F(Piano, NeighboursAreNotRedrawnAndARepaintShowsEveryKeyReleased) {
  w().KeyPush(61, 90);
  w().KeyPush(62, 90);
  EXPECT_TRUE(Shows({{Pic("KeyS7.png"), 483}, {Pic("Keys5.png"), 496}}));
  // A release of a key never pressed still draws its released picture.
  w().KeyPush(71, 0);
  EXPECT_TRUE(Shows({{Pic("KeyS7.png"), 483}, {Pic("Keys5.png"), 496}, {Pic("Key4.png"), 661}}));
  EXPECT_EQ(HeardOn(1), (HeardList{{61, 90}, {62, 90}, {71, 0}}));
  piano().Refresh(true);
  EXPECT_TRUE(Shows({}));
}

TEST_F(Piano, KeyPushHSoundsTheTunedPitchOnThePerformancePlayer) {
  for (int n = 0; n <= 144; ++n) w().p[size_t(n)] = 256 * n;  // equal temperament
  struct Case {
    int note, velocity;
    const char* picture;
    int x;
  };
  const Case cases[] = {
      {60, 0, "Key1.png", 363},   {84, 100, "Keys6.png", 825}, {41, 90, "Keys1.png", 0},
      {42, 90, "KeyS7.png", 20},  {82, 90, "KeyS7.png", 786},  {60, -1, "Keys1.png", 363},
      {40, 90, nullptr, 0},       {85, 90, nullptr, 0},        {0, 0, nullptr, 0},
      {144, 90, nullptr, 0},
  };
  for (const Case& c : cases) {
    Clean();
    w().KeyPushH(c.note, c.velocity);
    EXPECT_EQ(HeardOn(0), (HeardList{{256 * c.note, c.velocity}})) << c.note;
    EXPECT_TRUE(HeardOn(1).empty());
    if (c.picture) EXPECT_TRUE(Shows({{Pic(c.picture), c.x}})) << c.note;
    else EXPECT_TRUE(Shows({})) << c.note;
  }
  // The table is read at each call: another temperament's value ends the note.
  Clean();
  w().KeyPushH(69, 90);
  w().p[69] = 17700;
  w().KeyPushH(69, 0);
  EXPECT_EQ(HeardOn(0), (HeardList{{17664, 90}, {17700, 0}}));
}

TEST_F(Piano, KeyPushHOutsideItsTableIsReportedNotACrash) {
  const int before = fw::ReportedExceptionCount();
  fw::Dispatch(QStringLiteral("test.KeyPushH"), [&] { w().KeyPushH(145, 90); });
  EXPECT_EQ(fw::ReportedExceptionCount(), before + 1);
  handlerExceptions = fw::ReportedExceptionCount();
}

TEST_F(Piano, PerformModeClicksSoundAndRelease) {
  for (int n = 0; n <= 144; ++n) w().p[size_t(n)] = 256 * n;
  ASSERT_TRUE(w().RBT(0)->Value.get());
  PressPiano(470, 150);
  EXPECT_EQ(w().MDPoint, 60);
  EXPECT_EQ(HeardOn(1), (HeardList{{60, 90}}));
  EXPECT_TRUE(Shows({{Pic("Keys1.png"), 463}}));
  ReleasePiano(470, 150);
  EXPECT_EQ(HeardOn(1), (HeardList{{60, 90}, {60, 0}}));
  // The mouse-up also ends the key's tuned pitch on the performance player.
  EXPECT_EQ(HeardOn(0), (HeardList{{15360, 0}}));
  EXPECT_TRUE(Shows({{Pic("Keys1.png"), 463}, {Pic("Key1.png"), 463}}));
  EXPECT_FALSE(w().ICV(1)) << "perform mode writes nothing";

  // A press on a black key in perform mode sounds it, whichever half.
  Clean();
  ClickPiano(490, 30);
  EXPECT_EQ(HeardOn(1), (HeardList{{61, 90}, {61, 0}}));
  EXPECT_FALSE(w().ICV(1));
}

TEST_F(Piano, DraggingOffTheKeyKeepsItUntilTheRelease) {
  PressPiano(470, 150);
  // The release comes far from the key, outside the canvas.
  Mouse(piano(), QPoint(-150, -200), QEvent::MouseButtonRelease);
  EXPECT_EQ(HeardOn(1), (HeardList{{60, 90}, {60, 0}}));
}

TEST_F(Piano, ClicksThatHitNoKey) {
  // On the line between E2 and F2 nothing sounds and the held key stays.
  ClickPiano(470, 150);
  Clean();
  PressPiano(99, 50);
  EXPECT_EQ(w().MDPoint, 60);
  EXPECT_TRUE(HeardOn(1).empty());
  EXPECT_TRUE(Shows({}));
  // ... so the mouse-up releases the previous key once more.
  ReleasePiano(99, 50);
  EXPECT_EQ(HeardOn(1), (HeardList{{60, 0}}));
  EXPECT_TRUE(Shows({{Pic("Key1.png"), 463}}));

  // Right of the top key the missing 36th field is read: the same.
  Clean();
  PressPiano(1188, 50);
  EXPECT_EQ(w().MDPoint, 60);
  EXPECT_TRUE(HeardOn(1).empty());
  ReleasePiano(1188, 50);

  // Outside every band the held key becomes 0: the mouse-up sends note 0's
  // note-off and draws nothing.
  for (int n = 0; n <= 144; ++n) w().p[size_t(n)] = 256 * n;
  for (QPoint at : {QPoint(0, 50), QPoint(33, 150), QPoint(1188, 150), QPoint(1190, 189)}) {
    w().MDPoint = 60;
    Clean();
    ClickPiano(at.x(), at.y());
    EXPECT_EQ(w().MDPoint, 0) << at.x() << "," << at.y();
    EXPECT_EQ(HeardOn(1), (HeardList{{0, 0}})) << at.x() << "," << at.y();
    EXPECT_EQ(HeardOn(0), (HeardList{{0, 0}}));
    EXPECT_TRUE(Shows({}));
  }
}

class PianoInput : public kbtest::KeyboardWindow {
 protected:
  void SetUp() override {
    KeyboardWindow::SetUp();
    w().RBT(1)->Value = true;
    ASSERT_FALSE(w().RBT(0)->Value.get());
    Clean();
  }
  struct Written {
    int32_t left, nline, noteNo;
  };
  // The notes of the score.
  std::vector<Written> Score() {
    std::vector<Written> out;
    for (int32_t i = 1; auto n = w().ICV(i); ++i) out.push_back({n->Left.get(), n->nline.get(), n->noteNo.get()});
    return out;
  }
};

TEST_F(PianoInput, WhiteAndBlackKeysWriteTheirSpelling) {
  struct Case {
    int x, y;
    int sounds;
    int32_t nline, noteNo;  // the natural note of the written row, and the sounding note
  };
  const Case cases[] = {
      {470, 150, 60, 60, 60},  // C4
      {490, 30, 61, 62, 61},   // upper half: D flat
      {490, 100, 61, 60, 61},  // lower half: C sharp
      {1160, 150, 96, 96, 96},
  };
  int written = 0;
  for (const Case& c : cases) {
    Clean();
    const int32_t at = w().preNote[0];
    ClickPiano(c.x, c.y);
    EXPECT_EQ(HeardOn(1), (HeardList{{c.sounds, 90}, {c.sounds, 0}})) << c.x << "," << c.y;
    const auto score = Score();
    ASSERT_EQ(int(score.size()), ++written) << c.x << "," << c.y;
    EXPECT_EQ(score.back().nline, c.nline) << c.x << "," << c.y;
    EXPECT_EQ(score.back().noteNo, c.noteNo) << c.x << "," << c.y;
    EXPECT_EQ(score.back().left, std::max(at, 120));
    EXPECT_GT(w().preNote[0], at) << "the insertion point moves on";
  }
  EXPECT_TRUE(w().NoteChanged);
}

// A press on the top of a white key, between or beside the black keys,
// plays and writes that key as a press on its lower part does.
TEST_F(PianoInput, TheTopOfAWhiteKeyPlaysIt) {
  struct Case {
    int x, y;
    int32_t note;
  };
  const Case cases[] = {
      {511, 30, 62},   // D4 between C#4 and D#4
      {50, 50, 38},    // D2
      {100, 50, 41},   // F2, where no black key stands left of it
      {1180, 50, 96},  // C7
      {490, 117, 60},  // C4 just below C#4's end
  };
  for (const Case& c : cases) {
    Clean();
    const size_t before = Score().size();
    ClickPiano(c.x, c.y);
    EXPECT_EQ(HeardOn(1), (HeardList{{c.note, 90}, {c.note, 0}})) << c.x << "," << c.y;
    EXPECT_EQ(w().MDPoint, c.note);
    EXPECT_TRUE(Shows({{Pic(keyboard::PictureName(keyboard::ShapeOf(c.note, 96), true).toLatin1().constData()),
                        keyboard::PianoKeyX(c.note)},
                       {Pic(keyboard::PictureName(keyboard::ShapeOf(c.note, 96), false).toLatin1().constData()),
                        keyboard::PianoKeyX(c.note)}}))
        << c.x << "," << c.y;
    const auto score = Score();
    ASSERT_EQ(score.size(), before + 1) << c.x << "," << c.y;
    EXPECT_EQ(score.back().nline, c.note) << c.x << "," << c.y;
    EXPECT_EQ(score.back().noteNo, c.note) << c.x << "," << c.y;
  }
}

TEST_F(PianoInput, ClicksOnNoKeyWriteNothing) {
  for (QPoint at : {QPoint(99, 50), QPoint(0, 50), QPoint(33, 150), QPoint(1188, 50), QPoint(1188, 150)})
    ClickPiano(at.x(), at.y());
  EXPECT_TRUE(Score().empty());
}

TEST_F(PianoInput, PageTurnBeforeTheKeyIsLookedUp) {
  w().MSB()->Value = 0;
  w().preNote[0] = 1000;
  ClickPiano(470, 150);
  // 840 on from a bar boundary snaps down to 720.
  EXPECT_EQ(w().MSB()->Value.get(), 720);
  const auto score = Score();
  ASSERT_EQ(score.size(), 1u);
  EXPECT_EQ(score[0].left, 280);
  EXPECT_EQ(score[0].noteNo, 60);
}

TEST_F(Piano, PageTurnAlsoInPerformModeAndOnNoKey) {
  w().MSB()->Value = 0;
  w().preNote[0] = 984;
  ClickPiano(0, 50);  // no key
  EXPECT_EQ(w().MSB()->Value.get(), 720);
  EXPECT_EQ(w().preNote[0], 280);
  EXPECT_TRUE(w().ICV(1).get() == nullptr);
  // Below the edge nothing turns.
  w().preNote[0] = 983;
  ClickPiano(470, 150);
  EXPECT_EQ(w().MSB()->Value.get(), 720);
  EXPECT_EQ(w().preNote[0], 983);
}

TEST_F(Piano, BusyPianoTakesNoPress) {
  for (int n = 0; n <= 144; ++n) w().p[size_t(n)] = 256 * n;
  for (int which = 0; which < 3; ++which) {
    w().playflag = which == 0;
    w().repeatflag = which == 1;
    w().noteReading = which == 2;  // not tested by the piano
    w().preNote[0] = 1000;
    w().MSB()->Value = 0;
    w().MDPoint = 0;
    Clean();
    ClickPiano(470, 150);
    if (which < 2) {
      // Refused: no sound, no page turn, and no mouse-up follows.
      EXPECT_TRUE(HeardOn(1).empty()) << which;
      EXPECT_TRUE(HeardOn(0).empty()) << which;
      EXPECT_TRUE(Shows({}));
      EXPECT_EQ(w().preNote[0], 1000);
      EXPECT_EQ(w().MSB()->Value.get(), 0);
      EXPECT_EQ(w().MDPoint, 0);
    } else {
      EXPECT_EQ(HeardOn(1), (HeardList{{60, 90}, {60, 0}}));
      EXPECT_EQ(w().preNote[0], 280);
    }
  }
  w().noteReading = false;
}

TEST_F(Piano, PointerOverThePianoIsTheFinger) {
  w().MouseCursor = fw::MouseCursorKind::Arrow;
  w().PianoCV_MouseEnter(&piano());
  EXPECT_EQ(w().MouseCursor.get(), fw::MouseCursorKind::Finger);
  w().MouseCursor = fw::MouseCursorKind::Arrow;
  w().PianoCV_MouseExit(&piano());
  EXPECT_EQ(w().MouseCursor.get(), fw::MouseCursorKind::Finger);
}

}  // namespace
