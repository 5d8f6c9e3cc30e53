// The on-screen piano: sounding a note on the score player with its key
// drawn (KeyPush), the tuned variant on the performance player (KeyPushH),
// and mouse play and note entry on the piano canvas.
//
// A key is drawn into the canvas's drawing surface, over its backdrop: it
// stays as drawn until the same key is drawn again or the canvas repaints
// from its backdrop, which shows every key released. Note numbers are
// handed to the note players unchanged, also outside 0 to 127 (the tuned
// pitch values are 256 × note numbers); only the keys of the keyboard are
// drawn.
#include "app/MW.h"
#include "keyboard/KeyboardPoller.h"
#include "keyboard/PianoGeometry.h"
#include "keyboard/PianoKeys.h"

namespace {

void DrawKey(MW_MW& w, const keyboard::KeyDrawing& d) {
  if (!d.draws) return;
  w.PianoCV()->Graphics().DrawPicture(keyboard::KeyPicture(d.shape, d.pressed), d.x, 0);
}

}  // namespace

namespace keyboard {
void SoundScoreNote(MW_MW& w, int32_t note, int32_t velocity) { w.NP(1)->PlayNote(note, velocity); }
void DrawPianoKey(MW_MW& w, int32_t note, int32_t velocity) { DrawKey(w, PianoDrawing(note, velocity)); }
}  // namespace keyboard

void MW_MW::KeyPush(int32_t note, int32_t velocity) {
  // The sound first, then the key.
  keyboard::SoundScoreNote(*this, note, velocity);
  keyboard::DrawPianoKey(*this, note, velocity);
}

void MW_MW::KeyPushH(int32_t note, int32_t velocity) {
  // The tuned pitch of the note as the temperament in force gives it now;
  // the table covers note numbers 0 to 144.
  NP(0)->PlayNote(p.at(size_t(note)), velocity);
  DrawKey(*this, keyboard::TunedDrawing(note, velocity));
}

bool MW_MW::PianoCV_MouseDown(fw::Canvas* c, int32_t x, int32_t y) {
  // While a score or a score list plays the piano takes no press.
  if (playflag || repeatflag) return false;
  // At the end of the visible page the score turns on before anything
  // else, whether or not the press hits a key.
  if (preNote[0] >= keyboard::kPageEdge) {
    MSB()->Value = MSB()->Value.get() + keyboard::kPageStep;
    preNote[0] = keyboard::kPageStart;
  }
  const keyboard::PianoHit hit = keyboard::HitAt(x, y);
  if (hit.kind == keyboard::PianoHit::Kind::Gap) return true;  // the held key stays
  if (hit.kind != keyboard::PianoHit::Kind::None) {
    KeyPush(hit.note, keyboard::kMouseVelocity);
    if (RBT(1)->Value.get()) {
      const keyboard::ScoreEntry e = keyboard::EntryFor(hit);
      InScore(e.note, e.accidental);
      noteChangedCheck();
    }
  }
  MDPoint = hit.note;
  return true;
}

void MW_MW::PianoCV_MouseUp(fw::Canvas* c, int32_t x, int32_t y) {
  KeyPush(MDPoint, 0);
  // The performance player hears the key's tuned pitch end.
  NP(0)->PlayNote(p.at(size_t(MDPoint)), 0);
}

void MW_MW::PianoCV_MouseEnter(fw::Canvas* c) { MouseCursor = fw::MouseCursorKind::Finger; }

void MW_MW::PianoCV_MouseExit(fw::Canvas* c) { MouseCursor = fw::MouseCursorKind::Finger; }

void MW_MW::PianoCV_Open(fw::Canvas* c) {
  c->SetFocus();
  // While the computer keyboard plays, its keys stay with the piano: Tab
  // moves no focus and a chord of piano keys runs no menu command.
  SetKeptKeys([this](const QKeyEvent& e) { return keyboard::PollerKeepsKey(*this, e); });
}
