// Our own output to the sound server rests while nothing sounds and resumes
// with the next note, heard through the sound check's private sound server
// (disabled otherwise; scripts/soundcheck.sh runs it). The alsa output's
// rest is tested through ALSA's file device (alsa_output_test.cpp).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "device_sound.h"
#include "framework/AudioOutput.h"
#include "framework/FluidSynthSink.h"
#include "framework/Guard.h"
#include "framework/PulseOutput.h"
#include "stderr_capture.h"

using namespace fw;

namespace {

constexpr int kRestMs = 300;

// The first frame above the floor, or -1.
long FirstSound(const std::vector<float>& s, size_t from = 0) {
  for (size_t i = from; i < s.size(); ++i)
    if (std::fabs(s[i]) > devicesound::kFloor) return long(i);
  return -1;
}

// The notes, started together, as the synthesiser renders them, mixed down
// to mono as the server's monitor records it.
std::vector<float> Reference(int instrument, std::vector<int> notes, int ms) {
  FluidSynthSink::Options o;
  o.output = FluidSynthSink::Output::Offline;
  FluidSynthSink s(o);
  for (int note : notes) s.Play(0, instrument, note, 100);
  const int frames = devicesound::kRate * ms / 1000;
  const size_t n = size_t(frames);
  std::vector<float> l(n), r(n), mono(n);
  s.Render(l.data(), r.data(), frames);
  for (size_t i = 0; i < mono.size(); ++i) mono[i] = (l[i] + r[i]) / 2;
  return mono;
}

// The best normalised correlation of two stretches of n frames from their
// starts, over small shifts.
double Likeness(const std::vector<float>& a, long ia, const std::vector<float>& b, long ib, long n) {
  double best = -1;
  for (long shift = -3; shift <= 3; ++shift) {
    double ab = 0, aa = 0, bb = 0;
    for (long k = 0; k < n; ++k) {
      const long i = ia + k + shift, j = ib + k;
      if (i < 0 || size_t(i) >= a.size() || size_t(j) >= b.size()) continue;
      ab += double(a[size_t(i)]) * b[size_t(j)];
      aa += double(a[size_t(i)]) * a[size_t(i)];
      bb += double(b[size_t(j)]) * b[size_t(j)];
    }
    if (aa > 0 && bb > 0) best = std::max(best, ab / std::sqrt(aa * bb));
  }
  return best;
}

// The chord's first 100 ms as recorded against its notes rendered together
// (piano): where it was first heard, and how alike.
void ExpectTheChordAsRendered(const devicesound::Recording& r, const std::vector<int>& chord, long* heard,
                              double* like) {
  const std::vector<float> ref = Reference(1, chord, 200);
  const long expected = FirstSound(ref);
  *heard = FirstSound(r.samples);
  ASSERT_GE(*heard, 0) << "nothing heard, peak " << r.Peak();
  ASSERT_GE(expected, 0);
  *like = Likeness(r.samples, *heard, ref, expected, devicesound::kRate / 10);
  EXPECT_GT(*like, 0.98) << "the chord's first 100 ms differ from its notes rendered together";
}

// Keeps the thread busy for ms milliseconds, as an event's handler that
// takes a while does (the event loop does not run meanwhile).
void BusyFor(int ms) {
  QElapsedTimer busy;
  busy.start();
  while (busy.nsecsElapsed() < ms * 1'000'000LL) {
  }
}

bool WaitUntilResting(const AudioOutput& out, int ms) {
  QElapsedTimer t;
  t.start();
  while (!out.Resting() && t.elapsed() < ms) devicesound::Wait(10);
  return out.Resting();
}

void RestsInSilenceAndANoteWakesItWhole(const char* output) {
  FluidSynthSink::Options o;
  o.audio.drivers = {QString::fromLatin1(output)};
  o.audio.restMilliseconds = kRestMs;
  FluidSynthSink sink(o);
  const AudioOutput* out = sink.OwnOutput();
  ASSERT_NE(out, nullptr) << sink.Problem().toStdString();
  sink.SetInstrument(0, 1);
  ASSERT_TRUE(WaitUntilResting(*out, 5000)) << "the output never rested";

  devicesound::MonitorRecorder rec;
  ASSERT_TRUE(rec.Start());
  // A piano note wakes the resting output.
  sink.Play(0, 1, 60, 100);
  EXPECT_FALSE(out->Resting());
  devicesound::Wait(400);
  sink.Play(0, 1, 60, 0);
  // Once the piano has died away (a moment less than the rest time), an
  // organ note held for three times the rest time keeps the output awake.
  QElapsedTimer t;
  t.start();
  while (sink.ActiveVoices() > 0 && t.elapsed() < 5000) devicesound::Wait(5);
  devicesound::Wait(kRestMs / 3);
  ASSERT_FALSE(out->Resting());
  sink.Play(0, 17, 67, 100);
  for (int i = 0; i < 3 * kRestMs / 50; ++i) {
    devicesound::Wait(50);
    EXPECT_FALSE(out->Resting()) << "rested while a note was held, after " << 50 * (i + 1) << " ms";
  }
  sink.Play(0, 17, 67, 0);
  EXPECT_TRUE(WaitUntilResting(*out, 5000)) << "the output did not rest again";
  const devicesound::Recording r = rec.Stop();

  // The note that woke the output is heard from its first frame: the
  // recording matches the synthesiser's own rendering of it.
  const std::vector<float> ref = Reference(1, {60}, 200);
  const long heard = FirstSound(r.samples), expected = FirstSound(ref);
  ASSERT_GE(heard, 0) << "nothing heard, peak " << r.Peak();
  ASSERT_GE(expected, 0);
  const double like = Likeness(r.samples, heard, ref, expected, devicesound::kRate / 10);
  EXPECT_GT(like, 0.98) << "the first 100 ms differ from the note as rendered";
  // Both notes are heard, the held one all the time it is held.
  const auto onsets = r.Onsets();
  ASSERT_GE(onsets.size(), 2u);
  EXPECT_GT(r.Peak(onsets[1] + 3 * kRestMs - 50, onsets[1] + 3 * kRestMs), 0.01f);
  std::printf("soundcheck: %s output: rests after %d ms of silence; the waking note matches its rendering (%.4f)\n",
              output, kRestMs, like);
}

// Our output to the sound server, running (it never rests here), the piano
// on channel 0: the sink and its output once running, or a failure.
struct RunningPulse {
  std::unique_ptr<FluidSynthSink> sink;
  const PulseOutput* out = nullptr;
};
void StartRunningPulse(RunningPulse* r) {
  CHORDWELL_REQUIRE_SOUND_SERVER();
  FluidSynthSink::Options o;
  o.audio.drivers = {QStringLiteral("pulse")};
  o.audio.restMilliseconds = 60000;
  r->sink = std::make_unique<FluidSynthSink>(o);
  r->out = dynamic_cast<const PulseOutput*>(r->sink->OwnOutput());
  ASSERT_NE(r->out, nullptr) << r->sink->Problem().toStdString();
  r->sink->SetInstrument(0, 1);
  devicesound::Wait(300);
  ASSERT_FALSE(r->out->Resting());
}

// Waits (up to 5 s) until all the running output still holds is silence.
void UntilOnlySilence(const PulseOutput* out) {
  for (int i = 0; i < 500 && !out->HoldsOnlySilence(); ++i) devicesound::Wait(10);
  ASSERT_TRUE(out->HoldsOnlySilence()) << "buffer " << out->BufferFrames() << " frames, requests of "
                                       << out->RequestFrames();
}

// While the output runs in silence, a chord that one event plays takes the
// place of the queued silence, all its notes from the same frame; a note that
// starts while another one's release still sounds waits its turn, so that
// nothing sounding is overwritten.
TEST(ProgramSound, DISABLED_AChordInSilenceStartsAtOnceAndTogetherWhileThePulseOutputRuns) {
  RunningPulse running;
  StartRunningPulse(&running);
  if (HasFatalFailure()) return;
  FluidSynthSink& sink = *running.sink;
  const PulseOutput* out = running.out;

  devicesound::MonitorRecorder rec;
  ASSERT_TRUE(rec.Start());
  UntilOnlySilence(out);
  const std::vector<int> chord{60, 64, 67};
  const int before = out->Rewrites();
  Dispatch(QStringLiteral("Chord"), [&] {
    for (int n : chord) sink.Play(0, 1, n, 100);
    EXPECT_EQ(out->Rewrites(), before) << "rewritten before the event's last note";
    // The event goes on a little after its notes (as a click redraws the
    // keys): the server asks for more meanwhile.
    BusyFor(3);
  });
  EXPECT_EQ(out->Rewrites(), before + 1) << "buffer " << out->BufferFrames() << " frames, " << out->Underruns()
                                         << " underruns";
  devicesound::Wait(400);
  Dispatch(QStringLiteral("Release"), [&] {
    for (int n : chord) sink.Play(0, 1, n, 0);
  });
  // The piano's release is still sounding: the next note goes behind it.
  ASSERT_GT(sink.ActiveVoices(), 0);
  Dispatch(QStringLiteral("Next"), [&] { sink.Play(0, 1, 72, 100); });
  EXPECT_EQ(out->Rewrites(), before + 1) << "a release still sounding was overwritten";
  devicesound::Wait(400);
  Dispatch(QStringLiteral("Off"), [&] { sink.Play(0, 1, 72, 0); });
  devicesound::Wait(300);
  const devicesound::Recording r = rec.Stop();

  long heard = 0;
  double like = 0;
  ExpectTheChordAsRendered(r, chord, &heard, &like);
  if (HasFatalFailure()) return;
  // No gap from the chord through the release into the next note.
  const double from = heard * 1000.0 / devicesound::kRate;
  EXPECT_GE(r.SilentFrom(from), from + 700) << "silence inside the notes";
  std::printf("soundcheck: pulse output running: the chord in silence matches its rendering (%.4f)\n", like);
}

// A note that a timer's tick plays in silence keeps the running output's
// steady latency (a melody keeps its rhythm, a note its length); the same
// note played by an event's handler starts at once.
TEST(ProgramSound, DISABLED_ATimersNoteInSilenceKeepsTheRunningOutputsLatency) {
  RunningPulse running;
  StartRunningPulse(&running);
  if (HasFatalFailure()) return;
  FluidSynthSink& sink = *running.sink;
  const PulseOutput* out = running.out;
  UntilOnlySilence(out);
  const int before = out->Rewrites();
  {
    TimedDispatchScope tick;
    Dispatch(QStringLiteral("Ti2_Action"), [&] { sink.Play(0, 1, 60, 100); });
  }
  EXPECT_EQ(out->Rewrites(), before) << "a timer's note was started sooner";
  devicesound::Wait(100);
  Dispatch(QStringLiteral("Off"), [&] { sink.Play(0, 1, 60, 0); });
  UntilOnlySilence(out);
  Dispatch(QStringLiteral("PianoCV_MouseDown"), [&] { sink.Play(0, 1, 60, 100); });
  EXPECT_EQ(out->Rewrites(), before + 1) << "a clicked note waited behind the queued silence";
  Dispatch(QStringLiteral("Off"), [&] { sink.Play(0, 1, 60, 0); });
}

TEST(ProgramSound, DISABLED_ThePulseOutputRestsInSilenceAndANoteWakesItWhole) {
  CHORDWELL_REQUIRE_SOUND_SERVER();
  RestsInSilenceAndANoteWakesItWhole("pulse");
}

// Where the sound check's server is PipeWire (CHORDWELL_SOUNDCHECK_SERVER=
// pipewire): our own client of it.
#define CHORDWELL_REQUIRE_PIPEWIRE()                                   \
  do {                                                                 \
    CHORDWELL_REQUIRE_SOUND_SERVER();                                  \
    if (!qEnvironmentVariableIsSet("CHORDWELL_SOUNDCHECK_PIPEWIRE"))   \
      GTEST_SKIP() << "the sound check's server is not PipeWire";      \
  } while (0)

TEST(ProgramSound, DISABLED_ThePipeWireOutputRestsInSilenceAndANoteWakesItWhole) {
  CHORDWELL_REQUIRE_PIPEWIRE();
  RestsInSilenceAndANoteWakesItWhole("pipewire");
}

// The notes one event plays start in the same cycle, even where the event
// takes a while between them (a cycle is 1.3 ms).
TEST(ProgramSound, DISABLED_AChordOfOneEventStartsTogetherThroughThePipeWireOutput) {
  CHORDWELL_REQUIRE_PIPEWIRE();
  FluidSynthSink::Options o;
  o.audio.drivers = {QStringLiteral("pipewire")};
  o.audio.restMilliseconds = 60000;
  FluidSynthSink sink(o);
  ASSERT_NE(sink.OwnOutput(), nullptr) << sink.Problem().toStdString();
  sink.SetInstrument(0, 1);
  devicesound::MonitorRecorder rec;
  ASSERT_TRUE(rec.Start());
  devicesound::Wait(300);
  const std::vector<int> chord{60, 64, 67};
  Dispatch(QStringLiteral("Chord"), [&] {
    for (int n : chord) {
      sink.Play(0, 1, n, 100);
      BusyFor(1);
    }
  });
  devicesound::Wait(400);
  Dispatch(QStringLiteral("Off"), [&] {
    for (int n : chord) sink.Play(0, 1, n, 0);
  });
  devicesound::Wait(300);
  const devicesound::Recording r = rec.Stop();

  long heard = 0;
  double like = 0;
  ExpectTheChordAsRendered(r, chord, &heard, &like);
  if (HasFatalFailure()) return;
  std::printf("soundcheck: pipewire output: a chord of one event matches its rendering (%.4f)\n", like);
}

// The sound check's server killed (as by a crash) or started again on the
// same socket with the same sink, through the sound check's own script.
::testing::AssertionResult Server(const char* action) {
  const QString script = qEnvironmentVariable("CHORDWELL_SOUNDCHECK_SERVER_CTL");
  if (script.isEmpty()) return ::testing::AssertionFailure() << "CHORDWELL_SOUNDCHECK_SERVER_CTL is not set";
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QStringLiteral("bash"), {script, QStringLiteral("--server"), QString::fromLatin1(action)});
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return ::testing::AssertionFailure() << "the server's " << action << " failed: " << p.readAll().toStdString();
  return ::testing::AssertionSuccess();
}

