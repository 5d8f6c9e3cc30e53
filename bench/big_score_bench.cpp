// Whole-score operations on large scores, on the real main window,
// offscreen.
//
// For scores of 1,000, 5,000 and 20,000 notes (or the sizes given as
// arguments: build/bench_big_score_bench 500 2000) it prints the wall time
// of one run of each operation as the user starts it, split into its
// handler and the event loop's pass after it (widgets polished, closed
// notes deleted, the window painted):
//   open       reading a score text and writing its notes (OpenFile1) onto
//              an empty staff
//   events     building playback's event list (PlayNotes)
//   transpose  moving every note one staff step (MoveNotes)
//   scroll     one page turn of the staff and back (the scroll bar's value)
//   bar clear, bar insert, bar cut, bar paste  the bar commands on bar 2
//   clear      clearing the score (ClearNotes)
//   repeat     repeating the score after its end (BarDouble): a score of
//              half the size in the staff's first 30 bars, doubled
//   progression  converting a chord progression into accompaniment
//              (ChangeCordToNote) until the score holds about that many notes
//   stacked    opening a score whose notes all stand on one place, one
//              over the other; stacked clear: clearing it
// Limits: every operation at 2,000 notes under 1 s, at 20,000 notes under
// 5 s, an opening under 3 s (the exit status is 1 when one is over).
// With --on-x it runs on the X display that DISPLAY names instead of
// offscreen (scripts/bench_display.sh starts a private Xvfb for it): there
// Qt does for each widget it shows what it does not do offscreen. The
// process's peak memory is printed at the end. "--ops=open,clear" measures
// only those operations.
//
// Measured on this machine (15 cores, RelWithDebInfo, other builds running),
// total seconds, before the window's work per change became proportional to
// what the change touches and after:
//   notes          1,000          2,000          5,000         20,000
//   open         0.42 / 0.09    1.57 / 0.11    9.6  / 0.25   (over 4 min) / 0.97
//   clear        0.55 / 0.02    2.21 / 0.03   20.5  / 0.08        -     / 0.44
//   repeat       0.31 / 0.02    1.13 / 0.03    7.2  / 0.08        -     / 0.32
//   progression  0.49 / 0.04    1.93 / 0.07   11.7  / 0.19        -     / 0.66
//   transpose    0.05 / 0.04    0.11 / 0.06    0.45 / 0.14        -     / 0.53
//   events       0.002 / 0.002  0.004 / 0.004  0.012 / 0.012      -     / 0.05
//   scroll       0.03 / 0.03    0.05 / 0.05    0.09 / 0.08        -     / 0.26
//   bar clear    0.04 / 0.03    0.09 / 0.06    0.36 / 0.35        -     / 1.41
// On a private Xvfb (--on-x), total seconds, before the notes of an opening
// were written in bulk (fw::BulkChange) and after:
//   notes          1,000          2,000         19,999
//   open         0.10 / 0.04    0.15 / 0.06    8.0 / 0.67
//   stacked      2.56 / 0.03   10.9  / 0.08   (over 2 min) / 0.58
// A bar clear closes its notes one by one, and each close moves every later
// note down its set (and renames its widget): it costs the bar's notes
// times the score's, here 36 notes in a bar.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "app/MW.h"
#include "offscreen_home.h"
#include "files/ScoreFormat.h"
#include "framework/Application.h"
#include "framework/Framework.h"
#include "framework/Picture.h"
#include "notes/NoteCV.h"
#include "notes/NoteToken.h"
#include "notes/StaffCoords.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

MW_MW* gWindow = nullptr;
QStringList gOperations;  // the operations to measure; empty for all

bool Wanted(const char* name) {
  return gOperations.isEmpty() || gOperations.contains(QLatin1String(name));
}

