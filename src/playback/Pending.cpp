// Until playback is built, no event list is made and no MIDI text is
// written; the busy indicator works already.
#include "app/MW.h"

QString MW_MW::ConvertMidi(const QString&) { return QString(); }
QString MW_MW::MadeMidi() { return QString(); }
QString MW_MW::MadeGT(int32_t) { return QString(); }
void MW_MW::PlayNotes() {}

void MW_MW::ReadNote(int32_t flag) {
  if (flag == 1) {
    MouseCursor = fw::MouseCursorKind::Wait;
    ST(17)->Visible = true;
    noteReading = true;
  } else if (flag == 0) {
    MouseCursor = fw::MouseCursorKind::Finger;
    ST(17)->Visible = false;
    noteReading = false;
  }
}
