// Moving every written note by whole staff steps under the current key: each
// note takes the pitch, glyph and token of its new row, keeps its time
// position and its written accidental; rests stay where they are.
#include "app/MW.h"
#include "notes/NoteCV.h"
#include "notes/StaffCoords.h"
#include "staff/Transpose.h"

void MW_MW::MoveNotes(int32_t amount) {
  if (amount == 0) return;
  for (int32_t i = 1; auto m = ICV(i); ++i) {
    if (m->ve.get() == QLatin1String("0")) continue;
    m->Top = staff::MovedTop(m->Top, amount);
    m->position = notes::UsesUGlyphs(m->Top, notes::GlyphBands::Entry);
    m->ShowGlyph();
    const notes::RowPitch pitch = notes::PitchOfRow(m->Top, m->sf, keyN);
    m->nline = pitch.nline;
    m->ks = pitch.ks;
    m->Visible = true;
    m->Refresh(true);
    // A moved note is an edit of the score, whoever asked for the move.
    NoteChanged = true;
  }
}
