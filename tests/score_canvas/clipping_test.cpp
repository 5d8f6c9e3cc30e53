// Notes live inside the score canvas: after the view scrolls or the score
// repeats, a note outside the canvas is neither drawn nor reached by the
// pointer (hover, press, contextual click), on the real window.
#include "score_canvas_fixture.h"

namespace {

using sctest::ScoreCanvasWindow;

// Whether two pictures of the body agree over a rectangle.
bool SameOver(const QImage& a, const QImage& b, const QRect& r) {
  return a.copy(r) == b.copy(r);
}

class ScoreCanvasClipping : public ScoreCanvasWindow {
 protected:
  QRect Canvas() { return QRect(w().MCV()->Left, w().MCV()->Top, w().MCV()->Width, w().MCV()->Height); }
};

TEST_F(ScoreCanvasClipping, AfterOneClickOnTheScrollArrowNoNoteShowsOrAnswersOutsideTheCanvas) {
  const QImage empty = Body();
  // A's first bar lies over the key signature once the view moves a bar on;
  // B stays inside the canvas.
  NoteCV* a = Note(230, 130);
  NoteCV* b = Note(400, 100);
  const QRect left(0, 0, Canvas().left(), 670);  // the staff head and the frame
  ASSERT_FALSE(SameOver(empty, Body(), QRect(a->Left, a->Top, a->Width, a->Height))) << "a note draws itself";

  ClickScrollArrow();
  ASSERT_EQ(w().MSB()->Value.get(), 144);
  ASSERT_EQ(a->Left.get(), 86);
  const QRect over(a->Left, a->Top, a->Width, a->Height);
  ASSERT_TRUE(QRect(w().KCV()->Left, w().KCV()->Top, w().KCV()->Width, w().KCV()->Height).contains(over));
  EXPECT_TRUE(SameOver(empty, Body(), left)) << "a note is drawn outside the canvas";

  // Hover, press and contextual click over the hidden note reach the key
  // signature, never the note.
  w().selectNNum = -7;
  w().preNote[0] = 555;
  const QPoint at = Centre(*a);
  mouse_.Move(w().Body(), at);
  mouse_.Press(w().Body(), at);
  mouse_.Move(w().Body(), at + QPoint(30, 0));
  mouse_.Release(w().Body(), at + QPoint(30, 0));
  EXPECT_TRUE(HeardOn(1).empty()) << "the hidden note sounded";
  EXPECT_EQ(a->Left.get(), 86) << "the hidden note was dragged";
  EXPECT_EQ(w().selectNNum, -7);
  EXPECT_EQ(w().preNote[0], 555);
  mouse_.Click(w().Body(), at, Qt::RightButton);
  ASSERT_EQ(menus_.size(), 1u);
  EXPECT_EQ(menus_[0].front(), staff::KeyMenuTexts().front());
  EXPECT_EQ(w().selectNNum, -7) << "the hidden note's menu was built";

  // The note inside the canvas still sounds under the pointer and opens
  // its own menu.
  mouse_.Move(w().Body(), Centre(*b));
  EXPECT_EQ(HeardOn(1).size(), 1u);
  mouse_.Click(w().Body(), Centre(*b), Qt::RightButton);
  ASSERT_EQ(menus_.size(), 2u);
  EXPECT_EQ(menus_[1].front(), QStringLiteral("音量の変更"));
}

TEST_F(ScoreCanvasClipping, AfterARepeatOfTheScoreNoCopySpillsOverTheScoreListOrTheTuningPanel) {
  const QImage empty = Body();
  // Six bars of notes from the first bar to the last visible one.
  for (int32_t left = 136; left < 980; left += 48) Note(left, left % 96 == 40 ? 130 : 180);
  const int written = NoteCount();
  fw::SetPopupMenuResponder([&](const fw::Shared<fw::MenuItem>& base) {
    for (int i = 0; i < base->Count(); ++i)
      if (base->Item(i)->Text.get() == QStringLiteral("5:全音符を2倍にする")) return base->Item(i);
    return fw::Shared<fw::MenuItem>();
  });
  mouse_.Click(w().Body(), QPoint(500, 230), Qt::RightButton);
  fw::SetPopupMenuResponder(nullptr);
  ASSERT_EQ(NoteCount(), 2 * written);

  // Copies lie right of the canvas, over the score list.
  const QRect canvas = Canvas();
  const QRect list(w().LB0()->Left, w().LB0()->Top, w().LB0()->Width, w().LB0()->Height);
  NoteCV* overList = nullptr;
  int outside = 0;
  for (int32_t i = 1; auto n = w().ICV(i); ++i) {
    const QRect r(n->Left, n->Top, n->Width, n->Height);
    if (!canvas.intersects(r)) ++outside;
    if (list.contains(r)) overList = n.get();
  }
  EXPECT_GT(outside, 0);
  ASSERT_NE(overList, nullptr);
  const QRect right(canvas.right() + 1, canvas.top(), 1580 - canvas.right() - 1, 310);
  EXPECT_TRUE(SameOver(empty, Body(), right)) << "a note is drawn over the score list or the tuning panel";

  // The copy over the list neither sounds nor takes a press.
  w().selectNNum = -7;
  const int32_t was = overList->Left;
  const QPoint at = Centre(*overList);
  mouse_.Move(w().Body(), at);
  mouse_.Press(w().Body(), at);
  mouse_.Move(w().Body(), at + QPoint(20, 20));
  mouse_.Release(w().Body(), at + QPoint(20, 20));
  EXPECT_TRUE(HeardOn(1).empty());
  EXPECT_EQ(overList->Left.get(), was);
  EXPECT_EQ(w().selectNNum, -7);
}

}  // namespace
