/*
 * Judges each note control's row and its place in the score, and writes a description of every one
 * that fails. The judgement takes plain numbers and needs no window; the walk over the controls
 * feeds it their positions and the scroll state, then adds its own test of the parent canvas.
 * Asking for the first failure still runs the whole walk.
 */
#include "staff_check.h"

#include <algorithm>
#include <sstream>

#include "app/MW.h"
#include "files/ScoreFormat.h"
#include "notes/NoteCV.h"
#include "notes/NoteToken.h"
#include "notes/StaffCoords.h"

namespace randomrun {

std::string OffStaffReason(int32_t left, int32_t top, int32_t scrollOffset, int32_t scrollMaximum) {
  std::ostringstream why;
  if (top < notes::kTopRow) why << "above the top row " << notes::kTopRow;
  else if (top > notes::kBottomRow) why << "below the lowest row " << notes::kBottomRow;
  // Widened to 64 bits before adding, so extreme values cannot overflow. Left 86 at scroll offset
  // 144 gives place 230.
  const int64_t place = int64_t(left) + scrollOffset;
  // Scores may run past the staff's last page (the progression menu's
  // longest song does; files keep such notes): the score's extent is the
  // one its files hold, and notes beyond the last page count as on it.
  const int64_t last = std::max<int64_t>(int64_t(scrollMaximum) + notes::kLastSlot, scorefile::kLeftMax);
  // Something is already written only when the row failed, so the separator appears only between
  // two reasons.
  const char* sep = why.tellp() > 0 ? "; " : "";
  if (place < notes::kFirstSlot) why << sep << "before the first slot " << notes::kFirstSlot;
  else if (place > last) why << sep << "beyond the last slot " << last << " of the last page";
  return why.str();
}

std::vector<OffStaffNote> NotesOffTheStaff(MW_MW& w) {
  std::vector<OffStaffNote> out;
  const int32_t offset = w.MSB()->Value;
  const int32_t maximum = w.MSB()->Maximum;
  fw::RectControl* canvas = w.MCV().get();
  for (int32_t i = 1;; ++i) {
    fw::Ref<NoteCV> n = w.ICV(i);
    // The first index without a control ends the walk, so it relies on numbering without gaps.
    if (!n) break;
    std::string why = OffStaffReason(n->Left, n->Top, offset, maximum);
    if (n->Container() != canvas) why += why.empty() ? "not on the score canvas" : "; not on the score canvas";
    if (why.empty()) continue;
    std::ostringstream d;
    d << "ICV(" << i << ") \"" << n->note.get().toStdString() << "\" (velocity code \"" << n->ve.get().toStdString()
      << "\") at Left " << n->Left.get() << ", Top " << n->Top.get() << " (scroll offset " << offset
      << ", place in the score " << n->Left.get() + offset << ") is " << why;
    // The raw pointer serves as identity only and does not keep the control alive.
    out.push_back({n.get(), notes::IsRestCode(n->ve), n->Top, why, d.str()});
  }
  return out;
}

std::optional<std::string> FirstNoteOffTheStaff(MW_MW& w) {
  const std::vector<OffStaffNote> off = NotesOffTheStaff(w);
  if (off.empty()) return std::nullopt;
  return off.front().description;
}

}  // namespace randomrun
