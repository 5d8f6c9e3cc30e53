#include "framework/Keyboard.h"

#include <QApplication>
#include <QDropEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QInputEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <array>

namespace fw {

namespace {

struct KeyRow {
  int mac;
  std::array<int, 3> xkb;  // 0 = unused slot
};

// Mac virtual key code -> xkb key codes (evdev code + 8) of the same key.
const KeyRow kKeyTable[] = {
    {0x00, { 38,   0,   0}},  // A: KEY_A
    {0x01, { 39,   0,   0}},  // S: KEY_S
    {0x02, { 40,   0,   0}},  // D: KEY_D
    {0x03, { 41,   0,   0}},  // F: KEY_F
    {0x04, { 43,   0,   0}},  // H: KEY_H
    {0x05, { 42,   0,   0}},  // G: KEY_G
    {0x06, { 52,   0,   0}},  // Z: KEY_Z
    {0x07, { 53,   0,   0}},  // X: KEY_X
    {0x08, { 54,   0,   0}},  // C: KEY_C
    {0x09, { 55,   0,   0}},  // V: KEY_V
    {0x0A, { 94,   0,   0}},  // ISO section: KEY_102ND
    {0x0B, { 56,   0,   0}},  // B: KEY_B
    {0x0C, { 24,   0,   0}},  // Q: KEY_Q
    {0x0D, { 25,   0,   0}},  // W: KEY_W
    {0x0E, { 26,   0,   0}},  // E: KEY_E
    {0x0F, { 27,   0,   0}},  // R: KEY_R
    {0x10, { 29,   0,   0}},  // Y: KEY_Y
    {0x11, { 28,   0,   0}},  // T: KEY_T
    {0x12, { 10,   0,   0}},  // 1: KEY_1
    {0x13, { 11,   0,   0}},  // 2: KEY_2
    {0x14, { 12,   0,   0}},  // 3: KEY_3
    {0x15, { 13,   0,   0}},  // 4: KEY_4
    {0x16, { 15,   0,   0}},  // 6: KEY_6
    {0x17, { 14,   0,   0}},  // 5: KEY_5
    {0x18, { 21,   0,   0}},  // equals: KEY_EQUAL
    {0x19, { 18,   0,   0}},  // 9: KEY_9
    {0x1A, { 16,   0,   0}},  // 7: KEY_7
    {0x1B, { 20,   0,   0}},  // minus: KEY_MINUS
    {0x1C, { 17,   0,   0}},  // 8: KEY_8
    {0x1D, { 19,   0,   0}},  // 0: KEY_0
    {0x1E, { 35,   0,   0}},  // right bracket: KEY_RIGHTBRACE
    {0x1F, { 32,   0,   0}},  // O: KEY_O
    {0x20, { 30,   0,   0}},  // U: KEY_U
    {0x21, { 34,   0,   0}},  // left bracket: KEY_LEFTBRACE
    {0x22, { 31,   0,   0}},  // I: KEY_I
    {0x23, { 33,   0,   0}},  // P: KEY_P
    {0x24, { 36,   0,   0}},  // Return: KEY_ENTER
    {0x25, { 46,   0,   0}},  // L: KEY_L
    {0x26, { 44,   0,   0}},  // J: KEY_J
    {0x27, { 48,   0,   0}},  // quote: KEY_APOSTROPHE
    {0x28, { 45,   0,   0}},  // K: KEY_K
    {0x29, { 47,   0,   0}},  // semicolon: KEY_SEMICOLON
    {0x2A, { 51,   0,   0}},  // backslash: KEY_BACKSLASH
    {0x2B, { 59,   0,   0}},  // comma: KEY_COMMA
    {0x2C, { 61,   0,   0}},  // slash: KEY_SLASH
    {0x2D, { 57,   0,   0}},  // N: KEY_N
    {0x2E, { 58,   0,   0}},  // M: KEY_M
    {0x2F, { 60,   0,   0}},  // period: KEY_DOT
    {0x30, { 23,   0,   0}},  // Tab: KEY_TAB
    {0x31, { 65,   0,   0}},  // Space: KEY_SPACE
    {0x32, { 49,   0,   0}},  // grave: KEY_GRAVE
    {0x33, { 22,   0,   0}},  // Delete (backspace): KEY_BACKSPACE
    {0x35, {  9,   0,   0}},  // Escape: KEY_ESC
    {0x36, {134,   0,   0}},  // right Command: KEY_RIGHTMETA
    {0x37, {133,   0,   0}},  // Command: KEY_LEFTMETA
    {0x38, { 50,   0,   0}},  // Shift: KEY_LEFTSHIFT
    {0x39, { 66,   0,   0}},  // Caps Lock: KEY_CAPSLOCK
    {0x3A, { 64,   0,   0}},  // Option: KEY_LEFTALT
    {0x3B, { 37,   0,   0}},  // Control: KEY_LEFTCTRL
    {0x3C, { 62,   0,   0}},  // right Shift: KEY_RIGHTSHIFT
    {0x3D, {108,   0,   0}},  // right Option: KEY_RIGHTALT
    {0x3E, {105,   0,   0}},  // right Control: KEY_RIGHTCTRL
    {0x40, {195,   0,   0}},  // F17: KEY_F17
    {0x41, { 91,   0,   0}},  // keypad decimal: KEY_KPDOT
    {0x43, { 63,   0,   0}},  // keypad multiply: KEY_KPASTERISK
    {0x45, { 86,   0,   0}},  // keypad plus: KEY_KPPLUS
    {0x47, { 77,   0,   0}},  // keypad clear: KEY_NUMLOCK
    {0x48, {123,   0,   0}},  // volume up: KEY_VOLUMEUP
    {0x49, {122,   0,   0}},  // volume down: KEY_VOLUMEDOWN
    {0x4A, {121,   0,   0}},  // mute: KEY_MUTE
    {0x4B, {106,   0,   0}},  // keypad divide: KEY_KPSLASH
    {0x4C, {104,   0,   0}},  // keypad enter: KEY_KPENTER
    {0x4E, { 82,   0,   0}},  // keypad minus: KEY_KPMINUS
    {0x4F, {196,   0,   0}},  // F18: KEY_F18
    {0x50, {197,   0,   0}},  // F19: KEY_F19
    {0x51, {125,   0,   0}},  // keypad equals: KEY_KPEQUAL
    {0x52, { 90,   0,   0}},  // keypad 0: KEY_KP0
    {0x53, { 87,   0,   0}},  // keypad 1: KEY_KP1
    {0x54, { 88,   0,   0}},  // keypad 2: KEY_KP2
    {0x55, { 89,   0,   0}},  // keypad 3: KEY_KP3
    {0x56, { 83,   0,   0}},  // keypad 4: KEY_KP4
    {0x57, { 84,   0,   0}},  // keypad 5: KEY_KP5
    {0x58, { 85,   0,   0}},  // keypad 6: KEY_KP6
    {0x59, { 79,   0,   0}},  // keypad 7: KEY_KP7
    {0x5A, {198,   0,   0}},  // F20: KEY_F20
    {0x5B, { 80,   0,   0}},  // keypad 8: KEY_KP8
    {0x5C, { 81,   0,   0}},  // keypad 9: KEY_KP9
    {0x5D, {132,   0,   0}},  // JIS yen: KEY_YEN
    {0x5E, { 97,   0,   0}},  // JIS underscore: KEY_RO
    {0x5F, {103, 129,   0}},  // JIS keypad comma: KEY_KPJPCOMMA, KEY_KPCOMMA
    {0x60, { 71,   0,   0}},  // F5: KEY_F5
    {0x61, { 72,   0,   0}},  // F6: KEY_F6
    {0x62, { 73,   0,   0}},  // F7: KEY_F7
    {0x63, { 69,   0,   0}},  // F3: KEY_F3
    {0x64, { 74,   0,   0}},  // F8: KEY_F8
    {0x65, { 75,   0,   0}},  // F9: KEY_F9
    {0x66, {102, 131,   0}},  // JIS eisu: KEY_MUHENKAN, KEY_HANJA
    {0x67, { 95,   0,   0}},  // F11: KEY_F11
    {0x68, {100, 130, 101}},  // JIS kana: KEY_HENKAN, KEY_HANGEUL, KEY_KATAKANAHIRAGANA
    {0x69, {191,   0,   0}},  // F13: KEY_F13
    {0x6A, {194,   0,   0}},  // F16: KEY_F16
    {0x6B, {192,   0,   0}},  // F14: KEY_F14
    {0x6D, { 76,   0,   0}},  // F10: KEY_F10
    {0x6F, { 96,   0,   0}},  // F12: KEY_F12
    {0x71, {193,   0,   0}},  // F15: KEY_F15
    {0x72, {118, 146,   0}},  // Help: KEY_INSERT, KEY_HELP
    {0x73, {110,   0,   0}},  // Home: KEY_HOME
    {0x74, {112,   0,   0}},  // Page Up: KEY_PAGEUP
    {0x75, {119,   0,   0}},  // forward delete: KEY_DELETE
    {0x76, { 70,   0,   0}},  // F4: KEY_F4
    {0x77, {115,   0,   0}},  // End: KEY_END
    {0x78, { 68,   0,   0}},  // F2: KEY_F2
    {0x79, {117,   0,   0}},  // Page Down: KEY_PAGEDOWN
    {0x7A, { 67,   0,   0}},  // F1: KEY_F1
    {0x7B, {113,   0,   0}},  // left arrow: KEY_LEFT
    {0x7C, {114,   0,   0}},  // right arrow: KEY_RIGHT
    {0x7D, {116,   0,   0}},  // down arrow: KEY_DOWN
    {0x7E, {111,   0,   0}},  // up arrow: KEY_UP
};

struct State {
  QSet<int> xkbDown;  // keys recorded by scan code
  QSet<int> macDown;  // keys recorded by Qt key (no scan code) or by hand
  Qt::KeyboardModifiers modifiers;
  QPointer<KeyboardMonitor> monitor;
  std::vector<std::pair<int, std::function<void()>>> listeners;
  int nextListener = 1;
};

State& S() {
  static State s;
  return s;
}

// Tells the listeners that the key state changed. A listener removed by an
// earlier one in the same round is not called.
void Changed() {
  State& s = S();
  if (s.listeners.empty()) return;
  std::vector<int> ids;
  for (const auto& [id, f] : s.listeners) ids.push_back(id);
  for (int id : ids)
    for (const auto& [lid, f] : s.listeners)
      if (lid == id) {
        std::function<void()> call = f;
        call();
        break;
      }
}

// Records a key by scan code or by Mac code; true when the state changed.
bool Record(QSet<int>& keys, int code, bool down) {
  if (down == keys.contains(code)) return false;
  if (down) keys.insert(code);
  else keys.remove(code);
  return true;
}

}  // namespace

namespace Keyboard {

int KeyTableSize() { return int(std::size(kKeyTable)); }

std::vector<int> XkbKeyCodes(int macKeyCode) {
  for (const KeyRow& r : kKeyTable)
    if (r.mac == macKeyCode) {
      std::vector<int> out;
      for (int x : r.xkb)
        if (x) out.push_back(x);
      return out;
    }
  return {};
}

int MacKeyCodeForXkb(int xkbKeyCode) {
  if (xkbKeyCode <= 0) return -1;
  for (const KeyRow& r : kKeyTable)
    for (int x : r.xkb)
      if (x == xkbKeyCode) return r.mac;
  return -1;
}

int MacKeyCodeForQtKey(int qtKey, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  if (keypad) {
    switch (qtKey) {
      case Qt::Key_0: return 0x52;
      case Qt::Key_1: return 0x53;
      case Qt::Key_2: return 0x54;
      case Qt::Key_3: return 0x55;
      case Qt::Key_4: return 0x56;
      case Qt::Key_5: return 0x57;
      case Qt::Key_6: return 0x58;
      case Qt::Key_7: return 0x59;
      case Qt::Key_8: return 0x5B;
      case Qt::Key_9: return 0x5C;
      case Qt::Key_Period:
      case Qt::Key_Comma: return 0x41;
      case Qt::Key_Asterisk: return 0x43;
      case Qt::Key_Plus: return 0x45;
      case Qt::Key_Minus: return 0x4E;
      case Qt::Key_Slash: return 0x4B;
      case Qt::Key_Equal: return 0x51;
      case Qt::Key_Enter:
      case Qt::Key_Return: return 0x4C;
      case Qt::Key_Clear:
      case Qt::Key_NumLock: return 0x47;
      default: break;
    }
  }
  static const int kLetters[26] = {0x00, 0x0B, 0x08, 0x02, 0x0E, 0x03, 0x05, 0x04, 0x22, 0x26, 0x28, 0x25, 0x2E,
                                   0x2D, 0x1F, 0x23, 0x0C, 0x0F, 0x01, 0x11, 0x20, 0x09, 0x0D, 0x07, 0x10, 0x06};
  static const int kDigits[10] = {0x1D, 0x12, 0x13, 0x14, 0x15, 0x17, 0x16, 0x1A, 0x1C, 0x19};
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return kLetters[qtKey - Qt::Key_A];
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return kDigits[qtKey - Qt::Key_0];
  switch (qtKey) {
    // Shifted characters of the US layout.
    case Qt::Key_Exclam: return 0x12;
    case Qt::Key_At: return 0x13;
    case Qt::Key_NumberSign: return 0x14;
    case Qt::Key_Dollar: return 0x15;
    case Qt::Key_Percent: return 0x17;
    case Qt::Key_AsciiCircum: return 0x16;
    case Qt::Key_Ampersand: return 0x1A;
    case Qt::Key_Asterisk: return 0x1C;
    case Qt::Key_ParenLeft: return 0x19;
    case Qt::Key_ParenRight: return 0x1D;
    case Qt::Key_Underscore:
    case Qt::Key_Minus: return 0x1B;
    case Qt::Key_Plus:
    case Qt::Key_Equal: return 0x18;
    case Qt::Key_BraceLeft:
    case Qt::Key_BracketLeft: return 0x21;
    case Qt::Key_BraceRight:
    case Qt::Key_BracketRight: return 0x1E;
    case Qt::Key_Bar:
    case Qt::Key_Backslash: return 0x2A;
    case Qt::Key_Colon:
    case Qt::Key_Semicolon: return 0x29;
    case Qt::Key_QuoteDbl:
    case Qt::Key_Apostrophe: return 0x27;
    case Qt::Key_Less:
    case Qt::Key_Comma: return 0x2B;
    case Qt::Key_Greater:
    case Qt::Key_Period: return 0x2F;
    case Qt::Key_Question:
    case Qt::Key_Slash: return 0x2C;
    case Qt::Key_AsciiTilde:
    case Qt::Key_QuoteLeft: return 0x32;
    case Qt::Key_yen: return 0x5D;
    case Qt::Key_Muhenkan:
    case Qt::Key_Eisu_toggle: return 0x66;
    case Qt::Key_Henkan:
    case Qt::Key_Kana_Lock:
    case Qt::Key_Hiragana_Katakana: return 0x68;
    case Qt::Key_Return: return 0x24;
    case Qt::Key_Enter: return 0x4C;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0x30;
    case Qt::Key_Space: return 0x31;
    case Qt::Key_Backspace: return 0x33;
    case Qt::Key_Escape: return 0x35;
    case Qt::Key_Meta: return 0x37;
    case Qt::Key_Shift: return 0x38;
    case Qt::Key_CapsLock: return 0x39;
    case Qt::Key_Alt: return 0x3A;
    case Qt::Key_Control: return 0x3B;
    case Qt::Key_AltGr: return 0x3D;
    case Qt::Key_VolumeUp: return 0x48;
    case Qt::Key_VolumeDown: return 0x49;
    case Qt::Key_VolumeMute: return 0x4A;
    case Qt::Key_Clear:
    case Qt::Key_NumLock: return 0x47;
    case Qt::Key_Help:
    case Qt::Key_Insert: return 0x72;
    case Qt::Key_Home: return 0x73;
    case Qt::Key_PageUp: return 0x74;
    case Qt::Key_Delete: return 0x75;
    case Qt::Key_End: return 0x77;
    case Qt::Key_PageDown: return 0x79;
    case Qt::Key_Left: return 0x7B;
    case Qt::Key_Right: return 0x7C;
    case Qt::Key_Down: return 0x7D;
    case Qt::Key_Up: return 0x7E;
    case Qt::Key_F1: return 0x7A;
    case Qt::Key_F2: return 0x78;
    case Qt::Key_F3: return 0x63;
    case Qt::Key_F4: return 0x76;
    case Qt::Key_F5: return 0x60;
    case Qt::Key_F6: return 0x61;
    case Qt::Key_F7: return 0x62;
    case Qt::Key_F8: return 0x64;
    case Qt::Key_F9: return 0x65;
    case Qt::Key_F10: return 0x6D;
    case Qt::Key_F11: return 0x67;
    case Qt::Key_F12: return 0x6F;
    case Qt::Key_F13: return 0x69;
    case Qt::Key_F14: return 0x6B;
    case Qt::Key_F15: return 0x71;
    case Qt::Key_F16: return 0x6A;
    case Qt::Key_F17: return 0x40;
    case Qt::Key_F18: return 0x4F;
    case Qt::Key_F19: return 0x50;
    case Qt::Key_F20: return 0x5A;
    default: return -1;
  }
}

void Install() {
  State& s = S();
  if (s.monitor || !QCoreApplication::instance()) return;
  s.monitor = new KeyboardMonitor(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(s.monitor);
}

bool AsyncKeyDown(int macKeyCode) {
  Install();
  const State& s = S();
  if (s.macDown.contains(macKeyCode)) return true;
  for (const KeyRow& r : kKeyTable)
    if (r.mac == macKeyCode) {
      for (int x : r.xkb)
        if (x && s.xkbDown.contains(x)) return true;
      return false;
    }
  return false;
}

bool AsyncShiftKey() { return AsyncKeyDown(0x38) || AsyncKeyDown(0x3C); }
bool AsyncControlKey() { return AsyncKeyDown(0x3B) || AsyncKeyDown(0x3E); }
bool AsyncOptionKey() { return AsyncKeyDown(0x3A) || AsyncKeyDown(0x3D); }
bool AsyncCommandKey() { return AsyncKeyDown(0x37) || AsyncKeyDown(0x36); }

bool ShiftKey() { Install(); return S().modifiers.testFlag(Qt::ShiftModifier); }
bool ControlKey() { Install(); return S().modifiers.testFlag(Qt::ControlModifier); }
bool OptionKey() { Install(); return S().modifiers.testFlag(Qt::AltModifier); }
bool CommandKey() { Install(); return S().modifiers.testFlag(Qt::MetaModifier); }

void SetKeyDown(int macKeyCode, bool down) {
  State& s = S();
  bool changed = Record(s.macDown, macKeyCode, down);
  if (!down)
    for (int x : XkbKeyCodes(macKeyCode)) changed = Record(s.xkbDown, x, false) || changed;
  if (changed) Changed();
}

void ReleaseAll() {
  State& s = S();
  const bool changed = !s.xkbDown.isEmpty() || !s.macDown.isEmpty();
  s.xkbDown.clear();
  s.macDown.clear();
  s.modifiers = Qt::NoModifier;
  if (changed) Changed();
}

int AddKeyStateListener(std::function<void()> f) {
  Install();
  State& s = S();
  const int id = s.nextListener++;
  s.listeners.emplace_back(id, std::move(f));
  return id;
}

void RemoveKeyStateListener(int id) {
  auto& l = S().listeners;
  l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& e) { return e.first == id; }), l.end());
}

}  // namespace Keyboard

