// The piano body styles: eleven pictures for the main window's body. The
// style's index is also its row in the preferences window's body-style
// popup, whose row texts are the styles' names.
#pragma once

#include <cstdint>

#include "framework/Picture.h"

constexpr int32_t kBodyStyleCount = 11;

// The body picture of a style: "PianoBack0.png" … "PianoBack10.png" for
// 0 … 10, "PianoBack0.png" for any other value.
fw::PictureRef BodyStylePicture(int32_t style);
inline bool IsBodyStyle(int32_t style) { return style >= 0 && style < kBodyStyleCount; }
