// Scroll bars: the value semantics of RangeControl (Slider.h) on a scroll
// bar, horizontal while the control is wider than high.
#pragma once

#include "framework/Slider.h"

namespace fw {

class ScrollBar : public RangeControl {
 public:
  ScrollBar();
  ~ScrollBar() override;

  // Whether the scroll bar takes the keyboard focus (and with it the arrow
  // keys).
  Property<bool> AcceptFocus{this, "AcceptFocus", false, [this](const bool&) { ApplyFocus(); }};

 private:
  void ApplyFocus();
};

}  // namespace fw
