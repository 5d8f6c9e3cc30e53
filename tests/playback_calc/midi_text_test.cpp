// MIDI event text: variable-length numbers, one note token, the whole score.
#include <gtest/gtest.h>

#include "playback/MidiText.h"
#include "test_support.h"

namespace {

#include "midi_rows.inc"

using playback::NoteEventText;
using playback::ScoreEventText;
using playback::ScoreNote;
using playback::VariableLength;

TEST(MidiText, VariableLengthQuantities) {
  const std::pair<int32_t, const char*> cases[] = {
      {0, "00"},         {1, "01"},           {127, "7F"},           {128, "8100"},
      {480, "8360"},     {1920, "8F00"},      {8192, "C000"},        {16383, "FF7F"},
      {16384, "818000"}, {2097151, "FFFF7F"}, {2097152, "81808000"}, {268435455, "FFFFFF7F"},
      // Only the low 28 bits are written.
      {268435456, "00"}, {268435457, "01"},
      // A negative number: the low 28 bits of its two's complement.
      {-1, "FFFFFF7F"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(VariableLength(v), QString::fromLatin1(text)) << v;
}

TEST(MidiText, DeltaTimesOfTheDurationCodes) {
  struct Row {
    const char* code;
    int ticks;
    const char* text;
  };
  for (const Row& r : std::initializer_list<Row>{DELTA_TIME_ROWS}) {
    EXPECT_EQ(VariableLength(r.ticks), QString::fromLatin1(r.text)) << r.code;
    // The note event text carries the same delta time after its note-on.
    EXPECT_EQ(NoteEventText(QStringLiteral("C49") + QString::fromLatin1(r.code)).mid(6).chopped(8),
              QString::fromLatin1(r.text))
        << r.code;
  }
}

TEST(MidiText, NoteEventTexts) {
  const std::pair<const char*, const char*> cases[] = {
      {"C494", "903C4B8360903C0000"},
      {"0004", "900000836090000000"},  // a quarter rest
      {"c494", "903C4B8360903C0000"},
      {"a0B94", "90144B836090140000"},
      {"A0b94", "90144B836090140000"},
      {"C4#F3", "903D7F8550903D0000"},
      {"D4bF3", "903D7F8550903D0000"},
      {"C8F0", "906C7F8F00906C0000"},
      {"B7bF0", "906A7F8F00906A0000"},
      {"G0#94", "90004B836090000000"},
      {"-C#94", "90004B836090000000"},
      {"94", "90004B836090000000"},
      {"C49E", "903C4B28903C0000"},
      {"C49F", "903C4B1E903C0000"},
      {"C404", "903C008360903C0000"},
      {"A0#94", "90164B836090160000"},
      {"B0b94", "90164B836090160000"},
      {"C8#94", "90004B836090000000"},  // above A7#
      {"E4#94", "90004B836090000000"},  // no such sharp name
      {"C4b94", "90004B836090000000"},  // no such flat name
      {"C４94", "90004B836090000000"},  // a full-width digit is no octave
      // Shorter than a token: read from the end, the missing codes as "0".
      {"4", "90000083609000" "0000"},
      {"", "900000" "8F00" "90000000"},
  };
  for (const auto& [token, text] : cases)
    EXPECT_EQ(NoteEventText(QString::fromUtf8(token)), QString::fromLatin1(text)) << token;
}

TEST(MidiText, ExactlyTheNamesOfNotes20To108AreKnown) {
  // Every letter, octave and sign: 52 natural, 36 sharp and 37 flat names.
  int known = 0;
  for (QChar letter : QStringLiteral("ABCDEFG"))
    for (int octave = 0; octave <= 9; ++octave)
      for (const QString& sign : {QString(), QStringLiteral("#"), QStringLiteral("b")}) {
        const int n = playback::MidiNoteOfName(QString(letter) + QString::number(octave) + sign);
        if (n == 0) continue;
        ++known;
        EXPECT_GE(n, 20);
        EXPECT_LE(n, 108);
      }
  EXPECT_EQ(known, 125);
  EXPECT_EQ(playback::MidiNoteOfName(QStringLiteral("00")), 0);
}

ScoreNote N(int left, int note, const char* dr = "4", const char* ve = "9") {
  return {left, QString::fromLatin1(dr), QString::fromLatin1(ve), note};
}
std::vector<ScoreNote> Score(std::vector<ScoreNote> notes) {
  notes.insert(notes.begin(), N(120, 60));
  return notes;
}

TEST(MidiText, ScoreEventTexts) {
  struct Case {
    const char* what;
    std::vector<ScoreNote> notes;
    float gate;
    QString text;
  };
  const Case cases[] = {
      {"no notes", {}, 0.85f, QString()},
      {"the worked example", {N(152, 60), N(184, 62)}, 0.85f, "8360903C4B8318903C0048903E4B8318903E00"},
      {"at the template's place", {N(120, 60)}, 0.85f, "00903C4B8318903C00"},
      {"one note after the template", {N(152, 60)}, 0.85f, "8360903C4B8318903C00"},
      {"a chord", {N(152, 60), N(152, 64)}, 0.85f, "8360903C4B0090404B8318903C0000904000"},
      // 1920 × 0.85 = 1632.00005 ticks, made 1632.
      {"a whole note at the template's place", {N(120, 60, "0")}, 0.85f, "00903C4B8C60903C00"},
      {"a rest, then a note", {N(152, 71, "4", "0"), N(184, 60)}, 0.85f,
       "8360904700" "8318904700" "48903C4B" "8318903C00"},
      // The half's note-off and the next note-on share tick 720: the
      // note-off first, the note-on after a zero delta.
      {"a note-off before a note-on of the same tick", {N(120, 48, "2"), N(120, 60, "3"), N(184, 48)}, 0.75f,
       "0090304B" "00903C4B" "841C903C00" "8134903000" "0090304B" "8268903000"},
      // 0.95 in single precision: 1823.99997 ticks, the fraction dropped.
      {"a whole note at gate 0.95", {N(120, 60, "0")}, 0.95f, "00903C4B" "8E1F903C00"},
  };
  for (const Case& c : cases) EXPECT_EQ(ScoreEventText(Score(c.notes), c.gate), c.text) << c.what;
}

}  // namespace
