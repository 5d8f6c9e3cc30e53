// Pitch classes of note numbers and the keys of the piano they fall on:
// C is 0, C sharp 1, … B 11, for every note number, a negative one too.
#pragma once

#include <cstdint>

namespace notes {

constexpr int32_t kPitchClasses = 12;

constexpr int32_t PitchClass(int32_t note) { return ((note % kPitchClasses) + kPitchClasses) % kPitchClasses; }

// C sharp, D sharp, F sharp, G sharp and A sharp are the black keys.
constexpr bool IsBlackKey(int32_t note) {
  switch (PitchClass(note)) {
    case 1: case 3: case 6: case 8: case 10: return true;
    default: return false;
  }
}
constexpr bool IsWhiteKey(int32_t note) { return !IsBlackKey(note); }

}  // namespace notes
