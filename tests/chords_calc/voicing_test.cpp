// Chord voicing without a window: the 29 chord types voiced on roots across
// the panel's range in the three registers, checked against the chord
// tones that music theory gives each quality name, and the spelled tone
// names checked against the same tones.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "chords/ChordTypes.h"
#include "test_support.h"

namespace {

// The chord tones above the root (in semitones) that a quality name
// stands for, built from its parts as a musician reads them: "m" a minor
// third, "sus4" a fourth in its place, "aug" / "(+5)" a raised fifth,
// "dim" / "(-5)" a lowered one, "6" a sixth, "7" a minor and "M7" a major
// seventh, "dim7" a diminished seventh, "add9" a ninth without a seventh,
// and the tensions in parentheses stacked above the seventh or sixth: (9),
// (-9), (+9), (11) (ninth and eleventh), (+11), (13) and (-13) (ninth,
// eleventh and thirteenth).
struct Theory {
  int third = 4, fifth = 7;
  std::vector<int> upper;  // above the fifth, in the order they are named
};

Theory TheoryOf(std::string q) {
  Theory t;
  auto take = [&](const std::string& part) {
    if (q.rfind(part, 0) != 0) return false;
    q.erase(0, part.size());
    return true;
  };
  if (take("dim7")) {
    t.third = 3, t.fifth = 6, t.upper = {9};
    return t;
  }
  if (take("dim")) t.third = 3, t.fifth = 6;
  if (take("aug")) t.fifth = 8;
  if (take("mM7")) t.third = 3, t.upper.push_back(11);
  if (take("madd9")) t.third = 3, t.upper.push_back(14);
  if (take("m")) t.third = 3;
  if (take("M7")) t.upper.push_back(11);
  if (take("add9")) t.upper.push_back(14);
  if (take("6")) t.upper.push_back(9);
  if (take("7")) t.upper.push_back(10);
  if (take("sus4") || take("Sus4")) t.third = 5;
  if (take("(-5)")) t.fifth = 6;
  if (take("(+5)")) t.fifth = 8;
  if (take("(9)")) t.upper.push_back(14);
  if (take("(-9)")) t.upper.push_back(13);
  if (take("(+9)")) t.upper.push_back(15);
  if (take("(11)")) t.upper.insert(t.upper.end(), {14, 17});
  if (take("(+11)")) t.upper.insert(t.upper.end(), {14, 18});
  if (take("(13)")) t.upper.insert(t.upper.end(), {14, 17, 21});
  if (take("(-13)")) t.upper.insert(t.upper.end(), {14, 17, 20});
  EXPECT_TRUE(q.empty()) << "unread part of a quality: " << q;
  return t;
}

int PitchClassOfName(const QString& name) {
  static const int letters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int pc = letters[name[0].unicode() - 'A'];
  if (name.size() > 1) pc += name[1] == QLatin1Char('#') ? 1 : -1;
  return (pc + 12) % 12;
}

}  // namespace

TEST(ChordVoicing, EveryTypeVoicesTheTonesOfItsName) {
  for (int32_t type = 0; type < chords::kTypeCount; ++type) {
    const std::string caption = chords::TypeOf(type).caption;
    const Theory th = TheoryOf(caption == "M" ? "" : caption);
    const size_t size = 3 + th.upper.size();
    for (int32_t root : {57, 60, 64, 68}) {
      for (int32_t reg : {1, 0, -1}) {
        SCOPED_TRACE(caption + " on " + std::to_string(root) + " register " + std::to_string(reg));
        const chords::Voicing v = chords::Voice(type, root, reg);
        const int32_t r = root + 12 * reg;
        EXPECT_EQ(v[1], r);
        EXPECT_EQ(v[2], r + th.third);
        EXPECT_EQ(v[3], r + th.fifth);
        EXPECT_EQ(v[0], v[3] - 12);  // the fifth an octave down
        if (size == 3) {  // triads: the triad an octave up, then the root two octaves up
          EXPECT_EQ(v[4], v[1] + 12);
          EXPECT_EQ(v[5], v[2] + 12);
          EXPECT_EQ(v[6], v[3] + 12);
          EXPECT_EQ(v[7], r + 24);
        } else if (size == 4) {  // the fourth tone, then the triad an octave up
          EXPECT_EQ(v[4], r + th.upper[0]);
          EXPECT_EQ(v[5], v[1] + 12);
          EXPECT_EQ(v[6], v[2] + 12);
          EXPECT_EQ(v[7], v[3] + 12);
        } else if (size == 5) {  // seventh or sixth, ninth, third and fifth an octave up
          EXPECT_EQ(v[4], r + th.upper[0]);
          EXPECT_EQ(v[5], r + th.upper[1]);
          EXPECT_EQ(v[6], v[2] + 12);
          EXPECT_EQ(v[7], v[3] + 12);
        } else {  // seventh, ninth, eleventh, then the thirteenth or the seventh an octave up
          EXPECT_EQ(v[4], r + th.upper[0]);
          EXPECT_EQ(v[5], r + th.upper[1]);
          EXPECT_EQ(v[6], r + th.upper[2]);
          EXPECT_EQ(v[7], size == 7 ? r + th.upper[3] : v[4] + 12);
        }
        // Every tone of the chord sounds somewhere, and nothing else.
        std::set<int> want{0, th.third % 12, th.fifth % 12};
        for (int u : th.upper) want.insert(u % 12);
        std::set<int> got;
        for (int32_t n : v) got.insert(((n - r) % 12 + 12) % 12);
        EXPECT_EQ(got, want);
      }
    }
  }
}

