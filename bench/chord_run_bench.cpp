// A run of held chords through the note player's real audio output into a
// private sound server (PulseAudio, or PipeWire with its PulseAudio
// service) with a null sink, counting underruns two ways:
//   - the server's own reports: with our own output to the sound server,
//     every time the stream's buffer ran dry while playing;
//   - gaps in the recording of the sink's monitor: runs of 1 ms or more at
//     or below 1e-4 inside the held organ chords, which never fall silent
//     on their own (a new chord starts before the old one ends).
// Optionally with busy threads beside it, to load the machine further.
// Beside the run a real-time thread that only sleeps 1 ms at a time counts
// how often, and how long, the machine itself kept it from waking: stalls no
// program on the machine could have played through with a small buffer.
//
//   bench_chord_run [--server pulseaudio|pipewire] [--seconds 60]
//                   [--load THREADS] [--chord-ms 1000]
//                   [--recorder-cycle FRAMES (PipeWire: 64; 0 none)]
//
// The output is chosen as the program chooses it (CHORDWELL_AUDIO_*).
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "framework/FluidSynthSink.h"
#include "framework/AudioOutput.h"
#include "sound_bench_support.h"

using namespace soundbench;

int main(int argc, char** argv) {
  int seconds = 60, load = 0, chordMs = 1000;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--seconds") seconds = std::atoi(argv[i + 1]);
    else if (a == "--load") load = std::atoi(argv[i + 1]);
    else if (a == "--chord-ms") chordMs = std::max(50, std::atoi(argv[i + 1]));
  }
  TempDir tmp;
  const std::unique_ptr<SoundServer> server = ServerFromArguments(argc, argv);
  if (!server || !server->Start(tmp.Path())) return 1;
  MonitorRecorder rec;
  rec.pipewireCycle = RecorderCycleFromArguments(argc, argv);
  if (!rec.Start(*server)) {
    std::fprintf(stderr, "bench: no data from the sink's monitor\n");
    return 1;
  }
  for (const std::string& e : server->ClientEnvironment()) putenv(strdup(e.c_str()));
  fw::FluidSynthSink sink;
  if (!sink.HasAudioDevice()) {
    std::fprintf(stderr, "bench: no audio output: %s\n", sink.Problem().toUtf8().constData());
    return 1;
  }
  const fw::AudioSettings& a = sink.Audio();
  std::printf("%s server; output %s, %d frames x %d periods", server->Name(), sink.DriverName().toUtf8().constData(), a.periodSize, a.periods);
  if (const fw::AudioOutput* p = sink.OwnOutput())
    std::printf(" (server granted %d frames, %d a request)", p->BufferFrames(), p->RequestFrames());
  std::printf("; %d s of chords, %d busy threads beside\n", seconds, load);
  std::fflush(stdout);

  std::atomic<bool> stop{false};
  int stalls = 0;
  int64_t worstStallNs = 0;
  std::thread watch([&] {
    sched_param p{};
    p.sched_priority = 70;
    const bool realtime = pthread_setschedparam(pthread_self(), SCHED_FIFO, &p) == 0;
    if (!realtime) std::fprintf(stderr, "bench: the stall watch runs without real-time scheduling\n");
    while (!stop.load(std::memory_order_relaxed)) {
      const int64_t before = NowNs();
      SleepMs(1);
      const int64_t late = NowNs() - before - 1000000;
      if (late >= 2000000) ++stalls;
      worstStallNs = std::max(worstStallNs, late);
    }
  });
  std::vector<std::thread> busy;
  for (int i = 0; i < load; ++i)
    busy.emplace_back([&] {
      volatile unsigned long x = 0;
      while (!stop.load(std::memory_order_relaxed)) x = x + 1;
    });

  const int chords[4][4] = {{48, 60, 64, 67}, {53, 60, 65, 69}, {55, 59, 62, 67}, {57, 60, 64, 69}};
  sink.SetInstrument(0, 17);  // drawbar organ: a steady sound while held
  const double cpu0 = CpuSeconds(getpid());
  const int64_t t0 = NowNs();
  int current = -1;
  int64_t firstOn = 0;
  for (int i = 0; int64_t(i) * chordMs < int64_t(seconds) * 1000; ++i) {
    const int next = i % 4;
    for (int n : chords[next]) sink.Play(0, 17, n, 100);
    if (!firstOn) firstOn = NowNs();
    if (current >= 0)
      for (int n : chords[current]) {
        bool kept = false;
        for (int m : chords[next]) kept = kept || m == n;
        if (!kept) sink.Play(0, 17, n, 0);
      }
    current = next;
    const int64_t due = t0 + int64_t(i + 1) * chordMs * 1000000;
    while (NowNs() < due) SleepMs(5);
  }
  const int64_t lastOff = NowNs();
  const double cpu = (CpuSeconds(getpid()) - cpu0) / ((lastOff - t0) / 1e9);
  for (int n : chords[current]) sink.Play(0, 17, n, 0);
  stop = true;
  for (std::thread& t : busy) t.join();
  watch.join();
  SleepMs(300);

  // The held part: from the first chord's sound to the last note off.
  const MonitorRecorder::Onset on = rec.FirstSoundAfter(firstOn, 0.001f);
  std::vector<float> held = rec.Between(firstOn, lastOff);
  if (!on.found || held.empty()) {
    std::printf("nothing heard\n");
    return 1;
  }
  size_t start = 0;
  while (start < held.size() && std::fabs(held[start]) <= 0.001f) ++start;
  held.erase(held.begin(), held.begin() + long(start));
  if (held.size() > 4800) held.resize(held.size() - 4800);  // the last 100 ms may hold the release
  const auto [gaps, gapSamples] = Gaps(held, 48);
  std::printf("recorded %.1f s held: %d gap(s) of 1 ms or more (%.1f ms in all)", held.size() / 48000.0, gaps,
              gapSamples / 48.0);
  if (const fw::AudioOutput* p = sink.OwnOutput())
    std::printf("; server-reported underruns: %d; buffer at the end %d frames", p->Underruns(), p->BufferFrames());
  if (load == 0) std::printf("; CPU %.1f %% of a core", 100 * cpu);
  std::printf("\nthe machine itself: %d stall(s) of 2 ms or more of a real-time thread sleeping 1 ms (worst %.1f ms)\n",
              stalls, worstStallNs / 1e6);
  return 0;
}
