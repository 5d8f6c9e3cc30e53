// The note sink made on a worker thread: calls made before it is ready are
// handed to it in order once it is, none lost, none reordered, also while
// the hand-over races with new calls; a note started and ended before the
// synthesiser was ready leaves nothing sounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/BackgroundSink.h"
#include "framework/FluidSynthSink.h"
#include "held_back_sink.h"

using namespace fw;
using testsupport::HeldBackSink;

namespace {

using Kind = RecordingNoteSink::Kind;

struct Seen {
  Kind kind;
  int channel, instrument, note, velocity;
  bool operator==(const Seen&) const = default;
};

std::vector<Seen> SeenBy(const RecordingNoteSink& r) {
  std::vector<Seen> out;
  for (const auto& e : r.Entries()) out.push_back({e.kind, e.channel, e.instrument, e.note, e.velocity});
  return out;
}

// Makes a recording sink, which *made then names.
std::function<std::unique_ptr<NoteSink>()> Recording(RecordingNoteSink** made) {
  return [made] {
    auto r = std::make_unique<RecordingNoteSink>();
    *made = r.get();
    return r;
  };
}

TEST(BackgroundSink, CallsBeforeTheSinkIsReadyReachItInOrder) {
  RecordingNoteSink* made = nullptr;
  HeldBackSink held(Recording(&made));
  BackgroundSink& sink = held.Sink();
  EXPECT_FALSE(sink.Ready());
  sink.SetInstrument(0, 5);
  sink.SetGain(0.3f);
  sink.Play(0, 5, 60, 90);
  sink.Play(1, 1, 64, 80);
  sink.Play(0, 5, 60, 0);
  sink.ChannelClosed(1);
  sink.AllNotesOff(0);
  EXPECT_EQ(sink.KeptCalls(), 7);
  ASSERT_NE(held.Release(), nullptr);
  EXPECT_TRUE(sink.Ready());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Gain(), 0.3f);
  // Then every call goes straight through.
  sink.Play(2, 9, 70, 100);
  sink.AllNotesOff(2);
  EXPECT_EQ(sink.KeptCalls(), 7);
  const std::vector<Seen> want{{Kind::Instrument, 0, 5, 0, 0}, {Kind::Play, 0, 5, 60, 90},
                               {Kind::Play, 1, 1, 64, 80},     {Kind::Play, 0, 5, 60, 0},
                               {Kind::Closed, 1, 0, 0, 0},     {Kind::AllNotesOff, 0, 0, 0, 0},
                               {Kind::Play, 2, 9, 70, 100},    {Kind::AllNotesOff, 2, 0, 0, 0}};
  EXPECT_EQ(SeenBy(*made), want);
}

TEST(BackgroundSink, NoCallIsLostOrReorderedWhileTheSinkBecomesReady) {
  // The player keeps playing while the worker hands over what it kept.
  for (int round = 0; round < 5; ++round) {
    RecordingNoteSink* made = nullptr;
    HeldBackSink held(Recording(&made));
    BackgroundSink& sink = held.Sink();
    constexpr int kCalls = 20000;
    std::thread opener([&] {
      std::this_thread::sleep_for(std::chrono::microseconds(200 * round));
      held.Open();
    });
    for (int i = 0; i < kCalls; ++i) sink.Play(i % 16, 1, i % 128, (i / 128) % 128);
    opener.join();
    ASSERT_NE(sink.Wait(), nullptr);
    const auto notes = made->Notes();
    ASSERT_EQ(int(notes.size()), kCalls) << "round " << round;
    for (int i = 0; i < kCalls; ++i) {
      const auto& e = notes[size_t(i)];
      ASSERT_TRUE(e.channel == i % 16 && e.note == i % 128 && e.velocity == (i / 128) % 128)
          << "call " << i << " out of place in round " << round;
    }
  }
}

TEST(BackgroundSink, AFactoryThatFailsLeavesASilentSink) {
  BackgroundSink throwing([]() -> std::unique_ptr<NoteSink> { throw std::runtime_error("no synthesiser"); });
  throwing.Play(0, 1, 60, 90);
  EXPECT_EQ(throwing.Wait(), nullptr);
  throwing.Play(0, 1, 60, 0);  // dropped, no crash
  BackgroundSink empty([] { return std::unique_ptr<NoteSink>(); });
  EXPECT_EQ(empty.Wait(), nullptr);
  empty.SetGain(1.0f);
}

float Peak(FluidSynthSink& s, int ms) {
  std::vector<float> l(size_t(48 * ms)), r(l.size());
  s.Render(l.data(), r.data(), int(l.size()));
  float p = 0;
  for (size_t i = 0; i < l.size(); ++i) p = std::max({p, std::fabs(l[i]), std::fabs(r[i])});
  return p;
}

TEST(BackgroundSink, NotesPlayedBeforeTheSynthesiserIsReadySoundAndEnd) {
  HeldBackSink held([]() -> std::unique_ptr<NoteSink> {
    FluidSynthSink::Options o;
    o.output = FluidSynthSink::Output::Offline;
    return std::make_unique<FluidSynthSink>(o);
  });
  BackgroundSink& sink = held.Sink();
  // A key held from before the synthesiser is ready, and one pressed and
  // released before it.
  sink.Play(0, 1, 60, 100);
  sink.Play(1, 1, 67, 100);
  sink.Play(1, 1, 67, 0);
  auto* synth = dynamic_cast<FluidSynthSink*>(held.Release());
  ASSERT_NE(synth, nullptr);
  ASSERT_TRUE(synth->Sounding()) << synth->Problem().toStdString();
  EXPECT_GT(Peak(*synth, 200), 0.01f) << "the held note is not heard";
  sink.Play(0, 1, 60, 0);
  // Both notes end: after the release nothing sounds on.
  Peak(*synth, 3000);
  EXPECT_EQ(synth->ActiveVoices(), 0);
  EXPECT_LT(Peak(*synth, 100), 1e-4f);
}

}  // namespace
