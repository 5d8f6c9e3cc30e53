// Keyboard polling by macOS virtual key code.
//
// The program asks whether a key is down by the hardware key code of the
// Mac keyboard (0 is A, 49 Space, 51 Delete, 78 keypad minus, ...). The
// layer keeps the key state from the application's own key events, seen by
// one application-wide event filter: a press records the key, a release
// forgets it; keys of other programs are never read. The state is cleared
// when the application stops being the active one, since the releases then
// go to another program, and when a modal window opens, since the releases
// addressed to the windows it blocks never arrive.
//
// Whoever reads the state can be told of its changes at once
// (AddKeyStateListener): a poller then needs to look only when something
// changed.
//
// Each Mac key code maps to the X11/xkb key code(s) of the same physical
// key (the Linux evdev code + 8), matched against QKeyEvent::nativeScanCode.
// Where a platform reports no scan code (0, as the offscreen platform
// does), the event's Qt key is mapped to the Mac key that types it on a US
// keyboard (keypad keys by the keypad modifier). Which physical key is
// which follows the US/JIS key positions: left Shift is 56, right Shift 60,
// Control 59, Option (Alt) 58, Command (Super) 55.
#pragma once

#include <QObject>
#include <Qt>
#include <functional>
#include <vector>

class QEvent;

namespace fw {

namespace Keyboard {

// Whether the key with the Mac virtual key code is held down now.
bool AsyncKeyDown(int macKeyCode);

// Modifier keys held down now (either key of a pair): Shift, Control,
// Option (Alt), Command (Super/Meta).
bool AsyncShiftKey();
bool AsyncControlKey();
bool AsyncOptionKey();
bool AsyncCommandKey();

// Modifier keys as the input event being handled reports them (the
// modifiers of the latest key, mouse or drop event the application
// received).
bool ShiftKey();
bool ControlKey();
bool OptionKey();
bool CommandKey();

// Installs the event filter on the application (once; later calls do
// nothing). The queries above install it too, but the application calls
// this at start-up so that no key event is missed.
void Install();

// The X11/xkb key codes of a Mac key code (empty for an unknown code).
std::vector<int> XkbKeyCodes(int macKeyCode);
// The Mac key code of an xkb key code, -1 for none.
int MacKeyCodeForXkb(int xkbKeyCode);
// The Mac key code that a Qt key reaches on a US keyboard, -1 for none.
int MacKeyCodeForQtKey(int qtKey, Qt::KeyboardModifiers modifiers);
// The number of Mac key codes in the table.
int KeyTableSize();

// Test hooks: hold or release a key by Mac code, and release everything
// (also what the application's loss of activation does).
void SetKeyDown(int macKeyCode, bool down);
void ReleaseAll();

// Calls f on the main thread right after every change of the key state: a
// key that goes down or up, ReleaseAll and SetKeyDown when they change
// something. A key event's call comes inside the event filter, before the
// event reaches its widget: the listener should only take note (a timer
// that reads the state schedules its tick). Returns an id for
// RemoveKeyStateListener.
int AddKeyStateListener(std::function<void()> f);
void RemoveKeyStateListener(int id);

}  // namespace Keyboard

// The event filter behind Keyboard (installed on qApp by Keyboard::Install).
class KeyboardMonitor : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace fw
