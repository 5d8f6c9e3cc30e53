// makewindowdesign: reads the main window's design files and writes them as
// the constant tables of src/window/DesignData.h.
//
//   makewindowdesign <design folder> <output .cpp>
//
// A fault in a design file is one line "file:line: message" on stderr and
// exit status 1; the output is then left as it was.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "DesignFiles.h"

namespace {

using windowdesign::Control;
using windowdesign::Value;

// A C++ string literal of UTF-8 text, cut into pieces of about 100 bytes
// (between characters) so that long texts stay readable.
std::string Literal(const std::string& s) {
  std::string out = "\"";
  size_t piece = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so a break waits until the next
    // character starts and a piece can run slightly past 100. The compiler joins the adjacent
    // literals again.
    if (piece >= 100 && (c & 0xC0) != 0x80) {
      out += "\"\n    \"";
      piece = 0;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '?': out += "\\?"; break;  // no trigraph can form
      default:
        if (c < 0x20 || c == 0x7F) {
          char oct[8];
          // Always three octal digits, the most such an escape can take: byte 1 followed by the
          // digit 7 becomes \0017 and reads back as those two characters. A hexadecimal escape
          // would swallow the digit.
          std::snprintf(oct, sizeof oct, "\\%03o", c);
          out += oct;
        } else {
          out += char(c);
        }
    }
    // Counts bytes of the text, not the longer escaped form written out.
    ++piece;
  }
  return out + "\"";
}

// Seventeen significant digits are enough to read the same double back; 0.1 comes out as
// 0.10000000000000001.
std::string Real(double d) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", d);
  return buf;
}

// The words are pasted after "ValueKind::" in the generated source, so they must match the
// enumerators there.
const char* KindName(Value::Kind k) {
  switch (k) {
    case Value::Kind::Boolean: return "Boolean";
    case Value::Kind::Integer: return "Integer";
    case Value::Kind::Real: return "Real";
    case Value::Kind::Colour: return "Colour";
    case Value::Kind::Text: return "Text";
  }
  return "Integer";
}

std::string Index(int32_t index) {
  return index == windowdesign::kNoIndex ? "INT32_MIN" : std::to_string(index);
}

// Writes in two passes: first the arrays of each control, then kControls, which points at them and
// so must come later. Both passes number a control n + 1, which ties the array names to their
// rows.
std::string Table(const std::vector<Control>& controls) {
  std::ostringstream o;
  o << "// Written by tools/windowdesign from src/window/design/ at build time.\n"
       "// Edit the design files, not this.\n"
       "#include <climits>\n\n"
       "#include \"window/DesignData.h\"\n\n"
       "namespace designdata {\n\nnamespace {\n\n";
  for (size_t n = 0; n < controls.size(); ++n) {
    const Control& c = controls[n];
    o << "// " << n + 1 << " " << c.name << (c.index == windowdesign::kNoIndex ? "" : "(" + std::to_string(c.index) + ")")
      << ", " << c.file << ":" << c.line << "\n";
    // An array is written only when it has elements, as standard C++ has no empty arrays. The row
    // in kControls then holds nullptr and a count of 0.
    if (!c.pictures.empty()) {
      o << "const Picture kPictures" << n + 1 << "[] = {\n";
      for (const auto& p : c.pictures) o << "    {" << Literal(p.property) << ", " << Literal(p.file) << "},\n";
      o << "};\n";
    }
    if (!c.entries.empty()) {
      o << "const Entry kEntries" << n + 1 << "[] = {\n";
      for (const auto& e : c.entries) {
        const Value& v = e.value;
        o << "    {" << Literal(e.key) << ", ValueKind::" << KindName(v.kind) << ", ";
        if (v.kind == Value::Kind::Integer && v.integer == windowdesign::kNoIndex) o << "INT32_MIN";
        else o << v.integer << "LL";
        o << ", " << Real(v.real) << ", ";
        // The size is that of the text itself in bytes, before escaping: a"b counts 3. Other kinds
        // get a null text, with their value in the number fields.
        if (v.kind == Value::Kind::Text) o << Literal(v.text) << ", " << v.text.size();
        else o << "nullptr, 0";
        o << "},\n";
      }
      o << "};\n";
    }
    if (!c.bindings.empty()) {
      o << "const Binding kBindings" << n + 1 << "[] = {\n";
      for (const auto& b : c.bindings) o << "    {" << Literal(b.event) << ", " << Literal(b.handler) << "},\n";
      o << "};\n";
    }
  }
  o << "\n}  // namespace\n\nconst Control kControls[] = {\n";
  for (size_t n = 0; n < controls.size(); ++n) {
    const Control& c = controls[n];
    const std::string k = std::to_string(n + 1);
    o << "    {" << c.step << ", " << Literal(c.name) << ", " << Index(c.index) << ", " << Literal(c.kind) << ", "
      << (c.pictures.empty() ? "nullptr" : "kPictures" + k) << ", " << c.pictures.size() << ", "
      << (c.entries.empty() ? "nullptr" : "kEntries" + k) << ", " << c.entries.size() << ", "
      << (c.bindings.empty() ? "nullptr" : "kBindings" + k) << ", " << c.bindings.size() << ", "
      << Literal(c.file) << ", " << c.line << "},\n";
  }
  o << "};\n\nconst int kControlCount = " << controls.size() << ";\n\n}  // namespace designdata\n";
  return o.str();
}

}  // namespace

// Exits with 2 for wrong arguments, 1 for a design fault or a failed write, and 0 on success.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: makewindowdesign <design folder> <output .cpp>\n";
    return 2;
  }
  std::string table;
  try {
    // The whole table is built in memory before any file is opened, so a design fault cannot touch
    // the output.
    table = Table(windowdesign::ReadDesign(argv[1]));
  } catch (const windowdesign::DesignError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  const std::filesystem::path out(argv[2]);
  // The new text goes to a neighbour of the output first, so a write that fails is met while the
  // old output still stands.
  const std::filesystem::path part = out.string() + ".part";
  {
    // Binary mode keeps the line ends as \n on every platform.
    std::ofstream f(part, std::ios::binary | std::ios::trunc);
    f << table;
    if (!f) {
      std::cerr << part.string() << ": cannot be written\n";
      return 1;
    }
  }
  // The stream was closed at the end of the block above, so its buffer has been handed over before
  // the file takes its final name and replaces the old output.
  std::filesystem::rename(part, out);
  return 0;
}
