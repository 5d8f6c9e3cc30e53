// Note entry, note token strings and clearing the score on the real main
// window: clicks on the score canvas go through Qt's mouse routing with the
// manual clock in place of the tick counter; the confirmation dialogs are
// answered by a responder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <vector>

#include "app/MW.h"
#include "app/Pictures.h"
#include "framework/Framework.h"
#include "notes/NoteCV.h"
#include "main_window_fixture.h"
#include "test_support.h"

namespace {

class StaffPlaceWindow : public testsupport::MainWindowTest {
 protected:
  void BeforeBuild(MW_MW&) override {
    fw::SetMessageDialogResponder([this](const fw::MessageDialog& d) {
      asked.push_back(d.Message);
      explanation = d.Explanation;
      actionCaption = d.ActionButton.Caption;
      cancelShown = d.CancelButton.Visible;
      icon = d.Icon;
      return answer;
    });
  }
  void SetUp() override {
    OpenWindow();
    // The palette's starting choice: a quarter note, dynamics m, 32 px.
    w->preNBB = 4;
    w->preVBB = 4;
    w->noteSpace = 32;
    w->keyN = 0;
    w->NoteChanged = false;
  }

  // A press and release at a point of the score canvas, through the window
  // system's entry point (so the modifiers reach the keyboard state too).
  void Click(int32_t x, int32_t y, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    mouse.Click(w->MCV()->Widget(), QPoint(x, y), Qt::LeftButton, mods);
  }
  // A press delivered to the canvas itself, also where a note covers the
  // point.
  void PressCanvas(int32_t x, int32_t y) {
    QWidget* canvas = w->MCV()->Widget();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), canvas->mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x, y), canvas->mapToGlobal(QPointF(x, y)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &release);
  }

  testsupport::SystemMouse mouse;
  QString explanation, actionCaption;
  bool cancelShown = false;
  int icon = -2;
};

// --- The double-click on the score canvas ---------------------------------------

TEST_F(StaffPlaceWindow, DoubleClickWritesTheChosenNoteAtTheSnappedPlace) {
  // Canvas point (148, 102) is window (264, 144): bar 1, row C4.
  Click(148, 102);
  EXPECT_EQ(NoteCount(), 0);
  EXPECT_EQ(w->preNote[0], 264);
  EXPECT_EQ(w->preNote[1], 144);
  EXPECT_EQ(w->preCord[0], 1);
  EXPECT_EQ(w->dCT, int32_t(fw::Ticks()));
  EXPECT_FALSE(w->NoteChanged);  // a click that writes nothing changes nothing of the score

  clock.AdvanceTicks(24);
  Click(149, 103);
  ASSERT_EQ(NoteCount(), 1);
  fw::Ref<NoteCV> n = w->ICV(1);
  EXPECT_EQ(n->Left, 264);
  EXPECT_EQ(n->Top, 144);
  EXPECT_EQ(n->nline, 60);
  EXPECT_EQ(n->noteNo, 60);
  EXPECT_EQ(n->ks, 0);
  EXPECT_EQ(n->note, QStringLiteral("C494"));
  EXPECT_FALSE(n->position);
  EXPECT_EQ(n->Backdrop.get(), Picturen4());
  EXPECT_TRUE(n->Visible);
  EXPECT_EQ(w->preNote[0], 296);
  EXPECT_EQ(w->preNote[1], 144);
  EXPECT_TRUE(w->NoteChanged);
}

TEST_F(StaffPlaceWindow, DoubleClickTakesValueDynamicsAndSpacingFromThePalette) {
  w->preNBB = 2;  // half note
  w->preVBB = 0;  // ppp, code 3
  w->noteSpace = 48;
  Click(148, 60);  // row 102, C6: the u glyphs of the pointer bands
  clock.AdvanceTicks(12);
  Click(148, 60);
  ASSERT_EQ(NoteCount(), 1);
  fw::Ref<NoteCV> n = w->ICV(1);
  EXPECT_EQ(n->Top, 102);
  EXPECT_EQ(n->dr, QStringLiteral("2"));
  EXPECT_EQ(n->ve, QStringLiteral("3"));
  EXPECT_TRUE(n->position);
  EXPECT_EQ(n->Backdrop.get(), Pictureu2());
  EXPECT_EQ(n->note, QStringLiteral("C632"));
  EXPECT_EQ(w->preNote[0], 264 + 48);
}

