// A note through a real audio driver. It needs a sound server to play into,
// so it is disabled in the ordinary run: scripts/soundcheck.sh starts a
// private PulseAudio server with a null sink, runs this test against it and
// checks the recording of the sink's monitor.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "framework/FluidSynthSink.h"

using namespace fw;

TEST(DeviceSound, DISABLED_APianoNoteGoesOutThroughTheAudioDriver) {
  FluidSynthSink sink;  // drivers and periods from the environment, as the program
  ASSERT_TRUE(sink.HasAudioDevice()) << sink.Problem().toStdString();
  ASSERT_TRUE(sink.Sounding()) << sink.Problem().toStdString();
  std::printf("soundcheck: driver %s, %d frames x %d periods, %.2f ms\n", sink.DriverName().toUtf8().constData(),
              sink.Audio().periodSize, sink.Audio().periods, sink.Audio().LatencyMilliseconds());
  sink.SetInstrument(0, 1);
  // Real time is what the driver runs on: the note is held for a second.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  sink.Play(0, 1, 60, 110);
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  EXPECT_GT(sink.ActiveVoices(), 0);
  sink.Play(0, 1, 60, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
}
