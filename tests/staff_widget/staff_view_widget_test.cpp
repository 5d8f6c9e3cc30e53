// The score view, the signatures and the Scales menu on the real window:
// scrolling by whole bars with the notes, the insertion point and the bar
// cursor; key changes that move and respell the notes; metre changes; the
// Scales menu replacing the score and its title; the busy flags.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QImage>
#include <functional>
#include <memory>

#include "app/MW.h"
#include "app/Menus.h"
#include "app/Pictures.h"
#include "framework/Framework.h"
#include "notes/NoteCV.h"
#include "staff/ScalesTable.h"
#include "staff/Signatures.h"
#include "main_window_fixture.h"
#include "test_support.h"

using fw::MenuItem;
using fw::Shared;

namespace {

class StaffView : public testsupport::BuiltWindowTest {
 protected:
  void SetUp() override {
    OpenWindow();
    w->NoteChanged = false;
  }

  // A note on a staff row, as note entry leaves it.
  NoteCV* AddNote(int32_t left, int32_t top, int32_t nline, int32_t sf = 0, int32_t sib = 0, int32_t ks = 0,
                  const char* ve = "9", const char* dr = "8") {
    NoteCV* m = NewNote(*w);
    m->Left = left;
    m->Top = top;
    m->nline = nline;
    m->sf = sf;
    m->sib = sib;
    m->ks = ks;
    m->ve = QString::fromLatin1(ve);
    m->dr = QString::fromLatin1(dr);
    m->Visible = true;
    return m;
  }
  NoteCV* AddRest(int32_t left, int32_t top) { return AddNote(left, top, 0, 0, 0, 0, "0", "8"); }

  // Opens a canvas's contextual menu and chooses the entry with that text.
  // Returns the texts the menu offered.
  QStringList ChooseFromMenu(fw::Canvas* cv, const QString& text) {
    return testsupport::EntryTexts(testsupport::ChooseFromContextualMenu(*cv, text, QPoint(5, 5)));
  }
  void ChooseKey(const QString& text) { ChooseFromMenu(w->KCV().get(), text); }
  void ChooseMetre(const QString& text) { ChooseFromMenu(w->TCV().get(), text); }

  QImage PaintedStaff() {
    QImage img(868, 188, QImage::Format_ARGB32);
    img.fill(Qt::red);
    fw::Graphics g(&img);
    w->MCV()->Event_Paint(g);
    return img;
  }
};

QImage SheetPiece(const fw::PictureRef& sheet, int x) {
  QImage want(868, 188, QImage::Format_ARGB32);
  want.fill(Qt::red);
  QPainter p(&want);
  p.drawImage(QRect(0, 0, 870, 188), sheet->Shown(), QRect(x, 0, 870, 188));
  return want;
}

}  // namespace

// ---- Scrolling

TEST_F(StaffView, CodeScrollsByWholeBarsWithNotesInsertionPointAndBarCursor) {
  NoteCV* a = AddNote(264, 144, 60);
  NoteCV* b = AddRest(1000, 136);
  w->preNote = {500, 144};
  w->preCord = {3, 1};
  w->MSB()->Value = 1000;  // the thumb dragged to 1000
  EXPECT_EQ(w->MSB()->Value.get(), 864);
  EXPECT_EQ(w->oldSBValue[0], 864);
  EXPECT_EQ(a->Left.get(), 264 - 864);
  EXPECT_EQ(b->Left.get(), 1000 - 864);  // rests move too
  EXPECT_EQ(a->Top.get(), 144);
  EXPECT_EQ(w->preNote, (std::vector<int32_t>{500 - 864, 144}));
  EXPECT_EQ(w->preCord, (std::vector<int32_t>{-3, -3}));

  // A page turn from here: +840 lands five bars on.
  w->MSB()->Value = w->MSB()->Value + 840;
  EXPECT_EQ(w->MSB()->Value.get(), 864 + 720);
  EXPECT_EQ(a->Left.get(), 264 - 1584);
  EXPECT_EQ(w->preCord[0], -8);

  // Back to the start: everything returns to where it was.
  w->MSB()->Value = 0;
  EXPECT_EQ(w->MSB()->Value.get(), 0);
  EXPECT_EQ(w->oldSBValue[0], 0);
  EXPECT_EQ(a->Left.get(), 264);
  EXPECT_EQ(b->Left.get(), 1000);
  EXPECT_EQ(w->preNote[0], 500);
  EXPECT_EQ(w->preCord, (std::vector<int32_t>{3, 3}));
  EXPECT_FALSE(w->NoteChanged);  // scrolling is no edit
}

