// The note-entry palette's tables: the note-value buttons (32: the notes of
// the sixteen duration codes, then their rests), the nine dynamics buttons
// and the three articulation buttons. The main window's handlers of the
// palette (Palette.cpp) choose with these, and note entry (PlaceNotes.cpp)
// writes the chosen codes.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace palette {

constexpr int32_t kNoteValueButtons = 32;
constexpr int32_t kDynamicsButtons = 9;

// The dynamics digit table: the velocity code of dynamics button i is its
// field i + 1.
inline const QString kDynamicsDigits = QStringLiteral("3,5,7,8,9,A,B,D,F");

// How far note entry moves the insertion point on after the note value of
// button index (notes 0..15, rests 16..31); nullopt for an index that no
// button has.
std::optional<int32_t> NoteSpaceFor(int32_t index);

// Whether button index is a rest, and the duration code ("0".."F") that it
// writes; empty text for an index that no button has.
bool IsRestButton(int32_t index);
QString DurationCodeFor(int32_t index);

// The velocity code of dynamics button index ("3" .. "F"); empty text for
// an index that no button has.
QString VelocityCodeFor(int32_t index);

// The gate factor of articulation button index (0 staccato 0.75, 1 normal
// 0.85, 2 legato 0.95); nullopt for an index that no button has.
std::optional<float> GateFor(int32_t index);

}  // namespace palette
