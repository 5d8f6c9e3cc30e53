// Page setup and printing: the File menu's "用紙設定" and "印刷".
#include "files/ScorePrint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/MW.h"
#include "app/NativeWindow.h"
#include "app/Pictures.h"
#include "notes/NoteCV.h"
#include "notes/StaffCoords.h"

namespace scoreprint {

// With the staff starting at 120, left 7370 gives d 7250, row 10 and remainder 50: page 1, its
// first row, x 127, y top − 20. Left 100 gives d −20, row 0 and x 57, a little left of the row's
// start.
Place NotePlace(int32_t left, int32_t top) {
  const int d = left - bars::kStaffStart;
  const int row = d / kRowWidth;  // truncates toward zero; % takes d's sign
  const int x = 77 + d % kRowWidth;
  // The page serves as an index into the page list when printing, so a negative row must not make
  // it negative.
  const int page = row > 0 ? row / kRowsPerPage : 0;
  const int rowOnPage = row - page * kRowsPerPage;
  return Place{page, x, top + rowOnPage * kRowSpacing - 20};
}

// The tighter direction sets the scale. An area of 1300 × 1710 allows 2.15 across but 2 down, so
// the page becomes 1210 × 1710 at x 45. An empty area gives a null rectangle, and a tiny one still
// at least one pixel each way.
QRect FitPage(int areaWidth, int areaHeight) {
  if (areaWidth <= 0 || areaHeight <= 0) return QRect();
  const double scale = std::min(double(areaWidth) / kPrintWidth, double(areaHeight) / kPrintHeight);
  const int w = std::max(1, int(std::floor(kPrintWidth * scale)));
  const int h = std::max(1, int(std::floor(kPrintHeight * scale)));
  return QRect((areaWidth - w) / 2, 0, w, h);
}

}  // namespace scoreprint

namespace {

// A note as a page shows it.
struct Placed {
  scoreprint::Place at;
  fw::PictureRef glyph;
  fw::PictureRef accidental;
};

// Draws one page in page pixels: the background and the score header, then
// the notes of the page. Each picture is drawn at its own size at its
// place; `finer` gives the picture to draw there (for the printer, its finer
// drawing, scaled into the same rectangle).
template <class Finer>
void DrawPage(fw::Graphics& g, MW_MW& w, const std::vector<Placed>& notes, int page, Finer finer) {
  auto put = [&](const fw::PictureRef& shown, int x, int y) {
    if (!shown) return;
    const fw::PictureRef drawn = finer(shown);
    if (drawn.get() == shown.get()) g.DrawPicture(shown, x, y);
    else g.DrawPicture(drawn, x, y, shown->Width(), shown->Height(), 0, 0, drawn->Width(), drawn->Height());
  };
  put(PicturePSheet(), 0, 0);
  g.SetTextSize(14);
  g.SetItalic(true);
  g.DrawString(w.EF(0)->Text, 135, 39);
  g.DrawString(w.EF(1)->Text, 560, 47);
  g.DrawString(w.ST(11)->Text, 23, 77);
  put(PictureTe(), 22, 82);
  g.DrawString(w.ST(5)->Text, 40, 96);
  put(w.TCV()->Backdrop.get(), 40, 111);
  put(w.KCV()->Backdrop.get(), 50, 102);
  for (const Placed& n : notes) {
    if (n.at.page != page) continue;
    put(n.glyph, n.at.x, n.at.y);  // a note without a glyph draws none
    put(n.accidental, n.at.x, n.at.y + 8);
  }
}

}  // namespace

bool MW_MW::FileSetup_Action() {
  fw::PrinterSetup setup;
  setup.SetSetupString(PageSetupString());
  // The stored setup changes only when the dialog is accepted; FilePrint_Action starts from the
  // same string.
  if (setup.PageSetupDialog(this)) PageSetupString() = setup.SetupString();
  return false;
}

bool MW_MW::FilePrint_Action() {
  if (Busy()) return false;
  MSB()->Value = 0;

  // Every page the notes reach, the first always.
  std::vector<Placed> placed;
  int pageCount = 1;
  for (int32_t i = 1;; ++i) {
    fw::Ref<NoteCV> n = ICV(i);
    if (!n) break;
    const scoreprint::Place at = scoreprint::NotePlace(n->Left, n->Top);
    pageCount = std::max(pageCount, at.page + 1);
    placed.push_back({at, n->Backdrop.get(), notes::AccidentalPicture(n->sib)});
  }
  const auto asShown = [](const fw::PictureRef& p) { return p; };
  printerP = fw::MakeShared<fw::Picture>(scoreprint::kPageWidth, scoreprint::kPageHeight);
  {
    fw::Graphics g = printerP->NewGraphics();
    DrawPage(g, *this, placed, 0, asShown);
  }

  fw::PrinterSetup setup;
  setup.SetSetupString(PageSetupString());
  fw::Shared<fw::PrinterGraphics> printer = fw::OpenPrinterDialog(setup, this);
  if (!printer) return false;
  // The pages are drawn on the printer itself, at its resolution: the page
  // scaled into the printable area with the page picture's layout, its
  // texts as text and its pictures from their finer drawings.
  PrintPictureSet finer;
  QPainter* painter = printer->Painter();
  const QRect to = scoreprint::FitPage(printer->Width(), printer->Height());
  for (int p = 0; p < pageCount; ++p) {
    if (p > 0 && !printer->NextPage()) break;
    painter->save();
    // Pictures go into the document as they are: no lossy compression
    // blurs the edges of the glyphs.
    painter->setRenderHint(QPainter::LosslessImageRendering, true);
    painter->translate(to.x(), to.y());
    painter->scale(double(to.width()) / scoreprint::kPageWidth, double(to.height()) / scoreprint::kPageHeight);
    fw::Graphics g(painter, scoreprint::kPageWidth, scoreprint::kPageHeight);
    DrawPage(g, *this, placed, p, [&finer](const fw::PictureRef& shown) { return finer.Of(shown); });
    painter->restore();
  }
  return false;
}
