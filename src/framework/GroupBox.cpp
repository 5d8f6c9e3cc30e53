/*
 * Paints a captioned frame through a private widget. The constructor makes the widget and hands it
 * to SetWidget, and each paint reads the caption and font from the owning GroupBox, so the view
 * keeps no copy of them.
 */
#include "framework/GroupBox.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "framework/Graphics.h"

namespace fw {

// A thin etched frame; the caption, when there is one, interrupts its top
// edge at the left.
class GroupBox::View : public QWidget {
 public:
  explicit View(GroupBox* g) : g_(g) { setAttribute(Qt::WA_NoSystemBackground, true); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QFont font = g_->TextStyleFont();
    const QFontMetrics fm(font);
    const QString caption = g_->Caption;
    // The frame's top edge runs through the middle of the caption: a font 16 high puts it at y =
    // 8.
    const int top = caption.isEmpty() ? 1 : fm.height() / 2;
    const QRect frame(0, top, width() - 1, height() - top - 1);
    const int x = 8;
    const QRect captionRect(x - 3, 0, fm.horizontalAdvance(caption) + 6, fm.height());
    p.save();
    // Leaving the caption's rectangle out of the clip makes the gap in the edge without painting a
    // background behind the text.
    if (!caption.isEmpty()) p.setClipRegion(QRegion(rect()) - QRegion(captionRect));
    p.setPen(QColor(0, 0, 0, 70));
    p.drawRoundedRect(frame.adjusted(1, 1, 0, 0), 3, 3);
    p.setPen(QColor(255, 255, 255, 110));
    p.drawRoundedRect(frame.adjusted(0, 0, -1, -1), 3, 3);
    p.restore();
    if (!caption.isEmpty()) {
      p.setFont(font);
      p.setPen(isEnabled() ? QColor(0, 0, 0) : QColor(0, 0, 0, 110));
      p.drawText(QPoint(x, fm.ascent()), caption);
    }
  }

 private:
  GroupBox* g_;
};

GroupBox::GroupBox() {
  view_ = new View(this);
  SetWidget(view_);
}

GroupBox::~GroupBox() = default;

}  // namespace fw
