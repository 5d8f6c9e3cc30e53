// The score library panel on the real window, against a temporary
// ScoreBox, Desktop and Trash: the category buttons, the list, opening a
// score by double-click, and the three moves (Trash, Desktop, import).
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "files/ScoreOpening.h"
#include "files_fixture.h"

namespace {

constexpr int kDelete = 51, kKeypadPlus = 69, kKeypadMinus = 78;

class Library : public FilesWindow {
 protected:
  void Score(int category, const QString& name, const QByteArray& bytes = ExampleFile()) {
    WriteFile(Category(category) + u'/' + name, bytes);
  }
  std::vector<std::pair<QString, QString>> Rows() {
    std::vector<std::pair<QString, QString>> rows;
    for (int r = 0; r < w->LB0()->ListCount(); ++r) rows.emplace_back(w->LB0()->Cell(r, 0), w->LB0()->Cell(r, 1));
    return rows;
  }
  void DoubleClick(int row) {
    w->LB0()->ListIndex = row;
    w->LB0_DoubleClick(w->LB0().get());
  }
  bool DragSelectedRow() {
    fw::DragItem item({});
    return w->LB0_DragRow(w->LB0().get(), item, 0);
  }
  void Drop(std::vector<QString> paths) {
    fw::DragItem item(std::move(paths));
    w->LB0_DropObject(w->LB0().get(), item, 0);
  }
  using Rows_ = std::vector<std::pair<QString, QString>>;
};

TEST_F(Library, ACategoryListsItsScoresAndSelectsTheFirst) {
  Score(0, QStringLiteral("Bach.note"));
  Score(0, QStringLiteral("Chopin.NOTE"));
  Score(0, QStringLiteral("notes.txt"));
  QDir().mkpath(Category(0) + QStringLiteral("/sub"));
  w->LBList();
  EXPECT_EQ(Rows(), (Rows_{{QStringLiteral(" 1"), QStringLiteral("Bach")}, {QStringLiteral(" 2"), QStringLiteral("Chopin")}}));
  EXPECT_EQ(w->LB0()->ListIndex.get(), 0);
  // The row keeps its file's real name: the capital extension opens too.
  answer = 1;
  DoubleClick(1);
  EXPECT_EQ(Notes().size(), 2u);
}

TEST_F(Library, ACategoryButtonPressesItselfAloneAndRefillsTheList) {
  Score(3, QStringLiteral("Dvořák.note"));
  Score(3, QStringLiteral("Grieg.note"));
  w->MBB(3)->Event_Action();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(w->MBB(i)->Value.get(), i == 3) << i;
  EXPECT_EQ(w->selectDB, QStringLiteral("Score03"));
  EXPECT_EQ(w->LB0()->ListCount(), 2);
  w->LB0()->ListIndex = 1;
  Score(3, QStringLiteral("Albéniz.note"));
  w->MBB(3)->Event_Action();  // the pressed button again: refilled, first row
  EXPECT_EQ(w->LB0()->ListCount(), 3);
  EXPECT_EQ(w->LB0()->ListIndex.get(), 0);
  // A category without a folder lists nothing.
  QDir(Category(6)).removeRecursively();
  w->MBB(6)->Event_Action();
  EXPECT_EQ(w->LB0()->ListCount(), 0);
  EXPECT_EQ(w->LB0()->ListIndex.get(), -1);
}

TEST_F(Library, AHundredScoresAreNumberedByTheirLastTwoDigits) {
  for (int i = 1; i <= 100; ++i) Score(1, QStringLiteral("s%1.note").arg(i, 3, 10, QLatin1Char('0')));
  w->MBB(1)->Event_Action();
  ASSERT_EQ(w->LB0()->ListCount(), 100);
  EXPECT_EQ(w->LB0()->Cell(8, 0), QStringLiteral(" 9"));
  EXPECT_EQ(w->LB0()->Cell(98, 0), QStringLiteral("99"));
  EXPECT_EQ(w->LB0()->Cell(99, 0), QStringLiteral("00"));
}

TEST_F(Library, ADoubleClickOpensTheScoreWhileTheBusyIndicatorShows) {
  Score(0, QStringLiteral("a.note"));
  Score(0, QStringLiteral("Op. 9.note.note"), QStringLiteral(";夜想曲;;0;0;7;0;0;;0\r").toUtf8());
  w->LBList();
  bool busyDuringLoad = false;
  // The title is set while the score loads.
  w->EF(0)->OnTextChange.Bind(QStringLiteral("EF_TextChange"), [&](fw::Control* c) {
    busyDuringLoad = w->noteReading && w->ST(17)->Visible.get();
    w->EF_TextChange(static_cast<fw::TextArea*>(c));
  });
  DoubleClick(1);
  EXPECT_TRUE(busyDuringLoad);
  EXPECT_FALSE(w->noteReading);
  EXPECT_FALSE(w->ST(17)->Visible.get());
  EXPECT_EQ(w->EF(0)->Text.get(), QStringLiteral("夜想曲"));
  EXPECT_FALSE(w->NoteChanged);  // the library's score, as its file holds it
  EXPECT_EQ(w->LB0()->ListIndex.get(), 1);  // the opened row stays selected
  EXPECT_EQ(w->LB0()->Cell(1, 1), QStringLiteral("Op. 9.note"));
}

TEST_F(Library, ADoubleClickDoesNothingWhileBusyOrWithoutARowOrFile) {
  Score(0, QStringLiteral("a.note"));
  w->LBList();
  for (bool MW_MW::*flag : {&MW_MW::noteReading, &MW_MW::playflag, &MW_MW::repeatflag}) {
    (*w).*flag = true;
    DoubleClick(0);
    (*w).*flag = false;
    EXPECT_TRUE(Notes().empty());
  }
  DoubleClick(-1);
  QFile::remove(Category(0) + QStringLiteral("/a.note"));
  testing::internal::CaptureStderr();
  DoubleClick(0);  // gone since the list was filled
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(Notes().empty());
  EXPECT_FALSE(w->noteReading);
  EXPECT_TRUE(asked.empty());
}

TEST_F(Library, AScoreThatCannotBeOpenedLeavesTheWindowNotBusy) {
  Score(0, QStringLiteral("binary.note"), QByteArray("PNG\0\0\0;;;", 10));
  w->LBList();
  DoubleClick(0);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], QStringLiteral("楽譜を開けません。"));
  EXPECT_FALSE(w->noteReading);
  EXPECT_FALSE(w->ST(17)->Visible.get());
  EXPECT_FALSE(w->NoteChanged);
}

