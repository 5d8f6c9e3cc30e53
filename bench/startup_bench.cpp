// From launch to the window on the screen, with the real program.
//
// Starts a virtual X server and a private PulseAudio server with a null sink
// once, then launches the program (build/chordwell beside this benchmark,
// or --program P) again and again, each time with a new, empty home folder,
// and watches the X server from the moment of the launch:
//   - mapped: the main window (at least 1580 x 670) is mapped;
//   - painted: the first drawing into it arrives (the X server's damage
//     report), the window's picture is on the screen;
//   - settled: the last drawing before 150 ms without any;
//   - heard: C4 of the on-screen piano is clicked the moment the window is
//     painted, and its first sample arrives from the sink's monitor (the
//     note player's soundfont and output ready, nothing lost on the way;
//     the click's own share is printed too);
// then, 2 s after the window was painted, the program's resident memory
// (RSS) and its peak, and the CPU time it used up to then (all threads).
// Prints every run, then the median, minimum and maximum of each figure.
//
//   bench_startup [--program P] [--runs N (default 7)] [--before Q]
//
// With --before, the program Q (an earlier build, with its resources
// beside it) is launched too, each run of P followed by one of Q so that
// both meet the same load, and each figure is printed for both.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <sys/select.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "sound_bench_support.h"

using namespace soundbench;

namespace {

struct Run {
  double mapped = NAN, painted = NAN, settled = NAN, heard = NAN, clickToSound = NAN;
  double rss = NAN, peakRss = NAN, cpu = NAN;
};

// The peak resident memory of a process in MB.
double PeakRssMegabytes(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(f, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.substr(6).c_str()) / 1024.0;
  return 0;
}

// Waits for the next X event up to the deadline; false when none came.
bool NextEvent(Display* d, XEvent* e, int64_t deadline) {
  while (!XPending(d)) {
    const int64_t left = deadline - NowNs();
    if (left <= 0) return false;
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(ConnectionNumber(d), &fds);
    timeval tv{long(left / 1000000000), long((left % 1000000000) / 1000)};
    select(ConnectionNumber(d) + 1, &fds, nullptr, nullptr, &tv);
  }
  XNextEvent(d, e);
  return true;
}

double Ms(int64_t from, int64_t to) { return (to - from) / 1e6; }

void PrintFigure(const char* name, const std::vector<Run>& runs, double Run::*field, const char* unit) {
  std::vector<double> v;
  for (const Run& r : runs)
    if (!std::isnan(r.*field)) v.push_back(r.*field);
  if (v.empty()) {
    std::printf("%-34s none\n", name);
    return;
  }
  std::printf("%-34s median %7.1f %s  min %7.1f  max %7.1f  (n=%zu)\n", name, Percentile(v, 0.5), unit,
              *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()), v.size());
}

// Launches programs, each watched until its window has settled.
struct Launcher {
  Display* d;
  int damageEvent;
  ProgramStage& stage;
  int launches = 0;

