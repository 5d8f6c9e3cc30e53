/*
 * Runs a top-level window: a fixed-size body below the menu bar, the controls on it and the events
 * they raise. Build creates the controls and then opens them; AddControl and RemoveControl look at
 * built_ to tell design-time controls from later ones. A joined control stands in order_, the
 * creation order from which the destructor deletes, and under its name in singles_ or, if it has
 * an index, in sets_. Closing goes through RequestClose, which asks, raises the Close events, sets
 * closed_ and hides the window without deleting it.
 */
#include "framework/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/Application.h"
#include "framework/FileDrop.h"
#include "framework/Files.h"
#include "framework/Guard.h"
#include "framework/KeyText.h"

namespace fw {

namespace {

// The first entry of a member list whose index is not below `index`.
template <class List>
auto LowerBound(List& members, int32_t index) {
  // The list must be sorted by index. With entries 0, 1 and 3, asking for 2 gives the entry of 3,
  // so callers compare the index found before using it.
  return std::lower_bound(members.begin(), members.end(), index,
                          [](const auto& entry, int32_t i) { return entry.first < i; });
}

}  // namespace

Shared<FolderItem> DragItem::Item() const {
  if (!FolderItemAvailable()) return Shared<FolderItem>();
  return FolderItem::FromPath(Path());
}

// The window's body: backdrop, window mouse events and file drops.
class Window::BodyWidget : public FileDropWidget<QWidget> {
 public:
  // Mouse tracking delivers move events while no button is held; without it MouseMove would not be
  // raised.
  explicit BodyWidget(Window* w) : FileDropWidget<QWidget>(w), w_(w) { setMouseTracking(true); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The back colour goes first, then the backdrop, then the Paint handler, so the handler draws
    // on top of both.
    if (w_->HasBackColor) p.fillRect(rect(), w_->BackColor.get().ToQColor());
    const PictureRef& b = w_->Backdrop.get();
    if (b) p.drawImage(0, 0, b->Shown());
    Graphics g(&p, width(), height());
    Dispatch(w_->HandlerPrefix() + QStringLiteral(".Paint"), [&] { w_->Event_Paint(g); });
  }
  void mousePressEvent(QMouseEvent* e) override {
    // A contextual click (right button, or Control with the left one)
    // neither drags the window nor counts as a press on the body.
    if (e->button() != Qt::LeftButton || IsContextualPress(*e)) return;
    const QPoint pt = e->position().toPoint();
    // A press that the handler claims by returning true gets the MouseDrag and MouseUp events; an
    // unclaimed one may drag the window instead. A failing handler counts as not claiming.
    claimed_ = Dispatch(w_->HandlerPrefix() + QStringLiteral(".MouseDown"),
                        [&] { return w_->Event_MouseDown(pt.x(), pt.y()); }, false);
    dragging_ = !claimed_ && w_->movableByBackground_;
    dragOrigin_ = pt;
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    const QPoint pt = e->position().toPoint();
    if (e->buttons() & Qt::LeftButton) {
      // Pressed at (10, 10) and now at (15, 12), the window moves by (5, 2), which puts the
      // pointer back at (10, 10) in the body. That is why dragOrigin_ is not updated during the
      // drag.
      if (dragging_) {
        // The body moves with the window, so the offset from the press is
        // the pointer's movement since the last event.
        w_->move(w_->pos() + (pt - dragOrigin_));
        return;
      }
      if (claimed_)
        Dispatch(w_->HandlerPrefix() + QStringLiteral(".MouseDrag"), [&] { w_->Event_MouseDrag(pt.x(), pt.y()); });
    } else {
      Dispatch(w_->HandlerPrefix() + QStringLiteral(".MouseMove"), [&] { w_->Event_MouseMove(pt.x(), pt.y()); });
    }
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return;
    const QPoint pt = e->position().toPoint();
    if (claimed_)
      Dispatch(w_->HandlerPrefix() + QStringLiteral(".MouseUp"), [&] { w_->Event_MouseUp(pt.x(), pt.y()); });
    claimed_ = false;
    dragging_ = false;
  }
  void enterEvent(QEnterEvent*) override {
    Dispatch(w_->HandlerPrefix() + QStringLiteral(".MouseEnter"), [&] { w_->Event_MouseEnter(); });
  }
  void leaveEvent(QEvent*) override {
    Dispatch(w_->HandlerPrefix() + QStringLiteral(".MouseExit"), [&] { w_->Event_MouseExit(); });
  }
  bool Takes(const QString& path) const override {
    for (const QString& t : w_->dropTypes_)
      if (FileTypeAccepts(t, path)) return true;
    return false;
  }
  void Dropped(DragItem& item) override {
    Dispatch(w_->HandlerPrefix() + QStringLiteral(".DropObject"), [&] { w_->Event_DropObject(item, 0); });
  }