TEST_F(Library, DeleteHeldSendsTheRowsFileToTheTrashWithItsInfo) {
  Score(0, QStringLiteral("a.note"));
  Score(0, QStringLiteral("b.note"));
  w->InScore1(400, 62, QStringLiteral("9"), QStringLiteral("4"));
  w->LBList();
  fw::Keyboard::SetKeyDown(kDelete, true);
  DoubleClick(1);
  EXPECT_EQ(Rows(), (Rows_{{QStringLiteral(" 1"), QStringLiteral("a")}}));
  EXPECT_EQ(w->LB0()->ListIndex.get(), 0);
  EXPECT_EQ(Entries(TrashPath() + QStringLiteral("/files")), QStringList{QStringLiteral("b.note")});
  const QByteArray info = Contents(TrashPath() + QStringLiteral("/info/b.note.trashinfo"));
  EXPECT_TRUE(info.startsWith("[Trash Info]\nPath="));
  EXPECT_NE(info.indexOf(QUrl::toPercentEncoding(Category(0) + QStringLiteral("/b.note"), "/")), -1);
  EXPECT_EQ(Notes().size(), 1u);  // the staff keeps its score, and nothing is asked
  EXPECT_TRUE(asked.empty());

  // A second file of that name in the Trash keeps both.
  Score(0, QStringLiteral("b.note"));
  w->LBList();
  DoubleClick(1);
  EXPECT_EQ(Entries(TrashPath() + QStringLiteral("/files")).size(), 2);
}

TEST_F(Library, KeypadMinusOnARowDragMovesItsFileToTheDesktop) {
  Score(0, QStringLiteral("a.note"));
  Score(0, QStringLiteral("b.note"), "library");
  WriteFile(DesktopPath() + QStringLiteral("/b.note"), "desktop");
  w->LBList();
  w->LB0()->ListIndex = 1;
  EXPECT_TRUE(DragSelectedRow());  // without the key: only a drag
  EXPECT_EQ(w->LB0()->ListCount(), 2);

  fw::Keyboard::SetKeyDown(kKeypadMinus, true);
  w->playflag = true;
  EXPECT_FALSE(DragSelectedRow());  // refused while a score plays
  w->playflag = false;
  EXPECT_EQ(w->LB0()->ListCount(), 2);

  w->LB0()->ListIndex = 1;
  EXPECT_TRUE(DragSelectedRow());
  EXPECT_EQ(Rows(), (Rows_{{QStringLiteral(" 1"), QStringLiteral("a")}}));
  EXPECT_EQ(Contents(DesktopPath() + QStringLiteral("/b.note")), QByteArray("desktop"));
  EXPECT_EQ(Contents(DesktopPath() + QStringLiteral("/b 2.note")), QByteArray("library"));

  // No row selected: nothing moves.
  w->LB0()->ListIndex = -1;
  EXPECT_TRUE(DragSelectedRow());
  EXPECT_EQ(Entries(Category(0)), QStringList{QStringLiteral("a.note")});
}

