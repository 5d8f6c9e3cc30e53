// The on-screen piano's key pictures on the real window: pressing the
// lowest white keys beside the lower-standing C#2 and D#2 leaves those black
// keys as they are. A screenshot at 200 % goes to the build's screenshots
// folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <memory>

#include "app/MW.h"
#include "app/Pictures.h"
#include "main_window_fixture.h"
#include "test_support.h"

namespace {

class PianoKeysWindow : public testsupport::BuiltWindowTest {};

// The piano with C2, D2, E2 and D3 pressed beside a pressed D#2, at 200 %,
// written to the build's screenshots folder; the black keys keep their
// pictures.
TEST_F(PianoKeysWindow, LowKeysLeaveTheirBlackNeighboursScreenshotAtTwiceTheSize) {
  if (!w->isVisible()) w->show();
  QApplication::processEvents();
  fw::Canvas* piano = w->PianoCV().get();
  piano->Refresh(true);
  w->KeyPush(39, 90);
  for (int n : {36, 38, 40, 50}) w->KeyPush(n, 90);
  QApplication::processEvents();
  const QImage shot = piano->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Below the focus ring along the canvas's top edge.
  auto below = [](const QImage& img, int x) { return img.copy(x, 3, 20, img.height() - 3); };
  const QImage pressedBlack = PictureKeyS7()->Shown().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(below(shot, 57).copy(0, 0, 20, pressedBlack.height() - 3), below(pressedBlack, 0)) << "D#2 stays pressed";
  const QImage released = PictureKey7()->Shown().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(below(shot, 20).copy(0, 0, 20, released.height() - 3), below(released, 0)) << "C#2 stays whole";
  const QString dir = testsupport::BinaryDir() + QStringLiteral("/screenshots");
  QDir().mkpath(dir);
  const QImage part = shot.copy(0, 0, 400, shot.height());
  EXPECT_TRUE(part.scaled(part.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                  .save(dir + QStringLiteral("/piano-low-keys.png")));
  for (int n : {36, 38, 39, 40, 50}) w->KeyPush(n, 0);
}

}  // namespace
