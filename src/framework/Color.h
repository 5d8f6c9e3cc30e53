// Colours as the framework gives them: alpha 0 is opaque, 255 fully clear.
#pragma once

#include <QColor>
#include <cstdint>

namespace fw {

struct Color {
  uint8_t red = 0, green = 0, blue = 0, alpha = 0;

  constexpr Color() = default;
  constexpr Color(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 0) : red(r), green(g), blue(b), alpha(a) {}

  // The 32-bit form of design records: bits 0-7 blue, 8-15 green, 16-23 red.
  static constexpr Color FromUInt32(uint32_t v) {
    return Color(uint8_t((v >> 16) & 0xFF), uint8_t((v >> 8) & 0xFF), uint8_t(v & 0xFF),
                 uint8_t((v >> 24) & 0xFF));
  }
  constexpr uint32_t ToUInt32() const {
    return (uint32_t(alpha) << 24) | (uint32_t(red) << 16) | (uint32_t(green) << 8) | uint32_t(blue);
  }
  QColor ToQColor() const { return QColor(red, green, blue, 255 - alpha); }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr Color RGB(int r, int g, int b, int a = 0) {
  return Color(uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a));
}

}  // namespace fw
