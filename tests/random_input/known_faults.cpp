/*
 * Holds the table of faults the run tolerates and the predicates that recognise them.
 * MatchKnownFault() walks the table in order and returns the first entry whose predicate accepts
 * the note and the event's log lines, so an earlier entry wins where two would match. The
 * predicates are narrow because whatever they accept no longer fails the run.
 */
#include "known_faults.h"

#include "notes/StaffCoords.h"

namespace randomrun {

namespace {

// A rest moved down by the collision shift stands a whole number of
// 18 px steps below one of the two rest heights.
bool RestShiftedBelowTheStaff(const OffStaffNote& n, const std::string&) {
  if (!n.rest || n.top <= notes::kBottomRow) return false;
  // Measured from 172, a Top of 226 is 54 px down, three whole steps, and matches; 220 is 48 px
  // down and does not.
  for (int32_t height : {notes::kRestUpper, notes::kRestLower})
    if (n.top > height && (n.top - height) % notes::kRestShiftStep == 0) return true;
  return false;
}

// Asks for both the reason and a command's menu text in the event's log lines, so the same
// displacement after a plain click stays unknown.
bool MovedBeyondTheLastPageByABarCommand(const OffStaffNote& n, const std::string& event) {
  if (n.reason.find("beyond the last slot") == std::string::npos) return false;
  for (const char* command : {"小節挿入", "小節ペースト", "全音符を2倍にする"})
    if (event.find(command) != std::string::npos) return true;
  return false;
}

}  // namespace

const std::vector<KnownFault>& KnownFaults() {
  // Built once and never changed, so the pointers MatchKnownFault() returns stay valid.
  static const std::vector<KnownFault> faults = {
      {"rests pushed below the staff", "staff editing: placing notes and rests (src/staff/PlaceNotes.cpp)",
       "A rest that lands on the place of another rest moves 18 px down with no bound, so a third rest on one "
       "place of the lower staff (Top 172, 190, 208) goes to 226 and further, below the lowest row and out of the "
       "score canvas, where it is cut off and cannot be reached. It happens with three quick clicks on one place "
       "of the staff with a rest chosen, and with short rests written from the piano in input mode: the insertion "
       "point moves on by noteSpace (8, or 16 at the page's last slot), the bar-line table or the page clamp puts "
       "the next rest back on the same slot (248 -> 240, 968 -> 960, 976 -> 960), and every further key press "
       "stacks one more rest below the last.",
       &RestShiftedBelowTheStaff},
      {"bar commands move notes beyond the last page", "staff editing: bar editing (src/staff/BarMethods.cpp, Bars.cpp)",
       "Inserting a bar (and likewise a paste or the repetition) moves or creates notes without a bound on the "
       "right, so a note already at the end of what a score holds (a file's note at the score files' last place) "
       "moves past it: the note still plays and is saved, but the next opening of the file moves it back.",
       &MovedBeyondTheLastPageByABarCommand},
  };
  return faults;
}

const KnownFault* MatchKnownFault(const OffStaffNote& note, const std::string& event) {
  for (const KnownFault& f : KnownFaults())
    if (f.matches(note, event)) return &f;
  return nullptr;
}

}  // namespace randomrun
