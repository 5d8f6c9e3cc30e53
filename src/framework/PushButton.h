// The push button. A click raises Action. The Default button of a window is
// also pressed by Return or Enter, the Cancel button by Escape, when the key
// reaches the window unclaimed (the focused control did not take it) and
// the button is shown and enabled. ButtonStyle is kept as a design value;
// every style is drawn as the standard push button.
#pragma once

#include "framework/TextStyledControl.h"

namespace fw {

class PushButton : public TextStyledControl {
 public:
  PushButton();
  ~PushButton() override;

  Property<QString> Caption{this, "Caption", QString(), [this](const QString&) { ApplyLook(); }};
  Property<bool> Default{this, "Default", false, [this](const bool&) { ApplyLook(); }};
  Property<bool> Cancel{this, "Cancel", false};
  Property<int32_t> ButtonStyle{this, "ButtonStyle", 0};

  Event<void(Control*)> OnAction;
  virtual void Event_Action() { OnAction(this); }

  // Presses the button as a click does.
  void Push();

  void AttachToWindow(Window* w) override;
  QString ShownText() const override { return Caption; }

 private:
  void TextStyleChanged() override { ApplyLook(); }
  class View;
  class KeyFilter;
  void ApplyLook();
  View* view_ = nullptr;
  KeyFilter* filter_ = nullptr;
};

}  // namespace fw
