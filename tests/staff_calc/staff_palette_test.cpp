// The note-entry palette's tables.
#include <gtest/gtest.h>

#include <optional>

#include "staff/Palette.h"
#include "test_support.h"

// Each pass checks a note and its rest together, so both must report the same space and code and
// differ only in IsRestButton.
TEST(PaletteTables, NoteSpaceOfEveryNoteValueButton) {
  // Index: the note of duration code k is k, its rest 16 + k.
  const int32_t expected[16] = {48, 48, 48, 48, 32, 32, 32, 16, 16, 16, 16, 16, 8, 8, 8, 8};
  for (int32_t k = 0; k < 16; ++k) {
    EXPECT_EQ(palette::NoteSpaceFor(k), expected[k]) << k;
    EXPECT_EQ(palette::NoteSpaceFor(16 + k), expected[k]) << 16 + k;
    EXPECT_FALSE(palette::IsRestButton(k));
    EXPECT_TRUE(palette::IsRestButton(16 + k));
    // The code is one uppercase hex digit: k = 10 gives "A", and so does its rest at 26.
    EXPECT_EQ(palette::DurationCodeFor(k), QString::number(k, 16).toUpper());
    EXPECT_EQ(palette::DurationCodeFor(16 + k), palette::DurationCodeFor(k));
  }
  // -1 and 32 lie just outside the valid 0 to 31.
  for (int32_t i : {-1, 32, 40}) {
    EXPECT_EQ(palette::NoteSpaceFor(i), std::nullopt) << i;
    EXPECT_TRUE(palette::DurationCodeFor(i).isEmpty()) << i;
    EXPECT_FALSE(palette::IsRestButton(i)) << i;
  }
}

TEST(PaletteTables, DynamicsCodesAndGateFactors) {
  // The codes skip 4, 6, C and E, so an index is not its code: index 4 gives "9".
  const char* codes[9] = {"3", "5", "7", "8", "9", "A", "B", "D", "F"};
  for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(palette::VelocityCodeFor(i), QString::fromLatin1(codes[i])) << i;
  EXPECT_TRUE(palette::VelocityCodeFor(9).isEmpty());
  EXPECT_TRUE(palette::VelocityCodeFor(-1).isEmpty());

  // Compared exactly, as floats.
  EXPECT_EQ(palette::GateFor(0), 0.75f);
  EXPECT_EQ(palette::GateFor(1), 0.85f);
  EXPECT_EQ(palette::GateFor(2), 0.95f);
  EXPECT_EQ(palette::GateFor(3), std::nullopt);
  EXPECT_EQ(palette::GateFor(-1), std::nullopt);
}
