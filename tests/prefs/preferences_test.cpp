// The preferences file: its text, reading it back, what a start does with a
// missing, damaged or odd file, and two starts of the real window in a row.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/Pictures.h"
#include "files/PreferencesFile.h"
#include "prefs_fixture.h"

namespace {

using prefstest::PrefsWindow;

// A page-setup string long enough to need several Base64 lines, with
// characters outside ASCII.
const QString kSetup = QStringLiteral(
    "ChordwellPageSetup 1\nprinter=事務所のプリンタ\npaper=2,612,792\norientation=landscape\n"
    "margins=18,18,18,18");

// Eight small numbers and the long page setup, one for each stored member, shared by the text test
// and the read-back test. The family row 17 is the last of the picker's 18 rows, counted from 0.
prefs::Values SampleValues() {
  prefs::Values v;
  v.left = 40;
  v.top = 60;
  v.keyboardFlag = 1;
  v.volumeStep = 3;
  v.tempoStep = 12;
  v.familyRow = 17;
  v.instrumentRow = 1;
  v.backFlag = 7;
  v.pageSetup = kSetup;
  return v;
}

TEST(PreferencesFile, TextIsOneAsciiLineWithTheNineMembersInOrder) {
  const QString text = prefs::FileText(SampleValues());
  EXPECT_FALSE(text.contains(QLatin1Char('\n')));
  EXPECT_FALSE(text.contains(QLatin1Char('\r')));
  EXPECT_FALSE(text.contains(QLatin1Char(' ')));
  for (QChar c : text) ASSERT_LT(c.unicode(), 128) << "not ASCII";
  // One literal prefix pins the member names, their order and the lack of spaces at once. Only the
  // page setup, whose value is long, is left to be checked on its own below.
  EXPECT_TRUE(text.startsWith(QLatin1String("{\"MWLeft\":40,\"MWTop\":60,\"keyboardFlag\":1,\"Sl0Value\":3,"
                                            "\"Sl1Value\":12,\"BBI2MenuValue\":17,\"BBI3MenuValue\":1,"
                                            "\"backFlag\":7,\"printerSetupStr\":\"")));
  EXPECT_TRUE(text.endsWith(QLatin1String("\"}")));

  // The page setup is Base64 of its UTF-8 bytes in lines of 76 characters.
  const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
  // The line breaks inside the value are JSON escapes in the text, which is why the text has no
  // raw CR or LF above. Parsing turns them back into real ones, so the split works on the decoded
  // value.
  const QStringList lines = o.value(QStringLiteral("printerSetupStr")).toString().split(QStringLiteral("\r\n"));
  // A full line of 76 characters holds 57 bytes. kSetup is 111 bytes in UTF-8, so 148 Base64
  // characters: one line of 76 and one of 72. With a single line the loop below would check
  // nothing.
  ASSERT_GE(lines.size(), 2);
  for (int i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 76);
  EXPECT_LE(lines.last().size(), 76);
  EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(lines.join(QString()).toLatin1())), kSetup);
}

TEST(PreferencesFile, ReadsBackWhatWasWritten) {
  prefs::Stored s;
  ASSERT_TRUE(prefs::ReadFileText(prefs::FileText(SampleValues()), &s, nullptr));
  // The fields are optionals, and an empty one never equals a number, so each comparison checks
  // presence and value together.
  EXPECT_EQ(s.left, 40);
  EXPECT_EQ(s.top, 60);
  EXPECT_EQ(s.keyboardFlag, 1);
  EXPECT_EQ(s.volumeStep, 3);
  EXPECT_EQ(s.tempoStep, 12);
  EXPECT_EQ(s.familyRow, 17);
  EXPECT_EQ(s.instrumentRow, 1);
  EXPECT_EQ(s.backFlag, 7);
  EXPECT_EQ(s.pageSetup, kSetup);

  // An empty page setup is the empty JSON string and reads back empty.
  prefs::Values v = SampleValues();
  v.pageSetup.clear();
  const QString text = prefs::FileText(v);
  EXPECT_TRUE(text.contains(QLatin1String("\"printerSetupStr\":\"\"")));
  // s still holds kSetup from the first read, so an empty result here also shows that a second
  // read replaces the old value.
  ASSERT_TRUE(prefs::ReadFileText(text, &s, nullptr));
  // Stored as empty and not stored at all are different results. This has to be an ASSERT, because
  // the next line dereferences the optional.
  ASSERT_TRUE(s.pageSetup.has_value());
  EXPECT_TRUE(s.pageSetup->isEmpty());
}

