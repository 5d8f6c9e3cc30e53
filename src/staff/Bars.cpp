/*
 * Works out new Left values for bar edits and leaves the note controls to the caller, which passes
 * in places or records and applies what comes back. Copies keep every field but Left. A repeat
 * runs from RepeatCopies through RepeatShift and BarsUsed to BarOf, so one limit check decides for
 * the whole score.
 */
#include "staff/Bars.h"

#include <algorithm>

namespace bars {

int32_t BarOf(int32_t left) {
  // Plain division truncates toward zero and would put d = −1 in bar 0; the second form gives
  // −(144 / 144) = −1, and −2 for d = −145.
  const int32_t d = left - kStaffStart;
  // Division that rounds toward minus infinity, so x 119 is bar −1.
  return d >= 0 ? d / kBarWidth : -((-d + kBarWidth - 1) / kBarWidth);
}

std::optional<int32_t> LeftAfterCut(int32_t left, int32_t bar) {
  if (InBar(left, bar)) return std::nullopt;
  if (left >= BarStart(bar + 1)) return left - kBarWidth;
  return left;
}

int32_t LeftAfterInsert(int32_t left, int32_t bar) {
  return left >= BarStart(bar) ? left + kBarWidth : left;
}

std::vector<NoteRecord> PasteCopies(const std::vector<NoteRecord>& score, int32_t target, int32_t source) {
  std::vector<NoteRecord> copies;
  if (target == source) return copies;
  const int32_t d = PasteOffset(target, source);
  for (const NoteRecord& n : score) {
    if (!InBar(n.Left, source)) continue;
    NoteRecord c = n;
    c.Left = n.Left + d;
    copies.push_back(c);
  }
  return copies;
}

int32_t BarsUsed(const std::vector<int32_t>& lefts) {
  if (lefts.empty()) return 0;
  const int32_t rightmost = *std::max_element(lefts.begin(), lefts.end());
  // With every note left of bar 0, say rightmost 100, BarOf gives −1 and the sum 0; the floor of 1
  // keeps 0 for empty scores.
  return std::max(BarOf(rightmost) + 1, 1);
}

std::optional<int32_t> RepeatShift(const std::vector<int32_t>& lefts) {
  const int32_t used = BarsUsed(lefts);
  if (used == 0 || used > kMaxRepeatedBars) return std::nullopt;
  return used * kBarWidth;
}

std::vector<NoteRecord> RepeatCopies(const std::vector<NoteRecord>& score) {
  std::vector<int32_t> lefts;
  lefts.reserve(score.size());
  for (const NoteRecord& n : score) lefts.push_back(n.Left);
  std::vector<NoteRecord> copies;
  const std::optional<int32_t> shift = RepeatShift(lefts);
  if (!shift) return copies;
  copies.reserve(score.size());
  for (const NoteRecord& n : score) {
    NoteRecord c = n;
    c.Left = n.Left + *shift;
    copies.push_back(c);
  }
  return copies;
}

}  // namespace bars
