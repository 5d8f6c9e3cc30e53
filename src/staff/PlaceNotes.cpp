// Note entry: the double-click on the score canvas, the insertion-point
// entry (the on-screen piano in input mode), the positioned entries (the
// accompaniment writer) and the unsaved-changes mark of note entry. The
// places and pitch fields come from staff/Placement.h.
//
// The unsaved-changes flag: every entry here that writes a note marks the
// score changed, and noteChangedCheck, which the note-entry commands run
// after writing, marks it too. Nothing here clears it: only saving, opening
// and the start-up step do, so an edited score of any length is never taken
// for a saved one.
#include <vector>

#include "app/MW.h"
#include "framework/Clock.h"
#include "framework/Keyboard.h"
#include "notes/NoteCV.h"
#include "notes/NoteToken.h"
#include "notes/StaffCoords.h"
#include "staff/Placement.h"
#include "window/ControlSets.h"

namespace {

// A new, hidden member of the note set; its Open has run.
NoteCV* NewNote(MW_MW& w) {
  auto* m = w.New<MW_ICV>();
  m->Constructor();
  return m;
}

// The places of every note of the score but `self`.
std::vector<notes::Place> OtherPlaces(MW_MW& w, const NoteCV* self) {
  std::vector<notes::Place> out;
  for (int32_t i = 1; auto n = w.ICV(i); ++i)
    if (n.get() != self) out.push_back({n->Left, n->Top});
  return out;
}

void SetSpelling(NoteCV& m, const staff::Spelling& s) {
  m.nline = s.nline;
  m.sib = s.sib;
  m.sf = s.sf;
  m.ks = s.ks;
  m.noteNo = s.noteNo;
}

// The note's glyph by the band set: the u or the n pictures.
void SetNoteGlyph(MW_MW& w, NoteCV& m, notes::GlyphBands bands) {
  m.position = notes::UsesUGlyphs(m.Top, bands);
  m.Backdrop = m.position ? w.uNotePicture(m.dr) : w.nNotePicture(m.dr);
}

// A rest's glyph and pitch: silent, note number 0.
void SetRestGlyph(MW_MW& w, NoteCV& m) {
  m.Backdrop = w.rNotePicture(m.dr);
  m.noteNo = 0;
  m.ve = QStringLiteral("0");
}

// The token from the note's own name of its note number, then shown.
void TokenAndShow(NoteCV& m) {
  m.note = notes::BuildToken(m.NoteStr(m.noteNo), m.ve, m.dr);
  m.Visible = true;
}

}  // namespace

bool MW_MW::MCV_MouseDown(fw::Canvas* c, int32_t x, int32_t y) {
  if (Busy()) return false;
  // Option- and Shift-clicks do nothing; a Control-click opens the bar menu.
  if (fw::Keyboard::OptionKey() || fw::Keyboard::ShiftKey() || fw::Keyboard::AsyncControlKey()) return false;

  const staff::CanvasClick click = staff::ClickedPlace(x, y);
  preNote[0] = click.left;
  preNote[1] = click.top;
  preCord[0] = click.bar;

  const int64_t now = fw::Ticks();
  if (!staff::ClickWrites(now, dCT)) {
    dCT = int32_t(now);
    return false;
  }

  NoteCV* m = NewNote(*this);
  m->Left = click.left;
  m->Top = click.top;
  if (staff::PaletteIsRest(preNBB)) {
    m->Left = staff::PlacedLeft(m->Left);
    m->Top = notes::RestHeight(m->Top);
    m->Top = staff::ShiftedTop(m->Left, m->Top, true, OtherPlaces(*this, m));
    m->dr = staff::PaletteDurationCode(preNBB);
    SetRestGlyph(*this, *m);
    TokenAndShow(*m);
  } else {
    m->Left = staff::PlacedLeft(m->Left);
    m->Top = notes::ClampRow(m->Top);
    m->Top = staff::ShiftedTop(m->Left, m->Top, false, OtherPlaces(*this, m));
    m->dr = staff::PaletteDurationCode(preNBB);
    SetNoteGlyph(*this, *m, notes::GlyphBands::Pointer);
    SetSpelling(*m, staff::OfClickedRow(m->Top, keyN));
    m->ve = staff::PaletteVelocityCode(preVBB);
    TokenAndShow(*m);
  }
  preNote[0] = m->Left + noteSpace;
  preNote[1] = m->Top;
  noteChangedCheck();
  return true;
}

