// The preferences written at quit on a disk that is full or fills during
// the write: the old preferences stay.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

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
    w.Event_Close();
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
        w.Event_Close();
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

}  // namespace
