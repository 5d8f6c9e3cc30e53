/*
 * Builds the font from the style properties, leaving TextUnit out, and repaints a control whose
 * shown content changed.
 */
#include "framework/TextStyledControl.h"

#include <QWidget>

#include "framework/Graphics.h"

namespace fw {

QFont TextStyledControl::TextStyleFont() const {
  return MakeFont(TextFont.get(), TextSize.get(), Bold.get(), Italic.get(), Underline.get());
}

void TextStyledControl::Changed() {
  if (QWidget* v = Widget()) v->update();
  RefreshAccessibleName();
}

}  // namespace fw
