// Moving the written notes by whole staff steps (3 px each), as a key change
// and the octave commands do.
#pragma once

#include <cstdint>

namespace staff {

constexpr int32_t kTopRow = 60;      // C8
constexpr int32_t kBottomRow = 213;  // A0
constexpr int32_t kOctaveRows = 21;  // seven staff steps

// The row a note at top reaches after amount steps (positive: down). A note
// that would leave the staff comes back by whole octaves until it stands
// within rows 60..213 again, however far it was sent, so every moved note
// keeps a row of the staff.
int32_t MovedTop(int32_t top, int32_t amount);

}  // namespace staff
