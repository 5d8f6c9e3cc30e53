// The score file's writer and reader as plain functions: the line, the
// header texts, lenient numbers and what a hostile file is held to.
#include <gtest/gtest.h>

#include <QFile>
#include <limits>

#include "files/ScoreFormat.h"
#include "notes/StaffCoords.h"
#include "score_record_print.h"
#include "test_support.h"

namespace {

using scorefile::Note;
using scorefile::ReadScore;
using scorefile::Refusal;
using scorefile::Score;

const QString kExample = QStringLiteral(
    "136,144,0,60,60,0,0,0,9,4,C494 168,136,0,0,0,0,0,0,0,4,0004 ;曲名;作曲家/解説;0;0;7;0;0;;0");

Note N(int32_t left, int32_t top, bool position, int32_t noteNo, int32_t nline, int32_t sf, int32_t sib, int32_t ks,
       const char* ve, const char* dr, const char* note) {
  return {left, top, position, noteNo, nline, sf, sib, ks, QString::fromUtf8(ve), QString::fromUtf8(dr),
          QString::fromUtf8(note)};
}

// The first record of a line holding one record.
Note OnlyNote(const QString& record) {
  const auto r = ReadScore(record + QStringLiteral(" ;t;c;0;0;0;0;0;;0"));
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.score.notes.size(), 1u) << record.toStdString();
  return r.score.notes.empty() ? Note{} : r.score.notes.front();
}

TEST(ScoreFormat, TheExampleLineReadsAndWritesBackByteForByte) {
  const auto r = ReadScore(kExample + u'\r');
  ASSERT_TRUE(r.ok());
  ASSERT_EQ(r.score.notes.size(), 2u);
  EXPECT_EQ(r.score.notes[0], N(136, 144, false, 60, 60, 0, 0, 0, "9", "4", "C494"));
  EXPECT_EQ(r.score.notes[1], N(168, 136, false, 0, 0, 0, 0, 0, "0", "4", "0004"));
  const scorefile::Header& h = r.score.header;
  EXPECT_EQ(h.title, QStringLiteral("曲名"));
  EXPECT_EQ(h.comment, QStringLiteral("作曲家/解説"));
  EXPECT_EQ(h.family, 0);
  EXPECT_EQ(h.instrument, 0);
  EXPECT_EQ(h.tempo, 7);
  EXPECT_EQ(h.key, 0);
  EXPECT_EQ(h.time, 0);
  EXPECT_EQ(h.progression, QString());
  EXPECT_EQ(h.temperament, 0);
  EXPECT_EQ(scorefile::ScoreLine(r.score), kExample);
  EXPECT_EQ(scorefile::ScoreFileBytes(r.score), (kExample + u'\r').toUtf8());
}

TEST(ScoreFormat, EveryValueTheWriterWritesReadsBack) {
  Score s;
  s.notes = {N(120, 141, true, 61, 60, 1, 1, 0, "F", "0", "C4#F0"),
             N(10487, 60, false, 70, 71, -1, 2, 0, "3", "B", "B4b3B"),
             N(400, 172, false, 0, 0, 0, 0, 0, "0", "8", "0008"),
             N(264, 213, true, 22, 21, 0, 3, 1, "a", "f", "A0#af")};
  s.header = {QStringLiteral("No. 5, op. 2"), QStringLiteral("two lines\nand, commas"), 17, 8, 15, 14, 8,
              QStringLiteral("C Am7 F G7"), 7};
  const QString line = scorefile::ScoreLine(s);
  EXPECT_TRUE(line.startsWith(QStringLiteral("120,141,1,61,60,1,1,0,F,0,C4#F0 10487,60,0,70,71,-1,2,0,3,B,B4b3B ")));
  EXPECT_TRUE(line.endsWith(QStringLiteral(";17;8;15;14;8;C Am7 F G7;7")));
  const auto r = ReadScore(line + u'\r');
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.score, s);
}

TEST(ScoreFormat, AScoreWithoutNotesBeginsWithTheSeparator) {
  Score s;
  s.header.title = QStringLiteral("曲名");
  const QString line = scorefile::ScoreLine(s);
  EXPECT_EQ(line, QStringLiteral(";曲名;;0;0;0;0;0;;0"));
  EXPECT_TRUE(ReadScore(line).score.notes.empty());
}

