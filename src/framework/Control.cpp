#include "framework/Control.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QRegion>
#include <algorithm>

#include "framework/Canvas.h"
#include "framework/Guard.h"
#include "framework/Window.h"

namespace fw {

Control::Control() = default;
Control::~Control() = default;

QString Control::DisplayName() const {
  if (Index.get() == kNoIndex) return Name.get();
  return QStringLiteral("%1(%2)").arg(Name.get()).arg(Index.get());
}

void Control::AttachToWindow(Window* w) { window_ = w; }

void Control::Close() {
  if (closed_) return;
  closed_ = true;
  if (window_) window_->RemoveControl(this);
  deleteLater();
}

// Mouse entry and exit of a control's widget.
class RectControl::EnterExitFilter : public QObject {
 public:
  explicit EnterExitFilter(RectControl* c) : QObject(c), c_(c) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Enter: c_->DispatchEnter(); break;
      case QEvent::Leave: c_->DispatchExit(); break;
      default: break;
    }
    return false;
  }

 private:
  RectControl* c_;
};

RectControl::RectControl() = default;

RectControl::~RectControl() {
  if (widget_) delete widget_.data();
}

void RectControl::SetWidget(QWidget* w) {
  widget_ = w;
  w->hide();
  w->setMouseTracking(true);
  filter_ = new EnterExitFilter(this);
  w->installEventFilter(filter_);
  if (window_) AttachToWindow(window_);
  UpdateGeometry();
  UpdateEnabled();
}

void RectControl::AttachToWindow(Window* w) {
  Control::AttachToWindow(w);
  if (widget_ && w && widget_->parentWidget() != w->Body()) {
    widget_->setParent(w->Body());
    widget_->hide();
  }
  ResolveParent();
  UpdateGeometry();
}

namespace {

// A control inside a canvas shows only the part of it that lies within the
// canvas, as a view is clipped by the view that holds it; a control wholly
// outside shows nothing (and takes no clicks). Group boxes and page panels
// hold their controls without clipping.
void ClipToContainer(QWidget* w, const QRect& mine, const RectControl* container) {
  if (!w || !dynamic_cast<const Canvas*>(container)) return;
  const QRect box(container->Left, container->Top, std::max(0, container->Width.get()),
                  std::max(0, container->Height.get()));
  if (box.contains(mine)) {
    if (!w->mask().isEmpty()) w->clearMask();
    return;
  }
  const QRect inside = box.intersected(mine).translated(-mine.topLeft());
  // An empty region would mean no mask at all: a region beside the widget
  // hides the whole of it.
  w->setMask(inside.isEmpty() ? QRegion(-1, -1, 1, 1) : QRegion(inside));
}

}  // namespace

void RectControl::ResolveParent() {
  container_ = nullptr;
  if (window_ && !InitialParent.get().isEmpty()) container_ = window_->ContainerByReference(InitialParent);
  ClipToContainer(widget_, QRect(Left, Top, std::max(0, Width.get()), std::max(0, Height.get())), container_);
  VisibilityChanged();
}

bool RectControl::OnCurrentPage() const {
  if (TabPanelIndex.get() == 0 || !container_) return true;
  return container_->ShownPageNumber() == TabPanelIndex.get();
}

bool RectControl::IsShown() const {
  if (closed_ || !Visible.get()) return false;
  if (!OnCurrentPage()) return false;
  if (container_ && !container_->IsShown()) return false;
  return true;
}

void RectControl::ApplyShown() {
  if (!widget_) return;
  const bool shown = IsShown();
  if (widget_->isVisibleTo(widget_->parentWidget()) != shown) widget_->setVisible(shown);
}

void RectControl::VisibilityChanged() {
  if (window_) window_->UpdateShown();
}

void RectControl::UpdateGeometry() {
  if (!widget_) return;
  const QRect mine(Left, Top, std::max(0, Width.get()), std::max(0, Height.get()));
  widget_->setGeometry(mine);
  ClipToContainer(widget_, mine, container_);
}

void RectControl::UpdateEnabled() {
  if (widget_) widget_->setEnabled(Enabled);
}

void RectControl::MoveBy(int dx, int dy) {
  Left.set(Left + dx);
  Top.set(Top + dy);
}

void RectControl::Refresh(bool) {
  if (widget_) widget_->repaint();
}

void RectControl::Invalidate(bool) {
  if (widget_) widget_->update();
}

void RectControl::SetFocus() {
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

int RectControl::MouseX() const {
  return widget_ ? widget_->mapFromGlobal(QCursor::pos()).x() : 0;
}
int RectControl::MouseY() const {
  return widget_ ? widget_->mapFromGlobal(QCursor::pos()).y() : 0;
}

QString RectControl::HandlerNameFor(const QString& bound, const char* event) const {
  if (!bound.isEmpty()) return bound;
  return DisplayName() + QLatin1Char('.') + QLatin1String(event);
}

void RectControl::DispatchEnter() {
  Dispatch(HandlerNameFor(OnMouseEnter.HandlerName(), "MouseEnter"), [this] { Event_MouseEnter(); });
}
void RectControl::DispatchExit() {
  Dispatch(HandlerNameFor(OnMouseExit.HandlerName(), "MouseExit"), [this] { Event_MouseExit(); });
}
void RectControl::DispatchMove(int x, int y) {
  Dispatch(HandlerNameFor(OnMouseMove.HandlerName(), "MouseMove"), [this, x, y] { Event_MouseMove(x, y); });
}

}  // namespace fw