TEST_F(StaffView, TheUsersArrowTrackAndThumbMoveByBars) {
  NoteCV* a = AddNote(408, 141, 62);
  w->preCord = {2, 0};
  QAbstractSlider* s = w->MSB()->SliderWidget();
  ASSERT_NE(s, nullptr);
  s->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the right arrow
  EXPECT_EQ(w->MSB()->Value.get(), 144);
  EXPECT_EQ(a->Left.get(), 408 - 144);
  EXPECT_EQ(w->preCord, (std::vector<int32_t>{1, 1}));
  s->triggerAction(QAbstractSlider::SliderPageStepAdd);  // a click in the track
  EXPECT_EQ(w->MSB()->Value.get(), 432);
  EXPECT_EQ(a->Left.get(), 408 - 432);
  s->setSliderPosition(1000);  // dragging the thumb (live scroll)
  EXPECT_EQ(w->MSB()->Value.get(), 864);
  EXPECT_EQ(s->value(), 864);
  EXPECT_EQ(a->Left.get(), 408 - 864);
  EXPECT_EQ(w->preCord[0], 2 - 6);
}

TEST_F(StaffView, AChangeThatSnapsToTheShownOffsetMovesNothingButResetsTheCopySource) {
  NoteCV* a = AddNote(300, 144, 60);
  w->MSB()->Value = 288;
  w->preCord = {4, 1};
  w->preNote[0] = 200;
  w->MSB()->Value = 300;  // snaps back to 288
  EXPECT_EQ(w->MSB()->Value.get(), 288);
  EXPECT_EQ(a->Left.get(), 300 - 288);
  EXPECT_EQ(w->preNote[0], 200);
  EXPECT_EQ(w->preCord, (std::vector<int32_t>{4, 4}));
}

TEST_F(StaffView, StaffIsPaintedFromTheScrollOffset) {
  EXPECT_EQ(PaintedStaff(), SheetPiece(PictureSheet1(), 0));
  w->MSB()->Value = 9504;
  EXPECT_EQ(w->MSB()->Value.get(), 9504);
  EXPECT_EQ(PaintedStaff(), SheetPiece(PictureSheet1(), 9504));
  w->MSB()->Value = 1440;
  const std::pair<int32_t, bool> metres[] = {{5, true}, {7, true}, {8, true}, {6, false}, {9, false}};
  for (auto [timeN, second] : metres) {
    w->timeN = timeN;
    EXPECT_EQ(PaintedStaff(), SheetPiece(second ? PictureSheet2() : PictureSheet1(), 1440)) << timeN;
  }
}

TEST_F(StaffView, ScrollBarIsHeldStillWhileBusy) {
  auto msb = w->MSB();
  msb->Event_MouseEnter();
  EXPECT_TRUE(msb->Enabled.get());  // nothing busy: pointing changes nothing
  bool MW_MW::*flags[] = {&MW_MW::noteReading, &MW_MW::playflag, &MW_MW::repeatflag};
  for (bool MW_MW::*flag : flags) {
    (*w).*flag = true;
    msb->Event_MouseEnter();
    EXPECT_FALSE(msb->Enabled.get());
    msb->Event_MouseExit();
    EXPECT_TRUE(msb->Enabled.get());
    // Leaving enables it also once the score has stopped meanwhile.
    msb->Event_MouseEnter();
    (*w).*flag = false;
    msb->Event_MouseExit();
    EXPECT_TRUE(msb->Enabled.get());
  }
}

