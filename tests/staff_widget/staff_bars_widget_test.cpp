// Bar editing, the note-entry palette and the score canvas's bar menu on the
// real main window: notes are real note controls made by CopyNote, clicks go
// through Qt's mouse routing, the bar menu through the canvas's contextual
// menu flow with a responder in place of the pop-up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <vector>

#include "app/MW.h"
#include "files/ScoreFormat.h"
#include "framework/Framework.h"
#include "notes/NoteCV.h"
#include "staff/Bars.h"
#include "main_window_fixture.h"
#include "test_support.h"

namespace {

// A click through the window system's entry point, in the widget's own
// coordinates.
void ClickWidget(QWidget* target, QPoint pos, Qt::MouseButton b = Qt::LeftButton) {
  static testsupport::SystemMouse mouse;
  mouse.Click(target, pos, b);
}

struct Spot {
  int32_t left, top;
};

class StaffBarsWindow : public testsupport::MainWindowTest {
 protected:
  void SetUp() override {
    OpenWindow();
    w->NoteChanged = false;
  }

  // A quarter note C4 of velocity 9 at a place, with a Top that tells it apart.
  void Note(int32_t left, int32_t top = 117) {
    w->CopyNote(left, top, false, 60, 60, 0, 0, 0, QStringLiteral("9"), QStringLiteral("4"),
                QStringLiteral("C494"));
  }
  void Notes(std::initializer_list<int32_t> lefts) {
    for (int32_t l : lefts) Note(l);
  }
  // The score in index order.
  std::vector<int32_t> Lefts() {
    std::vector<int32_t> out;
    for (int32_t i = 1; auto n = w->ICV(i); ++i) out.push_back(n->Left);
    return out;
  }
  std::vector<Spot> Spots() {
    std::vector<Spot> out;
    for (int32_t i = 1; auto n = w->ICV(i); ++i) out.push_back({n->Left, n->Top});
    return out;
  }
  int32_t Count() { return int32_t(Lefts().size()); }

  // Runs the canvas's contextual menu as a contextual click does and picks
  // the entry of that text; returns the texts that the menu offered.
  std::vector<QString> ChooseFromBarMenu(const QString& text) {
    const QStringList offered =
        testsupport::EntryTexts(testsupport::ChooseFromContextualMenu(*w->MCV(), text, QPoint(100, 100)));
    return {offered.begin(), offered.end()};
  }

};

bool SameSpots(const std::vector<Spot>& a, const std::vector<Spot>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].left != b[i].left || a[i].top != b[i].top) return false;
  return true;
}

using Lefts_ = std::vector<int32_t>;

}  // namespace

// ------------------------------------------------------------ CopyNote

TEST_F(StaffBarsWindow, CopyNoteMakesAVisibleNoteWithExactlyTheseValues) {
  w->CopyNote(333, 99, true, 61, 60, 1, 1, 0, QStringLiteral("B"), QStringLiteral("8"), QStringLiteral("C4#B8"));
  fw::Ref<NoteCV> n = w->ICV(1);
  ASSERT_TRUE(n);
  EXPECT_FALSE(w->ICV(2));
  // The new member's opening values (Left 120, Top 117, "C494") do not
  // overwrite the record, and nothing is snapped or recomputed.
  EXPECT_EQ(n->Left.get(), 333);
  EXPECT_EQ(n->Top.get(), 99);
  EXPECT_TRUE(n->position.get());
  EXPECT_EQ(n->noteNo.get(), 61);
  EXPECT_EQ(n->nline.get(), 60);
  EXPECT_EQ(n->sf.get(), 1);
  EXPECT_EQ(n->sib.get(), 1);
  EXPECT_EQ(n->ks.get(), 0);
  EXPECT_EQ(n->ve.get(), QStringLiteral("B"));
  EXPECT_EQ(n->dr.get(), QStringLiteral("8"));
  EXPECT_EQ(n->note.get(), QStringLiteral("C4#B8"));
  EXPECT_TRUE(n->Visible.get());
  EXPECT_EQ(n->Backdrop.get(), w->uNotePicture(QStringLiteral("8")));
  EXPECT_EQ(n->Width.get(), 15);
  EXPECT_EQ(n->Height.get(), 35);
  EXPECT_FALSE(w->NoteChanged);  // only the bar commands mark the score

  // A rest shows the rest picture of its duration whatever position says.
  w->CopyNote(400, 117, true, 0, 0, 0, 0, 0, QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("0002"));
  w->CopyNote(420, 117, false, 60, 60, 0, 0, 0, QStringLiteral("9"), QStringLiteral("2"), QStringLiteral("C492"));
  EXPECT_EQ(w->ICV(2)->Backdrop.get(), w->rNotePicture(QStringLiteral("2")));
  EXPECT_EQ(w->ICV(3)->Backdrop.get(), w->nNotePicture(QStringLiteral("2")));
  if (w->rNotePicture(QStringLiteral("2")) && w->uNotePicture(QStringLiteral("2"))) {
    EXPECT_NE(w->ICV(2)->Backdrop.get(), w->uNotePicture(QStringLiteral("2")));
    EXPECT_NE(w->ICV(3)->Backdrop.get(), w->uNotePicture(QStringLiteral("2")));
  }
}

