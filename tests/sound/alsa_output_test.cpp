// The alsa output's rest and wake, written through ALSA's file device (it
// keeps every frame the output sends, and takes them as fast as they come):
// nothing is sent while the output rests, and the note that wakes it is
// the first thing sent, rendered from its first frame.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "framework/AudioOutput.h"
#include "framework/FluidSynthSink.h"

using namespace fw;

namespace {

constexpr int kFrames = 4800;  // 100 ms
// The file device takes frames as fast as they come, so the output's thread
// may render seconds of sound while this one waits for the processor: where
// the test looks at the output while a note is held, the note is an organ's,
// which sounds as long as it is held, not a piano's, which could die away
// and let the output rest before the test looks.
constexpr int kOrgan = 17;
constexpr int kPiano = 1;

std::vector<float> Interleaved(const QString& path, qint64 fromFrame = 0) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  f.seek(fromFrame * 8);
  const QByteArray b = f.readAll();
  std::vector<float> v(size_t(b.size()) / sizeof(float));
  std::memcpy(v.data(), b.constData(), v.size() * sizeof(float));
  return v;
}

qint64 FramesWritten(const QString& path) { return QFile(path).size() / 8; }

// Waits up to 5 s for a condition that the output's thread brings about.
template <class F>
bool Eventually(F done) {
  for (int i = 0; i < 500 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return done();
}

// The first frames of a note on a fresh synthesiser, interleaved.
std::vector<float> FreshNote(int instrument) {
  FluidSynthSink::Options o;
  o.output = FluidSynthSink::Output::Offline;
  FluidSynthSink reference(o);
  std::vector<float> l(kFrames), r(kFrames), v(2 * kFrames);
  reference.Play(0, instrument, 60, 100);
  reference.Render(l.data(), r.data(), kFrames);
  for (int i = 0; i < kFrames; ++i) v[2 * size_t(i)] = l[size_t(i)], v[2 * size_t(i) + 1] = r[size_t(i)];
  return v;
}

double Likeness(const std::vector<float>& a, const std::vector<float>& b, size_t n) {
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < n && i < a.size() && i < b.size(); ++i) {
    ab += double(a[i]) * b[i];
    aa += double(a[i]) * a[i];
    bb += double(b[i]) * b[i];
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

TEST(AlsaOutput, ItSendsNothingWhileRestingAndTheWakingNoteFirst) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("out.raw"));
  FluidSynthSink::Options o;
  o.audio.drivers = {QStringLiteral("alsa")};
  o.audio.alsaDevice = QStringLiteral("file:FILE=%1,FORMAT=raw").arg(file);
  o.audio.restMilliseconds = 50;
  FluidSynthSink sink(o);
  const AudioOutput* out = sink.OwnOutput();
  ASSERT_NE(out, nullptr) << sink.Problem().toStdString();
  EXPECT_TRUE(out->Resting());
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(FramesWritten(file), 0);

  const std::vector<float> ref = FreshNote(kOrgan);
  sink.Play(0, kOrgan, 60, 100);
  EXPECT_FALSE(out->Resting());
  ASSERT_TRUE(Eventually([&] { return FramesWritten(file) >= 2 * kFrames; }));
  sink.Play(0, kOrgan, 60, 0);
  ASSERT_TRUE(Eventually([&] { return out->Resting(); })) << "the output did not rest after the note";
  const qint64 restedAt = FramesWritten(file);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(FramesWritten(file), restedAt) << "frames sent while resting";

  // The first frames sent are the note as the synthesiser renders it.
  const std::vector<float> first = Interleaved(file);
  ASSERT_GE(first.size(), ref.size());
  float worst = 0;
  for (size_t i = 0; i < ref.size(); ++i) worst = std::max(worst, std::fabs(first[i] - ref[i]));
  EXPECT_LT(worst, 1e-6f);

  // Woken again, the output sends the new note at once, not after silence
  // (what is left of the reverberation of the first note aside). A piano's
  // note, whose start depends on nothing the synthesiser played before.
  const std::vector<float> piano = FreshNote(kPiano);
  sink.Play(0, kPiano, 60, 100);
  ASSERT_TRUE(Eventually([&] { return FramesWritten(file) >= restedAt + kFrames; }));
  sink.Play(0, kPiano, 60, 0);
  EXPECT_GT(Likeness(Interleaved(file, restedAt), piano, piano.size()), 0.99);
  EXPECT_EQ(out->Underruns(), 0);
}

}  // namespace
