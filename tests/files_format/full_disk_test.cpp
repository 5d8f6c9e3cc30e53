// Saving a score over an old one on a disk that is full or fills during the
// save: the call fails with a Japanese reason and the old score's bytes stay;
// and a score's name that is no regular file is never replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "files/ScoreFileIO.h"
#include "full_disk.h"
#include "test_support.h"

namespace {

using testsupport::Holds;
using testsupport::WriteFile;

// Four lengths from 135 to 40000 bytes, so that running out of space is met with a score of a few
// lines' worth of bytes as well as with a long one. Both disk tests go through all four.
const qint64 kSizes[] = {135, 2000, 15000, 40000};

// The old score's Japanese texts are encoded as UTF-8 here, so the tests compare exact bytes. It
// differs from NewScore at every size, and a save that got through even partly would show.
QByteArray OldScore() {
  return QByteArray("136,144,0,60,60,0,0,0,9,4,C494 168,136,0,0,0,0,0,0,0,4,0004 ;") +
         QStringLiteral("曲名;作曲家/解説;0;0;7;0;0;;0\r").toUtf8();
}

// A score line of about size bytes.
QString NewScore(qint64 size) { return QString(size - 1, u'7') + u'\r'; }

// Both disk tests expect this same text: a disk full from the start and one that fills midway must
// not be told apart in the reason.
const QString kFullReason = QStringLiteral("書き込めません（ディスクの空きが足りません）。");

TEST(ScoreFilesOnAFullDisk, AFullFileSystemKeepsTheOldScore) {
  for (const qint64 size : kSizes) {
    SCOPED_TRACE(testing::Message() << size << " bytes");
    testsupport::SmallDisk disk(64 * 1024);
    // GTEST_SKIP leaves the whole test, not only this round of the loop.
    if (!disk.ok()) GTEST_SKIP() << disk.why().toStdString() << "; the faulty writer's test runs";
    const QString path = disk.FilePath(QStringLiteral("曲名.note"));
    WriteFile(path, OldScore());
    // The disk is filled only after the old score is on it, since that file needs room too.
    disk.Fill();
    QString reason;
    EXPECT_FALSE(scorefile::WriteFileReplacing(path, NewScore(size), &reason));
    EXPECT_EQ(reason, kFullReason);
    EXPECT_TRUE(testsupport::IsJapaneseReason(reason)) << reason.toStdString();
    EXPECT_TRUE(Holds(path, OldScore()));
  }
}

TEST(ScoreFilesOnAFullDisk, ADiskThatFillsDuringTheSaveKeepsTheOldScore) {
  for (const qint64 size : kSizes) {
    for (const bool midway : {false, true}) {
      SCOPED_TRACE(testing::Message() << size << " bytes" << (midway ? ", fills midway" : ", full"));
      QTemporaryDir dir;
      const QString path = dir.filePath(QStringLiteral("曲名.note"));
      WriteFile(path, OldScore());
      QString reason;
      {
        // The second argument is 0 for a disk already full and half the score for one that fills
        // midway: 135 / 2 gives 67. The inner scope ends the faulty disk before the old file is
        // read back and the folder listed.
        testsupport::FaultyDisk disk(testsupport::FaultyDisk::Filling, midway ? size / 2 : 0);
        EXPECT_FALSE(scorefile::WriteFileReplacing(path, NewScore(size), &reason));
      }
      EXPECT_EQ(reason, kFullReason);
      EXPECT_TRUE(testsupport::IsJapaneseReason(reason)) << reason.toStdString();
      EXPECT_TRUE(Holds(path, OldScore()));
      // One entry is the old score alone. Hidden files are counted, so a temporary file with a
      // leading dot would be noticed.
      EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
  }
}

TEST(ScoreFilesOnAFullDisk, ANameThatIsNoRegularFileIsNotReplaced) {
  QTemporaryDir dir;
  const QString pipe = dir.filePath(QStringLiteral("pipe.note"));
  const QString link = dir.filePath(QStringLiteral("link.note"));
  // Nothing opens this pipe for reading, so a save that simply opened it for writing would block
  // here.
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
  ASSERT_TRUE(QFile::link(pipe, link));
  for (const QString& path : {pipe, link}) {
    QString reason;
    EXPECT_FALSE(scorefile::WriteFileReplacing(path, NewScore(135), &reason)) << path.toStdString();
    // The link gets the same reason as the pipe itself, so the check has to look at what the link
    // points to.
    EXPECT_EQ(reason, QStringLiteral("書き込めません（名前付きパイプは通常のファイルではないので置き換えません）。"));
  }
  struct stat st {};
  // lstat does not follow links, so it tells what stands at the name itself.
  ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  // QDir lists pipes only with the System filter. The two entries are the pipe and the link, with
  // no temporary file beside them.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(), 2);
}

}  // namespace
