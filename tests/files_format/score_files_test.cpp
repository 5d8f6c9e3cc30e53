// Score files on disk and the library folders, without a window: reading
// within the size limit, writing through a temporary file, the ".note"
// name, listing a category and moves that never replace a file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/ScoreFileIO.h"
#include "files/ScoreFormat.h"
#include "files/ScoreLibrary.h"
#include "framework/Files.h"
#include "bounded_child.h"
#include "test_support.h"

#include <sys/stat.h>

namespace {

// Makes the missing parent folders first, so tests can name files in folders that do not exist
// yet. An existing file is emptied before writing. A failed ASSERT here leaves only this helper,
// and the calling test goes on. The file is closed on return, so its bytes can be read at once.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write(bytes);
}

// A missing file and an empty one both give an empty array, so only a comparison with non-empty
// bytes also proves that the file exists.
QByteArray Contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden entries are included so that leftover temporary files show up, and the order by name lets
// tests compare whole lists.
QStringList Entries(const QString& dir) {
  return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(ScoreFiles, ReadingSkipsTheMarkAndRefusesWhatIsTooLarge) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.note"));
  // The three bytes before the semicolon are the UTF-8 byte order mark. The text read must begin
  // at the semicolon and still hold its carriage return.
  WriteFile(path, "\xEF\xBB\xBF;曲名;;0;0;0;0;0;;0\r");
  auto read = scorefile::ReadScoreFile(fw::FolderItem::FromPath(path));
  EXPECT_EQ(read.status, scorefile::FileText::Read);
  EXPECT_EQ(read.text, QStringLiteral(";曲名;;0;0;0;0;0;;0\r"));

  // One byte past the limit, the smallest size that must be refused. The text then has to be
  // empty, not cut off at the limit.
  WriteFile(path, QByteArray(scorefile::kMaxChars + 1, ' '));
  read = scorefile::ReadScoreFile(fw::FolderItem::FromPath(path));
  EXPECT_EQ(read.status, scorefile::FileText::TooLarge);
  EXPECT_TRUE(read.text.isEmpty());

  // A missing file and a folder give the same status, as does the null reference below.
  for (const QString& unreadable : {dir.filePath(QStringLiteral("missing.note")), dir.path()})
    EXPECT_EQ(scorefile::ReadScoreFile(fw::FolderItem::FromPath(unreadable)).status, scorefile::FileText::Unreadable);
  EXPECT_EQ(scorefile::ReadScoreFile(fw::FolderItemRef()).status, scorefile::FileText::Unreadable);
}

// What is not a regular file (a FIFO, a device, also through a link named
// like a score) is refused without being read; before, a FIFO hung the
// program for good and a link to /dev/zero read until memory ran out.
TEST(ScoreFiles, WhatIsNotARegularFileIsRefusedUnread) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath(QStringLiteral("x.note"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString zero = dir.filePath(QStringLiteral("zero.note"));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
  for (const QString& path : {fifo, zero}) {
    SCOPED_TRACE(path.toStdString());
    std::string why;
    EXPECT_TRUE(testsupport::InBoundedChild([&] {
      const auto read = scorefile::ReadAndCheckScoreFile(fw::FolderItem::FromPath(path));
      // Such a path counts as readable and is turned down through the refusal, unlike the missing
      // file and the folder above, which ReadScoreFile calls Unreadable.
      return read.readable && read.result.refusal == scorefile::Refusal::NotAFile;
    }, &why)) << why;
  }
  EXPECT_FALSE(scorefile::RefusalText(scorefile::Refusal::NotAFile).isEmpty());
}

TEST(ScoreFiles, WritingReplacesTheOldFileOnlyWhenTheNewOneIsWhole) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("曲.note"));
  QString reason;
  // The first call has no old file to replace, the second has one; both must succeed.
  ASSERT_TRUE(scorefile::WriteFileReplacing(path, QStringLiteral("first\r"), &reason)) << reason.toStdString();
  ASSERT_TRUE(scorefile::WriteFileReplacing(path, QStringLiteral("second\r"), &reason));
  EXPECT_EQ(Contents(path), QByteArray("second\r"));
  EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("曲.note")});  // no temporary file stays

  // A folder in the file's place, or no folder to hold it: nothing written,
  // the reason told, nothing left behind.
  const QString folder = dir.filePath(QStringLiteral("folder.note"));
  QDir().mkpath(folder);
  // Cleared before each failing call, so that text left by an earlier one cannot satisfy the check
  // for a reason.
  reason.clear();
  EXPECT_FALSE(scorefile::WriteFileReplacing(folder, QStringLiteral("x"), &reason));
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_TRUE(QFileInfo(folder).isDir());
  reason.clear();
  EXPECT_FALSE(scorefile::WriteFileReplacing(dir.filePath(QStringLiteral("none/a.note")), QStringLiteral("x"), &reason));
  EXPECT_FALSE(reason.isEmpty());
  // The list has no entry "none" either: a failed save does not create the missing folder.
  EXPECT_EQ(Entries(dir.path()), (QStringList{QStringLiteral("folder.note"), QStringLiteral("曲.note")}));
}