  Run Launch(const std::string& program, const std::string& label, int run) {
    Run r;
    const ::Window root = DefaultRootWindow(d);
    const std::string home = stage.Dir() + "/home" + std::to_string(++launches);
    const std::vector<std::string> env = stage.ProgramEnvironment(home, home + "/runtime");
    Child prog;
    const int64_t launched = NowNs();
    if (!prog.Start({program}, env, home + "/program.log")) return r;

    // Every top-level window the program creates gets a damage report
    // from its creation on, so that no drawing is missed.
    std::map<::Window, Damage> damages;
    ::Window main = 0;
    int64_t mapped = 0, painted = 0, lastDamage = 0, clicked = 0;
    const int64_t deadline = launched + 20LL * 1000000000;
    XEvent e;
    while (NowNs() < deadline && prog.Running()) {
      const int64_t wait = painted ? std::min<int64_t>(deadline, lastDamage + 150LL * 1000000) : deadline;
      if (!NextEvent(d, &e, wait)) {
        if (painted) break;  // quiet for 150 ms: settled
        continue;
      }
      const int64_t now = NowNs();
      if (e.type == CreateNotify && e.xcreatewindow.parent == root) {
        damages[e.xcreatewindow.window] = XDamageCreate(d, e.xcreatewindow.window, XDamageReportNonEmpty);
      } else if (e.type == MapNotify && !main) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, e.xmap.window, &a) && a.width >= 1580 && a.height >= 670) {
          main = e.xmap.window;
          mapped = now;
        }
      } else if (e.type == damageEvent + XDamageNotify) {
        const auto* n = reinterpret_cast<XDamageNotifyEvent*>(&e);
        XDamageSubtract(d, n->damage, None, None);
        if (main && n->drawable == main) {
          lastDamage = now;
          if (!painted) {
            painted = now;
            // C4 of the on-screen piano at once: the piano canvas sits at
            // (195, 448) of the 1580 x 670 body, below the menu bar; C4's
            // white key at (470, 150) in it.
            XWindowAttributes a;
            XGetWindowAttributes(d, main, &a);
            const int bodyTop = a.y + (a.height - 670);
            XTestFakeMotionEvent(d, -1, a.x + 195 + 470, bodyTop + 448 + 150, CurrentTime);
            clicked = NowNs();
            XTestFakeButtonEvent(d, 1, True, CurrentTime);
            XFlush(d);
          }
        }
      }
    }
    if (!painted) {
      std::fprintf(stderr, "bench: run %d: the window was not painted (see %s/program.log)\n", run, home.c_str());
    } else {
      r.mapped = Ms(launched, mapped);
      r.painted = Ms(launched, painted);
      r.settled = Ms(launched, lastDamage);
      while (NowNs() < clicked + 300LL * 1000000) SleepMs(5);
      XTestFakeButtonEvent(d, 1, False, CurrentTime);
      XFlush(d);
      MonitorRecorder::Onset heard = stage.rec.FirstSoundAfter(clicked, 0.001f, 5000);
      for (int i = 0; i < 50 && !heard.found; ++i) {
        SleepMs(100);
        heard = stage.rec.FirstSoundAfter(clicked, 0.001f, 5000);
      }
      if (heard.found) r.heard = Ms(launched, clicked) + heard.latencyMs;
      r.clickToSound = heard.found ? heard.latencyMs : NAN;
      const int64_t sampleAt = painted + 2000LL * 1000000;
      while (NowNs() < sampleAt) SleepMs(10);
      r.rss = RssMegabytes(prog.Pid());
      r.peakRss = PeakRssMegabytes(prog.Pid());
      r.cpu = CpuSeconds(prog.Pid()) * 1000;
      std::printf("%s run %d: mapped %6.1f ms  painted %6.1f  settled %6.1f  heard %6.1f (click to sound %5.1f)"
                  "  RSS %5.1f MB (peak %5.1f)  CPU %4.0f ms\n",
                  label.c_str(), run + 1, r.mapped, r.painted, r.settled, r.heard, r.clickToSound, r.rss, r.peakRss,
                  r.cpu);
      std::fflush(stdout);
    }
    for (auto& [w, dmg] : damages) XDamageDestroy(d, dmg);
    XSync(d, False);
    while (XPending(d)) XNextEvent(d, &e);  // errors of windows already gone are ignored
    prog.Stop();
    return r;
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::string program = ExecutableFolder() + "/chordwell";
  int runs = 7;
  std::string beforeProgram;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--program") program = argv[i + 1];
    else if (a == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
    else if (a == "--before") beforeProgram = argv[i + 1];
  }

  ProgramStage stage;
  if (!stage.Start()) return 1;
  Display* d = XOpenDisplay(stage.display.c_str());
  int damageEvent = 0, damageError = 0, ev, er, maj, min;
  if (!d || !XDamageQueryExtension(d, &damageEvent, &damageError) || !XTestQueryExtension(d, &ev, &er, &maj, &min)) {
    std::fprintf(stderr, "bench: no X display with the damage and test extensions\n");
    return 1;
  }
  // Windows of a program that has gone raise errors: they are ignored.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, False);

  Launcher launcher{d, damageEvent, stage};
  std::vector<Run> results, before;
  for (int run = 0; run < runs; ++run) {
    results.push_back(launcher.Launch(program, "now   ", run));
    if (!beforeProgram.empty()) before.push_back(launcher.Launch(beforeProgram, "before", run));
  }
  std::printf("launch to ...%s\n", beforeProgram.empty() ? "" : "  (now, then before)");
  const struct {
    const char* name;
    double Run::*field;
    const char* unit;
  } figures[] = {{"window mapped", &Run::mapped, "ms"},
                 {"window painted (shown)", &Run::painted, "ms"},
                 {"painting settled", &Run::settled, "ms"},
                 {"C4 clicked when shown, first sample", &Run::heard, "ms"},
                 {"  of which click to first sample", &Run::clickToSound, "ms"},
                 {"RSS 2 s after shown", &Run::rss, "MB"},
                 {"peak RSS", &Run::peakRss, "MB"},
                 {"CPU time to then", &Run::cpu, "ms"}};
  for (const auto& f : figures) {
    PrintFigure(f.name, results, f.field, f.unit);
    if (!beforeProgram.empty()) PrintFigure("  before", before, f.field, f.unit);
  }
  XCloseDisplay(d);
  return 0;
}
