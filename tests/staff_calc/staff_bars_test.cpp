// The bar arithmetic: bar membership, cutting, inserting, paste copies and
// the repetition of the score.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "staff/Bars.h"
#include "test_support.h"

using bars::NoteRecord;

namespace {

NoteRecord At(int32_t left, int32_t top = 117, const char* ve = "9", const char* dr = "4") {
  NoteRecord r;
  r.Left = left;
  r.Top = top;
  r.noteNo = 60;
  r.nline = 60;
  r.ve = QString::fromLatin1(ve);
  r.dr = QString::fromLatin1(dr);
  r.note = QStringLiteral("C4") + r.ve + r.dr;
  return r;
}

std::vector<int32_t> Lefts(const std::vector<NoteRecord>& v) {
  std::vector<int32_t> out;
  for (const auto& r : v) out.push_back(r.Left);
  return out;
}

}  // namespace

TEST(BarsMembership, HalfOpenBarsOfTheView) {
  struct Case {
    int32_t left, bar;
    bool in;
  } cases[] = {
      {120, 0, true},  {263, 0, true},  {264, 0, false}, {264, 1, true},  {119, 0, false},
      {407, 2, false}, {408, 2, true},  {551, 2, true},  {552, 2, false}, {552, 3, true},
      {840, 5, true},  {119, -1, true}, {-24, -1, true}, {-25, -1, false}, {-1320, -10, true},
  };
  for (const Case& c : cases) EXPECT_EQ(bars::InBar(c.left, c.bar), c.in) << c.left << " bar " << c.bar;
  EXPECT_EQ(bars::BarStart(0), 120);
  EXPECT_EQ(bars::BarStart(5), 840);
  EXPECT_EQ(bars::BarStart(-10), -1320);
  for (int32_t left : {-1320, -25, -24, 119, 120, 263, 264, 656, 10224, 10487})
    EXPECT_TRUE(bars::InBar(left, bars::BarOf(left))) << left;
  EXPECT_EQ(bars::BarOf(119), -1);
  EXPECT_EQ(bars::BarOf(280), 1);
}

TEST(BarsCut, TheBarGoesAndLaterNotesCloseUp) {
  // Bar 2 is cut: 408..551 go; 552 lands on the cut bar's start; 407 stays.
  struct Case {
    int32_t left;
    std::optional<int32_t> after;
  } cases[] = {{407, 407}, {408, std::nullopt}, {551, std::nullopt}, {552, 408}, {10000, 9856}, {120, 120}};
  for (const Case& c : cases) EXPECT_EQ(bars::LeftAfterCut(c.left, 2), c.after) << c.left;
  // A negative bar cursor (the view scrolled): bar −10 of a view at 1440.
  EXPECT_EQ(bars::LeftAfterCut(-1320, -10), std::nullopt);
  EXPECT_EQ(bars::LeftAfterCut(-1176, -10), -1320);
}

TEST(BarsInsert, EveryNoteFromTheBarOnMovesOneBarRight) {
  struct Case {
    int32_t left, bar, after;
  } cases[] = {
      {407, 2, 407},     {408, 2, 552},     {551, 2, 695},
      {10224, 0, 10368}, {10225, 0, 10369},  // past the staff's end: still moved
      {12000, 70, 12144}, {-1320, -10, -1176}, {-1321, -10, -1321},
  };
  for (const Case& c : cases) EXPECT_EQ(bars::LeftAfterInsert(c.left, c.bar), c.after) << c.left;
}

TEST(BarsPaste, CopiesTheSourceBarReadBeforeTheTargetIsCleared) {
  // Target 1, source 3: D = −288; a source note at 560 goes to 272, same row;
  // two notes on one spot give two copies on that spot.
  EXPECT_EQ(bars::PasteOffset(1, 3), -288);
  const std::vector<NoteRecord> score{At(130), At(272), At(560, 90, "B", "8"), At(560, 90, "B", "8"), At(700)};
  const auto copies = bars::PasteCopies(score, 1, 3);
  ASSERT_EQ(copies.size(), 2u);
  for (const auto& c : copies) {
    NoteRecord expected = At(560, 90, "B", "8");
    expected.Left = 272;
    EXPECT_EQ(c, expected);
  }
  // An empty source bar gives nothing.
  EXPECT_TRUE(bars::PasteCopies(score, 3, 5).empty());
  // Into a later bar, and from a negative bar of a scrolled view.
  EXPECT_EQ(Lefts(bars::PasteCopies(score, 4, 0)), (std::vector<int32_t>{706}));
  EXPECT_EQ(Lefts(bars::PasteCopies({At(-1300)}, 0, -10)), (std::vector<int32_t>{140}));
}