TEST_F(StaffBarsWindow, CopyNoteTakesNoteNumberAndTokenFromTheFieldsAlsoOutOfView) {
  // A record whose number and token disagree with its fields (a foreign
  // file), once in the view and once far beyond it, where nothing paints
  // it: both notes hold what nline, sf, ks, ve and dr give.
  for (int32_t left : {333, 9000}) {
    w->CopyNote(left, 132, false, 0, 67, -1, 2, 0, QStringLiteral("7"), QStringLiteral("4"), QStringLiteral("c494"));
    NoteCV* n = nullptr;
    for (int32_t i = 1; auto m = w->ICV(i); ++i) n = m.get();
    ASSERT_TRUE(n);
    EXPECT_EQ(n->noteNo.get(), 66) << left;
    EXPECT_EQ(n->note.get(), QStringLiteral("G4b74")) << left;
  }
  EXPECT_TRUE(w->ICV(2)->VisibleRect().isEmpty());
}

// ------------------------------------------------------------ the bar commands

TEST_F(StaffBarsWindow, BarClearRemovesTheBarOfTheCursorOnly) {
  Notes({407, 408, 500, 551, 552});
  w->preCord[0] = 2;
  w->BarClear();
  EXPECT_EQ(Lefts(), (Lefts_{407, 552}));
  EXPECT_TRUE(w->NoteChanged);
  EXPECT_TRUE(w->ICV(0));  // the template stays
}

TEST_F(StaffBarsWindow, BarDeleteCutsTheBarAndClosesUp) {
  Notes({407, 552, 408, 10000, 551});
  w->preCord[0] = 2;
  w->BarDelete();
  EXPECT_EQ(Lefts(), (Lefts_{407, 408, 9856}));
  EXPECT_TRUE(w->NoteChanged);

  // An empty bar: nothing goes, everything after it moves left.
  w->preCord[0] = 0;
  w->BarDelete();
  EXPECT_EQ(Lefts(), (Lefts_{263, 264, 9712}));
  // The last bar with notes: they go and nothing moves.
  w->preCord[0] = bars::BarOf(9712);
  w->BarDelete();
  EXPECT_EQ(Lefts(), (Lefts_{263, 264}));
}

TEST_F(StaffBarsWindow, BarCopyKeepsTheSourceAndReplacesTheTarget) {
  // Source bar 3 (552..695), target bar 1 (264..407).
  Note(300, 150);  // in the target: replaced
  Note(560, 90);
  Note(560, 90);
  Note(690, 120);
  Note(800, 130);  // bar 4: untouched
  w->preCord[0] = 1;
  w->preCord[1] = 3;
  w->BarCopy();
  const std::vector<Spot> expected{{560, 90}, {560, 90}, {690, 120}, {800, 130}, {272, 90}, {272, 90}, {402, 120}};
  EXPECT_TRUE(SameSpots(Spots(), expected)) << ::testing::PrintToString(Lefts());
  EXPECT_TRUE(w->NoteChanged);
  // The copies carry the source's fields.
  EXPECT_EQ(w->ICV(5)->note.get(), QStringLiteral("C494"));
  EXPECT_EQ(w->ICV(5)->noteNo.get(), 60);
  // The source stays marked: the same bar can be pasted again elsewhere.
  EXPECT_EQ(w->preCord[1], 3);
  w->preCord[0] = 5;
  w->BarCopy();
  EXPECT_EQ(Count(), 10);
  EXPECT_EQ(Lefts().back(), 690 + 288);
}

