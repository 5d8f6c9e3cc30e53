// Controls of a window.
//
// Every control has a Name and an Index (members of a set share the name;
// a single control has the index kNoIndex). Rectangular controls place
// themselves in window coordinates, also inside a container, and are shown
// only while their own Visible is true, their container is shown and, on a
// page panel, their page is the current one. A control inside a container
// is drawn and reached by the pointer only within the rectangles of its
// containers: the part that lies outside them (a note scrolled off the
// score, say) is neither seen nor hit, as if it were not there.
//
// Accessibility: a control's widget carries the control's name ("ST(7)")
// as its object name and the text it shows (caption, text or value, else
// its help tag, else its name) as its accessible name, both kept current.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <climits>
#include <cstdint>

#include "framework/Event.h"
#include "framework/Property.h"
#include "framework/Ref.h"

class QMouseEvent;

namespace fw {

class Window;
class Graphics;

constexpr int32_t kNoIndex = INT32_MIN;

// Whether a mouse press is the contextual click: the right button, or the
// left button with Control held. It opens the contextual menu of what it
// hits and is never a plain press.
bool IsContextualPress(const QMouseEvent& e);

class Control : public QObject, public PropertyOwner {
 public:
  Control();
  ~Control() override;

  Property<QString> Name{this, "Name"};
  Property<int32_t> Index{this, "Index", kNoIndex};

  Event<void(Control*)> OnOpen;
  Event<void(Control*)> OnClose;

  // The window that holds the control (nil before it is added).
  Window* TrueWindow() const { return window_; }
  bool IsClosed() const { return closed_; }

  // Removes the control from its window at once (later members of its set
  // move down by one); the object itself is deleted once the event being
  // handled has returned.
  void Close();

  // "Name" or "Name(Index)", for reports.
  QString DisplayName() const;

  // Called when the control's name or index has changed (joining the
  // window, or moving down in its set when an earlier member closes).
  virtual void IdentityChanged() {}

  // Framework hooks: a subclass overrides these to handle its own events;
  // the defaults raise the bound events.
  virtual void Event_Open() { OnOpen(this); }
  virtual void Event_Close() { OnClose(this); }

  // Called by the window when the control joins it.
  virtual void AttachToWindow(Window* w);
  // Called by the window once all controls exist, before their Open events.
  virtual void WindowBuilt() {}

 protected:
  Window* window_ = nullptr;
  bool closed_ = false;
  bool joined_ = false;  // added to its window and not closed since
  friend class Window;
};

class RectControl : public Control {
 public:
  RectControl();
  ~RectControl() override;

  Property<int32_t> Left{this, "Left", 0, [this](const int32_t&) { UpdateGeometry(); }};
  Property<int32_t> Top{this, "Top", 0, [this](const int32_t&) { UpdateGeometry(); }};
  Property<int32_t> Width{this, "Width", 100, [this](const int32_t&) { UpdateGeometry(); }};
  Property<int32_t> Height{this, "Height", 100, [this](const int32_t&) { UpdateGeometry(); }};
  Property<bool> LockLeft{this, "LockLeft"};
  Property<bool> LockTop{this, "LockTop"};
  Property<bool> LockRight{this, "LockRight"};
  Property<bool> LockBottom{this, "LockBottom"};
  Property<int32_t> TabPanelIndex{this, "TabPanelIndex", 0, [this](const int32_t&) { VisibilityChanged(); }};
  Property<int32_t> TabIndex{this, "TabIndex"};
  Property<bool> TabStop{this, "TabStop", true};
  Property<bool> Visible{this, "Visible", true, [this](const bool& old) { if (old != Visible) VisibilityChanged(); }};
  Property<bool> Enabled{this, "Enabled", true, [this](const bool&) { UpdateEnabled(); }};
  Property<bool> AutoDeactivate{this, "AutoDeactivate", true};
  Property<QString> HelpTag{this, "HelpTag", QString(), [this](const QString&) { HelpTagChanged(); }};
  Property<QString> InitialParent{this, "InitialParent", QString(), [this](const QString&) { ResolveParent(); }};

  Event<void(Control*)> OnMouseEnter;
  Event<void(Control*)> OnMouseExit;
  Event<void(Control*, int, int)> OnMouseMove;
  Event<void(Control*)> OnGotFocus;
  Event<void(Control*)> OnLostFocus;

  virtual void Event_MouseEnter() { OnMouseEnter(this); }
  virtual void Event_MouseExit() { OnMouseExit(this); }
  virtual void Event_MouseMove(int x, int y) { OnMouseMove(this, x, y); }

  // The container named by InitialParent (nil for the window itself).
  RectControl* Container() const { return container_; }
  // Whether some control has named this one its container.
  bool HoldsControls() const { return holdsControls_; }
  // Whether the control is seen: its own Visible, its container's, its page,
  // and the window.
  bool IsShown() const;
  // Whether the control is current on its page panel (true when on no page).
  bool OnCurrentPage() const;
  // For a control with pages: the number, from 1, of the page shown now.
  virtual int ShownPageNumber() const { return 0; }

