// The computer-keyboard piano: the poller timer Ti0 reads the 45 keys of
// the key map by hardware key code at every tick and plays the performance
// player NP(0), drawing the keys on the piano canvas itself.
//
// The key state comes from this program's own key events (fw::Keyboard):
// no other program's keys are read. Ti0 runs while perform mode is on with
// period 0, as often as possible; since a tick reads nothing but the key
// state (and the layout key table, which a slow tick picks up), the timer
// is told so and fires on each change of that state instead of every
// millisecond. A tick that finds no change polls the keys and does nothing
// else.
#include "keyboard/KeyboardPoller.h"

#include <QKeyEvent>

#include "app/MW.h"
#include "framework/Keyboard.h"
#include "keyboard/KeyMap.h"
#include "keyboard/PianoGeometry.h"

namespace keyboard {

bool PollerKeepsKey(MW_MW& w, const QKeyEvent& e) {
  auto poller = w.Ti0();
  if (!poller || !poller->IsRunning()) return false;
  const int scan = int(e.nativeScanCode());
  const int code = scan != 0 ? fw::Keyboard::MacKeyCodeForXkb(scan)
                             : fw::Keyboard::MacKeyCodeForQtKey(e.key(), e.modifiers());
  const Qt::KeyboardModifiers m = e.modifiers();
  return IsPianoPlaying(code, m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier),
                        m.testFlag(Qt::MetaModifier), w.key);
}

}  // namespace keyboard

void MW_MW::Ti0_Action(fw::Timer* c) {
  if (c) c->FollowKeyState();
  for (const keyboard::KeyRow& row : keyboard::KeyMap()) {
    // A layout key's code is read anew at every tick.
    const int32_t code = keyboard::RowKeyCode(row, key);
    const size_t f = size_t(row.flag);
    if (fw::Keyboard::AsyncKeyDown(code) && flag[f]) {
      NP(0)->PlayNote(row.note, keyboard::kKeyboardVelocity);
      const keyboard::KeyDrawing d = keyboard::PianoDrawing(row.note, keyboard::kKeyboardVelocity);
      PianoCV()->Graphics().DrawPicture(keyboard::KeyPicture(d.shape, true), d.x, 0);
      flag[f] = false;
      continue;
    }
    if (!fw::Keyboard::AsyncKeyDown(code) && !flag[f]) {
      const keyboard::KeyDrawing d = keyboard::PianoDrawing(row.note, 0);
      PianoCV()->Graphics().DrawPicture(keyboard::KeyPicture(d.shape, false), d.x, 0);
      NP(0)->PlayNote(row.note, 0);
      flag[f] = true;
    }
  }
}