TEST_F(StaffBarsWindow, BarCopyOntoItselfChangesNothing) {
  Note(410, 100);
  Note(480, 110);
  Note(130, 120);
  const std::vector<Spot> before = Spots();
  fw::Ref<NoteCV> first = w->ICV(1);
  w->preCord[0] = 2;
  w->preCord[1] = 2;
  w->BarCopy();
  EXPECT_TRUE(SameSpots(Spots(), before));
  EXPECT_EQ(w->ICV(1).get(), first.get());  // the same note, not a copy
}

TEST_F(StaffBarsWindow, BarCopyFromAnEmptyBarClearsTheTarget) {
  Notes({130, 300});
  w->preCord[0] = 0;
  w->preCord[1] = 4;
  w->BarCopy();
  EXPECT_EQ(Lefts(), (Lefts_{300}));
}

TEST_F(StaffBarsWindow, BarAddMovesEveryNoteFromTheBarOn) {
  // The first note stands beyond 10224: the notes after it still move.
  Notes({10300, 130, 408, 407, 10224});
  w->preCord[0] = 2;
  w->BarAdd();
  EXPECT_EQ(Lefts(), (Lefts_{10444, 130, 552, 407, 10368}));
  EXPECT_TRUE(w->NoteChanged);
}

// A score holds notes up to the score files' last place (the end of bar 999
// of the score): inserting a bar that would move a note beyond it, in any
// view, does nothing and says why; a note that lands on the last place
// still moves.
TEST_F(StaffBarsWindow, BarAddNeverMovesANoteBeyondTheEndOfTheScore) {
  const int32_t last = scorefile::kLeftMax;
  const struct {
    int32_t offset;          // the view's scroll offset
    int32_t place;           // the place in the score of the note at the end
    bool refused;
  } cases[] = {
      {0, last, true},           // a file's note on the last place
      {0, last - 143, true},     // the start of the last bar
      {0, last - 144, false},    // moves onto the last place
      {1440, last - 100, true},  // the view scrolled: places, not Lefts, count
      {1440, last - 144, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    w->ClearNotes();
    w->MSB()->Value = c.offset;
    Notes({300, c.place - c.offset, 400});
    w->preCord[0] = 0;
    w->NoteChanged = false;
    asked.clear();
    ChooseFromBarMenu(QStringLiteral("4:小節挿入"));
    if (c.refused) {
      EXPECT_EQ(Lefts(), (Lefts_{300, c.place - c.offset, 400}));
      EXPECT_FALSE(w->NoteChanged);
      EXPECT_EQ(asked, std::vector<QString>{QStringLiteral("楽譜の最後の小節に音符があるので、小節を挿入できません。")});
    } else {
      EXPECT_EQ(Lefts(), (Lefts_{444, c.place - c.offset + 144, 544}));
      EXPECT_TRUE(w->NoteChanged);
      EXPECT_TRUE(asked.empty());
    }
  }
  // An insert after the last bar that holds notes moves nothing and is done.
  w->ClearNotes();
  Notes({300, last});
  w->preCord[0] = bars::BarOf(last) + 1;
  asked.clear();
  w->BarAdd();
  EXPECT_EQ(Lefts(), (Lefts_{300, last}));
  EXPECT_TRUE(asked.empty());
}

// A paste into a bar beyond the end of the score (the bar cursor moves on
// past it when a long progression is written) does nothing and says why;
// the last bar of the score takes a paste.
TEST_F(StaffBarsWindow, BarCopyNeverCreatesANoteBeyondTheEndOfTheScore) {
  const int32_t lastBar = bars::BarOf(scorefile::kLeftMax);
  Notes({130, 263});
  w->preCord[1] = 0;
  w->preCord[0] = lastBar + 1;
  w->NoteChanged = false;
  w->EditBar_Action(2);
  EXPECT_EQ(Lefts(), (Lefts_{130, 263}));
  EXPECT_FALSE(w->NoteChanged);
  EXPECT_EQ(asked, std::vector<QString>{QStringLiteral("楽譜の最後より先には、小節をペーストできません。")});

  asked.clear();
  w->preCord[0] = lastBar;
  w->EditBar_Action(2);
  EXPECT_EQ(Lefts(), (Lefts_{130, 263, 130 + lastBar * 144, scorefile::kLeftMax}));
  EXPECT_TRUE(asked.empty());
}

TEST_F(StaffBarsWindow, BarCommandsWorkOnTheBarAsShownInAScrolledView) {
  Notes({130, 300, 1600, 1800});
  w->MSB()->Value = 1440;  // ten bars on
  ASSERT_EQ(Lefts(), (Lefts_{130 - 1440, 300 - 1440, 160, 360}));
  w->preCord[0] = -10;  // the first bar of the score
  w->BarAdd();
  EXPECT_EQ(Lefts(), (Lefts_{130 - 1296, 300 - 1296, 304, 504}));
  w->preCord[0] = 1;  // 264..407 of the view
  w->BarDelete();
  EXPECT_EQ(Lefts(), (Lefts_{130 - 1296, 300 - 1296, 360}));
}

TEST_F(StaffBarsWindow, BarDoubleRepeatsTheScoreAfterItsLastBar) {
  for (int32_t bar = 0; bar < 4; ++bar)
    for (int32_t x : {128, 160, 192, 224}) Note(x + bar * 144);
  w->BarDouble();
  ASSERT_EQ(Count(), 32);
  EXPECT_EQ(w->ICV(17)->Left.get(), 704);
  EXPECT_EQ(w->ICV(32)->Left.get(), 656 + 576);
  EXPECT_TRUE(w->NoteChanged);
  // Again: all 32 notes, sixteen bars.
  w->BarDouble();
  ASSERT_EQ(Count(), 64);
  EXPECT_EQ(w->ICV(33)->Left.get(), 128 + 1152);
  EXPECT_EQ(w->ICV(64)->Left.get(), 1232 + 1152);
}

TEST_F(StaffBarsWindow, BarDoubleNeverCopiesOntoTheLastBar) {
  Notes({136, 168, 200, 232});
  Note(280, 90);
  w->BarDouble();
  EXPECT_EQ(Lefts(), (Lefts_{136, 168, 200, 232, 280, 424, 456, 488, 520, 568}));
  for (int32_t i = 6; i <= 10; ++i) EXPECT_GE(w->ICV(i)->Left.get(), 408) << i;  // bar 2 on
}

TEST_F(StaffBarsWindow, BarDoubleScrollsBackFirstAndLeavesLongScoresAlone) {
  Notes({130, 300});
  w->MSB()->Value = 720;
  w->BarDouble();
  EXPECT_EQ(w->MSB()->Value.get(), 0);
  EXPECT_EQ(Lefts(), (Lefts_{130, 300, 418, 588}));

  // 37 bars do not fit twice on the staff: nothing is copied.
  Note(5304);
  const int32_t before = Count();
  w->BarDouble();
  EXPECT_EQ(Count(), before);
}

TEST_F(StaffBarsWindow, BarDoubleOnAnEmptyScoreReturnsToTheStart) {
  w->MSB()->Value = 1440;
  w->BarDouble();
  EXPECT_EQ(w->MSB()->Value.get(), 0);
  EXPECT_EQ(Count(), 0);
}

// ------------------------------------------------------------ the Edit menu

TEST_F(StaffBarsWindow, EditMenuBarCommandsAndTheirBusyGuard) {
  auto setBusy = [&](int which, bool on) {
    w->noteReading = which == 0 && on;
    w->playflag = which == 1 && on;
    w->repeatflag = which == 2 && on;
  };
  Notes({130, 300, 450});
  w->preCord[0] = 1;
  for (int which = 0; which < 3; ++which) {
    setBusy(which, true);
    for (int32_t i = 0; i <= 6; ++i) EXPECT_FALSE(w->EditBar_Action(i)) << which << " " << i;
    EXPECT_EQ(Lefts(), (Lefts_{130, 300, 450})) << which;
    EXPECT_EQ(w->preCord[1], 0);
    EXPECT_FALSE(w->NoteChanged);
    EXPECT_TRUE(asked.empty());
  }
  setBusy(0, false);
  w->EditBar_Action(1);  // mark bar 1 as the source
  EXPECT_EQ(w->preCord[1], 1);
  w->preCord[0] = 0;
  w->EditBar_Action(2);  // paste bar 1 into bar 0
  EXPECT_EQ(Lefts(), (Lefts_{300, 450, 156}));
  EXPECT_TRUE(w->NoteChanged);
  w->EditBar_Action(4);  // insert at bar 0
  EXPECT_EQ(Lefts(), (Lefts_{444, 594, 300}));
  w->EditBar_Action(0);  // cut bar 0 again
  EXPECT_EQ(Lefts(), (Lefts_{300, 450, 156}));
  w->EditBar_Action(3);  // clear bar 0
  EXPECT_EQ(Lefts(), (Lefts_{300, 450}));
  w->EditBar_Action(5);  // repeat: 450 is in bar 2, so three bars on
  EXPECT_EQ(Lefts(), (Lefts_{300, 450, 732, 882}));
}

// ------------------------------------------------------------ the bar menu

TEST_F(StaffBarsWindow, BarMenuOffersItsEntriesInOrder) {
  const std::vector<QString> expected{
      QStringLiteral("(編集)"),       QStringLiteral("-"),
      QStringLiteral("0:小節カット"), QStringLiteral("1:小節コピー"),
      QStringLiteral("2:小節ペースト"), QStringLiteral("3:小節クリア"),
      QStringLiteral("4:小節挿入"),   QStringLiteral("-"),
      QStringLiteral("5:全音符を2倍にする"), QStringLiteral("6:全音符を削除"),
      QStringLiteral("-"),            QStringLiteral("7:楽譜を開く"),
      QStringLiteral("8:楽譜を保存")};
  EXPECT_EQ(ChooseFromBarMenu(QStringLiteral("(編集)")), expected);
  // The menu is built afresh on every click.
  EXPECT_EQ(ChooseFromBarMenu(QStringLiteral("-")).size(), expected.size());
}

TEST_F(StaffBarsWindow, BarMenuRunsTheBarCommandsAlsoWhileAScorePlays) {
  Notes({130, 300, 450});
  w->playflag = true;
  w->preCord[0] = 1;
  ChooseFromBarMenu(QStringLiteral("(編集)"));
  EXPECT_EQ(Lefts(), (Lefts_{130, 300, 450}));
  EXPECT_FALSE(w->NoteChanged);
  ChooseFromBarMenu(QStringLiteral("1:小節コピー"));
  EXPECT_EQ(w->preCord[1], 1);
  EXPECT_EQ(Lefts(), (Lefts_{130, 300, 450}));
  w->preCord[0] = 2;
  ChooseFromBarMenu(QStringLiteral("2:小節ペースト"));
  EXPECT_EQ(Lefts(), (Lefts_{130, 300, 444}));
  EXPECT_TRUE(w->NoteChanged);
  ChooseFromBarMenu(QStringLiteral("3:小節クリア"));
  EXPECT_EQ(Lefts(), (Lefts_{130, 300}));
  w->preCord[0] = 0;
  ChooseFromBarMenu(QStringLiteral("4:小節挿入"));
  EXPECT_EQ(Lefts(), (Lefts_{274, 444}));
  ChooseFromBarMenu(QStringLiteral("0:小節カット"));
  EXPECT_EQ(Lefts(), (Lefts_{130, 300}));
  ChooseFromBarMenu(QStringLiteral("5:全音符を2倍にする"));
  EXPECT_EQ(Lefts(), (Lefts_{130, 300, 418, 588}));
  // Entries are recognised by their text; an unknown text does nothing.
  auto other = fw::MakeShared<fw::MenuItem>(QStringLiteral("9:なにもしない"));
  EXPECT_TRUE(w->MCV_ContextualMenuAction(w->MCV().get(), other));
  EXPECT_EQ(Count(), 4);
}

TEST_F(StaffBarsWindow, BarMenuDeleteAllAsksWheneverThereAreUnsavedEdits) {
  // A saved score: cleared at once, without a question.
  Notes({130, 300});
  ChooseFromBarMenu(QStringLiteral("6:全音符を削除"));
  EXPECT_EQ(Count(), 0);
  EXPECT_TRUE(asked.empty());

  // After a bar edit the score is unsaved: the menu asks, and a cancel keeps
  // the notes and the mark.
  Notes({130, 300, 450});
  w->preCord[0] = 0;
  w->BarClear();
  ASSERT_TRUE(w->NoteChanged);
  ChooseFromBarMenu(QStringLiteral("6:全音符を削除"));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], QStringLiteral("全音符を削除する前に、変更した楽譜を保存しますか？"));
  EXPECT_EQ(Lefts(), (Lefts_{300, 450}));
  EXPECT_TRUE(w->NoteChanged);

  // Not saved: the notes go; the score is still not reported as saved.
  answer = 1;  // 保存しない
  ChooseFromBarMenu(QStringLiteral("6:全音符を削除"));
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(Count(), 0);
  EXPECT_TRUE(w->NoteChanged);
}

