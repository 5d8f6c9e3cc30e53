// From a click or a key to the first sample at the sound server, with the
// real program.
//
// Starts a virtual X server, a private sound server (PulseAudio, or PipeWire
// with its PulseAudio service: --server) with a null sink and the program
// (build/chordwell beside this benchmark, or --program P),
// which sounds through whatever output its settings choose: the
// CHORDWELL_AUDIO_* variables of this benchmark's environment go to it.
// Then, through the X server's test extension:
//   - clicks on C4 of the on-screen piano and presses of the key "z" (F3 on
//     the computer-keyboard piano), each held 300 ms;
//   - first with the output running (presses 1.5 s apart), then each after
//     the output has had time to rest (rest + 2 s apart);
// and prints, for each kind, the median and the 90th percentile from the
// moment the input event is sent to the arrival of the first non-silent
// sample from the sink's monitor (an upper bound: the monitor's own 1 ms
// fragments are included). Before that, with the program idle in perform
// mode, the CPU share and wake-ups of the program (all its threads) and of
// the server, and of the server alone before the program started.
//
//   bench_sound_latency [--server pulseaudio|pipewire] [--program P]
//                       [--recorder-cycle FRAMES (PipeWire: 64; 0 none)]
//                       [--presses N] [--idle SECONDS]
//                       [--rest MS (the program's rest time, default 3000)]
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <string>
#include <vector>

#include "sound_bench_support.h"

using namespace soundbench;

namespace {

struct Options {
  std::string program;
  int presses = 10;
  int idleSeconds = 10;
  int restMs = 3000;
};

// The program's main window: the largest viewable top-level window.
Window FindWindow(Display* d, int* w, int* h, int* x, int* y) {
  Window root = DefaultRootWindow(d), parent, *kids = nullptr, best = 0;
  unsigned n = 0;
  long bestArea = 0;
  if (!XQueryTree(d, root, &root, &parent, &kids, &n)) return 0;
  for (unsigned i = 0; i < n; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, kids[i], &a) || a.map_state != IsViewable) continue;
    if (long(a.width) * a.height > bestArea) {
      bestArea = long(a.width) * a.height;
      best = kids[i];
      *w = a.width;
      *h = a.height;
      *x = a.x;
      *y = a.y;
    }
  }
  if (kids) XFree(kids);
  return best;
}

struct Series {
  std::vector<double> ms;
  int missed = 0;  // no sound within 500 ms
  int unclear = 0; // the sound before had not died away
};