TEST_F(StaffPlaceWindow, ClickTooLateWritesNothingAndRestartsTheWindow) {
  Click(148, 102);
  const int32_t first = w->dCT;
  clock.AdvanceTicks(25);
  Click(148, 102);
  EXPECT_EQ(NoteCount(), 0);
  EXPECT_EQ(w->dCT, first + 25);
  clock.AdvanceTicks(10);
  Click(148, 102);
  EXPECT_EQ(NoteCount(), 1);
}

TEST_F(StaffPlaceWindow, EveryClickWithinTheWindowWritesAndMeetsTheNoteBefore) {
  PressCanvas(148, 102);
  clock.AdvanceTicks(10);
  PressCanvas(148, 102);
  clock.AdvanceTicks(10);
  PressCanvas(148, 102);
  ASSERT_EQ(NoteCount(), 2);
  EXPECT_EQ(w->ICV(1)->Top, 144);
  EXPECT_EQ(w->ICV(2)->Top, 150);  // two rows lower
  EXPECT_EQ(w->ICV(2)->Left, 264);
}

TEST_F(StaffPlaceWindow, DoubleClickUnderTheKeySignatureAndAtTheBarLines) {
  w->keyN = 1;
  Click(148, 93);  // row 135, F
  clock.AdvanceTicks(5);
  Click(148, 93);
  ASSERT_EQ(NoteCount(), 1);
  EXPECT_EQ(w->ICV(1)->ks, 1);
  EXPECT_EQ(w->ICV(1)->noteNo, 66);
  EXPECT_EQ(w->ICV(1)->note, QStringLiteral("F4#94"));

  // Snapped Lefts 248 and 976 (canvas x 132 and 860).
  struct Case {
    int32_t x, left;
  } cases[] = {{132, 240}, {140, 264}, {860, 960}};
  for (const Case& c : cases) {
    clock.AdvanceTicks(100);
    PressCanvas(c.x, 30);
    clock.AdvanceTicks(1);
    PressCanvas(c.x, 30);
    fw::Ref<NoteCV> last = w->ICV(NoteCount());
    EXPECT_EQ(last->Left, c.left) << c.x;
  }
}

TEST_F(StaffPlaceWindow, DoubleClickWritesARestOfTheChosenValue) {
  w->preNBB = 20;
  w->noteSpace = 48;
  Click(148, 102);
  clock.AdvanceTicks(3);
  Click(148, 102);
  ASSERT_EQ(NoteCount(), 1);
  fw::Ref<NoteCV> r = w->ICV(1);
  EXPECT_EQ(r->Top, 136);
  EXPECT_EQ(r->ve, QStringLiteral("0"));
  EXPECT_EQ(r->dr, QStringLiteral("4"));
  EXPECT_EQ(r->noteNo, 0);
  EXPECT_EQ(r->note, QStringLiteral("0004"));
  EXPECT_EQ(r->Backdrop.get(), Picturer4());
  EXPECT_EQ(w->preNote[0], 264 + 48);
  // A second rest at the same place goes 18 px lower, a third to 172.
  clock.AdvanceTicks(3);
  PressCanvas(148, 102);
  clock.AdvanceTicks(3);
  PressCanvas(148, 102);
  EXPECT_EQ(w->ICV(2)->Top, 154);
  EXPECT_EQ(w->ICV(3)->Top, 172);
}

