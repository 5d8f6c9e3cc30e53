// The drop at the end of a drag: the note goes back onto the staff grid and,
// unless it is a rest, takes the pitch, glyph and token of its new place.
#include <vector>

#include "app/MW.h"
#include "framework/NotePlayer.h"
#include "notes/NoteCV.h"
#include "notes/NoteToken.h"
#include "notes/StaffCoords.h"

void NoteCV::Event_MouseUp(int, int) {
  MW_MW& mw = ScoreWindow();
  const int32_t oldNumber = noteNo;

  // The old pitch ends on the score voice (and the piano key comes up).
  mw.KeyPush(oldNumber, 0);

  const int32_t left = notes::ClampPage(notes::SnapLeft(Left));
  const int32_t top = notes::ClampRow(notes::SnapTop(Top));
  Left = left;
  if (notes::IsRestCode(ve)) {
    // Rests keep their fields, token and glyph and may share a place.
    Top = notes::RestHeight(top);
    MarkChangedSince(pressed_);
    return;
  }

  // A note moves down a third while another note stands on its place; at
  // the lowest row it stays, on top of another note if it must.
  std::vector<notes::Place> others;
  for (int32_t i = 1;; ++i) {
    fw::Ref<NoteCV> other = mw.ICV(i);
    if (!other) break;
    if (other.get() == this) continue;
    others.push_back({other->Left, other->Top});
  }
  Top = notes::CollisionShift(left, top, notes::kNoteShiftStep, notes::PastLowest::Hold, others).top;

  position = notes::UsesUGlyphs(Top, notes::GlyphBands::Pointer);
  ShowGlyph();

  mw.NP(0)->PlayNote(oldNumber, 0);

  nline = notes::NaturalNoteOfRow(Top);
  ks = 0;
  if (mw.keyN != 0) ks = notes::KeySignatureOffset(mw.keyN, nline);
  switch (sib) {
    case 1: sf = 1; break;
    case 2: sf = -1; break;
    case 3: sf = -ks; break;  // a natural cancels the key signature
    default: break;           // no sign: the accidental offset stays
  }

  mw.preNote[0] = Left + 32;
  mw.preNote[1] = Top;
  MarkChangedSince(pressed_);
}
