/*
 * Translates between note tokens and the numbers behind them: pitch names to note numbers,
 * one-digit codes to velocities and tick lengths. Each table is one comma-separated text read
 * through Field, which counts from 1, so a note number or code value is raised by 1 first. The
 * reverse lookups run the forward lookup over the candidates until one matches. A field outside
 * its table comes back as empty text, which reads as 0 where a number is wanted.
 */
#include "notes/NoteToken.h"

#include "framework/Text.h"
#include "notes/PitchClass.h"

namespace notes {
namespace {

// The name, code and naming tables as the framework's comma-separated
// fields; their tests check their counts and entries.
const char kSharpNames[] = "00,-C#,-D,-D#,-E,-F,-F#,-G,-G#,-A,-A#,-B,C0,C0#,D0,D0#,E0,F0,F0#,G0,G0#,A0,A0#,B0,C1,C1#,D1,D1#,E1,F1,F1#,G1,G1#,A1,A1#,B1,C2,C2#,D2,D2#,E2,F2,F2#,G2,G2#,A2,A2#,B2,C3,C3#,D3,D3#,E3,F3,F3#,G3,G3#,A3,A3#,B3,C4,C4#,D4,D4#,E4,F4,F4#,G4,G4#,A4,A4#,B4,C5,C5#,D5,D5#,E5,F5,F5#,G5,G5#,A5,A5#,B5,C6,C6#,D6,D6#,E6,F6,F6#,G6,G6#,A6,A6#,B6,C7,C7#,D7,D7#,E7,F7,F7#,G7,G7#,A7,A7#,B7,C8";
// Runs parallel to the sharp table: the same position is the same note, and only black keys differ
// (position 61 is "C4#" there, "D4b" here).
const char kFlatNames[] = "00,-Db,-D,-Eb,-E,-F,-Gb,-G,-Ab,-A,-Bb,-B,C0,D0b,D0,E0b,E0,F0,G0b,G0,A0b,A0,B0b,B0,C1,D1b,D1,E1b,E1,F1,G1b,G1,A1b,A1,B1b,B1,C2,D2b,D2,E2b,E2,F2,G2b,G2,A2b,A2,B2b,B2,C3,D3b,D3,E3b,E3,F3,G3b,G3,A3b,A3,B3b,B3,C4,D4b,D4,E4b,E4,F4,G4b,G4,A4b,A4,B4b,B4,C5,D5b,D5,E5b,E5,F5,G5b,G5,A5b,A5,B5b,B5,C6,D6b,D6,E6b,E6,F6,G6b,G6,A6b,A6,B6b,B6,C7,D7b,D7,E7b,E7,F7,G7b,G7,A7b,A7,B7b,B7,C8";
const char kVelocities[] = "0,5,10,20,30,40,50,60,70,75,85,90,100,110,120,127";
const char kDurations[] = "1920,1440,960,720,480,420,360,320,240,180,160,120,80,60,40,30";
const char kPitchOffsets[] = "0,2,1,0,3,2,1,0,2,1,0,1,0,2,1,0";
const char kScoreChangeNames[] = "A3,A3#,B3,C4,C4#,D4,D4#,E4,F4,F4#,G4,G4#,A4,A4#,B4,C5,C5#,D5,D5#,E5,F5,F5#";

const QString kComma = QStringLiteral(",");

// Field n (from 1) of a table; the empty text outside it.
QString Field(const QString& table, int64_t n) {
  // The 64-bit n keeps note + 1 from overflowing at the largest int32_t; the range is checked
  // before the narrowing to int.
  if (n < 1 || n > 0x7fffffff) return QString();
  return fw::NthField(table, kComma, int(n));
}

}  // namespace

const QString& SharpNameTable() { static const QString t = QString::fromUtf8(kSharpNames); return t; }
const QString& FlatNameTable() { static const QString t = QString::fromUtf8(kFlatNames); return t; }
const QString& VelocityTable() { static const QString t = QString::fromUtf8(kVelocities); return t; }
const QString& DurationTable() { static const QString t = QString::fromUtf8(kDurations); return t; }
const QString& PitchOffsetTable() { static const QString t = QString::fromUtf8(kPitchOffsets); return t; }
const QString& ScoreChangeNameList() { static const QString t = QString::fromUtf8(kScoreChangeNames); return t; }

QString SharpName(int32_t note) { return Field(SharpNameTable(), int64_t(note) + 1); }
QString FlatName(int32_t note) { return Field(FlatNameTable(), int64_t(note) + 1); }

QString NoteNameForSf(int32_t note, int32_t sf) {
  return sf == -1 ? FlatName(note) : SharpName(note);
}

QString NoteNameForRoot(int32_t note, int32_t chordRoot) {
  switch (chordRoot) {
    case 2: case 6: case 9: case 13: case 16: return FlatName(note);
    default: return SharpName(note);
  }
}

int32_t NaturalNoteOfName(const QString& name) {
  // Tested before the scan, which starts at 21 and so never meets the "00" stored for note 0.
  if (fw::TextEquals(name, QStringLiteral("00"))) return 60;
  for (int32_t n = kLowestStaffNote; n <= kHighestStaffNote; ++n)
    if (fw::TextEquals(name, SharpName(n))) return n;
  return 0;
}

int32_t NoteNumberOfName(const QString& name) {
  if (fw::TextEquals(name, QStringLiteral("00"))) return 0;
  for (int32_t n = kLowestStaffNote; n <= kHighestStaffNote; ++n) {
    if (fw::TextEquals(name, SharpName(n))) return n;
    // White keys have the same name in both tables, so the flat table is worth reading only for
    // black keys: "B4b" differs from "A4#" at 70, then matches the flat name there.
    if (IsBlackKey(n) && fw::TextEquals(name, FlatName(n))) return n;
  }
  return 0;
}

int32_t AccidentalOffset(const QString& name) {
  // The accidental follows the octave digit, as in "C4#", so the last character decides; "C4" ends
  // in a digit and gives 0.
  const QString last = fw::RightText(name, 1);
  if (last == QStringLiteral("#")) return 1;
  if (fw::TextEquals(last, QStringLiteral("b"))) return -1;
  return 0;
}

int32_t AccidentalKind(const QString& name) {
  const QString last = fw::RightText(name, 1);
  if (last == QStringLiteral("#")) return 1;
  if (fw::TextEquals(last, QStringLiteral("b"))) return 2;
  return 0;
}

int32_t CodeField(const QString& code) {
  // The prefix makes Val read the code as hexadecimal: "9" is 9 and selects field 10, velocity 75;
  // "A" is 10 and selects field 11, velocity 85.
  return fw::ToInt32(fw::Val(QStringLiteral("&h") + code) + 1);
}

int32_t VelocityOfCode(const QString& code) {
  return fw::ToInt32(fw::Val(Field(VelocityTable(), CodeField(code))));
}

int32_t TicksOfCode(const QString& code) {
  return fw::ToInt32(fw::Val(Field(DurationTable(), CodeField(code))));
}

int32_t DurationOfCode(const QString& code, float tempo) {
  // Stays in double until the last conversion, so a fractional tempo is not cut early: code "4" at
  // tempo 0.5 is 480 × 0.5 × 1000 = 240000.
  const double ticks = fw::Val(Field(DurationTable(), CodeField(code)));
  return fw::ToInt32(ticks * double(tempo) * 1000.0);
}

QString CodeDigit(int32_t h) {
  if (h < 0 || h >= kCodeCount) return QString();
  return QString(QChar(h < 10 ? '0' + h : 'A' + (h - 10)));
}

// Stricter than CodeField, which turns unreadable text into field 1: here -1 keeps "no code" apart
// from code "0".
int32_t CodeValue(const QString& code) {
  if (code.size() != 1) return -1;
  const char16_t c = code.at(0).unicode();
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

QString VelocityCodeOf(int32_t velocity) {
  // Only exact table values are found, with no rounding to a neighbour: 100 gives "C", 64 gives
  // the empty text.
  for (int32_t h = 0; h < kCodeCount; ++h)
    if (VelocityOfCode(CodeDigit(h)) == velocity) return CodeDigit(h);
  return QString();
}

QString DurationCodeOf(int32_t ticks) {
  for (int32_t h = 0; h < kCodeCount; ++h)
    if (TicksOfCode(CodeDigit(h)) == ticks) return CodeDigit(h);
  return QString();
}

QString ScoreChangeName(const QString& first, const QString& second) {
  // First "1" has offset 2; second "3" then gives 3 + 1 + 2 = 6, and field 6 is "D4". With
  // one-digit codes the index peaks at 15 + 1 + 3 = 19, inside the 22 names.
  const double offset = fw::Val(Field(PitchOffsetTable(), CodeField(first)));
  const double index = fw::Val(QStringLiteral("&h") + second) + 1 + offset;
  return Field(ScoreChangeNameList(), fw::ToInt32(index));
}

TokenParts SplitToken(const QString& token) {
  TokenParts p;
  const int n = fw::Len(token);
  p.dr = fw::RightText(token, 1);
  // Mid counts from 1, so n - 1 is the character before the last: "C494" splits into "C4", "9" and
  // "4".
  p.ve = n >= 2 ? fw::Mid(token, n - 1, 1) : QString();
  p.name = n > 2 ? fw::LeftText(token, n - 2) : QString();
  return p;
}

QString BuildToken(const QString& name, const QString& ve, const QString& dr) {
  // Undoes SplitToken only while ve and dr are one character each; neither is checked here.
  return name + ve + dr;
}

// Compares the code's text, not its velocity: an empty code or "10" also has velocity 0 but is no
// rest.
bool IsRestCode(const QString& ve) { return ve == QStringLiteral("0"); }

}  // namespace notes
