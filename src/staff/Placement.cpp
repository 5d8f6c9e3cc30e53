#include "staff/Placement.h"

#include "framework/Text.h"
#include "notes/NoteToken.h"

namespace staff {

namespace {

bool IsBlackKey(int32_t pitchClass) {
  switch (pitchClass) {
    case 1: case 3: case 6: case 8: case 10: return true;
    default: return false;
  }
}

int32_t PitchClass(int32_t note) { return ((note % 12) + 12) % 12; }

}  // namespace

CanvasClick ClickedPlace(int32_t x, int32_t y) {
  CanvasClick c;
  c.left = notes::SnapLeft(notes::LeftOfCanvasX(x));
  c.top = notes::SnapTop(notes::TopOfCanvasY(y));
  c.bar = x / notes::kBarWidth;  // the fraction dropped
  return c;
}

bool ClickWrites(int64_t now, int32_t dCT) { return now - dCT <= kCanvasDoubleClickTicks; }

QString PaletteVelocityCode(int32_t preVBB) {
  return fw::NthField(QStringLiteral("3,5,7,8,9,A,B,D,F"), QStringLiteral(","), preVBB + 1);
}

QString PaletteDurationCode(int32_t preNBB) {
  return notes::CodeDigit(PaletteIsRest(preNBB) ? preNBB - 16 : preNBB);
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
      s.sf = -2;  // a flat sign on a sharpened row lowers the natural note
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
      s.sf = 2;  // a sharp sign on a flattened row raises the natural note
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
  if (!IsBlackKey(PitchClass(note))) {
    s.nline = note;
    return s;
  }
  s.nline = note - keySF;
  s.sf = keySF;
  // The key signature stands in for the accidental only where it moves the
  // row the same way; otherwise the note keeps its own offset, so that its
  // fields still give the note passed in.
  const int32_t key = notes::KeySignatureOffset(keyN, s.nline);
  if (key != 0 && key == s.sf) {
    s.sf = 0;
    s.ks = key;
  }
  return s;
}

int32_t ShiftedTop(int32_t left, int32_t top, bool rest, const std::vector<notes::Place>& others) {
  if (rest)
    return notes::CollisionShift(left, top, notes::kRestShiftStep, notes::PastLowest::Unbounded, others).top;
  return notes::CollisionShift(left, top, notes::kNoteShiftStep, notes::PastLowest::Wrap, others).top;
}

}  // namespace staff
