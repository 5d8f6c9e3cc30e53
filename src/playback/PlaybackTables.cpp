// The lookup tables of playback as comma-separated texts, read by field
// number (field step + 1, or code value + 1). Transcribed from the program's
// table list; a test checks the field counts.
#include "playback/PlaybackTables.h"

namespace playback {

// Volume step 0 to 9 -> volume level 0 to 7.
const QString& VolumeTable() {
  static const QString t = QStringLiteral("0,1,2,3,4,4,5,5,6,7");
  return t;
}

// Tempo step 0 to 15 -> the tempo number shown.
const QString& TempoNumberTable() {
  static const QString t = QStringLiteral("40,50,60,70,80,90,100,110,120,130,140,150,160,170,190,210");
  return t;
}

// Velocity code 0 to F -> the velocity as two hexadecimal digits.
const QString& VelocityByteTable() {
  static const QString t = QStringLiteral("00,05,0A,14,1E,28,32,3C,46,4B,55,5A,64,6E,78,7F");
  return t;
}

}  // namespace playback
