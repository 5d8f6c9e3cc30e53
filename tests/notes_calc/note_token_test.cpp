// The note token: name tables, name reading, velocity and duration codes,
// the two-digit naming list and token splitting.
#include <gtest/gtest.h>

#include <climits>

#include "framework/Text.h"
#include "notes/NoteToken.h"
#include "test_support.h"

using namespace notes;

namespace {

// Checks how notes, velocities and durations turn into the short texts of a note token and back.
// The name tables are compared with a rule built from these two pitch-class lists, so a slip in a
// table can't hide in its own test. One-digit hexadecimal codes are run through both directions,
// and then with odd input, where the readers differ in how strict they are. The last test joins
// the pieces: a token is a name, a velocity code and a duration code in that order.
const char* const kSharpPc[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
const char* const kFlatPc[12] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};

// The naming rule written out independently of the tables.
QString RuleName(int n, const char* const* pc) {
  // Note 0 stands for a rest, so it is named apart and does not become "-C".
  if (n == 0) return QStringLiteral("00");
  const QString p = QString::fromLatin1(pc[n % 12]);
  // The lowest octave has a minus sign in place of an octave number, with the accidental straight
  // after the letter: 1 gives "-C#".
  if (n < 12) return QStringLiteral("-") + p;
  // The octave number goes between letter and accidental: 61 has pitch class 1 and 61 / 12 - 1 =
  // 4, so "C#" becomes "C4#" and "Db" becomes "D4b".
  return p.left(1) + QString::number(n / 12 - 1) + p.mid(1);
}

bool IsBlack(int n) { const int c = n % 12; return c == 1 || c == 3 || c == 6 || c == 8 || c == 10; }

}  // namespace

TEST(NoteNames, TablesHaveTheirFieldCounts) {
  const QString comma = QStringLiteral(",");
  // One field for each note from 0 to 108. A lost or extra comma would shift every name after it.
  EXPECT_EQ(fw::CountFields(SharpNameTable(), comma), 109);
  EXPECT_EQ(fw::CountFields(FlatNameTable(), comma), 109);
  EXPECT_EQ(fw::CountFields(VelocityTable(), comma), 16);
  EXPECT_EQ(fw::CountFields(DurationTable(), comma), 16);
  EXPECT_EQ(fw::CountFields(PitchOffsetTable(), comma), 16);
  EXPECT_EQ(fw::CountFields(ScoreChangeNameList(), comma), 22);
}

TEST(NoteNames, EveryNameFollowsTheRuleAndTheTablesDifferOnBlackKeysOnly) {
  int differ = 0;
  for (int n = 0; n <= 108; ++n) {
    EXPECT_EQ(SharpName(n), RuleName(n, kSharpPc)) << n;
    EXPECT_EQ(FlatName(n), RuleName(n, kFlatPc)) << n;
    if (SharpName(n) != FlatName(n)) {
      ++differ;
      // This shows that a difference implies a black key; the count of 45 after the loop shows
      // that no black key is left out.
      EXPECT_TRUE(IsBlack(n)) << n;
    }
  }
  // Notes 0 to 107 are nine octaves with five black keys each, and 108 is a C.
  EXPECT_EQ(differ, 45);
}

TEST(NoteNames, EndsOfTheTablesAndBeyond) {
  struct Case { int32_t n; const char* sharp; const char* flat; };
  const Case cases[] = {
      {0, "00", "00"},     {1, "-C#", "-Db"},  {2, "-D", "-D"},     {11, "-B", "-B"},
      {12, "C0", "C0"},    {20, "G0#", "A0b"}, {21, "A0", "A0"},    {22, "A0#", "B0b"},
      {23, "B0", "B0"},    {60, "C4", "C4"},   {61, "C4#", "D4b"},  {70, "A4#", "B4b"},
      {106, "A7#", "B7b"}, {107, "B7", "B7"},  {108, "C8", "C8"},   {109, "", ""},
      {-1, "", ""},        {INT32_MAX, "", ""}, {INT32_MIN, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SharpName(c.n), QString::fromUtf8(c.sharp)) << c.n;
    EXPECT_EQ(FlatName(c.n), QString::fromUtf8(c.flat)) << c.n;
  }
}

