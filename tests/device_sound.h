// Real sound through a private sound server, for the tests that
// scripts/soundcheck.sh runs.
//
// The sound check starts a user-mode PulseAudio server with a null sink and
// runs every test binary's disabled tests named ProgramSound.* against it,
// with CHORDWELL_SOUNDCHECK_SINK naming the sink. Such a test installs the
// real synthesiser sink, starts a MonitorRecorder on the sink's monitor,
// drives the program in real time, and reads the recording back: peaks,
// onsets and quiet stretches, in milliseconds from the recording's start.
//
//   TEST(ProgramSound, DISABLED_SomethingIsHeard) {
//     devicesound::RequireServer();
//     fw::FluidSynthSink sink;  ...
//     devicesound::MonitorRecorder rec;
//     ASSERT_TRUE(rec.Start());
//     ... play, waiting in real time with devicesound::Wait(ms) ...
//     const devicesound::Recording r = rec.Stop();
//     EXPECT_GT(r.Peak(), devicesound::kFloor);
//   }
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace devicesound {

// Above the dither floor of the null sink.
constexpr float kFloor = 0.001f;
constexpr int kRate = 48000;

// The null sink the sound check set up, or empty outside it.
inline QString SinkName() { return qEnvironmentVariable("CHORDWELL_SOUNDCHECK_SINK"); }

// Skips nothing silently: outside the sound check these tests fail at once
// with the reason, so a run of them by hand says what is missing.
#define CHORDWELL_REQUIRE_SOUND_SERVER()                                                         \
  do {                                                                                           \
    if (devicesound::SinkName().isEmpty())                                                       \
      FAIL() << "no private sound server: run scripts/soundcheck.sh (it sets PULSE_SERVER and " \
                "CHORDWELL_SOUNDCHECK_SINK)";                                                    \
  } while (0)

// Lets the event loop run for ms milliseconds of real time (timers, the
// audio thread and the recorder all run meanwhile).
inline void Wait(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// A mono float recording at kRate, with the analyses the checks need.
struct Recording {
  std::vector<float> samples;

  double Milliseconds() const { return samples.size() * 1000.0 / kRate; }
  size_t At(double ms) const { return std::min(samples.size(), size_t(std::max(0.0, ms) * kRate / 1000.0)); }

  // Largest absolute sample between two times (the whole recording by default).
  float Peak(double fromMs = 0, double toMs = 1e12) const {
    float p = 0;
    for (size_t i = At(fromMs), e = At(toMs); i < e; ++i) p = std::max(p, std::fabs(samples[i]));
    return p;
  }

  // The times at which the sound rises above threshold after at least
  // quietMs below it (the first sound counts as an onset too).
  std::vector<double> Onsets(float threshold = 0.01f, double quietMs = 20) const {
    std::vector<double> out;
    const size_t quiet = size_t(quietMs * kRate / 1000.0);
    size_t below = quiet;  // the recording starts quiet
    for (size_t i = 0; i < samples.size(); ++i) {
      if (std::fabs(samples[i]) > threshold) {
        if (below >= quiet) out.push_back(i * 1000.0 / kRate);
        below = 0;
      } else {
        ++below;
      }
    }
    return out;
  }

  // The first time at or after fromMs from which the sound stays at or
  // below threshold for quietMs; -1 when it never does.
  double SilentFrom(double fromMs, float threshold = kFloor, double quietMs = 50) const {
    const size_t quiet = size_t(quietMs * kRate / 1000.0);
    size_t run = 0;
    for (size_t i = At(fromMs); i < samples.size(); ++i) {
      if (std::fabs(samples[i]) > threshold) {
        run = 0;
      } else if (++run >= quiet) {
        return (i + 1 - run) * 1000.0 / kRate;
      }
    }
    return -1;
  }
};

// Records the sound check's sink monitor with parec from Start to Stop.
class MonitorRecorder {
 public:
  ~MonitorRecorder() {
    if (proc_.state() != QProcess::NotRunning) {
      proc_.kill();
      proc_.waitForFinished(2000);
    }
  }

  // Starts parec and waits until it delivers data (a new null sink gives
  // its first data late), so nothing played after Start is missed.
  bool Start() {
    if (SinkName().isEmpty() || !dir_.isValid()) return false;
    path_ = dir_.filePath(QStringLiteral("monitor.raw"));
    proc_.setProgram(QStringLiteral("parec"));
    proc_.setArguments({QStringLiteral("-d"), SinkName() + QStringLiteral(".monitor"),
                        QStringLiteral("--format=float32le"), QStringLiteral("--rate=48000"),
                        QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=5"), path_});
    proc_.start();
    if (!proc_.waitForStarted(3000)) return false;
    QElapsedTimer t;
    t.start();
    while (QFile(path_).size() < 4096 && t.elapsed() < 5000) Wait(10);
    Wait(300);
    skip_ = QFile(path_).size();  // what came before the test's own sound
    return QFile(path_).size() > 0;
  }

  // Ends the recording and returns what came after Start.
  Recording Stop() {
    Wait(100);
    proc_.terminate();
    proc_.waitForFinished(3000);
    Recording r;
    QFile f(path_);
    if (!f.open(QIODevice::ReadOnly)) return r;
    f.seek(skip_ - skip_ % 4);
    const QByteArray bytes = f.readAll();
    r.samples.resize(size_t(bytes.size()) / sizeof(float));
    std::memcpy(r.samples.data(), bytes.constData(), r.samples.size() * sizeof(float));
    return r;
  }

 private:
  QTemporaryDir dir_;
  QString path_;
  QProcess proc_;
  qint64 skip_ = 0;
};

}  // namespace devicesound
