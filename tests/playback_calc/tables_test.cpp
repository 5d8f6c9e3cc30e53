// The tempo and volume tables by slider step, and the output gain curve.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/FluidSynthSink.h"
#include "framework/Text.h"
#include "notes/NoteToken.h"
#include "playback/PlaybackTables.h"
#include "playback/TempoVolume.h"
#include "tempo_table.h"
#include "test_support.h"

namespace {

using testsupport::kTempoRows;
using testsupport::TempoRow;

#include "midi_rows.inc"
// One expected row: the slider step, the level VolumeLevel must give for it, and the file name
// that the level's speaker index must produce.
struct VolumeRow {
  int step, level;
  const char* picture;
};
const VolumeRow kVolumeRows[] = {VOLUME_ROWS};

TEST(PlaybackTables, FieldCounts) {
  const QString comma = QStringLiteral(",");
  EXPECT_EQ(fw::CountFields(playback::VolumeTable(), comma), playback::kVolumeSteps);
  EXPECT_EQ(fw::CountFields(playback::TempoNumberTable(), comma), playback::kTempoSteps);
  EXPECT_EQ(fw::CountFields(playback::VelocityByteTable(), comma), 16);
  EXPECT_EQ(std::size(kTempoRows), size_t(playback::kTempoSteps));
  EXPECT_EQ(std::size(kVolumeRows), size_t(playback::kVolumeSteps));
}

// The number a step's labels show is the tempo it plays: a quarter note
// lasts 60,000 / N ms, every length in proportion, and the set-tempo text
// carries the same microseconds a quarter.
TEST(PlaybackTables, EveryStepsLabelDurationAndSetTempoTextAgree) {
  for (const TempoRow& r : kTempoRows) {
    SCOPED_TRACE(r.step);
    EXPECT_EQ(playback::TempoNumber(r.step), QString::fromLatin1(r.number));
    EXPECT_EQ(playback::TempoName(r.step), QString::fromLatin1(r.name));
    const int n = QString::fromLatin1(r.number).toInt();
    EXPECT_EQ(playback::TempoOfStep(r.step), n);
    const float d = playback::TempoFactor(r.step);
    const double quarter = 60'000'000.0 / n;  // microseconds
    // Durations drop their fraction (and d is single precision): within
    // a microsecond.
    EXPECT_NEAR(notes::DurationOfCode(QStringLiteral("4"), d), quarter, 1.01);
    for (int code = 0; code < notes::kCodeCount; ++code) {
      const QString c = notes::CodeDigit(code);
      EXPECT_NEAR(notes::DurationOfCode(c, d), quarter * notes::TicksOfCode(c) / 480.0, 1.01) << code;
    }
    EXPECT_EQ(playback::TempoEvent(r.step), QStringLiteral("00FF5103") + QString::fromLatin1(r.field));
    EXPECT_EQ(playback::TempoEvent(r.step).mid(8).toInt(nullptr, 16), 60'000'000 / n);
  }
  EXPECT_EQ(playback::TempoEvent(7), QStringLiteral("00FF51030852AE"));
}

TEST(PlaybackTables, VolumeLevelAndSpeakerByStep) {
  for (const VolumeRow& r : kVolumeRows) {
    // The speaker picture follows from the level, not directly from the step.
    const int level = playback::VolumeLevel(r.step);
    EXPECT_EQ(level, r.level) << r.step;
    EXPECT_EQ(QStringLiteral("Speaker%1.png").arg(playback::SpeakerIndex(level)), QString::fromLatin1(r.picture))
        << r.step;
  }
}

TEST(PlaybackTables, GainCurve) {
  EXPECT_EQ(playback::VolumeGain(0), 0.0f);
  // The slider's starting step 5 (level 4) is the synthesiser's starting gain.
  EXPECT_EQ(playback::VolumeGain(playback::VolumeLevel(5)), fw::FluidSynthSink::kDefaultGain);
  EXPECT_EQ(playback::VolumeGain(playback::VolumeLevel(4)), fw::FluidSynthSink::kDefaultGain);
  // Starts at 1 because level 0 has zero gain and would be a zero divisor. Each 3 dB step
  // multiplies the gain by about 1.413, so level 7 is 18 dB above level 1, nearly eight times its
  // gain.
  for (int level = 1; level < 7; ++level) {
    const double db = 20 * std::log10(double(playback::VolumeGain(level + 1)) / playback::VolumeGain(level));
    EXPECT_NEAR(db, 3.0, 1e-4) << level;
  }
  EXPECT_GT(playback::VolumeGain(1), 0.0f);
  EXPECT_LT(playback::VolumeGain(7), 1.0f);  // the loudest level leaves headroom
}

}  // namespace