TEST(ScoreFormat, RecordsKeepTheOrderOfTheFile) {
  const auto r = ReadScore(QStringLiteral("400,144,0,60,60,0,0,0,9,4,C494 136,147,0,59,59,0,0,0,9,4,B394 ;;;0;0;0;0;0;;0"));
  ASSERT_EQ(r.score.notes.size(), 2u);
  EXPECT_EQ(r.score.notes[0].Left, 400);  // created first, placed later
  EXPECT_EQ(r.score.notes[1].Left, 136);
}

TEST(ScoreFormat, SemicolonsAndLineBreaksInTheTextsMoveNoField) {
  Score s;
  s.header.title = QStringLiteral("a;b");
  s.header.comment = QStringLiteral("line 1\rline 2\r\nline 3\nline 4");
  s.header.progression = QStringLiteral("C;G");
  s.header.tempo = 9;
  const QString line = scorefile::ScoreLine(s);
  EXPECT_EQ(line, QStringLiteral(";a；b;line 1\nline 2\nline 3\nline 4;0;0;9;0;0;C；G;0"));
  const auto r = ReadScore(line + u'\r');
  EXPECT_EQ(r.score.header.title, QStringLiteral("a；b"));
  EXPECT_EQ(r.score.header.comment, QStringLiteral("line 1\nline 2\nline 3\nline 4"));
  EXPECT_EQ(r.score.header.tempo, 9);
  EXPECT_EQ(r.score.header.progression, QStringLiteral("C；G"));
  // Written again, the file is the same.
  EXPECT_EQ(scorefile::ScoreLine(r.score), line);
  // Texts without either character stay as they are, blanks and commas too.
  for (const QString& t : {QStringLiteral("A, B  C"), QStringLiteral(" 作曲家/解説 "), QString()})
    EXPECT_EQ(scorefile::HeaderText(t), t);
}

TEST(ScoreFormat, ShortAndEndlessFilesReadTheirMissingFieldsAsEmpty) {
  const auto onlyNotes = ReadScore(QStringLiteral("136,144,0,60,60,0,0,0,9,4,C494 "));
  EXPECT_EQ(onlyNotes.score.notes.size(), 1u);
  EXPECT_EQ(onlyNotes.score.header, scorefile::Header{});
  EXPECT_EQ(ReadScore(QString()).score, Score{});
  const auto noTemperament = ReadScore(QStringLiteral(";t;c;0;0;3;2;1;C"));
  EXPECT_EQ(noTemperament.score.header.temperament, 0);
  EXPECT_EQ(noTemperament.score.header.progression, QStringLiteral("C"));
  EXPECT_EQ(ReadScore(QStringLiteral(";t;c;0;0;3;2;1;C;5")).score, ReadScore(QStringLiteral(";t;c;0;0;3;2;1;C;5\r")).score);
  // Fields after the tenth are ignored; carriage returns anywhere go.
  EXPECT_EQ(ReadScore(QStringLiteral(";t\r;c;0;0;3;2;1;C;5;x;y")).score.header.title, QStringLiteral("t"));
  // A byte order mark before the line is no part of it.
  EXPECT_EQ(ReadScore(QChar(0xFEFF) + kExample).score, ReadScore(kExample).score);
}

