// The cost of sounding notes through the synthesiser sink.
//
// Where an audio device opens, the benchmarks play through it (the audio
// thread renders meanwhile, as in the program); elsewhere (CI) they run
// against the offline synthesiser. Before the benchmarks the configured
// latency and the synthesiser's share of one core are printed:
//   - with a device, the process's CPU time over wall time while the driver
//     runs, idle and with a held six-note chord;
//   - offline, the time to render one period of that chord over the period's
//     duration, which is what the audio thread would spend.
// Limits: PlayNote at most 20 µs a call, 254 note offs under 10 ms, the
// latency at most 6 ms where a device exists.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "framework/FluidSynthSink.h"

namespace {

using Clock = std::chrono::steady_clock;

fw::FluidSynthSink& Sink() {
  static std::unique_ptr<fw::FluidSynthSink> sink = [] {
    auto device = std::make_unique<fw::FluidSynthSink>();
    if (device->Sounding()) return device;
    fw::FluidSynthSink::Options o;
    o.output = fw::FluidSynthSink::Output::Offline;
    return std::make_unique<fw::FluidSynthSink>(o);
  }();
  return *sink;
}

// Offline there is no audio thread: render a block now and then so that
// voices end as they would.
void Drain(fw::FluidSynthSink& s) {
  if (s.HasAudioDevice()) return;
  static std::vector<float> l(1024), r(1024);
  s.Render(l.data(), r.data(), 1024);
}

double ProcessCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

const int kChord[] = {48, 55, 60, 64, 67, 72};

double DeviceCpuShare(fw::FluidSynthSink& s, bool chord) {
  if (chord)
    for (int n : kChord) s.Play(0, 17, n, 100);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const double c0 = ProcessCpuSeconds();
  const auto t0 = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const double share = (ProcessCpuSeconds() - c0) / std::chrono::duration<double>(Clock::now() - t0).count();
  if (chord)
    for (int n : kChord) s.Play(0, 17, n, 0);
  return share;
}

double OfflineRenderShare(const fw::AudioSettings& a) {
  fw::FluidSynthSink::Options o;
  o.output = fw::FluidSynthSink::Output::Offline;
  o.audio = a;
  fw::FluidSynthSink s(o);
  for (int n : kChord) s.Play(0, 17, n, 100);
  std::vector<float> l(a.periodSize), r(a.periodSize);
  for (int i = 0; i < 100; ++i) s.Render(l.data(), r.data(), a.periodSize);
  const int periods = 4000;
  const auto t0 = Clock::now();
  for (int i = 0; i < periods; ++i) s.Render(l.data(), r.data(), a.periodSize);
  const double spent = std::chrono::duration<double>(Clock::now() - t0).count();
  return spent / (periods * a.periodSize / a.sampleRate);
}

void PrintAudioFigures() {
  fw::FluidSynthSink& s = Sink();
  const fw::AudioSettings& a = s.Audio();
  std::printf("audio: %s, %d frames x %d periods at %.0f Hz: configured latency %.2f ms%s\n",
              s.HasAudioDevice() ? s.DriverName().toUtf8().constData() : "no audio device (offline synthesiser)",
              a.periodSize, a.periods, a.sampleRate, a.LatencyMilliseconds(),
              s.HasAudioDevice() ? (a.LatencyMilliseconds() <= 6.0 ? " (limit 6 ms: ok)" : " (limit 6 ms: OVER)") : "");
  if (s.HasAudioDevice()) {
    s.SetInstrument(0, 17);
    std::printf("audio: process CPU with the driver running: idle %.1f%%, six-note chord %.1f%% of one core\n",
                100 * DeviceCpuShare(s, false), 100 * DeviceCpuShare(s, true));
  }
  std::printf("audio: rendering a six-note chord costs %.1f%% of one core at %d-frame periods\n",
              100 * OfflineRenderShare(a), a.periodSize);
  std::fflush(stdout);
}

// One note on or off; each iteration is a pair on a rising note.
void BM_PlayNote(benchmark::State& state) {
  fw::FluidSynthSink& s = Sink();
  s.SetInstrument(0, 1);
  int note = 36;
  int calls = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    s.Play(0, 1, note, 90);
    s.Play(0, 1, note, 0);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    calls += 2;
    if (++note > 96) note = 36;
    if (calls % 64 == 0) Drain(s);
  }
  state.SetItemsProcessed(calls);
  // Seconds per call, from the timed part only.
  state.counters["per_call"] = benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlayNote)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The note offs of two players over every key, with a chord still sounding.
void BM_254NoteOffs(benchmark::State& state) {
  fw::FluidSynthSink& s = Sink();
  s.SetInstrument(0, 1);
  s.SetInstrument(1, 49);
  for (auto _ : state) {
    for (int n : kChord) {
      s.Play(0, 1, n, 90);
      s.Play(1, 49, n, 90);
    }
    const auto t0 = Clock::now();
    for (int ch = 0; ch < 2; ++ch)
      for (int n = 0; n < 127; ++n) s.Play(ch, ch ? 49 : 1, n, 0);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    Drain(s);
  }
}
BENCHMARK(BM_254NoteOffs)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  PrintAudioFigures();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
