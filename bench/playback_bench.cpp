// Playback on the real main window, offscreen, with the recording note
// player and the system clock.
//
// Printed before the benchmarks:
//   1. onset error: a 1,000-note score (chords of one to six notes and
//      single notes, sixteenths and eighths, at tempo step 15) played through
//      once by the play button in perform mode and once in input mode (with
//      marking and page turns); for every event, the time the player heard
//      it minus the time it was due (the start of the pass plus its time in
//      the list): median, 99th percentile and maximum.
//      Limit: 99th percentile at most 1 ms in perform mode (in input mode
//      the notes of a page turn wait for the note controls to move; the
//      staff is repainted after them). The spread of each chord's
//      note-ons (last minus first): maximum and 99th percentile; limit
//      0.2 ms. How often the playback timer fired, against the events.
//   2. the program's CPU while it plays (the process's share of one core
//      over the pass), beside the idle share of the same window.
//   3. building the event list of a 2,000-note score (PlayNotes on the
//      window, the note controls read included); limit 50 ms.
//   4. a page turn of input mode with 1,000 note controls on the score
//      (moving the notes, repainting the staff), and the stop's 88
//      note-offs.
// Then Google Benchmark: BM_BuildEventList (the plain function, 2,000 notes)
// and BM_PlayNotes (the window's glue, 2,000 note controls).
//
// Run from the build folder: build/bench_playback_bench.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "app/MW.h"
#include "offscreen_home.h"
#include "framework/Application.h"
#include "framework/Framework.h"
#include "framework/Picture.h"
#include "notes/NoteCV.h"
#include "playback/EventList.h"
#include "playback/PlaybackSession.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

MW_MW* gWindow = nullptr;

double ProcessCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
  return v[i];
}

