#include "playback/EventList.h"

#include "notes/NoteToken.h"

namespace playback {

namespace {

// The value of a duration code read as a hexadecimal digit; a code that is
// no digit counts as 0, as the duration lookup reads it.
int32_t CodeOf(const QString& dr) { return notes::CodeField(dr) - 1; }

}  // namespace

std::vector<int32_t> NoteOrder(const std::vector<ScoreNote>& score) {
  std::vector<int32_t> order{0};
  if (score.empty()) return order;
  order.reserve(score.size());
  std::vector<int32_t> code(score.size());
  for (size_t i = 0; i < score.size(); ++i) code[i] = CodeOf(score[i].dr);
  auto left = [&](int32_t i) { return score[size_t(i)].left; };

  for (int32_t a = 1; a < int32_t(score.size()); ++a) {
    const int32_t x = left(a);
    const int32_t c = code[size_t(a)];
    const int32_t p = order.back();
    if (left(p) < x) {
      order.push_back(a);
    } else if (left(p) == x) {
      // The template keeps its place whatever the code.
      if (p != 0 && c < code[size_t(p)]) order.insert(order.end() - 1, a);
      else order.push_back(a);
    } else {
      // Walk back past every later note; element 0 is never passed.
      size_t h = order.size();
      while (h > 1 && x < left(order[h - 1])) --h;
      const int32_t q = order[h - 1];
      if (h - 1 != 0 && left(q) == x && c < code[size_t(q)]) order.insert(order.begin() + long(h - 1), a);
      else order.insert(order.begin() + long(h), a);
    }
  }
  return order;
}

EventList BuildEventList(const std::vector<ScoreNote>& score, float tempoFactor, float gate) {
  EventList list;
  if (score.size() <= 1) return list;
  const std::vector<int32_t> order = NoteOrder(score);
  const size_t events = 2 * (order.size() - 1) + 1;
  list.time.reserve(events);
  list.note.reserve(events);
  list.vel.reserve(events);
  list.place.reserve(events);

  auto insert = [&](double t, int32_t note, int32_t vel, int32_t place) {
    size_t h = list.time.size() - 1;  // the upper bound
    if (!(t < list.time[h])) {
      h = list.time.size();
    } else {
      // Element 0 holds 0 and no time is negative: the walk stops at 1.
      while (h > 1 && t < list.time[h - 1]) --h;
    }
    list.time.insert(list.time.begin() + long(h), t);
    list.note.insert(list.note.begin() + long(h), note);
    list.vel.insert(list.vel.begin() + long(h), vel);
    list.place.insert(list.place.begin() + long(h), place);
  };

  double start = 0;
  for (size_t i = 1; i < order.size(); ++i) {
    const ScoreNote& n = score[size_t(order[i])];
    const ScoreNote& before = score[size_t(order[i - 1])];
    if (n.left != before.left) start += notes::DurationOfCode(before.dr, tempoFactor);
    insert(start, n.noteNo, notes::VelocityOfCode(n.ve), order[i]);
    insert(start + double(notes::DurationOfCode(n.dr, tempoFactor)) * double(gate), n.noteNo, 0, order[i]);
  }
  return list;
}

}  // namespace playback