TEST(ChordVoicing, TheChordsThePanelStartsWithAndItsExtremes) {
  EXPECT_EQ(chords::Voice(0, 60, 0), (chords::Voicing{55, 60, 64, 67, 72, 76, 79, 84}));
  EXPECT_EQ(chords::Voice(0, 60, 1), (chords::Voicing{67, 72, 76, 79, 84, 88, 91, 96}));
  EXPECT_EQ(chords::Voice(0, 60, -1), (chords::Voicing{43, 48, 52, 55, 60, 64, 67, 72}));
  // add9: the ninth comes before the octave; 7(+9): a semitone under the tenth.
  EXPECT_EQ(chords::Voice(11, 60, 0)[4], 74);
  EXPECT_EQ(chords::Voice(11, 60, 0)[5], 72);
  EXPECT_EQ(chords::Voice(20, 60, 0)[5], 75);
  EXPECT_EQ(chords::Voice(20, 60, 0)[6], 76);
  // Over every chord of the panel's roots the writers read 39 to 100.
  int lo = 1000, hi = -1000;
  for (int32_t type = 0; type < chords::kTypeCount; ++type)
    for (int32_t b = 0; b < chords::kRootCount; ++b)
      for (int32_t reg : {1, 0, -1}) {
        const chords::Voicing v = chords::Voice(type, chords::RootNote(b), reg);
        lo = std::min(lo, *std::min_element(v.begin(), v.begin() + 7));
        hi = std::max(hi, *std::max_element(v.begin(), v.begin() + 7));
      }
  EXPECT_EQ(lo, 39);
  EXPECT_EQ(hi, 100);
  EXPECT_EQ(chords::Voice(15, 68, 1)[6], 100);
  EXPECT_EQ(chords::Voice(15, 68, 1)[7], 104);
  EXPECT_THROW(chords::TypeOf(29), std::out_of_range);
  EXPECT_THROW(chords::TypeOf(-1), std::out_of_range);
}

TEST(ChordVoicing, RootsAndTheirNames) {
  const std::vector<int32_t> notes{60, 61, 61, 62, 63, 63, 64, 65, 66, 66, 67, 68, 68, 57, 58, 58, 59};
  const QStringList names = chords::RootNamesText().split(',');
  ASSERT_EQ(names.size(), chords::kRootCount);
  for (int32_t b = 0; b < chords::kRootCount; ++b) {
    EXPECT_EQ(chords::RootNote(b), notes[size_t(b)]) << b;
    EXPECT_EQ(chords::RootName(b), names[b]);
    EXPECT_EQ(PitchClassOfName(names[b]), notes[size_t(b)] % 12) << b;
  }
  EXPECT_THROW(chords::RootNote(17), std::out_of_range);
}

// Every field of every tone-name table names, from the root upward, the
// pitch classes of the chord's own tones: root, third, fifth and the upper
// tones in the order of the name.
TEST(ChordVoicing, TheSpelledTonesNameTheChordsTones) {
  for (int32_t type = 0; type < chords::kTypeCount; ++type) {
    const std::string caption = chords::TypeOf(type).caption;
    const Theory th = TheoryOf(caption == "M" ? "" : caption);
    std::vector<int> above{0, th.third, th.fifth};
    above.insert(above.end(), th.upper.begin(), th.upper.end());
    const QStringList fields = chords::ToneNameTable(type).split(',');
    ASSERT_EQ(fields.size(), chords::kRootCount) << caption;
    for (int32_t b = 0; b < chords::kRootCount; ++b) {
      const QStringList tones = chords::ToneNames(type, b).split(' ');
      ASSERT_EQ(tones.size(), int(above.size())) << caption << " on " << b;
      EXPECT_EQ(tones[0], chords::RootName(b));
      for (size_t i = 0; i < above.size(); ++i)
        EXPECT_EQ(PitchClassOfName(tones[int(i)]), (chords::RootNote(b) + above[i]) % 12)
            << caption << " on " << chords::RootName(b).toStdString() << ": " << tones[int(i)].toStdString();
    }
  }
}

TEST(ChordVoicing, TheChordNamesDisplayTexts) {
  int flats = 0;
  for (int32_t type = 0; type < chords::kTypeCount; ++type) {
    const chords::ChordType& t = chords::TypeOf(type);
    // The quality text of a symbol is the type text and the extension.
    EXPECT_EQ(QString::fromUtf8(t.typeText) + QString::fromUtf8(t.extension),
              type == 13 ? QStringLiteral("sus4") : QString::fromUtf8(t.quality))
        << type;
    // Minor-third chords are spelled with flats, the others with sharps.
    const bool minorThird = t.offsets[2] == 3;
    EXPECT_EQ(t.accidentals, minorThird ? -1 : 1) << type;
    flats += t.accidentals == -1;
  }
  EXPECT_EQ(flats, 11);
  EXPECT_EQ(QString::fromUtf8(chords::TypeOf(13).caption), QStringLiteral("Sus4"));
  EXPECT_EQ(QString::fromUtf8(chords::TypeOf(0).quality), QString());
}
