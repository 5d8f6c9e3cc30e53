// The temperament calculations against tunings built in the test from their
// definitions, and the data tables by count.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/Text.h"
#include "references.h"
#include "test_support.h"
#include "tuning/Temperaments.h"

namespace {

// Runs each temperament calculation on freshly marked tables and compares what it writes and
// returns with tunings derived separately from ratios and commas. A Fixture owns the note and
// scale tables, a calculation fills them through its Tables member and returns twelve rows for C
// to B, and the tests then check both the values and the entries that must keep their marks. Pitch
// entries count 256 to a semitone with the fraction dropped, so many expected integers lie just
// under the exact product. The case tables pair a data set with its reference builder, which lets
// one loop cover a whole family.
constexpr int32_t kUntouched = -777777;
// Exactly representable in single precision, so EXPECT_EQ finds an unwritten entry without a
// tolerance; a calculated frequency is positive and cannot equal it.
constexpr float kUntouchedHz = -1.5f;

// The window's tables, every entry marked so that a write shows.
struct Fixture {
  // The tables must stay declared above t, since members are initialised in declaration order and
  // t is built over them. Calculations write through t and tests read the vectors, so a copied
  // Fixture would have a t that still writes to the first one's tables.
  std::vector<int32_t> p = std::vector<int32_t>(tuning::kNoteTableSize, kUntouched);
  std::vector<float> h = std::vector<float>(tuning::kNoteTableSize, kUntouchedHz);
  std::vector<float> scale = std::vector<float>(tuning::kPitchClassCount, kUntouchedHz);
  std::vector<int32_t> sent = std::vector<int32_t>(tuning::kPitchClassCount, kUntouched);
  QString sentStr = QStringLiteral("untouched");
  tuning::Tables t{p, h, scale, sent, sentStr};
};

// Fields count from 1. In a label string field 12 is the tonic's "1" and field 12 + d is degree d,
// so field 1 is degree 1 an octave down.
QString Field(const QString& text, int n) { return fw::NthField(text, QStringLiteral(","), n); }

struct RatioCase {
  const char* name;
  // Must return the same object on each call, because the 17663 case below recognises the harmonic
  // set by its address.
  const tuning::RatioData& (*data)();
  ref::Ratios (*ratios)();
};
// A set added here also raises the label count of nine that CountsAndShapes asserts.
const RatioCase kRatioCases[] = {
    {"Pythagorean", tuning::Pythagorean, ref::Pythagorean},
    {"just", tuning::Just, ref::Just},
    {"harmonic", tuning::Harmonic, ref::Harmonic},
    {"minor-key just", tuning::MinorJust, ref::MinorJust},
};

}  // namespace

TEST(TemperamentData, CountsAndShapes) {
  std::vector<QString> labels{tuning::EqualLabels()};
  for (const RatioCase& c : kRatioCases) labels.push_back(QString::fromUtf16(c.data().labels));
  for (int32_t n = 1; n <= tuning::kHistoricalCount; ++n)
    labels.push_back(QString::fromUtf16(tuning::Historical(n)->labels));
  // One equal, four ratio and four historical strings.
  ASSERT_EQ(labels.size(), 9u);
  for (const QString& l : labels) {
    EXPECT_EQ(fw::CountFields(l, QStringLiteral(",")), tuning::kLabelCount) << l.toStdString();
    EXPECT_EQ(Field(l, 12), QStringLiteral("1"));
    // Fields 1..11 are the octave below: half of fields 13..23.
    for (int f = 1; f <= 11; ++f)
      EXPECT_NEAR(ref::LabelValue(Field(l, f)), ref::LabelValue(Field(l, f + 12)) / 2, 1e-4)
          << l.toStdString() << " field " << f;
  }
  for (const RatioCase& c : kRatioCases) {
    // Aggregate initialisation fills omitted entries with zero, so a table with too few fractions
    // shows up here as a zero denominator.
    for (int k = 0; k < tuning::kKeyCount; ++k) EXPECT_GT(c.data().tonics[k].den, 0) << c.name << k;
    for (int k = 0; k < tuning::kPitchClassCount; ++k) EXPECT_GT(c.data().ratios[k].den, 0) << c.name << k;
  }
  // Sets are numbered from 1, and a number outside 1..4 gives null. The label loop above
  // dereferences without a check and so has to stay within kHistoricalCount.
  EXPECT_EQ(tuning::Historical(0), nullptr);
  EXPECT_EQ(tuning::Historical(5), nullptr);
  for (int k = 0; k < tuning::kKeyCount; ++k) {
    EXPECT_EQ(tuning::TonicPitchClass(k), ref::Tonic(k)) << k;
    EXPECT_FALSE(tuning::MinorJustKeyName(k).isEmpty()) << k;
  }
  // The names are those of the relative minor: no accidentals give A minor, and seven flats (key
  // 14) give A flat minor, although the major tonic there is pitch class 11.
  EXPECT_EQ(tuning::MinorJustKeyName(0), QStringLiteral("イ短調"));
  EXPECT_EQ(tuning::MinorJustKeyName(14), QStringLiteral("変イ短調"));
}

