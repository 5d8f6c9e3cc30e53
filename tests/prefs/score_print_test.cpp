// Page setup and printing on the real window: where notes go on the page,
// the busy guard, the page-setup string, and prints into PDF files turned
// into pictures with pdftoppm (kept in build/screenshots).
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include "app/Pictures.h"
#include "files/ScorePrint.h"
#include "prefs_fixture.h"

namespace {

using prefstest::PrefsWindow;

TEST(ScorePrint, NotesGoToTheirRowAndPage) {
  const struct {
    int32_t left, top;
    scoreprint::Place at;
  } cases[] = {
      {120, 144, {0, 77, 124}},          // first bar
      {600, 144, {0, 557, 124}},         // fourth bar of row 0
      {839, 100, {0, 796, 80}},          // last pixel of row 0
      {840, 144, {0, 77, 232}},          // row 1: 88 below its Top
      {120 + 720 * 9, 213, {0, 77, 1165}},  // row 9, the last of the first page
      {120 + 720 * 10, 144, {1, 77, 124}},  // row 10 starts the second page
      {120 + 720 * 21 + 5, 60, {2, 82, 148}},
      {100, 144, {0, 57, 124}},          // left of the first bar
  };
  for (const auto& c : cases) {
    const scoreprint::Place p = scoreprint::NotePlace(c.left, c.top);
    EXPECT_EQ(p.page, c.at.page) << c.left;
    EXPECT_EQ(p.x, c.at.x) << c.left;
    EXPECT_EQ(p.y, c.at.y) << c.left;
  }
}

TEST(ScorePrint, ThePageFitsThePrintableAreaWithItsProportions) {
  const struct {
    int w, h;
  } areas[] = {{539, 786}, {556, 736}, {605, 855}, {1000, 1000}, {300, 2000}};
  for (const auto& a : areas) {
    const QRect r = scoreprint::FitPage(a.w, a.h);
    EXPECT_GE(r.left(), 0);
    EXPECT_EQ(r.top(), 0);
    EXPECT_LE(r.right(), a.w - 1);
    EXPECT_LE(r.bottom(), a.h - 1);
    EXPECT_TRUE(r.width() == a.w || r.width() == a.w - 1 || r.height() == a.h || r.height() == a.h - 1) << a.w;
    EXPECT_NEAR(double(r.width()) / r.height(), 605.0 / 855.0, 0.005) << a.w;
  }
  EXPECT_TRUE(scoreprint::FitPage(0, 100).isNull());
}

// Where two pictures of one size differ (by more than a shade).
QRect DifferenceBox(const QImage& a, const QImage& b) {
  QRect box;
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  for (int j = 0; j < x.height(); ++j)
    for (int i = 0; i < x.width(); ++i) {
      const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
      if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 24)
        box |= QRect(i, j, 1, 1);
    }
  return box;
}

// Whether a picture differs from another inside a rectangle.
bool DiffersIn(const QImage& a, const QImage& b, const QRect& r) {
  const QRect d = DifferenceBox(a.copy(r), b.copy(r));
  return !d.isNull();
}

