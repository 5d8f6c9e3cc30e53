// What the window shows after the staff scrolls: the notes move with their
// repaints held and the staff's area is repainted once, so the picture on
// the screen (the window's backing store, which the offscreen platform
// hands out) must be the staff drawn afresh: every note at its new place,
// none left behind at its old one, the sounding note marked.
#include <QScreen>

#include "playback_fixture.h"

namespace {

class PageTurnPaint : public pbtest::PlaybackWindow {
 protected:
  // The staff's area as it is on the screen and as a fresh drawing of the
  // window gives it.
  void ExpectStaffAsDrawnAfresh(const char* when) {
    SCOPED_TRACE(when);
    QApplication::processEvents();
    QWidget* staff = w->MCV()->Widget();
    const QRect area(staff->mapTo(w.get(), QPoint(0, 0)), staff->size());
    const QImage shown =
        w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32).copy(area);
    const QImage fresh = w->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(area);
    ASSERT_FALSE(shown.isNull());
    ASSERT_EQ(shown.size(), fresh.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != fresh.pixel(x, y);
    EXPECT_EQ(differing, 0);
  }
};

TEST_F(PageTurnPaint, TheStaffOnTheScreenIsTheStaffDrawnAfresh) {
  w->DelayTimer_Action(w->DelayTimer());
  w->RBT(1)->Value = true;
  // 40 quarters up and down the scale, over two pages.
  const int scale[] = {60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79, 77, 76, 74, 72, 71, 69, 67, 65};
  for (int k = 0; k < 40; ++k) w->InScore1(136 + 32 * k, scale[k % 20], QStringLiteral("9"), QStringLiteral("4"));
  ExpectStaffAsDrawnAfresh("the first page");

  // The score turns itself in input mode.
  Press(0);
  const double start = w->startT;
  RunTo(start + 28 * kQuarter + 100000);
  ASSERT_EQ(w->MSB()->Value.get(), 720);
  ASSERT_TRUE(Marked(w->ICV(28)));
  ExpectStaffAsDrawnAfresh("a page turn of the playback");
  Press(1);  // back to the start
  ASSERT_EQ(w->MSB()->Value.get(), 0);
  ExpectStaffAsDrawnAfresh("the stop's scroll back");

  // The scroll bar moved by the user's code, a bar at a time.
  w->MSB()->Value = 144;
  ExpectStaffAsDrawnAfresh("one bar on");
  w->MSB()->Value = 1000;  // lands on a bar's start
  ASSERT_EQ(w->MSB()->Value.get(), 864);
  ExpectStaffAsDrawnAfresh("a snapped scroll");
}

}  // namespace
