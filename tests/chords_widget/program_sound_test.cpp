// The real program heard through a private sound server: a chord root
// pressed on the chord panel sounds the chord's four tones, and the pointer
// leaving the button silences them. Run by scripts/soundcheck.sh (disabled
// otherwise).
#include <cmath>
#include <cstdio>

#include "chord_window.h"
#include "device_sound.h"
#include "framework/FluidSynthSink.h"

namespace {

// The magnitude of one frequency in a stretch of the recording (Goertzel).
double Magnitude(const devicesound::Recording& r, double fromMs, double toMs, double hz) {
  const size_t from = r.At(fromMs), to = r.At(toMs);
  const double k = 2 * std::cos(2 * M_PI * hz / devicesound::kRate);
  double s1 = 0, s2 = 0;
  for (size_t i = from; i < to; ++i) {
    // A Hann window keeps neighbouring semitones apart.
    const double hann = 0.5 - 0.5 * std::cos(2 * M_PI * double(i - from) / double(to - from));
    const double s0 = r.samples[i] * hann + k * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - k * s1 * s2)) / double(to - from);
}

double Hz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

class ProgramSound : public chordtest::ChordWindow {
 protected:
  std::unique_ptr<fw::NoteSink> MakeNoteSink() override {
    auto sink = std::make_unique<fw::FluidSynthSink>();
    sink_ = sink.get();
    return sink;
  }
  fw::FluidSynthSink* sink_ = nullptr;
};

TEST_F(ProgramSound, DISABLED_AChordRootSoundsItsFourTonesUntilThePointerLeaves) {
  CHORDWELL_REQUIRE_SOUND_SERVER();
  ASSERT_TRUE(sink_->HasAudioDevice()) << sink_->Problem().toStdString();
  devicesound::MonitorRecorder rec;
  ASSERT_TRUE(rec.Start());
  ClickRoot(0);  // C major: 60, 64, 67, 72
  devicesound::Wait(800);
  PointerAway();
  devicesound::Wait(1500);  // the piano's release tail
  const devicesound::Recording r = rec.Stop();
  const auto onsets = r.Onsets(0.005f, 150);
  ASSERT_FALSE(onsets.empty()) << "nothing heard, peak " << r.Peak();
  EXPECT_EQ(onsets.size(), 1u);
  const double t0 = onsets[0];
  // While the button is held, the four tones stand well above the
  // semitones around them that no tone of the chord (or its overtones) hits.
  const int chord[] = {60, 64, 67, 72};
  const int others[] = {62, 65, 66, 69, 70, 71};
  double weakestTone = 1e9, strongestOther = 0;
  for (int n : chord) weakestTone = std::min(weakestTone, Magnitude(r, t0 + 100, t0 + 700, Hz(n)));
  for (int n : others) strongestOther = std::max(strongestOther, Magnitude(r, t0 + 100, t0 + 700, Hz(n)));
  EXPECT_GT(weakestTone, 4 * strongestOther) << "tone " << weakestTone << ", other " << strongestOther;
  // Leaving the button ends them: the tail dies away to silence.
  const double quiet = r.SilentFrom(t0 + 800);
  EXPECT_GT(quiet, 0) << "still sounding at the end";
  std::printf("soundcheck: chord C: onset at %.1f ms, peak %.3f, weakest tone %.2g vs other %.2g, silent %.0f ms "
              "after leaving\n",
              t0, r.Peak(), weakestTone, strongestOther, quiet - t0 - 800);
}

}  // namespace