TEST(PreferencesFile, MembersAreFoundByNameAndOthersIgnored) {
  prefs::Stored s;
  // Members stand out of order here, with free white space and an unknown array among them.
  // Members that are missing leave their fields empty and do not make the read fail.
  ASSERT_TRUE(prefs::ReadFileText(
      QStringLiteral("{ \"backFlag\" : 4,\n \"extra\": [1, 2], \"MWTop\": -30, \"keyboardFlag\": 0 }\n"), &s, nullptr));
  EXPECT_EQ(s.backFlag, 4);
  EXPECT_EQ(s.top, -30);
  EXPECT_EQ(s.keyboardFlag, 0);
  EXPECT_FALSE(s.left.has_value());
  EXPECT_FALSE(s.pageSetup.has_value());
}

TEST(PreferencesFile, MembersOfAnotherTypeAreLeftOut) {
  prefs::Stored s;
  // A member of the wrong type costs only that member: the read as a whole still succeeds. There
  // is no conversion either, so the string "40" is not 40 and true is not 1.
  ASSERT_TRUE(prefs::ReadFileText(
      QStringLiteral("{\"MWLeft\":\"40\",\"MWTop\":2.5,\"keyboardFlag\":true,\"Sl0Value\":null,"
                     "\"Sl1Value\":[3],\"BBI2MenuValue\":{},\"BBI3MenuValue\":1e12,\"backFlag\":3.0,"
                     "\"printerSetupStr\":12}"),
      &s, nullptr));
  EXPECT_FALSE(s.left.has_value());
  EXPECT_FALSE(s.top.has_value());
  EXPECT_FALSE(s.keyboardFlag.has_value());
  EXPECT_FALSE(s.volumeStep.has_value());
  EXPECT_FALSE(s.tempoStep.has_value());
  EXPECT_FALSE(s.familyRow.has_value());
  EXPECT_FALSE(s.instrumentRow.has_value());  // beyond 32 bits
  EXPECT_EQ(s.backFlag, 3);                   // a whole number written with a fraction
  EXPECT_FALSE(s.pageSetup.has_value());
}

TEST(PreferencesFile, TextsThatHoldNoObject) {
  // Valid JSON is not enough: the array and the bare string parse but are no objects. The last
  // text is a complete object with one brace too many, which must fail as a whole.
  for (const char* text : {"[1,2]", "{\"MWLeft\":", "nul", "\"x\"", "{\"a\":1}}"}) {
    prefs::Stored s;
    QString error;
    EXPECT_FALSE(prefs::ReadFileText(QString::fromLatin1(text), &s, &error)) << text;
    EXPECT_FALSE(error.isEmpty()) << text;
    EXPECT_FALSE(s.left.has_value());
  }
  // Blank text is no error: it reads as a file that stores nothing, unlike the damaged texts
  // above.
  for (const char* text : {"", "  \r\n\t"}) {
    prefs::Stored s;
    EXPECT_TRUE(prefs::ReadFileText(QString::fromLatin1(text), &s, nullptr)) << "blank";
    EXPECT_FALSE(s.backFlag.has_value());
  }
}

TEST(PreferencesFile, AWindowOffEveryScreenGoesToTheMiddleOfThePrimaryScreen) {
  const QVector<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
  // Lower than the first screen's 1080, so the expected middle shows which rectangle is used:
  // (1050 - 670) / 2 = 190, where the full screen would give 205. Across it is (1920 - 1580) / 2 =
  // 170.
  const QRect primary(0, 0, 1920, 1050);
  const struct {
    QRect window;
    QPoint expected;
  } cases[] = {
      {QRect(100, 50, 1580, 670), QPoint(100, 50)},      // on the first screen
      {QRect(3000, 900, 1580, 670), QPoint(3000, 900)},  // partly on the second
      {QRect(-1579, -669, 1580, 670), QPoint(-1579, -669)},  // one pixel on the first
      {QRect(-1580, 0, 1580, 670), QPoint(170, 190)},    // just left of both
      {QRect(5000, 5000, 1580, 670), QPoint(170, 190)},
      {QRect(0, 2000, 3000, 2000), QPoint(0, 0)},        // larger than the screen: its corner stays on it
  };
  // A window stays put if it shares even one pixel with a screen. At x = -1579 with width 1580 its
  // last column is 0, still on the first screen; at -1580 it is -1, so the window moves. For the
  // 3000 by 2000 window the middle would be (-540, -475), and both are raised to 0.
  for (const auto& c : cases)
    EXPECT_EQ(prefs::PlaceOnScreens(c.window, screens, primary), c.expected) << c.window.x() << "," << c.window.y();
}

