// The random-input run over the real main window (random_run.h), with a
// fixed seed for CI, and the checks it relies on.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/MW.h"
#include "framework/Framework.h"
#include "notes/NoteCV.h"
#include "known_faults.h"
#include "random_run.h"
#include "files/ScoreFormat.h"
#include "staff_check.h"

namespace {

// The seed and length of the run in CI; scripts/random_input.sh runs others.
constexpr uint64_t kCiSeed = 20250611;
constexpr int kCiEvents = 20000;

TEST(RandomInput, SeededRun) {
  randomrun::Settings defaults;
  defaults.seed = kCiSeed;
  defaults.events = kCiEvents;
  const randomrun::Settings s = randomrun::Settings::FromEnvironment(defaults);
  const randomrun::Summary sum = randomrun::RunRandomInput(s);
  std::printf("random-input run, seed %llu: %s\n", static_cast<unsigned long long>(s.seed), sum.Text().c_str());
  for (const std::string& f : sum.faults) ADD_FAILURE() << f;
  if (!sum.faults.empty()) return;
  EXPECT_GE(sum.events, s.events);
  // A run of CI's length or longer reaches the parts it is meant to reach.
  if (s.events < kCiEvents) return;
  EXPECT_GT(sum.nestedEvents, 0);
  EXPECT_GT(sum.restarts, 0);
  EXPECT_EQ(sum.menuCommandsChosen, sum.menuCommandsInBar) << "not every menu command was chosen";
  EXPECT_GT(sum.messageDialogs, 0);
  EXPECT_GT(sum.printDialogs, 0);
  EXPECT_GT(sum.popupMenus, 0);
  EXPECT_GT(sum.modalWindows, 0);
  EXPECT_GT(sum.timerFires, 0);
  EXPECT_GT(sum.mostNotes, 0);
}

TEST(RandomInput, TheSameSeedSendsTheSameEvents) {
  randomrun::Settings s;
  s.seed = 7;
  s.events = 400;
  s.hangSeconds = 60;
  const std::vector<std::string> first = randomrun::EventLines(s);
  const std::vector<std::string> second = randomrun::EventLines(s);
  ASSERT_GT(first.size(), 400u);
  for (size_t i = 0; i < std::min(first.size(), second.size()); ++i)
    ASSERT_EQ(first[i], second[i]) << "line " << i << " of " << first.size();
  EXPECT_EQ(first.size(), second.size());
  s.seed = 8;
  EXPECT_NE(randomrun::EventLines(s), first);
}

TEST(StaffCheck, PlacesOnAndOffTheStaff) {
  const struct {
    int32_t left, top, offset;
    bool on;
  } cases[] = {
      {120, 60, 0, true},       // first slot, top row
      {960, 213, 0, true},      // last slot of the page, lowest row
      {136, 172, 0, true},      // a rest in the lower staff
      {120, 57, 0, false},      // above the top row
      {120, 216, 0, false},     // below the lowest row
      {112, 144, 0, false},     // before the first slot
      {-24, 144, 144, true},    // scrolled one bar: the score's 120
      {-32, 144, 144, false},   // scrolled: before the score's first slot
      {960, 144, 9504, true},   // the last slot of the last page
      {968, 144, 9504, true},   // beyond it: long scores run on past the staff
      {scorefile::kLeftMax + 1 - 9504, 144, 9504, false},  // beyond what a score holds
      {1104, 144, 0, true},     // a later page, reached by scrolling
  };
  for (const auto& c : cases) {
    const std::string why = randomrun::OffStaffReason(c.left, c.top, c.offset, 9504);
    EXPECT_EQ(why.empty(), c.on) << c.left << "," << c.top << " at offset " << c.offset << ": " << why;
  }
}

// The known faults let through only what they describe.
TEST(KnownFaults, MatchOnlyTheirOwnFault) {
  const auto note = [](bool rest, int32_t top, const char* reason) {
    return randomrun::OffStaffNote{nullptr, rest, top, reason, ""};
  };
  const char* below = "below the lowest row 213";
  const char* beyond = "beyond the last slot 10464 of the last page";
  const std::string insert = "#5 choose the menu command EditBar(4) \"小節挿入\"\n";
  const struct {
    randomrun::OffStaffNote n;
    std::string event;
    const char* known;  // the entry's name, or nullptr
  } cases[] = {
      {note(true, 226, below), "", "rests pushed below the staff"},
      {note(true, 226 + 18 * 5, below), "", "rests pushed below the staff"},
      {note(true, 244 - 18 * 5 + 90, below), "", "rests pushed below the staff"},  // 136 + 18 k
      {note(false, 226, below), "", nullptr},  // a note, not a rest
      {note(true, 220, below), "", nullptr},   // no rest shift gives 220
      {note(false, 144, beyond), insert, "bar commands move notes beyond the last page"},
      {note(false, 144, beyond), "#5 click MCV (10,10)\n", nullptr},
      {note(false, 144, "before the first slot 120"), insert, nullptr},
  };
  for (const auto& c : cases) {
    const randomrun::KnownFault* k = randomrun::MatchKnownFault(c.n, c.event);
    SCOPED_TRACE(c.n.top);
    if (!c.known) EXPECT_EQ(k, nullptr) << k->name;
    else ASSERT_NE(k, nullptr) << c.known;
    if (c.known && k) EXPECT_STREQ(k->name, c.known);
  }
}

// The run's note check on the real window finds a note put off the staff.
TEST(StaffCheck, FindsANoteOffTheStaffOfTheRealWindow) {
  fw::SetMessageDialogResponder([](const fw::MessageDialog&) { return 2; });
  auto w = std::make_unique<MW_MW>();
  w->Build();
  EXPECT_FALSE(randomrun::FirstNoteOffTheStaff(*w).has_value());
  w->CopyNote(400, 144, false, 60, 60, 0, 0, 0, QStringLiteral("9"), QStringLiteral("4"), QStringLiteral("C494"));
  EXPECT_FALSE(randomrun::FirstNoteOffTheStaff(*w).has_value());
  w->CopyNote(400, 230, false, 60, 60, 0, 0, 0, QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("0004"));
  const std::optional<std::string> off = randomrun::FirstNoteOffTheStaff(*w);
  ASSERT_TRUE(off.has_value());
  EXPECT_NE(off->find("ICV(2)"), std::string::npos) << *off;
  EXPECT_NE(off->find("below the lowest row"), std::string::npos) << *off;
  w.reset();
  fw::SetMessageDialogResponder(nullptr);
}

}  // namespace
