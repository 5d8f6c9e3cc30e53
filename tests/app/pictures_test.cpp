// The project pictures: the files drawn at build time, the catalogue of the
// getters, loading once, transparency and retrying a missing file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <map>

#include "app/Pictures.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "keyboard/PianoGeometry.h"
#include "bounded_child.h"
#include "test_support.h"

#include <sys/stat.h>

namespace {

QString Res(const char* file) { return testsupport::ResourcesDir() + QLatin1Char('/') + QLatin1String(file); }

// Restores the resources folder of the build when a test has moved it.
struct ResourcesFolderGuard {
  ~ResourcesFolderGuard() { fw::SetResourcesFolder(testsupport::ResourcesDir()); }
};

}  // namespace

TEST(PictureCatalogue, HasTheFilesOfEveryFamilyUniqueAndMarked) {
  const auto& cat = PictureCatalogue();
  ASSERT_EQ(cat.size(), 171u);
  QSet<QString> names;
  int transparent = 0;
  for (const PictureEntry& e : cat) {
    const QString f = QString::fromLatin1(e.file);
    EXPECT_TRUE(f.endsWith(QLatin1String(".png"))) << e.file;
    names.insert(f);
    transparent += e.transparent ? 1 : 0;
    ASSERT_NE(e.getter, nullptr) << e.file;
  }
  EXPECT_EQ(names.size(), 171);
  EXPECT_EQ(transparent, 119);
  // Names are exact in case: these are all different pictures.
  for (const char* f : {"pianoB.png", "KeyS7.png", "Keys1.png", "Keys6.png", "Key6.png", "Sheet.png", "Sheet1.png",
                        "Sheet2.png", "PSheet.png", "Repeat.png", "RepeatButton.png", "nOn.png", "PianoBack10.png",
                        "PT00.png", "PT40.png", "F7.png", "S0.png"})
    EXPECT_TRUE(names.contains(QLatin1String(f))) << f;
  EXPECT_FALSE(names.contains(QStringLiteral("Keys7.png")));
  EXPECT_FALSE(names.contains(QStringLiteral("PianoB.png")));
  EXPECT_FALSE(names.contains(QStringLiteral("PianoBack00.png")));

  // Marks by family: signatures, glyphs, patterns and the list background
  // are transparent; bodies, sheets, keys, buttons and displays are not.
  std::map<QString, bool> mark;
  for (const PictureEntry& e : cat) mark[QString::fromLatin1(e.file)] = e.transparent;
  for (const char* f : {"T4.png", "S7.png", "F1.png", "Te.png", "n0.png", "uF.png", "rA.png", "Sh.png", "Fl.png",
                        "Nt.png", "nOn.png", "PT09.png", "ListBack.png"})
    EXPECT_TRUE(mark[QLatin1String(f)]) << f;
  for (const char* f : {"PianoBack0.png", "Sheet.png", "Sheet1.png", "Key1.png", "KeyS7.png", "pianoB.png",
                        "PlayButtonB.png", "rButtonX.png", "PianoIcon2.png", "Speaker3.png", "Display3.png",
                        "Repeat.png", "PSheet.png"})
    EXPECT_FALSE(mark[QLatin1String(f)]) << f;
}

TEST(PictureCatalogue, FindsAPictureByItsExactFileName) {
  for (const PictureEntry& e : PictureCatalogue()) EXPECT_EQ(FindPictureEntry(QLatin1String(e.file)), &e) << e.file;
  // (PT37 and Keys6 stay unopened for the test of a missing file.)
  EXPECT_EQ(PictureByFile(QStringLiteral("Key6.png")).get(), PictureKey6().get());
  EXPECT_EQ(PictureByFile(QStringLiteral("PT36.png")).get(), PicturePT36().get());
  for (const char* odd : {"key6.png", "Keys7.png", "Key6", "", "PT41.png"}) {
    EXPECT_EQ(FindPictureEntry(QLatin1String(odd)), nullptr) << odd;
    EXPECT_TRUE(PictureByFile(QLatin1String(odd)).IsNil()) << odd;
  }
}

