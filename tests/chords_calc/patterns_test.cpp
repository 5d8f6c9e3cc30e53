// The 41 accompaniment patterns without a window: what each writes for one
// chord, the length of its bar, where its columns stand, and the notes that
// would leave the staff folded back onto it.
#include <gtest/gtest.h>

#include <set>

#include "chords/Patterns.h"
#include "notes/NoteToken.h"
#include "test_support.h"

namespace {

// Per pattern: the number of notes and the ticks of one bar (the sum of the
// columns' durations).
struct Expected {
  int notes;
  int ticks;
};
const Expected kExpected[chords::kPatternCount] = {
    {6, 1920},  {3, 1920},  {5, 1920},  {4, 1920},  {2, 1920},  {12, 1920}, {6, 1920},  {6, 1920},  {4, 1920},
    {4, 1920},  {4, 1920},  {6, 1920},  {15, 1920}, {15, 1920}, {8, 1920},  {8, 1920},  {8, 1920},  {8, 1920},
    {8, 1920},  {5, 1920},  {3, 1920},  {11, 1920}, {8, 1920},  {12, 1920}, {6, 1920},  {12, 1920}, {7, 1920},
    {9, 1440},  {9, 1440},  {3, 1440},  {6, 1440},  {6, 1440},  {6, 1440},  {6, 1440},  {9, 1440},  {9, 2160},
    {8, 2400},  {12, 1440}, {16, 1920}, {8, 1920},  {13, 1920}};

const chords::Voicing kCMajor{55, 60, 64, 67, 72, 76, 79, 84};

}  // namespace

TEST(AccompanimentPatterns, EveryPatternsNotesAndTheLengthOfItsBar) {
  int total = 0;
  for (int32_t p = 0; p < chords::kPatternCount; ++p) {
    SCOPED_TRACE(p);
    const std::vector<chords::PatternNote>& notes = chords::PatternNotes(p);
    EXPECT_EQ(int(notes.size()), kExpected[p].notes);
    total += int(notes.size());
    // A column is a run of notes at one offset, all of one value.
    int ticks = 0;
    for (size_t i = 0; i < notes.size(); ++i) {
      if (i > 0 && notes[i].dx == notes[i - 1].dx) {
        EXPECT_EQ(notes[i].duration, notes[i - 1].duration);
        continue;
      }
      if (i > 0) {
        EXPECT_GT(notes[i].dx, notes[i - 1].dx);
      }
      ticks += notes::TicksOfCode(notes[i].duration);
    }
    EXPECT_EQ(ticks, kExpected[p].ticks);
    // Written into bar 3, every note lies inside that bar.
    for (const chords::WrittenNote& w : chords::BarNotes(p, kCMajor, chords::BarOrigin(3))) {
      EXPECT_GE(w.x, 3 * 144 + 120 + 8);
      EXPECT_LE(w.x, 3 * 144 + 120 + 128);
      EXPECT_EQ(w.velocity, w.rest() ? "0" : "9");
    }
  }
  EXPECT_EQ(total, 316);
}

TEST(AccompanimentPatterns, WhereTheFirstColumnStandsAndWhichTonesAreUsed) {
  const std::set<int> atOrigin{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 25, 27, 28, 29, 30, 31, 32, 33};
  std::set<int> bass, fifthUp, sixthUp, raised, rests;
  for (int32_t p = 0; p < chords::kPatternCount; ++p) {
    const auto& notes = chords::PatternNotes(p);
    EXPECT_EQ(notes.front().dx, p == 35 ? -4 : atOrigin.count(p) ? 0 : -8) << p;
    for (const auto& n : notes) {
      if (n.tone == 0) bass.insert(p);
      if (n.tone == 5) fifthUp.insert(p);
      if (n.tone == 6) sixthUp.insert(p);
      if (n.raise != 0) raised.insert(p);
      if (n.rest) rests.insert(p);
      EXPECT_NE(n.tone, 7) << p;
    }
  }
  EXPECT_EQ(bass, (std::set<int>{36}));
  EXPECT_EQ(fifthUp, (std::set<int>{0, 2, 16, 17}));
  EXPECT_EQ(sixthUp, (std::set<int>{0}));
  EXPECT_EQ(raised, (std::set<int>{39, 40}));
  EXPECT_EQ(rests, (std::set<int>{36}));
  // Patterns 27 and 28 are one pattern twice.
  const auto a = chords::BarNotes(27, kCMajor, 136), b = chords::BarNotes(28, kCMajor, 136);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(a[i].x == b[i].x && a[i].note == b[i].note);
}

