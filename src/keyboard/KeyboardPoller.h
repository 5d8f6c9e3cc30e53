// The computer-keyboard piano's glue with the window.
#pragma once

class MW_MW;
class QKeyEvent;

namespace keyboard {

// Whether a key press belongs to the computer-keyboard piano and so must
// neither move the focus nor run a menu command: while the poller runs,
// a piano key pressed with no modifier but piano keys.
bool PollerKeepsKey(MW_MW& w, const QKeyEvent& e);

}  // namespace keyboard
