// Note entry: the double-click on the score canvas, the insertion-point
// entry (the on-screen piano in input mode), the positioned entries (the
// accompaniment writer) and the unsaved-changes mark of note entry. The
// places and pitch fields come from staff/Placement.h, the codes of the
// palette's choice from staff/Palette.h.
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
#include "notes/PitchClass.h"
#include "notes/StaffCoords.h"
#include "staff/Palette.h"
#include "staff/Placement.h"

namespace {

// The places of every note of the score but `self`.
std::vector<notes::Place> OtherPlaces(MW_MW& w, const NoteCV* self) {
  std::vector<notes::Place> out;
  for (int32_t i = 1; auto n = w.ICV(i); ++i)
    if (n.get() != self) out.push_back({n->Left, n->Top});
  return out;
}

// The pitch fields of a spelling; the note derives its number and token
// from them.
void SetSpelling(NoteCV& m, const staff::Spelling& s) {
  m.nline = s.nline;
  m.sib = s.sib;
  m.sf = s.sf;
  m.ks = s.ks;
}

// The note's stem form by the band set, and its glyph.
void SetNoteGlyph(NoteCV& m, notes::GlyphBands bands) {
  m.position = notes::UsesUGlyphs(m.Top, bands);
  m.ShowGlyph();
}

// A rest: the rest code and its glyph.
void SetRestGlyph(NoteCV& m) {
  m.ve = QStringLiteral("0");
  m.ShowGlyph();
}

// Finishes a note or rest of the palette's choice whose Left is placed and
// whose Top is the row asked for: a rest goes to its height and a note
// stays on the staff's rows, and either moves off the notes it would
// cover; it takes the palette's duration and, for a note, the glyph of the
// band set, the spelling that spellingOfRow gives for its final Top and the
// palette's dynamics. The note is then shown.
template <class SpellingOfRow>
void WritePaletteChoice(MW_MW& w, NoteCV& m, bool rest, notes::GlyphBands bands, SpellingOfRow spellingOfRow) {
  m.Top = rest ? notes::RestHeight(m.Top) : notes::ClampRow(m.Top);
  m.Top = staff::ShiftedTop(m.Left, m.Top, rest, OtherPlaces(w, &m));
  m.dr = palette::DurationCodeFor(w.preNBB);
  if (rest) {
    SetRestGlyph(m);
  } else {
    SetNoteGlyph(m, bands);
    SetSpelling(m, spellingOfRow(m.Top));
    m.ve = palette::VelocityCodeFor(w.preVBB);
  }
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
  m->Left = staff::PlacedLeft(click.left);
  m->Top = click.top;
  WritePaletteChoice(*this, *m, palette::IsRestButton(preNBB), notes::GlyphBands::Pointer,
                     [this](int32_t top) { return staff::OfClickedRow(top, keyN); });
  preNote[0] = m->Left + noteSpace;
  preNote[1] = m->Top;
  noteChangedCheck();
  return true;
}

void MW_MW::InScore(int32_t note, int32_t accidental) {
  NoteCV* m = NewNote(*this);
  m->nline = note;
  const bool rest = palette::IsRestButton(preNBB);
  m->Left = staff::PlacedLeft(preNote[0]);
  // The row is that of the spelling: an accidental against the key's own
  // is written on the neighbouring row.
  const staff::Spelling spelling = staff::WithKeySignature(note, accidental, notes::PitchClass(note), keyN);
  m->Top = NotePosition(rest ? note : spelling.nline);
  WritePaletteChoice(*this, *m, rest, notes::GlyphBands::Entry, [&spelling](int32_t) { return spelling; });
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
    SetNoteGlyph(*m, notes::GlyphBands::Entry);
    SetSpelling(*m, s);
    m->Visible = true;
  } else {
    m->Left = staff::PlacedLeft(m->Left);
    m->Top = notes::RestHeight(m->Top);
    m->sib = 0;
    SetRestGlyph(*m);
    m->Visible = true;
  }
  NoteChanged = true;
  m->Refresh(true);
}

void MW_MW::InScore2(int32_t x, int32_t note, const QString& ve, const QString& dr) {
  NoteCV* m = NewNote(*this);
  m->Left = x;
  m->ve = ve;
  m->dr = dr;
  if (!notes::IsRestCode(ve)) {
    const staff::Spelling s = staff::SpellByDirection(note, keySF, keyN);
    m->nline = s.nline;
    m->sf = s.sf;
    m->ks = s.ks;
    m->sib = s.sib;
    m->Top = NotePosition(s.nline);
    SetNoteGlyph(*m, notes::GlyphBands::Entry);
    m->Visible = true;
  } else {
    m->Top = NotePosition(note);
    m->Top = notes::RestHeight(m->Top);
    m->ShowGlyph();
    m->Visible = true;
  }
  NoteChanged = true;
  m->Refresh(true);
}

void MW_MW::noteChangedCheck() { NoteChanged = true; }
