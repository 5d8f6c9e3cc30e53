#include "chords/ChordSymbols.h"

#include <algorithm>
#include <vector>

#include "chords/ChordTypes.h"
#include "framework/Text.h"

namespace chords {

namespace {

// The pairs that case tells apart: matched ignoring case on the first of
// them, then exactly against its capital form.
struct CasePair {
  int32_t major;  // "M7", "M7(9)"
  int32_t minor;  // "m7", "m7(9)"
};
constexpr CasePair kCasePairs[] = {{3, 4}, {21, 22}};

// Where the characters of a text start: a character outside the Basic
// Multilingual Plane (a surrogate pair) is one character, not two units.
// The last entry is the text's end.
std::vector<qsizetype> CharacterStarts(const QString& text) {
  std::vector<qsizetype> starts;
  for (qsizetype i = 0; i < text.size(); ++i) {
    starts.push_back(i);
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
  }
  starts.push_back(text.size());
  return starts;
}

}  // namespace

int32_t RootNoteOfName(const QString& rootText) {
  // A symbol's root names a root button.
  for (int32_t b = 0; b < kRootCount; ++b)
    if (fw::TextEquals(rootText, RootName(b))) return RootNote(b);
  return 60;
}

int32_t TypeOfQuality(const QString& quality) {
  if (quality.isEmpty()) return 0;
  for (int32_t t = 1; t < kTypeCount; ++t) {
    if (!fw::TextEquals(quality, QString::fromUtf8(TypeOf(t).quality))) continue;
    for (const CasePair& p : kCasePairs)
      if (t == p.major || t == p.minor)
        return quality == QString::fromUtf8(TypeOf(p.major).quality) ? p.major : p.minor;
    return t;
  }
  return 0;
}

Chord ParseSymbol(const QString& symbol) {
  // Split by characters: a pasted character that takes two UTF-16 units
  // is one character of the root, as a letter is.
  const std::vector<qsizetype> at = CharacterStarts(symbol);
  const size_t characters = at.size() - 1;
  const QString second = characters >= 2 ? symbol.mid(at[1], at[2] - at[1]) : QString();
  const bool twoCharacterRoot = second == QStringLiteral("#") || fw::TextEquals(second, QStringLiteral("b"));
  const qsizetype rootEnd = at[std::min<size_t>(twoCharacterRoot ? 2 : 1, characters)];
  Chord c;
  c.root = RootNoteOfName(symbol.left(rootEnd));
  c.type = TypeOfQuality(symbol.mid(rootEnd));
  return c;
}

QStringList ProgressionSymbols(const QString& progression) {
  const QString trimmed = fw::RTrim(progression);
  if (trimmed.isEmpty()) return {};
  const int count = fw::CountFields(trimmed, QStringLiteral(" "));
  // The symbols are the fields of the text as it stands; only their number
  // comes from the trimmed text.
  QStringList fields = progression.split(QLatin1Char(' '));
  while (fields.size() > count) fields.removeLast();
  return fields;
}

}  // namespace chords