class PrintWindow : public PrefsWindow {
 protected:
  // Prints with the answer given and gives the page picture.
  QImage PrintPage() {
    w->FilePrint_Action();
    return w->printerP.IsNil() ? QImage() : w->printerP->Image().convertToFormat(QImage::Format_RGB32);
  }
  static QString OutDir() {
    const QString dir = testsupport::BinaryDir() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir;
  }
  // Prints into a PDF file on paper of that size.
  void AnswerWithPdf(const QString& file, QPageSize::PageSizeId paper) {
    printAnswer = [file, paper](fw::PrintRequest& r) {
      r.layout = QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(28, 28, 28, 28), QPageLayout::Point);
      r.outputFile = file;
      return true;
    };
  }
  // The pages of a PDF file as pictures at that resolution; kept beside the
  // file as <name>-<page>.png.
  static std::vector<QImage> Render(const QString& pdf, int dpi) {
    std::vector<QImage> pages;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty()) return pages;
    QString prefix = pdf;
    prefix.chop(4);
    QProcess p;
    p.start(tool, {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), pdf, prefix});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return pages;
    QDir dir(QFileInfo(pdf).absolutePath());
    const QString base = QFileInfo(prefix).fileName();
    for (const QString& f : dir.entryList({base + QStringLiteral("-*.png")}, QDir::Files, QDir::Name))
      pages.push_back(QImage(dir.filePath(f)).convertToFormat(QImage::Format_RGB32));
    return pages;
  }
  // A part of the first page of a PDF file at that resolution.
  static QImage RenderPart(const QString& pdf, int dpi, const QRect& part) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty()) return QImage();
    QString out = pdf;
    out.chop(4);
    out += QStringLiteral("-part");
    QProcess p;
    p.start(tool, {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"), QString::number(dpi),
                   QStringLiteral("-x"), QString::number(part.x()), QStringLiteral("-y"), QString::number(part.y()),
                   QStringLiteral("-W"), QString::number(part.width()), QStringLiteral("-H"),
                   QString::number(part.height()), pdf, out});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QImage();
    return QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
  }
  static void RemoveOld(const QString& pdf) {
    QFileInfo info(pdf);
    QString base = info.fileName();
    base.chop(4);
    QDir dir(info.absolutePath());
    for (const QString& f : dir.entryList({base + QStringLiteral("*")}, QDir::Files)) dir.remove(f);
  }
  // Prints the window's score into OutDir()/<name>.pdf, what an earlier run
  // left there removed first, on paper of that size; the file's path.
  QString PrintToPdf(MW_MW& w, const QString& name, QPageSize::PageSizeId paper) {
    const QString pdf = OutDir() + QLatin1Char('/') + name + QStringLiteral(".pdf");
    RemoveOld(pdf);
    AnswerWithPdf(pdf, paper);
    w.FilePrint_Action();
    return pdf;
  }
};

TEST_F(PrintWindow, NotesAndAccidentalsStandAtTheirPlacesOnThePage) {
  MW_MW& w = Open();
  w.DelayTimer()->Fire();
  const QImage empty = PrintPage();
  ASSERT_EQ(empty.size(), QSize(855, 1210));
  // Nothing but the header differs from the page background.
  const QImage sheet = PicturePSheet()->Image().convertToFormat(QImage::Format_RGB32);
  EXPECT_LT(DifferenceBox(empty, sheet).bottom(), 111 + w.TCV()->Backdrop.get()->Height());

  const fw::PictureRef glyph = Picturen4(), rest = Picturer4();
  AddNote(120, 144, glyph);
  AddNote(600, 120, glyph, 1);   // sharp
  AddNote(840, 150, glyph, 2);   // flat, row 1
  AddNote(1128, 172, rest);      // a rest in row 1
  AddNote(1272, 130, glyph, 3);  // natural
  AddNote(1416, 130, fw::PictureRef());  // no glyph: nothing drawn
  // The score is scrolled to its start before it prints.
  w.MSB()->Value = 288;
  const QImage page = PrintPage();
  EXPECT_EQ(w.MSB()->Value.get(), 0);
  EXPECT_EQ(w.ICV(1)->Left.get(), 120);

  const struct {
    int x, y;
    fw::PictureRef pic;
  } drawn[] = {
      {77, 124, glyph},           {557, 100, glyph},          {557, 108, PictureSh()},
      {77, 130 + 108, glyph},     {77, 138 + 108, PictureFl()}, {365, 152 + 108, rest},
      {509, 110 + 108, glyph},    {509, 118 + 108, PictureNt()},
  };
  QRect all;
  for (const auto& d : drawn) {
    const QRect r(d.x, d.y, d.pic->Width(), d.pic->Height());
    EXPECT_TRUE(DiffersIn(page, empty, r)) << d.x << "," << d.y;
    all |= r;
  }
  // Nothing is drawn anywhere else.
  EXPECT_TRUE(all.contains(DifferenceBox(page, empty)));
  // The glyph-less note at 1416 would stand at (653, 218): nothing there.
  EXPECT_FALSE(DiffersIn(page, empty, QRect(653, 218, 20, 30)));
  EXPECT_EQ(ThrownSinceOpen(), 0);
}

