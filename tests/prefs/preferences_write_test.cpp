// The preferences written at quit on a disk that is full or fills during
// the write, and over a name that is no regular file: what was there stays.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "full_disk.h"
#include "prefs_fixture.h"

namespace {

using prefstest::PrefsWindow;

// The preferences of an earlier run.
const QByteArray kOld =
    "{\"MWLeft\":40,\"MWTop\":60,\"keyboardFlag\":1,\"Sl0Value\":3,\"Sl1Value\":12,\"BBI2MenuValue\":0,"
    "\"BBI3MenuValue\":0,\"backFlag\":7,\"printerSetupStr\":\"\"}";

// A page-setup string that makes the preferences about size bytes long (its
// Base64 takes four characters for three).
QString SetupFor(qint64 size) { return size <= 135 ? QString() : QString((size - 135) * 3 / 4, u's'); }

const qint64 kSizes[] = {135, 2000, 15000, 40000};

// Quits the window; what it wrote on stderr.
std::string QuitTelling(MW_MW& w) {
  testing::internal::CaptureStderr();
  w.Event_Close();
  return testing::internal::GetCapturedStderr();
}

// The line of preferences that could not be written, with the full disk
// named in Japanese.
void ExpectToldFull(const std::string& told) {
  EXPECT_NE(told.find("cannot be written (ディスクの空きが足りません); they are not saved"), std::string::npos) << told;
}

TEST_F(PrefsWindow, TheQuitOnAFullFileSystemLeavesTheOldPreferences) {
  for (const qint64 size : kSizes) {
    SCOPED_TRACE(testing::Message() << "about " << size << " bytes");
    QDir().mkpath(prefstest::PrefsFolderPath());
    testsupport::SmallDisk disk(64 * 1024, prefstest::PrefsFolderPath());
    if (!disk.ok()) GTEST_SKIP() << disk.why().toStdString() << "; the faulty writer's test runs";
    prefstest::WritePrefs(kOld);
    MW_MW& w = Open();
    ASSERT_EQ(w.backFlag, 7);
    w.backFlag = 2;
    PageSetupString() = SetupFor(size);
    disk.Fill();
    ExpectToldFull(QuitTelling(w));
    EXPECT_EQ(prefstest::ReadPrefs(), kOld);
    EXPECT_EQ(QDir(prefstest::PrefsFolderPath()).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Chordwell.json")});
  }
}

TEST_F(PrefsWindow, TheQuitOnADiskThatFillsLeavesTheOldPreferences) {
  for (const qint64 size : kSizes) {
    for (const bool midway : {false, true}) {
      SCOPED_TRACE(testing::Message() << "about " << size << " bytes" << (midway ? ", fills midway" : ", full"));
      prefstest::WritePrefs(kOld);
      MW_MW& w = Open();
      w.backFlag = 2;
      PageSetupString() = SetupFor(size);
      {
        testsupport::FaultyDisk disk(testsupport::FaultyDisk::Filling, midway ? size / 2 : 0);
        ExpectToldFull(QuitTelling(w));
      }
      EXPECT_EQ(prefstest::ReadPrefs(), kOld);
      EXPECT_EQ(QDir(prefstest::PrefsFolderPath()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                QStringList{QStringLiteral("Chordwell.json")});
    }
  }
  // With room the same quit writes them.
  MW_MW& w = Open();
  w.backFlag = 2;
  w.Event_Close();
  EXPECT_TRUE(prefstest::ReadPrefs().contains("\"backFlag\":2"));
}

TEST_F(PrefsWindow, APreferencesNameThatIsNoRegularFileIsLeftAsItIs) {
  MW_MW& w = Open();
  QDir().mkpath(prefstest::PrefsFolderPath());
  const QString name = prefstest::PrefsFilePath();
  const QString other = prefstest::PrefsFolderPath() + QStringLiteral("/elsewhere");
  struct Row {
    const char* what;
    mode_t kind;
  } rows[] = {{"a link to a device", S_IFCHR}, {"a FIFO", S_IFIFO}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    QFile::remove(name);
    QFile::remove(other);
    if (r.kind == S_IFCHR) {
      // A device of our own with the null device's numbers, where the
      // machine lets us make one.
      if (::mknod(QFile::encodeName(other).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) continue;
      ASSERT_TRUE(QFile::link(other, name));
    } else {
      ASSERT_EQ(::mkfifo(QFile::encodeName(name).constData(), 0644), 0);
    }
    testing::internal::CaptureStderr();
    w.PrefFile(QStringLiteral("save"));
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find(r.kind == S_IFCHR ? "デバイスは通常のファイルではないので置き換えません"
                                          : "名前付きパイプは通常のファイルではないので置き換えません"),
              std::string::npos)
        << told;
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & S_IFMT, r.kind) << "still what it was";
    EXPECT_EQ(QFileInfo(name).isSymLink(), r.kind == S_IFCHR);
  }
  QFile::remove(name);
  QFile::remove(other);
}

}  // namespace
