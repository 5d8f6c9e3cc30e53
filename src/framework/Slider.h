// Sliders and the common base of sliders and scroll bars.
//
// Value always lies within Minimum..Maximum: an assignment outside the range
// is clamped, and narrowing the range moves the value into it. Every real
// change of Value raises ValueChanged, whether the user moved the thumb or
// the program assigned it (also on a hidden control); an assignment that
// leaves the value as it was raises nothing. A change made by the program
// raises the event directly inside the assignment, so an exception from the
// handler reaches the assigning code; a change made by the user enters
// through the dispatch guard. A handler may assign Value again (the nested
// change raises its own event).
//
// While the window applies its design records (after AddControl, before the
// window is built) Value, Minimum and Maximum are stored as given, whatever
// their order in the record; the value is brought into range once, quietly,
// when the window is built.
//
// LiveScroll true reports changes while the thumb is dragged, false only when
// it is released. LineStep is the arrow-key (and scroll-arrow) step,
// PageStep the step of a click in the track.
//
// A click on a slider leaves the keyboard focus where it was (Tab reaches
// it); a scroll bar takes the focus on a click only with AcceptFocus.
//
// MouseDown(x, y) comes before the control sees the press; a handler that
// returns true claims the click: the control does not act on it, and the
// drag and the release go to MouseDrag and MouseUp. MouseMove reports moves
// without a button held. Coordinates are the control's own.
#pragma once

#include <QAbstractSlider>

#include "framework/Control.h"

namespace fw {

class RangeControl : public RectControl {
 public:
  RangeControl();
  ~RangeControl() override;

  Property<int32_t> Value{this, "Value", 0, [this](const int32_t& old) { ValueAssigned(old); }};
  Property<int32_t> Minimum{this, "Minimum", 0, [this](const int32_t&) { RangeAssigned(); }};
  Property<int32_t> Maximum{this, "Maximum", 100, [this](const int32_t&) { RangeAssigned(); }};
  Property<int32_t> LineStep{this, "LineStep", 1, [this](const int32_t&) { PushToWidget(); }};
  Property<int32_t> PageStep{this, "PageStep", 20, [this](const int32_t&) { PushToWidget(); }};
  Property<bool> LiveScroll{this, "LiveScroll", true, [this](const bool&) { PushToWidget(); }};

  Event<void(Control*)> OnValueChanged;
  Event<bool(Control*, int, int)> OnMouseDown;
  Event<void(Control*, int, int)> OnMouseDrag;
  Event<void(Control*, int, int)> OnMouseUp;

  virtual void Event_ValueChanged() { OnValueChanged(this); }
  virtual bool Event_MouseDown(int x, int y) { return OnMouseDown(this, x, y); }
  virtual void Event_MouseDrag(int x, int y) { OnMouseDrag(this, x, y); }
  virtual void Event_MouseUp(int x, int y) { OnMouseUp(this, x, y); }

  void WindowBuilt() override;
  QString ShownText() const override { return QString::number(Value.get()); }

  // The widget (a QSlider or a QScrollBar).
  QAbstractSlider* SliderWidget() const { return slider_; }

 protected:
  // Subclasses create their widget and hand it over here.
  void SetSliderWidget(QAbstractSlider* s);
  void UpdateGeometry() override;

 private:
  class MouseRouter;
  bool InDesign() const;
  int32_t Clamped(int32_t v) const;
  void ValueAssigned(int32_t previous);
  void RangeAssigned();
  void PushToWidget();
  void WidgetValueChanged(int v);

  QAbstractSlider* slider_ = nullptr;
  MouseRouter* router_ = nullptr;
  bool pushing_ = false;
};

class Slider : public RangeControl {
 public:
  Slider();
  ~Slider() override;

  // 0 no tick marks, 1 above (left), 2 below (right), 3 on both sides.
  Property<int32_t> TickStyle{this, "TickStyle", 0, [this](const int32_t&) { ApplyTicks(); }};

 private:
  void ApplyTicks();
};

}  // namespace fw