TEST_F(PrintWindow, TheHeaderTextsAndPicturesArePrinted) {
  MW_MW& w = Open();
  w.EF(0)->Text = QString();
  w.EF(1)->Text = QString();
  w.ST(11)->Text = QString();
  w.ST(5)->Text = QString();
  const QImage bare = PrintPage();
  w.DelayTimer()->Fire();  // the start texts "曲名" and "作曲家/解説"
  w.ST(11)->Text = QStringLiteral("Andante");
  w.ST(5)->Text = QStringLiteral("76");
  const QImage page = PrintPage();
  EXPECT_TRUE(DiffersIn(page, bare, QRect(135, 22, 60, 22)));   // title
  EXPECT_TRUE(DiffersIn(page, bare, QRect(560, 30, 120, 22)));  // comment
  EXPECT_TRUE(DiffersIn(page, bare, QRect(23, 62, 60, 20)));    // tempo name
  EXPECT_TRUE(DiffersIn(page, bare, QRect(40, 83, 30, 16)));    // tempo
}

TEST_F(PrintWindow, PrintDoesNothingWhileBusyButPageSetupWorks) {
  MW_MW& w = Open();
  PageSetupString() = QStringLiteral("before");
  for (bool* flag : {&w.noteReading, &w.playflag, &w.repeatflag}) {
    *flag = true;
    w.MSB()->Value = 144;
    EXPECT_FALSE(w.FilePrint_Action());
    EXPECT_TRUE(w.printerP.IsNil());
    EXPECT_EQ(w.MSB()->Value.get(), 144);
    EXPECT_TRUE(requests.empty());

    printAnswer = [](fw::PrintRequest& r) {
      r.layout.setOrientation(QPageLayout::Landscape);
      return true;
    };
    EXPECT_FALSE(w.FileSetup_Action());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, fw::PrintRequest::PageSetup);
    fw::PrinterSetup s;
    s.SetSetupString(PageSetupString());
    EXPECT_EQ(s.PageLayout().orientation(), QPageLayout::Landscape);
    requests.clear();
    PageSetupString() = QStringLiteral("before");
    *flag = false;
  }
}

TEST_F(PrintWindow, PageSetupKeepsTheConfirmedSettingsAndPrintUsesThem) {
  MW_MW& w = Open();
  // Cancelled: the string stays as it was (here empty).
  printAnswer = [](fw::PrintRequest&) { return false; };
  w.FileSetup_Action();
  EXPECT_TRUE(PageSetupString().isEmpty());

  printAnswer = [](fw::PrintRequest& r) {
    r.layout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(10, 20, 30, 40),
                           QPageLayout::Point);
    return true;
  };
  w.FileSetup_Action();
  const QString chosen = PageSetupString();
  EXPECT_FALSE(chosen.isEmpty());

  // Two prints without a page setup between them start from the same
  // settings; the print dialog's choices do not reach the string.
  printAnswer = [](fw::PrintRequest& r) {
    r.layout.setOrientation(QPageLayout::Portrait);
    return false;
  };
  requests.clear();
  w.FilePrint_Action();
  w.FilePrint_Action();
  ASSERT_EQ(requests.size(), 2u);
  for (const auto& r : requests) {
    EXPECT_EQ(r.kind, fw::PrintRequest::Print);
    EXPECT_EQ(r.layout.pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(r.layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(r.layout.margins(QPageLayout::Point), QMarginsF(10, 20, 30, 40));
  }
  EXPECT_EQ(PageSetupString(), chosen);
  // A cancelled print has drawn the page all the same.
  EXPECT_FALSE(w.printerP.IsNil());

  // The next page setup starts from the string.
  printAnswer = [](fw::PrintRequest&) { return false; };
  requests.clear();
  w.FileSetup_Action();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].layout.pageSize().id(), QPageSize::Letter);
}