// ---- Key and time signatures

TEST_F(StaffView, KeyMenuOffersItsItems) {
  const QStringList offered = ChooseFromMenu(w->KCV().get(), QString());
  ASSERT_EQ(offered.size(), 19);
  EXPECT_EQ(offered[0], QStringLiteral("(調号の選択)"));
  EXPECT_EQ(offered[2], QStringLiteral("0:ハ長調"));
  EXPECT_EQ(offered[18], QStringLiteral("16:オクターブ下"));
  EXPECT_EQ(ChooseFromMenu(w->TCV().get(), QString()).size(), 11);
  EXPECT_EQ(w->keyN, 0);  // a dismissed menu changes nothing
  EXPECT_FALSE(w->NoteChanged);
}

// C major to G major: four steps up. The written sharp moves with the note;
// the key signature covers the new F row.
TEST_F(StaffView, KeyChangeMovesAndRespellsTheNotes) {
  NoteCV* fSharp = AddNote(128, 135, 65, +1, 1);  // F4 with a sharp sign
  NoteCV* b = AddNote(160, 126, 71);             // plain B4
  NoteCV* rest = AddRest(192, 136);
  w->preNote = {224, 126};
  w->preCord = {0, 0};
  ChooseKey(QStringLiteral("1:#"));
  EXPECT_EQ(w->keyN, 1);
  EXPECT_EQ(w->KCV()->Backdrop.get().get(), PictureS1().get());
  EXPECT_EQ(w->ST(34)->Text.get(), QStringLiteral("ト長調/ホ短調"));

  EXPECT_EQ(fSharp->Top.get(), 123);
  EXPECT_EQ(fSharp->nline.get(), 72);
  EXPECT_EQ(fSharp->ks.get(), 0);
  EXPECT_EQ(fSharp->noteNo.get(), 73);
  EXPECT_EQ(fSharp->sib.get(), 1);
  EXPECT_EQ(fSharp->note.get(), QStringLiteral("C5#98"));
  EXPECT_FALSE(fSharp->position.get());
  EXPECT_EQ(fSharp->Backdrop.get().get(), w->nNotePicture("8").get());

  EXPECT_EQ(b->Top.get(), 114);
  EXPECT_EQ(b->nline.get(), 77);
  EXPECT_EQ(b->ks.get(), 1);
  EXPECT_EQ(b->noteNo.get(), 78);
  EXPECT_EQ(b->note.get(), QStringLiteral("F5#98"));

  EXPECT_EQ(rest->Top.get(), 136);  // rests stay
  EXPECT_EQ(fSharp->Left.get(), 128);
  EXPECT_EQ(rest->Left.get(), 192);
  EXPECT_EQ(w->preNote, (std::vector<int32_t>{224, 126}));
  EXPECT_TRUE(w->NoteChanged);

  // G major to D major: three steps down; to F major from C: four down.
  ChooseKey(QStringLiteral("2:##"));
  EXPECT_EQ(b->Top.get(), 123);
  ChooseKey(QStringLiteral("0:ハ長調"));
  EXPECT_EQ(b->Top.get(), 126);  // back on B4
  EXPECT_EQ(b->note.get(), QStringLiteral("B498"));
  ChooseKey(QStringLiteral("8:b"));
  EXPECT_EQ(w->keyN, 8);
  EXPECT_EQ(b->Top.get(), 138);  // B4 down to E4
  EXPECT_EQ(b->nline.get(), 64);
  EXPECT_EQ(b->ks.get(), 0);
  EXPECT_EQ(w->KCV()->Backdrop.get().get(), PictureF1().get());
}

