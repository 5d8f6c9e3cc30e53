/*
 * Puts a Qt push button behind the control and brings a click and an unclaimed Return, Enter or
 * Escape to the same Push, which raises Action through the dispatch guard. Clicks come from the
 * view's clicked signal, keys from an event filter on the window, which AttachToWindow moves along
 * when the control changes windows.
 */
#include "framework/PushButton.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "framework/Graphics.h"
#include "framework/Guard.h"
#include "framework/Window.h"

namespace fw {

class PushButton::View : public QPushButton {
 public:
  explicit View(PushButton* b) : b_(b) {
    setFocusPolicy(Qt::TabFocus);
    // Qt turns autoDefault on for a button inside a dialog, where the focused one would then take
    // Return in place of the Default button.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { b_->Push(); });
  }

 private:
  PushButton* b_;
};

// Return, Enter and Escape that reach the window unclaimed.
class PushButton::KeyFilter : public QObject {
 public:
  explicit KeyFilter(PushButton* b) : QObject(b), b_(b) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const bool ret = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    const bool esc = k->key() == Qt::Key_Escape;
    if (!((ret && b_->Default) || (esc && b_->Cancel))) return false;
    // Tested at the moment of the key: a hidden or disabled button lets it travel on.
    if (b_->IsClosed() || !b_->IsShown() || !b_->Enabled) return false;
    b_->Push();
    return true;
  }

 private:
  PushButton* b_;
};

PushButton::PushButton() {
  view_ = new View(this);
  SetWidget(view_);
  ApplyLook();
}

PushButton::~PushButton() {
  // Where the window went first its widgets went with it, and there is no
  // window left to take the filter from.
  if (filter_ && window_ && Widget()) window_->removeEventFilter(filter_);
}

void PushButton::AttachToWindow(Window* w) {
  if (filter_ && window_) window_->removeEventFilter(filter_);
  RectControl::AttachToWindow(w);
  // Created once and parented to the control, so Qt deletes it with the control.
  if (!filter_) filter_ = new KeyFilter(this);
  if (w) w->installEventFilter(filter_);
}

void PushButton::ApplyLook() {
  if (!view_) return;
  view_->setText(Caption);
  view_->setFont(TextStyleFont());
  view_->setDefault(Default);
  RefreshAccessibleName();
}

void PushButton::Push() {
  Dispatch(HandlerNameFor(OnAction.HandlerName(), "Action"), [this] { Event_Action(); });
}

}  // namespace fw
