/*
 * Splits a label's text into positioned lines and paints them, all through one nested widget.
 * Painting and the queries about shown lines and fonts both go through the same layout routine,
 * which is run afresh on each call from the current properties and widget width, so nothing is
 * cached that could go stale.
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
    // Only the first line is measured, matching the layout, which stops after the first paragraph
    // when Multiline is off.
    return NarrowedToFit(font, WithLineFeeds(l_->Text).section(QLatin1Char('\n'), 0, 0), width());
  }

  // Lays out the text: each line with its text, its rectangle and its
  // font.
  struct Line {
    QString text;
    QRectF rect;
    double advance;
    QFont font;
  };
  std::vector<Line> Layout() const {
    std::vector<Line> out;
    const QFont font = Font();
    const QString text = WithLineFeeds(l_->Text);
    const double w = width();
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    if (l_->Multiline && l_->LineHeight > 0) {
      // A column of rows: one line per row, each fitted to the width.
      const double rowHeight = l_->LineHeight.get();
      for (qsizetype k = 0; k < paragraphs.size(); ++k) {
        // Each row is fitted on its own, so one long row does not shrink its neighbours.
        const QFont f = ShrunkToFit(font, paragraphs[k], w);
        out.push_back(Line{paragraphs[k], QRectF(0, rowHeight * double(k), w, rowHeight),
                           QFontMetricsF(f).horizontalAdvance(paragraphs[k]), f});
      }
      return out;
    }
    double y = 0;
    for (const QString& para : paragraphs) {
      QTextLayout layout(para, font);
      QTextOption opt;
      opt.setWrapMode(l_->Multiline ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
      layout.setTextOption(opt);
      layout.beginLayout();
      for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        // The lower bound of 1 keeps the wrapping width positive while the widget has no width.
        if (l_->Multiline) line.setLineWidth(std::max(1.0, w));
        line.setPosition(QPointF(0, y));
        // textStart counts from the start of this paragraph, so the piece is cut from para, while
        // y runs on across paragraphs.
        out.push_back(Line{para.mid(line.textStart(), line.textLength()), line.rect(), line.naturalTextWidth(), font});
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
    QColor color = l_->TextColor.get().ToQColor();
    // Scales the colour's own alpha: 0.5 becomes 0.225 when disabled.
    if (!isEnabled()) color.setAlphaF(color.alphaF() * 0.45);
    p.setPen(color);
    const bool rows = l_->Multiline && l_->LineHeight > 0;
    for (const Line& line : Layout()) {
      p.setFont(line.font);
      const QFontMetricsF fm(line.font);
      // Measured in the line's own font, since rows may differ. In a label 100 wide, text 60 wide
      // starts at x 20 centred and 40 flush right.
      const double tw = fm.horizontalAdvance(line.text);
      double x = 0;
      switch (l_->TextAlign.get()) {
        case 1: x = (width() - tw) / 2.0; break;
        case 2: x = width() - tw; break;
        default: break;
      }
      // A row centres its line; otherwise lines follow the font's spacing.
      const double top = rows ? line.rect.top() + (line.rect.height() - fm.height()) / 2.0 : line.rect.top();
      // drawText takes the baseline, hence the added ascent. With LineHeight 20 and a font 14
      // high, row 2 has its top at 40 + 3 = 43.
      p.drawText(QPointF(x, top + fm.ascent()), line.text);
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

QFont Label::ShownLineFont(int line) const {
  if (!view_) return QFont();
  const auto lines = view_->Layout();
  // An index outside the laid-out lines, negative ones included, gets the label's general font.
  return line >= 0 && size_t(line) < lines.size() ? lines[size_t(line)].font : view_->Font();
}

QStringList Label::ShownLines() const {
  QStringList out;
  if (!view_) return out;
  for (const auto& line : view_->Layout()) out << line.text;
  return out;
}

}  // namespace fw