TEST(TemperamentData, KeyOutsideTheTablesReadsAsC) {
  // -1 and 15 are the nearest values outside 0..14; the others check that distance from the range
  // makes no difference.
  for (int32_t keyN : {-1, 15, 99, INT32_MIN}) {
    EXPECT_EQ(tuning::KeyIndex(keyN), 0);
    EXPECT_EQ(tuning::TonicPitchClass(keyN), 0);
    Fixture f, c;
    const tuning::Rows rows = tuning::RatioTemperament(tuning::Pythagorean(), keyN, f.t);
    const tuning::Rows inC = tuning::RatioTemperament(tuning::Pythagorean(), 0, c.t);
    // Compares whole tables, marks included, so the written range must match as well as the
    // values.
    EXPECT_EQ(f.p, c.p);
    EXPECT_EQ(rows[0].ratio, inC[0].ratio);
    EXPECT_EQ(tuning::MinorJustKeyName(keyN), QStringLiteral("イ短調"));
  }
}

TEST(EqualTemperament, TablesAndRows) {
  Fixture f;
  const tuning::Rows rows = tuning::EqualTemperament(f.t);
  for (int n = 0; n <= 127; ++n) {
    EXPECT_EQ(f.p[size_t(n)], 256 * n);
    // The tolerance scales with the entry itself. One still holding its mark of -1.5 would make it
    // negative, and the check would fail.
    EXPECT_NEAR(f.h[size_t(n)], 440.0 * std::pow(2.0, (n - 69) / 12.0), f.h[size_t(n)] * 1e-6);
  }
  EXPECT_EQ(f.h[69], 440.0f);
  EXPECT_NEAR(f.h[0], 8.1758, 1e-4);
  EXPECT_NEAR(f.h[127], 12543.85, 1e-2);
  // Equal temperament stops at note 127 although the tables are longer, and it leaves the scale
  // table alone.
  for (int n = 128; n < tuning::kNoteTableSize; ++n) {
    EXPECT_EQ(f.p[size_t(n)], kUntouched);
    EXPECT_EQ(f.h[size_t(n)], kUntouchedHz);
  }
  EXPECT_EQ(f.scale[0], kUntouchedHz);
  const char* hz[12] = {"261.626", "277.183", "293.665", "311.127", "329.628", "349.228",
                        "369.994", "391.995", "415.305", "440",     "466.164", "493.883"};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(f.sent[size_t(i)], 100 * i);
    EXPECT_EQ(rows[size_t(i)].cents, 100 * i);
    EXPECT_EQ(rows[size_t(i)].deviation, 0);
    EXPECT_EQ(rows[size_t(i)].frequency, QString::fromLatin1(hz[i]));
    // 2^(i/12) to four decimals.
    EXPECT_NEAR(rows[size_t(i)].ratio.toDouble(), std::pow(2.0, i / 12.0), 0.5e-4) << i;
  }
  EXPECT_EQ(rows[0].ratio, QStringLiteral("1"));
  EXPECT_EQ(rows[11].ratio, QStringLiteral("1.8877"));
}

