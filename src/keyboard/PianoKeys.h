// The two halves of KeyPush, for playback, which sounds every note that is
// due at once and draws their keys after, so that drawing a key never
// holds up the next note of a chord.
#pragma once

#include <cstdint>

class MW_MW;

namespace keyboard {

// Sounds a note number at a velocity on the score player, as KeyPush does.
void SoundScoreNote(MW_MW& w, int32_t note, int32_t velocity);
// Draws the piano key of a note number pressed (velocity above 0) or
// released, as KeyPush does; a note outside the keyboard draws nothing.
void DrawPianoKey(MW_MW& w, int32_t note, int32_t velocity);

}  // namespace keyboard
