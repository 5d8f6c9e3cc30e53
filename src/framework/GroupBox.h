// The group box: a frame with a caption, and a container for the controls
// that name it as their InitialParent.
#pragma once

#include "framework/Control.h"

namespace fw {

class GroupBox : public RectControl {
 public:
  GroupBox();
  ~GroupBox() override;

  Property<QString> Caption{this, "Caption", QString(), [this](const QString&) { Changed(); }};
  Property<QString> TextFont{this, "TextFont", QStringLiteral("System"), [this](const QString&) { Changed(); }};
  Property<float> TextSize{this, "TextSize", 0.0f, [this](const float&) { Changed(); }};
  Property<uint8_t> TextUnit{this, "TextUnit", 0};
  Property<bool> Bold{this, "Bold", false, [this](const bool&) { Changed(); }};
  Property<bool> Italic{this, "Italic", false, [this](const bool&) { Changed(); }};
  Property<bool> Underline{this, "Underline", false, [this](const bool&) { Changed(); }};

  QString ShownText() const override { return Caption; }

 private:
  class View;
  void Changed();
  View* view_ = nullptr;
};

}  // namespace fw
