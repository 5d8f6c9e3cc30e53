/*
 * Writes notes and whole scores as MIDI event text. A single token becomes its note-on and ending
 * directly. A score is first put in play order, its events are gathered in a list sorted by time,
 * and only then are the gaps between neighbours written as delta times. Both ways share the
 * helpers for bytes, velocities and variable lengths.
 */
#include "playback/MidiText.h"

#include "framework/Text.h"
#include "notes/NoteToken.h"
#include "playback/PlaybackTables.h"

namespace playback {

namespace {

QString Byte(int32_t v) { return fw::RightText(QStringLiteral("0") + fw::Hex(v), 2); }

QString VelocityByte(const QString& ve) {
  return fw::NthField(VelocityByteTable(), QStringLiteral(","), notes::CodeField(ve));
}

}  // namespace

QString VariableLength(int32_t value) {
  const uint32_t v = uint32_t(value);
  const uint32_t g[4] = {v & 0x7F, (v >> 7) & 0x7F, (v >> 14) & 0x7F, (v >> 21) & 0x7F};
  int bytes = 4;
  if (g[3] == 0 && g[2] == 0 && g[1] == 0) bytes = 1;
  else if (g[3] == 0 && g[2] == 0) bytes = 2;
  else if (g[3] == 0) bytes = 3;
  QString out;
  // 480 splits into the groups 96 and 3, so two bytes come out: "83", then "60".
  for (int k = bytes - 1; k >= 0; --k) out += Byte(int32_t(g[k] | (k > 0 ? 0x80u : 0u)));
  return out;
}

int32_t MidiNoteOfName(const QString& name) {
  // The names of the staff's notes, and one flat name below them: A0b.
  constexpr int32_t kBelowTheStaff = notes::kLowestStaffNote - 1;
  if (fw::TextEquals(name, notes::FlatName(kBelowTheStaff))) return kBelowTheStaff;
  return notes::NoteNumberOfName(name);
}

QString NoteEventText(const QString& token) {
  const notes::TokenParts t = notes::SplitToken(token);
  const QString note = Byte(MidiNoteOfName(t.name));
  return QStringLiteral("90") + note + VelocityByte(t.ve) + VariableLength(notes::TicksOfCode(t.dr)) +
         QStringLiteral("90") + note + QStringLiteral("0000");
}

QString ScoreEventText(const std::vector<ScoreNote>& score, float gate) {
  if (score.size() <= 1) return QString();
  const std::vector<int32_t> order = NoteOrder(score);
  struct Event {
    int32_t time;
    QString note, vel;
  };
  std::vector<Event> events{{0, QString(), QString()}};
  events.reserve(2 * order.size());
  // Keeps the list sorted: an event goes behind those of equal time and never before element 0,
  // whose time 0 the first delta is measured from.
  auto insert = [&](Event e) {
    size_t o = events.size() - 1;
    if (events[o].time <= e.time) {
      events.push_back(std::move(e));
      return;
    }
    while (o > 1 && e.time < events[o - 1].time) --o;
    events.insert(events.begin() + long(o), std::move(e));
  };
  int32_t start = 0;
  for (size_t j = 1; j < order.size(); ++j) {
    const ScoreNote& n = score[size_t(order[j])];
    const ScoreNote& before = score[size_t(order[j - 1])];
    // The note before is the last of its group and has the shortest value: after a quarter and a
    // half struck together the start moves on by 480 ticks.
    if (n.left != before.left) start += notes::TicksOfCode(before.dr);
    const QString note = Byte(n.noteNo);
    insert({start, note, VelocityByte(n.ve)});
    // The gate scales the sounding time only, not the next start; 480 ticks at 0.9f give 431.
    insert({fw::ToInt32(double(start) + double(notes::TicksOfCode(n.dr)) * double(gate)), note, QStringLiteral("00")});
  }
  QString out;
  for (size_t k = 1; k < events.size(); ++k)
    out += VariableLength(events[k].time - events[k - 1].time) + QStringLiteral("90") + events[k].note + events[k].vel;
  return out;
}

}  // namespace playback
