// The real window playing before its synthesiser is ready (the synthesiser
// starts on a worker thread while the window opens): keys and clicks of
// that time reach the synthesiser once it is ready, in order, their ends
// too, so no note is lost and none is left sounding.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "framework/BackgroundSink.h"
#include "keyboard_fixture.h"

namespace {

using kbtest::Heard;
using kbtest::HeardList;

// Passes every call on to the default recording sink, which the fixture
// reads.
class ToRecording : public fw::NoteSink {
 public:
  void Play(int c, int i, int n, int v) override { fw::DefaultRecordingSink().Play(c, i, n, v); }
  void SetInstrument(int c, int i) override { fw::DefaultRecordingSink().SetInstrument(c, i); }
  void ChannelClosed(int c) override { fw::DefaultRecordingSink().ChannelClosed(c); }
  void SetGain(float g) override { fw::DefaultRecordingSink().SetGain(g); }
};

class EarlyNotes : public kbtest::KeyboardWindow {
 protected:
  void BeforeBuild(MW_MW&) override {
    sink_ = std::make_unique<fw::BackgroundSink>([this]() -> std::unique_ptr<fw::NoteSink> {
      std::unique_lock<std::mutex> l(m_);
      cv_.wait(l, [this] { return open_; });
      return std::make_unique<ToRecording>();
    });
    fw::SetNoteSink(sink_.get());
  }
  void TearDown() override {
    Ready();
    KeyboardWindow::TearDown();
    fw::SetNoteSink(nullptr);
    sink_.reset();
  }
  // The synthesiser is ready now.
  void Ready() {
    {
      std::lock_guard<std::mutex> l(m_);
      open_ = true;
    }
    cv_.notify_all();
    sink_->Wait();
  }
  void Key(QEvent::Type type, Qt::Key key, int scan, const char* text) {
    QKeyEvent e(type, key, Qt::NoModifier, quint32(scan), 0, 0, QString::fromLatin1(text));
    QApplication::sendEvent(w().Body(), &e);
    QApplication::processEvents();
  }
  // What the player heard of one note, in order.
  HeardList HeardOf(int player, int note) {
    HeardList out;
    for (const Heard& h : HeardOn(player))
      if (h.note == note) out.push_back(h);
    return out;
  }

  std::unique_ptr<fw::BackgroundSink> sink_;
  std::mutex m_;
  std::condition_variable cv_;
  bool open_ = false;
};

TEST_F(EarlyNotes, KeysAndClicksBeforeTheSynthesiserIsReadyAreHeardAndEnd) {
  ASSERT_FALSE(sink_->Ready());
  // Z pressed and released, X pressed and held, C4 clicked on the piano.
  Key(QEvent::KeyPress, Qt::Key_Z, 52, "z");
  Key(QEvent::KeyRelease, Qt::Key_Z, 52, "z");
  Key(QEvent::KeyPress, Qt::Key_X, 53, "x");
  ClickPiano(470, 150);
  EXPECT_TRUE(HeardOn(0).empty()) << "reached a synthesiser that is not ready";
  EXPECT_GT(sink_->KeptCalls(), 0);
  Ready();
  EXPECT_EQ(HeardOf(0, 53), (HeardList{{53, 0}, {53, 90}, {53, 0}})) << "the first tick's release, then Z";
  EXPECT_EQ(HeardOf(0, 55), (HeardList{{55, 0}, {55, 90}}));
  const HeardList c4 = HeardOf(1, 60);
  ASSERT_EQ(c4.size(), 2u);
  EXPECT_GT(c4[0].velocity, 0);
  EXPECT_EQ(c4[1].velocity, 0);
  // The held key ends when it is released, now straight through.
  Key(QEvent::KeyRelease, Qt::Key_X, 53, "x");
  EXPECT_EQ(HeardOf(0, 55), (HeardList{{55, 0}, {55, 90}, {55, 0}}));
}

}  // namespace