TEST_F(Library, KeypadPlusOnADropMovesTheFileIntoTheCategory) {
  const QString outside = files.filePath(QStringLiteral("new.note"));
  WriteFile(outside, ExampleFile());
  WriteFile(files.filePath(QStringLiteral("other.note")), ExampleFile());
  WriteFile(files.filePath(QStringLiteral("text.txt")), "x");
  w->MBB(2)->Event_Action();

  Drop({outside});  // no key held: nothing
  fw::Keyboard::SetKeyDown(kKeypadPlus, true);
  Drop({files.filePath(QStringLiteral("text.txt"))});  // not a score's name
  Drop({});
  EXPECT_TRUE(Entries(Category(2)).isEmpty());

  Drop({outside, files.filePath(QStringLiteral("other.note"))});  // only the first counts
  EXPECT_EQ(Entries(Category(2)), QStringList{QStringLiteral("new.note")});
  EXPECT_FALSE(QFile::exists(outside));
  EXPECT_TRUE(QFile::exists(files.filePath(QStringLiteral("other.note"))));
  EXPECT_EQ(Rows(), (Rows_{{QStringLiteral(" 1"), QStringLiteral("new")}}));

  // A name clash keeps both; a missing category folder takes nothing.
  WriteFile(outside, "second");
  Drop({outside});
  EXPECT_EQ(Entries(Category(2)), (QStringList{QStringLiteral("new 2.note"), QStringLiteral("new.note")}));
  WriteFile(outside, "third");
  QDir(Category(5)).removeRecursively();
  w->MBB(5)->Event_Action();
  Drop({outside});
  EXPECT_TRUE(QFile::exists(outside));
  EXPECT_FALSE(QDir(Category(5)).exists());
}

// A file dragged from a file manager comes while that program has the
// keyboard: Shift, which the drop itself reports, stands for keypad plus.
TEST_F(Library, AShiftDropFromAnotherProgramImportsTheFile) {
  const QString outside = files.filePath(QStringLiteral("dragged.note"));
  WriteFile(outside, ExampleFile());
  fw::Keyboard::Install();  // as the application does at start-up
  QWidget* viewport = w->LB0()->View()->viewport();
  // A drag enters the list, then drops on it.
  auto drop = [&](Qt::KeyboardModifiers mods) {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(outside)});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, mods);
    QApplication::sendEvent(viewport, &enter);
    QDropEvent e(QPointF(20, 20), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, mods);
    QApplication::sendEvent(viewport, &e);
  };
  drop(Qt::NoModifier);
  EXPECT_TRUE(QFile::exists(outside));
  drop(Qt::ShiftModifier);
  EXPECT_FALSE(QFile::exists(outside));
  EXPECT_EQ(Entries(Category(0)), QStringList{QStringLiteral("dragged.note")});
  EXPECT_EQ(Rows(), (Rows_{{QStringLiteral(" 1"), QStringLiteral("dragged")}}));
}

TEST_F(Library, ListPlayLoadsTheSelectedRow) {
  Score(0, QStringLiteral("a.note"));
  Score(0, QStringLiteral("b.note"));
  w->LBList();
  w->InScore1(400, 62, QStringLiteral("9"), QStringLiteral("4"));
  w->MSB()->Value = 720;
  // A row that gives no score says so to the list play, and the staff stays.
  auto refused = [&](const char* reason) {
    try {
      w->SetNotes();
    } catch (const scorefile::EntryNotLoaded& e) {
      EXPECT_EQ(e.Reason(), QString::fromUtf8(reason));
      return true;
    }
    return false;
  };
  w->LB0()->ListIndex = -1;
  EXPECT_TRUE(refused("音楽リストの曲が選ばれていません。"));
  QFile::remove(Category(0) + QStringLiteral("/b.note"));
  w->LB0()->ListIndex = 1;
  EXPECT_TRUE(refused("楽譜ファイルが見つかりません。"));
  EXPECT_EQ(Notes().size(), 1u);
  EXPECT_EQ(w->MSB()->Value.get(), 720);

  w->LB0()->ListIndex = 0;
  w->SetNotes();  // no question: list play loads its scores one after another
  EXPECT_EQ(Notes().size(), 2u);
  EXPECT_EQ(w->MSB()->Value.get(), 0);  // from the staff's start
  EXPECT_EQ(w->ICV(1)->Left.get(), 136);
  EXPECT_TRUE(asked.empty());
  EXPECT_FALSE(w->noteReading);
}

}  // namespace
