// The score view's arithmetic: bar snapping, the shift of the notes, the
// insertion point and the bar cursor, and the piece of the staff sheet shown.
#include <gtest/gtest.h>

#include "staff/ScoreView.h"
#include "staff/Signatures.h"

using namespace staff;

TEST(ScoreView, OffsetsSnapDownToTheStartOfABar) {
  const std::pair<int32_t, int32_t> cases[] = {
      {0, 0}, {143, 0}, {144, 144}, {288, 288}, {1000, 864}, {840, 720}, {9503, 9360}, {9504, 9504}};
  for (auto [value, snapped] : cases) EXPECT_EQ(SnapToBar(value), snapped) << value;
}

TEST(ScoreView, ScrollingMovesNotesInsertionPointAndBarCursorTogether) {
  struct Case {
    int32_t shown, next, preNote0, preCord0;
    int32_t dx, wantPreNote0, wantPreCord0;
  } cases[] = {
      {0, 864, 500, 2, -864, -364, -4},   // thumb dragged to 1000: six bars on
      {0, 144, 136, 0, -144, -8, -1},     // one arrow click
      {0, 288, 136, 0, -288, -152, -2},   // one click in the track
      {1440, 0, 136, 0, 1440, 1576, 10},  // back to the start from ten bars on
      {720, 720, 300, 3, 0, 300, 3},      // the offset already shown
  };
  for (const Case& c : cases) {
    const ScrollResult r = ApplyScroll(c.shown, c.next, c.preNote0, c.preCord0);
    EXPECT_EQ(r.dx, c.dx) << c.shown << "->" << c.next;
    EXPECT_EQ(r.preNote0, c.wantPreNote0) << c.shown << "->" << c.next;
    EXPECT_EQ(r.preCord0, c.wantPreCord0) << c.shown << "->" << c.next;
    EXPECT_EQ(r.preCord1, r.preCord0) << "the copy source follows the bar cursor";
  }
}

TEST(ScoreView, SheetPieceStartsAtTheOffset) {
  const SheetSource at0 = SheetSourceAt(0);
  EXPECT_EQ(at0.x, 0);
  EXPECT_EQ(at0.y, 0);
  EXPECT_EQ(at0.w, 870);
  EXPECT_EQ(at0.h, 188);
  const SheetSource last = SheetSourceAt(9504);
  EXPECT_EQ(last.x, 9504);
  EXPECT_EQ(last.x + last.w - 1, 10373);  // the last column of the sheet
}

TEST(ScoreView, MetreChoosesTheStaffSheet) {
  // 6/8, 3/4, 12/8, 3/8 and 9/8 use the second sheet; everything else the first.
  const bool second[] = {false, true, true, false, false, true, false, true, true};
  for (int32_t t = 0; t < 9; ++t) EXPECT_EQ(UsesSecondSheet(t), second[t]) << t;
  for (int32_t t : {-1, 9, 100}) EXPECT_FALSE(UsesSecondSheet(t)) << t;
}