// F major, four steps down: the F row lands on B flat, named with the sharp
// name since only the key signature lowers it.
TEST_F(StaffView, TransposedNoteTakesTheFlatOfTheKeySignature) {
  NoteCV* f = AddNote(128, 135, 65);
  ChooseKey(QStringLiteral("8:b"));
  EXPECT_EQ(f->Top.get(), 147);
  EXPECT_EQ(f->nline.get(), 59);
  EXPECT_EQ(f->ks.get(), -1);
  EXPECT_EQ(f->noteNo.get(), 58);
  EXPECT_EQ(f->note.get(), QStringLiteral("A3#98"));
  EXPECT_FALSE(f->position.get());
}

TEST_F(StaffView, OctaveItemsMoveTheNotesAndKeepTheKey) {
  w->keyN = 3;
  NoteCV* top = AddNote(128, 60, 108);
  NoteCV* mid = AddNote(160, 102, 84);
  NoteCV* low = AddNote(192, 192, 33);
  ChooseKey(QStringLiteral("15:オクターブ上"));
  EXPECT_EQ(w->keyN, 3);
  EXPECT_EQ(top->Top.get(), 60);  // C8 has no octave above: it stays
  EXPECT_EQ(mid->Top.get(), 81);
  EXPECT_EQ(low->Top.get(), 171);
  EXPECT_EQ(w->ST(34)->Text.get(), QStringLiteral("イ長調/嬰ヘ短調"));
  EXPECT_TRUE(w->NoteChanged);
  ChooseKey(QStringLiteral("16:オクターブ下"));
  EXPECT_EQ(mid->Top.get(), 102);
  EXPECT_EQ(low->Top.get(), 192);
  EXPECT_EQ(mid->position.get(), true);  // row 102: the u set
}

// Seven sharps to seven flats moves fourteen steps down: every note comes
// back onto the staff, also those within two octaves of its foot.
TEST_F(StaffView, TwoOctaveKeyChangeKeepsEveryNoteOnTheStaff) {
  w->keyN = 7;
  std::vector<NoteCV*> notes;
  for (int32_t top = 150; top <= 213; top += 9) notes.push_back(AddNote(128 + int32_t(notes.size()) * 32, top, 0));
  ChooseKey(QStringLiteral("14:bbbbbbb"));
  for (NoteCV* n : notes) {
    EXPECT_GE(n->Top.get(), 60);
    EXPECT_LE(n->Top.get(), 213);
    EXPECT_GE(n->nline.get(), 21) << n->Top.get();
    EXPECT_LE(n->nline.get(), 108) << n->Top.get();
    EXPECT_EQ(n->ks.get(), -1);  // seven flats lower every row
  }
  EXPECT_EQ(notes.back()->Top.get(), 213);  // A0 comes back to A0, two octaves on
}

TEST_F(StaffView, TitleAndCurrentKeyMoveNothingButRedoTheKeyNameAndTemperament) {
  NoteCV* n = AddNote(128, 144, 60);
  w->keyN = 2;
  w->ST(34)->Text = QString();
  ChooseKey(QStringLiteral("(調号の選択)"));
  EXPECT_EQ(n->Top.get(), 144);
  EXPECT_EQ(w->ST(34)->Text.get(), QStringLiteral("ニ長調/ロ短調"));
  w->ST(34)->Text = QString();
  ChooseKey(QStringLiteral("2:##"));
  EXPECT_EQ(n->Top.get(), 144);
  EXPECT_EQ(w->KCV()->Backdrop.get().get(), PictureS2().get());
  EXPECT_EQ(w->ST(34)->Text.get(), QStringLiteral("ニ長調/ロ短調"));
  EXPECT_FALSE(w->NoteChanged);  // nothing in the score changed
}

