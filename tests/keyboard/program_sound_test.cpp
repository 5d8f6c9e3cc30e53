// The real program heard through a private sound server: a click on the
// on-screen piano sounds until the mouse is released. Run by
// scripts/soundcheck.sh, which sets up the server (disabled otherwise).
#include <gtest/gtest.h>

#include "device_sound.h"
#include "framework/FluidSynthSink.h"
#include "keyboard_fixture.h"

namespace {

class ProgramSound : public kbtest::KeyboardWindow {
 protected:
  void BeforeBuild(MW_MW&) override {
    sink_ = std::make_unique<fw::FluidSynthSink>();
    fw::SetNoteSink(sink_.get());
  }
  void TearDown() override {
    KeyboardWindow::TearDown();
    fw::SetNoteSink(nullptr);
    sink_.reset();
  }
  std::unique_ptr<fw::FluidSynthSink> sink_;
};

TEST_F(ProgramSound, DISABLED_APianoClickSoundsUntilTheRelease) {
  CHORDWELL_REQUIRE_SOUND_SERVER();
  ASSERT_TRUE(sink_->HasAudioDevice()) << sink_->Problem().toStdString();
  for (int n = 0; n <= 144; ++n) w().p[size_t(n)] = 256 * n;
  devicesound::MonitorRecorder rec;
  ASSERT_TRUE(rec.Start());
  PressPiano(470, 150);  // C4
  devicesound::Wait(600);
  ReleasePiano(470, 150);
  devicesound::Wait(1500);  // the piano's release tail
  const devicesound::Recording r = rec.Stop();
  const auto onsets = r.Onsets();
  ASSERT_FALSE(onsets.empty()) << "nothing heard, peak " << r.Peak();
  EXPECT_EQ(onsets.size(), 1u);
  EXPECT_GT(r.Peak(onsets[0], onsets[0] + 500), 0.01f);
  // After the release the tail dies away to silence.
  const double quiet = r.SilentFrom(onsets[0] + 600);
  EXPECT_GT(quiet, 0) << "still sounding at the end";
  std::printf("soundcheck: piano click: onset at %.1f ms, peak %.3f, silent %.0f ms after the onset\n", onsets[0],
              r.Peak(), quiet - onsets[0]);
}

// The synthesiser made on a worker thread, as the program starts it, and
// held back until the test lets it go: a click made before it is ready is
// heard once it is, and ends with its release.
class ProgramSoundAtStart : public kbtest::WindowBeforeTheSynthesiser {
 protected:
  std::unique_ptr<fw::NoteSink> MakeSynthesiser() override { return std::make_unique<fw::FluidSynthSink>(); }
};

TEST_F(ProgramSoundAtStart, DISABLED_AClickBeforeTheSynthesiserIsReadySoundsOnceItIs) {
  CHORDWELL_REQUIRE_SOUND_SERVER();
  for (int n = 0; n <= 144; ++n) w().p[size_t(n)] = 256 * n;
  devicesound::MonitorRecorder rec;
  ASSERT_TRUE(rec.Start());
  PressPiano(470, 150);  // C4, while the synthesiser is held back
  devicesound::Wait(300);
  auto* synth = dynamic_cast<fw::FluidSynthSink*>(Ready());
  ASSERT_NE(synth, nullptr);
  ASSERT_TRUE(synth->HasAudioDevice()) << synth->Problem().toStdString();
  devicesound::Wait(600);
  ReleasePiano(470, 150);
  devicesound::Wait(1500);
  const devicesound::Recording r = rec.Stop();
  const auto onsets = r.Onsets();
  ASSERT_FALSE(onsets.empty()) << "the early click was lost, peak " << r.Peak();
  EXPECT_EQ(onsets.size(), 1u);
  EXPECT_GT(onsets[0], 250) << "heard before the synthesiser was ready";
  EXPECT_GT(r.Peak(onsets[0], onsets[0] + 500), 0.01f);
  const double quiet = r.SilentFrom(onsets[0] + 600);
  EXPECT_GT(quiet, 0) << "still sounding after the release";
  std::printf("soundcheck: click before the synthesiser was ready: onset at %.1f ms, peak %.3f\n", onsets[0],
              r.Peak());
}

}  // namespace
