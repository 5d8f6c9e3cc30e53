// A control that draws text in a font of its own: the six font properties
// of its design and the font they make. A change of the font's name, size
// or style runs TextStyleChanged; TextUnit is kept and changes nothing.
#pragma once

#include <QFont>

#include "framework/Control.h"

namespace fw {

class TextStyledControl : public RectControl {
 public:
  Property<QString> TextFont{this, "TextFont", QStringLiteral("System"), [this](const QString&) { TextStyleChanged(); }};
  Property<float> TextSize{this, "TextSize", 0.0f, [this](const float&) { TextStyleChanged(); }};
  Property<uint8_t> TextUnit{this, "TextUnit", 0};
  Property<bool> Bold{this, "Bold", false, [this](const bool&) { TextStyleChanged(); }};
  Property<bool> Italic{this, "Italic", false, [this](const bool&) { TextStyleChanged(); }};
  Property<bool> Underline{this, "Underline", false, [this](const bool&) { TextStyleChanged(); }};

  // The font that the six properties give.
  QFont TextStyleFont() const;

 protected:
  virtual void TextStyleChanged() = 0;
  // A change of what the control shows: it is redrawn and its accessible
  // name renewed.
  void Changed();
};

}  // namespace fw