bool KeyboardMonitor::eventFilter(QObject* watched, QEvent* event) {
  State& s = S();
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* k = static_cast<QKeyEvent*>(event);
      const bool press = event->type() == QEvent::KeyPress;
      s.modifiers = k->modifiers();
      // An auto-repeating key is still held: its repeated releases are not
      // releases.
      if (!press && k->isAutoRepeat()) break;
      const int scan = int(k->nativeScanCode());
      bool changed = false;
      if (scan != 0) {
        changed = Record(s.xkbDown, scan, press);
      } else {
        const int mac = Keyboard::MacKeyCodeForQtKey(k->key(), k->modifiers());
        if (mac >= 0) changed = Record(s.macDown, mac, press);
      }
      if (changed) Changed();
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
      s.modifiers = static_cast<QInputEvent*>(event)->modifiers();
      break;
    // A drop reports the modifiers held with it, also when it comes from
    // another program that has the keyboard.
    case QEvent::DragMove:
    case QEvent::Drop:
      s.modifiers = static_cast<QDropEvent*>(event)->modifiers();
      break;
    case QEvent::ApplicationDeactivate:
      Keyboard::ReleaseAll();
      break;
    case QEvent::WindowBlocked:
      // A modal window has opened (a menu shortcut's dialog, say): the
      // window system drops the releases of the keys held now, since they
      // are addressed to the blocked window, so the keys count as released.
      Keyboard::ReleaseAll();
      break;
    case QEvent::ApplicationStateChange:
      if (QGuiApplication::applicationState() != Qt::ApplicationActive) Keyboard::ReleaseAll();
      break;
    case QEvent::FocusOut:
      // Focus that leaves for another program, not for another of our
      // windows or controls.
      if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason &&
          !QApplication::activeWindow())
        Keyboard::ReleaseAll();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace fw
