/*
 * Converts between canvas positions, staff rows and note numbers, and picks the pictures drawn
 * there. Raw positions are snapped to the grid first, since the bar-line table matches exact slots
 * and the collision test exact positions. Going from row to pitch reads a table of white keys and
 * adds the accidental and key-signature offsets; going back uses a formula with 21 px per octave.
 * Glyphs are chosen by the duration code's value, which indexes one of three getter tables.
 */
#include "notes/StaffCoords.h"

#include <array>
#include <set>

#include "app/Pictures.h"
#include "framework/Text.h"
#include "notes/NoteToken.h"
#include "notes/PitchClass.h"

namespace notes {
namespace {

// The row table (the natural note of each staff row, top to bottom) and
// the bar-line zones (a Left and where it moves to); their tests check
// their counts and entries.
const char kWhiteKeyRows[] = "108,107,105,103,101,100,98,96,95,93,91,89,88,86,84,83,81,79,77,76,74,72,71,69,67,65,64,62,60,59,57,55,53,52,50,48,47,45,43,41,40,38,36,35,33,31,29,28,26,24,23,21";
const int32_t kBarLineZone[10][2] = {{248, 240}, {256, 264}, {392, 384}, {400, 408}, {536, 528}, {544, 552}, {680, 672}, {688, 696}, {824, 816}, {832, 840}};

using Getter = fw::PictureRef (*)();

// Position h must hold the picture of code h, because GlyphPicture indexes by code value. The
// entries are functions, so a picture is asked for only when its code is used.
const std::array<Getter, 16> kNGlyphs = {
    Picturen0, Picturen1, Picturen2, Picturen3, Picturen4, Picturen5, Picturen6, Picturen7,
    Picturen8, Picturen9, PicturenA, PicturenB, PicturenC, PicturenD, PicturenE, PicturenF};
const std::array<Getter, 16> kUGlyphs = {
    Pictureu0, Pictureu1, Pictureu2, Pictureu3, Pictureu4, Pictureu5, Pictureu6, Pictureu7,
    Pictureu8, Pictureu9, PictureuA, PictureuB, PictureuC, PictureuD, PictureuE, PictureuF};
const std::array<Getter, 16> kRestGlyphs = {
    Picturer0, Picturer1, Picturer2, Picturer3, Picturer4, Picturer5, Picturer6, Picturer7,
    Picturer8, Picturer9, PicturerA, PicturerB, PicturerC, PicturerD, PicturerE, PicturerF};

// Pitch classes in the order that key signatures take them.
constexpr std::array<int32_t, 7> kSharpOrder = {5, 0, 7, 2, 9, 4, 11};  // F C G D A E B
// The sharp order reversed; KeySignatureOffset takes as many entries from the front as the key has
// accidentals.
constexpr std::array<int32_t, 7> kFlatOrder = {11, 4, 9, 2, 7, 0, 5};   // B E A D G C F

// Row of each pitch class in the octave of C4 (a black key on the white key below).
constexpr std::array<int32_t, 12> kLineBase = {144, 144, 141, 141, 138, 135,
                                               135, 132, 132, 129, 129, 126};

// C++ division truncates toward zero; this rounds down, so note -1 falls in octave -1 rather than
// 0 and agrees with PitchClass.
int32_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return int32_t(q);
}

}  // namespace

int32_t SnapLeft(int32_t left) {
  // 123 / 8 = 15.375 gives 120, while the half 124 / 8 = 15.5 goes up to 128.
  return fw::ToInt32(fw::Round(left / double(kGridX)) * kGridX);
}

int32_t SnapTop(int32_t top) {
  return fw::ToInt32(fw::Round(top / double(kGridY)) * kGridY);
}

// Only exact slots match, so left must already be snapped: 250 passes unchanged. No target is
// itself an entry, so a second call changes nothing.
int32_t AvoidBarLine(int32_t left) {
  for (const auto& e : kBarLineZone)
    if (left == e[0]) return e[1];
  return left;
}

int32_t ClampPage(int32_t left) {
  if (left < kFirstSlot) return kFirstSlot;
  for (const auto& e : kBarLineZone)
    if (left == e[0]) return e[1];
  if (left > kLastSlot) return kLastSlot;
  return left;
}

int32_t ClampRow(int32_t top) {
  if (top < kTopRow) return kTopRow;
  if (top > kBottomRow) return kBottomRow;
  return top;
}

// Needs the snapped Top: a raw 146 counts as upper, yet it snaps to 147, which is lower.
int32_t RestHeight(int32_t snappedTop) {
  return snappedTop < 147 ? kRestUpper : kRestLower;
}

