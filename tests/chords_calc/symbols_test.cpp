// Chord symbols and progressions without a window: the root and quality
// tables with their case rules, the bars a progression makes, and text of
// any kind read without failing.
#include <gtest/gtest.h>

#include "chords/ChordSymbols.h"
#include "chords/ChordTypes.h"
#include "test_support.h"

using chords::Chord;
using chords::ParseSymbol;

TEST(ChordSymbols, SymbolsAndTheChordsTheyRead) {
  struct Case {
    const char* symbol;
    Chord chord;  // type, root
  } cases[] = {
      {"C", {0, 60}},         {"Cm7", {4, 60}},       {"CM7", {3, 60}},        {"CM7(9)", {21, 60}},
      {"Cm7(9)", {22, 60}},   {"CM", {1, 60}},        {"Cm", {1, 60}},         {"CSus4", {13, 60}},
      {"Csus4", {13, 60}},    {"CSUS4", {13, 60}},    {"Cmaj7", {0, 60}},      {"Cmaj", {0, 60}},
      {"Bb", {0, 58}},        {"bb", {0, 58}},        {"b", {0, 59}},          {"EB", {0, 63}},
      {"AB", {0, 68}},        {"Cb", {0, 60}},        {"Fb", {0, 60}},         {"E#", {0, 60}},
      {"H", {0, 60}},         {"Hm", {1, 60}},        {"|", {0, 60}},          {"add9", {0, 57}},
      {"Bm7(-5)", {6, 59}},   {"F#dim", {16, 66}},    {"A#m", {1, 58}},        {"", {0, 60}},
      {"CMM7", {5, 60}},      {"CmM7", {5, 60}},      {"CMADD9", {12, 60}},    {"CAUG", {15, 60}},
      {"Gb7(-13)", {28, 66}}, {"Db6(9)", {23, 61}},   {"D#m7(11)", {25, 63}},  {"Ab7(+11)", {26, 68}},
      {"G7(13)", {27, 67}},   {"E9", {0, 64}},        {"Amaug", {0, 57}},      {"Cdim7", {17, 60}},
      {"a", {0, 57}},         {"db", {0, 61}},        {"C7", {2, 60}},         {"G7sus4", {14, 67}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseSymbol(QString::fromUtf8(c.symbol)), c.chord) << c.symbol;
}

// Every chord type written on every root name reads back as itself.
TEST(ChordSymbols, EveryTypeOnEveryRootReadsBack) {
  for (int32_t b = 0; b < chords::kRootCount; ++b)
    for (int32_t t = 0; t < chords::kTypeCount; ++t) {
      const QString symbol = chords::RootName(b) + QString::fromUtf8(chords::TypeOf(t).quality);
      EXPECT_EQ(ParseSymbol(symbol), (Chord{t, chords::RootNote(b)})) << symbol.toStdString();
    }
}

TEST(ChordSymbols, TheBarsOfAProgression) {
  struct Case {
    const char* text;
    QStringList symbols;
  } cases[] = {
      {"", {}},
      {"   ", {}},
      {"C", {"C"}},
      {"C F G7 C ", {"C", "F", "G7", "C"}},
      {"C  F", {"C", "", "F"}},
      {" C", {"", "C"}},
      {"C F   ", {"C", "F"}},
      {"C\t", {"C\t"}},  // trailing white space of any kind ends the text
  };
  for (const Case& c : cases)
    EXPECT_EQ(chords::ProgressionSymbols(QString::fromUtf8(c.text)), c.symbols) << c.text;
  QString eightySix;
  for (int i = 0; i < 37; ++i) eightySix += QStringLiteral("C ");
  eightySix += QString(18, QLatin1Char(' '));
  for (int i = 0; i < 31; ++i) eightySix += QStringLiteral("G7 ");
  EXPECT_EQ(chords::ProgressionSymbols(eightySix).size(), 86);
}

// A character outside the Basic Multilingual Plane is one character of the
// symbol, as a letter is: the root is that character (no root name, so C),
// or it and a "#" or "b" after it, and the quality is the rest.
TEST(ChordSymbols, SplitByCharactersNotUnits) {
  struct Case {
    QString symbol;
    Chord chord;
  } cases[] = {
      {QStringLiteral("\U0001F600m"), {1, 60}},        {QStringLiteral("\U0001F600m7"), {4, 60}},
      {QStringLiteral("\U0001F600M7"), {3, 60}},       {QStringLiteral("\U0001F600dim7"), {17, 60}},
      {QStringLiteral("\U0001F600"), {0, 60}},         {QStringLiteral("\U0001F600bm"), {1, 60}},
      {QStringLiteral("\U0001F600#m"), {1, 60}},       {QStringLiteral("\U0001D11Esus4"), {13, 60}},
      {QStringLiteral("A\U0001F600"), {0, 57}},        {QStringLiteral("E\U0001F600m"), {0, 64}},
      // An unpaired surrogate is a character of its own.
      {QString(QChar(0xD83D)) + QStringLiteral("m"), {1, 60}},
      {QString(QChar(0xDE00)) + QStringLiteral("m"), {1, 60}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseSymbol(c.symbol), c.chord) << c.symbol.toStdString();
}

// Text that the key filter would have refused (pasted, from an input
// method, full-width letters, symbols outside the plane) still reads, as
// a root of the table or C and a type of the table or the major triad.
TEST(ChordSymbols, AnyTextReadsWithoutFailing) {
  struct Case {
    QString symbol;
    Chord chord;
  } cases[] = {
      {QStringLiteral("Ｃ"), {0, 60}},           {QStringLiteral("Dｍ"), {0, 62}},
      {QStringLiteral("Aｍ7"), {0, 57}},         {QStringLiteral("ＣＭ７"), {0, 60}},
      {QStringLiteral("ド"), {0, 60}},           {QStringLiteral("C♯"), {0, 60}},
      {QStringLiteral("B♭m"), {0, 59}},          {QStringLiteral("\U0001F3B9"), {0, 60}},
      {QStringLiteral("C\U0001F3B9"), {0, 60}},  {QStringLiteral("\t"), {0, 60}},
      {QStringLiteral("　"), {0, 60}},           {QStringLiteral("C\n"), {0, 60}},
      {QString(QChar(0)), {0, 60}},              {QStringLiteral("Cm7(-5"), {0, 60}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseSymbol(c.symbol), c.chord) << c.symbol.toStdString();
  const QString pasted = QStringLiteral("Ｃ　Am\tF  G7(+9)\u3000\U0001F3B9 dim7 |||");
  for (const QString& s : chords::ProgressionSymbols(pasted)) {
    const Chord c = ParseSymbol(s);
    EXPECT_TRUE(c.type >= 0 && c.type < chords::kTypeCount);
    EXPECT_TRUE(c.root >= 57 && c.root <= 68);
  }
}
