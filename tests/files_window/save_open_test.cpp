// Saving and opening scores on the real window: round trips of scores built
// with the window's own entry, what opening applies, the save dialog, save
// failures, refused files and the unsaved-score question before a score is
// replaced.
#include <QFileInfo>

#include "app/App.h"
#include "app/Pictures.h"
#include "files_fixture.h"
#include "staff/Signatures.h"

namespace {

class SaveOpen : public FilesWindow {
 protected:
  // A score built as a user builds it: key and time from their menus, notes
  // with sharps and flats and rests, every header field away from its
  // start value.
  void BuildScore() {
    ChooseFromMenu(w->KCV().get(), staff::KeyMenuTexts()[2 + 9]);   // two flats
    ChooseFromMenu(w->TCV().get(), staff::TimeMenuTexts()[2 + 5]);  // 12/8
    ASSERT_EQ(w->keyN, 9);
    ASSERT_EQ(w->timeN, 5);
    w->InScore1(136, 70, QStringLiteral("9"), QStringLiteral("4"));  // B flat from the key
    w->InScore1(168, 66, QStringLiteral("B"), QStringLiteral("8"));  // F sharp
    w->InScore1(200, 0, QStringLiteral("0"), QStringLiteral("4"));   // a rest
    w->preNote[0] = 264;
    w->InScore(64, 1);  // E sharp written at the insertion point
    w->InScore(71, 2);  // B flat written
    w->InScore1(1000, 84, QStringLiteral("F"), QStringLiteral("0"));  // beyond the first page
    w->InScore1(136, 49, QStringLiteral("5"), QStringLiteral("2"));  // created later, placed first
    w->EF(0)->Text = QStringLiteral("Étude; No. 1");
    w->EF(1)->Text = QStringLiteral("作曲家\r二行目の解説, 2");
    w->EFC()->Text = QStringLiteral("Dm7 G7 Cmaj7");
    w->SL(1)->Value = 10;
    w->PMS()->ListIndex = 4;
    w->BBI0Action(3);  // the guitar family
    w->BBI1Action(5);
  }
  QString Dir(const char* name) { return files.filePath(QString::fromUtf8(name)); }
};

TEST_F(SaveOpen, AScoreBuiltInTheWindowWritesReadsAndWritesTheSameBytes) {
  BuildScore();
  ASSERT_TRUE(w->NoteChanged);
  const QByteArray first = SaveTo(Dir("first.note"));
  ASSERT_FALSE(first.isEmpty());
  EXPECT_FALSE(w->NoteChanged);
  EXPECT_TRUE(first.endsWith(";3;5;10;9;5;Dm7 G7 Cmaj7;4\r")) << first.right(40).toStdString();
  const int32_t instrument = w->NP(1)->Instrument.get();
  EXPECT_NE(first.indexOf(QStringLiteral(";Étude； No. 1;作曲家\n二行目の解説, 2;").toUtf8()), -1);
  EXPECT_EQ(first.count('\r'), 1);
  const auto written = Notes();
  ASSERT_EQ(written.size(), 7u);

  // Opened again: the same notes in the same order, the same header.
  w->ClearNotes2();
  w->SL(1)->Value = 0;
  w->PMS()->ListIndex = 0;
  w->BBI0Action(0);
  w->BBI1Action(0);
  openPath = Dir("first.note");
  answer = 1;  // "保存しない" for the unsaved cleared score
  w->OpenFile();
  EXPECT_EQ(Notes(), written);
  EXPECT_EQ(w->EF(0)->Text.get(), QStringLiteral("Étude； No. 1"));
  EXPECT_EQ(w->EF(1)->Text.get(), QStringLiteral("作曲家\n二行目の解説, 2"));
  EXPECT_EQ(w->EFC()->Text.get(), QStringLiteral("Dm7 G7 Cmaj7"));
  EXPECT_EQ(w->SL(1)->Value.get(), 10);
  EXPECT_EQ(w->keyN, 9);
  EXPECT_EQ(w->timeN, 5);
  EXPECT_EQ(w->tuningflag, 4);
  EXPECT_EQ(w->PMS()->ListIndex.get(), 4);
  EXPECT_EQ(w->BBI0()->MenuValue.get(), 3);
  EXPECT_EQ(w->BBI1()->MenuValue.get(), 5);
  EXPECT_EQ(w->NP(1)->Instrument.get(), instrument);
  EXPECT_FALSE(w->NoteChanged);  // a score just opened is the file's

  EXPECT_EQ(SaveTo(Dir("second.note")), first);
  // The file keeps the score type's codes.
  const auto file = fw::FolderItem::FromPath(Dir("second.note"));
  EXPECT_EQ(file->MacCreator(), QStringLiteral("Chwl"));
  EXPECT_EQ(file->MacType(), QStringLiteral("TEXT"));
}

// A family row that names no family opens as the first family, an
// instrument row that the family does not have as its first instrument.
TEST_F(SaveOpen, InstrumentRowsOutsideThePickersOpenAsTheFirstRows) {
  ASSERT_GE(w->BBI0()->ListCount(), 18);
  const struct {
    const char* rows;
    int32_t family, instrument;
  } cases[] = {{"16;0", 0, 0}, {"99;0", 0, 0}, {"-1;3", 0, 3}, {"0;999", 0, 0},
               {"3;-2", 3, 0}, {"17;8", 17, 8}, {"17;9", 17, 0}};
  for (const auto& c : cases) {
    w->BBI0Action(3);
    w->BBI1Action(5);
    w->OpenFile1(QStringLiteral(";t;;%1;7;0;0;;0").arg(QString::fromUtf8(c.rows)));
    EXPECT_EQ(w->BBI0()->MenuValue.get(), c.family) << c.rows;
    EXPECT_EQ(w->BBI1()->MenuValue.get(), c.instrument) << c.rows;
    EXPECT_GT(w->NP(1)->Instrument.get(), 0) << c.rows;
  }
}

TEST_F(SaveOpen, TheExampleLineOpensAndSavesBackByteForByte) {
  w->OpenFile1(QString::fromUtf8(ExampleFile()));
  ASSERT_EQ(Notes().size(), 2u);
  EXPECT_EQ(SaveTo(Dir("example.note")), ExampleFile());
}

TEST_F(SaveOpen, OpeningAppliesTheHeaderWithItsPictures) {
  w->OpenFile1(QStringLiteral(
      "136,144,1,60,60,0,0,0,9,4,C494 168,136,1,0,0,0,0,0,0,4,0004 200,144,0,60,60,0,0,0,9,2,C492 "
      ";t;c;0;0;12;9;5;C G;"));
  EXPECT_EQ(w->KCV()->Backdrop.get(), PictureF2());
  EXPECT_EQ(w->ST(34)->Text.get(), QStringLiteral("変ロ長調/ト短調"));
  EXPECT_EQ(w->TCV()->Backdrop.get(), PictureT9());
  EXPECT_EQ(w->MCV()->Backdrop.get(), PictureSheet2());
  EXPECT_EQ(w->SL(1)->Value.get(), 12);
  EXPECT_EQ(w->tuningflag, 0);  // an empty temperament field
  EXPECT_EQ(w->PMS()->ListIndex.get(), 0);
  ASSERT_EQ(Notes().size(), 3u);
  EXPECT_TRUE(w->ICV(1)->position.get());
  EXPECT_EQ(w->ICV(1)->Backdrop.get(), Pictureu4());
  EXPECT_EQ(w->ICV(2)->Backdrop.get(), Picturer4());  // a rest shows the rest glyph whatever its glyph field
  EXPECT_EQ(w->ICV(3)->Backdrop.get(), Picturen2());

  // An empty text: no notes, empty texts, every number 0.
  w->OpenFile1(QString());
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(w->EF(0)->Text.get(), QString());
  EXPECT_EQ(w->EFC()->Text.get(), QString());
  EXPECT_EQ(w->SL(1)->Value.get(), 0);
  EXPECT_EQ(w->keyN, 0);
  EXPECT_EQ(w->KCV()->Backdrop.get(), PictureS0());
  EXPECT_EQ(w->ST(34)->Text.get(), QStringLiteral("ハ長調/イ短調"));
  EXPECT_EQ(w->timeN, 0);
  EXPECT_EQ(w->TCV()->Backdrop.get(), PictureT4());
  EXPECT_EQ(w->MCV()->Backdrop.get(), PictureSheet1());
}

TEST_F(SaveOpen, OutOfRangeValuesOpenAsDefaultsWithoutHarm) {
  const auto before = fw::ReportedExceptionCount();
  // The first note stands on no row (Top 248) with no natural of its own:
  // it is left out, and the window says so once.
  testing::internal::CaptureStderr();
  w->OpenFile1(QStringLiteral("-5,99999,0,300,-7,9,9,9,Z,Q,C494 -5,147,0,300,-7,9,9,9,Z,Q,C494 ;t;c;99;-3;40;77;-1;;12"));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("1 mended, 1 left out"), std::string::npos) << err;
  EXPECT_EQ(fw::ReportedExceptionCount(), before);
  EXPECT_EQ(w->keyN, 0);
  EXPECT_EQ(w->KCV()->Backdrop.get(), PictureS0());
  EXPECT_EQ(w->timeN, 0);
  EXPECT_EQ(w->tuningflag, 0);
  EXPECT_EQ(w->SL(1)->Value.get(), 0);
  EXPECT_EQ(w->BBI0()->MenuValue.get(), 0);
  const auto notes = Notes();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].Left, 120);
  EXPECT_EQ(notes[0].Top, 147);
  EXPECT_EQ(notes[0].noteNo, 59);  // B3, the natural of its row
  EXPECT_EQ(notes[0].note, QStringLiteral("B394"));
  EXPECT_EQ(notes[0].ve, QStringLiteral("9"));
  EXPECT_EQ(notes[0].dr, QStringLiteral("4"));
  EXPECT_EQ(w->ICV(1)->Backdrop.get(), Picturen4());
}

