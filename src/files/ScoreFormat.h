// The score file: one line of UTF-8 text ended by a carriage return.
//
//   <note records>;title;comment;family;instrument;tempo;key;time;progression;temperament
//
// The notes part holds one record per note control, in the order of the
// control set, each record followed by one blank; a record is the eleven
// values of a note joined by ",": Left, Top, position ("1"/"0"), noteNo,
// nline, sf, sib, ks, then the velocity code, the duration code and the
// note token as text. Numbers are plain decimal integers.
//
// Writing. The three texts (title, comment, chord progression) cannot hold
// the field separator or a carriage return: a ";" is written as the
// full-width "；" and every line break (CR, LF or CR LF) as one LF, so a
// multi-line comment survives and no later field moves. Texts without
// either character are written byte for byte as they are.
//
// Reading is lenient, and safe for any text:
//   - a leading byte order mark is skipped, every carriage return deleted;
//   - a missing field is empty text or 0; a number is read as the
//     framework's Val reads it (leading number, "&h" hexadecimal, fraction
//     dropped) and saturates at the ends of the 32-bit range;
//   - a header index outside its table (tempo 0..15, key 0..14, time 0..8,
//     temperament 0..7) reads as 0, the value of a missing field; the
//     family and instrument indexes are checked against the pickers by the
//     window, which knows their rows;
//   - in a record: Left is held within the first kMaxBars bars (the staff
//     shows 72, but a converted progression writes on beyond them, the
//     longest song of the progression menu to bar 86), Top within the
//     staff canvas (60 to 248); a noteNo outside 0..127, an nline
//     outside 0..108, an sf outside -2..2 (a sign against the key
//     signature moves two steps), a ks outside -1..1 and a sib outside 0..3
//     read 0; a velocity or
//     duration code that is not one hexadecimal digit reads as the new
//     note's "9" or "4"; a note token longer than any real token is made
//     again from the note's values;
//   - what the fields give together is checked too, for the note number
//     and token follow from nline + sf + ks: a note whose nline is no
//     staff row's natural (A0 to C8, a white key) takes the natural of the
//     row its Top stands on and is left out when its Top is on no row; a
//     rest keeps a row's natural (a note turned into a rest keeps its
//     row), and one on no row with an offset, or on what is no row, has
//     nline, sf and ks cleared to the rest's "00". The reader counts both,
//     and whoever opens the score says so in one line;
//   - empty pieces of the notes part (doubled blanks) hold no record;
//   - a text longer than kMaxChars, one with more than kMaxRecords records,
//     and one holding NUL characters (a binary file) is refused whole.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "notes/NoteToken.h"
#include "playback/PlaybackTables.h"
#include "staff/Bars.h"
#include "staff/Signatures.h"

namespace scorefile {

using Note = bars::NoteRecord;

struct Header {
  QString title;
  QString comment;
  int32_t family = 0;      // row of the score picker's family button
  int32_t instrument = 0;  // row of its instrument button
  int32_t tempo = 0;       // tempo slider step 0..15
  int32_t key = 0;         // keyN 0..14
  int32_t time = 0;        // timeN 0..8
  QString progression;     // the chord-progression text
  int32_t temperament = 0; // tuningflag 0..7

  bool operator==(const Header&) const = default;
};

struct Score {
  std::vector<Note> notes;
  Header header;

  bool operator==(const Score&) const = default;
};

// Limits of what is read: no real score comes near them (a staff full of
// eight-note chords in sixteenths holds about 9000 notes).
constexpr qsizetype kMaxChars = 1 << 20;  // files are refused beyond this many bytes too
constexpr int32_t kMaxRecords = 20000;

// The ranges a read note is held within. A score's bars reach past the
// staff's 72 wherever a progression is longer; a thousand bars hold any
// real one, and a printed score of that length stays at twenty pages.
constexpr int32_t kMaxBars = 1000;
constexpr int32_t kLeftMin = bars::kStaffStart;
constexpr int32_t kLeftMax = bars::kStaffStart + kMaxBars * bars::kBarWidth - 1;
constexpr int32_t kTopMin = 60;   // the highest staff row (C8)
constexpr int32_t kTopMax = 248;  // the lower edge of the staff canvas
constexpr int32_t kLowestRowTop = 213;  // the lowest staff row (A0)
constexpr int32_t kHighestNoteNumber = 127;
constexpr int32_t kHighestNatural = notes::kHighestStaffNote;  // C8, the top staff row

// Header value counts.
constexpr int32_t kTempoSteps = playback::kTempoSteps;
constexpr int32_t kKeyCount = staff::kKeyCount;
constexpr int32_t kTimeCount = staff::kTimeCount;
constexpr int32_t kTemperamentCount = 8;

// A header text as the file holds it (";" -> "；", line breaks -> LF).
QString HeaderText(const QString& text);

// The line of a score, without its carriage return.
QString ScoreLine(const Score& score);
// The whole file: the line and one carriage return, in UTF-8.
QByteArray ScoreFileBytes(const Score& score);

// A number field: Val's reading converted to Int32, saturating.
int32_t ReadNumber(const QString& field);

enum class Refusal {
  None,
  TooLarge,      // beyond kMaxChars
  TooManyNotes,  // beyond kMaxRecords
  NotText,       // holds NUL characters
  NotAFile,      // a FIFO, a device or a socket, not a file: never read
};

struct ReadResult {
  Score score;
  Refusal refusal = Refusal::None;
  // Records whose fields, each within its range, gave no pitch of the staff
  // together (see the file comment): mended, or left out.
  int32_t repaired = 0;
  int32_t dropped = 0;
  // Whether the text has the form the writer gives a score: the header
  // fields after the notes part (the temperament may be missing or empty),
  // the five numeric ones from family to time and the temperament decimal
  // integers, and eleven fields in every note record. Nothing else marks a
  // score file but its type; this is how a file handed in without it is
  // told from other text. False for a refused text.
  bool scoreForm = false;
  bool ok() const { return refusal == Refusal::None; }
};

// Reads the whole text of a score file.
ReadResult ReadScore(const QString& text);

// Whether a text has the form the writer gives a score
// (ReadResult::scoreForm).
bool ReadsAsScore(const QString& text);

// What a refused file is told with: one sentence for the message dialog.
QString RefusalText(Refusal refusal);

}  // namespace scorefile
