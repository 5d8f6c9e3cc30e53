/*
 * Turns pattern rows into the notes of one bar. ParsePattern reads a row's text, PatternNotes
 * keeps the parsed rows, and BarNotes combines them with the chord tones and a bar origin, folding
 * each pitch into the staff. PatternOfCaption separately reads a pattern number from a menu
 * caption.
 */
#include "chords/Patterns.h"

#include <QRegularExpression>
#include <array>
#include <stdexcept>

#include "notes/NoteToken.h"

namespace chords {

namespace {

const char* const kPatternRows[kPatternCount] = {
#include "chords/PatternTable.inc"
};

[[noreturn]] void Malformed(const QString& row, const QString& part) {
  throw std::invalid_argument(("malformed pattern column \"" + part + "\" in \"" + row + "\"").toStdString());
}

}  // namespace

std::vector<PatternNote> ParsePattern(const QString& row) {
  static const QRegularExpression column(QStringLiteral(R"(^\s*(-?\d+) \(([^)]*)\) ([0-9A-F])\s*$)"));
  static const QRegularExpression tone(QStringLiteral(R"(^(rest )?([0-6])(?:\+(\d+))?$)"));
  std::vector<PatternNote> notes;
  // A trailing ";" yields an empty part, which fails to match and throws.
  for (const QString& part : row.split(QLatin1Char(';'))) {
    const QRegularExpressionMatch c = column.match(part);
    if (!c.hasMatch()) Malformed(row, part);
    // "rest 1" is one entry: join the word with its tone before splitting.
    QString tones = c.captured(2);
    tones.replace(QStringLiteral("rest "), QStringLiteral("rest_"));
    const QStringList entries = tones.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (entries.isEmpty()) Malformed(row, part);
    for (QString e : entries) {
      e.replace(QStringLiteral("rest_"), QStringLiteral("rest "));
      const QRegularExpressionMatch t = tone.match(e);
      if (!t.hasMatch()) Malformed(row, part);
      PatternNote n;
      n.dx = c.captured(1).toInt();
      n.rest = t.hasCaptured(1) && !t.captured(1).isEmpty();
      n.tone = t.captured(2).toInt();
      n.raise = t.captured(3).isEmpty() ? 0 : t.captured(3).toInt();
      n.duration = c.captured(3);
      notes.push_back(n);
    }
  }
  return notes;
}

const std::vector<PatternNote>& PatternNotes(int32_t pattern) {
  // Parsed on the first call and kept, so returned references stay valid; a malformed row throws
  // from here.
  static const std::array<std::vector<PatternNote>, kPatternCount> patterns = [] {
    std::array<std::vector<PatternNote>, kPatternCount> p;
    for (int32_t i = 0; i < kPatternCount; ++i) p[size_t(i)] = ParsePattern(QString::fromLatin1(kPatternRows[i]));
    return p;
  }();
  static const std::vector<PatternNote> none;
  return pattern >= 0 && pattern < kPatternCount ? patterns[size_t(pattern)] : none;
}

int32_t PatternOfCaption(const QString& caption) {
  if (caption.size() < 3 || caption[2] != QChar(0xFF1A)) return -1;
  // isDigit also accepts digits of other scripts, which the subtraction of '0' below could not
  // turn into a number.
  if (!caption[0].isDigit() || caption[0].unicode() > '9' || !caption[1].isDigit() || caption[1].unicode() > '9')
    return -1;
  const int32_t n = (caption[0].unicode() - '0') * 10 + (caption[1].unicode() - '0');
  return n < kPatternCount ? n : -1;
}

int32_t FoldIntoStaff(int32_t note) {
  // 64 bits keep the differences from overflowing near the int32_t limits. Adding 11 rounds up to
  // whole octaves: with C8 as 108, note 110 gives 13 / 12 = 1 octave and becomes 98.
  int64_t n = note;
  if (n > notes::kHighestStaffNote) n -= (n - notes::kHighestStaffNote + 11) / 12 * 12;
  if (n < notes::kLowestStaffNote) n += (notes::kLowestStaffNote - n + 11) / 12 * 12;
  return int32_t(n);
}

std::vector<WrittenNote> BarNotes(int32_t pattern, const Voicing& kN, int32_t x0) {
  std::vector<WrittenNote> out;
  for (const PatternNote& n : PatternNotes(pattern)) {
    WrittenNote w;
    w.x = x0 + n.dx;
    // Raised first and folded second, so a raised tone above the staff comes down by octaves.
    // Rests get a pitch too; their velocity marks them.
    w.note = FoldIntoStaff(kN[size_t(n.tone)] + n.raise);
    w.velocity = n.rest ? QStringLiteral("0") : QStringLiteral("9");
    w.duration = n.duration;
    out.push_back(w);
  }
  return out;
}

}  // namespace chords
