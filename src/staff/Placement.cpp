#include "staff/Placement.h"

#include "notes/PitchClass.h"

namespace staff {

using notes::IsBlackKey;
using notes::IsWhiteKey;
using notes::PitchClass;

CanvasClick ClickedPlace(int32_t x, int32_t y) {
  CanvasClick c;
  c.left = notes::SnapLeft(notes::LeftOfCanvasX(x));
  c.top = notes::SnapTop(notes::TopOfCanvasY(y));
  c.bar = x / notes::kBarWidth;  // the fraction dropped
  return c;
}

bool ClickWrites(int64_t now, int32_t dCT) { return now - dCT <= kCanvasDoubleClickTicks; }

Spelling OnNeighbouringRow(int32_t pitch, int32_t direction, int32_t keyN) {
  Spelling s;
  // The white key itself (E sharp is F, C flat is B), or the one beyond the
  // black key in the direction of the accidental.
  s.nline = IsWhiteKey(pitch) ? pitch : pitch + direction;
  s.ks = notes::KeySignatureOffset(keyN, s.nline);
  s.sf = pitch - s.nline - s.ks;
  if (s.sf == 0) s.sib = 0;
  else if (s.sf == -s.ks) s.sib = 3;
  else s.sib = s.sf > 0 ? 1 : 2;
  s.noteNo = s.nline + s.sf + s.ks;
  return s;
}

Spelling WithKeySignature(int32_t nline, int32_t accidental, int32_t t, int32_t keyN) {
  Spelling s;
  s.nline = nline;
  s.sib = accidental;
  s.sf = accidental == 1 ? 1 : accidental == 2 ? -1 : 0;
  const int32_t key = notes::KeySignatureOffset(keyN, t);
  if (key == 1) {
    s.ks = 1;
    if (accidental == 0) {
      s.sib = 3;  // the natural sign cancels the key's sharp
      s.sf = -1;
    } else if (accidental == 1) {
      s.sib = 0;  // the key gives the sharp
      s.sf = 0;
    } else if (accidental == 2) {
      return OnNeighbouringRow(nline - 1, -1, keyN);
    }
  } else if (key == -1) {
    s.ks = -1;
    if (accidental == 0) {
      s.sib = 3;
      s.sf = 1;
    } else if (accidental == 2) {
      s.sib = 0;
      s.sf = 0;
    } else if (accidental == 1) {
      return OnNeighbouringRow(nline + 1, 1, keyN);
    }
  }
  s.noteNo = s.nline + s.sf + s.ks;
  return s;
}

Spelling OfClickedRow(int32_t top, int32_t keyN) {
  const notes::RowPitch p = notes::PitchOfRow(top, 0, keyN);
  Spelling s;
  s.nline = p.nline;
  s.ks = p.ks;
  s.noteNo = p.noteNo;
  return s;
}

Spelling SpellPositioned(int32_t note, int32_t keyN) {
  const int32_t t = PitchClass(note);
  int32_t nline = note;
  int32_t accidental = 0;
  if (IsBlackKey(t)) {
    if (keyN < 8) {
      nline = note - 1;
      accidental = 1;
    } else {
      nline = note + 1;
      accidental = 2;
    }
  }
  return WithKeySignature(nline, accidental, t, keyN);
}

Spelling SpellByDirection(int32_t note, int32_t keySF, int32_t keyN) {
  Spelling s;
  s.noteNo = note;
  if (IsWhiteKey(note)) {
    s.nline = note;
    return s;
  }
  s.nline = note - keySF;
  s.sf = keySF;
  const int32_t key = notes::KeySignatureOffset(keyN, s.nline);
  if (key == s.sf) {
    // The key signature gives the accidental.
    s.sf = 0;
    s.ks = key;
  } else if (key != 0) {
    // The key moves this row the other way: the note goes to the
    // neighbouring row, where the key spells it. No sign is drawn.
    s = OnNeighbouringRow(note, keySF, keyN);
    s.sib = 0;
  }
  return s;
}

int32_t ShiftedTop(int32_t left, int32_t top, bool rest, const std::vector<notes::Place>& others) {
  if (rest)
    return notes::CollisionShift(left, top, notes::kRestShiftStep, notes::PastLowest::Unbounded, others).top;
  return notes::CollisionShift(left, top, notes::kNoteShiftStep, notes::PastLowest::Wrap, others).top;
}

}  // namespace staff
