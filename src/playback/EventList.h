// The playback event list and the note order, as plain functions of the
// score's values.
//
// The score is the list of its note controls in index order, element 0
// being the hidden template (Left 120, a quarter note). Time comes from the
// note values alone: a note's Left decides only the order in which the
// notes play and which notes start together (equal Left).
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace playback {

// What the event list and the score event text read of one note control.
struct ScoreNote {
  int32_t left = 0;
  QString dr;  // duration code
  QString ve;  // velocity code, "0" for a rest
  int32_t noteNo = 0;
};

// The note order: element 0 is 0 (the template); elements 1 to N the
// indexes of the notes and rests in the order they play. An insertion sort
// by Left in which a note that joins a group of equal Left is compared with
// the last note of the group only, and passes it when its duration code is
// smaller (a longer value), so that the last note of every group has the
// largest code of its group. Notes of equal Left and code keep their index
// order. A note left of the template never passes element 0: it goes just
// after it.
std::vector<int32_t> NoteOrder(const std::vector<ScoreNote>& score);

// The playback event list: element 0 of each array is a placeholder that
// holds 0; events 1 to Count() stand in time order.
struct EventList {
  std::vector<double> time{0.0};   // microseconds from the start of the pass
  std::vector<int32_t> note{0};    // note number
  std::vector<int32_t> vel{0};     // velocity, 0 for a note-off and a rest
  std::vector<int32_t> place{0};   // index in the score of the note that made it
  int32_t Count() const { return int32_t(time.size()) - 1; }
};

// Every note and rest gives its note-on at its group's start and its
// note-off after its duration times the gate factor. Each group starts when
// the note that ends the group before it ends (the template's quarter for
// the first group, unless that lies at the template's Left). Durations are
// those of the duration codes at the tempo factor (ticks × factor × 1000,
// the fraction dropped). An event of equal time goes after the events
// already there, so equal times keep the note order, note-on before
// note-off.
EventList BuildEventList(const std::vector<ScoreNote>& score, float tempoFactor, float gate);

}  // namespace playback