// Rests written on one place go 18 px lower each, but never below the last
// rest place above the lowest row (208): further rests stand on the rest
// there, inside the score canvas, where the pointer still reaches them.
TEST_F(StaffPlaceWindow, RestsWrittenOnOnePlaceStayOnTheStaff) {
  w->preNBB = 20;
  const struct {
    int32_t y;  // canvas y of the clicks
    std::vector<int32_t> tops;
  } cases[] = {
      {130, {172, 190, 208, 208, 208}},       // the lower staff
      {102, {136, 154, 172, 190, 208, 208}},  // the upper staff
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    w->ClearNotes();
    clock.AdvanceTicks(100);
    PressCanvas(148, c.y);  // starts the double-click; every later press writes
    for (size_t i = 0; i < c.tops.size(); ++i) {
      clock.AdvanceTicks(3);
      PressCanvas(148, c.y);
    }
    ASSERT_EQ(NoteCount(), int(c.tops.size()));
    for (size_t i = 0; i < c.tops.size(); ++i) {
      fw::Ref<NoteCV> r = w->ICV(int32_t(i) + 1);
      EXPECT_EQ(r->Top, c.tops[i]) << i;
      EXPECT_EQ(r->Left, 264) << i;
      EXPECT_EQ(r->VisibleRect(), QRect(0, 0, r->Width, r->Height)) << i << ": the canvas cuts it off";
    }
  }
  // A press on the lowest of them reaches the last rest written.
  const int32_t last = NoteCount();
  EXPECT_EQ(w->Body()->childAt(QPoint(264 + 7, 208 + 17)), w->ICV(last)->Widget());
}

// Short rests written from the piano in input mode: the insertion point
// moves on by 8 px, the bar-line table puts every rest back on 240, and each
// key press meets the rests before it.
TEST_F(StaffPlaceWindow, ShortRestsFromThePianoStayOnTheStaff) {
  w->RBT(1)->Value = true;  // input mode: the piano writes
  w->preNBB = 28;           // the shortest rest, 8 px on
  w->noteSpace = 8;
  w->preNote = {240, 144};
  testsupport::SystemMouse mouse;
  QWidget* body = w->Body();
  const QPoint c3 = body->mapFromGlobal(w->PianoCV()->Widget()->mapToGlobal(QPoint(33 * 7 + 17, 150)));
  const std::vector<int32_t> tops = {172, 190, 208, 208, 208, 208};
  for (size_t i = 0; i < tops.size(); ++i) {
    clock.AdvanceTicks(100);
    mouse.Click(body, c3);
  }
  ASSERT_EQ(NoteCount(), int(tops.size()));
  for (size_t i = 0; i < tops.size(); ++i) {
    fw::Ref<NoteCV> r = w->ICV(int32_t(i) + 1);
    EXPECT_EQ(r->ve, QStringLiteral("0")) << i;
    EXPECT_EQ(r->Left, 240) << i;
    EXPECT_EQ(r->Top, tops[i]) << i;
  }
}

TEST_F(StaffPlaceWindow, BusyFlagsAndModifierKeysMakeAClickDoNothing) {
  enum What { Play, Repeat, Reading, Shift, Option, Control };
  for (What what : {Play, Repeat, Reading, Shift, Option, Control}) {
    SCOPED_TRACE(int(what));
    w->preNote = {500, 99};
    w->preCord[0] = 4;
    w->dCT = int32_t(fw::Ticks());  // a click now would write
    const int32_t dct = w->dCT;
    w->playflag = what == Play;
    w->repeatflag = what == Repeat;
    w->noteReading = what == Reading;
    if (what == Control) fw::Keyboard::SetKeyDown(59, true);
    const Qt::KeyboardModifiers mods = what == Shift    ? Qt::ShiftModifier
                                       : what == Option ? Qt::AltModifier
                                                        : Qt::NoModifier;
    Click(148, 102, mods);
    fw::Keyboard::SetKeyDown(59, false);
    EXPECT_EQ(NoteCount(), 0);
    EXPECT_EQ(w->preNote[0], 500);
    EXPECT_EQ(w->preNote[1], 99);
    EXPECT_EQ(w->preCord[0], 4);
    EXPECT_EQ(w->dCT, dct);
    EXPECT_FALSE(w->NoteChanged);
  }
}

