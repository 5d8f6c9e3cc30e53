// Faults of the program that the random-input run meets and that are known
// and not yet mended, each with the part of the program that owes the mend.
// A fault that matches an entry is reported as known (its first occurrence
// in full) and the run goes on; every other fault fails the run. When a
// fault is mended, its entry goes.
#pragma once

#include <string>
#include <vector>

#include "staff_check.h"

namespace randomrun {

struct KnownFault {
  const char* name;
  const char* owner;  // the part of the program that owes the mend
  const char* what;   // what happens, and why
  // Whether a note found off the staff after an event (its log lines) is
  // this fault.
  bool (*matches)(const OffStaffNote& note, const std::string& event);
};

const std::vector<KnownFault>& KnownFaults();
// The entry a note off the staff matches; nil for an unknown fault.
const KnownFault* MatchKnownFault(const OffStaffNote& note, const std::string& event);

}  // namespace randomrun
