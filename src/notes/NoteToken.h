// The note token and its codes, as plain functions.
//
// A note token is the text of one note or rest: its pitch name, then one
// velocity-code character, then one duration-code character ("C494").
// Pitch names come from two tables of 109 names each (note numbers 0 to
// 108): the sharp name table and the flat name table. Both codes are one
// hexadecimal digit that selects a field of a table of 16 values.
//
// Every function here computes its result afresh from its arguments and
// keeps no state. Text comparisons ignore case, like the framework's "=".
#pragma once

#include <QString>
#include <cstdint>

namespace notes {

// --- The tables, as comma-separated texts read by field number ----------

constexpr int32_t kNameCount = 109;   // note numbers 0 to 108
constexpr int32_t kCodeCount = 16;    // codes "0" to "F"
constexpr int32_t kLowestStaffNote = 21;   // A0
constexpr int32_t kHighestStaffNote = 108; // C8

// Field n + 1 is the name of note number n.
const QString& SharpNameTable();
const QString& FlatNameTable();
// Field h + 1 is the velocity / the length in ticks of code h.
const QString& VelocityTable();
const QString& DurationTable();
// The two tables that name a note by two digits.
const QString& PitchOffsetTable();     // 16 fields
const QString& ScoreChangeNameList();  // 22 sharp names, 57 to 78

// --- Naming a note number -------------------------------------------------

// The name of note from the sharp / flat name table; the empty text for a
// note number outside 0 to 108.
QString SharpName(int32_t note);
QString FlatName(int32_t note);
// The name that a note control gives its note: the flat name table when
// its accidental offset sf is -1, the sharp name table for any other sf.
QString NoteNameForSf(int32_t note, int32_t sf);
// The name chosen by the chord root index (flat table for the roots 2, 6,
// 9, 13 and 16, sharp table otherwise).
QString NoteNameForRoot(int32_t note, int32_t chordRoot);

// --- Reading a name back --------------------------------------------------

// The natural note of a name: 21 to 108 for the sharp names "A0" to "C8",
// 60 for "00", 0 for any other text (flat names included).
int32_t NaturalNoteOfName(const QString& name);
// The note number of any name of either table from 21 to 108; 0 for "00"
// and for any other text.
int32_t NoteNumberOfName(const QString& name);
// The accidental of a name by its last character: +1 / 1 for "#",
// -1 / 2 for "b", else 0 / 0 (the empty name included).
int32_t AccidentalOffset(const QString& name);  // sf
int32_t AccidentalKind(const QString& name);    // sib: 1 sharp, 2 flat

// --- Velocity and duration codes ------------------------------------------

// The field number a code selects: the value of "&h" + code, plus 1, as an
// integer. A code without a hexadecimal digit selects field 1; "10" selects
// field 17, beyond the tables.
int32_t CodeField(const QString& code);
// The velocity of a velocity code, 0 to 127 (0 for a field beyond the table).
int32_t VelocityOfCode(const QString& code);
// The length of a duration code in ticks (480 a quarter note); 0 beyond the
// table.
int32_t TicksOfCode(const QString& code);
// The sounding length in microseconds: ticks × tempo × 1000, the fraction
// dropped. The tempo factor is the window's Single.
int32_t DurationOfCode(const QString& code, float tempo);
// The other way: the code digit "0" to "F" whose velocity / tick count is
// exactly the value, or the empty text when no code has it.
QString VelocityCodeOf(int32_t velocity);
QString DurationCodeOf(int32_t ticks);
// The code digit of h, 0 to 15 ("0" … "9", "A" … "F"); empty otherwise.
QString CodeDigit(int32_t h);
// The value 0 to 15 of a one-character code "0" to "F" (either case);
// -1 for any other text (the empty text and "10" included).
int32_t CodeValue(const QString& code);

// A name of the two-digit naming list: the pitch offset of the first digit
// plus the value of the second selects the name.
QString ScoreChangeName(const QString& first, const QString& second);

// --- Tokens ---------------------------------------------------------------

struct TokenParts {
  QString name;  // everything before the last two characters
  QString ve;    // the character before the last
  QString dr;    // the last character
};
// Splits a token from its end; a token shorter than two characters gives
// what it has from the right (the duration first) and an empty name.
TokenParts SplitToken(const QString& token);
QString BuildToken(const QString& name, const QString& ve, const QString& dr);
// A rest is a token (or a note) whose velocity code is "0".
bool IsRestCode(const QString& ve);

}  // namespace notes