TEST_F(SaveOpen, TheSaveDialogProposesTheTitleAndCancelChangesNothing) {
  w->EF(1)->Text = QStringLiteral("変更");
  savePath.clear();
  w->SaveFile();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, fw::FileDialogRequest::Save);
  EXPECT_EQ(requests[0].defaultName, QStringLiteral("曲名"));
  EXPECT_EQ(requests[0].filter, QStringLiteral("text/note"));
  EXPECT_TRUE(w->NoteChanged);
  EXPECT_TRUE(Entries(files.path()).isEmpty());
}

TEST_F(SaveOpen, AScrolledStaffSavesTheSamePositions) {
  w->InScore1(136, 60, QStringLiteral("9"), QStringLiteral("4"));
  w->InScore1(1300, 62, QStringLiteral("9"), QStringLiteral("4"));
  const QByteArray atStart = SaveTo(Dir("start.note"));
  w->MSB()->Value = 720;
  ASSERT_NE(w->ICV(1)->Left.get(), 136);
  EXPECT_EQ(SaveTo(Dir("scrolled.note")), atStart);
  EXPECT_EQ(w->MSB()->Value.get(), 0);
}

TEST_F(SaveOpen, SavingAgainReplacesTheFileAndTitlesWithADotGetTheExtension) {
  w->EF(0)->Text = QStringLiteral("No. 5");
  SaveTo(Dir("No. 5"));
  EXPECT_EQ(Entries(files.path()), QStringList{QStringLiteral("No. 5.note")});
  w->InScore1(136, 60, QStringLiteral("9"), QStringLiteral("4"));
  SaveTo(Dir("No. 5.note"));
  EXPECT_EQ(Entries(files.path()), QStringList{QStringLiteral("No. 5.note")});
  EXPECT_TRUE(Contents(Dir("No. 5.note")).startsWith("136,"));
  EXPECT_TRUE(asked.empty());

  // A name without the extension whose ".note" file exists is replaced only
  // when the user says so.
  w->InScore1(200, 60, QStringLiteral("9"), QStringLiteral("4"));
  const QByteArray kept = Contents(Dir("No. 5.note"));
  savePath = Dir("No. 5");
  answer = 2;
  w->SaveFile();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], QStringLiteral("「No. 5.note」はすでにあります。置き換えますか？"));
  EXPECT_EQ(looks[0].icon, fw::MessageDialog::kIconCaution);
  EXPECT_EQ(looks[0].action, QStringLiteral("置き換える"));
  EXPECT_EQ(looks[0].defaultButton, 2) << "cancel is the default";
  EXPECT_TRUE(w->NoteChanged);
  EXPECT_EQ(Contents(Dir("No. 5.note")), kept);
  answer = 0;
  w->SaveFile();
  EXPECT_FALSE(w->NoteChanged);
  EXPECT_NE(Contents(Dir("No. 5.note")), kept);
}