// Every ratio temperament in every key: the tonic frequency, the written
// range, A at 440 Hz, and each row's cents, deviation, label and frequency.
TEST(RatioTemperaments, EveryKeyAgainstTheDefinitions) {
  for (const RatioCase& c : kRatioCases) {
    const ref::Ratios r = c.ratios();
    for (int keyN = 0; keyN < tuning::kKeyCount; ++keyN) {
      SCOPED_TRACE(std::string(c.name) + " keyN " + std::to_string(keyN));
      // The tonic's pitch class decides the rest: the written range starts there, and rows before
      // it lie below the tonic.
      const int a = ref::Tonic(keyN);
      // In G, A is degree 2, so Pythagorean gives 440 / (9/8) = 391.111 Hz. Tonics above A are
      // doubled: harmonic in B gives 440 / (7/4) * 2 = 502.857 Hz.
      const double tonicHz = ref::TonicHz(r, a);
      Fixture f;
      const tuning::Rows rows = tuning::RatioTemperament(c.data(), keyN, f.t);

      EXPECT_FLOAT_EQ(f.scale[0], float(tonicHz));
      for (int k = 0; k < 12; ++k) EXPECT_FLOAT_EQ(f.scale[size_t(k)], float(tonicHz * r[size_t(k)]));
      for (int n = 0; n < tuning::kNoteTableSize; ++n) {
        // Ten octaves upward from the tonic: 0..119 in C, 11..130 in B.
        const bool written = n >= a && n <= a + 119;
        EXPECT_EQ(f.p[size_t(n)] != kUntouched, written) << n;
        EXPECT_EQ(f.h[size_t(n)] != kUntouchedHz, written) << n;
      }
      EXPECT_NEAR(f.h[69], 440.0, 1e-4);
      // 69 * 256 is 17664. Here the tonic is E flat and A is its degree 6, 25/18; a Single a hair
      // under 440 loses a whole unit when the fraction is dropped.
      if (&c.data() == &tuning::Harmonic() && keyN == 10)
        EXPECT_EQ(f.p[69], 17663);  // 439.99997 Hz, the fraction dropped
      else
        EXPECT_EQ(f.p[69], 17664);
      // p follows h: 12 log2(h / 440) + 69 semitones.
      for (int n = a; n <= a + 119; ++n)
        EXPECT_NEAR(f.p[size_t(n)], (12 * std::log2(f.h[size_t(n)] / 440.0) + 69) * 256, 1.0) << n;

      for (int i = 0; i < 12; ++i) {
        const int degree = (i - a + 12) % 12;
        // Rows run from C to B, so those before the tonic take their degree an octave down. Just
        // in A: C is degree 3, 6/5 halved to 3/5, which is -884 cents.
        const double ratio = r[size_t(degree)] / (i < a ? 2.0 : 1.0);
        const int cents = int(std::lround(ref::Cents(ratio)));
        const tuning::Row& row = rows[size_t(i)];
        EXPECT_EQ(f.sent[size_t(i)], cents) << i;
        EXPECT_EQ(row.cents, cents) << i;
        // Deviation is measured from equal steps counted from the tonic, not from C. For that C it
        // is -884 + 900 = 16.
        EXPECT_EQ(row.deviation, cents - 100 * (i - a)) << i;
        // So tight a tolerance needs labels that are exact fractions; a label rounded to four
        // decimals would fail.
        EXPECT_NEAR(ref::LabelValue(row.ratio), ratio, 1e-12) << i << " " << row.ratio.toStdString();
        // To the thousandth of the single-precision value.
        EXPECT_NEAR(fw::Val(row.frequency), tonicHz * ratio, 0.0005 + 2e-7 * tonicHz) << i;
      }
      EXPECT_EQ(rows[size_t(a)].ratio, QStringLiteral("1"));
      EXPECT_EQ(f.sentStr, QString::fromUtf16(c.data().labels));
    }
  }
}