 private:
  Window* w_;
  bool claimed_ = false;
  bool dragging_ = false;
  QPoint dragOrigin_;
};

Window::Window() : QWidget(nullptr) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  qtMenuBar_ = new QMenuBar(this);
  // The menu bar stays inside the window, also on platforms with a global menu bar.
  qtMenuBar_->setNativeMenuBar(false);
  qtMenuBar_->hide();
  layout->setMenuBar(qtMenuBar_);
  body_ = new BodyWidget(this);
  layout->addWidget(body_);
  // The layout holds the window at its size hint, so ApplySize sets only the body, and the menu
  // bar or a toolbar adds its own height.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The window itself can take the focus, so keys arrive in keyPressEvent when no control has it.
  setFocusPolicy(Qt::StrongFocus);
  ApplySize();
}

Window::~Window() {
  // Controls are QObjects without a QObject parent; delete them here.
  auto controls = order_;
  // The lists are emptied before the first delete, so a lookup made while the controls are being
  // destroyed cannot return one that is already gone.
  order_.clear();
  sets_.clear();
  singles_.clear();
  for (Control* c : controls) c->joined_ = false;
  for (Control* c : controls) delete c;
}

QWidget* Window::Body() const { return body_; }

// The prefix names the handler for the dispatch guard: a window titled Main gives Main.Paint, an
// untitled one Window.Paint.
QString Window::HandlerPrefix() const {
  return Title.get().isEmpty() ? QStringLiteral("Window") : Title.get();
}

void Window::Build() {
  // While building_ is set, ApplyVisible does nothing, so the window first appears after all Open
  // handlers have run.
  building_ = true;
  Dispatch(HandlerPrefix() + QStringLiteral(".Layout"), [&] { Layout(); });
  Dispatch(HandlerPrefix() + QStringLiteral(".CreateControls"), [&] { CreateControls(); });
  Dispatch(HandlerPrefix() + QStringLiteral(".AddMenuHandlers"), [&] { AddMenuHandlers(); });
  // From here on AddControl finishes a new control by itself; those created above are finished by
  // the loops below.
  built_ = true;
  for (Control* c : std::vector<Control*>(order_)) c->WindowBuilt();
  UpdateShown();
  // The loop runs over a copy because an Open handler may add controls. Such a control is not in
  // the copy and is opened by AddControl, so it does not get Open twice.
  for (Control* c : std::vector<Control*>(order_)) {
    if (c->IsClosed()) continue;
    QPointer<Control> keep(c);
    Dispatch(c->OnOpen.IsBound() ? c->OnOpen.HandlerName() : c->DisplayName() + QStringLiteral(".Open"),
             [&] { if (keep) c->Event_Open(); });
  }
  Dispatch(HandlerPrefix() + QStringLiteral(".Open"), [&] { Event_Open(); });
  building_ = false;
  ApplyVisible();
}

void Window::AddControl(const QString& name, Control* c) {
  if (!c) throw NilObjectException("AddControl");
  c->Name.setQuietly(name);
  if (c->Index.get() == kNoIndex) {
    singles_[name] = c;
  } else {
    auto& members = sets_[name];
    // The last member has the highest index, so members 0 and 4 give the new one 5, and an empty
    // set gives 0. Before the window is built, the index from the design is kept.
    if (built_) {
      // A member created at run time takes the next free index of its set.
      int32_t next = members.empty() ? 0 : members.back().first + 1;
      c->Index.setQuietly(next);
    }
    const int32_t index = c->Index.get();
    // A control with an index already in use takes over that entry; the earlier one can no longer
    // be found by index but stays in order_ and is still deleted with the window.
    auto it = LowerBound(members, index);
    if (it != members.end() && it->first == index)
      it->second = c;
    else
      members.insert(it, {index, c});
  }
  order_.push_back(c);
  // Set before AttachToWindow, since UpdateShownOf ignores a control that has not joined.
  c->joined_ = true;
  c->AttachToWindow(this);
  if (built_) {
    c->WindowBuilt();
    // Only the new control's own shown state is new: nothing lies inside
    // it yet.
    if (auto* rc = dynamic_cast<RectControl*>(c)) UpdateShownOf(rc);
    QPointer<Control> keep(c);
    Dispatch(c->OnOpen.IsBound() ? c->OnOpen.HandlerName() : c->DisplayName() + QStringLiteral(".Open"),
             [&] { if (keep) c->Event_Open(); });
  }
}

