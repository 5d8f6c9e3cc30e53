// Moving the written notes by whole staff steps (3 px each), as a key change
// and the octave commands do.
#pragma once

#include <cstdint>

#include "notes/StaffCoords.h"

namespace staff {

// An octave on the staff: seven staff steps.
constexpr int32_t kOctaveRows = 7 * notes::kGridY;

// The row a note at top reaches after amount steps (positive: down). A note
// that would leave the staff comes back by whole octaves until it stands
// within the staff's rows (notes::kTopRow to notes::kBottomRow) again,
// however far it was sent, so every moved note keeps a row of the staff.
int32_t MovedTop(int32_t top, int32_t amount);

}  // namespace staff
