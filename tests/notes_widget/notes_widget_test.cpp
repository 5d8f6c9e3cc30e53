// The note glyph control on the real main window: its glyph and marks, the
// drag and drop onto the staff grid, deletion, the context menu and the sound
// under the pointer. Mouse and key input goes through Qt's own routing.
#include "note_fixture.h"

namespace {

using namespace notetest;

// ------------------------------------------------------------- open, paint

TEST_F(NoteWidget, TemplateOpensAsMiddleCAndDerivesPitchAndTokenFromItsFields) {
  NoteCV* tmpl = w->ICV(0);
  ASSERT_TRUE(tmpl);
  EXPECT_EQ(tmpl->Left.get(), 120);
  EXPECT_EQ(tmpl->Top.get(), 117);
  EXPECT_EQ(tmpl->noteNo.get(), 60);
  EXPECT_EQ(tmpl->note.get(), QStringLiteral("C494"));
  EXPECT_FALSE(tmpl->IsShown());

  // Painting draws and derives nothing: the opening values stay while
  // nline, sf and ks are still 0.
  QImage img(15, 35, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  fw::Graphics g(&img);
  tmpl->Event_Paint(g);
  EXPECT_EQ(tmpl->noteNo.get(), 60);
  EXPECT_EQ(tmpl->note.get(), QStringLiteral("C494"));

  // A change of any pitch field derives both at once, without a repaint.
  tmpl->ks = 0;
  EXPECT_EQ(tmpl->noteNo.get(), 0);
  EXPECT_EQ(tmpl->note.get(), QStringLiteral("0094"));

  struct Case {
    int nline, sf, ks;
    int noteNo;
    const char* token;
  } cases[] = {
      {64, -1, 0, 63, "E4b94"},
      {62, 1, 0, 63, "D4#94"},
      {71, 0, -1, 70, "A4#94"},  // lowered by the key only: sharp spelling
      {71, -1, 0, 70, "B4b94"},
  };
  for (const auto& c : cases) {
    tmpl->nline = c.nline;
    tmpl->sf = c.sf;
    tmpl->ks = c.ks;
    EXPECT_EQ(tmpl->noteNo.get(), c.noteNo) << c.token;
    EXPECT_EQ(tmpl->note.get(), QString::fromLatin1(c.token));
  }
  // The codes take part as they change.
  tmpl->ve = QStringLiteral("D");
  EXPECT_EQ(tmpl->note.get(), QStringLiteral("B4bD4"));
  tmpl->dr = QStringLiteral("8");
  EXPECT_EQ(tmpl->note.get(), QStringLiteral("B4bD8"));
  tmpl->Event_Paint(g);
  EXPECT_EQ(tmpl->note.get(), QStringLiteral("B4bD8"));
}

TEST_F(NoteWidget, PlacedNoteShowsItsGlyphWithSignAndBlueVelocityDigit) {
  NoteCV* n = Place(240, 129, 69);
  ASSERT_TRUE(n->IsShown());
  ASSERT_TRUE(n->Backdrop.get());
  EXPECT_EQ(n->Backdrop.get().get(), Picturen4().get());

  const QImage plain = n->Widget()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  // The glyph's dark pixels show.
  int dark = 0, blue = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) {
      const QColor c = plain.pixelColor(x, y);
      if (c.alpha() > 200 && c.red() < 80 && c.green() < 80 && c.blue() < 80) ++dark;
      if (c.alpha() > 100 && c.blue() > 150 && c.red() < 100 && c.green() < 100) ++blue;
    }
  EXPECT_GT(dark, 10);
  EXPECT_GT(blue, 0) << "the velocity digit is drawn in blue";
  EXPECT_EQ(n->note.get(), QStringLiteral("A494"));

  // A sharp sign changes what is drawn at the note head's left; an unknown
  // sign code draws nothing more.
  n->sib = 7;
  n->Refresh();
  EXPECT_EQ(n->Widget()->grab().toImage().convertToFormat(QImage::Format_ARGB32), plain);
  n->sib = 1;
  n->Refresh();
  EXPECT_NE(n->Widget()->grab().toImage().convertToFormat(QImage::Format_ARGB32), plain);
  n->sib = 3;
  n->Refresh();
  EXPECT_NE(n->Widget()->grab().toImage().convertToFormat(QImage::Format_ARGB32), plain);

  // A rest shows no digit.
  NoteCV* r = Place(400, 136, 0, QStringLiteral("0"), QStringLiteral("4"));
  EXPECT_EQ(r->Backdrop.get().get(), Picturer4().get());
  const QImage rest = r->Widget()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  int restBlue = 0;
  for (int y = 0; y < rest.height(); ++y)
    for (int x = 0; x < rest.width(); ++x) {
      const QColor c = rest.pixelColor(x, y);
      if (c.alpha() > 100 && c.blue() > 150 && c.red() < 100 && c.green() < 100) ++restBlue;
    }
  EXPECT_EQ(restBlue, 0);
}

TEST_F(NoteWidget, MissingPicturesDrawNothingAndNeverCrash) {
  QImage img(15, 35, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  const QImage empty = img.copy();
  {
    fw::Graphics g(&img);
    DrawNoteMarks(g, fw::PictureRef(), QStringLiteral("0"));
  }
  EXPECT_EQ(img, empty);

  // A glyph that names no picture ("G") and an unknown sign: the note shows
  // nothing of them and still paints.
  NoteCV* n = Place(240, 129, 69, QStringLiteral("0"), QStringLiteral("G"));
  EXPECT_FALSE(n->Backdrop.get());
  n->sib = 9;
  n->Refresh();
  const QImage shown = n->Widget()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  bool anything = false;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) anything |= shown.pixelColor(x, y).alpha() != 0;
  EXPECT_FALSE(anything);
  EXPECT_EQ(fw::ReportedExceptionCount(), handlerExceptions);
}

// ------------------------------------------------------------- drag and drop

TEST_F(NoteWidget, DragMovesFreelyAndDropSnapsToTheRowPitchUnderTheKey) {
  w->keyN = 1;  // one sharp: F is raised
  NoteCV* n = Place(240, 129, 69);
  const QPoint start = At(n);
  mouse->Press(start);
  EXPECT_EQ(w->preNote[0], 240);
  EXPECT_EQ(w->preNote[1], 129);
  EXPECT_EQ(w->selectNNum, 1);
  // Free movement while held: the grab point stays under the pointer.
  mouse->Move(start + QPoint(13, 2));
  EXPECT_EQ(n->Left.get(), 253);
  EXPECT_EQ(n->Top.get(), 131);
  mouse->Move(start + QPoint(21, 5));
  EXPECT_EQ(n->Left.get(), 261);
  EXPECT_EQ(n->Top.get(), 134);
  fw::DefaultRecordingSink().Clear();
  mouse->Release(start + QPoint(21, 5));
  // 261 snaps to 264; 134 snaps to the F4 row 135, raised by the key.
  EXPECT_EQ(n->Left.get(), 264);
  EXPECT_EQ(n->Top.get(), 135);
  EXPECT_EQ(n->nline.get(), 65);
  EXPECT_EQ(n->ks.get(), 1);
  EXPECT_EQ(n->noteNo.get(), 66);
  EXPECT_EQ(n->note.get(), QStringLiteral("F4#94"));
  EXPECT_FALSE(n->position.get());
  EXPECT_EQ(n->Backdrop.get().get(), Picturen4().get());
  EXPECT_EQ(w->preNote[0], 264 + 32);
  EXPECT_EQ(w->preNote[1], 135);
  // The old pitch is released on both voices; the new one is not sounded.
  EXPECT_EQ(CountPlays(Sink(), ScoreChannel(), 69, false), 1);
  EXPECT_EQ(CountPlays(Sink(), PerformanceChannel(), 69, false), 1);
  for (const auto& e : Sink().Notes()) EXPECT_EQ(e.velocity, 0);
  EXPECT_EQ(fw::ReportedExceptionCount(), handlerExceptions);
}

TEST_F(NoteWidget, DropAppliesTheGridTablesAndGlyphBands) {
  struct Case {
    int left, top;  // where the drag left the note
    int keyN, sib;
    QString dr;
    int wantLeft, wantTop, wantNote;
    bool u;
    fw::PictureRef picture;
    QString token;
  } cases[] = {
      {251, 130, 0, 0, "4", 240, 129, 69, false, Picturen4(), "A494"},
      {1100, 129, 0, 0, "4", 960, 129, 69, false, Picturen4(), "A494"},
      {970, 129, 0, 0, "4", 960, 129, 69, false, Picturen4(), "A494"},
      {-40, 129, 0, 0, "4", 120, 129, 69, false, Picturen4(), "A494"},
      {400, 20, 0, 0, "4", 408, 60, 108, true, Pictureu4(), "C894"},
      {400, 400, 0, 0, "4", 408, 213, 21, false, Picturen4(), "A094"},
      {300, 135, 1, 3, "4", 304, 135, 65, false, Picturen4(), "F494"},
      {300, 135, 1, 1, "4", 304, 135, 67, false, Picturen4(), "G494"},
      {300, 126, 8, 0, "4", 304, 126, 70, false, Picturen4(), "A4#94"},
      {300, 126, 0, 2, "4", 304, 126, 70, false, Picturen4(), "B4b94"},
      {300, 120, 0, 0, "F", 304, 120, 74, false, PicturenF(), "D59F"},
      {300, 99, 0, 0, "F", 304, 99, 86, true, PictureuF(), "D69F"},
      {300, 146, 0, 0, "4", 304, 147, 59, true, Pictureu4(), "B394"},
      {300, 186, 0, 0, "4", 304, 186, 36, false, Picturen4(), "C294"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token.toStdString() + " at " + std::to_string(c.left) + "," + std::to_string(c.top));
    w->keyN = c.keyN;
    NoteCV* n = Place(500, 129, 69, QStringLiteral("9"), c.dr);
    n->sib = c.sib;
    // Dragged from its place to (left, top), then released.
    const QPoint from = At(n);
    const QPoint to = from + QPoint(c.left - 500, c.top - 129);
    mouse->Press(from);
    mouse->Move(to);
    EXPECT_EQ(n->Left.get(), c.left);
    EXPECT_EQ(n->Top.get(), c.top);
    mouse->Release(to);
    EXPECT_EQ(n->Left.get(), c.wantLeft);
    EXPECT_EQ(n->Top.get(), c.wantTop);
    EXPECT_EQ(n->noteNo.get(), c.wantNote);
    EXPECT_EQ(n->position.get(), c.u);
    EXPECT_EQ(n->Backdrop.get().get(), c.picture.get());
    EXPECT_EQ(n->note.get(), c.token);
    n->Close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(NoteWidget, DroppedNoteMovesDownPastOtherNotesButNotPastTheLowestRow) {
  Place(304, 129, 69);
  Place(304, 135, 65);
  NoteCV* lone = Place(312, 129, 69);  // one slot away: no collision
  NoteCV* n = Place(600, 129, 69);
  n->Left = 304;
  n->Top = 129;
  QApplication::processEvents();
  ClickNote(n);
  EXPECT_EQ(n->Left.get(), 304);
  EXPECT_EQ(n->Top.get(), 141);  // 129 taken, 135 taken, 141 free
  EXPECT_EQ(n->noteNo.get(), 62);
  EXPECT_EQ(w->preNote[1], 141);
  ClickNote(lone);
  EXPECT_EQ(lone->Top.get(), 129);

  // The template's place (120, 117) is no note's place.
  NoteCV* t = Place(120, 117, 77);
  ClickNote(t);
  EXPECT_EQ(t->Left.get(), 120);
  EXPECT_EQ(t->Top.get(), 117);

  // At the lowest row the note stays, even on top of another.
  Place(360, 213, 21);
  Place(360, 210, 23);
  NoteCV* low = Place(360, 210, 23);
  ClickNote(low);
  EXPECT_EQ(low->Top.get(), 213);
  EXPECT_EQ(low->noteNo.get(), 21);
  EXPECT_EQ(fw::ReportedExceptionCount(), handlerExceptions);
}

TEST_F(NoteWidget, DroppedRestTakesARestHeightAndKeepsEverythingElse) {
  w->preNote[0] = 777;
  w->preNote[1] = 99;
  struct Case {
    int top, want;
  } cases[] = {{145, 136}, {146, 172}, {20, 136}, {400, 172}};
  for (const auto& c : cases) {
    NoteCV* r = Place(500, 136, 0, QStringLiteral("0"), QStringLiteral("8"));
    const QPoint from = At(r);
    mouse->Press(from);
    mouse->Move(from + QPoint(3, c.top - 136));
    mouse->Release(from + QPoint(3, c.top - 136));
    EXPECT_EQ(r->Left.get(), 504);
    EXPECT_EQ(r->Top.get(), c.want) << c.top;
    EXPECT_EQ(r->note.get(), QStringLiteral("0008"));
    EXPECT_EQ(r->Backdrop.get().get(), Picturer8().get());
  }
  // The press moved the insertion point; the rest's drop did not.
  EXPECT_EQ(w->preNote[0], 500);
  EXPECT_EQ(w->preNote[1], 136);
  // Two rests share a place.
  EXPECT_EQ(w->ICV(1)->Top.get(), w->ICV(3)->Top.get());
}

TEST_F(NoteWidget, DragAtThePressedPlaceEndsTheTunedNoteAfterThirtyTicks) {
  NoteCV* n = Place(240, 129, 69);
  w->p[69] = 69 * 256 + 3;
  const QPoint from = At(n);
  const int64_t t = Tick();
  mouse->Press(from);
  fw::DefaultRecordingSink().Clear();
  SetTick(t + 30);
  mouse->Move(from + QPoint(8, 0));
  mouse->Move(from);
  EXPECT_EQ(CountPlays(Sink(), PerformanceChannel(), 69 * 256 + 3, false), 0) << "30 ticks: nothing yet";
  SetTick(t + 31);
  mouse->Move(from + QPoint(8, 0));
  EXPECT_EQ(Sink().Notes().size(), 0u) << "displaced: nothing";
  mouse->Move(from);
  EXPECT_EQ(CountPlays(Sink(), PerformanceChannel(), 69 * 256 + 3, false), 1);
  mouse->Release(from);

  // A note number from a foreign score outside the tuning table sends
  // nothing and reads nothing outside it.
  for (int foreign : {145, 1000, -1, -300}) {
    fw::DefaultRecordingSink().Clear();
    NoteCV* f = Place(600, 129, 0);
    f->nline = foreign;
    f->Refresh();
    ASSERT_EQ(f->noteNo.get(), foreign);
    const QPoint at = At(f);
    const int64_t t0 = Tick();
    mouse->Press(at);
    SetTick(t0 + 40);
    mouse->Move(at + QPoint(8, 0));
    mouse->Move(at);
    for (const auto& e : Sink().Notes()) EXPECT_NE(e.channel, PerformanceChannel()) << foreign;
    SetTick(t0 + 200);
    fw::DefaultRecordingSink().Clear();
    mouse->Release(at);
    f->Close();
  }
  EXPECT_EQ(fw::ReportedExceptionCount(), handlerExceptions);
}

// ------------------------------------------------------------- deletion

TEST_F(NoteWidget, BackspaceDeletesOtherKeysOnlySetTheOpenHand) {
  NoteCV* a = Place(240, 129, 69);
  NoteCV* b = Place(304, 129, 69);
  NoteCV* c = Place(400, 129, 69);
  w->preNote[0] = 555;
  w->NoteChanged = false;

  bool accepted = true;
  SendKey(b->Widget(), Qt::Key_Delete, QString(QChar(127)), &accepted);
  EXPECT_FALSE(accepted);
  EXPECT_FALSE(b->IsClosed());
  EXPECT_EQ(b->Widget()->cursor().shape(), Qt::OpenHandCursor);
  SendKey(b->Widget(), Qt::Key_A, QStringLiteral("a"), &accepted);
  EXPECT_FALSE(accepted);
  EXPECT_FALSE(b->IsClosed());

  QPointer<NoteCV> watch(b);
  SendKey(b->Widget(), Qt::Key_Backspace, QString(QChar(8)), &accepted);
  EXPECT_TRUE(accepted);
  EXPECT_TRUE(b->IsClosed());
  EXPECT_EQ(w->ICV(1).get(), static_cast<NoteCV*>(a));
  EXPECT_EQ(w->ICV(2).get(), static_cast<NoteCV*>(c));
  EXPECT_FALSE(w->ICV(3));
  EXPECT_EQ(w->preNote[0], 555);
  EXPECT_TRUE(w->NoteChanged) << "a deletion is a change of the score";
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.isNull());
  EXPECT_EQ(fw::ReportedExceptionCount(), handlerExceptions);
}

TEST_F(NoteWidget, ANoteEditsTheScoreOfItsOwnWindow) {
  // A second main window beside the one the global accessor returns: its
  // note's deletion and press are edits of its own score only.
  ASSERT_EQ(&MW(), w.get());
  MW_MW other;
  other.Build();
  NoteCV* n = NewNote(other);
  n->nline = 69;
  n->Left = 304;
  n->Top = 129;
  w->NoteChanged = false;
  other.NoteChanged = false;
  EXPECT_TRUE(n->Event_MouseDown(7, 17));
  EXPECT_EQ(other.selectNNum, 1);
  EXPECT_EQ(other.preNote[0], 304);
  EXPECT_EQ(w->selectNNum, 0);
  EXPECT_TRUE(n->Event_KeyDown(QString(QChar(8))));
  EXPECT_TRUE(other.NoteChanged);
  EXPECT_FALSE(w->NoteChanged);
  EXPECT_FALSE(other.ICV(1));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(fw::ReportedExceptionCount(), handlerExceptions);
}

TEST_F(NoteWidget, SecondPressWithinTwentyNineTicksDeletes) {
  struct Case {
    int gap;
    Qt::MouseButton second;
    bool deleted;
  } cases[] = {
      {29, Qt::LeftButton, true},
      {1, Qt::LeftButton, true},
      {30, Qt::LeftButton, false},
      {10, Qt::RightButton, false},  // a contextual click opens the menu and never deletes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gap);
    NoteCV* n = Place(304, 129, 69);
    const int64_t t = Tick();
    ClickNote(n);  // dropped in place: preNote(0) becomes 336
    ASSERT_EQ(w->preNote[0], 336);
    SetTick(t + c.gap);
    // A deleted note may be gone once events have been processed: it is
    // watched, never touched.
    QPointer<NoteCV> watch(n);
    const QPoint at = At(n);
    mouse->Press(at, c.second);
    mouse->Move(at + QPoint(5, 5));
    mouse->Release(at + QPoint(5, 5), c.second);
    EXPECT_EQ(w->ICV(1).get() == nullptr, c.deleted);
    if (c.deleted) {
      EXPECT_EQ(w->preNote[0], 304);
      EXPECT_FALSE(w->ICV(1));
    } else if (c.second == Qt::LeftButton) {
      // A new plain press: it took the press, dragged (309 snaps to 312)
      // and dropped.
      EXPECT_EQ(w->preNote[0], 312 + 32);
      n->Close();
    } else {
      // Neither pressed nor dragged.
      EXPECT_EQ(w->preNote[0], 336);
      EXPECT_EQ(n->Left.get(), 304);
      n->Close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
    SetTick(Tick() + 1000);
  }
  EXPECT_EQ(fw::ReportedExceptionCount(), handlerExceptions);
}

TEST_F(NoteWidget, PressTimingHoldsWhenTheTickCounterPassesThirtyTwoBits) {
  for (int64_t start : {(int64_t(1) << 31) + 100, (int64_t(1) << 32) - 10}) {
    SCOPED_TRACE(start);
    SetTick(start);
    NoteCV* n = Place(304, 129, 69);
    const QPoint at = At(n);
    mouse->Click(at);  // the first press on a new note is a plain press
    ASSERT_EQ(w->ICV(1).get(), static_cast<NoteCV*>(n));
    EXPECT_EQ(w->preNote[0], 336);
    SetTick(start + 20);
    mouse->Click(at);
    EXPECT_FALSE(w->ICV(1));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// ------------------------------------------------------------- context menu

TEST_F(NoteMenuTest, MenuHasThreeSubmenusWithTheCurrentValuesChecked) {
  NoteCV* n = Place(240, 129, 69);
  Choose(n, QStringLiteral("nothing"));
  ASSERT_TRUE(lastMenu);
  EXPECT_EQ(w->selectNNum, 1);
  ASSERT_EQ(lastMenu->Count(), 6);
  EXPECT_EQ(lastMenu->Item(0)->Text.get(), QStringLiteral("音量の変更"));
  EXPECT_EQ(lastMenu->Item(2)->Text.get(), QStringLiteral("音長の変更"));
  EXPECT_EQ(lastMenu->Item(4)->Text.get(), QStringLiteral("臨時符号"));
  for (int i : {1, 3, 5}) EXPECT_TRUE(lastMenu->Item(i)->IsSeparator());
  EXPECT_EQ(lastMenu->Item(0)->Count(), 16);
  ASSERT_EQ(lastMenu->Item(2)->Count(), 18);
  EXPECT_TRUE(lastMenu->Item(2)->Item(16)->IsSeparator());
  EXPECT_EQ(lastMenu->Item(2)->Item(17)->Text.get(), QStringLiteral("音符/休符変換"));
  EXPECT_EQ(lastMenu->Item(4)->Count(), 4);
  EXPECT_EQ(lastMenu->Item(4)->Item(0)->Text.get(), QStringLiteral("0:  "));
  EXPECT_EQ(lastMenu->Item(0)->Item(1)->Text.get(), QStringLiteral("1: - -"));
  EXPECT_EQ(Checked(0), std::vector<QString>{QStringLiteral("9:m")});
  EXPECT_EQ(Checked(2), std::vector<QString>{QStringLiteral("4:4音符")});
  EXPECT_EQ(Checked(4), std::vector<QString>{QStringLiteral("0:  ")});
  // An item that names nothing changes nothing.
  EXPECT_EQ(n->ve.get(), QStringLiteral("9"));

  NoteCV* r = Place(400, 136, 0, QStringLiteral("0"), QStringLiteral("8"));
  r->sib = 3;
  Choose(r, QStringLiteral("nothing"));
  EXPECT_EQ(w->selectNNum, 2);
  EXPECT_EQ(Checked(0), std::vector<QString>{QStringLiteral("0:休符")});
  EXPECT_EQ(Checked(2), std::vector<QString>{QStringLiteral("8:8音符")});
  EXPECT_EQ(Checked(4), std::vector<QString>{QStringLiteral("3:n")});

  // Codes outside the lists check nothing.
  r->ve = QStringLiteral("x");
  r->dr = QStringLiteral("");
  r->sib = 8;
  Choose(r, QStringLiteral("nothing"));
  EXPECT_TRUE(Checked(0).empty());
  EXPECT_TRUE(Checked(2).empty());
  EXPECT_TRUE(Checked(4).empty());
  EXPECT_EQ(fw::ReportedExceptionCount(), handlerExceptions);
}

TEST_F(NoteMenuTest, VelocityDurationAndAccidentalItemsEditTheNote) {
  NoteCV* n = Place(240, 129, 69);
  w->preNote[0] = 321;
  Choose(n, QStringLiteral("D:ff"));
  EXPECT_EQ(n->ve.get(), QStringLiteral("D"));
  EXPECT_EQ(n->note.get(), QStringLiteral("A4D4"));  // the new code is in the token

  Choose(n, QStringLiteral("B:16音符"));
  EXPECT_EQ(n->dr.get(), QStringLiteral("B"));
  EXPECT_EQ(n->Backdrop.get().get(), PicturenB().get());
  n->position = true;
  Choose(n, QStringLiteral("2:2音符"));
  EXPECT_EQ(n->Backdrop.get().get(), Pictureu2().get());
  n->position = false;

  Choose(n, QStringLiteral("2:b"));
  EXPECT_EQ(n->sib.get(), 2);
  EXPECT_EQ(n->sf.get(), -1);
  EXPECT_EQ(n->noteNo.get(), 68);
  EXPECT_EQ(n->note.get(), QStringLiteral("A4bD2"));
  Choose(n, QStringLiteral("1:#"));
  EXPECT_EQ(n->sf.get(), 1);
  EXPECT_EQ(n->note.get(), QStringLiteral("A4#D2"));

  struct Natural {
    int ks, sf;
  } naturals[] = {{1, -1}, {-1, 1}, {0, 0}};
  for (const auto& c : naturals) {
    n->ks = c.ks;
    Choose(n, QStringLiteral("3:n"));
    EXPECT_EQ(n->sib.get(), 3);
    EXPECT_EQ(n->sf.get(), c.sf);
    EXPECT_EQ(n->noteNo.get(), 69);
  }
  n->ks = 0;
  Choose(n, QStringLiteral("0:  "));
  EXPECT_EQ(n->sib.get(), 0);
  EXPECT_EQ(n->sf.get(), 0);
  EXPECT_EQ(n->Top.get(), 129);
  EXPECT_EQ(w->preNote[0], 321);
  EXPECT_EQ(fw::ReportedExceptionCount(), handlerExceptions);
}

TEST_F(NoteMenuTest, NotesAndRestsTurnIntoEachOther) {
  struct ToRest {
    int top, want;
  } heights[] = {{120, 136}, {146, 136}, {147, 172}, {190, 172}};
  for (const auto& c : heights) {
    NoteCV* n = Place(240, c.top, 69, QStringLiteral("9"), QStringLiteral("4"));
    n->sib = 1;
    n->sf = 1;
    Choose(n, QStringLiteral("0:休符"));
    EXPECT_EQ(n->ve.get(), QStringLiteral("0"));
    EXPECT_EQ(n->Top.get(), c.want) << c.top;
    EXPECT_EQ(n->sib.get(), 0);
    EXPECT_EQ(n->sf.get(), 0);
    EXPECT_EQ(n->Left.get(), 240);
    EXPECT_EQ(n->Backdrop.get().get(), Picturer4().get());
    n->Close();
  }

  // The toggle twice on a note of velocity D gives velocity 9.
  NoteCV* n = Place(240, 129, 69, QStringLiteral("D"), QStringLiteral("4"));
  Choose(n, QStringLiteral("音符/休符変換"));
  EXPECT_EQ(n->ve.get(), QStringLiteral("0"));
  EXPECT_EQ(n->Top.get(), 136);
  Choose(n, QStringLiteral("音符/休符変換"));
  EXPECT_EQ(n->ve.get(), QStringLiteral("9"));
  EXPECT_EQ(n->Top.get(), 136);
  EXPECT_TRUE(n->position.get());  // 118 to 159: u set
  EXPECT_EQ(n->Backdrop.get().get(), Pictureu4().get());

  NoteCV* low = Place(240, 172, 0, QStringLiteral("0"), QStringLiteral("2"));
  Choose(low, QStringLiteral("音符/休符変換"));
  EXPECT_FALSE(low->position.get());
  EXPECT_EQ(low->Backdrop.get().get(), Picturen2().get());
  EXPECT_EQ(low->Top.get(), 172);

  // A duration on a rest gives the rest picture; a velocity on a rest makes
  // it a note that keeps its rest picture and height.
  NoteCV* r = Place(400, 136, 0, QStringLiteral("0"), QStringLiteral("4"));
  Choose(r, QStringLiteral("B:16音符"));
  EXPECT_EQ(r->dr.get(), QStringLiteral("B"));
  EXPECT_EQ(r->Backdrop.get().get(), PicturerB().get());
  Choose(r, QStringLiteral("7:p"));
  EXPECT_EQ(r->ve.get(), QStringLiteral("7"));
  EXPECT_EQ(r->Backdrop.get().get(), PicturerB().get());
  EXPECT_EQ(r->Top.get(), 136);
  EXPECT_EQ(fw::ReportedExceptionCount(), handlerExceptions);
}

// ------------------------------------------------------------- sound under the pointer

TEST_F(NoteWidget, NoteSoundsUnderThePointerAndStopsOnExit) {
  NoteCV* n = Place(240, 129, 69, QStringLiteral("9"));
  NoteCV* r = Place(400, 136, 0, QStringLiteral("0"));
  const QPoint away = w->Body()->mapToGlobal(QPoint(950, 100));
  mouse->Move(away);
  fw::DefaultRecordingSink().Clear();

  mouse->Move(At(n));
  ASSERT_EQ(Sink().Notes().size(), 1u);
  EXPECT_EQ(Sink().Notes()[0].channel, ScoreChannel());
  EXPECT_EQ(Sink().Notes()[0].note, 69);
  EXPECT_EQ(Sink().Notes()[0].velocity, 75);
  EXPECT_EQ(n->oldNoteNo.get(), 69);
  // The exit ends the number the entry sounded, even after a pitch change.
  n->nline = 71;
  n->Refresh();
  mouse->Move(away);
  EXPECT_FALSE(Sounding(Sink(), ScoreChannel(), 69));
  EXPECT_EQ(CountPlays(Sink(), ScoreChannel(), 71, true), 0);

  // A rest sounds nothing and ends its oldNoteNo (0) on exit.
  fw::DefaultRecordingSink().Clear();
  mouse->Move(At(r));
  EXPECT_TRUE(Sink().Notes().empty());
  mouse->Move(away);
  ASSERT_EQ(Sink().Notes().size(), 1u);
  EXPECT_EQ(Sink().Notes()[0].note, 0);
  EXPECT_EQ(Sink().Notes()[0].velocity, 0);
}

TEST_F(NoteWidget, NoteDeletedUnderThePointerStopsSounding) {
  // By Backspace.
  NoteCV* n = Place(240, 129, 69, QStringLiteral("B"));
  const QPoint away = w->Body()->mapToGlobal(QPoint(950, 100));
  mouse->Move(away);
  fw::DefaultRecordingSink().Clear();
  mouse->Move(At(n));
  ASSERT_TRUE(Sounding(Sink(), ScoreChannel(), 69));
  SendKey(n->Widget(), Qt::Key_Backspace, QString(QChar(8)));
  ASSERT_TRUE(n->IsClosed());
  EXPECT_FALSE(Sounding(Sink(), ScoreChannel(), 69));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  mouse->Move(away);
  EXPECT_FALSE(Sounding(Sink(), ScoreChannel(), 69));

  // By a double click: the first click's drop already ends the sound; the
  // pitch it then moves to does not sound, and the deletion leaves nothing on.
  NoteCV* m = Place(304, 131, 69, QStringLiteral("9"));  // drops onto row 132 (G4)
  fw::DefaultRecordingSink().Clear();
  mouse->Move(At(m));
  ASSERT_TRUE(Sounding(Sink(), ScoreChannel(), 69));
  const int64_t t = Tick();
  mouse->Click(At(m));
  EXPECT_FALSE(Sounding(Sink(), ScoreChannel(), 69));
  SetTick(t + 5);
  const QPoint atM = At(m);
  mouse->Press(atM);
  EXPECT_FALSE(w->ICV(1));
  mouse->Release(atM);
  for (int note : {67, 69}) EXPECT_FALSE(Sounding(Sink(), ScoreChannel(), note)) << note;

  // By a double click after the menu changed the pitch: the drop ends the
  // new number, the deletion the one that the pointer sounded.
  NoteCV* q = Place(360, 129, 69, QStringLiteral("9"));
  mouse->Move(away);
  fw::DefaultRecordingSink().Clear();
  mouse->Move(At(q));
  ASSERT_TRUE(Sounding(Sink(), ScoreChannel(), 69));
  fw::SetPopupMenuResponder([](const fw::Shared<fw::MenuItem>& base) { return FindItem(base, QStringLiteral("1:#")); });
  mouse->Click(At(q), Qt::RightButton);
  fw::SetPopupMenuResponder(nullptr);
  ASSERT_EQ(q->noteNo.get(), 70);
  SetTick(Tick() + 100);
  const int64_t tq = Tick();
  const QPoint atQ = At(q);
  mouse->Click(atQ);
  SetTick(tq + 5);
  mouse->Press(atQ);
  ASSERT_EQ(w->ICV(1).get(), nullptr);
  for (int note : {69, 70}) EXPECT_FALSE(Sounding(Sink(), ScoreChannel(), note)) << note;
  mouse->Release(atQ);
  for (int note : {69, 70}) EXPECT_FALSE(Sounding(Sink(), ScoreChannel(), note)) << note;
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // Without any exit from the platform: the enter alone came, and the
  // deletion has to end the sound itself.
  NoteCV* e = Place(360, 129, 72, QStringLiteral("9"));
  mouse->Move(away);
  fw::DefaultRecordingSink().Clear();
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(e->Widget(), &enter);
  ASSERT_TRUE(Sounding(Sink(), ScoreChannel(), 72));
  SendKey(e->Widget(), Qt::Key_Backspace, QString(QChar(8)));
  EXPECT_FALSE(Sounding(Sink(), ScoreChannel(), 72));
  EXPECT_EQ(CountPlays(Sink(), ScoreChannel(), 72, false), 1);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // By the score's clearing (Close from code) while the pointer is over it.
  NoteCV* k = Place(400, 129, 69, QStringLiteral("9"));
  mouse->Move(away);
  fw::DefaultRecordingSink().Clear();
  mouse->Move(At(k));
  ASSERT_TRUE(Sounding(Sink(), ScoreChannel(), 69));
  k->Close();
  EXPECT_FALSE(Sounding(Sink(), ScoreChannel(), 69));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(fw::ReportedExceptionCount(), handlerExceptions);
}

TEST_F(NoteWidget, EventsAfterANoteClosedItselfAreHarmless) {
  NoteCV* n = Place(240, 129, 69);
  QPointer<NoteCV> watch(n);
  const QPoint at = At(n);
  const int64_t t = Tick();
  mouse->Click(at);
  SetTick(t + 3);
  mouse->Press(at);  // deletes
  ASSERT_FALSE(w->ICV(1));
  // The rest of the gesture, more keys and a contextual click reach a closed
  // note or nothing; none of them uses it.
  mouse->Move(at + QPoint(20, 20));
  mouse->Release(at + QPoint(20, 20));
  SetTick(t + 200);
  mouse->Click(at, Qt::RightButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.isNull());
  SetTick(t + 400);
  mouse->Click(at);
  EXPECT_FALSE(w->ICV(1));
  EXPECT_EQ(fw::ReportedExceptionCount(), handlerExceptions);
}

}  // namespace