// Takes the control out of the window's lists without deleting it. Its Close handler runs first,
// while it can still be found by name; a window that is not yet built or already closed raises
// none.
void Window::RemoveControl(Control* c) {
  QPointer<Control> keep(c);
  if (built_ && !closed_)
    Dispatch(c->OnClose.IsBound() ? c->OnClose.HandlerName() : c->DisplayName() + QStringLiteral(".Close"),
             [&] { if (keep) c->Event_Close(); });
  // Notes and other late members stand at the end of the creation order,
  // so the search starts there.
  auto pos = std::find(order_.rbegin(), order_.rend(), c);
  // A reverse iterator's base() points one element further on, so next(pos).base() is the control
  // itself: with a, b, c and c found, base() is the end and next(pos).base() is c.
  if (pos != order_.rend()) order_.erase(std::next(pos).base());
  c->joined_ = false;
  const QString name = c->Name.get();
  if (c->Index.get() == kNoIndex) {
    auto it = singles_.find(name);
    if (it != singles_.end() && it->second == c) singles_.erase(it);
  } else {
    auto sit = sets_.find(name);
    if (sit != sets_.end()) {
      MemberList& members = sit->second;
      auto it = LowerBound(members, c->Index.get());
      // The control is compared as well as the index, because another control may have taken over
      // the entry in AddControl.
      if (it != members.end() && it->first == c->Index.get() && it->second == c) {
        // The later members move down by one: first all of them, then
        // each is told of its new index.
        const size_t from = size_t(it - members.begin());
        members.erase(it);
        std::vector<Control*> later;
        later.reserve(members.size() - from);
        // Removing 1 from members 0, 1, 2, 3 turns 2 and 3 into 1 and 2. IdentityChanged waits for
        // the second loop, so it finds the whole set renumbered.
        for (size_t k = from; k < members.size(); ++k) {
          Control* m = members[k].second;
          m->Index.setQuietly(m->Index.get() - 1);
          members[k].first = m->Index.get();
          later.push_back(m);
        }
        for (Control* m : later) {
          m->IdentityChanged();
          ++memberMoves_;
        }
      }
    }
  }
  if (auto* rc = dynamic_cast<RectControl*>(c)) {
    if (rc->Widget()) rc->Widget()->hide();
    // Controls inside the closed one are not shown any more; each one that
    // leaves it recomputes its own shown state. No other control's state
    // depends on the closed one.
    if (rc->HoldsControls())
      for (Control* o : std::vector<Control*>(order_))
        if (auto* inner = dynamic_cast<RectControl*>(o))
          if (inner->Container() == rc) inner->InitialParent.set(QString());
  }
}

Ref<Control> Window::ControlByName(const QString& name) const {
  auto it = singles_.find(name);
  return it == singles_.end() ? Ref<Control>() : Ref<Control>(it->second);
}

// kNoIndex asks for a control outside any set; a gap in the indexes or an unknown name gives nil.
Ref<Control> Window::ControlByNameIndex(const QString& name, int32_t index) const {
  if (index == kNoIndex) return ControlByName(name);
  auto sit = sets_.find(name);
  if (sit == sets_.end()) return Ref<Control>();
  auto it = LowerBound(sit->second, index);
  return it == sit->second.end() || it->first != index ? Ref<Control>() : Ref<Control>(it->second);
}

std::vector<Control*> Window::SetMembers(const QString& name) const {
  std::vector<Control*> out;
  auto sit = sets_.find(name);
  if (sit != sets_.end())
    for (auto& [i, c] : sit->second) out.push_back(c);
  return out;
}

// A set whose last member was removed stays in sets_ as an empty list, and it gives kNoIndex just
// as an unknown name does.
int32_t Window::HighestIndex(const QString& name) const {
  auto sit = sets_.find(name);
  return sit == sets_.end() || sit->second.empty() ? kNoIndex : sit->second.back().first;
}

Control* Window::ControlAt(int i) const {
  if (i < 0 || i >= int(order_.size())) return nullptr;
  return order_[i];
}

// The reference is a name, or a name and an index joined by a dollar sign: Panel$2 is member 2 of
// the set Panel. An index that is not a number finds nothing, and a control that is not a
// RectControl gives null.
RectControl* Window::ContainerByReference(const QString& ref) const {
  const int dollar = ref.indexOf(QLatin1Char('$'));
  Ref<Control> c;
  if (dollar < 0) {
    c = ControlByName(ref);
  } else {
    bool ok = false;
    const int idx = ref.mid(dollar + 1).toInt(&ok);
    if (ok) c = ControlByNameIndex(ref.left(dollar), idx);
  }
  return dynamic_cast<RectControl*>(c.get());
}