TEST_F(StaffBarsWindow, AContextualClickOnTheStaffOpensTheBarMenu) {
  Notes({130, 300, 450});
  w->preCord[0] = 1;
  fw::Ref<fw::Canvas> mcv = w->MCV();
  ASSERT_TRUE(mcv->Widget()->isVisible());
  bool offered = false;
  fw::SetPopupMenuResponder([&](const fw::Shared<fw::MenuItem>& base) {
    fw::Shared<fw::MenuItem> pick;
    for (int i = 0; i < base->Count(); ++i)
      if (base->Item(i)->Text.get() == QStringLiteral("3:小節クリア")) pick = base->Item(i);
    offered = bool(pick);
    return pick;
  });
  clock.AdvanceTicks(100);
  // Canvas x 164 is in bar 1 (window x 283), where the cursor already is.
  ClickWidget(mcv->Widget(), QPoint(164, 100), Qt::RightButton);
  EXPECT_TRUE(offered);
  EXPECT_EQ(Lefts(), (Lefts_{130, 450}));
}

// ------------------------------------------------------------ the palette

class PaletteWindow : public StaffBarsWindow {
 protected:
  void SetUp() override {
    StaffBarsWindow::SetUp();
    w->NPP()->Visible = true;  // as the start-up step shows it
    QApplication::processEvents();
  }
  void Click(fw::RectControl* c) {
    ASSERT_TRUE(c->Widget()->isVisible()) << c->Name.get().toStdString();
    ClickWidget(c->Widget(), QPoint(c->Width.get() / 2, c->Height.get() / 2));
  }
  // Which note-value buttons look pressed.
  std::vector<int32_t> PressedNBB() {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < 32; ++i)
      if (w->NBB(i)->Value.get()) out.push_back(i);
    return out;
  }
  std::vector<int32_t> PressedVBB() {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < 9; ++i)
      if (w->VBB(i)->Value.get()) out.push_back(i);
    return out;
  }
};