// --- Entry at the insertion point --------------------------------------------------

TEST_F(StaffPlaceWindow, InScoreWritesAtTheInsertionPointAndAdvancesIt) {
  w->preNote = {136, 117};
  w->InScore(60, 0);
  ASSERT_EQ(NoteCount(), 1);
  EXPECT_EQ(w->ICV(1)->Left, 136);
  EXPECT_EQ(w->ICV(1)->Top, 144);
  EXPECT_EQ(w->ICV(1)->note, QStringLiteral("C494"));
  EXPECT_EQ(w->preNote[0], 168);
  EXPECT_EQ(w->preNote[1], 144);
  EXPECT_TRUE(w->NoteChanged);

  // A note always advances 32 px, whatever the value's spacing.
  w->noteSpace = 8;
  w->InScore(62, 0);
  EXPECT_EQ(w->ICV(2)->Left, 168);
  EXPECT_EQ(w->preNote[0], 200);
  // A rest advances by the spacing.
  w->preNBB = 20;
  w->noteSpace = 48;
  w->InScore(64, 0);
  EXPECT_EQ(w->ICV(3)->Left, 200);
  EXPECT_EQ(w->ICV(3)->Top, 136);
  EXPECT_EQ(w->ICV(3)->nline, 64);
  EXPECT_EQ(w->ICV(3)->ve, QStringLiteral("0"));
  // Its token names it from the row it keeps.
  EXPECT_EQ(w->ICV(3)->note, QStringLiteral("E404"));
  EXPECT_EQ(w->preNote[0], 248);
  // The next note falls on the bar line and moves back into bar 0.
  w->preNBB = 4;
  w->InScore(65, 0);
  EXPECT_EQ(w->ICV(4)->Left, 240);
  EXPECT_EQ(w->preNote[0], 272);
  // Beyond the page it is written on the last slot.
  w->preNote[0] = 992;
  w->InScore(67, 0);
  EXPECT_EQ(w->ICV(5)->Left, 960);
}

TEST_F(StaffPlaceWindow, InScoreSpellsAgainstTheKeySignature) {
  struct Case {
    int32_t keyN, note, accidental;
    int32_t top, sib, sf, ks, noteNo;
    const char* name;
  } cases[] = {
      {1, 65, 0, 135, 3, -1, 1, 65, "F4"},
      {1, 65, 1, 135, 0, 0, 1, 66, "F4#"},
      {0, 71, 2, 126, 2, -1, 0, 70, "B4b"},
      // G flat in A major: the key's own F sharp on the F row, no sign.
      {3, 67, 2, 135, 0, 0, 1, 66, "F4#"},
      // D sharp in D flat major: the key's E flat on the E row.
      {12, 62, 1, 138, 0, 0, -1, 63, "D4#"},
  };
  int32_t i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w->keyN = c.keyN;
    w->preNote[0] = 136 + 144 * i;  // one bar each, no collision
    w->InScore(c.note, c.accidental);
    fw::Ref<NoteCV> n = w->ICV(++i);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->Top, c.top);
    EXPECT_EQ(n->sib, c.sib);
    EXPECT_EQ(n->sf, c.sf);
    EXPECT_EQ(n->ks, c.ks);
    EXPECT_EQ(n->noteNo, c.noteNo);
    const QString token = n->note;
    EXPECT_TRUE(token.startsWith(QString::fromUtf8(c.name))) << token.toStdString();
  }
}

