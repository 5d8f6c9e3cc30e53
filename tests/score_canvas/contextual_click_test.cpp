// The contextual click on the real window: a right-click or a Control-click
// opens the menu of what it hits and is never a press: it writes, deletes,
// drags and presses nothing, and is never the second press of a
// double-click.
#include "score_canvas_fixture.h"

namespace {

using sctest::ScoreCanvasWindow;

class ContextualClick : public ScoreCanvasWindow {
 protected:
  // The contextual clicks: the right button, and Control with the left one.
  struct Kind {
    Qt::MouseButton button;
    Qt::KeyboardModifiers mods;
    const char* name;
  };
  static constexpr Kind kKinds[] = {{Qt::RightButton, Qt::NoModifier, "right-click"},
                                    {Qt::LeftButton, Qt::ControlModifier, "Control-click"}};
  void ContextClick(QPoint at, const Kind& k) { mouse_.Click(w().Body(), at, k.button, k.mods); }
};

TEST_F(ContextualClick, AClickThenAContextualClickWithinTheDoubleClickTimeWritesNothingAndOpensTheBarMenu) {
  const QPoint first(300, 120), second(340, 150);
  // Two plain clicks that close together write a note...
  mouse_.Click(w().Body(), first);
  SetTick(Tick() + 10);
  mouse_.Soon();
  mouse_.Click(w().Body(), first);
  ASSERT_EQ(NoteCount(), 1);
  w().ICV(1)->Close();
  QApplication::processEvents();

  // ...a click and a contextual click as close write nothing.
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    SetTick(Tick() + 600);
    menus_.clear();
    mouse_.Click(w().Body(), first);
    const std::vector<int32_t> point = w().preNote;
    const int32_t bar = w().preCord[0];
    SetTick(Tick() + 10);
    mouse_.Soon();
    ContextClick(second, k);
    EXPECT_EQ(NoteCount(), 0);
    ASSERT_EQ(menus_.size(), 1u);
    EXPECT_EQ(menus_[0].front(), sctest::kBarMenuTitle);
    // The canvas's MouseDown did not run for it: the insertion point and
    // the bar cursor are the first click's.
    EXPECT_EQ(w().preNote, point);
    EXPECT_EQ(w().preCord[0], bar);
  }
}

TEST_F(ContextualClick, AControlClickOpensTheMenuOfTheStaffANoteTheSignaturesAndThePatternCanvas) {
  NoteCV* n = Note(400, 100);
  w().NPP()->Value = 1;  // the chord page, where the pattern canvas is
  QApplication::processEvents();
  ASSERT_TRUE(w().PatCV()->IsShown());
  const struct {
    const char* what;
    QPoint at;
    QString first;  // the menu's first entry
  } targets[] = {
      {"staff", QPoint(700, 200), sctest::kBarMenuTitle},
      {"note", Centre(*n), QStringLiteral("音量の変更")},
      {"key signature", Centre(*w().KCV()), staff::KeyMenuTexts().front()},
      {"time signature", Centre(*w().TCV()), staff::TimeMenuTexts().front()},
      {"pattern canvas", Centre(*w().PatCV()), sctest::kPatternMenuTitle},
  };
  const Kind& control = kKinds[1];
  for (const auto& t : targets) {
    SCOPED_TRACE(t.what);
    menus_.clear();
    w().preNote = {555, 66};
    ContextClick(t.at, control);
    ASSERT_EQ(menus_.size(), 1u);
    EXPECT_EQ(menus_[0].front(), t.first);
    EXPECT_EQ(w().preNote, (std::vector<int32_t>{555, 66})) << "a MouseDown ran";
  }
  EXPECT_EQ(NoteCount(), 1);
  EXPECT_EQ(n->Left.get(), 400);
  EXPECT_EQ(n->Top.get(), 100);
}

TEST_F(ContextualClick, OnANoteItOpensTheNotesMenuAndNeitherPressesDragsNorDeletesIt) {
  NoteCV* n = Note(400, 100);
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    // A plain press on the note, and soon after (within the note's own
    // double press) the contextual click.
    SetTick(Tick() + 600);
    mouse_.Click(w().Body(), Centre(*n));
    ASSERT_EQ(NoteCount(), 1);
    const int32_t pressedAt = n->doubleCT;
    const int32_t left = n->Left, top = n->Top;  // as the drop left it
    w().preNote = {555, 66};
    menus_.clear();
    SetTick(Tick() + 10);
    mouse_.Soon();
    const QPoint at = Centre(*n);
    mouse_.Press(w().Body(), at, k.button, k.mods);
    mouse_.Move(w().Body(), at + QPoint(40, 30), k.mods);
    mouse_.Release(w().Body(), at + QPoint(40, 30), k.button, k.mods);
    ASSERT_EQ(NoteCount(), 1) << "the note was deleted";
    ASSERT_EQ(menus_.size(), 1u);
    EXPECT_EQ(menus_[0].front(), QStringLiteral("音量の変更"));
    EXPECT_EQ(n->doubleCT.get(), pressedAt) << "the note's MouseDown ran";
    EXPECT_EQ(w().preNote, (std::vector<int32_t>{555, 66}));
    EXPECT_EQ(n->Left.get(), left);
    EXPECT_EQ(n->Top.get(), top);
  }
}

}  // namespace
