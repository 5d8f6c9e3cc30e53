// The computer-keyboard piano's key map and the keys that it plays.
//
// 45 keys play the 44 notes from F2 (41) to C6 (84); C5 has two keys. Each
// row names its key by Mac virtual key code, or, for the five keys whose
// place differs between the JIS and the US layout, by the entry of the
// window's layout key table `key` that holds the code. Each row keeps its
// own state in one entry of the window's `flag`.
//
// Values in, values out: nothing here touches a window.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace keyboard {

// The layout key table: the hardware key codes of the five piano keys whose
// place differs between the layouts, by the preferences' keyboardFlag (0 the
// JIS layout, any other value the US layout). The window keeps it in its
// `key` entries 0 to 4, which the rows' layout entries name.
std::array<int32_t, 5> KeyTableFor(int32_t keyboardFlag);

struct KeyRow {
  int32_t code;         // Mac virtual key code, -1 for a layout key
  int32_t layoutEntry;  // entry of the layout key table, -1 for a fixed key
  int32_t note;         // the note it plays
  int32_t flag;         // its entry of the window's flag
};

constexpr int kKeyMapRows = 45;
// The rows in the order in which one poll visits them.
const std::array<KeyRow, kKeyMapRows>& KeyMap();

// The velocity of every note the computer keyboard plays.
constexpr int32_t kKeyboardVelocity = 90;

// The key code of a row with the layout key table in force (a layout entry
// outside the table reads as code -1, which no key has).
int32_t RowKeyCode(const KeyRow& row, const std::vector<int32_t>& layoutKeys);

// Whether a key code plays a note with the layout key table in force.
bool IsPianoKeyCode(int32_t code, const std::vector<int32_t>& layoutKeys);

// The Mac key code of the Control key.
constexpr int32_t kControlKeyCode = 59;

// Whether a key press is piano playing rather than a command, for the keys
// that menus and focus must leave alone while the poller runs: the key is
// a piano key and every modifier held with it is a piano key too. Control
// is one only where a layout key table names it (the tables of both
// layouts read F2 from Caps Lock, so Control + a key is always a
// command); Option and Command never are.
bool IsPianoPlaying(int32_t code, bool control, bool option, bool command,
                    const std::vector<int32_t>& layoutKeys);

}  // namespace keyboard
