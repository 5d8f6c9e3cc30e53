// The piano body styles: pictures, names on ST(26), the body-style button's
// steps and what the preferences window's popup leaves of them.
#include <gtest/gtest.h>

#include <set>

#include "app/Pictures.h"
#include "files/BodyStyles.h"
#include "prefs_fixture.h"

namespace {

using prefstest::PrefsWindow;

// The index is the style number. The same strings are expected on ST(26) after a style is applied
// and as rows of the body popup, so the order here has to match both.
const QString kNames[kBodyStyleCount] = {
    QStringLiteral("キーボード"),
    QStringLiteral("アルハンブラ宮殿(スペイン)"),
    QStringLiteral("ベルサイユ宮殿(フランス)"),
    QStringLiteral("シェーンブルン宮殿(オーストリア)"),
    QStringLiteral("バッキンガム宮殿(イギリス)"),
    QStringLiteral("サグラダ・ファミリア教会(スペイン)"),
    QStringLiteral("ハットルグリムス教会(アイスランド)"),
    QStringLiteral("サンピエトロ大聖堂(イタリア/バチカン)"),
    QStringLiteral("ヴィース巡礼教会(ドイツ)"),
    QStringLiteral("モン・サン＝ミシェル(フランス)"),
    QStringLiteral("タージ・マハール(インド)"),
};

TEST_F(PrefsWindow, EachStyleGivesItsPictureAndItsName) {
  MW_MW& w = Open();
  // Before the first style the label holds its design text; the opening
  // applied style 0.
  EXPECT_EQ(w.ST(26)->Text.get(), kNames[0]);
  std::set<const fw::Picture*> pictures;
  for (int32_t style = 0; style < kBodyStyleCount; ++style) {
    SCOPED_TRACE(style);
    // A colour other than the expected one, so the check below proves that this round's
    // SetBodyStyle wrote the colour and not the round before.
    w.ST(26)->TextColor = fw::RGB(1, 2, 3);
    w.SetBodyStyle(style);
    const fw::PictureRef body = BodyStylePicture(style);
    ASSERT_FALSE(body.IsNil());
    EXPECT_EQ(body->Width(), 1580);
    EXPECT_EQ(body->Height(), 670);
    EXPECT_EQ(w.Backdrop.get().get(), body.get());
    EXPECT_EQ(w.backFlag, style);
    EXPECT_EQ(w.ST(26)->Text.get(), kNames[style]);
    EXPECT_EQ(w.ST(26)->TextColor.get(), fw::RGB(0, 255, 255));
    EXPECT_EQ(PrefWindowIfOpen(), nullptr);
    pictures.insert(body.get());
  }
  // The set holds addresses, so two styles sharing one picture object would make it smaller than
  // the table. It says nothing of the order, which is why two entries are pinned by number below.
  EXPECT_EQ(pictures.size(), size_t(kBodyStyleCount));
  EXPECT_EQ(BodyStylePicture(3).get(), PicturePianoBack3().get());
  EXPECT_EQ(BodyStylePicture(10).get(), PicturePianoBack10().get());
}

TEST_F(PrefsWindow, AStyleOutsideTheTableShowsTheFirstBodyAndKeepsTheValue) {
  MW_MW& w = Open();
  // The table has rows 0 to 10: 11 is just past the end, -1 just before the start.
  for (int32_t style : {11, -1, 1000}) {
    SCOPED_TRACE(style);
    // Style 3 first, so that the first body and the empty label below can only come from the call
    // under test.
    w.SetBodyStyle(3);
    w.SetBodyStyle(style);
    EXPECT_EQ(w.Backdrop.get().get(), PicturePianoBack0().get());
    EXPECT_EQ(w.backFlag, style);
    EXPECT_EQ(w.ST(26)->TextColor.get(), fw::RGB(0, 255, 255));
    EXPECT_TRUE(w.ST(26)->Text.get().isEmpty());  // the popup has no row for it
    EXPECT_EQ(PrefWindowIfOpen(), nullptr);
  }
}

TEST_F(PrefsWindow, TheBodyStyleButtonStepsRoundTheTable) {
  MW_MW& w = Open();
  // The expected values follow C++'s remainder of (from + 1) by 11: 10 gives 11 % 11 = 0, 11 gives
  // 12 % 11 = 1, and -5 gives -4 % 11 = -4, which stays negative.
  const struct {
    int32_t from, to;
  } steps[] = {{0, 1}, {9, 10}, {10, 0}, {-1, 0}, {-5, -4}, {11, 1}};
  for (const auto& s : steps) {
    w.SetBodyStyle(s.from);
    w.BCV_MouseDown(w.BCV().get(), 5, 5);
    EXPECT_EQ(w.backFlag, s.to) << s.from;
    EXPECT_EQ(w.Backdrop.get().get(), BodyStylePicture(s.to).get()) << s.from;
  }
}

TEST_F(PrefsWindow, WithTheUSLayoutTheButtonKeepsTheUSKeys) {
  MW_MW& w = Open();
  // Only the flag is set, without choosing a layout, so the US codes expected in key have to be
  // put there by the click.
  w.keyboardFlag = 1;
  w.BCV_MouseDown(w.BCV().get(), 5, 5);
  EXPECT_EQ((std::vector<int32_t>(w.key.begin(), w.key.begin() + 5)), (std::vector<int32_t>{50, 42, 57, 56, 94}));
  EXPECT_EQ(w.keyboardFlag, 1);
}

TEST_F(PrefsWindow, TheStyleNamesAreThePopupRows) {
  Open();
  PrefWindow_PrefWindow& p = PrefWindow();
  ASSERT_EQ(p.backPM()->ListCount(), kBodyStyleCount);
  for (int i = 0; i < kBodyStyleCount; ++i) EXPECT_EQ(p.backPM()->List(i), kNames[i]) << i;
  p.RequestClose();
}

}  // namespace
