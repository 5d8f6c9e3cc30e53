/*
 * Sets up RangeControl with a QScrollBar, turning LiveScroll off before SetSliderWidget first
 * pushes the properties to the widget.
 */
#include "framework/ScrollBar.h"

#include <QScrollBar>

namespace fw {

ScrollBar::ScrollBar() {
  LiveScroll.setQuietly(false);
  SetSliderWidget(new QScrollBar(Qt::Horizontal));
  ApplyFocus();
}

ScrollBar::~ScrollBar() = default;

void ScrollBar::ApplyFocus() {
  if (auto* w = SliderWidget()) w->setFocusPolicy(AcceptFocus.get() ? Qt::StrongFocus : Qt::NoFocus);
}

}  // namespace fw
