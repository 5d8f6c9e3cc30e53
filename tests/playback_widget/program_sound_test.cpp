// Playback heard through a private sound server: the real window, the
// system clock and the real synthesiser with its audio driver. Run by
// scripts/soundcheck.sh, which sets up the server (disabled otherwise).
//
//  - four quarters at tempo steps 0, 7 and 15 have their onsets 60,000 / N
//    ms apart, N the number the step shows (40, 110, 210): 1,500, 545.5
//    and 285.7 ms;
//  - the next pass follows the pause;
//  - a tempo change half-way between two notes: the next note comes after
//    the rest of that beat at the new tempo, the notes after it a beat
//    apart at the new tempo;
//  - the stop takes effect within one audio period. The stop's all-notes-off
//    fades the note out over a few ms, so the check compares the fall
//    in the recording with the same note stopped at the same moment in an
//    offline render of the same synthesiser. Aligning the stop with the
//    recording: the note-on and the stop's all-notes-off reach the sound one
//    path latency after their calls, which a sink times as the synthesiser
//    takes them; so the stop lies in the recording at the note's onset
//    plus the span between the two calls (less the onset's own rise, taken
//    from the offline render). The note is held 100 ms only, so that the
//    path latency cannot drift in between. From there the time until the sound has fallen by
//    half is measured in both. The synthesiser starts each event at the
//    next audio period, so the stop may come one period late and the
//    note-on, the reference, one period late in turn;
//  - volume 0 is silent.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "device_sound.h"
#include "framework/AudioOutput.h"
#include "framework/FluidSynthSink.h"
#include "playback_fixture.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// Times every call as the synthesiser has taken it (a first note of an
// instrument may wait for its samples to be read).
class TimedSink : public fw::NoteSink {
 public:
  static constexpr int kAllNotes = -1;
  struct Call {
    int note, velocity;
    SteadyClock::time_point at;
  };
  explicit TimedSink(fw::NoteSink& inner) : inner_(inner) {}
  void Play(int channel, int instrument, int note, int velocity) override {
    inner_.Play(channel, instrument, note, velocity);
    calls.push_back({note, velocity, SteadyClock::now()});
  }
  void SetInstrument(int channel, int instrument) override { inner_.SetInstrument(channel, instrument); }
  // Kept as note kAllNotes at velocity 0.
  void AllNotesOff(int channel) override {
    inner_.AllNotesOff(channel);
    calls.push_back({kAllNotes, 0, SteadyClock::now()});
  }
  void ChannelClosed(int channel) override { inner_.ChannelClosed(channel); }
  void SetGain(float gain) override { inner_.SetGain(gain); }
  std::vector<Call> calls;

 private:
  fw::NoteSink& inner_;
};

class ProgramSound : public pbtest::PlaybackWindow {
 protected:
  bool ManualTime() const override { return false; }
  void BeforeBuild(MW_MW& window) override {
    PlaybackWindow::BeforeBuild(window);
    synth_ = std::make_unique<fw::FluidSynthSink>();
    timed_ = std::make_unique<TimedSink>(*synth_);
    fw::SetNoteSink(timed_.get());
  }
  void TearDown() override {
    PlaybackWindow::TearDown();
    fw::SetNoteSink(nullptr);
    timed_.reset();
    synth_.reset();
  }
  // The score player on the standard drum kit: a short side stick per note.
  void Sticks(int count) {
    w->NP(1)->Instrument = 16385;
    for (int k = 0; k < count; ++k) Note(136 + 32 * k, 37);
  }
  void SetTempoStep(int step) {
    w->SL(1)->Value = step == 7 ? 8 : 7;
    w->SL(1)->Value = step;
  }
  double Period() const { return synth_->Audio().periodSize * 1000.0 / synth_->Audio().sampleRate; }
  // What the output has counted so far (0 without an output of our own).
  int Underruns() const { return synth_->OwnOutput() ? synth_->OwnOutput()->Underruns() : 0; }

  std::unique_ptr<fw::FluidSynthSink> synth_;
  std::unique_ptr<TimedSink> timed_;
};

