// The four playback timers. Ti2 and Ti21 play the score, Ti41 and Ti4 the
// score list; Ti21 and Ti41 (input mode) also mark the sounding note with
// "nOn.png" and turn the score a page when the note lies beyond the page.
//
// Timing. The times of the list are microseconds at the tempo factor of
// the build (they come through NoteDur; what the factor is: TempoFactor),
// and that factor is applied once: event k is due at the start of the pass
// plus its time scaled by the factor of now over the factor of the build,
// which is 1 while the tempo is unchanged. A tempo change moves the start
// of the pass so that the part already played counts at the new tempo too:
// the pass goes on from where it stands, nothing is played twice or
// skipped, and the events still to come keep their spacing in beats at
// the new tempo. A tick plays every event already due, one after the other
// in list order with the state changes of one event each, and sends every
// note of the tick before it draws any key, so the notes of a chord start
// together; then the timer sleeps until the next event is due instead of
// polling. In input mode the marks are drawn after the notes too: they end
// as event by event would leave them (only the last event's note carries
// one). A page turn works the same way: the score moves before the note
// that turns it sounds, and the staff is repainted once the tick's notes
// have sounded.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "app/MW.h"
#include "app/Pictures.h"
#include "keyboard/PianoGeometry.h"
#include "keyboard/PianoKeys.h"
#include "notes/NoteCV.h"
#include "playback/PlaybackSession.h"

namespace playback {

namespace {

// The factor of now over the factor of the build.
double TempoScale(const MW_MW& w, const Session& s) {
  return s.listFactor > 0 ? double(w.d) / double(s.listFactor) : 1.0;
}

bool Due(MW_MW& w, int32_t k) { return fw::Microseconds() >= DueTime(w, k); }

void EndOfPass(MW_MW& w, Session& s, fw::Timer& own, PassTimer kind) {
  if (kind == PassTimer::Ti21)
    if (NoteCV* c = s.ControlOf(w.noteNo - 1)) c->Refresh(true);
  if (!IsListTimer(kind)) {
    w.noteNo = 1;
    w.MSB()->Value = 0;
  }
  own.Mode = 0;
  w.PianoCV()->Refresh(true);
  s.BeginPause(kind);
}

}  // namespace

fw::Ref<fw::Timer> TimerOf(MW_MW& w, PassTimer t) {
  switch (t) {
    case PassTimer::Ti2: return w.Ti2();
    case PassTimer::Ti21: return w.Ti21();
    case PassTimer::Ti41: return w.Ti41();
    case PassTimer::Ti4: return w.Ti4();
  }
  return fw::Ref<fw::Timer>();
}

double DueTime(MW_MW& w, int32_t k) { return w.startT + w.Ptime.at(size_t(k)) * TempoScale(w, Session::Of(w)); }

void TempoChanged(MW_MW& w, float before) {
  if (!(before > 0) || before == w.d) return;
  const double now = fw::Microseconds();
  w.startT = now - (now - w.startT) * (double(w.d) / double(before));
}

void WakeForNextEvent(MW_MW& w, fw::Timer& timer) {
  if (w.noteNo >= 1 && w.noteNo <= w.noteCount) timer.WakeAt(DueTime(w, w.noteNo));
  else timer.WakeAt(fw::Microseconds());  // nothing left: the next tick ends the pass
}

void Tick(MW_MW& w, fw::Timer* timer, PassTimer kind) {
  Session& s = Session::Of(w);
  fw::Ref<fw::Timer> own = timer ? fw::Ref<fw::Timer>(timer) : TimerOf(w, kind);
  if (s.pause.pending) {
    // The other timer's pause: wait with it.
    own->WakeAt(std::max(s.pause.resumeAt, fw::Microseconds() + 1000));
    return;
  }
  const bool input = IsInputTimer(kind);
  std::vector<NoteCV*> unmark;
  std::vector<std::pair<int32_t, int32_t>> keys;  // note, velocity
  NoteCV* mark = nullptr;
  bool played = false;
  // An empty list, or one that the other timer has played out, ends the
  // pass at once.
  bool ended = w.noteNo < 1 || w.noteNo > w.noteCount;
  std::optional<fw::RepaintsHeld> staffHeld;
  while (!ended && Due(w, w.noteNo)) {
    const int32_t k = w.noteNo;
    if (input) {
      // A note control closed since the list was built is neither turned
      // to nor marked; its sound still plays.
      NoteCV* c = s.ControlOf(k);
      // A note at or past the page's edge turns the page, as the piano's
      // insertion point does.
      if (c && c->Left.get() >= keyboard::kPageEdge) {
        if (!staffHeld) staffHeld.emplace(*w.MCV());
        w.MSB()->Value = w.MSB()->Value.get() + keyboard::kPageStep;
      }
      if (NoteCV* before = s.ControlOf(k - 1)) unmark.push_back(before);
      mark = w.Pvel.at(size_t(k)) != 0 ? s.ControlOf(k) : nullptr;
    }
    // KeyPush in two halves: the note now, its key after the tick's notes.
    keyboard::SoundScoreNote(w, w.Pnote.at(size_t(k)), w.Pvel.at(size_t(k)));
    keys.emplace_back(w.Pnote.at(size_t(k)), w.Pvel.at(size_t(k)));
    played = true;
    w.noteNo = k + 1;
    ended = w.noteNo > w.noteCount;
  }
  for (const auto& [note, velocity] : keys) keyboard::DrawPianoKey(w, note, velocity);
  if (staffHeld) {
    staffHeld.reset();
    w.MCV()->Refresh(true);
  }
  if (played && input) {
    NoteCV* last = nullptr;
    for (NoteCV* c : unmark)
      if (c != last) c->Refresh(true), last = c;
    if (mark && !mark->IsClosed()) mark->Graphics().DrawPicture(PicturenOn(), 0, 0);
  }
  if (ended) EndOfPass(w, s, *own, kind);
  else if (own->Mode.get() != 0) WakeForNextEvent(w, *own);
}

}  // namespace playback

void MW_MW::Ti2_Action(fw::Timer* c) { playback::Tick(*this, c, playback::PassTimer::Ti2); }
void MW_MW::Ti21_Action(fw::Timer* c) { playback::Tick(*this, c, playback::PassTimer::Ti21); }
void MW_MW::Ti41_Action(fw::Timer* c) { playback::Tick(*this, c, playback::PassTimer::Ti41); }
void MW_MW::Ti4_Action(fw::Timer* c) { playback::Tick(*this, c, playback::PassTimer::Ti4); }
