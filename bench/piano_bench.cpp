// The computer-keyboard piano on the real main window, offscreen, sounding
// through the offline synthesiser (no audio thread).
//
// Printed before the benchmarks:
//   1. key to sound: from delivering a key press (a QKeyEvent with the xkb
//      scan code of the key, sent to the window and seen by the keyboard
//      layer's application-wide filter, as the window system's events are)
//      to the synthesiser's note on, 300 times; median, 90th percentile and
//      maximum. Limit: median at most 1.5 ms. Each press and release comes
//      after a whole-millisecond pause of the event loop, which lands it
//      just after a poller tick: close to the longest wait, a full period.
//   2. idle cost: the process's CPU time over 3 s of wall time with perform
//      mode on and no key down, as a share of one core, and how often the
//      poller's 1 ms timer fired meanwhile. Limit: 3 %.
// Then Google Benchmark: BM_PollerTick, one poller tick with no key down.
//
// Run from the build folder: build/bench_piano_bench (the pictures are read
// from resources/ beside the program).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/MW.h"
#include "offscreen_home.h"
#include "framework/Application.h"
#include "framework/FluidSynthSink.h"
#include "framework/Framework.h"
#include "framework/Keyboard.h"
#include "framework/Picture.h"
#include "keyboard/KeyMap.h"

namespace {

using Clock = std::chrono::steady_clock;

// Sounds through the offline synthesiser and keeps the time of every call.
class TimingSink : public fw::NoteSink {
 public:
  struct Call {
    int note;
    int velocity;
    Clock::time_point at;
  };
  TimingSink() : synth_(OfflineOptions()) {}

  void Play(int channel, int instrument, int note, int velocity) override {
    const auto now = Clock::now();
    synth_.Play(channel, instrument, note, velocity);
    calls_.push_back({note, velocity, now});
    if (onPlay) onPlay(calls_.back());
  }
  void SetInstrument(int channel, int instrument) override { synth_.SetInstrument(channel, instrument); }
  void AllNotesOff(int channel) override { synth_.AllNotesOff(channel); }
  void ChannelClosed(int channel) override { synth_.ChannelClosed(channel); }
  void SetGain(float gain) override { synth_.SetGain(gain); }

  fw::FluidSynthSink& Synth() { return synth_; }
  const std::vector<Call>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }
  std::function<void(const Call&)> onPlay;

 private:
  static fw::FluidSynthSink::Options OfflineOptions() {
    fw::FluidSynthSink::Options o;
    o.output = fw::FluidSynthSink::Output::Offline;
    return o;
  }
  fw::FluidSynthSink synth_;
  std::vector<Call> calls_;
};

TimingSink* gSink = nullptr;
MW_MW* gWindow = nullptr;

double ProcessCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Runs the event loop until the sink hears (note, velocity) or timeout_ms
// passes; the time of that call, or nothing.
bool WaitFor(int note, int velocity, int timeoutMs, Clock::time_point* at) {
  auto matches = [&](const TimingSink::Call& c) { return c.note == note && c.velocity == velocity; };
  for (const auto& c : gSink->Calls())
    if (matches(c)) {
      *at = c.at;
      return true;
    }
  QEventLoop loop;
  bool heard = false;
  gSink->onPlay = [&](const TimingSink::Call& c) {
    if (heard || !matches(c)) return;
    heard = true;
    *at = c.at;
    loop.quit();
  };
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  loop.exec();
  gSink->onPlay = nullptr;
  return heard;
}

void SendKey(QEvent::Type type, int qtKey, int xkb, const QString& text) {
  QKeyEvent e(type, qtKey, Qt::NoModifier, quint32(xkb), 0, 0, text);
  QCoreApplication::sendEvent(gWindow->Body(), &e);
}

// Runs the event loop for a few milliseconds, so that key presses and
// releases fall at any point of the poller's period (as a player's do).
void Pause(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
  return v[i];
}

// Counts the timer events of the repeating 1 ms timers (the poller's), and
// every timer event by receiver.
class FastTimerCounter : public QObject {
 public:
  long count = 0;
  std::map<QObject*, long> byReceiver;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Timer) {
      ++byReceiver[o];
      auto* t = qobject_cast<QTimer*>(o);
      if (t && t->interval() <= 1 && !t->isSingleShot()) ++count;
    }
    return false;
  }
};

