/*
 * Keeps the Value property and a Qt slider widget in step in both directions. Assignments of Value
 * or its limits are clamped, sent to the widget by PushToWidget and reported directly; a move by
 * the user returns through the widget's valueChanged signal to WidgetValueChanged and is reported
 * through the dispatch guard. The pushing_ flag keeps the first path from setting off the second.
 * Until the window is built nothing is clamped; WindowBuilt does that once. An event filter offers
 * left presses to the handlers before the widget sees them.
 */
#include "framework/Slider.h"

#include <QMouseEvent>
#include <QSlider>
#include <algorithm>

#include "framework/Guard.h"
#include "framework/Window.h"

namespace fw {

// The mouse events of a slider or scroll bar: a claimed press keeps the
// widget from seeing the press, the drag and the release.
class RangeControl::MouseRouter : public QObject {
 public:
  explicit MouseRouter(RangeControl* c) : QObject(c), c_(c) {}

  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      // Qt sends the second press of a double click as this type in place of a plain press;
      // without the case it would reach the widget unoffered.
      case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() != Qt::LeftButton) return false;
        const QPoint p = me->position().toPoint();
        QPointer<RangeControl> keep(c_);
        claimed_ = Dispatch(c_->HandlerNameFor(c_->OnMouseDown.HandlerName(), "MouseDown"),
                            [&] { return keep ? c_->Event_MouseDown(p.x(), p.y()) : true; }, false);
        return claimed_;
      }
      case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(e);
        const QPoint p = me->position().toPoint();
        if (me->buttons() & Qt::LeftButton) {
          // The widget took this press itself and needs the moves to drag its thumb.
          if (!claimed_) return false;
          Dispatch(c_->HandlerNameFor(c_->OnMouseDrag.HandlerName(), "MouseDrag"),
                   [&] { c_->Event_MouseDrag(p.x(), p.y()); });
          return true;
        }
        c_->DispatchMove(p.x(), p.y());
        return false;
      }
      case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() != Qt::LeftButton || !claimed_) return false;
        claimed_ = false;
        const QPoint p = me->position().toPoint();
        Dispatch(c_->HandlerNameFor(c_->OnMouseUp.HandlerName(), "MouseUp"),
                 [&] { c_->Event_MouseUp(p.x(), p.y()); });
        return true;
      }
      default:
        break;
    }
    return QObject::eventFilter(o, e);
  }

 private:
  RangeControl* c_;
  bool claimed_ = false;
};

RangeControl::RangeControl() = default;
RangeControl::~RangeControl() {
  // The widget is gone where the window went first.
  if (!slider_ || !Widget()) return;
  // The widget is deleted here, before the base class is torn down, and must not call back into
  // the control while it goes.
  QObject::disconnect(slider_, nullptr, this, nullptr);
  slider_->removeEventFilter(router_);
  delete slider_;
}

void RangeControl::SetSliderWidget(QAbstractSlider* s) {
  slider_ = s;
  router_ = new MouseRouter(this);
  s->installEventFilter(router_);
  QObject::connect(s, &QAbstractSlider::valueChanged, this, [this](int v) { WidgetValueChanged(v); });
  SetWidget(s);
  PushToWidget();
}

bool RangeControl::InDesign() const { return window_ && !window_->IsBuilt(); }

// A Maximum below Minimum counts as equal to it, since std::clamp requires lo <= hi: with Minimum
// 10 and Maximum 5 every value becomes 10.
int32_t RangeControl::Clamped(int32_t v) const {
  const int32_t lo = Minimum.get();
  const int32_t hi = std::max(Minimum.get(), Maximum.get());
  return std::clamp(v, lo, hi);
}

void RangeControl::ValueAssigned(int32_t previous) {
  if (!InDesign()) {
    const int32_t c = Clamped(Value.get());
    if (c != Value.get()) Value.setQuietly(c);
  }
  PushToWidget();
  // Compared after clamping: with Value at a Maximum of 100, assigning 150 ends at 100 again and
  // raises nothing.
  if (Value.get() != previous) Event_ValueChanged();
}

void RangeControl::RangeAssigned() {
  if (InDesign()) {
    PushToWidget();
    return;
  }
  const int32_t before = Value.get();
  const int32_t c = Clamped(before);
  // Lowering Maximum from 100 to 50 with Value at 80 stores 50 quietly; the event waits until the
  // widget shows it too.
  if (c != before) Value.setQuietly(c);
  PushToWidget();
  if (c != before) Event_ValueChanged();
}

void RangeControl::WindowBuilt() {
  const int32_t c = Clamped(Value.get());
  if (c != Value.get()) Value.setQuietly(c);
  PushToWidget();
}

void RangeControl::PushToWidget() {
  if (!slider_ || pushing_) return;
  // setRange can move the widget's old value and emit valueChanged before setValue runs. Without
  // the flag that interim number would be taken for a user's move and overwrite Value.
  pushing_ = true;
  slider_->setRange(Minimum.get(), std::max(Minimum.get(), Maximum.get()));
  slider_->setSingleStep(std::max(1, LineStep.get()));
  slider_->setPageStep(std::max(1, PageStep.get()));
  slider_->setTracking(LiveScroll.get());
  slider_->setValue(Value.get());
  pushing_ = false;
  RefreshAccessibleName();
}

void RangeControl::WidgetValueChanged(int v) {
  if (pushing_ || closed_) return;
  if (v == Value.get()) return;
  // Quiet, because the widget already holds this value and ValueAssigned would raise the event
  // outside the guard.
  Value.setQuietly(v);
  RefreshAccessibleName();
  QPointer<RangeControl> keep(this);
  Dispatch(HandlerNameFor(OnValueChanged.HandlerName(), "ValueChanged"),
           [&] { if (keep) Event_ValueChanged(); });
}

void RangeControl::UpdateGeometry() {
  // Chosen from the current size at every geometry update; a square control is horizontal.
  if (slider_)
    slider_->setOrientation(Width.get() >= Height.get() ? Qt::Horizontal : Qt::Vertical);
  RectControl::UpdateGeometry();
}

Slider::Slider() {
  auto* s = new QSlider(Qt::Horizontal);
  s->setFocusPolicy(Qt::TabFocus);  // a click leaves the focus where it was
  SetSliderWidget(s);
  ApplyTicks();
}

Slider::~Slider() = default;

void Slider::ApplyTicks() {
  // The cast relies on the constructor having handed over a QSlider.
  auto* s = static_cast<QSlider*>(SliderWidget());
  if (!s) return;
  switch (TickStyle.get()) {
    case 1: s->setTickPosition(QSlider::TicksAbove); break;
    case 2: s->setTickPosition(QSlider::TicksBelow); break;
    case 3: s->setTickPosition(QSlider::TicksBothSides); break;
    default: s->setTickPosition(QSlider::NoTicks); break;
  }
}

}  // namespace fw
