// Replacing a file as a whole on disks that fill or fail: the old file stays
// as it was, the reason is Japanese and names the cause, and nothing but a
// regular file is ever replaced.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <iostream>
#include <vector>

#include "framework/AtomicWrite.h"
#include "full_disk.h"
#include "test_support.h"

namespace {

using testsupport::Contents;
using testsupport::Holds;
using testsupport::WriteFile;

using testsupport::FaultyDisk;
using testsupport::SmallDisk;

const qint64 kSizes[] = {135, 2000, 15000, 40000};

QByteArray OldText() { return QByteArray(1500, 'o'); }

QStringList Entries(const QString& dir) {
  return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Tries to write size bytes over the file at path; the reason of the
// failure, or "<written>" when the call said it succeeded.
QString WriteOver(const QString& path, qint64 size) {
  QString reason;
  if (fw::WriteTextFileAtomically(fw::FolderItem::FromPath(path), QString(size, u'n'), &reason))
    return QStringLiteral("<written>");
  return reason;
}

TEST(AtomicWrite, ADiskThatFillsOrFailsKeepsTheOldFile) {
  struct Fault {
    FaultyDisk::Fault fault;
    bool midway;  // room for half the text, else none
    const char* reason;
  } faults[] = {
      {FaultyDisk::Filling, false, "ディスクの空きが足りません"},
      {FaultyDisk::Filling, true, "ディスクの空きが足りません"},
      {FaultyDisk::Lying, false, "ファイルの一部しか書き込めませんでした"},
      {FaultyDisk::Lying, true, "ファイルの一部しか書き込めませんでした"},
      {FaultyDisk::FailingFlush, false, "ディスクの読み書きに失敗しました"},
  };
  for (const Fault& f : faults) {
    for (const qint64 size : kSizes) {
      SCOPED_TRACE(testing::Message() << "fault " << f.fault << (f.midway ? " midway" : "") << ", " << size << " bytes");
      QTemporaryDir dir;
      const QString path = dir.filePath(QStringLiteral("Chordwell.json"));
      WriteFile(path, OldText());
      QString reason;
      {
        FaultyDisk disk(f.fault, f.midway ? size / 2 : 0);
        reason = WriteOver(path, size);
      }
      EXPECT_EQ(reason, QString::fromUtf8(f.reason));
      EXPECT_TRUE(testsupport::IsJapaneseReason(reason)) << reason.toStdString();
      EXPECT_TRUE(Holds(path, OldText()));
      EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("Chordwell.json")}) << "no temporary file stays";
    }
  }
  // The system's calls are back: the same write succeeds.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.note"));
  WriteFile(path, OldText());
  EXPECT_EQ(WriteOver(path, 40000), QStringLiteral("<written>"));
  EXPECT_TRUE(Holds(path, QByteArray(40000, 'n')));
}

TEST(AtomicWrite, AFullFileSystemKeepsTheOldFile) {
  // On a real 64 KB file system: full before the write begins, or with one
  // or two pages left so that it fills in the middle of the write.
  struct Row {
    qint64 size;
    qint64 leftFree;
  } rows[] = {{135, 0}, {2000, 0}, {15000, 0}, {40000, 0}, {15000, 4096}, {40000, 8192}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.size << " bytes, " << r.leftFree << " free");
    SmallDisk disk(64 * 1024);
    if (!disk.ok()) GTEST_SKIP() << disk.why().toStdString();
    const QString path = disk.FilePath(QStringLiteral("old.note"));
    WriteFile(path, OldText());
    ASSERT_GT(disk.Fill(r.leftFree), 0);
    const QString reason = WriteOver(path, r.size);
    EXPECT_EQ(reason, QStringLiteral("ディスクの空きが足りません"));
    EXPECT_TRUE(testsupport::IsJapaneseReason(reason)) << reason.toStdString();
    EXPECT_TRUE(Holds(path, OldText()));
    EXPECT_EQ(Entries(disk.FilePath(QString())), (QStringList{QStringLiteral(".filler"), QStringLiteral("old.note")}));

    // With room again the same write goes through.
    QFile::remove(disk.FilePath(QStringLiteral(".filler")));
    EXPECT_EQ(WriteOver(path, r.size), QStringLiteral("<written>"));
    EXPECT_EQ(Contents(path).size(), r.size);
  }
}