TEST_F(StaffPlaceWindow, PositionedEntriesLeaveTheInsertionPoint) {
  w->preNote = {300, 120};
  w->keyN = 2;
  w->InScore1(400, 66, QStringLiteral("9"), QStringLiteral("4"));
  fw::Ref<NoteCV> n = w->ICV(1);
  EXPECT_EQ(n->Left, 400);
  EXPECT_EQ(n->Top, 135);
  EXPECT_EQ(n->nline, 65);
  EXPECT_EQ(n->sib, 1);
  EXPECT_EQ(n->noteNo, 66);
  EXPECT_EQ(n->note, QStringLiteral("F4#94"));

  w->keyN = 0;
  w->InScore1(400, 61, QStringLiteral("0"), QStringLiteral("8"));
  fw::Ref<NoteCV> r = w->ICV(2);
  EXPECT_EQ(r->Left, 408);
  EXPECT_EQ(r->Top, 136);
  EXPECT_EQ(r->nline, 60);
  EXPECT_EQ(r->sib, 0);
  // Its note number and token come from the row it keeps, C4.
  EXPECT_EQ(r->noteNo, 60);
  EXPECT_EQ(r->note, QStringLiteral("C408"));
  EXPECT_EQ(r->Backdrop.get(), Picturer8());

  // The same call twice: two notes at one place (no shift).
  w->InScore1(552, 60, QStringLiteral("9"), QStringLiteral("4"));
  w->InScore1(552, 60, QStringLiteral("9"), QStringLiteral("4"));
  EXPECT_EQ(w->ICV(3)->Top, w->ICV(4)->Top);

  w->keySF = -1;
  w->InScore2(700, 61, QStringLiteral("9"), QStringLiteral("4"));
  fw::Ref<NoteCV> v = w->ICV(5);
  EXPECT_EQ(v->nline, 62);
  EXPECT_EQ(v->sf, -1);
  EXPECT_EQ(v->Top, 141);
  EXPECT_EQ(v->note, QStringLiteral("D4b94"));

  EXPECT_EQ(w->preNote[0], 300);
  EXPECT_EQ(w->preNote[1], 120);
  EXPECT_TRUE(w->NoteChanged);
}

TEST_F(StaffPlaceWindow, NoteEntryCheckMarksAShortEditedScoreChanged) {
  w->InScore(60, 0);
  w->NoteChanged = false;  // as if saved
  w->InScore(62, 0);
  w->noteChangedCheck();
  EXPECT_TRUE(w->NoteChanged);
  EXPECT_EQ(NoteCount(), 2);
}

// --- Note token strings ----------------------------------------------------------------

TEST_F(StaffPlaceWindow, TokenStringLoadsAndWritesBack) {
  w->keyN = 5;
  w->preNote = {700, 150};
  w->InScore(60, 0);  // replaced by the load
  w->ChangeTavro(QStringLiteral("C498 D4b98 E4b98"));
  ASSERT_EQ(NoteCount(), 3);
  EXPECT_EQ(w->keyN, 0);
  EXPECT_EQ(w->ICV(1)->Left, 128);
  EXPECT_EQ(w->ICV(2)->Left, 160);
  EXPECT_EQ(w->ICV(3)->Left, 192);
  EXPECT_EQ(w->ICV(2)->Top, 141);
  EXPECT_EQ(w->ICV(2)->noteNo, 61);
  EXPECT_EQ(w->ICV(2)->sib, 2);
  EXPECT_EQ(w->ICV(1)->Backdrop.get(), Picturen8());
  EXPECT_TRUE(w->ICV(3)->Visible);
  EXPECT_EQ(w->preNote[0], 224);
  EXPECT_EQ(w->preNote[1], 144);  // the row of the note written before
  EXPECT_EQ(w->preCord[0], 0);

  const QString back = w->MakeTavro();
  EXPECT_EQ(back, QStringLiteral("C498 D4b98 E4b98 "));

  // Written back by time, not by index.
  w->ICV(1)->Left = 300;
  EXPECT_EQ(w->MakeTavro(), QStringLiteral("D4b98 E4b98 C498 "));
}

