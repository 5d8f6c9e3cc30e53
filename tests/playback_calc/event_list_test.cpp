// The note order and the playback event list of a score, without a window.
#include <gtest/gtest.h>

#include "notes/NoteToken.h"
#include "playback/EventList.h"
#include "test_support.h"

namespace {

using playback::BuildEventList;
using playback::EventList;
using playback::NoteOrder;
using playback::ScoreNote;

struct Ev {
  double time;
  int note, vel, place;
};
std::ostream& operator<<(std::ostream& os, const Ev& e) {
  return os << "(" << e.time << ", " << e.note << ", " << e.vel << ", " << e.place << ")";
}

// The template first, as the score's note controls hold it.
std::vector<ScoreNote> Score(std::vector<ScoreNote> notes) {
  notes.insert(notes.begin(), ScoreNote{120, QStringLiteral("4"), QStringLiteral("9"), 60});
  return notes;
}
ScoreNote Q(int left, int note = 60, const char* dr = "4", const char* ve = "9") {
  return {left, QString::fromLatin1(dr), QString::fromLatin1(ve), note};
}

std::vector<Ev> Events(const EventList& l) {
  EXPECT_EQ(l.time.size(), l.note.size());
  EXPECT_EQ(l.time.size(), l.vel.size());
  EXPECT_EQ(l.time.size(), l.place.size());
  EXPECT_EQ(l.time[0], 0.0);
  EXPECT_EQ(l.place[0], 0);
  std::vector<Ev> out;
  for (size_t k = 1; k < l.time.size(); ++k) out.push_back({l.time[k], l.note[k], l.vel[k], l.place[k]});
  return out;
}

void ExpectEvents(const EventList& l, const std::vector<Ev>& want) {
  const std::vector<Ev> got = Events(l);
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_DOUBLE_EQ(got[i].time, want[i].time) << "event " << i + 1;
    EXPECT_EQ(got[i].note, want[i].note) << "event " << i + 1;
    EXPECT_EQ(got[i].vel, want[i].vel) << "event " << i + 1;
    EXPECT_EQ(got[i].place, want[i].place) << "event " << i + 1;
  }
}