TEST(BarsPaste, OntoItselfCreatesNothing) {
  const std::vector<NoteRecord> score{At(408), At(500)};
  EXPECT_TRUE(bars::PasteCopies(score, 2, 2).empty());
}

TEST(BarsRepeat, ShiftIsTheNumberOfBarsTheScoreUses) {
  struct Case {
    std::vector<int32_t> lefts;
    std::optional<int32_t> shift;
  } cases[] = {
      {{}, std::nullopt},                              // empty score
      {{128, 160, 192, 224, 272, 304, 336, 368, 416, 448, 480, 512, 560, 592, 624, 656}, 576},  // 4 bars
      {{136, 168, 200, 232, 280}, 288},                // rightmost at the start of bar 1: two bars
      {{136}, 144},                                    // one bar
      {{5303}, 5184},                                  // 36 bars: fits twice
      {{5304}, std::nullopt},                          // 37 bars: does not
      {{5327}, std::nullopt},
      {{1232, 128}, 1152},                             // eight bars, any order
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bars::RepeatShift(c.lefts), c.shift) << (c.lefts.empty() ? -1 : c.lefts.back());
  }
  EXPECT_EQ(bars::BarsUsed({}), 0);
  EXPECT_EQ(bars::BarsUsed({280}), 2);
  EXPECT_EQ(bars::BarsUsed({100}), 1);  // left of the staff still counts one bar
}

TEST(BarsRepeat, CopiesNeverLandOnTheLastBarOrOnTheNotes) {
  // Notes 136, 168, 200, 232 in bar 0 and one at 280 in bar 1: the copies go
  // to bars 2 and 3 (the copy of 136 at 424, not onto 280).
  const std::vector<NoteRecord> score{At(136), At(168), At(200), At(232), At(280, 80, "0", "2")};
  const auto copies = bars::RepeatCopies(score);
  EXPECT_EQ(Lefts(copies), (std::vector<int32_t>{424, 456, 488, 520, 568}));
  for (size_t i = 0; i < copies.size(); ++i) {
    NoteRecord expected = score[i];
    expected.Left = score[i].Left + 288;
    EXPECT_EQ(copies[i], expected);
    EXPECT_GE(bars::BarOf(copies[i].Left), 2);
  }
  // Any note placement: the copies lie after the score's last bar.
  for (int32_t rightmost = 120; rightmost < 5304; rightmost += 37) {
    const std::vector<NoteRecord> s{At(120), At(rightmost)};
    const auto c = bars::RepeatCopies(s);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(bars::BarOf(c[0].Left), bars::BarOf(rightmost) + 1) << rightmost;
    EXPECT_LT(bars::BarOf(c[1].Left), bars::kStaffBars) << rightmost;
  }
  EXPECT_TRUE(bars::RepeatCopies({At(5304), At(120)}).empty());
}

TEST(BarsRepeat, TheFourBarExampleAndItsSecondRepetition) {
  std::vector<NoteRecord> score;
  for (int32_t bar = 0; bar < 4; ++bar)
    for (int32_t x : {128, 160, 192, 224}) score.push_back(At(x + bar * 144));
  auto first = bars::RepeatCopies(score);
  ASSERT_EQ(first.size(), 16u);
  EXPECT_EQ(first.front().Left, 704);
  EXPECT_EQ(first.back().Left, 1232);
  score.insert(score.end(), first.begin(), first.end());
  const auto second = bars::RepeatCopies(score);
  ASSERT_EQ(second.size(), 32u);
  EXPECT_EQ(second.front().Left, 128 + 1152);
  EXPECT_EQ(bars::BarOf(second.back().Left), 15);  // sixteen bars in all
}
