/*
 * Stateless helpers that translate between the framework's values and what Qt's text widgets
 * expect.
 */
#include "framework/TextControls.h"

#include <QPalette>

namespace fw::textcontrols {

QString WithLineFeeds(QString text) {
  // CR LF has to go first; replacing single CRs before it would turn each pair into two line
  // breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

bool KeepsKey(const QKeyEvent* e) {
  if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)) return false;
  return e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab;
}

Qt::Alignment HorizontalAlignment(int32_t code) {
  if (code == 2) return Qt::AlignHCenter;
  if (code == 3) return Qt::AlignRight;
  return Qt::AlignLeft;
}

void SetTextColours(QWidget* widget, Color text, Color back) {
  // Works on a copy of the palette, so the widget's other colours stay.
  QPalette p = widget->palette();
  p.setColor(QPalette::Text, text.ToQColor());
  p.setColor(QPalette::Base, back.ToQColor());
  widget->setPalette(p);
}

}  // namespace fw::textcontrols
