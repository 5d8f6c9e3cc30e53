// Chord types and their voicing: the 29 chord qualities, the 17 roots of the
// chord panel, and the eight chord tones kN that a chord of a type on a root
// is voiced into.
//
// Chord tones, by entry: 0 the fifth an octave below the root, 1 the root,
// 2 the third (the fourth for the suspended types), 3 the fifth, 4 to 7 the
// voicing above it. The register moves every entry by whole octaves; there
// is no inversion, no sorting and no clamping.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace chords {

constexpr int32_t kTypeCount = 29;
constexpr int32_t kRootCount = 17;
constexpr int32_t kToneCount = 8;

struct ChordType {
  const char* caption;    // the type button's caption
  const char* quality;    // the quality text of chord symbols ("" for the major triad)
  const char* typeText;   // the chord name's type text
  const char* extension;  // the chord name's raised extension text
  int32_t accidentals;    // spelling preference: 1 sharps, -1 flats
  std::array<int32_t, kToneCount> offsets;  // semitones from the root, entry 0 to 7
  const char* toneNames;  // the spelled tones on each root, 17 comma-separated fields
};

// The chord type of a chord type index 0 to 28; any other index throws
// std::out_of_range.
const ChordType& TypeOf(int32_t type);

using Voicing = std::array<int32_t, kToneCount>;
// The chord tones of a type on a root (a note number) in a register (1
// high, 0 middle, -1 low): root + offset + 12 × register for each entry.
Voicing Voice(int32_t type, int32_t root, int32_t reg);

// The root buttons, by index 0 to 16: the root-name text read by field, and
// the note number of each root (A to B lie below middle C).
const QString& RootNamesText();
QString RootName(int32_t button);
int32_t RootNote(int32_t button);

// The tone-name table of a type (what CordString holds) and the spelled
// tones of the chord on one root button, from a type or from a table.
QString ToneNameTable(int32_t type);
QString ToneNames(int32_t type, int32_t button);
QString ToneNamesInTable(const QString& table, int32_t button);

}  // namespace chords