TEST(RatioTemperaments, FlatKeysShareTheirSharpTwins) {
  for (const RatioCase& c : kRatioCases) {
    // The first element has to name std::pair, as the list's type is deduced from it alone. The
    // twins share a tonic: five flats and seven sharps both give pitch class 1.
    for (auto [flat, sharp] : {std::pair{12, 7}, {13, 6}, {14, 5}}) {
      Fixture a, b;
      const tuning::Rows ra = tuning::RatioTemperament(c.data(), flat, a.t);
      const tuning::Rows rb = tuning::RatioTemperament(c.data(), sharp, b.t);
      EXPECT_EQ(a.p, b.p) << c.name << flat;
      EXPECT_EQ(a.h, b.h) << c.name << flat;
      for (int i = 0; i < 12; ++i) EXPECT_EQ(ra[size_t(i)].frequency, rb[size_t(i)].frequency);
    }
  }
}

TEST(RatioTemperaments, ExamplesOfTheirTexts) {
  {
    Fixture f;
    const tuning::Rows rows = tuning::RatioTemperament(tuning::Pythagorean(), 0, f.t);
    const char* hz[12] = {"260.741", "278.438", "293.333", "309.026", "330",     "347.654",
                          "371.25",  "391.111", "412.035", "440",     "463.539", "495"};
    const char* ratio[12] = {"1",     "2187/2048", "9/8",   "32/27", "81/64", "4/3",
                             "729/512", "3/2",     "128/81", "27/16", "16/9", "243/128"};
    for (int i = 0; i < 12; ++i) {
      EXPECT_EQ(rows[size_t(i)].frequency, QString::fromLatin1(hz[i]));
      EXPECT_EQ(rows[size_t(i)].ratio, QString::fromLatin1(ratio[i]));
    }
    // Pythagorean C lies 5.865 cents under equal C, which is 15.01 units. Conversion truncates
    // toward zero, so note 0 gives -15 where rounding down would give -16, while note 60 gives
    // 15344 from 15344.99.
    EXPECT_EQ(f.p[0], -15);
    EXPECT_EQ(f.p[60], 15344);
    EXPECT_GT(f.h[69], 440.0f);  // the Single just above 440
  }
  {
    Fixture f;
    const tuning::Rows rows = tuning::RatioTemperament(tuning::Just(), 3, f.t);
    const int cents[12] = {-884, -814, -702, -610, -498, -386, -316, -182, -112, 0, 112, 204};
    const char* hz[12] = {"264", "275", "293.333", "309.375", "330", "352", "366.667", "396", "412.5", "440", "469.333", "495"};
    for (int i = 0; i < 12; ++i) {
      EXPECT_EQ(rows[size_t(i)].cents, cents[i]);
      EXPECT_EQ(rows[size_t(i)].frequency, QString::fromLatin1(hz[i]));
    }
    EXPECT_EQ(rows[0].ratio, QStringLiteral("3/5"));
  }
  {
    Fixture f;
    const tuning::Rows rows = tuning::RatioTemperament(tuning::Harmonic(), 11, f.t);
    EXPECT_FLOAT_EQ(f.scale[0], 396.0f);
    EXPECT_FLOAT_EQ(f.h[68], 396.0f);
    EXPECT_EQ(rows[8].ratio, QStringLiteral("1"));
    EXPECT_EQ(rows[9].ratio, QStringLiteral("10/9"));
    EXPECT_EQ(rows[9].cents, 182);
    EXPECT_EQ(rows[9].deviation, 82);  // beyond a slider's +50
  }
  {
    Fixture f;
    const tuning::Rows rows = tuning::RatioTemperament(tuning::Harmonic(), 5, f.t);
    EXPECT_NEAR(f.h[71], 502.857, 1e-3);
    // Note 81 is degree 10 above the tonic at 71: 502.857 * 7/4 = 880.
    EXPECT_FLOAT_EQ(f.h[81], 880.0f);
    EXPECT_EQ(rows[0].ratio, QStringLiteral("5/9"));
  }
  {
    // The minor-key just temperament prints the Single as it is.
    Fixture f;
    const tuning::Rows rows = tuning::RatioTemperament(tuning::MinorJust(), 0, f.t);
    EXPECT_EQ(rows[9].ratio, QStringLiteral("27/16"));
    EXPECT_EQ(rows[3].frequency, fw::Str(double(f.h[63])));
    EXPECT_GT(f.h[63], f.h[64]);  // degrees 3 and 4 in their listed order
    // Singles near 440 are about 0.00003 apart, so this accepts only the next one above 440.
    EXPECT_NEAR(f.h[69], 440.00003, 1e-5);
    Fixture g;
    // Degree 4, 6/5, an octave down with its denominator doubled and not reduced, unlike the just
    // scale's 3/5.
    EXPECT_EQ(tuning::RatioTemperament(tuning::MinorJust(), 11, g.t)[0].ratio, QStringLiteral("6/10"));
  }
}

