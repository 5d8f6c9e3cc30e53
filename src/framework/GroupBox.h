// The group box: a frame with a caption, and a container for the controls
// that name it as their InitialParent.
#pragma once

#include "framework/TextStyledControl.h"

namespace fw {

class GroupBox : public TextStyledControl {
 public:
  GroupBox();
  ~GroupBox() override;

  Property<QString> Caption{this, "Caption", QString(), [this](const QString&) { Changed(); }};

  QString ShownText() const override { return Caption; }

 private:
  void TextStyleChanged() override { Changed(); }
  class View;
  View* view_ = nullptr;
};

}  // namespace fw
