// The progression presets: short progressions, mostly of four chords, in
// eight categories (the preset lists are the window's hidden labels
// CordData), and the 16-bar progression composed from four of them.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace chords {

constexpr int32_t kPresetCategoryCount = 8;
constexpr int32_t kPresetForms = 4;

// The category names, field c + 1 naming category c.
const QString& PresetCategoryNamesText();
QString PresetCategoryName(int32_t category);

// The four presets p(0) to p(3) joined with one blank in form f:
// 0 ABCD, 1 ABAB, 2 AABA, 3 ABCA; the empty text for any other form.
QString ComposeProgression(const std::array<QString, 4>& p, int32_t form);

}  // namespace chords