// The printed page, on A4 and on Letter: the whole page scaled into the
// printable area (nothing cut off), the header and the notes where the page
// picture has them.
TEST_F(PrintWindow, APrintIntoAPdfFileHoldsTheWholePage) {
  MW_MW& w = Open();
  w.DelayTimer()->Fire();
  w.EF(0)->Text = QStringLiteral("春の小川");
  w.ST(11)->Text = QStringLiteral("Andante");
  w.ST(5)->Text = QStringLiteral("76");
  AddNote(120, 144, Picturen4());
  AddNote(600, 120, Picturen4(), 1);
  AddNote(840, 150, Picturen4(), 2);
  AddNote(120 + 720 * 9 + 576, 150, Picturen4(), 3);  // the last bar of the page

  const int dpi = 144;
  for (auto paper : {QPageSize::A4, QPageSize::Letter}) {
    const QString name = paper == QPageSize::A4 ? QStringLiteral("print-a4") : QStringLiteral("print-letter");
    SCOPED_TRACE(name.toStdString());
    const QString pdf = PrintToPdf(w, name, paper);
    ASSERT_TRUE(QFileInfo(pdf).size() > 0) << "no PDF written";
    const std::vector<QImage> pages = Render(pdf, dpi);
    if (pages.empty()) GTEST_SKIP() << "pdftoppm is not installed (scripts/setup.sh installs poppler-utils)";
    ASSERT_EQ(pages.size(), 1u);
    const QImage& png = pages[0];
    const QSizeF paperPt = QPageSize(paper).size(QPageSize::Point);
    EXPECT_NEAR(png.width(), paperPt.width() * dpi / 72, 2);
    EXPECT_NEAR(png.height(), paperPt.height() * dpi / 72, 2);

    // Page picture pixel -> rendered pixel.
    const QRect fit = scoreprint::FitPage(int(paperPt.width() - 56), int(paperPt.height() - 56));
    const double s = double(fit.width()) / scoreprint::kPageWidth;
    const auto toPng = [&](double x, double y) {
      return QPointF((28 + fit.x() + x * s) * dpi / 72, (28 + y * s) * dpi / 72);
    };
    const auto pngRect = [&](const QRect& r) {
      return QRectF(toPng(r.left(), r.top()), toPng(r.right() + 1, r.bottom() + 1)).toAlignedRect();
    };
    // The whole page picture is there: what is drawn on it, mapped, is what
    // the rendered page shows, inside the printable area.
    QRect inked;
    const QImage page = w.printerP->Image();
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x)
        if (qGray(page.pixel(x, y)) < 200) inked |= QRect(x, y, 1, 1);
    QRect shown;
    for (int y = 0; y < png.height(); ++y)
      for (int x = 0; x < png.width(); ++x)
        if (qGray(png.pixel(x, y)) < 200) shown |= QRect(x, y, 1, 1);
    const QRect expected = pngRect(inked);
    EXPECT_NEAR(shown.left(), expected.left(), 3);
    EXPECT_NEAR(shown.top(), expected.top(), 3);
    EXPECT_NEAR(shown.right(), expected.right(), 3);
    EXPECT_NEAR(shown.bottom(), expected.bottom(), 3);
    EXPECT_LE(shown.right(), (paperPt.width() - 28) * dpi / 72);
    EXPECT_LE(shown.bottom(), (paperPt.height() - 28) * dpi / 72);

    // The title, the notes and their accidentals show where the page has
    // them: dark pixels in each mapped rectangle.
    const QRect places[] = {QRect(135, 26, 40, 16), QRect(77, 124, 14, 40), QRect(557, 108, 10, 24),
                            QRect(77, 238, 14, 40), QRect(77 + 576, 130 + 972, 14, 40)};
    for (const QRect& r : places) {
      const QRect at = pngRect(r);
      int dark = 0;
      for (int y = at.top(); y <= at.bottom(); ++y)
        for (int x = at.left(); x <= at.right(); ++x) dark += qGray(png.pixel(x, y)) < 128;
      EXPECT_GT(dark, 4) << r.x() << "," << r.y();
    }
  }
}