TEST(PictureCatalogue, AgreesWithTheDrawingToolAndTheFilesOnDisk) {
  // The drawing tool lists what it draws; both lists must be the same.
  QProcess tool;
  tool.start(testsupport::BinaryDir() + QStringLiteral("/makepictures"), {QStringLiteral("--list")});
  ASSERT_TRUE(tool.waitForFinished(30000));
  ASSERT_EQ(tool.exitCode(), 0);
  const QStringList lines = QString::fromLatin1(tool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  const auto& cat = PictureCatalogue();
  ASSERT_EQ(lines.size(), int(cat.size()));
  for (size_t i = 0; i < cat.size(); ++i) {
    EXPECT_EQ(lines[int(i)], QStringLiteral("%1 %2").arg(QLatin1String(cat[i].file)).arg(cat[i].transparent ? 1 : 0));
  }
  // Every picture lies in the build's resources folder under its exact name
  // and decodes.
  const QStringList onDisk = QDir(testsupport::ResourcesDir()).entryList({QStringLiteral("*.png")}, QDir::Files);
  const QSet<QString> diskNames(onDisk.begin(), onDisk.end());
  for (const PictureEntry& e : cat) {
    EXPECT_TRUE(diskNames.contains(QLatin1String(e.file))) << e.file;
    EXPECT_FALSE(QImage(Res(e.file)).isNull()) << e.file;
  }
}

TEST(PictureFiles, HaveTheSizesOfTheControlsThatShowThem) {
  struct Size {
    const char* file;
    int w, h;
  };
  const Size sizes[] = {
      {"PianoBack0.png", 1580, 670}, {"PianoBack10.png", 1580, 670}, {"Sheet.png", 76, 198},
      {"Sheet1.png", 10374, 188},    {"Sheet2.png", 10374, 188},     {"Repeat.png", 10, 198},
      {"T4.png", 12, 61},            {"S0.png", 30, 76},             {"F7.png", 30, 76},
      {"Te.png", 18, 18},            {"n4.png", 15, 35},             {"uF.png", 15, 35},
      {"r0.png", 15, 35},            {"nOn.png", 15, 35},            {"PT00.png", 105, 52},
      {"PT40.png", 105, 52},         {"pianoB.png", 1191, 190},      {"PlayButton.png", 36, 36},
      {"StopButtonB.png", 36, 36},   {"rButton.png", 18, 24},        {"gButton.png", 18, 24},
      {"PianoIcon1.png", 54, 54},    {"Speaker3.png", 24, 24},       {"Display.png", 140, 30},
      {"Display2.png", 310, 20},     {"Display3.png", 250, 20},      {"PSheet.png", 855, 1210},
  };
  for (const Size& s : sizes) {
    const QImage img(Res(s.file));
    EXPECT_EQ(img.width(), s.w) << s.file;
    EXPECT_EQ(img.height(), s.h) << s.file;
  }
  // Sheet pieces of 870 x 188 are taken at offsets up to 9504.
  EXPECT_GE(QImage(Res("Sheet1.png")).width(), 9504 + 870);
  // Key pictures fit the keyboard: white keys end before the next key at
  // 33 px, every key lies within the 190 px high piano, C7 within its width.
  for (const char* f : {"Key1.png", "Key2.png", "Key3.png", "Key4.png", "Key5.png", "Key6.png", "Keys1.png",
                        "Keys2.png", "Keys3.png", "Keys4.png", "Keys5.png", "Keys6.png"}) {
    const QImage img(Res(f));
    EXPECT_LE(img.width(), 33) << f;
    EXPECT_GE(img.width(), 30) << f;
    EXPECT_LE(img.height(), 190) << f;
    EXPECT_LE(1156 + img.width(), 1191) << f;
  }
  const QImage black(Res("Key7.png")), blackDown(Res("KeyS7.png"));
  EXPECT_EQ(black.size(), blackDown.size());
  EXPECT_LT(black.width(), 33);
  EXPECT_LT(black.height(), QImage(Res("Key1.png")).height());
}

TEST(PictureFiles, MarkedPicturesHaveWhiteAroundTheirInk) {
  // A glyph is white where the staff shall show through and dark on its ink;
  // a body is opaque colour throughout.
  for (const char* f : {"n4.png", "r4.png", "T4.png", "S7.png", "Sh.png", "PT09.png"}) {
    const QImage img = QImage(Res(f)).convertToFormat(QImage::Format_RGB32);
    int white = 0, dark = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QRgb c = img.pixel(x, y);
        if (c == qRgb(255, 255, 255)) ++white;
        if (qGray(c) < 80) ++dark;
      }
    EXPECT_GT(white, img.width() * img.height() / 3) << f;
    EXPECT_GT(dark, 8) << f;
  }
  const QImage body = QImage(Res("PianoBack0.png")).convertToFormat(QImage::Format_RGB32);
  EXPECT_NE(body.pixel(700, 200), qRgb(255, 255, 255));
}