void RunLoop(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

// A score of `notes` notes: groups of one to six notes at one Left,
// sixteenths and eighths, notes C3 upwards; the first group one quarter in.
void WriteScore(MW_MW& w, int notes) {
  w.ClearNotes();
  int left = 136, made = 0, group = 0;
  while (made < notes) {
    const int size = std::min(1 + (group * 5) % 6, notes - made);
    const QString dr = group % 3 == 0 ? QStringLiteral("6") : QStringLiteral("8");
    for (int k = 0; k < size; ++k) {
      const int note = 48 + (group * 7 + k * 4) % 36;
      w.CopyNote(left, 117, false, note, note, 0, 0, 0, QStringLiteral("9"), dr, QStringLiteral("C494"));
    }
    made += size;
    ++group;
    left += 16;
  }
}

struct PassResult {
  std::vector<double> errors;  // microseconds, per event
  std::vector<double> spreads;  // microseconds, per chord's note-ons
  long ticks = 0;
  int events = 0;
  double wall = 0, cpu = 0;
};

PassResult PlayOnce(MW_MW& w, bool inputMode) {
  PassResult r;
  w.SL(1)->Value = 15;
  if (inputMode) w.RBT(1)->Value = true;
  else w.RBT(0)->Value = true;
  auto& rec = fw::DefaultRecordingSink();
  rec.Clear();
  // Press the play button as a click would.
  w.PlayCV_MouseDown(w.PlayCV(0), 10, 10);
  playback::Session& s = playback::Session::Of(w);
  // Count the playback timer's ticks on the way into its handler.
  fw::Timer* timer = inputMode ? w.Ti21().get() : w.Ti2().get();
  const QString name = timer->OnAction.HandlerName();
  long ticks = 0;
  timer->OnAction.Bind(name, [&w, &ticks, inputMode](fw::Control* c) {
    ++ticks;
    if (inputMode) w.Ti21_Action(static_cast<fw::Timer*>(c));
    else w.Ti2_Action(static_cast<fw::Timer*>(c));
  });
  const double c0 = ProcessCpuSeconds();
  const auto t0 = SteadyClock::now();
  while (!s.pause.pending) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  r.wall = std::chrono::duration<double>(SteadyClock::now() - t0).count();
  r.cpu = ProcessCpuSeconds() - c0;
  r.ticks = ticks;
  if (inputMode) fw::Bind(timer->OnAction, name, &w, &MW_MW::Ti21_Action);
  else fw::Bind(timer->OnAction, name, &w, &MW_MW::Ti2_Action);
  w.PlayCV_MouseDown(w.PlayCV(1), 10, 10);

  // The k-th note of the score player is event k.
  const int ch = w.NP(1)->Channel();
  std::vector<const fw::RecordingNoteSink::Entry*> heard;
  for (const auto& e : rec.Entries())
    if (e.kind == fw::RecordingNoteSink::Kind::Play && e.channel == ch) heard.push_back(&e);
  r.events = w.noteCount;
  double chordFirst = 0, chordLast = 0, chordTime = -1;
  for (int k = 1; k <= w.noteCount && size_t(k - 1) < heard.size(); ++k) {
    const double due = playback::DueTime(w, k);
    const double at = double(heard[size_t(k - 1)]->microseconds);
    r.errors.push_back(at - due);
    if (w.Pvel[size_t(k)] > 0) {
      if (w.Ptime[size_t(k)] != chordTime) {
        if (chordTime >= 0) r.spreads.push_back(chordLast - chordFirst);
        chordTime = w.Ptime[size_t(k)];
        chordFirst = at;
      }
      chordLast = at;
    }
  }
  if (chordTime >= 0) r.spreads.push_back(chordLast - chordFirst);
  if (heard.size() < size_t(w.noteCount) + 88)
    std::printf("  (heard %zu notes for %d events)\n", heard.size() - std::min<size_t>(heard.size(), 88), w.noteCount);
  return r;
}

int OnsetError() {
  WriteScore(*gWindow, 1000);
  int status = 0;
  for (bool input : {false, true}) {
    const PassResult r = PlayOnce(*gWindow, input);
    const double p99 = Percentile(r.errors, 0.99) / 1000.0;
    const double spread = r.spreads.empty() ? 0 : *std::max_element(r.spreads.begin(), r.spreads.end()) / 1000.0;
    // Input mode turns the page before the note at the page's end sounds;
    // moving the note controls (measured below) lands on the events of
    // that tick, so the limit is the perform mode's.
    std::printf("onset error, %s mode, 1,000 notes, %d events over %.1f s: median %.3f ms, p99 %.3f ms, "
                "min %.3f ms, max %.3f ms; %s\n",
                input ? "input" : "perform", r.events, r.wall, Percentile(r.errors, 0.5) / 1000.0, p99,
                *std::min_element(r.errors.begin(), r.errors.end()) / 1000.0,
                *std::max_element(r.errors.begin(), r.errors.end()) / 1000.0,
                input ? "with page turns" : (p99 <= 1.0 ? "limit p99 1 ms: ok" : "limit p99 1 ms: OVER"));
    std::printf("  chord spread (last note-on minus first) over %zu onsets: p99 %.4f ms, max %.4f ms; "
                "limit 0.2 ms: %s\n",
                r.spreads.size(), Percentile(r.spreads, 0.99) / 1000.0, spread, spread <= 0.2 ? "ok" : "OVER");
    std::printf("  playback timer fired %ld times for %d events; CPU while playing %.2f %% of one core\n", r.ticks,
                r.events, 100.0 * r.cpu / r.wall);
    if ((!input && p99 > 1.0) || spread > 0.2) status = 1;
  }
  gWindow->RBT(0)->Value = true;
  return status;
}

void IdleShare() {
  for (bool input : {false, true}) {
    if (input) gWindow->RBT(1)->Value = true;
    else gWindow->RBT(0)->Value = true;
    RunLoop(200);
    const double c0 = ProcessCpuSeconds();
    const auto t0 = SteadyClock::now();
    RunLoop(3000);
    const double wall = std::chrono::duration<double>(SteadyClock::now() - t0).count();
    std::printf("idle, same window, %s mode (%s): CPU %.2f %% of one core\n", input ? "input" : "perform",
                input ? "keyboard poller off" : "keyboard poller on", 100.0 * (ProcessCpuSeconds() - c0) / wall);
  }
  gWindow->RBT(0)->Value = true;
}

int BuildTime() {
  WriteScore(*gWindow, 2000);
  std::vector<double> ms;
  for (int i = 0; i < 20; ++i) {
    const auto t0 = SteadyClock::now();
    gWindow->PlayNotes();
    ms.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - t0).count());
  }
  const double median = Percentile(ms, 0.5);
  std::printf("event list of 2,000 notes (PlayNotes on the window, %d events): median %.2f ms, max %.2f ms; "
              "limit 50 ms: %s\n",
              gWindow->noteCount, median, *std::max_element(ms.begin(), ms.end()), median < 50 ? "ok" : "OVER");
  return median < 50 ? 0 : 1;
}