TEST_F(PaletteWindow, StartsWithTheQuarterNoteMezzoAndLegato) {
  EXPECT_EQ(w->preNBB, 4);
  EXPECT_EQ(w->noteSpace, 32);
  EXPECT_EQ(w->preVBB, 4);
  EXPECT_FLOAT_EQ(w->tGT, 0.95f);
  EXPECT_EQ(PressedNBB(), (Lefts_{4}));
  EXPECT_EQ(PressedVBB(), (Lefts_{4}));
  EXPECT_TRUE(w->RBN(2)->Value.get());
  EXPECT_EQ(w->NPP()->Value.get(), 0);
}

TEST_F(PaletteWindow, NoteValueButtonsChooseTheValueAndItsSpacing) {
  struct Case {
    int32_t index, space;
  } cases[] = {{15, 8}, {31, 8}, {0, 48}, {7, 16}, {23, 16}, {16, 48}, {20, 32}, {12, 8}, {4, 32}};
  for (const Case& c : cases) {
    Click(w->NBB(c.index).get());
    EXPECT_EQ(w->preNBB, c.index);
    EXPECT_EQ(w->noteSpace, c.space) << c.index;
    EXPECT_EQ(PressedNBB(), (Lefts_{c.index}));
  }
  // The chosen button again: stays pressed, nothing else changes.
  Click(w->NBB(4).get());
  EXPECT_EQ(PressedNBB(), (Lefts_{4}));
  EXPECT_EQ(w->noteSpace, 32);
}