TEST_F(StaffView, MetreChangesPicturesOnly) {
  NoteCV* n = AddNote(264, 144, 60);
  ChooseMetre(QStringLiteral("5:12/8"));
  EXPECT_EQ(w->timeN, 5);
  EXPECT_EQ(w->TCV()->Backdrop.get().get(), PictureT9().get());
  EXPECT_EQ(w->MCV()->Backdrop.get().get(), PictureSheet2().get());
  EXPECT_TRUE(w->NoteChanged);
  ChooseMetre(QStringLiteral("6:5/4"));
  EXPECT_EQ(w->TCV()->Backdrop.get().get(), PictureT5().get());
  EXPECT_EQ(w->MCV()->Backdrop.get().get(), PictureSheet1().get());
  ChooseMetre(QStringLiteral("7:3/8"));
  EXPECT_EQ(w->TCV()->Backdrop.get().get(), PictureT6().get());
  EXPECT_EQ(w->MCV()->Backdrop.get().get(), PictureSheet2().get());
  w->NoteChanged = false;
  ChooseMetre(QStringLiteral("(拍子の選択)"));
  EXPECT_EQ(w->timeN, 7);
  EXPECT_FALSE(w->NoteChanged);
  EXPECT_EQ(n->Left.get(), 264);
  EXPECT_EQ(n->Top.get(), 144);
}

TEST_F(StaffView, ChangeKeyCResetsTheKeyAndItsNameOnly) {
  NoteCV* n = AddNote(128, 135, 65);
  ChooseKey(QStringLiteral("3:###"));
  const int32_t top = n->Top;
  w->ChangeKeyC();
  EXPECT_EQ(w->keyN, 0);
  EXPECT_EQ(w->KCV()->Backdrop.get().get(), PictureS0().get());
  EXPECT_EQ(n->Top.get(), top);
  EXPECT_EQ(w->ST(34)->Text.get(), QStringLiteral("ハ長調/イ短調"));
}

// ---- The Scales menu

TEST_F(StaffView, ScaleReplacesTheScoreAndItsTitle) {
  AddNote(600, 144, 60);
  w->keyN = 5;
  w->MSB()->Value = 288;
  w->NPP()->Value = 1;
  const Shared<MenuItem> item = MenuBarInstance()->FindByNameIndex("Scales", 0);
  ASSERT_FALSE(item.IsNil());
  EXPECT_FALSE(w->MenuHandlers().Run(item));
  EXPECT_EQ(w->NPP()->Value.get(), 0);
  EXPECT_EQ(w->keyN, 0);
  EXPECT_EQ(w->KCV()->Backdrop.get().get(), PictureS0().get());
  EXPECT_EQ(w->MSB()->Value.get(), 0);
  EXPECT_EQ(w->EF(0)->Text.get(), QStringLiteral("メージャー(イオニアン)スケール"));
  const int32_t lefts[] = {128, 160, 192, 224, 272, 304, 336, 368, 416, 448, 480, 512, 560, 592, 624, 656, 704, 736};
  for (int i = 0; i < 18; ++i) {
    auto n = w->ICV(i + 1);
    ASSERT_FALSE(n.IsNil()) << i;
    EXPECT_EQ(n->Left.get(), lefts[i]) << i;
  }
  EXPECT_TRUE(w->ICV(19).IsNil());
  EXPECT_EQ(w->ICV(1)->nline.get(), 60);
  EXPECT_EQ(w->ICV(8)->nline.get(), 72);      // C5 as a half note
  EXPECT_EQ(w->ICV(9)->ve.get(), QStringLiteral("0"));  // the rest
  EXPECT_EQ(w->preNote[0], 768);
  EXPECT_TRUE(w->NoteChanged);
  EXPECT_EQ(w->scaleSt, staff::ScaleString(0));
}