TEST(PictureFiles, PressedKeysDifferFromReleasedOnes) {
  const char* pairs[][2] = {{"Key1.png", "Keys1.png"}, {"Key2.png", "Keys2.png"}, {"Key3.png", "Keys3.png"},
                            {"Key4.png", "Keys4.png"}, {"Key5.png", "Keys5.png"}, {"Key6.png", "Keys6.png"},
                            {"Key7.png", "KeyS7.png"}};
  for (const auto& pr : pairs) {
    const QImage up(Res(pr[0])), down(Res(pr[1]));
    EXPECT_EQ(up.size(), down.size()) << pr[0];
    EXPECT_NE(up.convertToFormat(QImage::Format_RGB32), down.convertToFormat(QImage::Format_RGB32)) << pr[0];
  }
}

// The piano's base with one key picture drawn over it, as the piano canvas
// shows it.
QImage DrawnOver(const QImage& base, const QImage& key, int x) {
  QImage out = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&out);
  p.drawImage(x, 0, key);
  p.end();
  return out.convertToFormat(QImage::Format_RGB32);
}

TEST(PictureFiles, KeysDrawnOverTheBaseLeaveTheirNeighboursAsTheyAre) {
  const QImage base = QImage(Res("pianoB.png")).convertToFormat(QImage::Format_RGB32);
  const QImage black(Res("Key7.png"));
  const QImage blackShown = black.convertToFormat(QImage::Format_RGB32);
  std::vector<int> blackNotes, whiteNotes;
  for (int n = 36; n <= 96; ++n) (keyboard::PianoDrawing(n, 0).shape == keyboard::KeyShape::Black ? blackNotes : whiteNotes).push_back(n);
  ASSERT_EQ(blackNotes.size(), 25u);
  // The base shows every black key as its released picture, C#2 and D#2 at
  // their own places among them.
  for (int b : blackNotes) {
    const int x = keyboard::PianoKeyX(b);
    EXPECT_EQ(base.copy(x, 0, black.width(), black.height()), blackShown) << b;
  }
  for (int n : whiteNotes) {
    SCOPED_TRACE(n);
    const keyboard::KeyDrawing d = keyboard::PianoDrawing(n, 0);
    const QImage up(Res(keyboard::PictureName(d.shape, false).toLatin1().constData()));
    const QImage down(Res(keyboard::PictureName(d.shape, true).toLatin1().constData()));
    // Released, the key is as the base shows it; pressed, it differs below
    // the black keys.
    EXPECT_EQ(DrawnOver(base, up, d.x), base);
    const QImage pressed = DrawnOver(base, down, d.x);
    EXPECT_NE(pressed.copy(d.x, black.height(), up.width(), up.height() - black.height()),
              base.copy(d.x, black.height(), up.width(), up.height() - black.height()));
    // Neither touches a black key, pressed or not: C2, D2 and E2 beside
    // the lower-standing C#2 and D#2 included.
    QImage downBlacks = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
      QPainter p(&downBlacks);
      for (int b : blackNotes) p.drawImage(keyboard::PianoKeyX(b), 0, QImage(Res("KeyS7.png")));
    }
    for (const QImage& key : {up, down})
      for (const QImage* under : {&base, static_cast<const QImage*>(&downBlacks)}) {
        const QImage after = DrawnOver(*under, key, d.x);
        const QImage before = under->convertToFormat(QImage::Format_RGB32);
        for (int b : blackNotes) {
          const int x = keyboard::PianoKeyX(b);
          ASSERT_EQ(after.copy(x, 0, black.width(), black.height()), before.copy(x, 0, black.width(), black.height()))
              << "black key " << b;
        }
      }
  }
}

TEST(PictureGetters, ReturnTheSameObjectAndReadTheFileOnce) {
  const fw::PictureRef first = PicturePT38();
  ASSERT_TRUE(first);
  const fw::PictureRef quarter = Picturen4();
  ASSERT_TRUE(quarter);
  const int reads = fw::PictureOpenCount();
  EXPECT_EQ(PicturePT38().get(), first.get());
  // Two hundred quarter notes hold one picture between them.
  std::vector<fw::PictureRef> many;
  for (int i = 0; i < 200; ++i) many.push_back(Picturen4());
  for (const auto& p : many) EXPECT_EQ(p.get(), quarter.get());
  EXPECT_EQ(fw::PictureOpenCount(), reads);
  // A picture taken from the cache is returned unchanged.
  EXPECT_EQ(quarter->Transparent(), 1);
}

