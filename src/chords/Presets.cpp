/*
 * Looks up category names in one comma-separated text and arranges four presets into a progression
 * by a table of orders.
 */
#include "chords/Presets.h"

#include "framework/Text.h"

namespace chords {

const QString& PresetCategoryNamesText() {
  static const QString text = QStringLiteral(
      "基本的なコード進行(メジャー),基本的なコード進行(マイナー),モダンなコード進行(メジャー),"
      "モダンなコード進行(マイナー),ポピュラーなコード進行(メジャー),ポピュラーなコード進行(マイナー),"
      "フュージョンなコード進行(メジャー),フュージョンなコード進行(マイナー)");
  return text;
}

QString PresetCategoryName(int32_t category) {
  return fw::NthField(PresetCategoryNamesText(), QStringLiteral(","), category + 1);
}

QString ComposeProgression(const std::array<QString, 4>& p, int32_t form) {
  // Each row lists the preset for each slot: form 2 is 0, 0, 1, 0, so A, B, C, D give "A A B A".
  static constexpr int32_t kOrder[kPresetForms][4] = {{0, 1, 2, 3}, {0, 1, 0, 1}, {0, 0, 1, 0}, {0, 1, 2, 0}};
  if (form < 0 || form >= kPresetForms) return QString();
  QString out;
  for (int32_t i = 0; i < 4; ++i) {
    if (i > 0) out += QLatin1Char(' ');
    out += p[size_t(kOrder[form][i])];
  }
  return out;
}

}  // namespace chords
