#include "framework/Canvas.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include "framework/Guard.h"
#include "framework/KeyText.h"
#include "framework/Window.h"

namespace fw {

namespace {
int g_contextualDepth = 0;
bool g_contextual = false;

// Marks the dispatch of a contextual press for IsContextualClick().
class ContextualScope {
 public:
  explicit ContextualScope(bool contextual) : saved_(g_contextual) {
    g_contextual = contextual;
    ++g_contextualDepth;
  }
  ~ContextualScope() {
    g_contextual = saved_;
    --g_contextualDepth;
  }

 private:
  bool saved_;
};
}  // namespace

bool IsContextualClick() { return g_contextualDepth > 0 && g_contextual; }

class Canvas::View : public QWidget {
 public:
  explicit View(Canvas* c) : c_(c) {
    setAttribute(Qt::WA_NoSystemBackground, true);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const PictureRef& b = c_->Backdrop.get();
    if (b) p.drawImage(0, 0, b->Shown());
    {
      fw::Graphics g(&p, width(), height());
      Dispatch(c_->HandlerNameFor(c_->OnPaint.HandlerName(), "Paint"), [&] { c_->Event_Paint(g); });
    }
    if (c_->overlayUsed_ && c_->overlay_) p.drawImage(0, 0, *c_->overlay_);
    if (c_->UseFocusRing && hasFocus()) {
      QPen pen(palette().color(QPalette::Highlight));
      pen.setWidth(2);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
  }

  void Press(QMouseEvent* e, bool doubleClick) {
    const QPoint pt = e->position().toPoint();
    const bool contextual = IsContextualPress(*e);
    if (e->button() != Qt::LeftButton && !contextual) {
      e->ignore();
      return;
    }
    e->accept();
    if (contextual) {
      // The contextual click opens the menu and nothing else: no MouseDown,
      // no drag, and no part in a double-click. While a taken press is
      // still held (a note being dragged) it does nothing at all, so that
      // the drag ends with its own release.
      afterContextual_ = true;
      if (claimed_ && e->buttons().testFlag(claimedButton_)) return;
      if (c_->AcceptFocus && focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
      ContextualScope scope(true);
      if (!c_->IsClosed()) c_->RunContextualMenu(pt.x(), pt.y());
      return;
    }
    // A press right after a contextual click is a first press again.
    const bool followsContextual = afterContextual_;
    afterContextual_ = false;
    if (c_->AcceptFocus && focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
    QPointer<View> self(this);
    const bool taken = Dispatch(c_->HandlerNameFor(c_->OnMouseDown.HandlerName(), "MouseDown"),
                                [&] { return c_->Event_MouseDown(pt.x(), pt.y()); }, false);
    if (!self) return;
    claimed_ = taken;
    claimedButton_ = e->button();
    if (doubleClick && !followsContextual && !c_->IsClosed())
      Dispatch(c_->HandlerNameFor(c_->OnDoubleClick.HandlerName(), "DoubleClick"),
               [&] { c_->Event_DoubleClick(pt.x(), pt.y()); });
  }

  void mousePressEvent(QMouseEvent* e) override { Press(e, false); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { Press(e, true); }

  void mouseMoveEvent(QMouseEvent* e) override {
    const QPoint pt = e->position().toPoint();
    if (e->buttons() & (Qt::LeftButton | Qt::RightButton)) {
      if (claimed_)
        Dispatch(c_->HandlerNameFor(c_->OnMouseDrag.HandlerName(), "MouseDrag"),
                 [&] { c_->Event_MouseDrag(pt.x(), pt.y()); });
    } else {
      c_->DispatchMove(pt.x(), pt.y());
    }
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    if (!claimed_ || e->button() != claimedButton_) return;
    claimed_ = false;
    const QPoint pt = e->position().toPoint();
    Dispatch(c_->HandlerNameFor(c_->OnMouseUp.HandlerName(), "MouseUp"),
             [&] { c_->Event_MouseUp(pt.x(), pt.y()); });
  }

  void contextMenuEvent(QContextMenuEvent* e) override {
    // A secondary-button press has been handled at the press; the menu key
    // opens the menu at the pointer (or the middle, from the keyboard).
    e->accept();
    if (e->reason() == QContextMenuEvent::Mouse) return;
    c_->RunContextualMenu(e->pos().x(), e->pos().y());
  }

  bool event(QEvent* e) override {
    // Qt asks every widget it shows to paint on the next pass (UpdateLater);
    // a canvas that cannot be seen then has nothing to paint (UpdateView).
    // One that can is marked on the widget below it (MarkForPaint).
    if (e->type() == QEvent::UpdateLater) {
      if (c_->CanBeSeen()) c_->MarkForPaint(rect());
      return true;
    }
    if (e->type() == QEvent::KeyPress && c_->AcceptTabs) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
        keyPressEvent(k);
        return true;
      }
    }
    return QWidget::event(e);
  }

  void keyPressEvent(QKeyEvent* e) override {
    const QString key = KeyText(e);
    const bool handled = !key.isEmpty() &&
        Dispatch(c_->HandlerNameFor(c_->OnKeyDown.HandlerName(), "KeyDown"),
                 [&] { return c_->Event_KeyDown(key); }, false);
    if (handled) e->accept();
    else e->ignore();
  }

  void keyReleaseEvent(QKeyEvent* e) override {
    const QString key = KeyText(e);
    const bool handled = !key.isEmpty() &&
        Dispatch(c_->HandlerNameFor(c_->OnKeyUp.HandlerName(), "KeyUp"),
                 [&] { return c_->Event_KeyUp(key); }, false);
    if (handled) e->accept();
    else e->ignore();
  }

  void focusInEvent(QFocusEvent* e) override {
    QWidget::focusInEvent(e);
    if (c_->UseFocusRing) update();
    Dispatch(c_->HandlerNameFor(c_->OnGotFocus.HandlerName(), "GotFocus"), [&] { c_->OnGotFocus(c_); });
  }

  void focusOutEvent(QFocusEvent* e) override {
    QWidget::focusOutEvent(e);
    if (c_->UseFocusRing) update();
    Dispatch(c_->HandlerNameFor(c_->OnLostFocus.HandlerName(), "LostFocus"), [&] { c_->OnLostFocus(c_); });
  }

 private:
  Canvas* c_;
  bool claimed_ = false;
  Qt::MouseButton claimedButton_ = Qt::NoButton;
  bool afterContextual_ = false;
};

Canvas::Canvas() {
  view_ = new View(this);
  SetWidget(view_);
}

Canvas::~Canvas() = default;

void Canvas::ApplyFocusPolicy() {
  if (view_) view_->setFocusPolicy(AcceptFocus ? Qt::StrongFocus : Qt::NoFocus);
}

// A canvas that its containers clip away wholly (a note scrolled off the
// score) shows nothing, so it is neither repainted nor marked for the next
// paint: Qt paints it when it comes into view, as its clip changes. Each
// widget that is marked or repainted costs Qt a walk over all its sibling
// widgets at the next paint, which on a score of thousands of notes would
// make a change to every note cost the square of their number.
bool Canvas::CanBeSeen() const { return view_ && !VisibleRect().isEmpty(); }

void Canvas::UpdateView() {
  if (CanBeSeen()) view_->update();
}

void Canvas::BackdropChanged() {
  ClearOverlay();
  UpdateView();
}

void Canvas::EnsureOverlay() {
  const int w = std::max(1, Width.get());
  const int h = std::max(1, Height.get());
  if (!overlay_ || overlay_->width() != w || overlay_->height() != h) {
    // A drawing context handed out earlier keeps the old image alive and
    // draws into it unseen.
    overlay_ = std::make_shared<QImage>(w, h, QImage::Format_ARGB32_Premultiplied);
    overlay_->fill(Qt::transparent);
  }
}

void Canvas::ClearOverlay() {
  if (overlay_ && overlayUsed_) overlay_->fill(Qt::transparent);
  overlayUsed_ = false;
}

const QImage& Canvas::Overlay() const {
  static const QImage empty;
  return overlay_ ? *overlay_ : empty;
}

fw::Graphics Canvas::Graphics() {
  EnsureOverlay();
  std::shared_ptr<QImage> image = overlay_;
  QPointer<View> view(view_);
  QPointer<Canvas> self(this);
  return fw::Graphics(image.get(), [image, view, self] {
    if (!self || self->overlay_ != image) return;
    self->overlayUsed_ = true;
    if (view) view->update();
  });
}

// The controls inside the canvas move with their widgets' updates held
// (and those of the body they lie on): each move would otherwise mark its
// old and its new place for repainting, and with a thousand notes on the
// score those marks cost more than anything else. A control inside the
// canvas is seen only within the canvas's area, so the one repaint of that
// area at the end covers every place they left and took.
void Canvas::Scroll(int dx, int dy) {
  if (window_) {
    std::vector<RectControl*> inside;
    for (int i = 0; i < window_->ControlCount(); ++i) {
      auto* rc = dynamic_cast<RectControl*>(window_->ControlAt(i));
      if (!rc || rc == this) continue;
      for (RectControl* p = rc->Container(); p; p = p->Container()) {
        if (p == this) {
          inside.push_back(rc);
          break;
        }
        if (p == rc) break;
      }
    }
    const RepaintsHeld body(view_ ? view_->parentWidget() : nullptr);
    for (RectControl* rc : inside) {
      const RepaintsHeld moved(*rc);
      rc->MoveBy(dx, dy);
    }
  }
  if (overlay_ && overlayUsed_) {
    QImage moved(overlay_->size(), overlay_->format());
    moved.fill(Qt::transparent);
    {
      QPainter p(&moved);
      p.drawImage(dx, dy, *overlay_);
    }
    *overlay_ = moved;
  }
  UpdateView();
}

void Canvas::Refresh(bool) {
  ClearOverlay();
  if (!CanBeSeen()) return;
  if (BulkChange::Active()) MarkForPaint(view_->rect());
  else view_->repaint();
}

void Canvas::Invalidate(bool) {
  ClearOverlay();
  UpdateView();
}

void Canvas::RunContextualMenu(int x, int y) {
  auto base = MakeShared<MenuItem>();
  QPointer<Canvas> self(this);
  const bool show = Dispatch(HandlerNameFor(OnConstructContextualMenu.HandlerName(), "ConstructContextualMenu"),
                             [&] { return Event_ConstructContextualMenu(base, x, y); }, false);
  if (!show || !self || !view_) return;
  const QPoint global = view_->mapToGlobal(QPoint(x, y));
  Shared<MenuItem> hit = Dispatch(HandlerNameFor(OnContextualMenuAction.HandlerName(), "ContextualMenu"),
                                  [&] { return PopupMenu(base, global); }, Shared<MenuItem>());
  if (!hit || !self) return;
  Dispatch(HandlerNameFor(OnContextualMenuAction.HandlerName(), "ContextualMenuAction"),
           [&] { return Event_ContextualMenuAction(hit); }, false);
}

}  // namespace fw