// Only ".note" in either case counts as the extension. Other text after a dot belongs to the name,
// so "No. 5" becomes "No. 5.note" and "a.txt" becomes "a.txt.note" instead of losing its ending.
TEST(ScoreFiles, TheChosenNameEndsInTheScoreExtension) {
  struct Case {
    const char* chosen;
    const char* written;
  } cases[] = {
      {"/d/曲名", "/d/曲名.note"},         {"/d/No. 5", "/d/No. 5.note"},
      {"/d/op.2 no.1", "/d/op.2 no.1.note"}, {"/d/a.note", "/d/a.note"},
      {"/d/a.NOTE", "/d/a.NOTE"},          {"/d/a.txt", "/d/a.txt.note"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(scorefile::WithScoreExtension(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.written)) << c.chosen;
}

TEST(ScoreLibraryFolders, RunningNumbersShowTheirLastTwoCharacters) {
  // Numbers below ten are padded with a blank, and from 100 on the leading digits are lost: 101
  // shows "01", which still differs from " 1".
  const std::pair<int, const char*> cases[] = {{1, " 1"}, {9, " 9"}, {10, "10"}, {99, "99"}, {100, "00"}, {101, "01"}};
  for (const auto& [position, shown] : cases) EXPECT_EQ(library::RunningNumber(position), QString::fromUtf8(shown));
  // Folder names are padded with a zero, unlike the running numbers.
  EXPECT_EQ(library::CategoryName(3), QStringLiteral("Score03"));
}

TEST(ScoreLibraryFolders, ACategoryListsItsScoreFilesUnderTheirRealNames) {
  QTemporaryDir dir;
  WriteFile(dir.filePath(QStringLiteral("Bach.note")), "");
  WriteFile(dir.filePath(QStringLiteral("Chopin.NOTE")), "");
  WriteFile(dir.filePath(QStringLiteral("readme.txt")), "");
  // Only the last extension is taken off for the title, which leaves "Op. 9.note".
  WriteFile(dir.filePath(QStringLiteral("Op. 9.note.note")), "");
  QDir().mkpath(dir.filePath(QStringLiteral("sub")));
  // A folder named like a score must not be listed; with "sub" and readme.txt also left out, three
  // rows remain.
  QDir().mkpath(dir.filePath(QStringLiteral("folder.note")));
  const auto rows = library::ListScores(fw::FolderItem::FromPath(dir.path()));
  ASSERT_EQ(rows.size(), 3u);
  // Numbers count the listed rows, not the folder's entries, so they run on without gaps.
  EXPECT_EQ(rows[0].number, QStringLiteral(" 1"));
  EXPECT_EQ(rows[0].title, QStringLiteral("Bach"));
  EXPECT_EQ(rows[1].number, QStringLiteral(" 2"));
  EXPECT_EQ(rows[1].title, QStringLiteral("Chopin"));
  // The title drops the extension, but fileName keeps the name as it is on disk, capitals
  // included, so the file can be found again.
  EXPECT_EQ(rows[1].fileName, QStringLiteral("Chopin.NOTE"));
  EXPECT_EQ(rows[2].number, QStringLiteral(" 3"));
  EXPECT_EQ(rows[2].title, QStringLiteral("Op. 9.note"));
  EXPECT_TRUE(library::ListScores(fw::FolderItem::FromPath(dir.filePath(QStringLiteral("missing")))).empty());
  EXPECT_TRUE(library::ListScores(fw::FolderItemRef()).empty());
}

TEST(ScoreLibraryFolders, MovesKeepBothFilesOnANameClash) {
  QTemporaryDir dir;
  const QString from = dir.filePath(QStringLiteral("from")), to = dir.filePath(QStringLiteral("to"));
  WriteFile(from + QStringLiteral("/曲.note"), "new");
  WriteFile(to + QStringLiteral("/曲.note"), "old");
  // With "曲 2.note" taken as well, the move has to go on to the next free number, 3.
  WriteFile(to + QStringLiteral("/曲 2.note"), "older");
  const auto target = fw::FolderItem::FromPath(to);
  auto moved = library::MoveKeepingBoth(fw::FolderItem::FromPath(from + QStringLiteral("/曲.note")), target);
  // An ASSERT, because the next line dereferences the result, which is empty when nothing was
  // moved.
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->Name(), QStringLiteral("曲 3.note"));
  EXPECT_EQ(Contents(to + QStringLiteral("/曲.note")), QByteArray("old"));
  EXPECT_EQ(Contents(to + QStringLiteral("/曲 2.note")), QByteArray("older"));
  EXPECT_EQ(Contents(to + QStringLiteral("/曲 3.note")), QByteArray("new"));
  // The source folder is empty afterwards: the file was moved, not copied.
  EXPECT_TRUE(Entries(from).isEmpty());

  // Into the folder it is in already, into no folder, a file that is gone:
  // nothing moves.
  const auto inPlace = fw::FolderItem::FromPath(to + QStringLiteral("/曲.note"));
  EXPECT_FALSE(library::MoveKeepingBoth(inPlace, target));
  EXPECT_FALSE(library::MoveKeepingBoth(inPlace, fw::FolderItem::FromPath(dir.filePath(QStringLiteral("none")))));
  EXPECT_FALSE(library::MoveKeepingBoth(fw::FolderItem::FromPath(from + QStringLiteral("/gone.note")), target));
  EXPECT_FALSE(library::MoveKeepingBoth(fw::FolderItemRef(), target));
  // Still the three files from the first move, so the refused calls added no numbered copy.
  EXPECT_EQ(Entries(to).size(), 3);
}

TEST(ScoreLibraryFolders, TheLibraryLiesBesideAWritableProgramElseWithTheUser) {
  QTemporaryDir dir;
  const auto program = fw::FolderItem::FromPath(dir.path());
  // With true as the second argument the library is the ScoreBox folder beside the program, and
  // the user's folder plays no part.
  EXPECT_EQ(library::RootFor(program, true)->NativePath(), dir.filePath(QStringLiteral("ScoreBox")));

  // An installed program: the user's library is made once, with the seven
  // categories and a copy of the installed scores.
  WriteFile(dir.filePath(QStringLiteral("ScoreBox/Score00/Minuet.note")), "m");
  WriteFile(dir.filePath(QStringLiteral("ScoreBox/Score04/Gymnopédie.note")), "g");
  // A file that is no score, to show below that only scores are copied into the user's library.
  WriteFile(dir.filePath(QStringLiteral("ScoreBox/Score04/notes.txt")), "t");
  const QString user = QDir::homePath() + QStringLiteral("/.local/share/Chordwell/ScoreBox");
  // Removed first because the copy is made only when the user has no library yet; one left from an
  // earlier run would keep the installed scores from being copied.
  QDir(user).removeRecursively();
  const auto root = library::RootFor(program, false);
  EXPECT_EQ(root->NativePath(), user);
  // All seven categories are expected although the installed library holds only Score00 and
  // Score04, so the others are made empty.
  EXPECT_EQ(Entries(user), (QStringList{QStringLiteral("Score00"), QStringLiteral("Score01"), QStringLiteral("Score02"),
                                        QStringLiteral("Score03"), QStringLiteral("Score04"), QStringLiteral("Score05"),
                                        QStringLiteral("Score06")}));
  EXPECT_EQ(Contents(user + QStringLiteral("/Score00/Minuet.note")), QByteArray("m"));
  EXPECT_EQ(Entries(user + QStringLiteral("/Score04")), QStringList{QStringLiteral("Gymnopédie.note")});
  EXPECT_EQ(Contents(dir.filePath(QStringLiteral("ScoreBox/Score00/Minuet.note"))), QByteArray("m"));  // copied, not moved
  // What the user removes stays removed.
  QFile::remove(user + QStringLiteral("/Score00/Minuet.note"));
  // The second call finds the library in place and must not copy again, though Minuet.note is
  // still among the installed scores.
  library::RootFor(program, false);
  EXPECT_TRUE(Entries(user + QStringLiteral("/Score00")).isEmpty());
  QDir(user).removeRecursively();
}

}  // namespace