TEST(RatioTemperaments, AnEarlierTableOutsideTheRangeStays) {
  Fixture f;
  // The order matters: one Fixture goes through all three calculations, and notes 120 to 127 keep
  // equal temperament's values because C writes only up to 119.
  tuning::EqualTemperament(f.t);
  tuning::RatioTemperament(tuning::Pythagorean(), 0, f.t);
  for (int n = 120; n <= 127; ++n) EXPECT_EQ(f.p[size_t(n)], 256 * n);
  tuning::RatioTemperament(tuning::Just(), 5, f.t);  // tonic B writes up to 130
  EXPECT_NE(f.p[130], kUntouched);
  EXPECT_EQ(f.p[131], kUntouched);
  EXPECT_EQ(f.p[144], kUntouched);
}

// Pairs a set's number, counted from 1, with the function that builds its exact cents above C.
struct HistoricalCase {
  int32_t n;
  std::array<double, 12> (*cents)();
};
const HistoricalCase kHistoricalCases[] = {
    {1, ref::Meantone}, {2, ref::WerckmeisterIII}, {3, ref::KirnbergerIII}, {4, ref::YoungII}};

// Cents, shown ratio labels and frequencies against the temperaments built
// from their commas; every frequency from the set's own cents, A at 440 Hz.
TEST(HistoricalTemperaments, AgainstTheirDefinitions) {
  for (const HistoricalCase& c : kHistoricalCases) {
    SCOPED_TRACE("n = " + std::to_string(c.n));
    const std::array<double, 12> exact = c.cents();
    Fixture f;
    const tuning::Rows rows = tuning::HistoricalTemperament(c.n, f.t);
    for (int i = 0; i < 12; ++i) {
      const tuning::Row& row = rows[size_t(i)];
      const int cents = int(std::lround(exact[size_t(i)]));
      EXPECT_EQ(row.cents, cents) << i;
      EXPECT_EQ(f.sent[size_t(i)], cents) << i;
      EXPECT_EQ(row.deviation, cents - 100 * i) << i;
      // Labels are checked against the unrounded cents, whereas the frequencies below come from
      // the whole cents.
      const double ratio = ref::Ratio(exact[size_t(i)]);
      if (i == 0)
        EXPECT_EQ(row.ratio, QStringLiteral("1"));
      else if (row.ratio.contains(QLatin1Char('/')))
        EXPECT_NEAR(ref::LabelValue(row.ratio), ratio, 1e-9) << i << " " << row.ratio.toStdString();
      else
        EXPECT_EQ(row.ratio, QString::number(ratio, 'f', 4)) << i;
      // Meantone's A is 890 cents, so its C is 440 * 2^(-890/1200) = 263.141 Hz.
      EXPECT_NEAR(fw::Val(row.frequency), 440.0 * ref::Ratio(cents - std::lround(exact[9])), 1e-3) << i;
    }
    EXPECT_EQ(rows[9].frequency, QStringLiteral("440"));
    for (int o = 0; o <= 11; ++o)
      for (int k = 0; k < 12; ++k)
        EXPECT_EQ(f.p[size_t(12 * o + k)], int32_t(rows[size_t(k)].cents * 2.56 + 3072 * o)) << o << " " << k;
    EXPECT_EQ(f.p[144], kUntouched);
    EXPECT_EQ(f.h[60], kUntouchedHz);
    EXPECT_EQ(f.scale[0], kUntouchedHz);
  }
}