void MW_MW::InScore(int32_t note, int32_t accidental) {
  NoteCV* m = NewNote(*this);
  m->nline = note;
  m->Left = preNote[0];
  m->Top = NotePosition(note);
  const bool rest = staff::PaletteIsRest(preNBB);
  m->Left = staff::PlacedLeft(m->Left);
  // The row is that of the spelling: an accidental against the key's own
  // is written on the neighbouring row.
  const staff::Spelling spelling = staff::WithKeySignature(note, accidental, ((note % 12) + 12) % 12, keyN);
  if (!rest) m->Top = NotePosition(spelling.nline);
  if (rest) {
    m->Top = notes::RestHeight(m->Top);
    m->Top = staff::ShiftedTop(m->Left, m->Top, true, OtherPlaces(*this, m));
    m->dr = staff::PaletteDurationCode(preNBB);
    SetRestGlyph(*this, *m);
    TokenAndShow(*m);
  } else {
    m->Top = notes::ClampRow(m->Top);
    m->Top = staff::ShiftedTop(m->Left, m->Top, false, OtherPlaces(*this, m));
    m->dr = staff::PaletteDurationCode(preNBB);
    SetNoteGlyph(*this, *m, notes::GlyphBands::Entry);
    SetSpelling(*m, spelling);
    m->ve = staff::PaletteVelocityCode(preVBB);
    TokenAndShow(*m);
  }
  preNote[0] = staff::InsertionAfterEntry(m->Left, rest, noteSpace);
  preNote[1] = m->Top;
  NoteChanged = true;
  m->Refresh(true);
}

void MW_MW::InScore1(int32_t x, int32_t note, const QString& ve, const QString& dr) {
  const staff::Spelling s = staff::SpellPositioned(note, keyN);
  NoteCV* m = NewNote(*this);
  m->Left = x;
  m->Top = NotePosition(s.nline);
  m->nline = s.nline;
  m->ve = ve;
  m->dr = dr;
  if (!notes::IsRestCode(ve)) {
    SetNoteGlyph(*this, *m, notes::GlyphBands::Entry);
    SetSpelling(*m, s);
    TokenAndShow(*m);
  } else {
    m->Left = staff::PlacedLeft(m->Left);
    m->Top = notes::RestHeight(m->Top);
    m->sib = 0;
    SetRestGlyph(*this, *m);
    TokenAndShow(*m);
  }
  NoteChanged = true;
  m->Refresh(true);
}

void MW_MW::InScore2(int32_t x, int32_t note, const QString& ve, const QString& dr) {
  NoteCV* m = NewNote(*this);
  m->Left = x;
  m->ve = ve;
  m->dr = dr;
  m->noteNo = note;
  if (!notes::IsRestCode(ve)) {
    const staff::Spelling s = staff::SpellByDirection(note, keySF, keyN);
    m->nline = s.nline;
    m->sf = s.sf;
    m->ks = s.ks;
    m->sib = s.sib;
    m->Top = NotePosition(s.nline);
    SetNoteGlyph(*this, *m, notes::GlyphBands::Entry);
    TokenAndShow(*m);
  } else {
    m->Top = NotePosition(note);
    m->Top = notes::RestHeight(m->Top);
    m->Backdrop = rNotePicture(dr);
    TokenAndShow(*m);
  }
  NoteChanged = true;
  m->Refresh(true);
}

void MW_MW::noteChangedCheck() { NoteChanged = true; }
