/*
 * Turns the text files of a design folder into a checked list of Control records. ReadDesign loads
 * the progressions first, since texts in the design may quote them, then runs one Reader per step
 * file, each appending to the same vector. Within a file, Reader::Read goes line by line and hands
 * control lines to ParseHeader and the right-hand sides of entries to ParseValue, which expands
 * texts through ParseText and LongText. Check runs last, over the controls of all steps together.
 * The first fault throws a DesignError and ends the reading, so callers get a complete list or
 * none.
 */
#include "DesignFiles.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "PiHexDigits.h"

namespace windowdesign {

namespace {

// The most digits of pi a text may ask for.
constexpr int kMostPiDigits = 1 << 20;

// Accepts both LF and CRLF endings: the file is opened in binary and a trailing carriage return is
// dropped. Empty lines are kept, so that index n is always line n + 1 in the messages.
std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DesignError(path + ": cannot be read");
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Strips blanks and tabs only. In a string made of nothing else, a runs up to b and the result is
// empty.
std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
  return s.substr(a, b - a);
}

// Letters, digits and underscores, not starting with a digit; an empty string fails. The casts
// matter because the cctype functions are undefined for negative char values, which UTF-8 bytes
// can be.
bool IsIdentifier(const std::string& s) {
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

// Reads a whole decimal integer; false when s is not one or is out of range.
bool ParseInteger(const std::string& s, int64_t& out) {
  // For an empty s, s[0] is the terminating null character, so i stays 0 and equals the size. The
  // next line thus rejects an empty string as well as a lone sign.
  size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (i == s.size()) return false;
  for (size_t j = i; j < s.size(); ++j)
    if (!std::isdigit(static_cast<unsigned char>(s[j]))) return false;
  // strtoll sets errno only on a fault and never clears it, so an old ERANGE would otherwise
  // reject a good number.
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno == ERANGE || *end) return false;
  out = v;
  return true;
}

// Parses one design file. It holds progressions by reference, so the caller's list must outlive
// it.
class Reader {
 public:
  Reader(std::string file, const std::vector<std::vector<std::string>>& progressions)
      : file_(std::move(file)), progressions_(progressions) {}

  [[noreturn]] void Fail(int line, const std::string& message) const {
    throw DesignError(file_ + ":" + std::to_string(line) + ": " + message);
  }

  // Recognises the kind by the look of the text, from the fixed words through the leading
  // character to the numbers. The key matters only for messages and for "none". Each branch
  // returns or ends in Fail, which throws.
  Value ParseValue(const std::string& key, const std::string& s, int line) {
    Value v;
    if (s.empty()) Fail(line, key + " has no value");
    if (s == "true" || s == "false") {
      v.kind = Value::Kind::Boolean;
      v.integer = s == "true" ? 1 : 0;
      return v;
    }
    if (s == "none") {
      if (key != "Index") Fail(line, "none is the index of a single control and stands only after Index");
      v.kind = Value::Kind::Integer;
      // Stored as the same number a single control has in Control::index, so Check can compare the
      // two directly.
      v.integer = kNoIndex;
      return v;
    }
    if (s[0] == '#') {
      if (s.size() != 7) Fail(line, "a colour is written #RRGGBB: " + s);
      for (size_t i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) Fail(line, "a colour is written #RRGGBB: " + s);
      v.kind = Value::Kind::Colour;
      // The digits after the # are read as one number: #FF8000 gives 0xFF8000, which is 16744448.
      v.integer = std::strtoll(s.c_str() + 1, nullptr, 16);
      return v;
    }
    if (s[0] == '"' || s[0] == '@') {
      v.kind = Value::Kind::Text;
      v.text = ParseText(s, line);
      return v;
    }
    int64_t n = 0;
    if (ParseInteger(s, n)) {
      // The range joins signed and unsigned 32-bit numbers: -1 and 4294967295 both pass and stay
      // distinct in the 64-bit field, while 4294967296 fails.
      if (n < int64_t(INT32_MIN) || n > int64_t(UINT32_MAX)) Fail(line, "the number " + s + " does not fit 4 bytes");
      v.kind = Value::Kind::Integer;
      v.integer = n;
      return v;
    }
    // A real needs a point, so 1e5 is refused while 1.5 and 1.0e5 are taken.
    if (s.find('.') != std::string::npos) {
      char* end = nullptr;
      errno = 0;
      const double d = std::strtod(s.c_str(), &end);
      // strtod also accepts hexadecimal floats; this character set shuts them out. The test of the
      // last character below refuses "2." as well.
      const bool digitsOnly = s.find_first_not_of("+-0123456789.eE") == std::string::npos;
      if (!*end && errno == 0 && digitsOnly && std::isdigit(static_cast<unsigned char>(s.back()))) {
        v.kind = Value::Kind::Real;
        v.real = d;
        return v;
      }
    }
    Fail(line, "not a value: " + s + " (write true or false, a number, #RRGGBB, or a text in double quotes)");
  }