TEST(NoteNames, ControlNamingLooksAtSfOnly) {
  EXPECT_EQ(NoteNameForSf(61, -1), "D4b");
  EXPECT_EQ(NoteNameForSf(70, -1), "B4b");
  EXPECT_EQ(NoteNameForSf(60, -1), "C4");
  // Flat spelling needs exactly -1. Other values, -2 among them, give the sharp name.
  for (int32_t sf : {0, 1, 2, -2, 99}) {
    EXPECT_EQ(NoteNameForSf(61, sf), "C4#") << sf;
    EXPECT_EQ(NoteNameForSf(70, sf), "A4#") << sf;
  }
  for (int32_t sf : {-1, 0, 1}) {
    EXPECT_EQ(NoteNameForSf(0, sf), "00");
    EXPECT_EQ(NoteNameForSf(11, sf), "-B");
    EXPECT_EQ(NoteNameForSf(12, sf), "C0");
    EXPECT_EQ(NoteNameForSf(108, sf), "C8");
    EXPECT_EQ(NoteNameForSf(109, sf), "");
    EXPECT_EQ(NoteNameForSf(-1, sf), "");
  }
  EXPECT_EQ(NoteNameForSf(1, -1), "-Db");
  EXPECT_EQ(NoteNameForSf(1, 1), "-C#");
}

TEST(NoteNames, WindowNamingChoosesByChordRoot) {
  // The range runs one past each end of 0 to 16, so roots outside it are seen to fall back to
  // sharps.
  for (int32_t root = -1; root <= 17; ++root) {
    const bool flat = root == 2 || root == 6 || root == 9 || root == 13 || root == 16;
    EXPECT_EQ(NoteNameForRoot(61, root), flat ? "D4b" : "C4#") << root;
    EXPECT_EQ(NoteNameForRoot(60, root), "C4") << root;
  }
}

