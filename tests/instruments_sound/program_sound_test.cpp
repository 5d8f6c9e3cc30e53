// The real program heard through a private sound server: the drum set
// chosen on the performance picker turns a key of the computer keyboard
// from a piano note into a drum. Run by scripts/soundcheck.sh, which sets
// up the server (disabled otherwise).
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <cstdio>

#include "device_sound.h"
#include "framework/FluidSynthSink.h"
#include "instruments_widget/picker_window.h"
#include "sound_features.h"

namespace {

class ProgramSound : public pickertest::PickerWindow {
 protected:
  std::unique_ptr<fw::NoteSink> MakeNoteSink() override {
    auto sink = std::make_unique<fw::FluidSynthSink>();
    sink_ = sink.get();
    return sink;
  }
  // The key "2" (A#2 on the computer-keyboard piano), as the window system
  // delivers it: held for holdMs, then released, then restMs to die away.
  void StrikeKeyTwo(int holdMs, int restMs) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, 11, 0, 0, QStringLiteral("2"));
    QApplication::sendEvent(w().Body(), &press);
    devicesound::Wait(holdMs);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_2, Qt::NoModifier, 11, 0, 0, QStringLiteral("2"));
    QApplication::sendEvent(w().Body(), &release);
    devicesound::Wait(restMs);
  }
  fw::FluidSynthSink* sink_ = nullptr;
};

TEST_F(ProgramSound, DISABLED_TheDrumSetMakesAKeyADrum) {
  CHORDWELL_REQUIRE_SOUND_SERVER();
  ASSERT_TRUE(sink_->HasAudioDevice()) << sink_->Problem().toStdString();
  devicesound::MonitorRecorder rec;
  ASSERT_TRUE(rec.Start());
  StrikeKeyTwo(600, 1800);  // the grand piano
  Choose(w().BBI2(), 17);   // "ドラムセット"
  ASSERT_EQ(w().NP(0)->Instrument.get(), 16385);
  StrikeKeyTwo(600, 1800);  // the standard kit: open hi-hat
  const devicesound::Recording r = rec.Stop();

  // The two strikes, 1.8 s of quiet apart (an open hi-hat swells and dips
  // within its first 150 ms, more so where the server mixes the monitor
  // down to mono louder, as PipeWire does).
  const auto onsets = r.Onsets(0.01f, 300);
  ASSERT_EQ(onsets.size(), 2u) << "peak " << r.Peak() << ", onsets (ms) " << ::testing::PrintToString(onsets);
  // The piano note is pitched low; the hi-hat is noise high in the
  // kilohertz.
  const double piano = soundfeatures::RmsFrequency(r.samples, r.At(onsets[0]), r.At(onsets[0] + 300));
  const double drum = soundfeatures::RmsFrequency(r.samples, r.At(onsets[1]), r.At(onsets[1] + 300));
  EXPECT_LT(piano, 1500);
  EXPECT_GT(drum, 3000);
  EXPECT_GT(drum, 4 * piano);
  EXPECT_GT(r.Peak(onsets[1], onsets[1] + 300), 0.01f);
  std::printf("soundcheck: drum set on key 2: piano onset %.0f ms, RMS frequency %.0f Hz; drum onset %.0f ms, "
              "RMS frequency %.0f Hz, peak %.3f\n",
              onsets[0], piano, onsets[1], drum, r.Peak(onsets[1], onsets[1] + 300));
}

}  // namespace