  // A text: quoted parts and long texts (@pi-hex(N), @progressions(k)),
  // separated by blanks, joined together.
  std::string ParseText(const std::string& s, int line) {
    std::string out;
    size_t i = 0;
    while (i < s.size()) {
      if (s[i] == ' ' || s[i] == '\t') {
        ++i;
        continue;
      }
      if (s[i] == '"') {
        ++i;
        bool closed = false;
        // Runs to the next unescaped quote. Parts join with nothing between them, so "ab" "cd"
        // yields abcd; a blank that is wanted must stand inside the quotes.
        while (i < s.size()) {
          const char c = s[i++];
          if (c == '"') {
            closed = true;
            break;
          }
          if (c != '\\') {
            out += c;
            continue;
          }
          // A backslash at the very end leaves closed false, so it is reported as a missing
          // closing quote.
          if (i >= s.size()) break;
          const char e = s[i++];
          switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case 'r': out += '\r'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            default: Fail(line, std::string("unknown escape \\") + e + " (known: \\\" \\\\ \\r \\n \\t)");
          }
        }
        if (!closed) Fail(line, "a text without its closing quote");
        continue;
      }
      if (s[i] == '@') {
        const size_t open = s.find('(', i);
        const size_t close = s.find(')', i);
        if (open == std::string::npos || close == std::string::npos || close < open)
          Fail(line, "a long text is written @pi-hex(N) or @progressions(k)");
        const std::string name = s.substr(i + 1, open - i - 1);
        int64_t arg = 0;
        if (!ParseInteger(s.substr(open + 1, close - open - 1), arg)) Fail(line, "@" + name + " needs a number");
        out += LongText(name, arg, line);
        // Continues after the bracket, so further quoted parts or long texts may follow on the
        // same line.
        i = close + 1;
        continue;
      }
      Fail(line, "a text is made of \"quoted parts\" and @long texts, not: " + s.substr(i));
    }
    return out;
  }

  std::string LongText(const std::string& name, int64_t arg, int line) {
    if (name == "pi-hex") {
      if (arg < 1 || arg > kMostPiDigits) Fail(line, "@pi-hex takes 1 to " + std::to_string(kMostPiDigits) + " digits");
      // The digits are computed once per count and kept for the life of this Reader. The range
      // check above makes the cast to int lossless.
      auto it = pi_.find(int(arg));
      if (it == pi_.end()) it = pi_.emplace(int(arg), PiHexDigits(int(arg))).first;
      return it->second;
    }
    if (name == "progressions") {
      if (arg < 0 || arg >= int64_t(progressions_.size()))
        Fail(line, "progressions.txt has no section [" + std::to_string(arg) + "]");
      std::string out;
      // Commas go only between progressions: A and B give "A,B", and a section without lines gives
      // an empty text.
      for (const std::string& p : progressions_[size_t(arg)]) out += (out.empty() ? "" : ",") + p;
      return out;
    }
    Fail(line, "no long text @" + name + " (known: @pi-hex(N), @progressions(k))");
  }

  // "ST(17) : Label" or "NPP : PagePanel"
  void ParseHeader(const std::string& rest, int line, Control& c) {
    // Splits at the first colon. Without brackets c.index keeps its default kNoIndex, which marks
    // a single control.
    const size_t colon = rest.find(':');
    if (colon == std::string::npos) Fail(line, "a control is written: control Name(index) : Kind");
    std::string id = Trim(rest.substr(0, colon));
    c.kind = Trim(rest.substr(colon + 1));
    if (!IsIdentifier(c.kind)) Fail(line, "not a kind of control: " + c.kind);
    const size_t paren = id.find('(');
    if (paren != std::string::npos) {
      if (id.back() != ')') Fail(line, "a member's index is written Name(index): " + id);
      int64_t index = 0;
      // For "ST(17)" the bracket is at 2 and the size is 6, so two characters are taken from
      // position 3: "17". Empty brackets leave an empty string, which ParseInteger refuses.
      if (!ParseInteger(id.substr(paren + 1, id.size() - paren - 2), index) || index < 0 || index > INT32_MAX)
        Fail(line, "a member's index is a number from 0: " + id);
      c.index = int32_t(index);
      id = id.substr(0, paren);
    }
    if (!IsIdentifier(id)) Fail(line, "not a control name: " + id);
    c.name = id;
  }