void PrintSeries(const char* name, const Series& s) {
  std::printf("%-22s n=%2zu  median %6.2f ms  p90 %6.2f ms  min %6.2f  max %6.2f", name, s.ms.size(),
              Percentile(s.ms, 0.5), Percentile(s.ms, 0.9), s.ms.empty() ? NAN : *std::min_element(s.ms.begin(), s.ms.end()),
              s.ms.empty() ? NAN : *std::max_element(s.ms.begin(), s.ms.end()));
  if (s.missed || s.unclear) std::printf("  (%d unheard, %d not after silence)", s.missed, s.unclear);
  std::printf("\n");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  o.program = ExecutableFolder() + "/chordwell";
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--program") o.program = argv[i + 1];
    else if (a == "--presses") o.presses = std::atoi(argv[i + 1]);
    else if (a == "--idle") o.idleSeconds = std::atoi(argv[i + 1]);
    else if (a == "--rest") o.restMs = std::atoi(argv[i + 1]);
  }
  // The program rests its output after the same time (set here, or taken
  // from the environment).
  if (const char* r = std::getenv("CHORDWELL_AUDIO_REST"); r && *r) o.restMs = std::atoi(r);
  setenv("CHORDWELL_AUDIO_REST", std::to_string(o.restMs).c_str(), 1);

  ProgramStage stage;
  stage.server = ServerFromArguments(argc, argv);
  stage.rec.pipewireCycle = RecorderCycleFromArguments(argc, argv);
  if (!stage.Start()) return 1;
  const std::string& dir = stage.Dir();
  const std::string& display = stage.display;
  SoundServer& server = *stage.server;
  MonitorRecorder& rec = stage.rec;
  Child program;
  // The recorder rests while the idle costs are measured.
  rec.Pause(true);
  SleepMs(1000);
  const std::vector<pid_t> serverPids = server.Pids();
  const std::vector<Usage> serverAlone = MeasureUsage(serverPids, 3000);

  std::vector<std::string> env = stage.ProgramEnvironment(dir + "/phome", dir + "/pruntime");
  const int64_t launched = NowNs();
  if (!program.Start({o.program}, env, dir + "/program.log")) return 1;

  Display* d = XOpenDisplay(display.c_str());
  if (!d) {
    std::fprintf(stderr, "bench: cannot open %s\n", display.c_str());
    return 1;
  }
  int ev, er, maj, min;
  if (!XTestQueryExtension(d, &ev, &er, &maj, &min)) {
    std::fprintf(stderr, "bench: the X server has no test extension\n");
    return 1;
  }
  Window win = 0;
  int w = 0, h = 0, x = 0, y = 0;
  for (int i = 0; i < 400 && program.Running(); ++i) {
    win = FindWindow(d, &w, &h, &x, &y);
    if (win && w >= 1580 && h >= 670) break;
    win = 0;
    SleepMs(25);
  }
  if (!win) {
    std::fprintf(stderr, "bench: the program's window did not appear (see %s/program.log)\n", dir.c_str());
    std::system(("tail -5 " + dir + "/program.log >&2").c_str());
    return 1;
  }
  std::printf("window %dx%d shown %.0f ms after launch\n", w, h, (NowNs() - launched) / 1e6);
  std::system(("grep -h 'note player' " + dir + "/program.log").c_str());
  XSetInputFocus(d, win, RevertToParent, CurrentTime);
  XSync(d, False);
  SleepMs(std::max(4000, o.restMs + 2000));

  // Idle in perform mode, no key down (the recorder paused).
  std::vector<pid_t> pids{program.Pid()};
  pids.insert(pids.end(), serverPids.begin(), serverPids.end());
  std::vector<Usage> idle = MeasureUsage(pids, o.idleSeconds * 1000);
  const Usage programIdle = idle.front();
  idle.erase(idle.begin());
  std::printf("idle %d s: program %.1f %% of a core (%.0f wake-ups/s), server %s; server alone before: %s; "
              "program RSS %.0f MB\n",
              o.idleSeconds, 100 * programIdle.share, programIdle.wakeups, DescribeUsage(idle).c_str(),
              DescribeUsage(serverAlone).c_str(), RssMegabytes(program.Pid()));
  std::printf("server processes: %s\n", server.ProcessNames().c_str());
  std::fflush(stdout);
  rec.Pause(false);

  // C4 of the on-screen piano: the piano canvas sits at (195, 448) of the
  // 1580 x 670 body, below the menu bar; C4's white key at (470, 150) in it.
  const int bodyTop = y + (h - 670);
  const int c4x = x + 195 + 470, c4y = bodyTop + 448 + 150;
  const KeyCode z = XKeysymToKeycode(d, XK_z);
  XTestFakeMotionEvent(d, -1, c4x, c4y, CurrentTime);
  XSync(d, False);

  auto press = [&](bool click, Series& s) {
    const int64_t t0 = NowNs();
    if (click) XTestFakeButtonEvent(d, 1, True, CurrentTime);
    else XTestFakeKeyEvent(d, z, True, CurrentTime);
    XFlush(d);
    SleepMs(300);
    if (click) XTestFakeButtonEvent(d, 1, False, CurrentTime);
    else XTestFakeKeyEvent(d, z, False, CurrentTime);
    XFlush(d);
    SleepMs(200);
    const MonitorRecorder::Onset on = rec.FirstSoundAfter(t0, 0.001f);
    if (!on.found) ++s.missed;
    else if (!on.quietBefore) ++s.unclear;
    else s.ms.push_back(on.latencyMs);
  };
  Series clickRun, keyRun, clickRest, keyRest;
  for (int i = 0; i < o.presses; ++i) {
    press(true, clickRun);
    SleepMs(1000);
  }
  for (int i = 0; i < o.presses; ++i) {
    press(false, keyRun);
    SleepMs(1000);
  }
  if (o.restMs > 0) {
    for (int i = 0; i < o.presses; ++i) {
      SleepMs(o.restMs + 1500);
      press(true, clickRest);
    }
    for (int i = 0; i < o.presses; ++i) {
      SleepMs(o.restMs + 1500);
      press(false, keyRest);
    }
  }
  std::printf("input event to the first sample at the sink:\n");
  PrintSeries("click on C4", clickRun);
  PrintSeries("key z", keyRun);
  if (o.restMs > 0) {
    PrintSeries("click, output resting", clickRest);
    PrintSeries("key, output resting", keyRest);
  }
  XCloseDisplay(d);
  return 0;
}