// Onsets a quarter apart: the tempo, their mean spacing, within 6 ms of
// the quarter, and each spacing within 15 ms (on a loaded machine a single
// note may come a few milliseconds late, through the timer's wake and the
// sound server's period, which moves the spacings on both sides of it).
void ExpectQuartersApart(const std::vector<double>& on, double quarter) {
  ASSERT_GE(on.size(), 2u);
  EXPECT_NEAR((on.back() - on.front()) / double(on.size() - 1), quarter, 6.0);
  for (size_t k = 1; k < on.size(); ++k) EXPECT_NEAR(on[k] - on[k - 1], quarter, 15.0) << k;
}

// Four quarters at a step; the score's first quarter comes one quarter
// after the start.
TEST_F(ProgramSound, DISABLED_QuartersAtTheTempoEachStepShows) {
  CHORDWELL_REQUIRE_SOUND_SERVER();
  ASSERT_TRUE(synth_->HasAudioDevice()) << synth_->Problem().toStdString();
  Sticks(4);
  for (const auto& [step, tempo] : {std::pair{0, 40}, std::pair{7, 110}, std::pair{15, 210}}) {
    SCOPED_TRACE(step);
    const double quarter = 60'000.0 / tempo;
    SetTempoStep(step);
    devicesound::MonitorRecorder rec;
    ASSERT_TRUE(rec.Start());
    Press(0);
    devicesound::Wait(int(4 * quarter + 300));
    Press(1);
    const devicesound::Recording r = rec.Stop();
    const std::vector<double> on = r.Onsets(0.01f, 60);
    ASSERT_EQ(on.size(), 4u) << "peak " << r.Peak();
    ExpectQuartersApart(on, quarter);
    std::printf("soundcheck: step %d (%d a minute, %.1f ms a quarter): onsets %.1f, %.1f, %.1f ms apart, "
                "%.1f on average\n",
                step, tempo, quarter, on[1] - on[0], on[2] - on[1], on[3] - on[2], (on[3] - on[0]) / 3);
    devicesound::Wait(300);
  }
}

TEST_F(ProgramSound, DISABLED_TheNextPassFollowsThePause) {
  CHORDWELL_REQUIRE_SOUND_SERVER();
  ASSERT_TRUE(synth_->HasAudioDevice()) << synth_->Problem().toStdString();
  Sticks(4);
  SetTempoStep(7);
  const double quarter = 60'000.0 / 110;
  w->RBN(0)->Value = true;  // gate 0.75
  devicesound::MonitorRecorder rec;
  ASSERT_TRUE(rec.Start());
  Press(0);
  // Four quarters from the first quarter on, the pause of 5 s after the
  // last note-off (at 4.75 quarters), then the next pass's first quarter.
  devicesound::Wait(int(4.75 * quarter + 5000 + quarter + 300));
  Press(1);
  const devicesound::Recording r = rec.Stop();
  const std::vector<double> on = r.Onsets(0.01f, 60);
  ASSERT_EQ(on.size(), 5u) << "peak " << r.Peak();
  ExpectQuartersApart({on.begin(), on.begin() + 4}, quarter);
  EXPECT_NEAR(on[4] - on[3], 0.75 * quarter + 5000 + quarter, 20.0);
  std::printf("soundcheck: step 7: the next pass %.1f ms after the fourth quarter\n", on[4] - on[3]);
}