// ---- Starts of the real window

// What a start without usable preferences gives, whatever was in the file.
void ExpectStartDefaults(MW_MW& w) {
  EXPECT_EQ(w.backFlag, 0);
  // Compares the picture objects by address, not their pixels.
  EXPECT_EQ(w.Backdrop.get().get(), PicturePianoBack0().get());
  EXPECT_EQ(w.ST(26)->Text.get(), QStringLiteral("キーボード"));
  EXPECT_EQ(w.keyboardFlag, 0);
  // The key table follows from keyboardFlag, so checking the flag alone would not show that the
  // table fits it. The extra parentheses keep the commas inside the braces from splitting the
  // macro's arguments.
  EXPECT_EQ((std::vector<int32_t>(w.key.begin(), w.key.begin() + 5)), (std::vector<int32_t>{53, 36, 57, 94, 56}));
  // The page-setup string lives outside the window and outlasts it, so tests that set it must
  // clear it before they can tell what a start has read.
  EXPECT_TRUE(PageSetupString().isEmpty());
}

// What the rest of the window's opening did: perform mode on, the pattern
// check marks set and the start-up timer running; once it fires, the hidden
// controls show.
void ExpectOpenedCompletely(MW_MW& w) {
  EXPECT_TRUE(w.RBT(0)->Value.get());
  EXPECT_EQ(w.cordPat, 8);
  EXPECT_TRUE(w.patt(8)->Checked.get());
  EXPECT_FALSE(w.Rn.IsNil());
  EXPECT_EQ(w.DelayTimer()->Mode.get(), 1);
  // This must be checked before the timer fires. Firing changes the window, so a test calls this
  // function once per window and after its checks of the untouched start state.
  EXPECT_FALSE(w.LB0()->Visible.get());
  w.DelayTimer()->Fire();
  EXPECT_TRUE(w.LB0()->Visible.get());
  EXPECT_TRUE(w.SL(0)->Visible.get());
  EXPECT_TRUE(w.SL(1)->Visible.get());
  EXPECT_TRUE(w.NPP()->Visible.get());
  EXPECT_EQ(w.EF(0)->Text.get(), QStringLiteral("曲名"));
}

TEST_F(PrefsWindow, AFirstStartChangesNothingAndTheCloseWritesTheFile) {
  MW_MW& w = Open();
  // Exceptions in handlers are counted by the framework, so a failed opening would not show by
  // itself. The fixture notes the count just before the build, and this is the difference.
  EXPECT_EQ(ThrownSinceOpen(), 0);
  ExpectStartDefaults(w);
  ExpectOpenedCompletely(w);
  EXPECT_FALSE(QDir(prefstest::PrefsFolderPath()).exists());

  w.Event_Close();
  const QByteArray text = prefstest::ReadPrefs();
  ASSERT_FALSE(text.isEmpty());
  EXPECT_FALSE(text.endsWith('\n'));
  const QJsonObject o = QJsonDocument::fromJson(text).object();
  EXPECT_EQ(o.keys().size(), 9);
  EXPECT_EQ(o.value(QStringLiteral("printerSetupStr")).toString(), QString());
  // The default of -1 tells a missing or non-numeric member from a stored 0. The page setup check
  // above cannot do that, since a missing member also gives an empty string; the count of nine
  // keys covers it.
  EXPECT_EQ(o.value(QStringLiteral("backFlag")).toInt(-1), 0);
  // Only the file itself is left in the folder.
  EXPECT_EQ(QDir(prefstest::PrefsFolderPath()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("Chordwell.json")});
}