TEST(AccompanimentPatterns, OneChordInSomePatterns) {
  // Pattern 0: six whole notes kN(1) to kN(6) at the bar origin.
  const auto whole = chords::BarNotes(0, kCMajor, 136);
  ASSERT_EQ(whole.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(whole[i].x, 136);
    EXPECT_EQ(whole[i].note, kCMajor[i + 1]);
    EXPECT_EQ(whole[i].duration, "0");
  }
  // Pattern 36: chords, an eighth and a quarter rest on the root, the bass
  // tone as a quarter at 56 and the third.
  const auto five = chords::BarNotes(36, kCMajor, 1000);
  ASSERT_EQ(five.size(), 8u);
  EXPECT_TRUE(five[2].rest() && five[2].x == 1008 && five[2].note == 60 && five[2].duration == "8");
  EXPECT_TRUE(five[5].rest() && five[5].x == 1040 && five[5].duration == "4");
  EXPECT_TRUE(!five[6].rest() && five[6].x == 1056 && five[6].note == 55 && five[6].duration == "4");
  // Pattern 22 ends with the third and fifth as quarters at 88.
  const auto p22 = chords::BarNotes(22, kCMajor, 136);
  ASSERT_EQ(p22.size(), 8u);
  EXPECT_TRUE(p22[6].x == 224 && p22[6].note == 64 && p22[6].duration == "4");
  EXPECT_TRUE(p22[7].x == 224 && p22[7].note == 67 && p22[7].duration == "4");
  // Pattern 35 starts 4 px, pattern 12 8 px before the origin.
  EXPECT_EQ(chords::BarNotes(35, kCMajor, 136).front().x, 132);
  EXPECT_EQ(chords::BarNotes(12, kCMajor, 136).front().x, 128);
  // No pattern 41, none below 0.
  EXPECT_TRUE(chords::BarNotes(41, kCMajor, 136).empty());
  EXPECT_TRUE(chords::BarNotes(-1, kCMajor, 136).empty());
}

// Pattern 40 climbs to kN(2) + 48: on the highest chord of the panel that
// is note 133, far above C8. Such notes go down by whole octaves onto the
// staff, and a note below A0 goes up.
TEST(AccompanimentPatterns, NotesBeyondTheStaffAreFoldedOntoIt) {
  const chords::Voicing sus4High = chords::Voice(13, 68, 1);
  const auto notes = chords::BarNotes(40, sus4High, 136);
  ASSERT_EQ(notes.size(), 13u);
  const auto& pattern = chords::PatternNotes(40);
  for (size_t i = 0; i < notes.size(); ++i) {
    const int32_t unfolded = sus4High[size_t(pattern[i].tone)] + pattern[i].raise;
    EXPECT_GE(notes[i].note, notes::kLowestStaffNote);
    EXPECT_LE(notes[i].note, notes::kHighestStaffNote);
    EXPECT_EQ((unfolded - notes[i].note) % 12, 0);
    if (unfolded <= 108) {
      EXPECT_EQ(notes[i].note, unfolded);
    }
  }
  EXPECT_EQ(sus4High[2] + 48, 133);
  EXPECT_EQ(notes.back().note, 97);  // 133 less three octaves
  struct Case {
    int32_t in, out;
  } cases[] = {{108, 108}, {109, 97}, {120, 108}, {121, 109 - 12}, {21, 21}, {20, 32}, {9, 21}, {-3, 21}, {0, 24}};
  for (const Case& c : cases) EXPECT_EQ(chords::FoldIntoStaff(c.in), c.out) << c.in;
}

TEST(AccompanimentPatterns, TheTablesNotationAndPatternCaptions) {
  const auto notes = chords::ParsePattern(QStringLiteral("-8 (1 3) 4; 8 (rest 1) 8; 16 (2+12) B"));
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_TRUE(notes[0].dx == -8 && notes[0].tone == 1 && notes[1].tone == 3 && notes[1].duration == "4");
  EXPECT_TRUE(notes[2].rest && notes[2].tone == 1 && notes[2].dx == 8);
  EXPECT_TRUE(!notes[3].rest && notes[3].tone == 2 && notes[3].raise == 12 && notes[3].duration == "B");
  for (const char* bad : {"", "0 () 4", "0 (1 2) G", "x (1) 4", "0 (8) 4", "0 (1) 4;"})
    EXPECT_THROW(chords::ParsePattern(QString::fromLatin1(bad)), std::invalid_argument) << bad;

  EXPECT_EQ(chords::PatternOfCaption(QStringLiteral("00：コード")), 0);
  EXPECT_EQ(chords::PatternOfCaption(QStringLiteral("04：上を向いて歩こう ")), 4);
  EXPECT_EQ(chords::PatternOfCaption(QStringLiteral("40：アルペジオ2")), 40);
  for (const QString& none : {QStringLiteral("伴奏パターン"), QStringLiteral("-"), QString(), QStringLiteral("41：x"),
                              QStringLiteral("12:x"), QStringLiteral("１２：x"), QStringLiteral("-----　2/2拍子　-----")})
    EXPECT_EQ(chords::PatternOfCaption(none), -1) << none.toStdString();
}
