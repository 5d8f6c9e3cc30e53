// The main window's design as the build reads it from src/window/design/:
// plain constant tables, written by tools/windowdesign into the build folder
// (WindowDesignData.cpp). The program reads them through Design.h, which
// turns them into the designs that the creation loop and the control sets
// use.
#pragma once

#include <cstdint>

namespace designdata {

enum class ValueKind : uint8_t { Boolean, Integer, Real, Colour, Text };

// One design entry as written: a Boolean is 0 or 1 in `integer`, a colour
// 0xRRGGBB; a text is UTF-8 of `length` bytes.
struct Entry {
  const char* key;
  ValueKind kind;
  int64_t integer;
  double real;
  const char* text;
  int32_t length;
};

// A picture given to the control before its design entries: the property
// ("Backdrop" on a canvas, "Icon" on a bevel button) and the picture's file.
struct Picture {
  const char* property;
  const char* file;
};

// An event bound after the design entries, to the handler of this name.
struct Binding {
  const char* event;
  const char* handler;
};

struct Control {
  int step;          // N of CreateControlsN, whose file holds the control
  const char* name;  // "ST"
  int32_t index;     // INT32_MIN for a single control
  const char* kind;  // "Label", "Canvas", "NoteCV", …
  const Picture* pictures;
  int pictureCount;
  const Entry* entries;
  int entryCount;
  const Binding* bindings;
  int bindingCount;
  const char* file;  // the design file and line of the control, for messages
  int line;
};

// Every control in creation order.
extern const Control kControls[];
extern const int kControlCount;

}  // namespace designdata