TEST(NoteOrder, ByLeftWithOneStepTieBreak) {
  struct Case {
    const char* what;
    std::vector<ScoreNote> notes;
    std::vector<int32_t> order;
  };
  const Case cases[] = {
      {"empty", {}, {0}},
      {"index order differs from position", {Q(200), Q(136)}, {0, 2, 1}},
      {"a chord of 4, 4, 2 then a quarter", {Q(150, 60, "4"), Q(150, 64, "4"), Q(150, 67, "2"), Q(200)}, {0, 1, 3, 2, 4}},
      // Each newcomer passes the last of its group only: 4, 2, 2, 4.
      {"one step only", {Q(150, 60, "4"), Q(150, 62, "4"), Q(150, 64, "2"), Q(150, 65, "2")}, {0, 1, 3, 4, 2}},
      {"equal codes keep index order", {Q(150, 60, "8"), Q(150, 62, "8"), Q(150, 64, "8")}, {0, 1, 2, 3}},
      {"a longer value joins an earlier group", {Q(136, 60, "4"), Q(200), Q(136, 64, "2")}, {0, 3, 1, 2}},
      {"a shorter value joins an earlier group", {Q(136, 60, "4"), Q(200), Q(136, 64, "8")}, {0, 1, 3, 2}},
      {"the template is never passed", {Q(120, 60, "0"), Q(120, 62, "4")}, {0, 1, 2}},
      // A note left of the template stops at element 0.
      {"left of the template", {Q(136), Q(100), Q(90)}, {0, 3, 2, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(NoteOrder(Score(c.notes)), c.order) << c.what;
}

TEST(EventList, EmptyScore) {
  const EventList l = BuildEventList(Score({}), 1.0f, 0.75f);
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.time, std::vector<double>{0.0});
  EXPECT_EQ(l.place, std::vector<int32_t>{0});
}

TEST(EventList, ExamplesAtTempoOne) {
  const float g = 0.75f;
  ExpectEvents(BuildEventList(Score({Q(136)}), 1.0f, g), {{480000, 60, 75, 1}, {840000, 60, 0, 1}});
  ExpectEvents(BuildEventList(Score({Q(120)}), 1.0f, g), {{0, 60, 75, 1}, {360000, 60, 0, 1}});
  // A half at the template's place, then a quarter.
  ExpectEvents(BuildEventList(Score({Q(120, 64, "2"), Q(184, 67)}), 1.0f, g),
               {{0, 64, 75, 1}, {720000, 64, 0, 1}, {960000, 67, 75, 2}, {1320000, 67, 0, 2}});
  // Played by position, not by index.
  ExpectEvents(BuildEventList(Score({Q(200, 62), Q(136, 60)}), 1.0f, g),
               {{480000, 60, 75, 2}, {840000, 60, 0, 2}, {960000, 62, 75, 1}, {1320000, 62, 0, 1}});
  // Three at one Left (4, 4, 2): on in the order 1, 3, 2; the next group after the quarter.
  ExpectEvents(BuildEventList(Score({Q(150, 60), Q(150, 64), Q(150, 67, "2"), Q(200, 72)}), 1.0f, g),
               {{480000, 60, 75, 1},
                {480000, 67, 75, 3},
                {480000, 64, 75, 2},
                {840000, 60, 0, 1},
                {840000, 64, 0, 2},
                {960000, 72, 75, 4},
                {1200000, 67, 0, 3},
                {1320000, 72, 0, 4}});
  // A quarter and a half at one Left, the half given second: the half comes
  // first and the next group starts after the quarter.
  ExpectEvents(BuildEventList(Score({Q(150, 72), Q(150, 48, "2"), Q(200, 60)}), 1.0f, g),
               {{480000, 48, 75, 2},
                {480000, 72, 75, 1},
                {840000, 72, 0, 1},
                {960000, 60, 75, 3},
                {1200000, 48, 0, 2},
                {1320000, 60, 0, 3}});
  // A rest moves time on like a note; its events carry velocity 0.
  ExpectEvents(BuildEventList(Score({Q(136, 60), Q(168, 71, "4", "0"), Q(200, 62)}), 1.0f, g),
               {{480000, 60, 75, 1},
                {840000, 60, 0, 1},
                {960000, 71, 0, 2},
                {1320000, 71, 0, 2},
                {1440000, 62, 75, 3},
                {1800000, 62, 0, 3}});
}

TEST(EventList, NoteOffBeforeANoteOnOfTheSameTime) {
  // A half and a dotted quarter at one Left, then a new note 48: the half's
  // note-off and the new note-on both fall at 480000 + 720000.
  const EventList l = BuildEventList(Score({Q(150, 48, "2"), Q(150, 60, "3"), Q(200, 48)}), 1.0f, 0.75f);
  ExpectEvents(l, {{480000, 48, 75, 1},
                   {480000, 60, 75, 2},
                   {1020000, 60, 0, 2},
                   {1200000, 48, 0, 1},
                   {1200000, 48, 75, 3},
                   {1560000, 48, 0, 3}});
}

TEST(EventList, GateAndTempoFactorsAsTheWindowHoldsThem) {
  // 0.95 in single precision: the note-off lies just below 936000.
  const EventList g = BuildEventList(Score({Q(136)}), 1.0f, 0.95f);
  EXPECT_DOUBLE_EQ(g.time[2], 480000 + 480000 * double(0.95f));
  EXPECT_LT(g.time[2], 936000.0);
  EXPECT_GT(g.time[2], 935999.99);
  // The factor at the build scales every duration once.
  const EventList t = BuildEventList(Score({Q(136), Q(168)}), 1.5f, 0.75f);
  EXPECT_EQ(t.time[1], 720000.0);
  EXPECT_EQ(t.time[3], 1440000.0);
  // Durations drop their fraction: 480 × 0.95 × 1000 at step 8.
  const EventList f = BuildEventList(Score({Q(136), Q(168)}), 0.95f, 0.75f);
  EXPECT_EQ(f.time[1], double(notes::DurationOfCode(QStringLiteral("4"), 0.95f)));
  EXPECT_EQ(f.time[1], 455999.0);
}

TEST(EventList, EveryNoteGivesOnThenOffAndTimesNeverDecrease) {
  std::vector<ScoreNote> notes;
  const char* codes = "0123456789ABCDEF";
  for (int i = 0; i < 300; ++i)
    notes.push_back({120 + ((i * 37) % 61) * 16, QString(QChar(codes[(i * 7) % 16])), i % 5 ? "9" : "0", 40 + i % 40});
  const EventList l = BuildEventList(Score(notes), 1.1f, 0.85f);
  ASSERT_EQ(l.Count(), 600);
  std::vector<int> seen(notes.size() + 1, 0);
  for (int k = 1; k <= l.Count(); ++k) {
    EXPECT_GE(l.time[size_t(k)], l.time[size_t(k - 1)]);
    int& s = seen[size_t(l.place[size_t(k)])];
    // The first event of a note is its note-on (velocity as its code), the second its note-off.
    if (s == 0) EXPECT_EQ(l.vel[size_t(k)], notes[size_t(l.place[size_t(k)] - 1)].ve == "0" ? 0 : 75);
    else EXPECT_EQ(l.vel[size_t(k)], 0);
    ++s;
  }
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], 2) << i;
}

}  // namespace
