// The real window playing before its synthesiser is ready (the synthesiser
// starts on a worker thread while the window opens): keys and clicks of
// that time reach the synthesiser once it is ready, in order, their ends
// too, so no note is lost and none is left sounding.
#include <gtest/gtest.h>

#include <QKeyEvent>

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
  void AllNotesOff(int c) override { fw::DefaultRecordingSink().AllNotesOff(c); }
  void ChannelClosed(int c) override { fw::DefaultRecordingSink().ChannelClosed(c); }
  void SetGain(float g) override { fw::DefaultRecordingSink().SetGain(g); }
};

class EarlyNotes : public kbtest::WindowBeforeTheSynthesiser {
 protected:
  std::unique_ptr<fw::NoteSink> MakeSynthesiser() override { return std::make_unique<ToRecording>(); }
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
};

TEST_F(EarlyNotes, KeysAndClicksBeforeTheSynthesiserIsReadyAreHeardAndEnd) {
  ASSERT_FALSE(Sink().Ready());
  // Z pressed and released, X pressed and held, C4 clicked on the piano.
  Key(QEvent::KeyPress, Qt::Key_Z, 52, "z");
  Key(QEvent::KeyRelease, Qt::Key_Z, 52, "z");
  Key(QEvent::KeyPress, Qt::Key_X, 53, "x");
  ClickPiano(470, 150);
  EXPECT_TRUE(HeardOn(0).empty()) << "reached a synthesiser that is not ready";
  EXPECT_GT(Sink().KeptCalls(), 0);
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