  // Each line belongs to the latest control line above it. Within a control the order is fixed:
  // pictures, then entries, then bindings. Controls are appended to out, so those of earlier steps
  // stay in front.
  void Read(int step, std::vector<Control>& out) {
    const std::vector<std::string> lines = ReadLines(file_);
    // The full path was needed to open the file; from here on the bare name serves the messages
    // and Control::file. A Reader therefore reads once, as a second call would look for that bare
    // name in the current directory.
    file_ = std::filesystem::path(file_).filename().string();
    // Points at the last element of out. Appending may move the elements, so it is set anew right
    // after each emplace_back.
    Control* c = nullptr;
    std::set<std::string> keys, events;
    for (size_t n = 0; n < lines.size(); ++n) {
      const int line = int(n) + 1;
      const std::string s = Trim(lines[n]);
      if (s.empty() || s[0] == '#') continue;
      if (s.rfind("control ", 0) == 0) {
        out.emplace_back();
        c = &out.back();
        c->step = step;
        c->file = file_;
        c->line = line;
        ParseHeader(s.substr(8), line, *c);
        // Duplicates are judged per control, so the next one may use the same keys and events
        // again.
        keys.clear();
        events.clear();
        continue;
      }
      if (!c) Fail(line, "a design entry before the first control line");
      if (s.rfind("picture ", 0) == 0) {
        const size_t eq = s.find('=');
        if (eq == std::string::npos) Fail(line, "a picture is written: picture Property = file.png");
        // "picture Icon = n0.png" has its = at 13, so five characters from 8 are cut and trimmed
        // to "Icon".
        Picture p{Trim(s.substr(8, eq - 8)), Trim(s.substr(eq + 1)), line};
        if (p.property != "Backdrop" && p.property != "Icon") Fail(line, "a picture goes to Backdrop or Icon, not " + p.property);
        if (p.file.empty() || p.file.find_first_of(" \t\"/") != std::string::npos)
          Fail(line, "a picture is named by its file of the catalogue: " + p.file);
        if (!c->entries.empty() || !c->bindings.empty()) Fail(line, "pictures come before the design entries");
        c->pictures.push_back(p);
        continue;
      }
      if (s.rfind("on ", 0) == 0) {
        const size_t arrow = s.find("->");
        if (arrow == std::string::npos) Fail(line, "a binding is written: on Event -> Handler");
        Binding b{Trim(s.substr(3, arrow - 3)), Trim(s.substr(arrow + 2)), line};
        if (!IsIdentifier(b.event) || !IsIdentifier(b.handler)) Fail(line, "a binding is written: on Event -> Handler");
        if (!events.insert(b.event).second) Fail(line, c->name + " binds " + b.event + " twice");
        c->bindings.push_back(b);
        continue;
      }
      // Only the first = splits the line, so a text value may contain others.
      const size_t eq = s.find('=');
      if (eq == std::string::npos) Fail(line, "neither a control, a picture, a binding nor Key = value: " + s);
      Entry e;
      e.key = Trim(s.substr(0, eq));
      e.line = line;
      if (!IsIdentifier(e.key)) Fail(line, "not a property name: " + e.key);
      if (!keys.insert(e.key).second) Fail(line, e.key + " stands twice in " + c->name);
      if (!c->bindings.empty()) Fail(line, "design entries come before the bindings");
      e.value = ParseValue(e.key, Trim(s.substr(eq + 1)), line);
      c->entries.push_back(std::move(e));
    }
  }

 private:
  std::string file_;
  const std::vector<std::vector<std::string>>& progressions_;
  // Digits of pi already computed, by count.
  std::map<int, std::string> pi_;
};

