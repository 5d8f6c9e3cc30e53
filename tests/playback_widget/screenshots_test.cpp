// Pictures of the real window in the middle of a playback in input mode
// and of a list play, written to build/screenshots/ for a person to look
// at. Run by hand:
//   build/test_playback_widget --gtest_also_run_disabled_tests --gtest_filter='Screenshots.*'
#include <QDir>

#include "playback_fixture.h"

namespace {

void SaveShot(QWidget& window, const QString& name) {
  QApplication::processEvents();
  const QString dir = testsupport::BinaryDir() + QStringLiteral("/screenshots");
  QDir().mkpath(dir);
  const QString path = dir + QLatin1Char('/') + name;
  ASSERT_TRUE(window.grab().save(path)) << path.toStdString();
  std::printf("screenshot: %s\n", qPrintable(path));
}

class Screenshots : public pbtest::PlaybackWindow {
 protected:
  void Save(const QString& name) { SaveShot(*w, name); }
};

class ListPlayScreenshots : public pbtest::LibraryWindow {};

TEST_F(Screenshots, DISABLED_MidPlaybackInInputMode) {
  w->DelayTimer_Action(w->DelayTimer());  // the controls shown after the start
  w->RBT(1)->Value = true;
  // A melody of 40 quarters up and down the C major scale, over two pages.
  const int scale[] = {60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79, 77, 76, 74, 72, 71, 69, 67, 65};
  for (int k = 0; k < 40; ++k) w->InScore1(136 + 32 * k, scale[k % 20], QStringLiteral("9"), QStringLiteral("4"));
  Press(0);
  const double start = w->startT;
  // The fifth note sounds (G4 at 136 + 4 × 32).
  RunTo(start + 5 * 480000 + 100000);
  ASSERT_TRUE(Marked(w->ICV(5)));
  Save(QStringLiteral("playback-mark.png"));
  // The 28th note lies beyond the page: the score has turned.
  RunTo(start + 28 * 480000 + 100000);
  ASSERT_EQ(w->MSB()->Value.get(), 720);
  ASSERT_TRUE(Marked(w->ICV(28)));
  Save(QStringLiteral("playback-page-turn.png"));
  Press(1);
}

// The second score of the library plays as the list moves on to it.
TEST_F(ListPlayScreenshots, DISABLED_TheListPlaysItsSecondScore) {
  w->DelayTimer_Action(w->DelayTimer());
  Entry(QStringLiteral("ト長調のメヌエット"), {67, 60, 62, 64, 66, 67, 60, 60});
  Entry(QStringLiteral("きらきら星"), {60, 60, 67, 67, 69, 69, 67, 65, 65, 64, 64, 62, 62, 60}, 5);
  Entry(QStringLiteral("喜びの歌"), {64, 64, 65, 67, 67, 65, 64, 62});
  Refill();
  w->LB0()->ListIndex = 0;
  w->NoteChanged = false;
  Press(2);
  ASSERT_TRUE(w->repeatflag);
  RunTo(w->startT + w->Ptime.back());
  ASSERT_TRUE(session().pause.pending);
  RunTo(session().pause.resumeAt);
  ASSERT_EQ(w->LB0()->ListIndex.get(), 1);
  RunTo(w->startT + w->Ptime[5] * double(w->d));
  SaveShot(*w, QStringLiteral("list-play-second-score.png"));
  Press(1);
}

}  // namespace
