// The tempo table by slider step (tempo_rows.inc), for the tests of the
// playback tables and of the tempo slider.
#pragma once

namespace testsupport {

struct TempoRow {
  int step;
  const char* number;  // the tempo in quarter notes per minute
  const char* name;
  const char* field;  // the set-tempo event's three data bytes
};
inline constexpr TempoRow kTempoRows[] = {
#include "tempo_rows.inc"
};

}  // namespace testsupport
