/*
 * Ties each control to its Qt widget and works out where the widget lies, which part of it shows
 * and when it is painted. The widgets are siblings on the window's body, whatever container a
 * control names, so Qt neither clips nor hides them with that container; the container chain is
 * followed here instead. A new parent goes through ResolveParent and a new position through
 * UpdateGeometry, and both renew the mask of the control and then of those inside it. A global
 * count of bulk changes turns immediate repaints into marks for the next paint.
 */
#include "framework/Control.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QRegion>
#include <cstdio>

#include "framework/Application.h"
#include "framework/Guard.h"
#include "framework/Window.h"

namespace fw {

bool IsContextualPress(const QMouseEvent& e) {
  if (e.button() == Qt::RightButton) return true;
  return e.button() == Qt::LeftButton && e.modifiers().testFlag(Qt::ControlModifier);
}

Control::Control() = default;
Control::~Control() = default;

QString Control::DisplayName() const {
  if (Index.get() == kNoIndex) return Name.get();
  return QStringLiteral("%1(%2)").arg(Name.get()).arg(Index.get());
}

void Control::AttachToWindow(Window* w) { window_ = w; }

void Control::Close() {
  if (closed_) return;
  // Set before RemoveControl, so that a Close reached again from there returns at once. Deletion
  // waits for the event loop, which lets a handler of this control finish first.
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
    // False lets the widget handle the event as well.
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
  // The remembered clip belongs to the previous widget; without this ApplyClip could find nothing
  // changed and leave the new one unmasked.
  clipKnown_ = false;
  w->hide();
  w->setMouseTracking(true);
  filter_ = new EnterExitFilter(this);
  w->installEventFilter(filter_);
  if (window_) AttachToWindow(window_);
  UpdateGeometry();
  UpdateEnabled();
  IdentityChanged();
}

void RectControl::AttachToWindow(Window* w) {
  Control::AttachToWindow(w);
  if (widget_ && w && widget_->parentWidget() != w->Body()) {
    widget_->setParent(w->Body());
    widget_->hide();
  }
  ResolveParent();
  UpdateGeometry();
  IdentityChanged();
}

void RectControl::ResolveParent() {
  // Cleared first, so that an empty or refused reference leaves the control lying directly in the
  // window. If A lies in B and B now names A, the walk goes from A to B, meets this control and
  // drops the reference.
  container_ = nullptr;
  if (window_ && !InitialParent.get().isEmpty()) {
    RectControl* c = window_->ContainerByReference(InitialParent);
    // A control never lies inside itself, directly or through its own
    // containers: such a reference names no container.
    for (RectControl* p = c; p; p = p->container_) {
      if (p == this) {
        c = nullptr;
        break;
      }
    }
    container_ = c;
    if (container_) container_->holdsControls_ = true;
  }
  ApplyClip();
  ApplyClipInside();
  VisibilityChanged();
}

// The part seen, in the control's own coordinates. Left and Top of control and containers all
// count from the same origin, so the rectangles intersect directly: a control at Left 90, 40 wide,
// in a container spanning 0 to 99 keeps 90 to 99, returned as x 0, width 10.
QRect RectControl::VisibleRect() const {
  QRect r(Left, Top, std::max(0, Width.get()), std::max(0, Height.get()));
  for (const RectControl* c = container_; c && !r.isEmpty(); c = c->container_)
    r &= QRect(c->Left, c->Top, std::max(0, c->Width.get()), std::max(0, c->Height.get()));
  if (r.isEmpty()) return QRect();
  return r.translated(-Left.get(), -Top.get());
}

void RectControl::ApplyClip() {
  if (!widget_) return;
  const QRect whole(0, 0, std::max(0, Width.get()), std::max(0, Height.get()));
  const QRect seen = VisibleRect();
  // The mask changes only when the part seen does (a note scrolled along
  // far outside its canvas keeps the mask it has).
  if (clipKnown_ && seen == clipSeen_ && whole == clipWhole_) return;
  clipKnown_ = true;
  clipSeen_ = seen;
  clipWhole_ = whole;
  if (seen == whole || whole.isEmpty()) {
    widget_->clearMask();
  } else if (seen.isEmpty()) {
    // An empty region would mean "no mask": a pixel beside the widget
    // leaves nothing of it to draw or to hit, while it stays shown (a note
    // dragged out of its canvas keeps the drag).
    widget_->setMask(QRegion(-1, -1, 1, 1));
  } else {
    widget_->setMask(QRegion(seen));
  }
}

void RectControl::ApplyClipInside() {
  // The flag spares controls that never held others the scan of the whole window. Each pass takes
  // direct children only; deeper ones are reached by the recursion.
  if (!holdsControls_ || !window_) return;
  for (int i = 0; i < window_->ControlCount(); ++i) {
    auto* rc = dynamic_cast<RectControl*>(window_->ControlAt(i));
    if (rc && rc->container_ == this) {
      rc->ApplyClip();
      rc->ApplyClipInside();
    }
  }
}

void RectControl::IdentityChanged() {
  if (widget_) widget_->setObjectName(DisplayName());
  RefreshAccessibleName();
}

QString RectControl::AccessibleName() const {
  QString name = ShownText();
  if (name.isEmpty()) name = HelpTag.get();
  if (name.isEmpty()) name = DisplayName();
  return name;
}

void RectControl::RefreshAccessibleName() {
  if (!widget_) return;
  const QString name = AccessibleName();
  // Qt tells accessibility tools of the change.
  if (widget_->accessibleName() != name) widget_->setAccessibleName(name);
}

void RectControl::HelpTagChanged() {
  if (widget_) widget_->setToolTip(HelpTag);
  RefreshAccessibleName();
}

bool RectControl::OnCurrentPage() const {
  // Page number 0 puts a control on every page of its container.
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
  // Visibility is asked relative to the parent, so the answer holds even while the window itself
  // is hidden, and setVisible runs only on a real change.
  if (widget_->isVisibleTo(widget_->parentWidget()) != shown) widget_->setVisible(shown);
}

void RectControl::VisibilityChanged() {
  if (window_) window_->UpdateShownOf(this);
}

void RectControl::UpdateGeometry() {
  if (widget_) widget_->setGeometry(Left, Top, std::max(0, Width.get()), std::max(0, Height.get()));
  ApplyClip();
  ApplyClipInside();
}

void RectControl::UpdateEnabled() {
  if (widget_) widget_->setEnabled(Enabled);
}

// Both coordinates change before the widget moves, once.
void RectControl::MoveBy(int dx, int dy) {
  // Controls inside this one are clipped anew but not moved along, which is why Canvas::Scroll
  // gathers nested controls too and moves each.
  Left.setQuietly(Left + dx);
  Top.setQuietly(Top + dy);
  UpdateGeometry();
}

// A widget whose updates are already off is not taken, so an inner hold cannot end an outer one.
// Setting the attribute directly avoids the repaint that setUpdatesEnabled(true) causes; whoever
// holds repaints must ask for the final update, as Canvas::Scroll does.
RepaintsHeld::RepaintsHeld(QWidget* w) : w_(w && !w->testAttribute(Qt::WA_UpdatesDisabled) ? w : nullptr) {
  if (w_) w_->setAttribute(Qt::WA_UpdatesDisabled, true);
}

RepaintsHeld::~RepaintsHeld() {
  if (w_) w_->setAttribute(Qt::WA_UpdatesDisabled, false);
}

namespace {

int g_bulkChanges = 0;

// Platforms without a window system (offscreen) keep the pointer's place
// but cannot grab it, and say so on every grab: that line is not news.
QtMessageHandler g_previousHandler = nullptr;
void QuietAboutGrabs(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text == QLatin1String("This plugin does not support grabbing the mouse")) return;
  if (g_previousHandler) g_previousHandler(type, context, text);
  else std::fprintf(stderr, "%s\n", qPrintable(text));
}

template <class F>
void Grabbing(F&& grab) {
  if (!HeadlessPlatform()) {
    grab();
    return;
  }
  // The filter stands only for the duration of the grab; other messages pass on to the handler it
  // displaced.
  g_previousHandler = qInstallMessageHandler(QuietAboutGrabs);
  grab();
  qInstallMessageHandler(g_previousHandler);
}

}  // namespace

