/*
 * Turns palette button indexes into the spacing, codes and gate factors of the chosen note; an
 * index out of range gives an empty result or false.
 */
#include "framework/Text.h"
#include "notes/NoteToken.h"
#include "staff/Palette.h"

namespace palette {

std::optional<int32_t> NoteSpaceFor(int32_t index) {
  if (index < 0 || index >= kNoteValueButtons) return std::nullopt;
  // Rest button 20 becomes k = 4 and so steps 32, as note button 4 does.
  const int32_t k = index % 16;  // a note and its rest step alike
  if (k <= 3) return 48;
  if (k <= 6) return 32;
  if (k <= 11) return 16;
  return 8;
}

bool IsRestButton(int32_t index) { return index >= 16 && index < kNoteValueButtons; }

QString DurationCodeFor(int32_t index) {
  if (index < 0 || index >= kNoteValueButtons) return QString();
  return notes::CodeDigit(index % notes::kCodeCount);
}

QString VelocityCodeFor(int32_t index) {
  if (index < 0 || index >= kDynamicsButtons) return QString();
  // Fields count from 1, so index 5 reads the sixth field, "A".
  return fw::NthField(kDynamicsDigits, QStringLiteral(","), index + 1);
}

std::optional<float> GateFor(int32_t index) {
  switch (index) {
    case 0: return 0.75f;
    case 1: return 0.85f;
    case 2: return 0.95f;
    default: return std::nullopt;
  }
}

}  // namespace palette
