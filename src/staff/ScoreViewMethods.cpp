// The score canvas's view: the staff sheet behind the notes, the scroll bar
// that moves the view in whole bars, and the handlers of the score canvas,
// the scroll bar and the right margin that have nothing to do.
#include "app/MW.h"
#include "app/Pictures.h"
#include "staff/ScoreView.h"
#include "staff/Signatures.h"

// The staff sheet of the metre, from the scroll offset on. The sheet covers
// the whole scroll range, so the piece drawn is always inside it.
void MW_MW::MCV_Paint(fw::Canvas*, fw::Graphics& g) {
  const fw::PictureRef sheet = staff::UsesSecondSheet(timeN) ? PictureSheet2() : PictureSheet1();
  const staff::SheetSource src = staff::SheetSourceAt(MSB()->Value);
  g.DrawPicture(sheet, 0, 0, src.w, src.h, src.x, src.y, src.w, src.h);
}

void MW_MW::MCV_MouseEnter(fw::Canvas*) {}
void MW_MW::MCV_MouseDrag(fw::Canvas*, int32_t, int32_t) {}
void MW_MW::MCV_MouseUp(fw::Canvas*, int32_t, int32_t) {}

// Every change of the scroll bar, by the user or by code, lands on the start
// of a bar and moves the notes, the insertion point and the bar cursor by the
// same amount. Snapping assigns the value again; the nested change does the
// moving and the repaint, and this run has nothing left to do (a second
// repaint of the staff with all its notes would only cost time).
void MW_MW::MSB_ValueChanged(fw::ScrollBar*) {
  const int32_t snapped = staff::SnapToBar(MSB()->Value);
  if (snapped != MSB()->Value.get()) {
    MSB()->Value = snapped;
    return;
  }
  const staff::ScrollResult r = staff::ApplyScroll(oldSBValue[0], MSB()->Value, preNote[0], preCord[0]);
  if (r.dx != 0) MCV()->Scroll(r.dx, 0);
  preNote[0] = r.preNote0;
  preCord[0] = r.preCord0;
  preCord[1] = r.preCord1;
  oldSBValue[0] = MSB()->Value;
  MCV()->Refresh(true);
}

// The scroll bar handles its own clicks.
bool MW_MW::MSB_MouseDown(fw::ScrollBar*, int32_t, int32_t) { return false; }

// While a score is read or played the view is held still: pointing at the
// scroll bar disables it, and leaving it enables it again.
void MW_MW::MSB_MouseEnter(fw::ScrollBar*) {
  if (Busy()) MSB()->Enabled = false;
}
void MW_MW::MSB_MouseExit(fw::ScrollBar*) { MSB()->Enabled = true; }
void MW_MW::MSB_Open(fw::ScrollBar*) {}

void MW_MW::RMCV_MouseDrag(fw::Canvas*, int32_t, int32_t) {}
bool MW_MW::RMCV_MouseDown(fw::Canvas*, int32_t, int32_t) { return false; }
// The right margin offers no menu.
bool MW_MW::RMCV_ConstructContextualMenu(fw::Canvas*, fw::Shared<fw::MenuItem>, int32_t, int32_t) {
  return false;
}
bool MW_MW::RMCV_ContextualMenuAction(fw::Canvas*, fw::Shared<fw::MenuItem>) { return false; }