template <class F>
bool Within(int ms, F done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) devicesound::Wait(5);
  return done();
}

// Kills the server while the output rests or runs, clicks while it is gone,
// starts it again and clicks once more: the clicks meanwhile are silent and
// cost the window's thread next to nothing, the next click after the server
// is back is heard whole, with nothing of the silent ones, and stderr has
// one line for the loss and one for the return.
void ComesBackWithTheServer(const char* output, bool resting) {
  StderrCapture err;
  FluidSynthSink::Options o;
  o.audio.drivers = {QString::fromLatin1(output)};
  o.audio.restMilliseconds = resting ? kRestMs : 60000;
  auto sink = std::make_unique<FluidSynthSink>(o);
  const AudioOutput* out = sink->OwnOutput();
  ASSERT_NE(out, nullptr) << sink->Problem().toStdString();
  auto click = [&](int note, int velocity) {
    Dispatch(QStringLiteral("PianoCV_MouseDown"), [&] { sink->Play(0, 1, note, velocity); });
  };
  // The piano's samples are read before the server goes.
  click(72, 100);
  click(72, 0);
  if (resting)
    ASSERT_TRUE(WaitUntilResting(*out, 5000)) << "the output never rested";
  else
    devicesound::Wait(300);

  ASSERT_TRUE(Server("stop"));
  ASSERT_TRUE(Within(5000, [&] { return out->ServerGone(); })) << "the output did not notice";
  std::vector<double> costs;
  for (int i = 0; i < 20; ++i) {
    QElapsedTimer t;
    t.start();
    click(72 + i % 5, 100);
    costs.push_back(t.nsecsElapsed() / 1e6);
    devicesound::Wait(20);
    click(72 + i % 5, 0);
    devicesound::Wait(30);
  }
  std::sort(costs.begin(), costs.end());
  EXPECT_LT(costs.back(), 5.0) << "a click while the server was gone held the window's thread";
  EXPECT_TRUE(out->ServerGone());
  // Their notes end in their own time, unheard (an attempt that a late one
  // asked for may find the server back before they have).
  EXPECT_TRUE(Within(5000, [&] { return sink->ActiveVoices() == 0; })) << "the clicks meanwhile never ended";

  QElapsedTimer sinceStart;
  ASSERT_TRUE(Server("start"));
  sinceStart.start();
  devicesound::MonitorRecorder rec;
  ASSERT_TRUE(rec.Start());
  const qint64 startToClick = sinceStart.elapsed();
  QElapsedTimer sinceClick;
  sinceClick.start();
  click(60, 100);
  EXPECT_TRUE(Within(3000, [&] { return !out->ServerGone(); })) << "the output did not come back";
  const qint64 back = sinceClick.elapsed();
  devicesound::Wait(400 - int(sinceClick.elapsed()));
  click(60, 0);
  // The output goes on as before: it rests again, or runs, and the next
  // click is heard too.
  if (resting)
    EXPECT_TRUE(WaitUntilResting(*out, 5000)) << "the output did not rest again";
  else
    devicesound::Wait(1100);
  click(67, 100);
  devicesound::Wait(400);
  click(67, 0);
  devicesound::Wait(300);
  const devicesound::Recording r = rec.Stop();
  const QStringList lines = err.Lines();
  sink.reset();

  // Heard, and as the synthesiser renders it alone: the clicks while the
  // server was gone did not wait to sound with it.
  long heard = -1;
  double like = 0;
  ExpectTheChordAsRendered(r, {60}, &heard, &like);
  if (::testing::Test::HasFatalFailure()) return;
  const std::vector<double> onsets = r.Onsets();
  ASSERT_EQ(onsets.size(), 2u) << "peak " << r.Peak();
  EXPECT_GT(r.Peak(onsets[1], onsets[1] + 100), 0.01f);
  int gone = 0, backLines = 0;
  for (const QString& l : lines) {
    gone += l.contains(QLatin1String("went away"));
    backLines += l.contains(QLatin1String("is back"));
  }
  EXPECT_EQ(gone, 1) << lines.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(backLines, 1) << lines.join(QLatin1Char('|')).toStdString();
  std::printf("soundcheck: %s output, server killed while %s: a click while it is gone takes %.3f ms at most "
              "(median %.3f); started again, the click %lld ms later connects in %lld ms and is heard %.1f ms "
              "after it, whole (%.4f)\n",
              output, resting ? "resting" : "running", costs.back(), costs[costs.size() / 2],
              (long long)startToClick, (long long)back,
              heard * 1000.0 / devicesound::kRate, like);
}

TEST(ProgramSound, DISABLED_ThePulseOutputComesBackWithTheServer) {
  CHORDWELL_REQUIRE_SOUND_SERVER();
  for (bool resting : {true, false}) {
    SCOPED_TRACE(resting ? "resting" : "running");
    ComesBackWithTheServer("pulse", resting);
    if (HasFatalFailure()) return;
  }
}

TEST(ProgramSound, DISABLED_ThePipeWireOutputComesBackWithTheServer) {
  CHORDWELL_REQUIRE_PIPEWIRE();
  for (bool resting : {true, false}) {
    SCOPED_TRACE(resting ? "resting" : "running");
    ComesBackWithTheServer("pipewire", resting);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