void RunLoop(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

// What an operation costs the user: its handler, then the event loop's
// pass that follows it (widgets polished, closed notes deleted, the window
// painted). Both in seconds.
struct Cost {
  double handler = 0, loop = 0;
  double total() const { return handler + loop; }
};

Cost Measured(const std::function<void()>& f) {
  Cost c;
  const auto t0 = SteadyClock::now();
  f();
  const auto t1 = SteadyClock::now();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::sendPostedEvents();
  const auto t2 = SteadyClock::now();
  c.handler = std::chrono::duration<double>(t1 - t0).count();
  c.loop = std::chrono::duration<double>(t2 - t1).count();
  return c;
}

int32_t NoteCount(MW_MW& w) {
  int32_t n = 0;
  while (w.ICV(n + 1)) ++n;
  return n;
}

// A score of `notes` notes in chords of four, a sixteenth apart, spread
// over `bars` bars at most (as densely as it takes); stacked, every note
// stands on one place of the first bar, one on top of the other.
scorefile::Score MakeScore(int notes, int bars, bool stacked = false) {
  scorefile::Score s;
  s.header.tempo = 8;
  const int groups = (notes + 3) / 4;
  const int places = bars * 9;  // sixteenth places of 16 pixels in a bar of 144
  for (int i = 0; i < notes; ++i) {
    const int g = i / 4;
    const int slot = groups <= places ? g : int(int64_t(g) * places / groups);
    scorefile::Note n;
    n.Left = stacked ? 136 : 120 + (slot / 9) * 144 + (slot % 9) * 16;
    n.Top = stacked ? 117 : 99 + 3 * ((g * 5 + (i % 4) * 2) % 30);
    const notes::RowPitch pitch = notes::PitchOfRow(n.Top, 0, 0);
    n.position = notes::UsesUGlyphs(n.Top, notes::GlyphBands::Entry);
    n.noteNo = pitch.noteNo;
    n.nline = pitch.nline;
    n.ks = pitch.ks;
    n.ve = QStringLiteral("9");
    n.dr = QStringLiteral("8");
    n.note = notes::NoteNameForSf(n.noteNo, 0) + n.ve + n.dr;
    s.notes.push_back(n);
  }
  return s;
}

struct Row {
  const char* name;
  Cost cost;
  int notesAfter;
};

void Print(int size, const std::vector<Row>& rows, int& status) {
  const double limit = size <= 2000 ? 1.0 : size <= 20000 ? 5.0 : 1e9;
  std::printf("  %-12s %9s %9s %9s\n", "", "handler", "loop", "total");
  for (const Row& r : rows) {
    // Every score the reader takes (up to 20,000 notes) opens within 3 s.
    const bool opening = std::strcmp(r.name, "open") == 0 || std::strcmp(r.name, "stacked") == 0;
    const bool over = r.cost.total() > (opening && size <= 20000 ? std::min(limit, 3.0) : limit);
    if (over) status = 1;
    std::printf("  %-12s %8.3fs %8.3fs %8.3fs   (%d notes after)%s\n", r.name, r.cost.handler, r.cost.loop,
                r.cost.total(), r.notesAfter, over ? "  OVER" : "");
  }
  std::fflush(stdout);
}

int Measure(int size) {
  MW_MW& w = *gWindow;
  int status = 0;
  std::vector<Row> rows;
  // Measures one operation unless the arguments leave it out; `always`
  // runs it all the same (the later operations need its result).
  auto add = [&](const char* name, const std::function<void()>& f, bool always = false) {
    if (!Wanted(name)) {
      if (always) Measured(f);
      return;
    }
    const Cost c = Measured(f);
    rows.push_back({name, c, NoteCount(w)});
  };
  const QString text = scorefile::ScoreLine(MakeScore(size, 600));
  Measured([&] { w.ClearNotes(); });
  std::printf("%d notes:\n", size);

  add("open", [&] { w.OpenFile1(text); }, true);
  add("events", [&] { w.PlayNotes(); });
  add("transpose", [&] { w.MoveNotes(1); });
  add("scroll", [&] {
    w.MSB()->Value = 840;
    w.MSB()->Value = 0;
  });
  w.preCord[0] = 2;
  w.preCord[1] = 3;
  add("bar clear", [&] { w.BarClear(); });
  add("bar insert", [&] { w.BarAdd(); });
  add("bar cut", [&] { w.BarDelete(); });
  add("bar paste", [&] { w.BarCopy(); });
  add("clear", [&] { w.ClearNotes(); }, true);

  // Every note on one place: each note's widget lies over all the others.
  if (Wanted("stacked") || Wanted("stacked clear")) {
    const QString stacked = scorefile::ScoreLine(MakeScore(size, 600, true));
    add("stacked", [&] { w.OpenFile1(stacked); }, true);
    add("stacked clear", [&] { w.ClearNotes(); }, true);
  }

  if (Wanted("repeat")) {
    Measured([&] { w.OpenFile1(scorefile::ScoreLine(MakeScore(size / 2, 30))); });
    add("repeat", [&] { w.BarDouble(); });
    Measured([&] { w.ClearNotes(); });
  }

  if (Wanted("progression")) {
    // One bar of the current pattern per chord: find its notes per bar,
    // then write enough bars for the size.
    w.ChangeCordToNote(QStringLiteral("C Am F G"));
    const int perBar = std::max(1, NoteCount(w) / 4);
    Measured([&] { w.ClearNotes(); });
    QString progression;
    static const char* kChords[] = {"C", "Am", "F", "G7"};
    for (int b = 0; b < (size + perBar - 1) / perBar; ++b) {
      progression += QLatin1String(kChords[b % 4]);
      progression += QLatin1Char(' ');
    }
    add("progression", [&] { w.ChangeCordToNote(progression); });
    Measured([&] { w.ClearNotes(); });
  }

  Print(size, rows, status);
  return status;
}

// Google Benchmark: open and clear of 2,000 notes, one cycle per iteration.
void BM_OpenAndClear2000(benchmark::State& state) {
  const QString text = scorefile::ScoreLine(MakeScore(2000, 600));
  for (auto _ : state) {
    gWindow->OpenFile1(text);
    Measured([&] { gWindow->ClearNotes(); });
  }
}
BENCHMARK(BM_OpenAndClear2000)->Unit(benchmark::kMillisecond)->Iterations(5);

long PeakMegabytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024;
}

}  // namespace