TEST(HistoricalTemperaments, ExamplesOfTheirTables) {
  Fixture f;
  tuning::Rows rows = tuning::HistoricalTemperament(1, f.t);
  EXPECT_EQ(f.p[60], 15360);
  EXPECT_EQ(f.p[64], 16348);
  EXPECT_EQ(f.p[69], 17638);
  const int sliders[12] = {0, -24, -7, 10, -14, 3, -21, -3, -27, -10, 7, -17};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(rows[size_t(i)].deviation, sliders[i]);
  // Rows A to B as stored; C is meantone's own C, not equal temperament's.
  EXPECT_EQ(rows[10].frequency, QStringLiteral("470.764"));
  EXPECT_NEAR(fw::Val(rows[11].frequency), 491.89, 0.005);
  EXPECT_EQ(rows[0].frequency, QStringLiteral("263.141"));

  rows = tuning::HistoricalTemperament(2, f.t);
  EXPECT_EQ(f.p[69], 17633);
  // Werckmeister's own labels, not Kirnberger's.
  EXPECT_EQ(rows[2].ratio, QStringLiteral("1.1174"));
  EXPECT_EQ(rows[4].ratio, QStringLiteral("1.2528"));
  EXPECT_EQ(rows[6].ratio, QStringLiteral("1024/729"));
  EXPECT_EQ(rows[11].ratio, QStringLiteral("1.8792"));
  rows = tuning::HistoricalTemperament(3, f.t);
  EXPECT_EQ(rows[4].ratio, QStringLiteral("5/4"));
  EXPECT_EQ(rows[6].ratio, QStringLiteral("45/32"));
  EXPECT_EQ(rows[11].ratio, QStringLiteral("15/8"));
}

// Every frequency text has at most three decimals, as those of the equal
// and ratio temperaments: the nearest thousandth of the set's frequency.
TEST(HistoricalTemperaments, FrequenciesToTheThousandth) {
  for (int32_t n = 1; n <= tuning::kHistoricalCount; ++n) {
    Fixture f;
    const tuning::Rows rows = tuning::HistoricalTemperament(n, f.t);
    const int32_t* cents = tuning::Historical(n)->cents;
    for (int i = 0; i < 12; ++i) {
      const QString text = rows[size_t(i)].frequency;
      const qsizetype point = text.indexOf(QLatin1Char('.'));
      // A whole number such as "440" has no point, and indexOf then returns -1.
      EXPECT_TRUE(point < 0 || text.size() - point - 1 <= 3) << n << " " << i << " " << text.toStdString();
      const double hz = 440.0 * std::pow(2.0, (cents[i] - cents[9]) / 1200.0);
      EXPECT_NEAR(fw::Val(text), hz, 0.0005 + 1e-9) << n << " " << i;
    }
  }
  Fixture f;
  EXPECT_EQ(tuning::HistoricalTemperament(1, f.t)[0].frequency, QStringLiteral("263.141"));
}

TEST(HistoricalTemperaments, NoDataSet) {
  for (int32_t n : {0, 5, -3}) {
    Fixture f;
    const tuning::Rows rows = tuning::HistoricalTemperament(n, f.t);
    // The placeholder string replaces the earlier text, so a number without data still overwrites
    // sentStr.
    EXPECT_EQ(f.sentStr, QStringLiteral("・・・,").repeated(24));
    for (int i = 0; i < 12; ++i) {
      EXPECT_EQ(rows[size_t(i)].ratio, QStringLiteral("・・・"));
      EXPECT_EQ(rows[size_t(i)].cents, 0);
      EXPECT_EQ(rows[size_t(i)].deviation, -100 * i);
      EXPECT_TRUE(rows[size_t(i)].frequency.isEmpty());
    }
    // The pitch table is still written, with zero cents in place of data: 0 * 2.56 + 3072 * 5.
    EXPECT_EQ(f.p[12 * 5], 3072 * 5);
  }
}

