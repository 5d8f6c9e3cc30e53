// The radio button. Radio buttons of one window with the same container
// and the same page (TabPanelIndex) form one group: when one is turned on
// the others of its group are turned off (quietly).
//
// Setting Value to true, from code or by a click, raises Action, also when
// the button is on already; setting it to false raises nothing. A MouseDown
// handler that returns true refuses the click: the value stays and Action
// is not raised; the release of such a press raises MouseUp. A press that
// MouseDown leaves to the button raises no MouseUp.
#pragma once

#include "framework/TextStyledControl.h"

namespace fw {

class RadioButton : public TextStyledControl {
 public:
  RadioButton();
  ~RadioButton() override;

  Property<QString> Caption{this, "Caption", QString(), [this](const QString&) { ApplyLook(); }};
  Property<bool> Value{this, "Value", false, [this](const bool&) { ValueSet(); }};

  Event<void(Control*)> OnAction;
  Event<bool(Control*, int, int)> OnMouseDown;
  Event<bool(Control*, int, int)> OnMouseUp;

  virtual void Event_Action() { OnAction(this); }
  virtual bool Event_MouseDown(int x, int y) { return OnMouseDown(this, x, y); }
  virtual bool Event_MouseUp(int x, int y) { return OnMouseUp(this, x, y); }

  // The other radio buttons of this one's group.
  std::vector<RadioButton*> GroupMates() const;

  QString ShownText() const override { return Caption; }

 private:
  void TextStyleChanged() override { ApplyLook(); }
  class View;
  friend class View;
  void ApplyLook();
  void ValueSet();
  void Sync();
  View* view_ = nullptr;
};

}  // namespace fw