  // Repaints: Refresh(true) at once, Invalidate() at the next chance.
  virtual void Refresh(bool eraseBackground = true);
  virtual void Invalidate(bool eraseBackground = true);
  void SetFocus();

  // The pointer's position in the control's own coordinates.
  int MouseX() const;
  int MouseY() const;

  QWidget* Widget() const { return widget_; }

  void AttachToWindow(Window* w) override;
  // Moves the control by (dx, dy) in window coordinates.
  void MoveBy(int dx, int dy);

  // The window recomputes whether each control is shown.
  void ApplyShown();

  // The part of the control that its containers let through, in the
  // control's own coordinates: its whole rectangle when it lies inside
  // them (or has no container), empty when it lies wholly outside.
  QRect VisibleRect() const;

  // The text that the control shows, for accessibility tools: its
  // caption, text or value; empty when the kind shows none.
  virtual QString ShownText() const { return QString(); }
  // The accessible name the widget carries now (see above).
  QString AccessibleName() const;

  void IdentityChanged() override;

 protected:
  // Gives the control its widget (owned by the control until the window
  // adopts it into its body).
  void SetWidget(QWidget* w);
  virtual void UpdateGeometry();
  virtual void UpdateEnabled();
  void VisibilityChanged();
  void ResolveParent();
  // Re-reads ShownText() into the widget's accessible name; every kind
  // calls it when what it shows changes.
  void RefreshAccessibleName();
  // Marks an area of the control (its own coordinates) for the next paint
  // on the widget it lies on. Qt paints a widget marked by itself after a
  // walk over every sibling widget above it; controls that overlap by the
  // thousand (notes on one place) would make that walk cost the square of
  // their number, while one marked area of the widget below costs one
  // walk and paints the same.
  void MarkForPaint(const QRect& area);

  // Raised by the widget; guarded.
  void DispatchEnter();
  void DispatchExit();
  void DispatchMove(int x, int y);
  QString HandlerNameFor(const QString& bound, const char* event) const;

 private:
  void HelpTagChanged();
  // Limits the widget's drawing and hits to VisibleRect(), and does the
  // same for the controls inside this one.
  void ApplyClip();
  void ApplyClipInside();

  QPointer<QWidget> widget_;
  RectControl* container_ = nullptr;
  bool holdsControls_ = false;  // some control has named this one its container
  // The part seen and the whole rectangle that the widget's mask was last
  // made for.
  bool clipKnown_ = false;
  QRect clipSeen_, clipWhole_;
  class EnterExitFilter;
  EnterExitFilter* filter_ = nullptr;
};

// Holds the repaints of a widget (a control's, or the window body) while it
// lives: moves and drawing meanwhile mark nothing for repainting, and the
// holder repaints what it changed afterwards (a Refresh, or the area of a
// canvas that held its notes). Unlike QWidget::setUpdatesEnabled it leaves
// the widgets inside alone and repaints nothing when it ends. A widget
// already held stays held.
class RepaintsHeld {
 public:
  explicit RepaintsHeld(QWidget* w);
  explicit RepaintsHeld(const RectControl& c) : RepaintsHeld(c.Widget()) {}
  ~RepaintsHeld();
  RepaintsHeld(const RepaintsHeld&) = delete;
  RepaintsHeld& operator=(const RepaintsHeld&) = delete;

 private:
  QPointer<QWidget> w_;
};

// A command that writes thousands of controls one after the other (the
// notes of a score being opened) holds one of these while it writes. While
// one lives:
//  - Refresh(true) of a control marks it for the next paint instead of
//    painting it at once, as Invalidate does: the controls paint once, when
//    the command returns to the event loop. An immediate repaint of a
//    control repaints every control it overlaps too, so controls written one
//    over the other (notes on one place) would cost the square of their
//    number.
//  - A control shown in the window given does not look for the control
//    under the pointer: Qt does that for every widget it shows while the
//    pointer is over the window, by a walk over all the window's widgets,
//    which again makes the command cost the square of the controls it
//    writes. The window holds the pointer for the command's time when the
//    pointer is over it (unless another widget holds it already); the
//    pointer's enter and exit follow its next move, as they would for a
//    control that moved under it.
// What is shown once the command ends is the same. Scopes nest.
class BulkChange {
 public:
  explicit BulkChange(QWidget* window = nullptr);
  ~BulkChange();
  BulkChange(const BulkChange&) = delete;
  BulkChange& operator=(const BulkChange&) = delete;
  // Whether a scope lives.
  static bool Active();

 private:
  QPointer<QWidget> grabbed_;
};

}  // namespace fw