TEST_F(SaveOpen, AFailedSaveSaysWhyAndLeavesTheScoreUnsaved) {
  w->InScore1(136, 60, QStringLiteral("9"), QStringLiteral("4"));
  QDir().mkpath(Dir("taken.note"));  // a folder where the file would go
  for (const QString& path : {Dir("taken.note"), Dir("no folder/a.note")}) {
    asked.clear(), explained.clear(), looks.clear();
    savePath = path;
    w->SaveFile();
    ASSERT_EQ(asked.size(), 1u) << path.toStdString();
    EXPECT_EQ(asked[0], QStringLiteral("楽譜を保存できませんでした。"));
    EXPECT_EQ(looks[0].icon, fw::MessageDialog::kIconStop);
    EXPECT_EQ(looks[0].defaultButton, 0);
    EXPECT_FALSE(explained[0].isEmpty());
    EXPECT_TRUE(w->NoteChanged);
  }
  EXPECT_TRUE(QFileInfo(Dir("taken.note")).isDir());
  EXPECT_TRUE(Entries(Dir("taken.note")).isEmpty());

  // The quit prompt's "保存" keeps the window open when nothing was written.
  answer = 0;
  EXPECT_FALSE(app->Quit());
  EXPECT_FALSE(w->IsClosed());
}