TEST(CentColumnTemperament, TypedCents) {
  std::array<double, 12> cents = ref::Equal();
  cents[0] = 10;  // C moved up by ten cents
  std::vector<int32_t> p(tuning::kNoteTableSize, kUntouched);
  const tuning::CentColumnTexts t = tuning::CentColumnTemperament(cents, 0, p);
  EXPECT_EQ(p[0], 25);       // 25.6
  EXPECT_EQ(p[60], 15385);   // 15385.6
  EXPECT_EQ(p[143], 256 * 143);
  EXPECT_EQ(p[144], kUntouched);
  EXPECT_EQ(t.frequencies[0], QStringLiteral("263.1411"));
  EXPECT_EQ(t.frequencies[9], QStringLiteral("440"));
  // Ratios count from the raised C, so E is 2^((400 - 10)/1200) = 1.2527.
  const char* ratios[12] = {"1", "1.0534", "1.116", "1.1824", "1.2527", "1.3272",
                            "1.4061", "1.4897", "1.5783", "1.6721", "1.7715", "1.8769"};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(t.ratios[size_t(i)], QString::fromLatin1(ratios[i])) << i;

  // Equal cents in G major: p is 256 n throughout, ratios against G.
  std::vector<int32_t> q(tuning::kNoteTableSize, kUntouched);
  const tuning::CentColumnTexts g = tuning::CentColumnTemperament(ref::Equal(), 1, q);
  for (int n = 0; n <= 143; ++n) EXPECT_EQ(q[size_t(n)], 256 * n);
  // C lies 700 cents below G: 2^(-700/1200) = 0.6674.
  EXPECT_EQ(g.ratios[0], QStringLiteral("0.6674"));
  EXPECT_EQ(g.ratios[7], QStringLiteral("1"));
  EXPECT_EQ(g.ratios[11], QStringLiteral("1.2599"));
}

// The frequency column of a historical temperament is the frequency the
// cent column gives for the same cents, to the thousandth.
TEST(CentColumnTemperament, SameFrequenciesAsTheHistoricalTemperaments) {
  for (int32_t n = 1; n <= tuning::kHistoricalCount; ++n) {
    Fixture f;
    const tuning::Rows rows = tuning::HistoricalTemperament(n, f.t);
    std::array<double, 12> cents{};
    for (int i = 0; i < 12; ++i) cents[size_t(i)] = rows[size_t(i)].cents;
    std::vector<int32_t> p(tuning::kNoteTableSize);
    const tuning::CentColumnTexts t = tuning::CentColumnTemperament(cents, 0, p);
    for (int i = 0; i < 12; ++i)
      EXPECT_NEAR(fw::Val(t.frequencies[size_t(i)]), fw::Val(rows[size_t(i)].frequency), 0.0005 + 1e-9) << n << " " << i;
    // Only notes 0 to 143 are compared; beyond them p holds zeros and f.p its marks.
    EXPECT_EQ(std::vector<int32_t>(p.begin(), p.begin() + 144),
              std::vector<int32_t>(f.p.begin(), f.p.begin() + 144));
  }
}

// After a ratio temperament in G major the column counts from G; read as
// cents above C it gives a p lower by G's distance above C, while the
// frequencies and ratios stay those of the temperament.
TEST(CentColumnTemperament, ColumnCountedFromAnotherTonic) {
  Fixture f;
  const tuning::Rows rows = tuning::RatioTemperament(tuning::Pythagorean(), 1, f.t);
  std::array<double, 12> cents{};
  for (int i = 0; i < 12; ++i) cents[size_t(i)] = rows[size_t(i)].cents;
  std::vector<int32_t> p(tuning::kNoteTableSize);
  const tuning::CentColumnTexts t = tuning::CentColumnTemperament(cents, 1, p);
  // G is 702 cents above C, or 1797 units. The margin of 40 covers Pythagorean steps that differ
  // from equal ones: C sharp reads -588 against 100, a gap of 688 cents or 1761 units.
  for (int n = 0; n <= 143; ++n) EXPECT_NEAR(256 * n - p[size_t(n)], 1797, 40) << n;
  EXPECT_EQ(p[67], 256 * 67 - 1792);  // G: 0 cents
  EXPECT_EQ(t.ratios[7], QStringLiteral("1"));
  EXPECT_EQ(t.frequencies[9], QStringLiteral("440"));
  // The column holds whole cents, and half a cent near 495 Hz is about 0.14 Hz.
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(fw::Val(t.frequencies[size_t(i)]), f.h[size_t(60 + i)], 0.2) << i;
}
