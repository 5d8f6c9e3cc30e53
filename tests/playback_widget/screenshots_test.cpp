// Pictures of the real window in the middle of a playback in input mode,
// written to build/screenshots/ for a person to look at. Run by hand:
//   build/test_playback_widget --gtest_also_run_disabled_tests --gtest_filter='Screenshots.*'
#include <QDir>

#include "playback_fixture.h"

namespace {

class Screenshots : public pbtest::PlaybackWindow {
 protected:
  void Save(const QString& name) {
    QApplication::processEvents();
    const QString dir = testsupport::BinaryDir() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name;
    ASSERT_TRUE(w().grab().save(path)) << path.toStdString();
    std::printf("screenshot: %s\n", qPrintable(path));
  }
};

TEST_F(Screenshots, DISABLED_MidPlaybackInInputMode) {
  w().DelayTimer_Action(w().DelayTimer());  // the controls shown after the start
  w().RBT(1)->Value = true;
  // A melody of 40 quarters up and down the C major scale, over two pages.
  const int scale[] = {60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79, 77, 76, 74, 72, 71, 69, 67, 65};
  for (int k = 0; k < 40; ++k) w().InScore1(136 + 32 * k, scale[k % 20], QStringLiteral("9"), QStringLiteral("4"));
  Press(0);
  const double start = w().startT;
  // The fifth note sounds (G4 at 136 + 4 × 32).
  RunTo(start + 5 * 480000 + 100000);
  ASSERT_TRUE(Marked(w().ICV(5)));
  Save(QStringLiteral("playback-mark.png"));
  // The 28th note lies beyond the page: the score has turned.
  RunTo(start + 28 * 480000 + 100000);
  ASSERT_EQ(w().MSB()->Value.get(), 720);
  ASSERT_TRUE(Marked(w().ICV(28)));
  Save(QStringLiteral("playback-page-turn.png"));
  Press(1);
}

}  // namespace