TEST_F(PrefsWindow, TheSettingsOfOneRunAreThereInTheNext) {
  MW_MW& first = Open();
  first.Left = 30;
  first.Top = 20;
  first.SL(0)->Value = 3;
  first.SL(1)->Value = 12;
  first.keyboardFlag = 1;
  first.SetBodyStyle(7);
  PageSetupString() = kSetup;
  first.PrefFile(QStringLiteral("save"));
  PageSetupString().clear();

  MW_MW& w = Open();
  EXPECT_EQ(ThrownSinceOpen(), 0);
  EXPECT_EQ(w.Left.get(), 30);
  EXPECT_EQ(w.Top.get(), 20);
  EXPECT_EQ(w.SL(0)->Value.get(), 3);
  EXPECT_EQ(w.SL(1)->Value.get(), 12);
  EXPECT_EQ(w.keyboardFlag, 1);
  EXPECT_EQ((std::vector<int32_t>(w.key.begin(), w.key.begin() + 5)), (std::vector<int32_t>{50, 42, 57, 56, 94}));
  EXPECT_EQ(w.backFlag, 7);
  EXPECT_EQ(w.Backdrop.get().get(), PicturePianoBack7().get());
  EXPECT_EQ(w.ST(26)->Text.get(), QStringLiteral("サンピエトロ大聖堂(イタリア/バチカン)"));
  EXPECT_EQ(PageSetupString(), kSetup);
  ExpectOpenedCompletely(w);
  EXPECT_FALSE(w.NoteChanged) << "the stored tempo step is where the first score starts, no change of it";
}

TEST_F(PrefsWindow, ThePerformanceInstrumentComesBack) {
  MW_MW& first = Open();
  ASSERT_EQ(first.BBI2()->ListCount(), 18);  // 16 families, a separator, the drum sets
  // Family first: the rows of the instrument picker belong to the chosen family.
  first.BBI2Action(17);
  first.BBI3Action(1);
  // Taken as copies now, because the window they come from is gone when they are compared.
  const int32_t instrument = first.NP(0)->Instrument.get();
  const QString caption = first.BBI3()->Caption.get();
  first.PrefFile(QStringLiteral("save"));

  MW_MW& w = Open();  // the first window is gone from here on
  EXPECT_EQ(w.BBI2()->MenuValue.get(), 17);
  EXPECT_EQ(w.BBI3()->MenuValue.get(), 1);
  EXPECT_EQ(w.BBI3()->Caption.get(), caption);
  EXPECT_EQ(w.NP(0)->Instrument.get(), instrument);
  EXPECT_EQ(w.inst2, instrument);
}

// A stored family with an instrument row that the family lacks, or none at
// all, gives the family's first instrument: the picker never shows one
// family's rows under another family's instrument.
TEST_F(PrefsWindow, AFamilyWithoutItsInstrumentRowGivesItsFirstInstrument) {
  // The three ways to lack a row: beyond the family's list, not stored, and stored as another
  // type.
  for (const char* text : {"{\"BBI2MenuValue\":3,\"BBI3MenuValue\":99}", "{\"BBI2MenuValue\":3}",
                           "{\"BBI2MenuValue\":3,\"BBI3MenuValue\":\"2\"}"}) {
    SCOPED_TRACE(text);
    prefstest::WritePrefs(text);
    MW_MW& w = Open();
    EXPECT_EQ(ThrownSinceOpen(), 0);
    EXPECT_EQ(w.BBI2()->MenuValue.get(), 3);
    EXPECT_EQ(w.BBI3()->MenuValue.get(), 0);
    EXPECT_EQ(w.BBI3()->Caption.get(), w.BBI3()->List(0));
    // General MIDI families have eight instruments each, so row 3, counted from 0, starts at 3 * 8
    // + 1 = 25.
    EXPECT_EQ(w.inst2, 25);  // the guitar family's first number
    EXPECT_EQ(w.NP(0)->Instrument.get(), 25);
    ExpectOpenedCompletely(w);
  }
}