// The page goes to the printer at the printer's resolution: every picture
// in the document is at least 300 pixels to the inch where it is printed,
// and a note head rendered at 1,200 dpi has a sharp edge.
TEST_F(PrintWindow, APrintedPageIsSharp) {
  MW_MW& w = Open();
  w.DelayTimer()->Fire();
  AddNote(120, 144, Picturen4());
  AddNote(600, 120, Picturen4(), 1);
  for (auto paper : {QPageSize::A4, QPageSize::Letter}) {
    const QString name = paper == QPageSize::A4 ? QStringLiteral("sharp-a4") : QStringLiteral("sharp-letter");
    SCOPED_TRACE(name.toStdString());
    const QString pdf = PrintToPdf(w, name, paper);
    ASSERT_TRUE(QFileInfo(pdf).size() > 0) << "no PDF written";

    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    if (tool.isEmpty()) GTEST_SKIP() << "pdfimages is not installed (scripts/setup.sh installs poppler-utils)";
    QProcess list;
    list.start(tool, {QStringLiteral("-list"), pdf});
    ASSERT_TRUE(list.waitForFinished(60000));
    const QStringList lines = QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'));
    int pictures = 0;
    for (const QString& line : lines.mid(2)) {
      const QStringList f = line.simplified().split(QLatin1Char(' '));
      if (f.size() < 14) continue;
      ++pictures;
      EXPECT_GE(f[12].toInt(), 300) << line.toStdString();  // x-ppi
      EXPECT_GE(f[13].toInt(), 300) << line.toStdString();  // y-ppi
    }
    EXPECT_GT(pictures, 0);

    // Across the left edge of the head of the note at page (77, 124), at
    // 1,200 dpi: rows through the head's middle (page y 141 to 144, the
    // head's centre at x 85.25), from white to the dark core in a few
    // pixels.
    const QSizeF paperPt = QPageSize(paper).size(QPageSize::Point);
    const QRect fit = scoreprint::FitPage(int(paperPt.width() - 56), int(paperPt.height() - 56));
    const double s = double(fit.width()) / scoreprint::kPageWidth;
    const auto dots = [&](double pagePx, double margin) { return (margin + pagePx * s) * 1200 / 72; };
    const QRect across = QRectF(QPointF(dots(77 + 1, 28 + fit.x()), dots(141, 28)),
                                QPointF(dots(77 + 8.25, 28 + fit.x()), dots(144, 28)))
                             .toAlignedRect();
    const QImage zoomed = RenderPart(pdf, 1200, across);
    ASSERT_EQ(zoomed.size(), across.size());
    int widest = 0;
    for (int y = 0; y < zoomed.height(); ++y) {
      int grey = 0;
      bool core = false;
      for (int x = 0; x < zoomed.width(); ++x) {
        const int g = qGray(zoomed.pixel(x, y));
        core = core || g < 48;
        if (g >= 48 && g < 208) ++grey;
      }
      EXPECT_TRUE(core) << "row " << y;
      widest = std::max(widest, grey);
    }
    // One pixel of a page picture at the screen's resolution spans ten and
    // a half pixels here, and its soft edge as many.
    EXPECT_LE(widest, 7) << "the edge is blurred over " << widest << " pixels";
  }
}

TEST_F(PrintWindow, ASixtyBarScorePrintsOnTwoPages) {
  MW_MW& w = Open();
  w.DelayTimer()->Fire();
  // The same page without notes, to compare with.
  const QString bare = OutDir() + QStringLiteral("/print-no-notes.pdf");
  RemoveOld(bare);
  AnswerWithPdf(bare, QPageSize::A4);
  w.FilePrint_Action();

  for (int bar = 0; bar < 60; ++bar) AddNote(120 + 144 * bar + 16, 130 + (bar % 7) * 6, Picturen4(), bar % 4);
  const QString pdf = OutDir() + QStringLiteral("/print-60-bars.pdf");
  RemoveOld(pdf);
  AnswerWithPdf(pdf, QPageSize::A4);
  w.FilePrint_Action();
  ASSERT_TRUE(QFileInfo(pdf).size() > 0);
  const std::vector<QImage> pages = Render(pdf, 144);
  const std::vector<QImage> reference = Render(bare, 144);
  if (pages.empty()) GTEST_SKIP() << "pdftoppm is not installed (scripts/setup.sh installs poppler-utils)";
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(reference.size(), 1u);

  // The first page holds bars 1 to 50, the second bars 51 to 60 in its
  // first two rows; its other rows are the bare staves, as on a page
  // without notes. Both pages carry the header.
  const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
  const QRect fit = scoreprint::FitPage(int(a4.width() - 56), int(a4.height() - 56));
  const double s = double(fit.width()) / scoreprint::kPageWidth * 2;  // 144 dpi
  const auto band = [&](int row) {
    return QRectF((28 + fit.x()) * 2 + 77 * s, 56 + (100 + 108 * row) * s, 720 * s, 90 * s).toAlignedRect();
  };
  const QRect header = QRectF((28 + fit.x()) * 2, 56, 855 * s, 55 * s).toAlignedRect();
  for (int row = 0; row < 10; ++row) EXPECT_TRUE(DiffersIn(pages[0], reference[0], band(row))) << row;
  EXPECT_TRUE(DiffersIn(pages[1], reference[0], band(0)));
  EXPECT_TRUE(DiffersIn(pages[1], reference[0], band(1)));
  for (int row = 2; row < 10; ++row) EXPECT_FALSE(DiffersIn(pages[1], reference[0], band(row))) << row;
  for (const QImage& page : pages) EXPECT_FALSE(DiffersIn(page, reference[0], header));
}

}  // namespace
