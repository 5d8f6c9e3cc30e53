// Whether every note of the score stands on the staff.
//
// A note control lies on the staff when its Top is one of the score canvas's
// rows (C8 at 60 down to A0 at 213; the rest heights lie between them) and
// its place in the whole score, its Left plus the scroll offset, lies
// between the first slot of the first page (120) and the last place a score
// holds (the score files' bound; a score may run on past the staff's last
// page, as the progression menu's longest song does, and such notes still
// play and are saved). A note outside these bounds is cut off by the canvas
// or lost to the score, so the user can neither see nor reach it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class MW_MW;

namespace randomrun {

// The reason a place is off the staff; empty when it is on it.
std::string OffStaffReason(int32_t left, int32_t top, int32_t scrollOffset, int32_t scrollMaximum);

struct OffStaffNote {
  const void* control;       // the note control, to tell one from another
  bool rest;                 // its velocity code is "0"
  int32_t top;
  std::string reason;        // as OffStaffReason gives it
  std::string description;   // its index, place, token and the reason
};

// The note controls of the window (ICV(1) onwards) that are off the staff,
// in index order. A note control that is not a child of the score canvas is
// off the staff too.
std::vector<OffStaffNote> NotesOffTheStaff(MW_MW& w);
// The first of them, described; nothing when every note is on the staff.
std::optional<std::string> FirstNoteOffTheStaff(MW_MW& w);

}  // namespace randomrun