void Window::UpdateShown() {
  // While the controls are being created, Build shows them once at the end.
  if (building_ && !built_) return;
  // order_ is walked in place, so ApplyShown must not add or remove controls.
  for (Control* c : order_) {
    if (auto* rc = dynamic_cast<RectControl*>(c)) {
      ++shownUpdates_;
      rc->ApplyShown();
    }
  }
}

void Window::UpdateShownOf(RectControl* c) {
  if (building_ && !built_) return;
  // A control that has not joined the window (or has left it) is not the
  // window's to show.
  if (!c || !static_cast<Control*>(c)->joined_) return;
  ++shownUpdates_;
  c->ApplyShown();
  if (!c->HoldsControls()) return;
  // A control is shown only while its containers are: the controls inside
  // this one, at any depth, follow it.
  for (Control* o : order_) {
    auto* rc = dynamic_cast<RectControl*>(o);
    if (!rc || rc == c) continue;
    // The walk climbs from rc through its containers: for a button in a group in c it meets the
    // group, then c, and updates the button. It also ends if the chain leads back to rc.
    for (RectControl* p = rc->Container(); p && p != rc; p = p->Container()) {
      if (p == c) {
        ++shownUpdates_;
        rc->ApplyShown();
        break;
      }
    }
  }
}

void Window::ApplySize() {
  // A width or height of 0 or less becomes 1 pixel.
  if (body_) body_->setFixedSize(std::max(1, Width.get()), std::max(1, Height.get()));
}

void Window::ApplyFrame() {
  // Qt hides a window when its flags change, so the visible state is read beforehand and restored
  // at the end.
  const bool wasVisible = isVisible();
  Qt::WindowFlags f = Qt::Window;
  if (Frame.get() == 5) f |= Qt::FramelessWindowHint;
  if (Frame.get() == 3) f = Qt::Tool;  // a floating utility window
  setWindowFlags(f);
  if (wasVisible) show();
}

void Window::ApplyVisible() {
  if (building_) return;
  if (Visible && Frame.get() == 3 && !isVisible() && !closed_) {
    // A floating window is created hidden and shows once the event loop
    // runs again, so one that is built and closed within one call never
    // appears on the screen.
    QTimer::singleShot(0, this, [this] {
      // Checked again because the window may have been hidden, closed or shown since the call was
      // queued. With this as context, Qt drops the call if the window is deleted first.
      if (Visible && !closed_ && !isVisible()) show();
    });
    return;
  }
  if (Visible) {
    if (!isVisible() && !closed_) show();
  } else if (isVisible()) {
    hide();
  }
}

void Window::ApplyMenuBar() {
  if (MenuBar.get() && MenuBarVisible) {
    std::vector<MenuHost*> hosts{this};
    if (auto* app = CurrentApplication()) hosts.push_back(app);
    delete menuView_;
    menuView_ = new MenuBarView(qtMenuBar_, MenuBar.get(), hosts);
    qtMenuBar_->show();
  } else {
    delete menuView_;
    menuView_ = nullptr;
    qtMenuBar_->hide();
  }
}

void Window::ApplyPosition() {
  // While moveEvent copies the position into Left and Top, nothing is moved, so a new Left is not
  // applied together with the old Top.
  if (positioning_) return;
  move(Left, Top);
}

void Window::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  positioning_ = true;
  Left.setQuietly(pos().x());
  Top.setQuietly(pos().y());
  // Cleared before the Moved handler, so a position set there takes effect.
  positioning_ = false;
  Dispatch(HandlerPrefix() + QStringLiteral(".Moved"), [&] { Event_Moved(); });
}

void Window::BodyChanged() {
  if (body_) body_->update();
}

void Window::ApplyCursor() { setCursor(QCursor(CursorShapeOf(MouseCursor.get()))); }

void Window::Refresh(bool) {
  // repaint draws before returning, whereas update in BodyChanged waits for the event loop and
  // merges several requests into one.
  if (body_) body_->repaint();
}

