/*
 * Updates what the window shows before raising Change, so handlers meet the new page; without a
 * window only Change follows.
 */
#include "framework/PagePanel.h"

#include <QWidget>

#include "framework/Window.h"

namespace fw {

PagePanel::PagePanel() {
  auto* w = new QWidget;
  w->setAttribute(Qt::WA_NoSystemBackground, true);
  SetWidget(w);
}

PagePanel::~PagePanel() = default;

void PagePanel::ValueChanged(int32_t previous) {
  if (previous == Value.get()) return;
  if (window_) window_->UpdateShown();
  Event_Change();
}

}  // namespace fw