TEST_F(SaveOpen, RefusedFilesAreToldAndChangeNothing) {
  w->InScore1(136, 60, QStringLiteral("9"), QStringLiteral("4"));
  w->NoteChanged = false;
  const auto before = Notes();

  w->OpenFile1(QStringLiteral("PNG") + QChar(0) + QStringLiteral(";;"));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], QStringLiteral("楽譜を開けません。"));
  EXPECT_EQ(looks[0].icon, fw::MessageDialog::kIconCaution);

  WriteFile(Dir("huge.note"), QByteArray(2 << 20, '1'));
  openPath = Dir("huge.note");
  w->OpenFile();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_NE(explained[1].indexOf(QStringLiteral("huge.note")), -1);
  EXPECT_EQ(Notes(), before);
  EXPECT_FALSE(w->NoteChanged);

  // A cancelled open dialog changes nothing either.
  openPath.clear();
  w->OpenFile();
  EXPECT_EQ(Notes(), before);
}

// Every road that replaces the score asks first while it has unsaved
// changes: cancel keeps it, "保存しない" replaces it, "保存" replaces it
// only after it was saved.
TEST_F(SaveOpen, OpeningOverUnsavedChangesAsksFirst) {
  const QString score = Dir("other.note");
  WriteFile(score, ExampleFile());
  fw::FolderItem::FromPath(score)->SetMacType(QStringLiteral("TEXT"));
  WriteFile(Category(0) + QStringLiteral("/other.note"), ExampleFile());
  w->LBList();
  struct Road {
    const char* name;
    std::function<void()> open;
  } roads[] = {
      {"menu", [&] { openPath = score; w->FileOpen_Action(); }},
      {"canvas menu", [&] { openPath = score; ChooseFromMenu(w->MCV().get(), QStringLiteral("7:楽譜を開く")); }},
      {"drop", [&] { fw::DragItem item({score}); w->Event_DropObject(item, 0); }},
      {"open-document", [&] { app->Event_OpenDocument(fw::FolderItem::FromPath(score)); }},
      {"library", [&] { w->LB0()->ListIndex = 0; w->LB0_DoubleClick(w->LB0().get()); }},
  };
  for (Road& road : roads) {
    SCOPED_TRACE(road.name);
    auto reset = [&] {
      w->ClearNotes();
      w->InScore1(400, 62, QStringLiteral("9"), QStringLiteral("4"));
      ASSERT_TRUE(w->NoteChanged);
      asked.clear();
    };
    reset();
    answer = 2;
    road.open();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral("楽譜を開く前に、変更した楽譜を保存しますか？"));
    EXPECT_EQ(Notes().size(), 1u);
    EXPECT_EQ(Notes()[0].Left, 400);

    // "保存" with the save dialog cancelled: still unsaved, not replaced.
    answer = 0;
    savePath.clear();
    road.open();
    EXPECT_EQ(Notes().size(), 1u);

    answer = 1;
    road.open();
    EXPECT_EQ(Notes().size(), 2u);
    EXPECT_EQ(Notes()[0].Left, 136);

    // "保存" that writes the file, then the score is replaced.
    reset();
    answer = 0;
    savePath = Dir("saved first.note");
    road.open();
    EXPECT_EQ(Notes().size(), 2u);
    EXPECT_TRUE(Contents(savePath).startsWith("400,"));
    QFile::remove(savePath);
  }
}