TEST_F(PaletteWindow, DynamicsButtonsMoveThePressedButton) {
  Click(w->VBB(7).get());
  EXPECT_EQ(w->preVBB, 7);
  EXPECT_EQ(PressedVBB(), (Lefts_{7}));
  Click(w->VBB(7).get());
  EXPECT_EQ(PressedVBB(), (Lefts_{7}));
  Click(w->VBB(0).get());
  EXPECT_EQ(w->preVBB, 0);
  EXPECT_EQ(PressedVBB(), (Lefts_{0}));
}

TEST_F(PaletteWindow, ArticulationSetsTheGateFactor) {
  Click(w->RBN(0).get());
  EXPECT_FLOAT_EQ(w->tGT, 0.75f);
  EXPECT_TRUE(w->RBN(0)->Value.get());
  EXPECT_FALSE(w->RBN(2)->Value.get());
  Click(w->RBN(1).get());
  EXPECT_FLOAT_EQ(w->tGT, 0.85f);
  Click(w->RBN(2).get());
  EXPECT_FLOAT_EQ(w->tGT, 0.95f);
  EXPECT_FALSE(w->RBN(1)->Value.get());
}

TEST_F(PaletteWindow, PageButtonsSwitchThePanel) {
  Click(w->ChangeBB(1).get());
  EXPECT_EQ(w->NPP()->Value.get(), 1);
  EXPECT_FALSE(w->ChangeBB(0)->Value.get());
  EXPECT_TRUE(w->ChangeBB(1)->Value.get());
  Click(w->ChangeBB(1).get());
  EXPECT_EQ(w->NPP()->Value.get(), 1);
  EXPECT_TRUE(w->ChangeBB(1)->Value.get());
  Click(w->ChangeBB(0).get());
  EXPECT_EQ(w->NPP()->Value.get(), 0);
  EXPECT_TRUE(w->ChangeBB(0)->Value.get());
  EXPECT_FALSE(w->ChangeBB(1)->Value.get());
}

TEST_F(PaletteWindow, BusyFlagsHoldNoteValueAndArticulationOnly) {
  for (int which = 0; which < 3; ++which) {
    w->noteReading = which == 0;
    w->playflag = which == 1;
    w->repeatflag = which == 2;
    Click(w->NBB(12).get());
    EXPECT_EQ(w->preNBB, 4) << which;
    EXPECT_EQ(w->noteSpace, 32) << which;
    EXPECT_EQ(PressedNBB(), (Lefts_{4})) << which;
    Click(w->RBN(0).get());
    EXPECT_TRUE(w->RBN(2)->Value.get()) << which;
    EXPECT_FALSE(w->RBN(0)->Value.get()) << which;
    EXPECT_FLOAT_EQ(w->tGT, 0.95f) << which;
  }
  // Dynamics and the page switch still work.
  Click(w->VBB(8).get());
  EXPECT_EQ(w->preVBB, 8);
  EXPECT_EQ(PressedVBB(), (Lefts_{8}));
  Click(w->ChangeBB(1).get());
  EXPECT_EQ(w->NPP()->Value.get(), 1);
}
