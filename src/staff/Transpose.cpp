#include "staff/Transpose.h"

namespace staff {

using notes::kBottomRow;
using notes::kTopRow;

int32_t MovedTop(int32_t top, int32_t amount) {
  int64_t t = int64_t(top) + notes::kGridY * int64_t(amount);
  // Whole octaves back onto the staff: the fewest that bring t within range.
  if (t < kTopRow) t += (kTopRow - t + kOctaveRows - 1) / kOctaveRows * kOctaveRows;
  if (t > kBottomRow) t -= (t - kBottomRow + kOctaveRows - 1) / kOctaveRows * kOctaveRows;
  return int32_t(t);
}

}  // namespace staff