TEST_F(ProgramSound, DISABLED_ATempoChangeWhilePlayingActsFromTheNextNote) {
  CHORDWELL_REQUIRE_SOUND_SERVER();
  ASSERT_TRUE(synth_->HasAudioDevice()) << synth_->Problem().toStdString();
  Sticks(4);
  SetTempoStep(7);
  const double slow = 60'000.0 / 110, fast = 60'000.0 / 210;  // ms a quarter
  devicesound::MonitorRecorder rec;
  ASSERT_TRUE(rec.Start());
  Press(0);
  const double start = w->startT;
  // Half-way between the second quarter and the third.
  devicesound::Wait(int(2.5 * slow));
  const double movedAt = (fw::Microseconds() - start) / 1000.0;  // ms into the pass
  w->SL(1)->Value = 15;
  devicesound::Wait(int(3 * fast + 300));
  Press(1);
  const devicesound::Recording r = rec.Stop();
  const std::vector<double> on = r.Onsets(0.01f, 60);
  ASSERT_EQ(on.size(), 4u) << "peak " << r.Peak();
  // The third quarter: what was left of its beat, at the new tempo (each
  // spacing within 15 ms, as in ExpectQuartersApart).
  const double third = (movedAt - 2 * slow) + (3 * slow - movedAt) * fast / slow;
  EXPECT_NEAR(on[1] - on[0], slow, 15.0);
  EXPECT_NEAR(on[2] - on[1], third, 15.0);
  EXPECT_NEAR(on[3] - on[2], fast, 15.0);
  std::printf("soundcheck: step 7 to 15 at %.1f ms: onsets %.1f, %.1f (want %.1f), %.1f ms apart\n", movedAt,
              on[1] - on[0], on[2] - on[1], third, on[3] - on[2]);
}

// The sound's level: the RMS over ms to ms + span (4 ms: four periods of
// the note C6).
double Level(const devicesound::Recording& r, double ms, double span = 4) {
  double sum = 0;
  const size_t b = r.At(ms), e = r.At(ms + span);
  for (size_t i = b; i < e; ++i) sum += double(r.samples[i]) * r.samples[i];
  return e > b ? std::sqrt(sum / double(e - b)) : 0;
}
// When, from fromMs, the level first lies below half of the steady level
// of 60 to 30 ms before fromMs and stays there for the next 20 ms
// (searched from 30 ms before, so an early fall shows as a negative time);
// NaN when it never does. A release falls and stays down; a gap the sound
// server leaves when it runs dry does not, and is not taken for the fall.
double FallTime(const devicesound::Recording& r, double fromMs) {
  const double before = Level(r, fromMs - 60, 30);
  const auto down = [&](double t) { return Level(r, t) < before * 0.5; };
  for (double t = fromMs - 30; t + 24 < r.Milliseconds(); t += 0.1) {
    if (!down(t)) continue;
    bool stays = true;
    for (double u = t + 1; u <= t + 20 && stays; u += 1) stays = down(u);
    if (stays) return t - fromMs;
  }
  return std::nan("");
}
// The first sample from fromMs above a fifth of the level of the steady
// sound (40 to 90 ms after fromMs, while the note is held); -1 when none
// is.
double RiseTime(const devicesound::Recording& r, double fromMs) {
  const float steady = r.Peak(fromMs + 40, fromMs + 90);
  for (size_t i = r.At(fromMs); i < r.samples.size(); ++i)
    if (std::fabs(r.samples[i]) > steady / 5) return i * 1000.0 / devicesound::kRate;
  return -1;
}

// Note 84 on the organ at the score's velocity 75, held for about holdMs,
// in an offline render of the same synthesiser (the two channels mixed, as
// the recorder does), the note-on at 0: when the sound rose and how long
// after the stop's all-notes-off it fell by half. The synthesiser takes an
// event at the start of its next block of 64 frames, so the all-notes-off
// is given on a block's start and the fall is timed from there.
struct Release {
  double rise = -1, fall = -1;
};
Release OfflineRelease(double holdMs) {
  constexpr int kBlock = 64;
  fw::FluidSynthSink::Options o;
  o.output = fw::FluidSynthSink::Output::Offline;
  fw::FluidSynthSink s(o);
  s.SetInstrument(1, 17);
  devicesound::Recording rec;
  const int hold = int(std::lround(holdMs * devicesound::kRate / 1000 / kBlock)) * kBlock;
  s.Play(1, 17, 84, 75);
  std::vector<float> l(1), r(1);
  for (int at = 0; at < hold + devicesound::kRate; ++at) {
    if (at == hold) s.AllNotesOff(1);
    s.Render(l.data(), r.data(), 1);
    rec.samples.push_back((l[0] + r[0]) / 2);
  }
  return {RiseTime(rec, 0), FallTime(rec, hold * 1000.0 / devicesound::kRate)};
}

