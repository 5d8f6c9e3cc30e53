#include "playback/TempoVolume.h"

#include <algorithm>
#include <cmath>

#include "framework/FluidSynthSink.h"
#include "framework/Text.h"
#include "playback/PlaybackTables.h"

namespace playback {

namespace {
// Fields count from 1, steps from 0.
QString Field(const QString& table, int32_t step) { return fw::NthField(table, QStringLiteral(","), step + 1); }
}  // namespace

int32_t VolumeLevel(int32_t step) { return fw::ToInt32(fw::Val(Field(VolumeTable(), step))); }

int32_t SpeakerIndex(int32_t level) {
  if (level <= 1) return 0;
  if (level <= 3) return 1;
  if (level <= 5) return 2;
  return 3;
}

float VolumeGain(int32_t level) {
  if (level <= 0) return 0.0f;
  constexpr int32_t kStartLevel = 4;  // the level of the slider's starting step
  constexpr double kStepDb = 3.0;
  // Level 4 makes the power exactly 1; level 7 is 9 dB up, about 2.82 times the default gain.
  return float(double(fw::FluidSynthSink::kDefaultGain) * std::pow(10.0, kStepDb * (level - kStartLevel) / 20.0));
}

int32_t TempoOfStep(int32_t step) {
  return fw::ToInt32(fw::Val(Field(TempoNumberTable(), std::clamp(step, 0, kTempoSteps - 1))));
}

// The tempo. A step's number N is quarter notes a minute: a quarter note
// (480 ticks) lasts 60,000 / N ms and every other length is in proportion,
// so the factor d, the milliseconds of one tick, is 125 / N. The set-tempo
// text carries the same tempo, 60,000,000 / N microseconds a quarter with
// the fraction dropped.
float TempoFactor(int32_t step) { return float(125.0 / double(TempoOfStep(step))); }

QString TempoNumber(int32_t step) { return Field(TempoNumberTable(), step); }

QString TempoName(int32_t step) {
  if (step <= 1) return QStringLiteral("Largo");
  if (step == 2) return QStringLiteral("Larghetto");
  if (step == 3) return QStringLiteral("Adagio");
  if (step <= 6) return QStringLiteral("Andante");
  if (step <= 8) return QStringLiteral("Moderato");
  if (step <= 11) return QStringLiteral("Allegro");
  if (step <= 14) return QStringLiteral("Presto");
  return QStringLiteral("Prestissimo");
}

QString TempoEvent(int32_t step) {
  const int32_t microsecondsPerQuarter = 60'000'000 / TempoOfStep(step);
  return QStringLiteral("00FF5103") + fw::RightText(QStringLiteral("00000") + fw::Hex(microsecondsPerQuarter), 6);
}

}  // namespace playback
