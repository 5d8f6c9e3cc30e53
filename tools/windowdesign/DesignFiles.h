// Reading the main window's design files: the controls of each creation
// step (CreateControls<N>.design) and the chord progressions
// (progressions.txt). The format is described in src/window/design/README.md.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace windowdesign {

// A fault in a design file, with "file:line: " before the message.
class DesignError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Value {
  enum class Kind { Boolean, Integer, Real, Colour, Text };
  Kind kind = Kind::Integer;
  int64_t integer = 0;  // Boolean 0 or 1, Integer, Colour 0xRRGGBB
  double real = 0;
  std::string text;  // UTF-8
};

struct Entry {
  std::string key;
  Value value;
  int line = 0;
};

struct Picture {
  std::string property;  // "Backdrop", "Icon"
  std::string file;      // a file of the picture catalogue: "n0.png"
  int line = 0;
};

struct Binding {
  std::string event;    // "Action"
  std::string handler;  // "RBT_Action"
  int line = 0;
};

constexpr int32_t kNoIndex = INT32_MIN;

struct Control {
  int step = 0;       // the creation step: N of CreateControls<N>.design
  std::string file;   // "CreateControls0.design"
  int line = 0;       // of the control line
  std::string name;   // "ST"
  int32_t index = kNoIndex;
  std::string kind;   // "Label"
  std::vector<Picture> pictures;
  std::vector<Entry> entries;  // in record order
  std::vector<Binding> bindings;  // in binding order
};

// The chord progressions of CordData(k): entry k holds its progressions.
std::vector<std::vector<std::string>> ReadProgressions(const std::string& path);

// Every control of the design folder, in creation order: the files
// CreateControls0.design, CreateControls1.design, … up to the first number
// that has no file. Throws DesignError.
std::vector<Control> ReadDesign(const std::string& folder);

}  // namespace windowdesign
