// Choosing the accompaniment pattern on the real window: the pattern
// canvas's menu with its header and separators, the menu bar's pattern
// menu, and pChange with its picture.
#include "app/Pictures.h"
#include "chord_window.h"

namespace {

using chordtest::ChordWindow;

QString Checked(const fw::Shared<fw::MenuItem>& base) {
  QString out;
  for (const auto& item : base->Children())
    if (item->Checked.get()) out += item->Text.get() + QLatin1Char('|');
  return out;
}

}  // namespace

TEST_F(ChordWindow, TheCanvasMenuChoosesAPatternAndOnlyPatternsCarryTheMark) {
  // At start: pattern 8 in force, the layout's picture on the canvas.
  EXPECT_EQ(w->cordPat, 8);
  EXPECT_EQ(w->PatCV()->Backdrop.get(), PicturePT09());
  EXPECT_TRUE(w->patt(8)->Checked.get());
  fw::Shared<fw::MenuItem> menu = ChooseFromMenu(*w->PatCV(), QString());
  ASSERT_EQ(menu->Count(), 48);
  EXPECT_EQ(Checked(menu), QStringLiteral("08：愛の讃歌|"));

  // The header changes nothing.
  menu = ChooseFromMenu(*w->PatCV(), QStringLiteral("伴奏パターン"));
  EXPECT_EQ(w->cordPat, 8);
  EXPECT_EQ(w->PatCV()->Backdrop.get(), PicturePT09());
  EXPECT_EQ(w->ST(27)->Text.get(), QStringLiteral("テンポ"));

  // Pattern 00: number, picture, label and the menu bar's mark.
  ChooseFromMenu(*w->PatCV(), QStringLiteral("00：コード"));
  EXPECT_EQ(w->cordPat, 0);
  EXPECT_EQ(w->PatCV()->Backdrop.get(), PicturePT00());
  EXPECT_EQ(w->ST(27)->Text.get(), QStringLiteral("コードパターン00"));
  EXPECT_TRUE(w->patt(0)->Checked.get());
  EXPECT_FALSE(w->patt(8)->Checked.get());
  EXPECT_EQ(w->mIndex[3], 0);
  menu = ChooseFromMenu(*w->PatCV(), QString());
  EXPECT_EQ(Checked(menu), QStringLiteral("00：コード|"));  // not the header, not a separator
  // No item is marked for a number that is no pattern: not the header nor
  // a separator either, whose captions name no pattern.
  for (int32_t n : {41, -1, -2, 99}) {
    w->pChange(n);
    EXPECT_EQ(w->PatCV()->Backdrop.get(), PicturePT00()) << n;
    menu = ChooseFromMenu(*w->PatCV(), QString());
    EXPECT_EQ(Checked(menu), QString()) << n;
  }
  EXPECT_TRUE(w->patt(0)->Checked.get());  // pChange moves no mark

  // Pattern 04 with its trailing blank; the same one twice keeps its mark.
  for (int i = 0; i < 2; ++i) ChooseFromMenu(*w->PatCV(), QStringLiteral("04：上を向いて歩こう "));
  EXPECT_EQ(w->cordPat, 4);
  EXPECT_EQ(w->PatCV()->Backdrop.get(), PicturePT04());
  EXPECT_EQ(w->ST(27)->Text.get(), QStringLiteral("コードパターン04"));
  EXPECT_TRUE(w->patt(4)->Checked.get());
  EXPECT_FALSE(w->patt(0)->Checked.get());

  // While a score plays the canvas still chooses.
  w->playflag = true;
  ChooseFromMenu(*w->PatCV(), w->patt(37)->Text.get());
  EXPECT_EQ(w->cordPat, 37);
  EXPECT_EQ(w->PatCV()->Backdrop.get(), PicturePT37());
  EXPECT_TRUE(w->patt(37)->Checked.get());
  EXPECT_EQ(w->ST(27)->Text.get(), QStringLiteral("コードパターン37"));
}

TEST_F(ChordWindow, TheMenuBarsPatternMenuBringsTheChordPageForward) {
  w->NPP()->Value = 0;
  w->EF(0)->Enabled = false;
  w->EFC()->Enabled = false;
  EXPECT_FALSE(w->patt_Action(16));
  EXPECT_EQ(w->cordPat, 16);
  EXPECT_EQ(w->PatCV()->Backdrop.get(), PicturePT16());
  EXPECT_EQ(w->NPP()->Value.get(), 1);
  EXPECT_TRUE(w->EF(0)->Enabled.get());
  EXPECT_TRUE(w->EFC()->Enabled.get());
  EXPECT_TRUE(w->patt(16)->Checked.get());
  EXPECT_EQ(w->ST(27)->Text.get(), QStringLiteral("テンポ"));
  // The chord-input button writes in the chosen pattern: eight eighths.
  Click(*w->CIBB());
  EXPECT_EQ(Bar(0).size(), 8u);
  EXPECT_EQ(Bar(0)[0].x, 128);
  EXPECT_EQ(Bar(0)[0].dr, QStringLiteral("8"));
}