ShiftResult CollisionShift(int32_t left, int32_t top, int32_t step, PastLowest past,
                           const std::vector<Place>& others) {
  // Only notes in the same column can collide, so their rows are gathered once and the walk tests
  // this set.
  std::set<int32_t> taken;
  for (const Place& p : others)
    if (p.left == left) taken.insert(p.top);
  std::set<int32_t> tried;
  int32_t cur = top;
  while (taken.count(cur)) {
    tried.insert(cur);
    // Computed in 64 bits so a step near the int32_t limits cannot overflow; the range test below
    // comes before the narrowing cast. With step 6 and rows 144 and 150 taken, the walk ends free
    // at 156.
    int64_t next = int64_t(cur) + step;
    if (next > kBottomRow) {
      // Holding at 213 when 213 is taken leads straight back to a tried row and ends the walk.
      // Wrapping goes on through 171, 177 and so forth until a free row or a repeat.
      if (past == PastLowest::Hold) next = kBottomRow;
      else if (past == PastLowest::Wrap) next = kWrapRow;
    }
    // Every row the walk can still reach is taken: stay on the last one tried.
    if (next > INT32_MAX || next < INT32_MIN || tried.count(int32_t(next)))
      return ShiftResult{cur, false};
    cur = int32_t(next);
  }
  return ShiftResult{cur, true};
}

const QString& WhiteKeyRowTable() {
  static const QString t = QString::fromUtf8(kWhiteKeyRows);
  return t;
}

int32_t NaturalNoteOfRow(int32_t top) {
  // Row 60 is field 1 (108) and row 144 is field 29 (60). A Top between rows takes the row above
  // it: 61 still gives field 1.
  const int32_t field = fw::ToInt32((double(top) - 57) / 3);
  if (field < 1) return 0;
  return fw::ToInt32(fw::Val(fw::NthField(WhiteKeyRowTable(), QStringLiteral(","), field)));
}

int32_t KeySignatureOffset(int32_t keyN, int32_t nline) {
  const int32_t pc = PitchClass(nline);
  if (keyN >= 1 && keyN <= 7) {
    for (int32_t i = 0; i < keyN; ++i)
      if (kSharpOrder[i] == pc) return 1;
  } else if (keyN >= 8 && keyN <= 14) {
    // Keys 8 to 14 stand for one to seven flats, hence the - 7: key 9 lowers the classes 11 and 4.
    for (int32_t i = 0; i < keyN - 7; ++i)
      if (kFlatOrder[i] == pc) return -1;
  }
  return 0;
}

RowPitch PitchOfRow(int32_t top, int32_t sf, int32_t keyN) {
  RowPitch r;
  r.nline = NaturalNoteOfRow(top);
  r.ks = KeySignatureOffset(keyN, r.nline);
  // The offsets add up: row 135 is 65, key 1 raises it to 66, and an sf of -1 brings it back to
  // 65.
  r.noteNo = r.nline + sf + r.ks;
  return r;
}

int32_t NoteLine(int32_t note) {
  const int32_t pc = PitchClass(note);
  // The base rows belong to octave 5 of the division, notes 60 to 71. Note 69 sits at 129; note 21
  // is four octaves lower, so 129 + 84 = 213. The result is not clamped: note 0 gives 249.
  const int64_t row = int64_t(kLineBase[pc]) - 21 * (int64_t(FloorDiv(note, 12)) - 5);
  return int32_t(row);
}

int32_t NotePosition(int32_t note) {
  // 20 is let through because it is a black key and takes the row of 21; 108 is white, so note + 1
  // never passes the top row.
  if (note < 20 || note > kHighestStaffNote) return kBottomRow;
  return NoteLine(IsWhiteKey(note) ? note : note + 1);
}

bool UsesUGlyphs(int32_t top, GlyphBands bands) {
  // The two band sets disagree on some rows: 105, 186 and 189 take the u set only for Entry, 147
  // only for Pointer.
  if (bands == GlyphBands::Pointer) return top <= 102 || (top >= 145 && top <= 183);
  return top <= 105 || (top >= 148 && top <= 189);
}

QString GlyphPictureName(GlyphSet set, const QString& dur) {
  const int32_t h = CodeValue(dur);
  if (h < 0) return QString();
  const char* prefix = set == GlyphSet::N ? "n" : set == GlyphSet::U ? "u" : "r";
  // The digit is rebuilt from the value, so a lower-case code still gives the upper-case file
  // name.
  return QString::fromLatin1(prefix) + CodeDigit(h) + QStringLiteral(".png");
}

fw::PictureRef GlyphPicture(GlyphSet set, const QString& dur) {
  const int32_t h = CodeValue(dur);
  if (h < 0) return fw::PictureRef();
  const auto& getters = set == GlyphSet::N ? kNGlyphs : set == GlyphSet::U ? kUGlyphs : kRestGlyphs;
  return getters[size_t(h)]();
}

fw::PictureRef NoteGlyph(bool position, const QString& dur) {
  return GlyphPicture(position ? GlyphSet::U : GlyphSet::N, dur);
}

fw::PictureRef RestGlyph(const QString& dur) { return GlyphPicture(GlyphSet::Rest, dur); }

QString AccidentalPictureName(int32_t sib) {
  switch (sib) {
    case 1: return QStringLiteral("Sh.png");
    case 2: return QStringLiteral("Fl.png");
    case 3: return QStringLiteral("Nt.png");
    default: return QString();
  }
}

// Keep these cases in step with AccidentalPictureName. AccidentalKind yields only 0 to 2, so 3
// must come from a caller's own choice.
fw::PictureRef AccidentalPicture(int32_t sib) {
  switch (sib) {
    case 1: return PictureSh();
    case 2: return PictureFl();
    case 3: return PictureNt();
    default: return fw::PictureRef();
  }
}

}  // namespace notes