// Whole-design checks: one control per name and index, one kind per set,
// and Name and Index entries that agree with the control line.
void Check(const std::vector<Control>& controls) {
  std::map<std::pair<std::string, int32_t>, const Control*> seen;
  std::map<std::string, const Control*> setKind;
  for (const Control& c : controls) {
    // Unlike Reader::Fail this names the file of the control at hand, since the list mixes
    // controls from several files.
    auto fail = [&](int line, const std::string& m) {
      throw DesignError(c.file + ":" + std::to_string(line) + ": " + m);
    };
    const std::string label = c.index == kNoIndex ? c.name : c.name + "(" + std::to_string(c.index) + ")";
    // emplace leaves an existing element alone, so on a clash it still points to the earlier
    // control, whose place the message gives.
    auto [it, fresh] = seen.emplace(std::make_pair(c.name, c.index), &c);
    if (!fresh) fail(c.line, label + " is already made at " + it->second->file + ":" + std::to_string(it->second->line));
    // A name is either one single control or one set.
    auto other = seen.lower_bound({c.name, INT32_MIN});
    // Keys sort by name, then index, and INT32_MIN is the lowest index, so the walk starts at the
    // first control of this name. With a single ST in the map, ST(0) disagrees on kNoIndex and
    // fails. The control itself is already in the map and agrees with itself.
    for (; other != seen.end() && other->first.first == c.name; ++other)
      if ((other->first.second == kNoIndex) != (c.index == kNoIndex))
        fail(c.line, c.name + " names both a single control and a set");
    if (c.index != kNoIndex) {
      // The first member met fixes the kind for the whole set, even when later members come from
      // another step's file.
      auto [k, first] = setKind.emplace(c.name, &c);
      if (!first && k->second->kind != c.kind)
        fail(c.line, label + " is a " + c.kind + ", but the set " + c.name + " holds " + k->second->kind + "s");
    }
    // Both entries are optional; they are compared only where a control has them.
    for (const Entry& e : c.entries) {
      if (e.key == "Name" && (e.value.kind != Value::Kind::Text || e.value.text != c.name))
        fail(e.line, "Name must be \"" + c.name + "\", the name on the control line");
      if (e.key == "Index" && (e.value.kind != Value::Kind::Integer || e.value.integer != c.index))
        fail(e.line, std::string("Index must be ") + (c.index == kNoIndex ? "none" : std::to_string(c.index)) +
                         ", the index on the control line");
    }
  }
}

}  // namespace

std::vector<std::vector<std::string>> ReadProgressions(const std::string& path) {
  const std::vector<std::string> lines = ReadLines(path);
  const std::string file = std::filesystem::path(path).filename().string();
  std::vector<std::vector<std::string>> out;
  for (size_t n = 0; n < lines.size(); ++n) {
    // The untrimmed line is what gets stored, so blanks around a progression survive; the trimmed
    // copy only decides what sort of line it is.
    const std::string& s = lines[n];
    const std::string t = Trim(s);
    if (t.empty() || t[0] == '#') continue;
    if (t[0] == '[') {
      int64_t k = -1;
      // The closing bracket is tested first, so a lone "[" never reaches the size minus 2, which
      // would wrap. The number must equal the count of sections so far: [2] is accepted only after
      // [0] and [1].
      if (t.back() != ']' || !ParseInteger(t.substr(1, t.size() - 2), k) || k != int64_t(out.size()))
        throw DesignError(file + ":" + std::to_string(n + 1) + ": the sections are [0], [1], … in order");
      out.emplace_back();
      continue;
    }
    if (out.empty()) throw DesignError(file + ":" + std::to_string(n + 1) + ": a progression before [0]");
    // LongText joins the progressions with commas, so one inside a line would look like two
    // progressions.
    if (s.find(',') != std::string::npos)
      throw DesignError(file + ":" + std::to_string(n + 1) + ": one progression per line, without commas");
    out.back().push_back(s);
  }
  return out;
}

std::vector<Control> ReadDesign(const std::string& folder) {
  const auto progressions = ReadProgressions(folder + "/progressions.txt");
  std::vector<Control> controls;
  int step = 0;
  // Stops at the first missing number: with files 0, 1 and 3 only 0 and 1 are read. step then
  // equals the count of files read.
  for (;; ++step) {
    const std::string path = folder + "/CreateControls" + std::to_string(step) + ".design";
    if (!std::filesystem::exists(path)) break;
    Reader(path, progressions).Read(step, controls);
  }
  if (step == 0) throw DesignError(folder + ": no CreateControls0.design");
  // Has to wait for the last file, because a name, index or kind can clash across steps.
  Check(controls);
  return controls;
}

}  // namespace windowdesign
