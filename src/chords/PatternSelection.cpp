// Choosing the accompaniment pattern: pChange, the pattern canvas with its
// menu, and the chord-input button that writes the current chord in the
// pattern. The menu bar's pattern menu is in app/MenuCommands.cpp.
#include "app/MW.h"
#include "app/Pictures.h"
#include "chords/Patterns.h"

namespace {

// The picture of pattern n, "PT00.png" to "PT40.png"; "PT00.png" for any
// other number.
fw::PictureRef PatternPicture(int32_t n) {
  if (n < 0 || n >= chords::kPatternCount) n = 0;
  return PictureByFile(QStringLiteral("PT%1.png").arg(n, 2, 10, QLatin1Char('0')));
}

// The groups of the canvas menu, each after a separator.
constexpr int32_t kCanvasGroups[][2] = {{0, 4}, {5, 11}, {12, 26}, {27, 29}, {30, 34}, {35, 40}};

}  // namespace

void MW_MW::pChange(int32_t n) {
  cordPat = n;
  PatCV()->Backdrop = PatternPicture(n);
}

bool MW_MW::PatCV_MouseDown(fw::Canvas*, int32_t, int32_t) { return false; }

bool MW_MW::PatCV_ConstructContextualMenu(fw::Canvas*, fw::Shared<fw::MenuItem> base, int32_t, int32_t) {
  auto add = [&](const QString& text) { base->Append(fw::MakeShared<fw::MenuItem>(text)); };
  add(QStringLiteral("伴奏パターン"));
  for (const auto& g : kCanvasGroups) {
    add(QStringLiteral("-"));
    for (int32_t i = g[0]; i <= g[1]; ++i)
      add(i == 4 ? QStringLiteral("04：上を向いて歩こう ") : patt(i)->Text.get());
  }
  // Only a pattern item carries the check mark, never the header or a
  // separator; with a pattern number outside 0 to 40 none does.
  if (cordPat < 0 || cordPat >= chords::kPatternCount) return true;
  for (const auto& item : base->Children()) {
    if (chords::PatternOfCaption(item->Text.get()) == cordPat) {
      item->Checked = true;
      break;
    }
  }
  return true;
}

bool MW_MW::PatCV_ContextualMenuAction(fw::Canvas*, fw::Shared<fw::MenuItem> hitItem) {
  const QString caption = hitItem->Text.get();
  const int32_t n = chords::PatternOfCaption(caption);
  if (n < 0) return true;  // the header
  patt(mIndex[3])->Checked = false;
  patt(n)->Checked = true;
  mIndex[3] = n;
  pChange(n);
  ST(27)->Text = QStringLiteral("コードパターン") + fw::LeftText(caption, 2);
  return true;
}

void MW_MW::CIBB_Action(fw::BevelButton*) {
  if (Busy()) return;
  InCord(cordPat);
  noteChangedCheck();
}