TEST(ScoreFormat, NumbersAreReadLeniently) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {
      {"12", 12},   {"-1", -1},  {"", 0},     {"abc", 0},   {"12abc", 12},    {" 7", 7},
      {"7.9", 7},   {"-7.9", -7}, {"&h1F", 31}, {"1e3", 1000}, {"+5", 5},
      {"99999999999999999999", std::numeric_limits<int32_t>::max()},
      {"-99999999999999999999", std::numeric_limits<int32_t>::min()},
      {"1e999", std::numeric_limits<int32_t>::max()},
  };
  for (const Case& c : cases) EXPECT_EQ(scorefile::ReadNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(ScoreFormat, HeaderIndexesOutsideTheirTablesReadAsZero) {
  struct Case {
    const char* line;
    int32_t tempo, key, time, temperament;
  } cases[] = {
      {";;;0;0;15;14;8;;7", 15, 14, 8, 7},
      {";;;0;0;16;15;9;;8", 0, 0, 0, 0},
      {";;;0;0;-1;-1;-1;;-1", 0, 0, 0, 0},
      {";;;0;0;99999999999;2147483647;-2147483648;;&hFFFFFFFF", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const scorefile::Header h = ReadScore(QString::fromUtf8(c.line)).score.header;
    EXPECT_EQ(h.tempo, c.tempo) << c.line;
    EXPECT_EQ(h.key, c.key) << c.line;
    EXPECT_EQ(h.time, c.time) << c.line;
    EXPECT_EQ(h.temperament, c.temperament) << c.line;
  }
  // The pickers' rows are the window's to check; the reader saturates them.
  const scorefile::Header h = ReadScore(QStringLiteral(";;;99999999999;-5;0;0;0;;0")).score.header;
  EXPECT_EQ(h.family, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(h.instrument, -5);
}

TEST(ScoreFormat, NoteValuesAreHeldToTheStaff) {
  struct Case {
    const char* record;
    Note expected;
  } cases[] = {
      // As written.
      {"136,144,1,60,60,0,0,0,9,4,C494", N(136, 144, true, 60, 60, 0, 0, 0, "9", "4", "C494")},
      // Positions held to the first thousand bars and the staff canvas; a
      // bar past the staff's 72, as a long progression writes it, stays.
      {"0,0,0,60,60,0,0,0,9,4,C494", N(120, 60, false, 60, 60, 0, 0, 0, "9", "4", "C494")},
      {"12376,144,0,60,60,0,0,0,9,4,C494", N(12376, 144, false, 60, 60, 0, 0, 0, "9", "4", "C494")},
      {"99999999999,99999,0,60,60,0,0,0,9,4,C494", N(144119, 248, false, 60, 60, 0, 0, 0, "9", "4", "C494")},
      {"-99999999999,-5,0,60,60,0,0,0,9,4,C494", N(120, 60, false, 60, 60, 0, 0, 0, "9", "4", "C494")},
      // Pitch values outside their ranges read 0 (and the note then takes
      // the natural of its row, C4).
      {"136,144,0,128,109,3,4,-2,9,4,C494", N(136, 144, false, 60, 60, 0, 0, 0, "9", "4", "C494")},
      {"136,144,0,-1,-60,-3,-1,2,9,4,C494", N(136, 144, false, 60, 60, 0, 0, 0, "9", "4", "C494")},
      // The widest values the staff writes: a sign against the key signature.
      {"136,60,0,111,108,2,1,1,9,4,C8#94", N(136, 60, false, 111, 108, 2, 1, 1, "9", "4", "C8#94")},
      {"136,213,0,18,21,-2,2,-1,9,4,A0b94", N(136, 213, false, 18, 21, -2, 2, -1, "9", "4", "A0b94")},
      // Codes that are not one hexadecimal digit read as a new note's.
      {"136,144,0,60,60,0,0,0,G,10,C494", N(136, 144, false, 60, 60, 0, 0, 0, "9", "4", "C494")},
      {"136,144,0,60,60,0,0,0,,,", N(136, 144, false, 60, 60, 0, 0, 0, "9", "4", "")},
      {"136,144,0,60,60,0,0,0,b,c,C4bc", N(136, 144, false, 60, 60, 0, 0, 0, "b", "c", "C4bc")},
      // An overlong token is made again from the note's values.
      {"136,144,0,61,60,1,1,0,9,4,XXXXXXXXXXXXXXXXXXXX", N(136, 144, false, 61, 60, 1, 1, 0, "9", "4", "C4#94")},
      {"136,144,0,63,64,-1,2,0,9,8,YYYYYYYYYYYYYY", N(136, 144, false, 63, 64, -1, 2, 0, "9", "8", "E4b98")},
      {"168,136,0,0,0,0,0,0,0,2,ZZZZZZZZZZZZZ", N(168, 136, false, 0, 0, 0, 0, 0, "0", "2", "0002")},
      // A truncated record opens with what it has and the natural of its
      // row (A3); glyph field: "0" false, any other text true.
      {"200,150", N(200, 150, true, 57, 57, 0, 0, 0, "9", "4", "A394")},
      {"200,150,,60", N(200, 150, true, 57, 57, 0, 0, 0, "9", "4", "A394")},
  };
  for (const Case& c : cases) {
    const Note n = OnlyNote(QString::fromUtf8(c.record));
    EXPECT_EQ(n, c.expected) << c.record;
  }
}

// Each field within its range can still give together what no staff
// holds: the pitch nline + sf + ks of a note on no row, a token without a
// name. Such a note takes its row's natural, or is left out when its Top is
// on no row; a rest's fields are cleared to the rest's. What the staff
// itself writes (a sign against the key at either end, a rest made from a
// note) stays.
TEST(ScoreFormat, WhatTheFieldsGiveTogetherIsAPitchOfTheStaff) {
  struct Case {
    const char* record;
    int repaired, dropped;
    Note expected;  // when not dropped
  } cases[] = {
      // The hostile record that came back as pitch -2 with a nameless token.
      {"120,248,0,60,0,-1,0,-1,9,4,C494", 0, 1, {}},
      {"120,230,0,0,0,0,0,0,9,4,0094", 0, 1, {}},
      // On a row: the row's natural, the record's own offsets.
      {"136,144,0,-2,0,-1,2,-1,9,4,94", 1, 0, N(136, 144, false, 58, 60, -1, 2, -1, "9", "4", "B3b94")},
      {"136,66,1,61,61,1,1,0,9,4,C4#94", 1, 0, N(136, 66, true, 106, 105, 1, 1, 0, "9", "4", "A7#94")},
      {"136,213,0,1,1,0,0,0,9,4,-C#94", 1, 0, N(136, 213, false, 21, 21, 0, 0, 0, "9", "4", "A094")},
      // Rests on no row with an offset, or on what is no row.
      {"168,136,0,-2,0,-1,0,-1,0,4,04", 1, 0, N(168, 136, false, 0, 0, 0, 0, 0, "0", "4", "0004")},
      {"168,172,0,61,61,0,0,0,0,8,C4#08", 1, 0, N(168, 172, false, 0, 0, 0, 0, 0, "0", "8", "0008")},
      // As the staff writes them: kept as they are.
      {"136,60,0,109,108,0,0,1,9,4,94", 0, 0, N(136, 60, false, 109, 108, 0, 0, 1, "9", "4", "94")},
      {"136,213,0,20,21,0,0,-1,9,4,G0#94", 0, 0, N(136, 213, false, 20, 21, 0, 0, -1, "9", "4", "G0#94")},
      {"168,136,0,61,60,0,0,1,0,4,C4#04", 0, 0, N(168, 136, false, 61, 60, 0, 0, 1, "0", "4", "C4#04")},
      {"168,172,0,0,0,0,0,0,0,4,0004", 0, 0, N(168, 172, false, 0, 0, 0, 0, 0, "0", "4", "0004")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    const auto r = ReadScore(QString::fromUtf8(c.record) + QStringLiteral(" 400,144,0,60,60,0,0,0,9,4,C494 ;t;;0;0;0;0;0;;0"));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.repaired, c.repaired);
    EXPECT_EQ(r.dropped, c.dropped);
    ASSERT_EQ(r.score.notes.size(), c.dropped ? 1u : 2u);
    if (!c.dropped) {
      EXPECT_EQ(r.score.notes[0], c.expected);
    }
    EXPECT_EQ(r.score.notes.back(), N(400, 144, false, 60, 60, 0, 0, 0, "9", "4", "C494"));
    // What was mended reads back as it is.
    const auto again = ReadScore(scorefile::ScoreLine(r.score));
    EXPECT_EQ(again.repaired + again.dropped, 0);
    EXPECT_EQ(again.score, r.score);
  }
  // Every Top of the staff's rows gives the natural the staff gives it.
  for (int32_t top = notes::kTopRow; top <= notes::kBottomRow; ++top) {
    const auto r = ReadScore(QStringLiteral("136,%1,0,0,0,0,0,0,9,4,C494 ;t;;0;0;0;0;0;;0").arg(top));
    ASSERT_EQ(r.score.notes.size(), 1u) << top;
    EXPECT_EQ(r.score.notes[0].nline, notes::NaturalNoteOfRow(top)) << top;
  }
}

// A file handed in without the score type is told from other text by its
// form alone.
TEST(ScoreFormat, AScoreIsToldFromOtherTextByItsForm) {
  const struct {
    const char* text;
    bool score;
  } cases[] = {
      {"136,144,0,60,60,0,0,0,9,4,C494 168,136,0,0,0,0,0,0,0,4,0004 ;曲名;作曲家/解説;0;0;7;0;0;;0\r", true},
      {"\xEF\xBB\xBF;t;c;0;0;0;0;0;;0", true},
      {";t;c;17;-8;15;14;8;C Am7;7", true},
      {";t;c;0;0;0;0;0;", true},  // no temperament field
      {"", false},
      {"Dear friend, here is the tune.\n", false},
      {";t;c;0;0;0;0", false},                 // header cut short
      {";t;c;0;0;seven;0;0;;0", false},        // a number that is none
      {";t;c;0;0;7;0;0;;x", false},
      {";t;c;0;;7;0;0;;0", false},
      {"136,144,0,60,60,0,0,0,9,4 ;t;c;0;0;7;0;0;;0", false},  // a record of ten fields
      {"a;b;c;d;e;f;g;h;i;j", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(scorefile::ReadsAsScore(QString::fromUtf8(c.text)), c.score) << c.text;
  Score s;
  s.notes = {N(136, 144, false, 60, 60, 0, 0, 0, "9", "4", "C494")};
  s.header.title = QStringLiteral("No. 5; op. 2");
  EXPECT_TRUE(scorefile::ReadsAsScore(QString::fromUtf8(scorefile::ScoreFileBytes(s))));
}

TEST(ScoreFormat, BlanksAroundTheRecordsHoldNoRecord) {
  const auto r = ReadScore(QStringLiteral("  136,144,0,60,60,0,0,0,9,4,C494   168,136,0,0,0,0,0,0,0,4,0004\t ;t;;0;0;0;0;0;;0"));
  ASSERT_EQ(r.score.notes.size(), 2u);
  // Only blanks end the notes part: other white space is the record's, and
  // the score writes back as it was read.
  EXPECT_EQ(r.score.notes[1].note, QStringLiteral("0004\t"));
  EXPECT_EQ(ReadScore(scorefile::ScoreLine(r.score)).score, r.score);
}

TEST(ScoreFormat, HostileFilesAreRefusedWhole) {
  QString big(scorefile::kMaxChars + 1, u'1');
  EXPECT_EQ(ReadScore(big).refusal, Refusal::TooLarge);

  QString many;
  for (int i = 0; i <= scorefile::kMaxRecords; ++i) many += QStringLiteral("1 ");
  many += QStringLiteral(";t;;0;0;0;0;0;;0");
  ASSERT_LE(many.size(), scorefile::kMaxChars);
  EXPECT_EQ(ReadScore(many).refusal, Refusal::TooManyNotes);
  QString enough;
  for (int i = 0; i < scorefile::kMaxRecords; ++i) enough += QStringLiteral("1 ");
  EXPECT_TRUE(ReadScore(enough).ok());

  const QString binary = QStringLiteral("\x89PNG") + QChar(0) + QStringLiteral("IHDR;;;");
  EXPECT_EQ(ReadScore(binary).refusal, Refusal::NotText);

  for (Refusal why : {Refusal::TooLarge, Refusal::TooManyNotes, Refusal::NotText})
    EXPECT_FALSE(scorefile::RefusalText(why).isEmpty());
}

// The seed corpus of the fuzz target holds real files: each reads, and
// writes back as it was read.
TEST(ScoreFormat, TheSeedFilesReadAndWriteBackUnchanged) {
  const QString dir = testsupport::SourceDir() + QStringLiteral("/tests/fuzz_corpus/score_reader/");
  for (const char* name : {"example.note", "roundtrip.note", "empty.note"}) {
    QFile f(dir + QString::fromUtf8(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    const QByteArray bytes = f.readAll();
    const auto r = ReadScore(QString::fromUtf8(bytes));
    ASSERT_TRUE(r.ok()) << name;
    EXPECT_EQ(scorefile::ScoreFileBytes(r.score), bytes) << name;
  }
}

}  // namespace