TEST(PictureGetters, MarkTransparentOnlyTheMarkedEntries) {
  const fw::PictureRef t4 = PictureT4();
  ASSERT_TRUE(t4);
  EXPECT_EQ(t4->Transparent(), 1);
  const fw::PictureRef key = PictureKey1();
  ASSERT_TRUE(key);
  EXPECT_EQ(key->Transparent(), 0);
  // Every getter of the catalogue answers with its own picture, marked as
  // its entry says.
  QSet<const fw::Picture*> seen;
  for (const PictureEntry& e : PictureCatalogue()) {
    // These two are left for the test of a missing file.
    if (QByteArray(e.file) == "PT37.png" || QByteArray(e.file) == "Keys6.png") continue;
    const fw::PictureRef p = e.getter();
    ASSERT_TRUE(p) << e.file;
    EXPECT_EQ(p->Transparent(), e.transparent ? 1 : 0) << e.file;
    EXPECT_EQ(e.getter().get(), p.get()) << e.file;
    seen.insert(p.get());
  }
  EXPECT_EQ(seen.size(), 169);
}

TEST(PictureGetters, RetryAMissingFileUntilItIsThereThenKeepIt) {
  ResourcesFolderGuard guard;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  fw::SetResourcesFolder(dir.path());
  // PT37 (marked) and Keys6 (unmarked) are used by no other test here.
  for (int i = 0; i < 3; ++i) {
    const int before = fw::PictureOpenCount();
    EXPECT_FALSE(PicturePT37());
    EXPECT_FALSE(PictureKeys6());
    EXPECT_EQ(fw::PictureOpenCount(), before + 2) << "each call tries the file again";
  }
  // An undecodable file counts as missing.
  {
    QFile bad(dir.path() + QStringLiteral("/PT37.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
  }
  EXPECT_FALSE(PicturePT37());
  ASSERT_TRUE(QFile::remove(dir.path() + QStringLiteral("/PT37.png")));
  ASSERT_TRUE(QFile::copy(Res("PT37.png"), dir.path() + QStringLiteral("/PT37.png")));
  ASSERT_TRUE(QFile::copy(Res("Keys6.png"), dir.path() + QStringLiteral("/Keys6.png")));
  const int before = fw::PictureOpenCount();
  const fw::PictureRef pt = PicturePT37();
  const fw::PictureRef key = PictureKeys6();
  ASSERT_TRUE(pt);
  ASSERT_TRUE(key);
  EXPECT_EQ(fw::PictureOpenCount(), before + 2);
  EXPECT_EQ(pt->Transparent(), 1);
  EXPECT_EQ(key->Transparent(), 0);
  // Loaded is final: the files may go, the pictures stay and are not read.
  QFile::remove(dir.path() + QStringLiteral("/PT37.png"));
  QFile::remove(dir.path() + QStringLiteral("/Keys6.png"));
  EXPECT_EQ(PicturePT37().get(), pt.get());
  EXPECT_EQ(PictureKeys6().get(), key.get());
  EXPECT_EQ(fw::PictureOpenCount(), before + 2);
}

// A missing picture and one cut short are told once each, by name, however
// often they are asked for (each draw asks); the image reader's own lines
// ("libpng error: Read Error", once per try) are left out.
TEST(PictureFiles, AMissingOrDamagedPictureIsToldOnceByName) {
  ResourcesFolderGuard guard;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  fw::SetResourcesFolder(dir.path());
  QFile whole(Res("Sheet1.png"));
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  const QByteArray bytes = whole.readAll();
  QFile cut(dir.path() + QStringLiteral("/Sheet1.png"));
  ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
  cut.write(bytes.left(bytes.size() / 2));
  cut.close();

  testing::internal::CaptureStderr();
  for (int i = 0; i < 40; ++i) {
    EXPECT_FALSE(fw::PictureOpenFromApp(QStringLiteral("Sheet1.png")));
    EXPECT_FALSE(fw::PictureOpenFromApp(QStringLiteral("Sheet2.png")));
  }
  {
    fw::PicturePrefetch prefetch({QStringLiteral("Sheet1.png")});
    EXPECT_FALSE(fw::PictureOpenFromApp(QStringLiteral("Sheet1.png")));
  }
  const std::string err = testing::internal::GetCapturedStderr();
  // A FIFO in a picture's place is not waited on.
  ASSERT_EQ(mkfifo(QFile::encodeName(dir.path() + QStringLiteral("/Te.png")).constData(), 0600), 0);
  std::string why;
  EXPECT_TRUE(testsupport::InBoundedChild([] { return !fw::PictureOpenFromApp(QStringLiteral("Te.png")); }, &why))
      << why;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
  EXPECT_EQ(err.find("libpng"), std::string::npos) << err;
  EXPECT_NE(err.find("Sheet1.png in " + dir.path().toStdString() + " cannot be decoded"), std::string::npos) << err;
  EXPECT_NE(err.find("Sheet2.png is missing from " + dir.path().toStdString()), std::string::npos) << err;
}

TEST(Picture, TransparentClearsPureWhiteOnly) {
  QImage src(4, 1, QImage::Format_RGB32);
  src.setPixel(0, 0, qRgb(255, 255, 255));
  src.setPixel(1, 0, qRgb(254, 255, 255));
  src.setPixel(2, 0, qRgb(0, 0, 0));
  src.setPixel(3, 0, qRgb(255, 255, 255));
  fw::Picture pic(src);
  EXPECT_EQ(pic.Transparent(), 0);
  EXPECT_EQ(qAlpha(pic.Shown().pixel(0, 0)), 255);
  pic.SetTransparent(1);
  const QImage shown = pic.Shown();
  EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(shown.pixel(3, 0)), 0);
  EXPECT_EQ(shown.pixel(1, 0), qRgb(254, 255, 255));
  EXPECT_EQ(shown.pixel(2, 0), qRgb(0, 0, 0));
  // The shown form is kept between calls and rebuilt after the switch back.
  EXPECT_EQ(pic.Shown().constBits(), pic.Shown().constBits());
  pic.SetTransparent(0);
  EXPECT_EQ(qAlpha(pic.Shown().pixel(0, 0)), 255);
  // The image as decoded is never changed.
  EXPECT_EQ(pic.Image().pixel(0, 0), qRgb(255, 255, 255));
}

TEST(Picture, ProjectGlyphShowsTheStaffThroughItsWhite) {
  const fw::PictureRef n4 = Picturen4();
  ASSERT_TRUE(n4);
  const QImage& src = n4->Image();
  const QImage& shown = n4->Shown();
  int cleared = 0, kept = 0;
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      const bool white = (src.pixel(x, y) | 0xFF000000u) == 0xFFFFFFFFu;
      const int a = qAlpha(shown.pixel(x, y));
      if (white) {
        EXPECT_EQ(a, 0);
        ++cleared;
      } else {
        EXPECT_EQ(a, 255);
        ++kept;
      }
    }
  EXPECT_GT(cleared, 0);
  EXPECT_GT(kept, 0);
  // Drawn over a coloured canvas, the note shows the canvas where it is white.
  QImage canvas(15, 35, QImage::Format_RGB32);
  canvas.fill(qRgb(200, 10, 10));
  fw::Graphics g(&canvas);
  g.DrawPicture(n4, 0, 0);
  EXPECT_EQ(canvas.pixel(0, 0), qRgb(200, 10, 10));
}

TEST(Picture, OpenFromAppCountsEveryAttempt) {
  ResourcesFolderGuard guard;
  QTemporaryDir dir;
  fw::SetResourcesFolder(dir.path());
  EXPECT_EQ(fw::ResourcesFolder(), dir.path());
  const int before = fw::PictureOpenCount();
  EXPECT_FALSE(fw::PictureOpenFromApp(QStringLiteral("none.png")));
  QImage img(3, 2, QImage::Format_RGB32);
  img.fill(Qt::red);
  ASSERT_TRUE(img.save(dir.path() + QStringLiteral("/red.png")));
  const fw::PictureRef p = fw::PictureOpenFromApp(QStringLiteral("red.png"));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Width(), 3);
  EXPECT_EQ(p->Height(), 2);
  EXPECT_EQ(fw::PictureOpenCount(), before + 2);
  // Without a folder set, the resources folder lies beside the program.
  fw::SetResourcesFolder(QString());
  EXPECT_TRUE(fw::ResourcesFolder().endsWith(QStringLiteral("/resources")));
}
