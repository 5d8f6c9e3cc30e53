// What the volume and tempo sliders set, by slider step, as plain functions.
//
// Volume. A volume step gives a volume level 0 to 7 (the volume table);
// the level picks one of four speaker pictures and the program's output
// gain. The gain curve: level 0 is silence; from level 1 on every level is
// 3 dB louder than the one below, and level 4, the level of the slider's
// starting step 5, is exactly the synthesiser's starting gain, so that the
// first move of the slider never jumps (steps 4 and 5 both keep it).
//
// Tempo. The number a step's labels show (the number table: 40 to 170,
// 190, 210) is the tempo it plays; TempoFactor (TempoVolume.cpp) says how it
// becomes time. The name is chosen from the step by ranges. Stored scores
// carry the step, not the tempo.
#pragma once

#include <QString>
#include <cstdint>

namespace playback {

// The volume level of a volume step (0 to 9); 0 outside the table.
int32_t VolumeLevel(int32_t step);
// The speaker picture of a level: 0 for levels 0 and 1, 1 for 2 and 3,
// 2 for 4 and 5, 3 for 6 and 7.
int32_t SpeakerIndex(int32_t level);
// The output gain of a level (linear, 0 silent).
float VolumeGain(int32_t level);

// The tempo of a step, its number N (a step outside 0 to 15 counts as the
// nearer end).
int32_t TempoOfStep(int32_t step);
// The tempo factor d of a tempo step, in single precision as the window
// keeps it.
float TempoFactor(int32_t step);
// The tempo number shown for a step ("40" … "210").
QString TempoNumber(int32_t step);
// The Italian tempo name of a step, by ranges.
QString TempoName(int32_t step);
// The set-tempo event text: "00FF5103" and the microseconds of a quarter
// note at the step's tempo as six hexadecimal digits.
QString TempoEvent(int32_t step);

}  // namespace playback