// What a page turn of input mode costs: the score scrolled by one page
// with 1,000 note controls on it (the staff's scrolling), and its two
// parts: moving the note controls, and the one repaint of the staff's
// area (which playback makes after the notes of the tick have sounded).
void PageTurnTime() {
  WriteScore(*gWindow, 1000);
  RunLoop(100);
  auto since = [](SteadyClock::time_point t0) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - t0).count();
  };
  std::vector<double> ms, moves, repaint;
  for (int i = 0; i < 20; ++i) {
    auto t0 = SteadyClock::now();
    gWindow->MSB()->Value = 840;
    ms.push_back(since(t0));
    gWindow->MSB()->Value = 0;
    QCoreApplication::processEvents();
    t0 = SteadyClock::now();
    gWindow->MCV()->Scroll(-720, 0);
    moves.push_back(since(t0));
    t0 = SteadyClock::now();
    gWindow->MCV()->Refresh(true);
    repaint.push_back(since(t0));
    gWindow->MCV()->Scroll(720, 0);
    gWindow->MCV()->Refresh(true);
    QCoreApplication::processEvents();
  }
  std::printf("page turn of input mode with 1,000 note controls (the staff's scroll): median %.2f ms, max %.2f ms; "
              "moving the notes %.2f ms, the staff's repaint %.2f ms (medians)\n",
              Percentile(ms, 0.5), *std::max_element(ms.begin(), ms.end()), Percentile(moves, 0.5),
              Percentile(repaint, 0.5));
}

void StopTime() {
  std::vector<double> us;
  for (int i = 0; i < 50; ++i) {
    fw::DefaultRecordingSink().Clear();
    const auto t0 = SteadyClock::now();
    gWindow->PlayCV_MouseDown(gWindow->PlayCV(1), 10, 10);
    us.push_back(std::chrono::duration<double, std::micro>(SteadyClock::now() - t0).count());
  }
  std::printf("stop (all notes off, the piano repainted once): median %.1f us, max %.1f us\n", Percentile(us, 0.5),
              *std::max_element(us.begin(), us.end()));
}

std::vector<playback::ScoreNote> PlainScore(int notes) {
  std::vector<playback::ScoreNote> s{{120, QStringLiteral("4"), QStringLiteral("9"), 60}};
  for (int i = 0; i < notes; ++i)
    s.push_back({136 + (i / 3) * 16, i % 2 ? QStringLiteral("8") : QStringLiteral("6"), QStringLiteral("9"), 48 + i % 36});
  return s;
}

void BM_BuildEventList(benchmark::State& state) {
  const auto score = PlainScore(2000);
  for (auto _ : state) benchmark::DoNotOptimize(playback::BuildEventList(score, 0.6f, 0.95f));
}
BENCHMARK(BM_BuildEventList)->Unit(benchmark::kMillisecond);

void BM_PlayNotes(benchmark::State& state) {
  WriteScore(*gWindow, 2000);
  for (auto _ : state) gWindow->PlayNotes();
}
BENCHMARK(BM_PlayNotes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  UseOffscreenAndTemporaryHome(home.path());
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication qapp(argc, argv);
  fw::SetResourcesFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/resources"));
  fw::Keyboard::Install();

  int status = 0;
  {
    fw::Application app;
    auto w = std::make_unique<MW_MW>();
    gWindow = w.get();
    app.SetMainWindow(w.get());
    w->Build();
    w->show();
    RunLoop(300);

    status |= OnsetError();
    IdleShare();
    status |= BuildTime();
    PageTurnTime();
    StopTime();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    w.reset();
    gWindow = nullptr;
  }
  return status;
}
