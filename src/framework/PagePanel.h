// The page panel: a container with pages. A control inside it with
// TabPanelIndex n (counted from 1) is on page n and is shown only while
// Value is n - 1; TabPanelIndex 0 shows a control on every page. The panel
// itself draws nothing.
//
// Setting Value to another page, from code or design, shows that page at
// once and then raises Change; setting the page already shown raises
// nothing. A value outside 0 .. PanelCount - 1 is kept and shows no page.
#pragma once

#include "framework/Control.h"

namespace fw {

class PagePanel : public RectControl {
 public:
  PagePanel();
  ~PagePanel() override;

  Property<int32_t> PanelCount{this, "PanelCount", 1};
  Property<int32_t> Value{this, "Value", 0, [this](const int32_t& previous) { ValueChanged(previous); }};

  Event<void(Control*)> OnChange;
  virtual void Event_Change() { OnChange(this); }

  int ShownPageNumber() const override { return Value.get() + 1; }

 private:
  void ValueChanged(int32_t previous);
};

}  // namespace fw
