// The window's glue of the event list and the MIDI event texts: the note
// controls' values go to the plain functions of EventList.h and
// MidiText.h, and the event list comes back into the window's arrays.
#include "app/MW.h"
#include "notes/NoteCV.h"
#include "playback/EventList.h"
#include "playback/MidiText.h"
#include "playback/PlaybackSession.h"

namespace {

// The score as the note controls hold it now, the template first; the
// walk ends at the first missing index.
std::vector<playback::ScoreNote> ScoreOf(MW_MW& w, std::vector<NoteCV*>* controls = nullptr) {
  std::vector<playback::ScoreNote> score;
  for (int32_t i = 0;; ++i) {
    fw::Ref<NoteCV> n = w.ICV(i);
    if (!n) break;
    score.push_back({n->Left.get(), n->dr.get(), n->ve.get(), n->noteNo.get()});
    if (controls) controls->push_back(n.get());
  }
  return score;
}

}  // namespace

void MW_MW::PlayNotes() {
  std::vector<NoteCV*> controls;
  const std::vector<playback::ScoreNote> score = ScoreOf(*this, &controls);
  playback::EventList list = playback::BuildEventList(score, d, tGT);
  Pcha.assign(1, 0);
  Ptime = std::move(list.time);
  Pnote = std::move(list.note);
  Pvel = std::move(list.vel);
  PPlace = std::move(list.place);
  playback::Session& s = playback::Session::Of(*this);
  s.listFactor = d;
  s.controls.assign(PPlace.size(), nullptr);
  for (size_t k = 0; k < PPlace.size(); ++k)
    if (size_t(PPlace[k]) < controls.size()) s.controls[k] = controls[size_t(PPlace[k])];
  startT = fw::Microseconds();
  noteNo = 1;
  noteCount = int32_t(Ptime.size()) - 1;
}

QString MW_MW::MadeGT(int32_t value) { return playback::VariableLength(value); }
QString MW_MW::ConvertMidi(const QString& token) { return playback::NoteEventText(token); }
QString MW_MW::MadeMidi() { return playback::ScoreEventText(ScoreOf(*this), tGT); }