TEST_F(StaffPlaceWindow, WrittenTokenStringLoadsBackAsTheSameScore) {
  // Notes, sharps, flats, rests and more than a bar; the string as written
  // ends in a blank.
  w->ChangeTavro(QStringLiteral("C498 D4b98 0008 F4#9B A3b70 G5D2 0004 B2b91 C6F4"));
  auto snapshot = [this] {
    std::vector<std::vector<QString>> out;
    for (int32_t i = 1; auto n = w->ICV(i); ++i) {
      n->Refresh();
      out.push_back({QString::number(n->Left), QString::number(n->Top), QString::number(n->nline),
                     QString::number(n->sf), QString::number(n->sib), QString::number(n->ks),
                     QString::number(n->noteNo), n->ve, n->dr, n->note, QString::number(n->position),
                     QString::number(quintptr(n->Backdrop.get().get()))});
    }
    return out;
  };
  const auto before = snapshot();
  ASSERT_EQ(before.size(), 9u);
  const QString written = w->MakeTavro();
  ASSERT_TRUE(written.endsWith(QLatin1Char(' ')));
  w->ChangeTavro(written);
  EXPECT_EQ(NoteCount(), 9) << "no empty note from the trailing blank";
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(w->MakeTavro(), written);
  EXPECT_EQ(w->preNote[0], w->ICV(9)->Left + 32);

  // Blanks doubled, leading or trailing load no note either: the tokens
  // keep their places four to a bar.
  w->ChangeTavro(QStringLiteral("  C498  D498 E498 F498 G498   "));
  ASSERT_EQ(NoteCount(), 5);
  EXPECT_EQ(w->ICV(5)->Left, 272);
  for (int32_t i = 1; i <= 5; ++i) EXPECT_GE(w->ICV(i)->Top, 60) << i;
}

TEST_F(StaffPlaceWindow, TokenStringWithRestsAndTheTokenLimit) {
  w->NoteChanged = false;
  w->ChangeTavro(QStringLiteral("C592 0008 C598"));
  EXPECT_TRUE(w->NoteChanged);  // the score was rewritten
  ASSERT_EQ(NoteCount(), 3);
  EXPECT_EQ(w->ICV(1)->Top, 123);
  EXPECT_EQ(w->ICV(2)->Top, 136);
  EXPECT_EQ(w->ICV(2)->noteNo, 60);
  EXPECT_EQ(w->ICV(2)->Backdrop.get(), Picturer8());

  QStringList many;
  for (int i = 0; i < 200; ++i) many << QStringLiteral("C498");
  w->ChangeTavro(many.join(' '));
  EXPECT_EQ(NoteCount(), 192);
  EXPECT_EQ(w->ICV(192)->Left, 6992);
  EXPECT_EQ(w->preNote[0], 7024);
}

TEST_F(StaffPlaceWindow, EmptyTokenStringLeavesTheInsertionPointAtTheStart) {
  w->preNote[0] = 500;
  w->InScore(60, 0);
  w->ChangeTavro(QString());
  EXPECT_EQ(NoteCount(), 0);
  EXPECT_EQ(w->preNote[0], 136);
  EXPECT_EQ(w->MakeTavro(), QString());
}

// --- Clearing ---------------------------------------------------------------------------

TEST_F(StaffPlaceWindow, ClearNotesEmptiesTheScoreAndResetsTheCursor) {
  w->preNote = {400, 150};
  w->InScore(60, 0);
  w->InScore(62, 0);
  w->preCord = {3, 2};
  w->NoteChanged = false;
  w->ClearNotes();
  EXPECT_EQ(NoteCount(), 0);
  EXPECT_TRUE(w->ICV(0));  // the template stays
  EXPECT_EQ(w->MSB()->Value, 0);
  EXPECT_EQ(w->preNote[0], 136);
  EXPECT_EQ(w->preCord[0], 0);
  EXPECT_TRUE(w->NoteChanged);  // notes were removed

  // An empty score: nothing removed, the mark stays as it was.
  w->NoteChanged = false;
  w->preNote[0] = 600;
  w->ClearNotes();
  EXPECT_EQ(w->preNote[0], 136);
  EXPECT_FALSE(w->NoteChanged);
}

