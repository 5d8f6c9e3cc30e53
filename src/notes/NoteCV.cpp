#include "notes/NoteCV.h"

#include <QCursor>
#include <QWidget>

#include "app/MW.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/NotePlayer.h"
#include "notes/NoteToken.h"
#include "notes/StaffCoords.h"
#include "window/ControlSets.h"

namespace {

// The tick counter as the note keeps it (32 bits). The time since a stored
// count is taken modulo 2^32 and never negative, so that neither a counter
// beyond 2^31 nor the 0 of a note never pressed reads as a recent press.
int32_t TickCount() { return int32_t(uint32_t(uint64_t(fw::Ticks()))); }
uint32_t TicksSince(int32_t then) { return uint32_t(TickCount()) - uint32_t(then); }

// The colour of the velocity digit is made from red 0, green 0, blue 256;
// a channel beyond 255 is taken as full, so the digit is pure blue.
fw::Color ChannelColour(int r, int g, int b) {
  auto clamp = [](int v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); };
  return fw::Color(clamp(r), clamp(g), clamp(b), 0);
}

}  // namespace

NoteCV* NewNote(MW_MW& w) {
  auto* m = w.New<MW_ICV>();
  m->Constructor();
  return m;
}

void NoteCV::Event_Open() {
  Left = 120;
  Top = 117;
  noteNo = 60;
  ve = QStringLiteral("9");
  dr = QStringLiteral("4");
  note = QStringLiteral("C494");
  opened_ = true;
}

void NoteCV::DerivePitch() {
  if (!opened_) return;
  noteNo = nline + sf + ks;
  note = notes::BuildToken(NoteStr(noteNo), ve, dr);
}

void DrawNoteMarks(fw::Graphics& g, const fw::PictureRef& accidental, const QString& ve) {
  g.SetForeColor(ChannelColour(0, 0, 256));
  if (accidental) g.DrawPicture(accidental, 0, 6);
  if (!notes::IsRestCode(ve)) {
    g.SetTextSize(11);
    g.DrawString(ve, 7, 27);
  }
}

void NoteCV::Event_Paint(fw::Graphics& g) {
  DrawNoteMarks(g, notes::AccidentalPicture(sib), ve);
}

NoteCV::Written NoteCV::Now() const {
  return {Left, Top, position, nline, sf, sib, ks, noteNo, ve, dr, note, Backdrop.get().get()};
}

MW_MW* NoteCV::ScoreWindowIfAny() const { return dynamic_cast<MW_MW*>(TrueWindow()); }

MW_MW& NoteCV::ScoreWindow() const {
  MW_MW* w = ScoreWindowIfAny();
  if (!w) throw fw::NilObjectException("a note outside the main window");
  return *w;
}

void NoteCV::MarkChangedSince(const Written& before) const {
  if (Now() != before) ScoreWindow().NoteChanged = true;
}

bool NoteCV::Event_KeyDown(const QString& key) {
  if (!key.isEmpty() && key.at(0).unicode() == 8) {
    ScoreWindow().NoteChanged = true;
    Close();
    return true;
  }
  if (QWidget* w = Widget()) w->setCursor(Qt::OpenHandCursor);
  return false;
}

bool NoteCV::Event_MouseDown(int x, int y) {
  MW_MW& mw = ScoreWindow();
  if (TicksSince(doubleCT) < 30u) {
    mw.preNote[0] = Left;
    mw.NoteChanged = true;
    Close();
    return false;
  }
  if (fw::IsContextualClick()) return false;
  pressed_ = Now();
  mw.selectNNum = Index;
  doubleCT = TickCount();
  mX = x;
  mY = y;
  mw.preNote[0] = Left;
  mw.preNote[1] = Top;
  return true;
}

void NoteCV::Event_MouseDrag(int x, int y) {
  Left = Left + (x - mX);
  Top = Top + (y - mY);
  MW_MW& mw = ScoreWindow();
  if (TicksSince(doubleCT) > 30u && mw.preNote[0] == Left && mw.preNote[1] == Top) {
    // The tuning table has entries for 0 to 144 only; a note number from a
    // foreign score outside them sends nothing.
    const int32_t n = noteNo;
    if (n >= 0 && n < int32_t(mw.p.size())) mw.NP(0)->PlayNote(mw.p[size_t(n)], 0);
  }
}

void NoteCV::EndHoverSound() {
  if (!hoverSounding_) return;
  hoverSounding_ = false;
  if (MW_MW* mw = ScoreWindowIfAny()) mw->KeyPush(oldNoteNo, 0);
}

void NoteCV::Event_Close() {
  EndHoverSound();
  fw::Canvas::Event_Close();
}

int32_t NoteCV::NoteVel(const QString& code) { return notes::VelocityOfCode(code); }
QString NoteCV::NoteStr(int32_t noteNumber) { return notes::NoteNameForSf(noteNumber, sf); }
int32_t NoteCV::NoteNot(const QString& name) { return notes::NoteNumberOfName(name); }
fw::PictureRef NoteCV::nNotePicture(const QString& dur) { return notes::GlyphPicture(notes::GlyphSet::N, dur); }
fw::PictureRef NoteCV::uNotePicture(const QString& dur) { return notes::GlyphPicture(notes::GlyphSet::U, dur); }

void NoteCV::ShowGlyph() { Backdrop = notes::IsRestCode(ve) ? notes::RestGlyph(dr) : notes::NoteGlyph(position, dr); }
