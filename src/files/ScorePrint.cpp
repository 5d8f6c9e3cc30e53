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

// A page picture with the background and the score header.
fw::PictureRef NewPage(MW_MW& w) {
  auto page = fw::MakeShared<fw::Picture>(scoreprint::kPageWidth, scoreprint::kPageHeight);
  fw::Graphics g = page->NewGraphics();
  g.DrawPicture(PicturePSheet(), 0, 0);
  g.SetTextSize(14);
  g.SetItalic(true);
  g.DrawString(w.EF(0)->Text, 135, 39);
  g.DrawString(w.EF(1)->Text, 560, 47);
  g.DrawString(w.ST(11)->Text, 23, 77);
  g.DrawPicture(PictureTe(), 22, 82);
  g.DrawString(w.ST(5)->Text, 40, 96);
  g.DrawPicture(w.TCV()->Backdrop.get(), 40, 111);
  g.DrawPicture(w.KCV()->Backdrop.get(), 50, 102);
  return page;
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
  // NotePlace reckons from positions with the score scrolled to its start, so this must come
  // before any note's Left is read.
  MSB()->Value = 0;

  // Every page the notes reach, the first always.
  struct Placed {
    scoreprint::Place at;
    fw::PictureRef glyph;
    fw::PictureRef accidental;
  };
  // The notes are gathered first because the number of pages is known only after the last one; the
  // pages are then made and drawn on.
  std::vector<Placed> placed;
  int pageCount = 1;
  for (int32_t i = 1;; ++i) {
    fw::Ref<NoteCV> n = ICV(i);
    if (!n) break;
    const scoreprint::Place at = scoreprint::NotePlace(n->Left, n->Top);
    pageCount = std::max(pageCount, at.page + 1);
    placed.push_back({at, n->Backdrop.get(), notes::AccidentalPicture(n->sib)});
  }
  std::vector<fw::PictureRef> pages;
  for (int p = 0; p < pageCount; ++p) pages.push_back(NewPage(*this));
  for (const Placed& n : placed) {
    fw::Graphics g = pages[size_t(n.at.page)]->NewGraphics();
    g.DrawPicture(n.glyph, n.at.x, n.at.y);  // a note without a glyph draws none
    g.DrawPicture(n.accidental, n.at.x, n.at.y + 8);
  }
  // Set before the printer dialog, so the first page is kept here even when printing is cancelled.
  printerP = pages.front();

  fw::PrinterSetup setup;
  setup.SetSetupString(PageSetupString());
  fw::Shared<fw::PrinterGraphics> printer = fw::OpenPrinterDialog(setup, this);
  if (!printer) return false;
  const QRect to = scoreprint::FitPage(printer->Width(), printer->Height());
  for (size_t p = 0; p < pages.size(); ++p) {
    // The first page needs no NextPage; when a later call fails, the remaining pages are dropped.
    if (p > 0 && !printer->NextPage()) break;
    printer->DrawPicture(pages[p], to.x(), to.y(), to.width(), to.height(), 0, 0, scoreprint::kPageWidth,
                         scoreprint::kPageHeight);
  }
  return false;
}