TEST_F(StaffPlaceWindow, ClearNotesScrollsBackFromALaterPage) {
  w->MSB()->Value = 1440;
  w->preCord[0] = 2;
  w->InScore1(400, 60, QStringLiteral("9"), QStringLiteral("4"));
  w->ClearNotes();
  EXPECT_EQ(w->MSB()->Value, 0);
  EXPECT_EQ(NoteCount(), 0);
  EXPECT_EQ(w->preCord[0], 0);
  EXPECT_EQ(w->preCord[1], 12);  // the scroll back shifted the copy source with the cursor
  EXPECT_EQ(w->preNote[0], 136);
  // A note written next goes to the start of the score.
  w->InScore(60, 0);
  EXPECT_EQ(w->ICV(1)->Left, 136);
}

TEST_F(StaffPlaceWindow, NoteDeleteDialogOffersOnlyAChangedScoreForSaving) {
  // Nothing unsaved: the notes go at once.
  w->InScore(60, 0);
  w->NoteChanged = false;
  w->NoteDeleteDialog();
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(NoteCount(), 0);

  w->InScore(60, 0);
  ASSERT_TRUE(w->NoteChanged);
  answer = 2;  // cancel
  w->NoteDeleteDialog();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], QStringLiteral("全音符を削除する前に、変更した楽譜を保存しますか？"));
  EXPECT_EQ(explanation, QStringLiteral("保存しない場合は、変更した部分は破棄されます。 "));
  EXPECT_EQ(actionCaption, QStringLiteral("保存"));
  EXPECT_TRUE(cancelShown);
  EXPECT_EQ(NoteCount(), 1);

  answer = 1;  // 保存しない
  w->NoteDeleteDialog();
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(NoteCount(), 0);

  // A changed score without notes has none to lose.
  w->NoteChanged = true;
  w->NoteDeleteDialog();
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(StaffPlaceWindow, NoteDeleteDialog2ClearsTheHeaderOnConfirm) {
  w->InScore(60, 0);
  w->EF(0)->Text = QStringLiteral("題名");
  w->EF(1)->Text = QStringLiteral("作曲");
  w->EFC()->Text = QStringLiteral("C F G");
  w->keyN = 3;
  w->timeN = 2;
  ASSERT_TRUE(w->NoteChanged);

  answer = 2;
  w->NoteDeleteDialog2();
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(NoteCount(), 1);
  EXPECT_EQ(w->EF(0)->Text.get(), QStringLiteral("題名"));
  EXPECT_EQ(w->keyN, 3);
  EXPECT_TRUE(w->NoteChanged);

  answer = 1;  // 保存しない
  w->NoteDeleteDialog2();
  EXPECT_EQ(NoteCount(), 0);
  EXPECT_EQ(w->EF(0)->Text.get(), QString());
  EXPECT_EQ(w->EF(1)->Text.get(), QString());
  EXPECT_EQ(w->EFC()->Text.get(), QString());
  EXPECT_EQ(w->keyN, 0);
  EXPECT_EQ(w->timeN, 0);
  EXPECT_EQ(w->KCV()->Backdrop.get(), PictureS0());
  EXPECT_EQ(w->TCV()->Backdrop.get(), PictureT4());
  EXPECT_EQ(w->MCV()->Backdrop.get(), PictureSheet1());
  EXPECT_EQ(w->preNote[0], 136);
  EXPECT_TRUE(w->NoteChanged);

  // A score without unsaved changes is cleared without a question; an
  // empty one stays unchanged.
  w->NoteChanged = false;
  w->NoteDeleteDialog2();
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_FALSE(w->NoteChanged);
}

TEST_F(StaffPlaceWindow, ClearingFromTheEditMenuDoesNothingWhileBusy) {
  w->InScore(60, 0);
  answer = 1;  // 保存しない
  for (int flag = 0; flag < 3; ++flag) {
    w->playflag = flag == 0;
    w->repeatflag = flag == 1;
    w->noteReading = flag == 2;
    w->EditBar_Action(6);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(NoteCount(), 1);
  }
  w->playflag = w->repeatflag = w->noteReading = false;
  w->EditBar_Action(6);
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(NoteCount(), 0);
}

}  // namespace
