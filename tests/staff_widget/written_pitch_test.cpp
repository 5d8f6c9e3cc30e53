// A note written from the on-screen piano in input mode sounds the key that
// was pressed, in every key signature and from either half of every black
// key, and keeps sounding it through everything that re-derives a note's
// pitch from its row: a click on it, a drag to another bar, a transposition
// up and back and a note token string written and read again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "app/MW.h"
#include "framework/Framework.h"
#include "notes/NoteCV.h"
#include "notes/StaffCoords.h"
#include "main_window_fixture.h"
#include "test_support.h"

namespace {

class WrittenPitch : public testsupport::MainWindowTest {
 protected:
  WrittenPitch() { checkHandlers = true; }
  void SetUp() override {
    OpenWindow();
    w->RBT(1)->Value = true;  // input mode: the piano writes
    w->preNBB = 4;
    w->preVBB = 4;
    handlerExceptions = fw::ReportedExceptionCount();
  }

  QWidget* Body() { return w->Body(); }
  // Points of the window body: on the piano, in a note, away from both.
  QPoint OnPiano(int x, int y) { return Body()->mapFromGlobal(w->PianoCV()->Widget()->mapToGlobal(QPoint(x, y))); }
  QPoint OnNote(NoteCV& n) { return Body()->mapFromGlobal(n.Widget()->mapToGlobal(QPoint(7, 17))); }
  QPoint Away() { return QPoint(1500, 40); }

  // The note numbers that the score voice sounded (velocity above 0) since
  // the last clear.
  std::vector<int> Sounded() {
    std::vector<int> out;
    for (const auto& e : NotesOf(1))
      if (e.velocity > 0) out.push_back(e.note);
    return out;
  }

  // What the note sounds when the pointer goes over it, and that leaving it
  // ends that pitch; also that its fields are those of a note on its row.
  void ExpectSounds(NoteCV& n, int pitch, const char* after) {
    SCOPED_TRACE(after);
    n.Refresh();
    EXPECT_EQ(n.noteNo.get(), pitch);
    EXPECT_LE(std::abs(n.sf.get()), 1);
    EXPECT_EQ(n.nline.get(), notes::NaturalNoteOfRow(n.Top));
    mouse.Move(Body(), Away());
    fw::DefaultRecordingSink().Clear();
    mouse.Move(Body(), OnNote(n));
    EXPECT_EQ(Sounded(), std::vector<int>{pitch});
    mouse.Move(Body(), Away());
    bool on = false;
    for (const auto& e : NotesOf(1))
      if (e.note == pitch) on = e.velocity > 0;
    EXPECT_FALSE(on) << "leaving the note ends it";
  }

  // Time enough that the next press on a note is no second press.
  void Later() { clock.AdvanceTicks(100); }

  // The note just written stands on the row of its natural note with the
  // key's offset of that row, sounds the pitch, and still does after a
  // click on it.
  void ExpectWrittenAndClicked(NoteCV& n, int pitch, int32_t keyN) {
    EXPECT_EQ(n.Top.get(), w->NotePosition(n.nline));
    EXPECT_EQ(n.ks.get(), notes::KeySignatureOffset(keyN, n.nline));
    ExpectSounds(n, pitch, "written");
    Later();
    mouse.Click(Body(), OnNote(n));
    ExpectSounds(n, pitch, "a click on it");
  }

  testsupport::SystemMouse mouse;
};

TEST_F(WrittenPitch, EveryBlackKeyInEveryKeyFromEitherHalf) {
  // The black keys of the piano: band i lies between white keys i and i + 1.
  const int32_t black[] = {37, 39, 0, 42, 44, 46, 0, 49, 51, 0, 54, 56, 58, 0, 61, 63, 0, 66,
                           68, 70, 0, 73, 75, 0, 78, 80, 82, 0, 85, 87, 0, 90, 92, 94, 0};
  int written = 0;
  for (int32_t keyN = 0; keyN <= 14; ++keyN) {
    for (int i = 0; i < int(std::size(black)); ++i) {
      if (black[i] == 0) continue;
      for (bool upper : {true, false}) {
        const int pitch = black[i];
        SCOPED_TRACE(testing::Message() << "key " << keyN << ", note " << pitch << (upper ? " upper" : " lower"));
        w->ClearNotes();
        w->keyN = keyN;
        Later();
        fw::DefaultRecordingSink().Clear();
        mouse.Click(Body(), OnPiano(33 * i + 34, upper ? 30 : 100));
        EXPECT_EQ(Sounded(), std::vector<int>{pitch}) << "the key sounds";
        fw::Ref<NoteCV> n = w->ICV(1);
        ASSERT_TRUE(n);
        ASSERT_FALSE(w->ICV(2));
        ++written;
        ExpectWrittenAndClicked(*n, pitch, keyN);

        Later();
        const int32_t left = n->Left;
        const QPoint from = OnNote(*n);
        mouse.Press(Body(), from);
        mouse.Move(Body(), from + QPoint(60, 1));
        mouse.Move(Body(), from + QPoint(144, 1));
        mouse.Release(Body(), from + QPoint(144, 1));
        EXPECT_EQ(n->Left.get(), left + 144);
        ExpectSounds(*n, pitch, "a drag to the next bar");

        w->MoveNotes(-7);
        ExpectSounds(*n, pitch + 12, "an octave up");
        w->MoveNotes(7);
        ExpectSounds(*n, pitch, "and back");

        const QString tokens = w->MakeTavro();
        w->ChangeTavro(tokens);
        fw::Ref<NoteCV> loaded = w->ICV(1);
        ASSERT_TRUE(loaded);
        EXPECT_FALSE(w->ICV(2)) << "the string " << tokens.toStdString() << " holds one note";
        ExpectSounds(*loaded, pitch, "a token string round trip");
        EXPECT_EQ(w->MakeTavro(), tokens);
      }
    }
  }
  EXPECT_EQ(written, 15 * 25 * 2);
}

TEST_F(WrittenPitch, DirectedSpellingKeepsItsPitchInEveryKey) {
  for (int32_t keyN = 0; keyN <= 14; ++keyN) {
    for (int32_t pitch = 37; pitch <= 94; ++pitch) {
      const int32_t pc = pitch % 12;
      if (pc != 1 && pc != 3 && pc != 6 && pc != 8 && pc != 10) continue;  // white keys keep their rows
      for (int32_t dir : {1, -1}) {
        SCOPED_TRACE(testing::Message() << "key " << keyN << ", note " << pitch << ", direction " << dir);
        w->ClearNotes();
        w->keyN = keyN;
        w->keySF = dir;
        w->InScore2(400, pitch, QStringLiteral("9"), QStringLiteral("4"));
        fw::Ref<NoteCV> n = w->ICV(1);
        ASSERT_TRUE(n);
        ExpectWrittenAndClicked(*n, pitch, keyN);
      }
    }
  }
}

}  // namespace
