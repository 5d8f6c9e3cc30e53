// The lookup tables of playback, as the comma-separated texts that the
// program reads by field number (PlaybackTables.cpp holds the data).
#pragma once

#include <QString>

namespace playback {

constexpr int kVolumeSteps = 10;  // volume slider steps 0 to 9
constexpr int kTempoSteps = 16;   // tempo slider steps 0 to 15

// Field step + 1 is the volume level (0 to 7) of a volume step.
const QString& VolumeTable();
// Field step + 1 is the tempo number shown beside the slider, the step's
// tempo (TempoVolume.h).
const QString& TempoNumberTable();
// Field code value + 1 is a velocity code's velocity as two hexadecimal digits.
const QString& VelocityByteTable();

}  // namespace playback
