// Japanese text must really render. Without a Japanese font Qt draws empty
// boxes (or nothing) and says nothing, so these checks look at the font
// database, the glyph coverage and the painted pixels themselves.
#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>

#include <vector>

#include "test_support.h"

namespace {

const QString kSample = QString::fromUtf8("楽譜　演奏中");
// The kanji of the sample: all different, so their glyphs must differ.
const QString kKanji = QString::fromUtf8("楽譜演奏中");

// The family used for Japanese text: IPAGothic when installed, otherwise the
// first family that Qt reports as writing Japanese.
QString JapaneseFamily() {
  const QStringList families = QFontDatabase::families(QFontDatabase::Japanese);
  for (const QString& f : families)
    if (f.compare(QLatin1String("IPAGothic"), Qt::CaseInsensitive) == 0) return f;
  return families.isEmpty() ? QString() : families.first();
}

QFont JapaneseFont(int pixelSize) {
  QFont font(JapaneseFamily());
  font.setPixelSize(pixelSize);
  font.setStyleStrategy(QFont::NoFontMerging);  // this font's glyphs only
  return font;
}

// Black text on white, antialiasing off so that pixels are either ink or not.
QImage Render(const QString& text, const QFont& font, QSize size) {
  QImage img(size, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  QFont f = font;
  f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::NoAntialias));
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignVCenter, text);
  p.end();
  return img;
}

int InkPixels(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 128) ++n;
  return n;
}

}  // namespace

TEST(JapaneseText, FontDatabaseHasAJapaneseFamily) {
  const QStringList families = QFontDatabase::families(QFontDatabase::Japanese);
  ASSERT_FALSE(families.isEmpty())
      << "no installed font writes Japanese: install fonts-ipafont-gothic";
  // The font we ask for is the font we get, not a substitute without kanji.
  const QFontInfo info(JapaneseFont(24));
  EXPECT_TRUE(families.contains(info.family()))
      << "asked for " << JapaneseFamily().toStdString() << ", got "
      << info.family().toStdString();
}

TEST(JapaneseText, FontHasEveryCharacterOfTheSample) {
  ASSERT_FALSE(JapaneseFamily().isEmpty()) << "no installed font writes Japanese";
  const QFontMetrics fm(JapaneseFont(24));
  for (char32_t c : kSample.toUcs4())
    EXPECT_TRUE(fm.inFontUcs4(c)) << "missing glyph U+" << std::hex << uint32_t(c);
  // A full-width character is about as wide as it is high.
  EXPECT_GE(fm.horizontalAdvance(QString::fromUtf8("楽")), 20);
}

TEST(JapaneseText, DifferentKanjiPaintDifferentGlyphs) {
  ASSERT_FALSE(JapaneseFamily().isEmpty()) << "no installed font writes Japanese";
  const QFont font = JapaneseFont(32);
  std::vector<QImage> glyphs;
  for (QChar c : kKanji) {
    glyphs.push_back(Render(QString(c), font, QSize(40, 40)));
    EXPECT_GT(InkPixels(glyphs.back()), 40) << "no ink for " << QString(c).toStdString();
  }
  // Empty boxes for missing glyphs all look alike; real kanji never do.
  for (size_t i = 0; i < glyphs.size(); ++i)
    for (size_t j = i + 1; j < glyphs.size(); ++j)
      EXPECT_NE(glyphs[i], glyphs[j]) << QString(kKanji[int(i)]).toStdString() << " and "
                                      << QString(kKanji[int(j)]).toStdString()
                                      << " paint the same picture";
}

TEST(JapaneseText, SampleLinePaintsInkAcrossItsWidth) {
  ASSERT_FALSE(JapaneseFamily().isEmpty()) << "no installed font writes Japanese";
  const QFont font = JapaneseFont(24);
  const QImage img = Render(kSample, font, QSize(200, 40));
  EXPECT_GT(InkPixels(img), 150);
  // Ink in both halves: the text before and after the ideographic space.
  const int advance = QFontMetrics(font).horizontalAdvance(QString::fromUtf8("楽譜　"));
  EXPECT_GT(InkPixels(img.copy(0, 0, advance, 40)), 50);
  EXPECT_GT(InkPixels(img.copy(advance, 0, 200 - advance, 40)), 50);
  // The ideographic space itself is blank but takes a full-width advance.
  const QFontMetrics fm(font);
  EXPECT_EQ(InkPixels(Render(QString(QChar(0x3000)), font, QSize(40, 40))), 0);
  EXPECT_GE(fm.horizontalAdvance(QChar(0x3000)), 20);
}

TEST(JapaneseText, DefaultFallbackAlsoReachesAJapaneseFont) {
  // Text in a font without kanji (the application's default) must still be
  // drawn through font fallback, not as boxes.
  QFont font;
  font.setPixelSize(32);
  std::vector<QImage> glyphs;
  for (QChar c : QString::fromUtf8("楽譜")) {
    glyphs.push_back(Render(QString(c), font, QSize(40, 40)));
    EXPECT_GT(InkPixels(glyphs.back()), 40);
  }
  EXPECT_NE(glyphs[0], glyphs[1]);
}

// The real program on a system without a Japanese font (fontconfig given
// no font at all) says so once, naming the fonts it looks for, and goes
// on; before, its texts were empty boxes without a word.
TEST(JapaneseText, AProgramWithoutAJapaneseFontSaysSoOnce) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile conf(dir.filePath(QStringLiteral("fonts.conf")));
  ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
  conf.write("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" + dir.path().toUtf8() + "/cache</cachedir></fontconfig>\n");
  conf.close();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("HOME"), dir.path());
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path() + QStringLiteral("/.config"));
  env.insert(QStringLiteral("XDG_DATA_HOME"), dir.path() + QStringLiteral("/.local/share"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
  env.insert(QStringLiteral("CHORDWELL_AUDIO_DRIVER"), QStringLiteral("none"));
  env.insert(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
  QProcess program;
  program.setProcessEnvironment(env);
  program.setReadChannel(QProcess::StandardError);
  program.start(testsupport::BinaryDir() + QStringLiteral("/chordwell"), {});
  ASSERT_TRUE(program.waitForStarted(10000));
  const QByteArray line = "no Japanese font is installed (looked for IPAPGothic, IPAexGothic, IPAGothic";
  QByteArray err;
  for (int i = 0; i < 30 && !err.contains(line) && program.state() == QProcess::Running; ++i) {
    program.waitForReadyRead(500);
    err += program.readAllStandardError();
  }
  // The start-up timer shows the rest of the window 1.5 s on, in more fonts.
  for (int i = 0; i < 4 && program.state() == QProcess::Running; ++i) {
    program.waitForReadyRead(500);
    err += program.readAllStandardError();
  }
  const bool running = program.state() == QProcess::Running;
  program.kill();
  program.waitForFinished(10000);
  err += program.readAllStandardError();
  EXPECT_TRUE(running) << "the program goes on: " << err.toStdString();
  EXPECT_EQ(err.count(line), 1) << err.toStdString();
}
