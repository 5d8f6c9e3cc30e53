// The loading indicator: while a score of the list is read, the wait
// cursor and the label ST(17) show and noteReading is set.
#include "app/MW.h"

void MW_MW::ReadNote(int32_t flag) {
  if (flag != 0) {
    MouseCursor = fw::MouseCursorKind::Wait;
    ST(17)->Visible = true;
    ST(17)->Refresh(true);  // shown before the loading starts
    noteReading = true;
  } else {
    MouseCursor = fw::MouseCursorKind::Finger;
    ST(17)->Visible = false;
    noteReading = false;
  }
}
