// makepictures <outdir>: draws every project picture into outdir, and the
// pictures of printed pages again, finer, into outdir/print (app/PrintPictures.h).
// makepictures --list: prints the picture files, one "name transparent" a line.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <cstdio>

#include "Draw.h"
#include "PictureFiles.h"
#include "app/PrintPictures.h"

namespace {

// Which drawing makes which file.
QImage Make(const QString& name) {
  using namespace pics;
  // The lambdas below share this match: is() overwrites it on each call, and num and hex read
  // groups from it. They are therefore meaningful only in the return beside the is() that has just
  // succeeded.
  QRegularExpressionMatch m;
  auto is = [&](const char* pattern) {
    // The pattern is anchored at both ends and carries the .png ending, so the whole name must
    // match. "Display2.png" is not taken by the "Display" test, and the order of the tests below
    // does not matter for such names.
    m = QRegularExpression(QStringLiteral("^") + QLatin1String(pattern) + QStringLiteral("\\.png$")).match(name);
    return m.hasMatch();
  };
  auto num = [&](int i) { return m.captured(i).toInt(); };
  // Base 16 lets one character carry 0 to 15: "nA.png" reaches NoteGlyph with 10.
  auto hex = [&](int i) { return m.captured(i).toInt(nullptr, 16); };
  if (is("PianoBack(\\d+)")) return PianoBody(num(1));
  if (is("Sheet")) return HeaderSheet();
  if (is("Sheet([12])")) return StaffSheet(num(1));
  if (is("T([1-9])")) return TimeSignature(num(1));
  if (is("S([0-7])")) return KeySignature(num(1), 0);
  if (is("F([1-7])")) return KeySignature(0, num(1));
  if (is("Te")) return TempoMark();
  if (is("n([0-9A-F])")) return NoteGlyph(hex(1), false);
  if (is("u([0-9A-F])")) return NoteGlyph(hex(1), true);
  if (is("r([0-9A-F])")) return RestGlyph(hex(1));
  if (is("Sh")) return Accidental('s');
  if (is("Fl")) return Accidental('f');
  if (is("Nt")) return Accidental('n');
  if (is("nOn")) return PlaybackHighlight();
  if (is("PT(\\d\\d)")) return PatternPicture(num(1));
  if (is("Key([1-6])")) return WhiteKey(num(1), false);
  if (is("Keys([1-6])")) return WhiteKey(num(1), true);
  if (is("Key7")) return BlackKey(false);
  if (is("KeyS7")) return BlackKey(true);
  if (is("pianoB")) return KeyboardBase();
  // The optional letter is captured as an empty string when absent, so "PlayButton.png" passes
  // false and "PlayButtonB.png" passes true.
  if (is("PlayButton(B?)")) return TransportButton(0, !m.captured(1).isEmpty());
  if (is("StopButton(B?)")) return TransportButton(1, !m.captured(1).isEmpty());
  if (is("RepeatButton(B?)")) return TransportButton(2, !m.captured(1).isEmpty());
  if (is("rButton(X?)")) return TitleButton('r', !m.captured(1).isEmpty());
  if (is("yButton(D?)")) return TitleButton('y', !m.captured(1).isEmpty());
  if (is("gButton")) return TitleButton('g', false);
  if (is("PianoIcon([0-2])")) return PianoIcon(num(1));
  if (is("Speaker([0-3])")) return SpeakerIcon(num(1));
  if (is("Display")) return DisplayPanel(140, 30);
  if (is("Display2")) return DisplayPanel(310, 20);
  if (is("Display3")) return DisplayPanel(250, 20);
  if (is("Repeat")) return EndMarker();
  if (is("PSheet")) return PrintPage();
  if (is("ListBack")) return ListBackground();
  // A null image tells main that no pattern fits the name, which it reports and counts as a
  // failure.
  return QImage();
}

// White stands for "see through" in the marked pictures: light fringes of
// the antialiased drawing become pure white so that no pale halo stays.
void CleanWhite(QImage& img) {
  // The conversion also guarantees 32 bits a pixel, which the cast of the scan line to QRgb below
  // relies on.
  img = img.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const QRgb c = line[x];
      // All three channels must reach 236: (240, 240, 240) becomes white, while a light yellow
      // such as (255, 255, 200) keeps its colour.
      if (qRed(c) >= 236 && qGreen(c) >= 236 && qBlue(c) >= 236) line[x] = qRgb(255, 255, 255);
    }
  }
}

// Whether a picture is clear anywhere (the white keys, where the black keys
// beside them stand): such a picture keeps its alpha channel.
bool HasClearPixels(const QImage& img) {
  // Without an alpha channel no pixel can be clear, so the copy and the scan are skipped.
  if (!img.hasAlphaChannel()) return false;
  const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x)
      if (qAlpha(argb.pixel(x, y)) < 255) return true;
  return false;
}

// Draws the pictures whose names `wanted` takes into dir (made if need
// be); the number that failed.
template <class Wanted>
int WritePictures(const QString& dir, Wanted wanted) {
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "makepictures: cannot create %s\n", qPrintable(dir));
    return 1;
  }
  int failures = 0;
  for (const PictureFile& f : kPictureFiles) {
    const QString name = QString::fromLatin1(f.file);
    if (!wanted(name)) continue;
    QImage img = Make(name);
    if (img.isNull()) {
      std::fprintf(stderr, "makepictures: no drawing for %s\n", f.file);
      ++failures;
      continue;
    }
    if (f.transparent) CleanWhite(img);
    else if (!HasClearPixels(img)) img = img.convertToFormat(QImage::Format_RGB32);
    if (!img.save(dir + QLatin1Char('/') + name, "PNG")) {
      std::fprintf(stderr, "makepictures: cannot write %s/%s\n", qPrintable(dir), f.file);
      ++failures;
    }
  }
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 2 && QByteArray(argv[1]) == "--list") {
    for (const PictureFile& f : kPictureFiles) std::printf("%s %d\n", f.file, f.transparent ? 1 : 0);
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: makepictures <outdir> | --list\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QString outDir = QString::fromLocal8Bit(argv[1]);
  int failures = WritePictures(outDir, [](const QString&) { return true; });
  // The printed pictures again, finer, for the printer.
  pics::SetDrawingScale(printpictures::kPrintScale);
  failures += WritePictures(outDir + QLatin1Char('/') + printpictures::Folder(), printpictures::IsPrinted);
  pics::SetDrawingScale(1);
  return failures == 0 ? 0 : 1;
}
