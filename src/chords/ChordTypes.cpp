/*
 * Looks up chord types and roots by index and turns a type, a root and a register into eight note
 * numbers. Type and root numbers are range-checked and throw, while names are cut by field out of
 * comma-separated texts whose fields follow the button order.
 */
#include "chords/ChordTypes.h"

#include <stdexcept>
#include <string>

#include "framework/Text.h"

namespace chords {

namespace {

const std::array<ChordType, kTypeCount> kTypes{{
#include "chords/ChordTypeTable.inc"
}};

// In step with the fields of RootNamesText: C# and Db at 1 and 2 share 61, and A at 13 drops to
// 57.
constexpr std::array<int32_t, kRootCount> kRootNotes{60, 61, 61, 62, 63, 63, 64, 65, 66,
                                                     66, 67, 68, 68, 57, 58, 58, 59};

}  // namespace

const ChordType& TypeOf(int32_t type) {
  if (type < 0 || type >= kTypeCount) throw std::out_of_range("no chord type " + std::to_string(type));
  return kTypes[size_t(type)];
}

Voicing Voice(int32_t type, int32_t root, int32_t reg) {
  const ChordType& t = TypeOf(type);
  Voicing v{};
  // Root 60, offset 7 and register -1 give 60 + 7 - 12 = 55.
  for (int32_t i = 0; i < kToneCount; ++i) v[size_t(i)] = root + t.offsets[size_t(i)] + 12 * reg;
  return v;
}

const QString& RootNamesText() {
  static const QString text = QStringLiteral("C,C#,Db,D,D#,Eb,E,F,F#,Gb,G,G#,Ab,A,A#,Bb,B");
  return text;
}

QString RootName(int32_t button) { return fw::NthField(RootNamesText(), QStringLiteral(","), button + 1); }

int32_t RootNote(int32_t button) {
  if (button < 0 || button >= kRootCount) throw std::out_of_range("no root button " + std::to_string(button));
  return kRootNotes[size_t(button)];
}

QString ToneNameTable(int32_t type) { return QString::fromUtf8(TypeOf(type).toneNames); }

QString ToneNames(int32_t type, int32_t button) { return ToneNamesInTable(ToneNameTable(type), button); }

QString ToneNamesInTable(const QString& table, int32_t button) {
  return fw::NthField(table, QStringLiteral(","), button + 1);
}

}  // namespace chords
