/*
 * Shows a text through a nested widget that lays it out and paints it. No layout is cached: a
 * paint, like a query for the shown lines or font, works from the label's current properties and
 * the widget's current width. The query for the lines runs the same layout as painting, so both
 * break the text at the same places.
 */
#include "framework/Label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QWidget>

#include "framework/Graphics.h"
#include "framework/TextControls.h"

namespace fw {

using textcontrols::WithLineFeeds;

class Label::View : public QWidget {
 public:
  explicit View(Label* l) : l_(l) { setAttribute(Qt::WA_NoSystemBackground, true); }

  // The design's font; a single line that would not fit is narrowed to
  // the label's width.
  QFont Font() const {
    const QFont font = l_->TextStyleFont();
    if (l_->Multiline) return font;
    // Only the first line is measured, since Layout stops after it when the label is not
    // multi-line.
    return NarrowedToFit(font, WithLineFeeds(l_->Text).section(QLatin1Char('\n'), 0, 0), width());
  }

  // Lays out the text: each line with its text and its rectangle.
  struct Line {
    QString text;
    QRectF rect;
    double advance;
  };
  std::vector<Line> Layout() const {
    std::vector<Line> out;
    const QFont font = Font();
    const QString text = WithLineFeeds(l_->Text);
    const double w = width();
    double y = 0;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString& para : paragraphs) {
      QTextLayout layout(para, font);
      QTextOption opt;
      opt.setWrapMode(l_->Multiline ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
      layout.setTextOption(opt);
      layout.beginLayout();
      for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        // Wrapping needs a line width; the floor of 1 keeps it positive while the widget has no
        // width yet.
        if (l_->Multiline) line.setLineWidth(std::max(1.0, w));
        line.setPosition(QPointF(0, y));
        out.push_back(Line{para.mid(line.textStart(), line.textLength()), line.rect(), line.naturalTextWidth()});
        y += line.height();
      }
      layout.endLayout();
      if (para.isEmpty() && out.empty()) y += QFontMetricsF(font).height();
      if (!l_->Multiline) break;  // one line only
    }
    return out;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setClipRect(rect());
    const QFont font = Font();
    p.setFont(font);
    QColor color = l_->TextColor.get().ToQColor();
    if (!isEnabled()) color.setAlphaF(color.alphaF() * 0.45);
    p.setPen(color);
    const QFontMetricsF fm(font);
    for (const Line& line : Layout()) {
      const double tw = fm.horizontalAdvance(line.text);
      double x = 0;
      switch (l_->TextAlign.get()) {
        // In a label 100 wide, a text 40 wide starts at x 30 when centred and at 60 when flush
        // right. A centred text 120 wide starts at -10 and loses both ends to the clip.
        case 1: x = (width() - tw) / 2.0; break;
        case 2: x = width() - tw; break;
        default: break;
      }
      // drawText takes the baseline, so the ascent is added to the line's top.
      p.drawText(QPointF(x, line.rect.top() + fm.ascent()), line.text);
    }
  }

 private:
  Label* l_;
};

Label::Label() {
  view_ = new View(this);
  SetWidget(view_);
}

Label::~Label() = default;

QString Label::ShownText() const { return WithLineFeeds(Text); }

QFont Label::ShownFont() const { return view_ ? view_->Font() : QFont(); }

QStringList Label::ShownLines() const {
  QStringList out;
  if (!view_) return out;
  for (const auto& line : view_->Layout()) out << line.text;
  return out;
}

}  // namespace fw