TEST_F(PrefsWindow, DamagedOrOddFilesStartWithDefaultsAndTheWindowOpensCompletely) {
  const struct {
    const char* what;
    // Bytes and not a C string, because the binary case begins with a zero byte and needs its
    // length of 8 given.
    QByteArray bytes;
  } cases[] = {
      {"not JSON", QByteArray("{{{ this is no JSON")},
      {"cut short", QByteArray("{\"MWLeft\":10,\"keyboardFlag\":1,\"backFlag\":")},
      {"an array", QByteArray("[1,2,3]")},
      {"empty", QByteArray()},
      {"binary", QByteArray("\x00\xff\xfe\x01\x89PNG", 8)},
      {"wrong types", QByteArray("{\"backFlag\":\"7\",\"keyboardFlag\":1.5,\"Sl0Value\":true,\"printerSetupStr\":5}")},
      {"out of range",
       QByteArray("{\"backFlag\":11,\"keyboardFlag\":2,\"Sl0Value\":99,\"Sl1Value\":-1,\"BBI2MenuValue\":16,"
                  "\"BBI3MenuValue\":500}")},
      {"negative rows", QByteArray("{\"backFlag\":-1,\"BBI2MenuValue\":-3,\"BBI3MenuValue\":-1}")},
  };
  // Opened with no file, as SetUp has removed the folder, so this window gives the true start
  // values. They are copied out because the first Open in the loop destroys it.
  MW_MW& plain = Open();
  const int32_t volume = plain.SL(0)->Value;
  const int32_t tempo = plain.SL(1)->Value;
  const QString family = plain.BBI2()->Caption;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Open closes the previous window after this write, so the test counts on that closing to
    // leave the file alone.
    prefstest::WritePrefs(c.bytes);
    MW_MW& w = Open();
    EXPECT_EQ(ThrownSinceOpen(), 0);
    // The text cut short holds a valid keyboardFlag of 1 before the break, yet 0 is expected:
    // nothing is taken from a file that does not parse.
    ExpectStartDefaults(w);
    // Out-of-range numbers such as 99 and -1 are dropped, not moved to the nearest valid step, so
    // the sliders stand where the plain start had them.
    EXPECT_EQ(w.SL(0)->Value.get(), volume);
    EXPECT_EQ(w.SL(1)->Value.get(), tempo);
    EXPECT_EQ(w.BBI2()->Caption.get(), family);
    ExpectOpenedCompletely(w);
  }
}

TEST_F(PrefsWindow, APartialFileAppliesWhatItHolds) {
  prefstest::WritePrefs("{\"backFlag\":5,\"Sl1Value\":2}");
  MW_MW& w = Open();
  EXPECT_EQ(w.backFlag, 5);
  EXPECT_EQ(w.ST(26)->Text.get(), QStringLiteral("サグラダ・ファミリア教会(スペイン)"));
  EXPECT_EQ(w.SL(1)->Value.get(), 2);
  EXPECT_EQ(w.keyboardFlag, 0);
  EXPECT_TRUE(PageSetupString().isEmpty());
  ExpectOpenedCompletely(w);
}

TEST_F(PrefsWindow, AFolderInPlaceOfTheFileStartsWithDefaults) {
  // mkpath makes a folder at the very path of the file, so the path exists but cannot be read as a
  // file.
  QDir().mkpath(prefstest::PrefsFilePath());
  MW_MW& w = Open();
  EXPECT_EQ(ThrownSinceOpen(), 0);
  ExpectStartDefaults(w);
  ExpectOpenedCompletely(w);
}