TEST_F(ProgramSound, DISABLED_StopTakesEffectWithinOneAudioPeriod) {
  CHORDWELL_REQUIRE_SOUND_SERVER();
  ASSERT_TRUE(synth_->HasAudioDevice()) << synth_->Problem().toStdString();
  w->NP(1)->Instrument = 17;  // an organ: a steady sound until the note-off
  Note(136, 84, "0");          // a whole note C6
  // Its samples are read before the recording.
  w->NP(1)->PlayNote(84, 1);
  devicesound::Wait(300);
  w->NP(1)->PlayNote(84, 0);
  devicesound::Wait(1500);
  timed_->calls.clear();
  devicesound::MonitorRecorder rec;
  ASSERT_TRUE(rec.Start());
  const int underrunsBefore = Underruns();
  Press(0);
  devicesound::Wait(545 + 100);  // a quarter at step 7, then 100 ms of the note
  Press(1);
  devicesound::Wait(1500);
  const devicesound::Recording r = rec.Stop();
  const int underruns = Underruns() - underrunsBefore;
  // The calls: the whole note's note-on, then the stop's all-notes-off.
  SteadyClock::time_point on{}, off{};
  for (const auto& c : timed_->calls) {
    if (c.note == 84 && c.velocity > 0) on = c.at;
    if (c.note == TimedSink::kAllNotes && on != SteadyClock::time_point{}) off = c.at;
  }
  ASSERT_NE(off, SteadyClock::time_point{});
  const double held = std::chrono::duration<double, std::milli>(off - on).count();
  const std::vector<double> onsets = r.Onsets();
  ASSERT_EQ(onsets.size(), 1u) << "peak " << r.Peak();
  const Release offline = OfflineRelease(held);
  ASSERT_GE(offline.rise, 0);
  ASSERT_FALSE(std::isnan(offline.fall));
  // Where the note-on and the stop lie in the recording.
  const double noteOn = RiseTime(r, onsets[0] - 20) - offline.rise;
  const double device = FallTime(r, noteOn + held);
  ASSERT_FALSE(std::isnan(device)) << "the sound did not fall after the stop";
  // A note-on and a note-off each wait for the output's next render, about
  // one audio period: the stop is not later than that (and 1 ms for reading
  // the envelope), and earlier by at most that and the period by which the
  // note-on, the reference, waited in turn.
  const double step = Period();
  EXPECT_LE(device, offline.fall + step + 1.0) << underruns << " underruns while recording";
  EXPECT_GE(device, offline.fall - 2 * step - 1.0) << underruns << " underruns while recording";
  std::printf("soundcheck: stop: held %.1f ms; fell by half %.2f ms after the stop's all-notes-off, %.2f ms "
              "offline (audio period %.2f ms); %d underruns\n",
              held, device, offline.fall, step, underruns);
}

TEST_F(ProgramSound, DISABLED_VolumeZeroIsSilent) {
  CHORDWELL_REQUIRE_SOUND_SERVER();
  ASSERT_TRUE(synth_->HasAudioDevice()) << synth_->Problem().toStdString();
  Sticks(2);
  w->SL(0)->Value = 0;
  devicesound::MonitorRecorder rec;
  ASSERT_TRUE(rec.Start());
  Press(0);
  devicesound::Wait(1300);  // two quarters at step 7 from a quarter in, and a little
  Press(1);
  w->SL(0)->Value = 5;
  Press(0);
  devicesound::Wait(1300);
  Press(1);
  const devicesound::Recording r = rec.Stop();
  const std::vector<double> on = r.Onsets();
  // Only the second play is heard.
  ASSERT_EQ(on.size(), 2u) << "peak " << r.Peak();
  EXPECT_GT(on[0], 1300);
  const float quiet = r.Peak(0, on[0] - 50);
  EXPECT_LT(quiet, devicesound::kFloor);
  std::printf("soundcheck: volume 0: peak %.5f while playing (floor %.3f); at step 5 %.3f\n", quiet,
              devicesound::kFloor, r.Peak(on[0]));
}

}  // namespace