TEST(NoteNames, NaturalNoteOfName) {
  struct Case { const char* name; int32_t note; };
  // Only sharp spellings from A0 (21) up are found, in either case, and 0 means not found: "G0#"
  // is note 20 and "D4b" is a flat, so both give 0. The rest name "00" is the exception and reads
  // as 60.
  const Case cases[] = {
      {"A0", 21}, {"A0#", 22}, {"C4", 60}, {"C4#", 61}, {"C8", 108}, {"c4", 60}, {"a0#", 22},
      {"00", 60}, {"D4b", 0}, {"A0b", 0}, {"C0", 0}, {"G0#", 0}, {"-C#", 0}, {"", 0},
      {"C4 ", 0}, {" C4", 0}, {"&h3C", 0}, {"60", 0}, {"C9", 0}, {"B7b", 0}, {"0", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(NaturalNoteOfName(QString::fromUtf8(c.name)), c.note) << c.name;
  for (int n = 21; n <= 108; ++n) {
    EXPECT_EQ(NaturalNoteOfName(SharpName(n)), n);
    EXPECT_EQ(NaturalNoteOfName(SharpName(n).toLower()), n);
    if (IsBlack(n)) {
      // White keys have the same name in both tables, so only the flat spelling of a black key
      // goes unfound.
      EXPECT_EQ(NaturalNoteOfName(FlatName(n)), 0) << n;
    }
  }
}

TEST(NoteNames, AnyNameOfEitherTable) {
  struct Case { const char* name; int32_t note; };
  // Unlike the natural reading, "00" gives 0 here and flats are found. "A0b" is note 20, below the
  // lowest key, so it still gives 0.
  const Case cases[] = {
      {"00", 0}, {"D4b", 61}, {"C4#", 61}, {"B0b", 22}, {"A0b", 0}, {"b7b", 106},
      {"A0", 21}, {"C8", 108}, {"-Db", 0}, {"G0#", 0}, {"", 0}, {"C8#", 0}, {"x", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(NoteNumberOfName(QString::fromUtf8(c.name)), c.note) << c.name;
  int flats = 0;
  for (int n = 21; n <= 108; ++n) {
    EXPECT_EQ(NoteNumberOfName(SharpName(n)), n);
    EXPECT_EQ(NoteNumberOfName(FlatName(n)), n);
    if (IsBlack(n)) ++flats;
  }
  // The 88 keys from 21 to 108 hold 52 white and 36 black ones.
  EXPECT_EQ(flats, 36);
}

TEST(NoteNames, AccidentalOfAName) {
  struct Case { const char* name; int32_t sf; int32_t sib; };
  // The two readings number a flat differently: -1 as a semitone offset, 2 as a kind. A trailing
  // space hides the sign, so "C4# " counts as natural.
  const Case cases[] = {
      {"C4#", 1, 1}, {"D4b", -1, 2}, {"C4", 0, 0}, {"00", 0, 0}, {"", 0, 0},
      {"#", 1, 1},   {"b", -1, 2},   {"D4B", -1, 2}, {"c4#", 1, 1}, {"C4# ", 0, 0},
      {"&hb", -1, 2}, {"A0", 0, 0},
      // The rule reads the last character alone, so a name ending in the
      // letter B counts as flat.
      {"-B", -1, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AccidentalOffset(QString::fromUtf8(c.name)), c.sf) << c.name;
    EXPECT_EQ(AccidentalKind(QString::fromUtf8(c.name)), c.sib) << c.name;
  }
}

TEST(NoteCodes, EveryVelocityCodeBothWays) {
  const int32_t velocities[16] = {0, 5, 10, 20, 30, 40, 50, 60, 70, 75, 85, 90, 100, 110, 120, 127};
  const char* digits = "0123456789ABCDEF";
  for (int h = 0; h < 16; ++h) {
    const QString code(QChar(digits[h]));
    EXPECT_EQ(VelocityOfCode(code), velocities[h]) << h;
    EXPECT_EQ(VelocityOfCode(code.toLower()), velocities[h]) << h;
    EXPECT_EQ(VelocityCodeOf(velocities[h]), code);
    EXPECT_EQ(CodeDigit(h), code);
    EXPECT_EQ(CodeValue(code), h);
    EXPECT_EQ(CodeValue(code.toLower()), h);
  }
  // The way back needs an exact table value; 64 is not rounded to 60 or 70.
  EXPECT_EQ(VelocityCodeOf(64), "");
  EXPECT_EQ(VelocityCodeOf(-1), "");
  EXPECT_EQ(CodeDigit(16), "");
  EXPECT_EQ(CodeDigit(-1), "");
  // CodeValue takes exactly one hexadecimal digit. "0F" is refused here, although VelocityOfCode
  // reads it as 127.
  for (const char* odd : {"", "G", "10", "0F", " A", "&h"}) EXPECT_EQ(CodeValue(QString::fromUtf8(odd)), -1) << odd;
}

TEST(NoteCodes, OddVelocityCodes) {
  struct Case { const char* code; int32_t velocity; };
  // The code is read as hexadecimal up to the first character that doesn't fit, so "3x" counts as
  // 3. "10" is 16, one past the last of the 16 entries, and gives 0.
  const Case cases[] = {
      {"0", 0},  {"3", 20},  {"9", 75}, {"A", 85}, {"F", 127}, {"10", 0}, {"", 0}, {"G", 0},
      {"&h", 0}, {"-1", 0},  {" 3", 0}, {"3x", 20}, {"0F", 127}, {"00000F", 127},
      {"FFFFFFFFFFFFFFFF", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(VelocityOfCode(QString::fromUtf8(c.code)), c.velocity) << c.code;
  // The field number is the code's value plus one, because fields count from 1. An empty code has
  // value 0 and so picks the first field.
  EXPECT_EQ(CodeField(QStringLiteral("")), 1);
  EXPECT_EQ(CodeField(QStringLiteral("F")), 16);
  EXPECT_EQ(CodeField(QStringLiteral("10")), 17);
}

TEST(NoteCodes, EveryDurationCodeBothWays) {
  // At factor 1 a tick lasts 1000 microseconds. No value occurs twice, so each one leads back to a
  // single code.
  const int32_t ticks[16] = {1920, 1440, 960, 720, 480, 420, 360, 320, 240, 180, 160, 120, 80, 60, 40, 30};
  for (int h = 0; h < 16; ++h) {
    const QString code = CodeDigit(h);
    EXPECT_EQ(TicksOfCode(code), ticks[h]) << h;
    EXPECT_EQ(TicksOfCode(code.toLower()), ticks[h]) << h;
    EXPECT_EQ(DurationOfCode(code, 1.0f), ticks[h] * 1000) << h;
    EXPECT_EQ(DurationCodeOf(ticks[h]), code);
  }
  EXPECT_EQ(DurationCodeOf(0), "");
  EXPECT_EQ(DurationCodeOf(500), "");
}

TEST(NoteCodes, DurationAtTempoFactors) {
  struct Case { const char* code; float d; int32_t micros; };
  const Case cases[] = {
      {"0", 1.0f, 1920000}, {"4", 1.0f, 480000}, {"7", 1.0f, 320000}, {"F", 1.0f, 30000},
      {"10", 1.0f, 0},      {"", 1.0f, 1920000}, {"G", 1.0f, 1920000},
      {"4", 1.5f, 720000},  {"0", 1.25f, 2400000}, {"4", 0.75f, 360000},
      {"4", 1.4f, 671999},  {"0", 1.5f, 2880000}, {"F", 0.6f, 18000}, {"4", 0.0f, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(DurationOfCode(QString::fromUtf8(c.code), c.d), c.micros) << c.code << " " << c.d;
}

TEST(NoteCodes, TwoDigitNaming) {
  struct Case { const char* first; const char* second; const char* name; };
  // The second code is read as hexadecimal and counts semitones up from a start that the first
  // code sets. After "0" the start is A3: "13" is 19 steps up, E5; "15" is 21, F5#, the last of
  // the 22 names; "16" runs off the list.
  const Case cases[] = {
      {"0", "0", "A3"}, {"4", "3", "D4#"}, {"4", "F", "D5#"}, {"F", "F", "C5"}, {"0", "1", "A3#"},
      {"", "", "A3"},   {"0", "13", "E5"}, {"0", "15", "F5#"}, {"0", "16", ""}, {"f", "f", "C5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ScoreChangeName(QString::fromUtf8(c.first), QString::fromUtf8(c.second)), QString::fromUtf8(c.name))
        << c.first << "," << c.second;
  // With one-digit arguments the index stays within the first 19 names.
  for (int a = 0; a < 16; ++a)
    for (int b = 0; b < 16; ++b) {
      const QString name = ScoreChangeName(CodeDigit(a), CodeDigit(b));
      const int idx = ScoreChangeNameList().split(',').indexOf(name);
      // An empty or unknown name would give -1 here, so this also proves that each pair of codes
      // has a name.
      EXPECT_GE(idx, 0);
      EXPECT_LE(idx, 18);
    }
}

TEST(NoteTokens, SplitAndBuild) {
  struct Case { const char* token; const char* name; const char* ve; const char* dr; };
  // The token is split from its end: the last character is the duration, the one before it the
  // velocity, and what remains is the name. That lets names be two or three characters long. A
  // short token loses its name first, then its velocity.
  const Case cases[] = {
      {"C494", "C4", "9", "4"}, {"C4#94", "C4#", "9", "4"}, {"0008", "00", "0", "8"},
      {"-Db7A", "-Db", "7", "A"}, {"94", "", "9", "4"}, {"4", "", "", "4"}, {"", "", "", ""},
  };
  for (const auto& c : cases) {
    const TokenParts p = SplitToken(QString::fromUtf8(c.token));
    EXPECT_EQ(p.name, QString::fromUtf8(c.name)) << c.token;
    EXPECT_EQ(p.ve, QString::fromUtf8(c.ve)) << c.token;
    EXPECT_EQ(p.dr, QString::fromUtf8(c.dr)) << c.token;
    EXPECT_EQ(BuildToken(p.name, p.ve, p.dr), QString::fromUtf8(c.token));
  }
  EXPECT_TRUE(IsRestCode(QStringLiteral("0")));
  EXPECT_FALSE(IsRestCode(QStringLiteral("9")));
  // An empty velocity code is no rest, although VelocityOfCode gives 0 for it as for "0".
  EXPECT_FALSE(IsRestCode(QStringLiteral("")));
  // A rest placed on the staff holds note 0; read back it holds 60.
  EXPECT_EQ(BuildToken(SharpName(0), "0", "8"), "0008");
  EXPECT_EQ(NaturalNoteOfName(SplitToken("0008").name), 60);
}
