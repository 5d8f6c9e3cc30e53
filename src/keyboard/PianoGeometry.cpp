/*
 * Turns note numbers into key drawings, and mouse points into keys, on keyboards whose white keys
 * are 33 pixels apart. For a drawing, the note's left edge comes first: -1 means the note has no
 * key there, and otherwise the shape and the pressed state are filled in for the picture lookup.
 * For a mouse press, the point is tested against the same black key positions that drawing uses,
 * then against the white keys, and the hit can be turned into a written note with an accidental.
 * Results depend only on the arguments and constants.
 */
#include "keyboard/PianoGeometry.h"

#include "app/Pictures.h"
#include "framework/Text.h"
#include "notes/PitchClass.h"

namespace keyboard {

namespace {

using notes::PitchClass;

// Pitch class -> the white key's place in its octave (C 0 … B 6), -1 for a
// black key.
constexpr int kWhiteInOctave[notes::kPitchClasses] = {0, -1, 1, -1, 2, 3, -1, 4, -1, 5, -1, 6};

// The octave in scientific numbering: 60 is C4.
int Octave(int32_t note) { return note / 12 - 1; }
// A white key's number counted from C2 (0) upward.
int WhiteIndexFromC2(int32_t note) { return 7 * (Octave(note) - 2) + kWhiteInOctave[PitchClass(note)]; }

bool InRange(int32_t note, int32_t lo, int32_t hi) { return note >= lo && note <= hi; }

// Velocity 0 means a released key. A negative x leaves the drawing at its defaults.
KeyDrawing Drawing(int32_t note, int32_t velocity, int32_t x, int32_t top) {
  KeyDrawing d;
  if (x < 0) return d;
  d.draws = true;
  d.shape = ShapeOf(note, top);
  d.pressed = velocity != 0;
  d.x = x;
  return d;
}

}  // namespace

const char* const kWhiteKeyTable =
    "36,38,40,41,43,45,47,48,50,52,53,55,57,59,60,62,64,65,67,69,71,72,74,76,77,79,81,83,84,86,88,89,91,93,95,96";
// Entry i is the black key between white keys i and i + 1; 0 marks a pair with none between, such
// as E2 and F2 at entry 2. The positions must stay aligned with kWhiteKeyTable, since HitAt
// derives x from the same i.
const char* const kBlackKeyTable =
    "37,39,0,42,44,46,0,49,51,0,54,56,58,0,61,63,0,66,68,70,0,73,75,0,78,80,82,0,85,87,0,90,92,94,0";

KeyShape ShapeOf(int32_t note, int32_t topNote) {
  // Tested before the pitch class, or a top C would get the ordinary CF shape.
  if (note == topNote) return KeyShape::Top;
  switch (PitchClass(note)) {
    case 0:
    case 5: return KeyShape::CF;
    case 7: return KeyShape::G;
    case 9: return KeyShape::A;
    case 4:
    case 11: return KeyShape::EB;
    case 2: return KeyShape::D;
    default: return KeyShape::Black;
  }
}

QString PictureName(KeyShape shape, bool pressed) {
  // The enumerator's value is the picture number, so it has to agree with the numbering in
  // KeyPicture.
  const int n = int(shape);
  if (!pressed) return QStringLiteral("Key%1.png").arg(n);
  return shape == KeyShape::Black ? QStringLiteral("KeyS7.png") : QStringLiteral("Keys%1.png").arg(n);
}

fw::PictureRef KeyPicture(KeyShape shape, bool pressed) {
  switch (shape) {
    case KeyShape::CF: return pressed ? PictureKeys1() : PictureKey1();
    case KeyShape::G: return pressed ? PictureKeys2() : PictureKey2();
    case KeyShape::A: return pressed ? PictureKeys3() : PictureKey3();
    case KeyShape::EB: return pressed ? PictureKeys4() : PictureKey4();
    case KeyShape::D: return pressed ? PictureKeys5() : PictureKey5();
    case KeyShape::Top: return pressed ? PictureKeys6() : PictureKey6();
    case KeyShape::Black: return pressed ? PictureKeyS7() : PictureKey7();
  }
  return fw::PictureRef();
}

int32_t PianoKeyX(int32_t note) {
  if (!InRange(note, kPianoLow, kPianoHigh)) return -1;
  const int pc = PitchClass(note);
  if (notes::IsWhiteKey(note)) return 1 + 33 * WhiteIndexFromC2(note);
  const int o = Octave(note);
  // The two lowest black keys sit a little further left than the others.
  if (o == 2 && pc == 1) return 20;
  if (o == 2 && pc == 3) return 57;
  int offset = 0;
  switch (pc) {
    case 1: offset = 21; break;
    case 3: offset = 61; break;
    case 6: offset = 120; break;
    case 8: offset = 157; break;
    default: offset = 193; break;  // A#
  }
  // An octave is seven white keys, 7 * 33 = 231. Note 61 gives 231 * 2 + 21 = 483.
  return 231 * (o - 2) + offset;
}

int32_t TunedKeyX(int32_t note) {
  if (!InRange(note, kTunedLow, kTunedHigh)) return -1;
  const int pc = PitchClass(note);
  // White keys counted from F2, three white keys above C2.
  if (notes::IsWhiteKey(note)) return 33 * (WhiteIndexFromC2(note) - 3);
  int offset = 0;
  switch (pc) {
    case 1: offset = 20; break;
    case 3: offset = 27; break;
    case 6: offset = 20; break;
    case 8: offset = 24; break;
    default: offset = 27; break;  // A#
  }
  // A black key has no white index of its own, so it is placed from the white key below: 61 uses
  // 60, giving 33 * (14 - 3) + 20 = 383.
  return 33 * (WhiteIndexFromC2(note - 1) - 3) + offset;
}

KeyDrawing PianoDrawing(int32_t note, int32_t velocity) {
  return Drawing(note, velocity, PianoKeyX(note), kPianoHigh);
}

KeyDrawing TunedDrawing(int32_t note, int32_t velocity) {
  return Drawing(note, velocity, TunedKeyX(note), kTunedHigh);
}

PianoHit HitAt(int32_t x, int32_t y) {
  PianoHit hit;
  const QString comma = QStringLiteral(",");
  bool gap = false;
  if (y <= 120) {
    // A black key is hit where it is drawn, over the white keys beside it.
    const QString black = QString::fromLatin1(kBlackKeyTable);
    for (int i = 0; i <= 35; ++i) {
      const auto note = int32_t(fw::Val(fw::NthField(black, comma, i + 1)));
      if (note == 0) {
        // Only a candidate: the white key loop below still claims these points, except the
        // dividing line that its strict comparisons leave out, such as x = 99 between E2 and F2.
        if (33 * i + 22 < x && x < 33 * i + 46) gap = true;
        continue;
      }
      const int32_t left = PianoKeyX(note);
      if (y < kBlackKeyLength && left <= x && x < left + kBlackKeyWidth) {
        hit.kind = y > 60 ? PianoHit::Kind::BlackLow : PianoHit::Kind::BlackUp;
        hit.note = note;
        return hit;
      }
    }
  }
  // Everywhere else a white key shows, from the top of the keyboard down.
  for (int i = 0; i <= 35; ++i) {
    if (33 * i < x && x < 33 * i + 33) {
      hit.kind = PianoHit::Kind::White;
      hit.note = int32_t(fw::Val(fw::NthField(QString::fromLatin1(kWhiteKeyTable), comma, i + 1)));
      return hit;
    }
  }
  if (gap) hit.kind = PianoHit::Kind::Gap;
  return hit;
}

ScoreEntry EntryFor(const PianoHit& hit) {
  switch (hit.kind) {
    case PianoHit::Kind::White: return {hit.note, 0};
    // The lower part of a black key is written as the sharp of the white key below, the upper part
    // as the flat of the one above: 61 becomes {60, 1} or {62, 2}.
    case PianoHit::Kind::BlackLow: return {hit.note - 1, 1};
    case PianoHit::Kind::BlackUp: return {hit.note + 1, 2};
    default: return {};
  }
}

}  // namespace keyboard
