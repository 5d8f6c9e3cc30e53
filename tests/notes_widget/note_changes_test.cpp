// Every change that a note's own editing makes marks the score changed: a
// drag, a menu choice, Backspace and the second-press delete. A press that
// leaves the note as it stood, or a menu item that changes nothing, marks
// nothing.
#include "note_fixture.h"

namespace {

using namespace notetest;

class NoteChanges : public NoteMenuTest {
 protected:
  void SetUp() override {
    NoteMenuTest::SetUp();
    w->NoteChanged = false;
  }
};

TEST_F(NoteChanges, DragMarksTheScoreChangedAPressInPlaceDoesNot) {
  NoteCV* n = Place(240, 129, 69);
  ClickNote(n);
  EXPECT_EQ(n->Top.get(), 129);
  EXPECT_FALSE(w->NoteChanged) << "the note stands as it stood";

  SetTick(Tick() + 100);
  const QPoint from = At(n);
  mouse->Drag(from, {from + QPoint(30, 0), from + QPoint(64, 6)});
  EXPECT_EQ(n->Left.get(), 304);
  EXPECT_EQ(n->Top.get(), 135);
  EXPECT_TRUE(w->NoteChanged);

  // A rest dragged to the other staff; a rest put back at its height.
  w->NoteChanged = false;
  NoteCV* r = Place(304, 136, 0, QStringLiteral("0"), QStringLiteral("4"));
  ClickNote(r);
  EXPECT_FALSE(w->NoteChanged);
  SetTick(Tick() + 100);
  const QPoint at = At(r);
  mouse->Drag(at, {at + QPoint(0, 40)});
  EXPECT_EQ(r->Top.get(), 172);
  EXPECT_TRUE(w->NoteChanged);

  // A press that only re-derives the pitch under a new key signature is a
  // change too.
  w->NoteChanged = false;
  w->keyN = 3;
  SetTick(Tick() + 100);
  ClickNote(n);  // F row in A major
  EXPECT_EQ(n->noteNo.get(), 66);
  EXPECT_TRUE(w->NoteChanged);
}

TEST_F(NoteChanges, MenuChoicesThatChangeTheNoteMarkTheScore) {
  struct Case {
    const char* item;
    bool changes;
  } cases[] = {
      {"D:ff", true},    {"9:m", false},  // the value it has
      {"B:16音符", true}, {"4:4音符", false},
      {"1:#", true},     {"0:  ", false},
      {"3:n", true},     // no pitch changes, but the natural sign is drawn
      {"0:休符", true},   {"音符/休符変換", true},
      {"nothing", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    NoteCV* n = Place(240, 129, 69);
    w->NoteChanged = false;
    Choose(n, QString::fromUtf8(c.item));
    EXPECT_EQ(w->NoteChanged, c.changes);
    n->Close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(NoteChanges, DeletionsMarkTheScoreChanged) {
  NoteCV* a = Place(240, 129, 69);
  SendKey(a->Widget(), Qt::Key_Backspace, QString(QChar(8)));
  EXPECT_FALSE(w->ICV(1));
  EXPECT_TRUE(w->NoteChanged);

  w->NoteChanged = false;
  NoteCV* b = Place(304, 129, 69);
  const int64_t t = Tick();
  ClickNote(b);
  EXPECT_FALSE(w->NoteChanged);
  SetTick(t + 10);
  mouse->Click(At(b));
  EXPECT_FALSE(w->ICV(1));
  EXPECT_TRUE(w->NoteChanged);

  // Another key, or a note closed by code (clearing the score asks and marks
  // by itself), marks nothing.
  w->NoteChanged = false;
  NoteCV* c = Place(400, 129, 69);
  SendKey(c->Widget(), Qt::Key_A, QStringLiteral("a"));
  EXPECT_FALSE(w->NoteChanged);
  c->Close();
  EXPECT_FALSE(w->NoteChanged);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
