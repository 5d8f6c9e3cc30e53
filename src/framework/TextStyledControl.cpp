#include "framework/TextStyledControl.h"

#include "framework/Graphics.h"

namespace fw {

QFont TextStyledControl::TextStyleFont() const {
  return MakeFont(TextFont.get(), TextSize.get(), Bold.get(), Italic.get(), Underline.get());
}

}  // namespace fw