int main(int argc, char** argv) {
  bool onDisplay = false;
  for (int i = 1; i < argc; ++i) onDisplay = onDisplay || std::strcmp(argv[i], "--on-x") == 0;
  QTemporaryDir home;
  UseOffscreenAndTemporaryHome(home.path(), !onDisplay);
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication qapp(argc, argv);
  fw::SetResourcesFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/resources"));
  fw::Keyboard::Install();

  // Sizes from the arguments that are plain numbers; the rest go to Google
  // Benchmark.
  std::vector<int> sizes;
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    char* end = nullptr;
    const long n = std::strtol(argv[i], &end, 10);
    if (end && *end == 0 && n > 0) sizes.push_back(int(n));
    else if (std::strncmp(argv[i], "--ops=", 6) == 0)
      gOperations = QString::fromUtf8(argv[i] + 6).split(QLatin1Char(','));
    else if (std::strcmp(argv[i], "--on-x") != 0) rest.push_back(argv[i]);
  }
  if (sizes.empty()) sizes = {1000, 5000, 20000};

  int status = 0;
  {
    fw::Application app;
    auto w = std::make_unique<MW_MW>();
    gWindow = w.get();
    app.SetMainWindow(w.get());
    w->Build();
    w->show();
    RunLoop(300);
    for (int size : sizes) status |= Measure(size);
    std::printf("peak memory: %ld MB\n", PeakMegabytes());

    int restCount = int(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    w.reset();
    gWindow = nullptr;
  }
  return status;
}
