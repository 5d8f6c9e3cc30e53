// The score view: the staff sheet drawn from the scroll offset, and the
// scroll in whole bars that moves the notes, the insertion point and the
// bar cursor together.
#pragma once

#include <cstdint>

namespace staff {

constexpr int32_t kBarWidth = 144;      // px per bar, every metre
constexpr int32_t kSheetWidth = 870;    // columns of the sheet drawn per paint
constexpr int32_t kSheetHeight = 188;

// The offset snapped down to the start of its bar (offsets are never
// negative; the fraction is dropped).
int32_t SnapToBar(int32_t offset);

// What a scroll from the offset the view shows to a new (snapped) offset
// does to the view's state.
struct ScrollResult {
  int32_t dx = 0;        // px every note moves (positive: to the right)
  int32_t preNote0 = 0;  // the insertion point's x afterwards
  int32_t preCord0 = 0;  // the current bar afterwards
  int32_t preCord1 = 0;  // the copy-source bar afterwards: the current bar
};
ScrollResult ApplyScroll(int32_t shownOffset, int32_t newOffset, int32_t preNote0, int32_t preCord0);

// The part of the staff sheet that the canvas shows at an offset: picture
// columns offset .. offset + 869, rows 0 .. 187.
struct SheetSource {
  int32_t x, y, w, h;
};
SheetSource SheetSourceAt(int32_t offset);

}  // namespace staff