// A FIFO or a device in the place of the file starts with the defaults
// at once, with one line on stderr, as a file that is no JSON does: before,
// a FIFO kept the window from ever opening and /dev/zero was read until
// memory ran out. A file past the bound is not read either.
TEST_F(PrefsWindow, WhatIsNotARegularFileStartsWithDefaultsAtOnce) {
  const QString path = prefstest::PrefsFilePath();
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
      {"a link to /dev/zero", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); }},
      {"past the bound",
       [&] { prefstest::WritePrefs("{\"backFlag\":5" + QByteArray(prefs::kMaxFileBytes, ' ') + "}"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    prefstest::RemovePrefs();
    QDir().mkpath(prefstest::PrefsFolderPath());
    c.make();
    // Should the read wait on the FIFO, a writer that comes and goes ends
    // the wait after some seconds, and the test fails instead of hanging.
    std::mutex m;
    std::condition_variable cv;
    bool opened = false, released = false;
    std::thread guard([&] {
      std::unique_lock<std::mutex> lock(m);
      if (cv.wait_for(lock, std::chrono::seconds(5), [&] { return opened; })) return;
      const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
      released = true;
    });
    testing::internal::CaptureStderr();
    MW_MW& w = Open();
    const std::string err = testing::internal::GetCapturedStderr();
    {
      std::lock_guard<std::mutex> lock(m);
      opened = true;
    }
    cv.notify_all();
    guard.join();
    EXPECT_FALSE(released) << "the window waited for the preferences";
    EXPECT_NE(err.find("Chordwell.json"), std::string::npos) << err;
    EXPECT_EQ(ThrownSinceOpen(), 0);
    ExpectStartDefaults(w);
    ExpectOpenedCompletely(w);
  }
}

TEST_F(PrefsWindow, APositionOffEveryScreenCentresTheWindow) {
  prefstest::WritePrefs("{\"MWLeft\":100000,\"MWTop\":-100000}");
  MW_MW& w = Open();
  const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
  // With an empty screen list no window can be on a screen, so this gives the centred position
  // whatever screens the test machine has. The size 1580 by 670 must match the main window's.
  const QPoint expected = prefs::PlaceOnScreens(QRect(100000, -100000, 1580, 670), {}, primary);
  EXPECT_EQ(w.Left.get(), expected.x());
  EXPECT_EQ(w.Top.get(), expected.y());
  // The expected point comes from the same function the window uses, so this checks the result
  // independently of it.
  EXPECT_TRUE(primary.intersects(QRect(w.Left, w.Top, 1580, 670)));

  // A position on the screen is taken as it stands.
  prefstest::WritePrefs("{\"MWLeft\":12,\"MWTop\":34}");
  MW_MW& v = Open();
  EXPECT_EQ(v.Left.get(), 12);
  EXPECT_EQ(v.Top.get(), 34);
}

TEST_F(PrefsWindow, TheModeIgnoresCaseAndOtherModesDoNothing) {
  prefstest::WritePrefs("{\"backFlag\":3}");
  MW_MW& w = Open();
  // Changed from the stored 3, so that the 3 below can only come from the PrefFile call.
  w.backFlag = 0;
  w.PrefFile(QStringLiteral("Open"));
  EXPECT_EQ(w.backFlag, 3);

  prefstest::RemovePrefs();
  w.PrefFile(QStringLiteral("load"));
  w.PrefFile(QString());
  // The folder was just removed, so an unknown or empty mode that saved anything would bring it
  // back. The save below has to make the folder again as well as the file.
  EXPECT_FALSE(QDir(prefstest::PrefsFolderPath()).exists());
  w.PrefFile(QStringLiteral("SAVE"));
  EXPECT_TRUE(QFile::exists(prefstest::PrefsFilePath()));
}

TEST_F(PrefsWindow, SavingReplacesTheWholeFile) {
  // An old, longer file is replaced as a whole, not overwritten in place.
  prefstest::WritePrefs(QByteArray(4000, 'x'));
  MW_MW& w = Open();
  w.backFlag = 2;
  w.PrefFile(QStringLiteral("save"));
  const QByteArray text = prefstest::ReadPrefs();
  EXPECT_TRUE(text.startsWith("{\"MWLeft\":"));
  // A write over the old bytes without cutting the file would leave x characters at the end.
  EXPECT_TRUE(text.endsWith("}"));
  EXPECT_TRUE(text.contains("\"backFlag\":2"));
  // The folder holds just the one file: no temporary or backup file stays behind.
  EXPECT_EQ(QDir(prefstest::PrefsFolderPath()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size(),
            1);

  // A folder that cannot be made: no file, and no exception for the quit.
  prefstest::RemovePrefs();
  // A plain file with the folder's name keeps the folder from being made. RemovePrefs deletes such
  // a file too, so the next test starts without it.
  QFile blocker(prefstest::PrefsFolderPath());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const int before = fw::ReportedExceptionCount();
  EXPECT_NO_THROW(w.PrefFile(QStringLiteral("save")));
  // A handler's exception could be caught and counted without reaching the test, so the absence of
  // a throw alone would not be enough.
  EXPECT_EQ(fw::ReportedExceptionCount(), before);
  EXPECT_FALSE(QFile::exists(prefstest::PrefsFilePath()));
}

}  // namespace