TEST(AtomicWrite, AReadOnlyFileSystemIsNamedAsTheCause) {
  SmallDisk disk(64 * 1024);
  if (!disk.ok()) GTEST_SKIP() << disk.why().toStdString();
  const QString old = disk.FilePath(QStringLiteral("old.note"));
  WriteFile(old, OldText());
  ASSERT_TRUE(disk.MakeReadOnly());
  for (const QString& path : {old, disk.FilePath(QStringLiteral("new.note"))}) {
    const QString reason = WriteOver(path, 135);
    EXPECT_EQ(reason, QStringLiteral("保存先のファイルシステムは読み出し専用です")) << path.toStdString();
    EXPECT_TRUE(testsupport::IsJapaneseReason(reason));
  }
  EXPECT_TRUE(Holds(old, OldText()));
  EXPECT_EQ(Entries(disk.FilePath(QString())), QStringList{QStringLiteral("old.note")});
}

TEST(AtomicWrite, OnlyARegularFileIsReplacedAndLinksAreFollowed) {
  QTemporaryDir dir;
  const auto at = [&](const char* name) { return dir.filePath(QString::fromUtf8(name)); };
  const auto mode = [](const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : mode_t(0);
  };
  const auto kind = [&](const QString& path) { return mode(path) & S_IFMT; };
  ASSERT_EQ(::mkfifo(QFile::encodeName(at("pipe")).constData(), 0644), 0);
  ASSERT_TRUE(QFile::link(at("pipe"), at("to-pipe")));
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const QByteArray sockPath = QFile::encodeName(at("socket"));
  ASSERT_LT(size_t(sockPath.size()), sizeof addr.sun_path);
  std::memcpy(addr.sun_path, sockPath.constData(), size_t(sockPath.size()));
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  struct Row {
    const char* path;
    mode_t kind;
    const char* reason;
  };
  std::vector<Row> rows = {
      {"pipe", S_IFIFO, "名前付きパイプは通常のファイルではないので置き換えません"},
      {"to-pipe", S_IFIFO, "名前付きパイプは通常のファイルではないので置き換えません"},
      {"socket", S_IFSOCK, "ソケットは通常のファイルではないので置き換えません"},
  };
  // A device of our own (the null device's numbers) where the machine lets
  // us make one, with a link to it as the preferences' name.
  if (::mknod(QFile::encodeName(at("device")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
    ASSERT_TRUE(QFile::link(at("device"), at("Chordwell.json")));
    rows.push_back({"device", S_IFCHR, "デバイスは通常のファイルではないので置き換えません"});
    rows.push_back({"Chordwell.json", S_IFCHR, "デバイスは通常のファイルではないので置き換えません"});
  } else {
    std::cout << "[ NOTE     ] no device node can be made here (" << std::strerror(errno) << "): its rows are left out\n";
  }
  const QStringList before = Entries(dir.path());
  for (const Row& r : rows) {
    SCOPED_TRACE(r.path);
    const QString reason = WriteOver(at(r.path), 135);
    EXPECT_EQ(reason, QString::fromUtf8(r.reason));
    EXPECT_TRUE(testsupport::IsJapaneseReason(reason));
    const QString real = QFileInfo(at(r.path)).symLinkTarget().isEmpty() ? at(r.path)
                                                                          : QFileInfo(at(r.path)).symLinkTarget();
    EXPECT_EQ(kind(real), r.kind) << "still what it was";
  }
  EXPECT_EQ(Entries(dir.path()), before) << "no temporary file stays, no link is replaced";
  ::close(sock);

  // A link to a regular file writes that file and stays a link; a link to
  // nothing yet makes the file it names; the file keeps its permissions.
  WriteFile(at("real.note"), OldText());
  ASSERT_EQ(::chmod(QFile::encodeName(at("real.note")).constData(), 0640), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("real.note"), at("link.note")));
  EXPECT_EQ(WriteOver(at("link.note"), 2000), QStringLiteral("<written>"));
  EXPECT_EQ(kind(at("link.note")), mode_t(S_IFLNK));
  EXPECT_TRUE(Holds(at("real.note"), QByteArray(2000, 'n')));
  EXPECT_EQ(mode(at("real.note")) & 07777, mode_t(0640));
  ASSERT_TRUE(QFile::link(QStringLiteral("later.note"), at("dangling.note")));
  EXPECT_EQ(WriteOver(at("dangling.note"), 135), QStringLiteral("<written>"));
  EXPECT_EQ(kind(at("dangling.note")), mode_t(S_IFLNK));
  EXPECT_TRUE(Holds(at("later.note"), QByteArray(135, 'n')));
  // Links in a circle lead nowhere.
  ASSERT_TRUE(QFile::link(QStringLiteral("loop-b"), at("loop-a")));
  ASSERT_TRUE(QFile::link(QStringLiteral("loop-a"), at("loop-b")));
  EXPECT_EQ(WriteOver(at("loop-a"), 135), QStringLiteral("リンクが多すぎてたどれません"));
}

}  // namespace