TEST_F(StaffView, ScaleMovesTheCheckMarkAndMarksTheScoreChangedEachTime) {
  auto run = [&](int32_t i) { return w->MenuHandlers().Run(MenuBarInstance()->FindByNameIndex("Scales", i)); };
  // Each scale after the first replaces a changed score: "保存しない" lets
  // it go.
  answer = 1;
  run(12);
  EXPECT_TRUE(asked.empty());
  run(5);
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_FALSE(w->Scales(12)->Checked.get());
  EXPECT_TRUE(w->Scales(5)->Checked.get());
  EXPECT_EQ(w->mIndex[0], 5);
  // Choosing it again: the title reads the same, the score is new anyway.
  w->NoteChanged = false;
  run(5);
  EXPECT_TRUE(w->Scales(5)->Checked.get());
  EXPECT_TRUE(w->NoteChanged);
  run(18);
  EXPECT_EQ(w->EF(0)->Text.get(), QStringLiteral("オーギュメントスケールスケール"));
  run(19);
  EXPECT_EQ(w->preNote[0], 912);
  EXPECT_FALSE(w->ICV(22).IsNil());
  EXPECT_TRUE(w->ICV(23).IsNil());
  MenuBarInstance()->ForEachDescendant([](const Shared<MenuItem>& m) { m->Checked = false; });
}

TEST_F(StaffView, ScalesDoNothingWhileBusy) {
  NoteCV* n = AddNote(600, 144, 60);
  w->EF(0)->Text = QStringLiteral("題名");
  w->keyN = 4;
  w->NoteChanged = false;
  bool MW_MW::*flags[] = {&MW_MW::noteReading, &MW_MW::playflag, &MW_MW::repeatflag};
  for (bool MW_MW::*flag : flags) {
    w->noteReading = w->playflag = w->repeatflag = false;
    (*w).*flag = true;
    EXPECT_FALSE(w->MenuHandlers().Run(MenuBarInstance()->FindByNameIndex("Scales", 7)));
    EXPECT_EQ(w->ICV(1).get(), n);
    EXPECT_TRUE(w->ICV(2).IsNil());
    EXPECT_EQ(w->EF(0)->Text.get(), QStringLiteral("題名"));
    EXPECT_FALSE(w->Scales(7)->Checked.get());
    EXPECT_EQ(w->keyN, 4);
    EXPECT_FALSE(w->NoteChanged);
  }
  // The signature menus are not guarded: a key change works while playing.
  w->playflag = true;
  ChooseKey(QStringLiteral("0:ハ長調"));
  EXPECT_EQ(w->keyN, 0);
}

// Every road that sets the key shows its name on the key label, also the
// ones that go back to C major.
TEST_F(StaffView, EveryRoadThatSetsTheKeyNamesIt) {
  const struct {
    const char* name;
    std::function<void()> set;
    int32_t key;
  } roads[] = {
      {"the key menu", [&] { ChooseKey(QStringLiteral("5:#####")); }, 5},
      {"a score opened", [&] { w->OpenFile1(QStringLiteral("136,144,0,60,60,0,0,0,9,4,C494 ;t;;0;0;7;9;0;;0")); }, 9},
      {"the Edit menu's 全音符を削除", [&] { w->EditBar_Action(6); }, 0},
      {"a scale", [&] { w->Scales_Action(3); }, 0},
      {"a progression menu item", [&] { w->cordpatt_Action(0); }, 0},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.name);
    // A score in D major, just opened: nothing unsaved, so nothing asks.
    w->OpenFile1(QStringLiteral("136,144,0,60,60,0,0,0,9,4,C494 ;t;;0;0;7;2;0;;0"));
    ASSERT_EQ(w->ST(34)->Text.get(), QStringLiteral("ニ長調/ロ短調"));
    road.set();
    EXPECT_EQ(w->keyN, road.key);
    EXPECT_EQ(w->ST(34)->Text.get(), staff::KeyName(road.key));
  }
  EXPECT_TRUE(asked.empty());
  MenuBarInstance()->ForEachDescendant([](const Shared<MenuItem>& m) { m->Checked = false; });
}