int KeyToSound() {
  // The key B plays C4 (Mac key 11, a fixed row of the key map).
  const keyboard::KeyRow* row = nullptr;
  for (const auto& r : keyboard::KeyMap())
    if (r.code == 11) row = &r;
  const std::vector<int> xkbs = fw::Keyboard::XkbKeyCodes(11);
  if (!row || row->note != 60 || xkbs.empty()) {
    std::printf("key to sound: the key of C4 is not where it was expected\n");
    return 1;
  }
  const int xkb = xkbs.front();
  std::printf("key to sound: key B (Mac 11, xkb %d) -> note %d, QKeyEvent with nativeScanCode sent to the window\n",
              xkb, row->note);
  const int kRuns = 300;
  std::vector<double> on, off;
  int missed = 0;
  for (int i = 0; i < kRuns; ++i) {
    gSink->Clear();
    Pause(1 + i % 3);
    const auto t0 = Clock::now();
    SendKey(QEvent::KeyPress, Qt::Key_B, xkb, QStringLiteral("b"));
    Clock::time_point t1;
    if (!WaitFor(row->note, keyboard::kKeyboardVelocity, 1000, &t1)) {
      ++missed;
      SendKey(QEvent::KeyRelease, Qt::Key_B, xkb, QStringLiteral("b"));
      fw::Keyboard::ReleaseAll();
      continue;
    }
    on.push_back(Ms(t1 - t0));
    Pause(1 + (i / 3) % 3);
    const auto r0 = Clock::now();
    SendKey(QEvent::KeyRelease, Qt::Key_B, xkb, QStringLiteral("b"));
    Clock::time_point r1;
    if (!WaitFor(row->note, 0, 1000, &r1)) {
      ++missed;
      continue;
    }
    off.push_back(Ms(r1 - r0));
    // Let the voice end as the audio thread would.
    static std::vector<float> l(256), r(256);
    gSink->Synth().Render(l.data(), r.data(), 256);
  }
  if (on.empty()) {
    std::printf("key to sound: no note on was heard (%d missed)\n", missed);
    return 1;
  }
  const double median = Percentile(on, 0.5);
  std::printf("key to sound (%zu runs, %d missed): median %.3f ms, 90th percentile %.3f ms, max %.3f ms; "
              "limit 1.5 ms: %s\n",
              on.size(), missed, median, Percentile(on, 0.9), *std::max_element(on.begin(), on.end()),
              median <= 1.5 ? "ok" : "OVER");
  if (!off.empty())
    std::printf("key release to note off: median %.3f ms, 90th percentile %.3f ms, max %.3f ms\n",
                Percentile(off, 0.5), Percentile(off, 0.9), *std::max_element(off.begin(), off.end()));
  return missed == 0 ? 0 : 1;
}

// The process's share of one core over 3 s of the event loop.
double LoopShare() {
  const double c0 = ProcessCpuSeconds();
  const auto t0 = Clock::now();
  QEventLoop loop;
  QTimer::singleShot(3000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
  const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
  return 100.0 * (ProcessCpuSeconds() - c0) / wall;
}

// What the idle cost is made of: the window with the poller stopped, and
// a bare 1 ms precise timer with an empty slot in its place (the cost of
// waking the event loop a thousand times a second).
void IdleFloor() {
  auto ti0 = gWindow->Ti0();
  const int32_t mode = ti0->Mode.get();
  ti0->Mode = 0;
  const double stopped = LoopShare();
  long ticks = 0;
  QTimer bare;
  bare.setTimerType(Qt::PreciseTimer);
  bare.setInterval(1);
  QObject::connect(&bare, &QTimer::timeout, [&] { ++ticks; });
  bare.start();
  const double bareShare = LoopShare();
  bare.stop();
  ti0->Mode = mode;
  std::printf("  for comparison: poller stopped %.2f %%; a bare 1 ms timer with an empty slot %.2f %% "
              "(%ld ticks)\n",
              stopped, bareShare, ticks);
}

void IdleCost() {
  fw::Keyboard::ReleaseAll();
  FastTimerCounter counter;
  qApp->installEventFilter(&counter);
  // Settle first: whatever the key runs left queued.
  {
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();
  }
  counter.count = 0;
  counter.byReceiver.clear();
  gSink->Clear();
  const double c0 = ProcessCpuSeconds();
  const auto t0 = Clock::now();
  QEventLoop loop;
  QTimer::singleShot(3000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
  const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
  const double cpu = ProcessCpuSeconds() - c0;
  qApp->removeEventFilter(&counter);
  const double share = 100.0 * cpu / wall;
  std::printf("idle cost (perform mode, no key down, %.2f s): CPU %.2f %% of one core; "
              "poller timer fired %ld times (%.0f /s); notes played %zu; limit 3 %%: %s\n",
              wall, share, counter.count, counter.count / wall, gSink->Calls().size(),
              share <= 3.0 ? "ok" : "OVER");
  for (const auto& [o, n] : counter.byReceiver)
    if (n >= 10 && o)
      std::printf("  timer events to %s \"%s\": %ld\n", o->metaObject()->className(),
                  qPrintable(o->objectName()), n);
}

void BM_PollerTick(benchmark::State& state) {
  fw::Keyboard::ReleaseAll();
  auto timer = gWindow->Ti0();
  fw::Timer* t = &*timer;
  for (auto _ : state) gWindow->Ti0_Action(t);
  state.SetLabel("no key down");
}
BENCHMARK(BM_PollerTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  UseOffscreenAndTemporaryHome(home.path());
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication qapp(argc, argv);
  fw::SetResourcesFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/resources"));
  fw::Keyboard::Install();

  TimingSink sink;
  gSink = &sink;
  fw::SetNoteSink(&sink);
  if (!sink.Synth().Sounding())
    std::printf("note: the offline synthesiser cannot sound (%s); timings still count its calls\n",
                qPrintable(sink.Synth().Problem()));

  int status = 0;
  {
    fw::Application app;
    auto w = std::make_unique<MW_MW>();
    gWindow = w.get();
    app.SetMainWindow(w.get());
    w->Build();
    w->show();
    // Wait for the poller's first ticks, which find every key up.
    {
      QEventLoop loop;
      QTimer::singleShot(300, &loop, &QEventLoop::quit);
      loop.exec();
    }
    auto ti0 = w->Ti0();
    std::printf("poller: %s, Period %d\n", ti0->IsRunning() ? "running" : "NOT running", int(ti0->Period.get()));

    status = KeyToSound();
    IdleCost();
    IdleFloor();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    w.reset();
    gWindow = nullptr;
  }
  fw::SetNoteSink(nullptr);
  gSink = nullptr;
  return status;
}
