// The canvas: a rectangle that shows its backdrop picture, raises Paint to
// draw over it, and reports the mouse and keys to the program.
//
// Mouse: a press raises MouseDown with the point in the canvas's own
// coordinates (0, 0 top left). When MouseDown returns true the canvas takes
// the press: MouseDrag follows while the button is held and one MouseUp at
// the release, also when the pointer has left the canvas; after false
// neither follows. The contextual click (the right button, or the left
// button with Control held; IsContextualPress) raises no MouseDown, takes
// no part in a double-click and, while a taken press is held, does
// nothing: it raises ConstructContextualMenu with an empty base entry, and
// when that returns true the entries appended to the base are shown as a
// pop-up menu and the chosen one goes to ContextualMenuAction.
//
// Drawing outside Paint: Graphics() draws into an overlay that lies over the
// backdrop and what Paint draws; it shows at once and stays through every
// repaint until the canvas repaints itself from its backdrop: Refresh,
// Invalidate or a new Backdrop clear it.
//
// A canvas that its containers clip away wholly (VisibleRect() empty) is
// neither repainted nor marked for repainting, since nothing of it can be
// seen; it is painted as it comes into view again.
//
// The canvas never fills its own background: where neither the backdrop nor
// Paint draws, what lies beneath shows. Transparent, EraseBackground and
// DoubleBuffer are kept as design values and change nothing on screen
// (painting is always double-buffered).
//
// Inside this class and its subclasses the drawing-context type must be
// written fw::Graphics, because the member function Graphics() hides it.
#pragma once

#include <QImage>
#include <memory>

#include "framework/Control.h"
#include "framework/Graphics.h"
#include "framework/Menu.h"
#include "framework/Picture.h"

namespace fw {

// True while a contextual click is handled (its menu built, shown and
// acted on).
bool IsContextualClick();

class Canvas : public RectControl {
 public:
  Canvas();
  ~Canvas() override;

  Property<bool> UseFocusRing{this, "UseFocusRing", false, [this](const bool&) { UpdateView(); }};
  Property<bool> AcceptFocus{this, "AcceptFocus", false, [this](const bool&) { ApplyFocusPolicy(); }};
  Property<bool> AcceptTabs{this, "AcceptTabs", false};
  Property<bool> DoubleBuffer{this, "DoubleBuffer", false};
  Property<bool> EraseBackground{this, "EraseBackground", true};
  Property<bool> Transparent{this, "Transparent", false};

  // The picture shown at (0, 0) beneath everything the canvas draws.
  Attribute<PictureRef> Backdrop{PictureRef(), [this](const PictureRef&) { BackdropChanged(); }};

  Event<void(Control*, fw::Graphics&)> OnPaint;
  Event<bool(Control*, int, int)> OnMouseDown;
  Event<void(Control*, int, int)> OnMouseDrag;
  Event<void(Control*, int, int)> OnMouseUp;
  Event<void(Control*, int, int)> OnDoubleClick;
  Event<bool(Control*, QString)> OnKeyDown;
  Event<bool(Control*, QString)> OnKeyUp;
  Event<bool(Control*, Shared<MenuItem>, int, int)> OnConstructContextualMenu;
  Event<bool(Control*, Shared<MenuItem>)> OnContextualMenuAction;

  // Hooks; the defaults raise the bound events.
  virtual void Event_Paint(fw::Graphics& g) { OnPaint(this, g); }
  virtual bool Event_MouseDown(int x, int y) { return OnMouseDown(this, x, y); }
  virtual void Event_MouseDrag(int x, int y) { OnMouseDrag(this, x, y); }
  virtual void Event_MouseUp(int x, int y) { OnMouseUp(this, x, y); }
  virtual void Event_DoubleClick(int x, int y) { OnDoubleClick(this, x, y); }
  virtual bool Event_KeyDown(const QString& key) { return OnKeyDown(this, key); }
  virtual bool Event_KeyUp(const QString& key) { return OnKeyUp(this, key); }
  virtual bool Event_ConstructContextualMenu(const Shared<MenuItem>& base, int x, int y) {
    return OnConstructContextualMenu(this, base, x, y);
  }
  virtual bool Event_ContextualMenuAction(const Shared<MenuItem>& hit) { return OnContextualMenuAction(this, hit); }

  // A drawing context outside Paint (see above).
  fw::Graphics Graphics();

  // Moves every control inside this canvas (and the controls inside those)
  // by (dx, dy) and repaints the canvas; the overlay moves with it.
  void Scroll(int dx, int dy);

  // Repaint from the backdrop: the overlay is cleared.
  void Refresh(bool eraseBackground = true) override;
  void Invalidate(bool eraseBackground = true) override;

  // The overlay drawn through Graphics() (tests read it).
  const QImage& Overlay() const;
  bool HasOverlay() const { return overlayUsed_; }

  // Runs the contextual-menu flow at a point of the canvas (the widget does
  // this on a contextual click that MouseDown did not take).
  void RunContextualMenu(int x, int y);

 private:
  class View;
  friend class View;
  void ApplyFocusPolicy();
  // Whether any part of the canvas can be seen (see UpdateView).
  bool CanBeSeen() const;
  void UpdateView();
  void BackdropChanged();
  void ClearOverlay();
  void EnsureOverlay();

  View* view_ = nullptr;
  std::shared_ptr<QImage> overlay_;
  bool overlayUsed_ = false;
};

}  // namespace fw
