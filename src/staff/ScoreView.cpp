/*
 * Computes the numbers of a scroll in whole bars; offsets go through SnapToBar before ApplyScroll,
 * so that notes and bar cursor stay in step.
 */
#include "staff/ScoreView.h"

namespace staff {

int32_t SnapToBar(int32_t offset) { return offset / kBarWidth * kBarWidth; }

ScrollResult ApplyScroll(int32_t shownOffset, int32_t newOffset, int32_t preNote0, int32_t preCord0) {
  ScrollResult r;
  r.dx = shownOffset - newOffset;
  r.preNote0 = preNote0 + r.dx;
  // From offset 288 to 144, dx is 144 and the current bar rises by 1.
  r.preCord0 = preCord0 + r.dx / kBarWidth;
  r.preCord1 = r.preCord0;
  return r;
}

SheetSource SheetSourceAt(int32_t offset) { return {offset, 0, kSheetWidth, kSheetHeight}; }

}  // namespace staff
