#include "keyboard/KeyMap.h"

#include <cstddef>

namespace keyboard {

std::array<int32_t, 5> KeyTableFor(int32_t keyboardFlag) {
  // F2 is the key left of A in both layouts. The JIS keyboards the layouts
  // were drawn for have Control there; PC keyboards have Caps Lock there
  // whatever their layout, so F2 is read from Caps Lock (57) in both, and
  // Control stays free for the menu shortcuts.
  if (keyboardFlag == 0) return {53, 36, 57, 94, 56};  // JIS: Escape, Return, left of A, underscore, Shift
  return {50, 42, 57, 56, 94};                          // US: grave, backslash, Caps Lock, Shift, underscore
}

namespace {

// code, layout entry, note, flag; in poll order.
const std::array<KeyRow, kKeyMapRows> kRows = {{
    {6, -1, 53, 1},  // 1 Z F3
    {7, -1, 55, 2},  // 2 X G3
    {8, -1, 57, 3},  // 3 C A3
    {9, -1, 59, 4},  // 4 V B3
    {11, -1, 60, 5},  // 5 B C4
    {45, -1, 62, 6},  // 6 N D4
    {46, -1, 64, 7},  // 7 M E4
    {43, -1, 65, 8},  // 8 comma F4
    {47, -1, 67, 9},  // 9 period G4
    {44, -1, 69, 10},  // 10 slash A4
    {-1, 3, 71, 11},  // 11 layout key B4
    {-1, 4, 72, 12},  // 12 layout key C5
    {-1, 2, 41, 25},  // 13 layout key F2
    {1, -1, 54, 14},  // 14 S F#3
    {2, -1, 56, 15},  // 15 D G#3
    {3, -1, 58, 16},  // 16 F A#3
    {4, -1, 61, 18},  // 17 H C#4
    {38, -1, 63, 19},  // 18 J D#4
    {37, -1, 66, 21},  // 19 L F#4
    {41, -1, 68, 22},  // 20 semicolon G#4
    {39, -1, 70, 23},  // 21 quote (JIS: colon) A#4
    {48, -1, 43, 26},  // 22 Tab G2
    {12, -1, 45, 27},  // 23 Q A2
    {13, -1, 47, 28},  // 24 W B2
    {14, -1, 48, 29},  // 25 E C3
    {15, -1, 50, 30},  // 26 R D3
    {17, -1, 52, 31},  // 27 T E3
    {16, -1, 72, 32},  // 28 Y C5
    {32, -1, 74, 33},  // 29 U D5
    {34, -1, 76, 34},  // 30 I E5
    {31, -1, 77, 35},  // 31 O F5
    {35, -1, 79, 36},  // 32 P G5
    {33, -1, 81, 37},  // 33 left bracket (JIS: at sign) A5
    {30, -1, 83, 38},  // 34 right bracket (JIS: left bracket) B5
    {-1, 1, 84, 39},  // 35 layout key C6
    {-1, 0, 42, 40},  // 36 layout key F#2
    {18, -1, 44, 41},  // 37 1 G#2
    {19, -1, 46, 42},  // 38 2 A#2
    {21, -1, 49, 44},  // 39 4 C#3
    {23, -1, 51, 45},  // 40 5 D#3
    {26, -1, 73, 48},  // 41 7 C#5
    {28, -1, 75, 49},  // 42 8 D#5
    {29, -1, 78, 51},  // 43 0 F#5
    {27, -1, 80, 52},  // 44 minus G#5
    {24, -1, 82, 53},  // 45 equals (JIS: caret) A#5
}};

}  // namespace

const std::array<KeyRow, kKeyMapRows>& KeyMap() { return kRows; }

int32_t RowKeyCode(const KeyRow& row, const std::vector<int32_t>& layoutKeys) {
  if (row.layoutEntry < 0) return row.code;
  if (std::size_t(row.layoutEntry) >= layoutKeys.size()) return -1;
  return layoutKeys[std::size_t(row.layoutEntry)];
}

bool IsPianoKeyCode(int32_t code, const std::vector<int32_t>& layoutKeys) {
  if (code < 0) return false;
  for (const KeyRow& r : kRows)
    if (RowKeyCode(r, layoutKeys) == code) return true;
  return false;
}

bool IsPianoPlaying(int32_t code, bool control, bool option, bool command,
                    const std::vector<int32_t>& layoutKeys) {
  if (option || command) return false;
  if (control && !IsPianoKeyCode(kControlKeyCode, layoutKeys)) return false;
  return IsPianoKeyCode(code, layoutKeys);
}

}  // namespace keyboard