TEST_F(SaveOpen, ReplacingAPlayingScoreStopsItFirst) {
  w->InScore1(136, 60, QStringLiteral("9"), QStringLiteral("4"));
  w->PlayCV_MouseDown(w->PlayCV(0).get(), 0, 0);
  ASSERT_TRUE(w->playflag);
  openPath = Dir("other.note");
  WriteFile(openPath, ExampleFile());
  answer = 1;
  ChooseFromMenu(w->MCV().get(), QStringLiteral("7:楽譜を開く"));
  EXPECT_FALSE(w->playflag);
  EXPECT_EQ(w->Ti2()->Mode.get(), 0);
  EXPECT_EQ(w->Ti21()->Mode.get(), 0);
  EXPECT_EQ(Notes().size(), 2u);
}

}  // namespace

namespace {

// A score longer than the page: the notes beyond the staff canvas stay
// hidden, not drawn over the panels beside it, until the staff scrolls.
TEST_F(SaveOpen, NotesBeyondTheStaffCanvasAreNotShownBesideIt) {
  w->OpenFile1(QStringLiteral("136,144,0,60,60,0,0,0,9,4,C494 980,144,0,60,60,0,0,0,9,4,C494 "
                              "1300,144,0,60,60,0,0,0,9,4,C494 ;t;;0;0;0;0;0;;0"));
  ASSERT_EQ(Notes().size(), 3u);
  const int right = w->MCV()->Left + w->MCV()->Width;  // 987
  QWidget* inside = w->ICV(1)->Widget();
  QWidget* edge = w->ICV(2)->Widget();
  QWidget* beyond = w->ICV(3)->Widget();
  EXPECT_TRUE(inside->mask().isEmpty());
  EXPECT_EQ(edge->mask().boundingRect(), QRect(0, 0, right - 980, 35));
  EXPECT_FALSE(beyond->mask().isEmpty());
  EXPECT_TRUE(beyond->mask().intersected(QRect(0, 0, 15, 35)).isEmpty());
  w->MSB()->Value = 720;  // the page turns: the far note is on the staff
  EXPECT_EQ(w->ICV(3)->Left.get(), 580);
  EXPECT_TRUE(beyond->mask().isEmpty());
}

}  // namespace

// The progression menu's 86-bar song runs 14 bars past the staff: saved
// and opened again, every bar is back at its place, none piled up at the
// staff's end.
TEST_F(SaveOpen, TheLongSongOfTheProgressionMenuComesBackWhole) {
  int64_t seed = 1;
  while (fw::Random(seed).LessThan(6) != 4) ++seed;  // item 0's fifth song
  w->Rn->SetSeed(seed);
  w->cordpatt_Action(0);
  ASSERT_EQ(w->preCord[0], 86);
  const auto written = Notes();
  ASSERT_EQ(written.size(), 86u * 4);
  EXPECT_EQ(written.back().Left, 85 * 144 + 136 + 96);
  const QByteArray first = SaveTo(Dir("long.note"));
  ASSERT_FALSE(first.isEmpty());

  w->ClearNotes2();
  w->NoteChanged = false;
  openPath = Dir("long.note");
  w->OpenFile();
  const auto read = Notes();
  ASSERT_EQ(read.size(), written.size());
  for (size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].Left, written[i].Left) << i;
    EXPECT_EQ(read[i].note, written[i].note) << i;
  }
  EXPECT_EQ(SaveTo(Dir("again.note")), first);
}
