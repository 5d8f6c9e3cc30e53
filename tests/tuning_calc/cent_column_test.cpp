// The cent column's rows: what a calculation puts, and what a slider's move
// makes of it.
#include <gtest/gtest.h>

#include <algorithm>

#include "tuning/CentColumn.h"

namespace {

// A calculation's row fill: the slider holds -50..+50 and reports only a
// real change, inside the assignment.
struct Panel {
  tuning::CentColumn column;
  int32_t slider[12] = {};
  void Put(int32_t i, int32_t cents, int32_t deviation) {
    column.Put(i, cents, deviation);
    Move(i, deviation);
    column.Settle(i, slider[i]);
  }
  void Move(int32_t i, int32_t value) {
    value = std::clamp(value, -50, 50);
    if (value == slider[i]) return;
    slider[i] = value;
    column.SliderAt(i, value);
  }
};

}  // namespace

TEST(CentColumn, StartsAtEqualTemperament) {
  tuning::CentColumn c;
  for (int32_t i = 0; i < 12; ++i) {
    EXPECT_EQ(c.row(i).cents, 100 * i);
    EXPECT_EQ(c.row(i).deviation, 0);
  }
}

TEST(CentColumn, ASliderStepMovesItsRowByOneCent) {
  struct Case {
    const char* what;
    int32_t cents, deviation, to;
    int32_t shownCents, shownDeviation;
  };
  const Case cases[] = {
      {"meantone E, -14 to -13", 386, -14, -13, 387, -13},
      {"equal C to +10", 0, 0, 10, 10, 10},
      {"harmonic +82, slider held at +50, down to +49", 182, 82, 49, 181, 81},
      {"harmonic +82, slider to -50", 182, 82, -50, 82, -18},
      {"minor just -84 (slider held at -50), up to -40", 316, -84, -40, 326, -74},
  };
  for (const Case& c : cases) {
    Panel p;
    p.Put(4, c.cents, c.deviation);
    EXPECT_EQ(p.column.row(4).cents, c.cents) << c.what;
    EXPECT_EQ(p.column.row(4).deviation, c.deviation) << c.what;
    p.Move(4, c.to);
    EXPECT_EQ(p.column.row(4).cents, c.shownCents) << c.what;
    EXPECT_EQ(p.column.row(4).deviation, c.shownDeviation) << c.what;
  }
}

TEST(CentColumn, APutWhoseSliderDoesNotMoveStillTakesItsRow) {
  Panel p;
  p.Put(1, 182, 82);  // slider to +50
  p.Put(1, 160, 60);  // slider stays at +50: no report
  EXPECT_EQ(p.column.row(1).cents, 160);
  EXPECT_EQ(p.column.row(1).deviation, 60);
  p.Move(1, 45);
  EXPECT_EQ(p.column.row(1).cents, 155);
  EXPECT_EQ(p.column.row(1).deviation, 55);
  // Moves add up, and a move back restores the row.
  p.Move(1, 50);
  EXPECT_EQ(p.column.row(1).cents, 160);
  EXPECT_EQ(p.column.row(1).deviation, 60);
}
