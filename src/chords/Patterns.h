// The 41 accompaniment patterns and the bar of accompaniment that one of
// them makes from the chord tones.
//
// A pattern is a list of columns placed at pixel offsets from the bar
// origin, 16 px right of the bar's left edge; the notes of one column stand
// at the same x and sound together. Each note takes one chord tone (an index
// into kN), raised by whole octaves in the arpeggio patterns. Every note is
// written with velocity code "9", a rest with "0".
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "chords/ChordTypes.h"
#include "notes/StaffCoords.h"

namespace chords {

constexpr int32_t kPatternCount = 41;

// The frame of the score that the writers work in (window coordinates).
constexpr int32_t kBarOriginOffset = 136;  // bar origin of bar 0
constexpr int32_t kPageTurnThreshold = 984;
constexpr int32_t kPageTurnStep = 840;
constexpr int32_t kBarsInView = 6;  // bars 0 to 5 of the view are on show

constexpr int32_t BarOrigin(int32_t bar) { return bar * notes::kBarWidth + kBarOriginOffset; }

struct PatternNote {
  int32_t dx = 0;     // offset from the bar origin
  int32_t tone = 0;   // index into kN, 0 to 6
  int32_t raise = 0;  // semitones above the tone
  bool rest = false;
  QString duration;   // duration code, one hexadecimal digit
};

// A pattern row in the table's notation, "-8 (1 3) 4; 8 (rest 1) 8; 16 (2+12) B":
// columns separated by ";", each the offset, the tones in parentheses and the
// duration code. A malformed row throws std::invalid_argument.
std::vector<PatternNote> ParsePattern(const QString& row);

// The notes of pattern n in writing order; empty for a number outside 0 to 40.
const std::vector<PatternNote>& PatternNotes(int32_t pattern);

// The pattern number of a pattern caption ("12：シャンバラヤ"): its first two
// characters when they are digits followed by "：" and name a pattern 0 to
// 40; -1 for any other text (the menu's header, a separator).
int32_t PatternOfCaption(const QString& caption);

// A note folded by whole octaves into the staff's range, A0 to C8.
int32_t FoldIntoStaff(int32_t note);

struct WrittenNote {
  int32_t x = 0;
  int32_t note = 0;
  QString velocity;  // "9" for a note, "0" for a rest
  QString duration;
  bool rest() const { return velocity == QStringLiteral("0"); }
};

// The notes of one bar of pattern n for the chord tones kN at the bar with
// origin x0, in writing order; none for a number outside 0 to 40.
std::vector<WrittenNote> BarNotes(int32_t pattern, const Voicing& kN, int32_t x0);

}  // namespace chords