BulkChange::BulkChange(QWidget* window) {
  ++g_bulkChanges;
  // Qt's walk is costly only while the pointer is over the window.
  if (window && window->isVisible() && !QWidget::mouseGrabber() &&
      window->rect().contains(window->mapFromGlobal(QCursor::pos()))) {
    Grabbing([window] { window->grabMouse(); });
    // Remembered only if the grab took effect, so the destructor releases nothing it does not
    // hold.
    if (QWidget::mouseGrabber() == window) grabbed_ = window;
  }
}

BulkChange::~BulkChange() {
  --g_bulkChanges;
  if (grabbed_ && QWidget::mouseGrabber() == grabbed_.data()) Grabbing([this] { grabbed_->releaseMouse(); });
}

bool BulkChange::Active() { return g_bulkChanges > 0; }

void RectControl::MarkForPaint(const QRect& area) {
  if (!widget_ || !widget_->isVisible()) return;
  // Marks the parent, in its coordinates and cut to the widget. For a widget at (30, 40) sized 100
  // by 50, the area (90, 0, 20, 10) becomes (120, 40, 20, 10) and is cut to a width of 10.
  if (QWidget* below = widget_->parentWidget()) below->update(area.translated(widget_->pos()) & widget_->geometry());
  else widget_->update(area);
}

void RectControl::Refresh(bool) {
  if (!widget_) return;
  // During a bulk change an immediate repaint for each control would paint again and again, so the
  // area is only marked.
  if (BulkChange::Active()) MarkForPaint(widget_->rect());
  else widget_->repaint();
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

// The bound handler's name, or one made from the control: "Note" with index 3 gives
// "Note(3).MouseEnter".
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
