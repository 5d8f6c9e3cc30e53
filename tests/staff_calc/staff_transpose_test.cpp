// Moving notes by staff steps and bringing them back onto the staff.
#include <gtest/gtest.h>

#include "staff/Transpose.h"

using namespace staff;

TEST(Transpose, RowsAfterAMove) {
  struct Case {
    int32_t top, amount, want;
  } cases[] = {
      {135, -4, 123}, {126, -4, 114}, {135, 4, 147}, {126, 4, 138},  // key changes
      {60, -7, 60},   {81, -7, 60},   {102, -7, 81},                 // an octave up
      {213, 7, 213},  {192, 7, 213},                                 // an octave down
      {213, 1, 195},  // one step below A0 comes back a seventh higher, G1
      {60, -1, 78},   {144, 0, 144},
  };
  for (const Case& c : cases) EXPECT_EQ(MovedTop(c.top, c.amount), c.want) << c.top << " by " << c.amount;
}

// Amounts beyond an octave (a key change gives up to 14 steps) wrap as often
// as needed: a single octave back would leave the notes near the edge off the
// staff, where no row has a pitch.
TEST(Transpose, LargeAmountsKeepEveryNoteOnTheStaff) {
  EXPECT_EQ(MovedTop(200, 14), 200);  // 242: two octaves back, not 221
  EXPECT_EQ(MovedTop(201, 14), 201);
  EXPECT_EQ(MovedTop(66, -14), 66);   // 24: two octaves back, not 45
  EXPECT_EQ(MovedTop(213, 14), 213);
  EXPECT_EQ(MovedTop(180, 14), 201);  // one octave back suffices
  for (int32_t top = 60; top <= 213; top += 3) {
    for (int32_t amount = -14; amount <= 14; ++amount) {
      const int32_t t = MovedTop(top, amount);
      EXPECT_GE(t, 60) << top << " by " << amount;
      EXPECT_LE(t, 213) << top << " by " << amount;
      EXPECT_EQ((t - top - 3 * amount) % 21, 0) << "whole octaves only: " << top << " by " << amount;
      // Within an octave the note goes where the move sends it, or at most one
      // octave back.
      const int32_t direct = top + 3 * amount;
      if (direct >= 60 && direct <= 213) EXPECT_EQ(t, direct) << top << " by " << amount;
      else if (amount >= -7 && amount <= 7) EXPECT_EQ(t, direct < 60 ? direct + 21 : direct - 21) << top << " by " << amount;
    }
  }
}
