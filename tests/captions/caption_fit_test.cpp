// Every caption the window shows in one line is drawn whole inside its
// label, at the design's sizes, in the installed stand-in font.
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "keyboard/keyboard_fixture.h"

namespace {

class CaptionFit : public kbtest::KeyboardWindow {
 protected:
  void SetUp() override {
    kbtest::KeyboardWindow::SetUp();
    // As a user sees the window once it has started.
    w().DelayTimer_Action(w().DelayTimer().get());
    QApplication::processEvents();
  }
};

// The dark pixels of an image (the captions are drawn dark on light).
int Ink(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 96) ++n;
  return n;
}

TEST_F(CaptionFit, EveryShownOneLineCaptionFitsItsLabel) {
  int checked = 0;
  for (int i = 0; i < w().ControlCount(); ++i) {
    auto* l = dynamic_cast<fw::Label*>(w().ControlAt(i));
    if (!l || !l->IsShown() || l->Multiline.get() || l->Text.get().trimmed().isEmpty()) continue;
    SCOPED_TRACE(l->DisplayName().toStdString());
    const QString ink = l->Text.get().trimmed();
    EXPECT_EQ(l->ShownLines(), QStringList{l->Text.get()});
    EXPECT_LE(QFontMetricsF(l->ShownFont()).horizontalAdvance(ink), double(l->Width.get()));
    ++checked;
  }
  EXPECT_GT(checked, 10);
}

TEST_F(CaptionFit, TheTransportAndTempoCaptionsAreDrawnWhole) {
  // The label's own picture holds every dark pixel of its text set in the
  // label's font with room to spare: nothing is cut at the edge.
  for (int index : {3, 36}) {
    fw::Label& l = *w().ST(index);
    SCOPED_TRACE(l.Text.get().toStdString());
    l.TextColor = fw::RGB(0, 0, 0);
    QImage shown(l.Width, l.Height, QImage::Format_RGB32);
    shown.fill(Qt::white);
    l.Widget()->render(&shown);
    QImage whole(l.Width + 60, l.Height, QImage::Format_RGB32);
    whole.fill(Qt::white);
    {
      QPainter p(&whole);
      p.setFont(l.ShownFont());
      p.setPen(Qt::black);
      const QFontMetricsF fm(l.ShownFont());
      const double x = l.TextAlign.get() == 1 ? (l.Width - fm.horizontalAdvance(l.Text)) / 2.0 : 0.0;
      p.drawText(QPointF(30 + x, fm.ascent()), l.Text);
    }
    ASSERT_GT(Ink(whole), 50);
    EXPECT_NEAR(Ink(shown), Ink(whole), Ink(whole) / 50 + 2);
  }
}

}  // namespace