bool Window::RequestClose(bool appQuitting) {
  if (closed_) return true;
  // A Close handler that asks for closing again gets false, and the close already under way
  // carries on.
  if (closing_) return false;
  // A failing CancelClose keeps the window: nothing is closed on an error.
  const bool cancel = Dispatch(HandlerPrefix() + QStringLiteral(".CancelClose"),
                               [&] { return Event_CancelClose(appQuitting); }, true);
  if (cancel) return false;
  closing_ = true;
  Dispatch(HandlerPrefix() + QStringLiteral(".Close"), [&] { Event_Close(); });
  // The window's own Close has run by now; the controls follow in creation order, from a copy,
  // since a handler may change order_.
  for (Control* c : std::vector<Control*>(order_)) {
    QPointer<Control> keep(c);
    Dispatch(c->OnClose.IsBound() ? c->OnClose.HandlerName() : c->DisplayName() + QStringLiteral(".Close"),
             [&] { if (keep) c->Event_Close(); });
  }
  // With closed_ set, a control removed later gets no second Close from RemoveControl.
  closed_ = true;
  closing_ = false;
  hide();
  return true;
}

void Window::closeEvent(QCloseEvent* e) {
  if (closed_) {
    e->accept();
    return;
  }
  // Qt must not close the window itself: RequestClose may be refused and otherwise hides it.
  e->ignore();
  RequestClose(false);
}

void Window::ShowModal() {
  setWindowModality(Qt::ApplicationModal);
  // A window that was closed before can be shown again; without this the loop below would end at
  // once.
  closed_ = false;
  show();
  QEventLoop loop;
  // A handler may delete the window while the loop runs, so the pointer is tested before any
  // member is read. Hiding the window ends the loop as well as closing it.
  QPointer<Window> self(this);
  while (self && isVisible() && !closed_) loop.processEvents(QEventLoop::WaitForMoreEvents);
}

void Window::AcceptFileDrop(const QString& fileTypeName) {
  dropTypes_.push_back(fileTypeName);
  body_->setAcceptDrops(true);
}

void Window::AcceptFileDrop(const FileType& type) { AcceptFileDrop(type.Name()); }

// Measured from the body's corner, so a menu bar or toolbar does not shift it; left of the body it
// is negative.
int Window::MouseX() const { return body_->mapFromGlobal(QCursor::pos()).x(); }
int Window::MouseY() const { return body_->mapFromGlobal(QCursor::pos()).y(); }

bool Window::RunMenuCommand(const Shared<MenuItem>& item) { return menuHandlers_.Run(item); }

void Window::RunEnableMenuItems() {
  Dispatch(HandlerPrefix() + QStringLiteral(".EnableMenuItems"), [&] { Event_EnableMenuItems(); });
}

void Window::keyPressEvent(QKeyEvent* e) {
  const QString key = KeyText(e);
  // A key without text raises no KeyDown. Such a key, like one the handler did not take or failed
  // on, goes on to Qt.
  const bool handled = !key.isEmpty() &&
      Dispatch(HandlerPrefix() + QStringLiteral(".KeyDown"), [&] { return Event_KeyDown(key); }, false);
  if (!handled) QWidget::keyPressEvent(e);
}

void Window::keyReleaseEvent(QKeyEvent* e) {
  const QString key = KeyText(e);
  const bool handled = !key.isEmpty() &&
      Dispatch(HandlerPrefix() + QStringLiteral(".KeyUp"), [&] { return Event_KeyUp(key); }, false);
  if (!handled) QWidget::keyReleaseEvent(e);
}

bool Window::KeepsKey(const QKeyEvent& e) const {
  // Without a keptKeys_ function, or when it fails, no key is kept and Tab moves the focus as
  // usual.
  if (!keptKeys_) return false;
  return Dispatch(HandlerPrefix() + QStringLiteral(".KeptKeys"), [&] { return keptKeys_(e); }, false);
}

bool Window::focusNextPrevChild(bool next) {
  // Every child hands Tab focus moves up to its window.
  const QKeyEvent tab(QEvent::KeyPress, next ? Qt::Key_Tab : Qt::Key_Backtab,
                      next ? Qt::NoModifier : Qt::ShiftModifier);
  if (KeepsKey(tab)) return false;
  return QWidget::focusNextPrevChild(next);
}

void Window::changeEvent(QEvent* e) {
  if (e->type() == QEvent::WindowStateChange) {
    // Every state change that does not leave the window minimized raises Restore, maximizing
    // included.
    if (isMinimized())
      Dispatch(HandlerPrefix() + QStringLiteral(".Minimize"), [&] { Event_Minimize(); });
    else
      Dispatch(HandlerPrefix() + QStringLiteral(".Restore"), [&] { Event_Restore(); });
  }
  QWidget::changeEvent(e);
}

bool Window::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate)
    Dispatch(HandlerPrefix() + QStringLiteral(".Activate"), [&] { Event_Activate(); });
  else if (e->type() == QEvent::WindowDeactivate)
    Dispatch(HandlerPrefix() + QStringLiteral(".Deactivate"), [&] { Event_Deactivate(); });
  return QWidget::event(e);
}

}  // namespace fw
