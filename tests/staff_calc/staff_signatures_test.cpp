// The key and metre tables and what choosing an item of their menus means.
#include <gtest/gtest.h>

#include "staff/Signatures.h"
#include "test_support.h"

using namespace staff;

TEST(Signatures, KeyMenuHasItsNineteenItemsInOrder) {
  const QStringList t = KeyMenuTexts();
  // A shorter list must stop the test here, since the lines below index it up to 18.
  ASSERT_EQ(t.size(), 19);
  EXPECT_EQ(t[0], QStringLiteral("(調号の選択)"));
  EXPECT_EQ(t[1], QStringLiteral("-"));
  EXPECT_EQ(t[2], QStringLiteral("0:ハ長調"));
  EXPECT_EQ(t[3], QStringLiteral("1:#"));
  EXPECT_EQ(t[9], QStringLiteral("7:#######"));
  EXPECT_EQ(t[10], QStringLiteral("8:b"));
  EXPECT_EQ(t[16], QStringLiteral("14:bbbbbbb"));
  EXPECT_EQ(t[17], QStringLiteral("15:オクターブ上"));
  EXPECT_EQ(t[18], QStringLiteral("16:オクターブ下"));
  // Two rows, the heading and the dash, come before key 0, so key k stands at 2 + k. Key 3 is
  // "3:###" at index 5. Key 0 is left out because its item spells a name instead of signs.
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(t[2 + k], QString::number(k) + ":" + QString(k, u'#')) << k;
  // The flats start counting again after the seven sharps: key 10 has 10 - 7 = 3 of them.
  for (int k = 8; k <= 14; ++k) EXPECT_EQ(t[2 + k], QString::number(k) + ":" + QString(k - 7, u'b')) << k;
}

TEST(Signatures, MetreMenuHasItsElevenItemsInOrder) {
  const QStringList t = TimeMenuTexts();
  const QStringList want{QStringLiteral("(拍子の選択)"), "-", "0:4/4", "1:6/8", "2:3/4", "3:2/4", "4:2/2",
                         "5:12/8", "6:5/4", "7:3/8", "8:9/8"};
  EXPECT_EQ(t, want);
}

TEST(Signatures, KeyTableRows) {
  // Staff steps from C. Each further sharp adds 4 steps, less 7 once past the octave: two sharps
  // give 8 - 7 = 1. Seven sharps keep a full 7 instead of 0, and key 7 + n is the negative of key
  // n.
  const int32_t tonic[] = {0, 4, 1, 5, 2, 6, 3, 7, -4, -1, -5, -2, -6, -3, -7};
  const char* pictures[] = {"S0.png", "S1.png", "S2.png", "S3.png", "S4.png", "S5.png", "S6.png", "S7.png",
                            "F1.png", "F2.png", "F3.png", "F4.png", "F5.png", "F6.png", "F7.png"};
  for (int32_t k = 0; k < kKeyCount; ++k) {
    EXPECT_EQ(TonicOffset(k), tonic[k]) << k;
    EXPECT_EQ(KeyPictureName(k), QString::fromLatin1(pictures[k])) << k;
    EXPECT_FALSE(KeyName(k).isEmpty()) << k;
  }
  EXPECT_EQ(KeyName(0), QStringLiteral("ハ長調/イ短調"));
  EXPECT_EQ(KeyName(3), QStringLiteral("イ長調/嬰ヘ短調"));
  EXPECT_EQ(KeyName(7), QStringLiteral("嬰ハ長調/嬰イ短調"));
  EXPECT_EQ(KeyName(9), QStringLiteral("変ロ長調/ト短調"));
  EXPECT_EQ(KeyName(14), QStringLiteral("変ハ長調/変イ短調"));
  // A key index that only a score file can bring has no row.
  for (int32_t k : {-1, 15, 40}) {
    // The offset 0 is also that of key 0, so only the empty name tells a missing row from C major.
    EXPECT_EQ(TonicOffset(k), 0) << k;
    EXPECT_TRUE(KeyName(k).isEmpty()) << k;
  }
}

TEST(Signatures, MetreTableRows) {
  // The picture numbers do not follow the row order: row 0, 4/4, has T4 and row 4, 2/2, has T1.
  const char* pictures[] = {"T4.png", "T7.png", "T3.png", "T2.png", "T1.png", "T9.png", "T5.png", "T6.png", "T8.png"};
  for (int32_t t = 0; t < kTimeCount; ++t) EXPECT_EQ(TimePictureName(t), QString::fromLatin1(pictures[t])) << t;
  EXPECT_TRUE(TimePictureName(9).isEmpty());
}

// The amount is the old tonic offset minus the new one, positive downwards: from key 7 to key 14
// it is 7 - (-7) = 14. The octave items move by 7 and keep the key.
TEST(Signatures, ChoosingAKeyMovesByTheDifferenceOfTheTonics) {
  struct Case {
    int32_t from;
    const char16_t* item;
    int32_t keyN, amount;
    bool keyChosen;
  } cases[] = {
      {0, u"1:#", 1, -4, true},            // C to G: four steps up
      {1, u"2:##", 2, 3, true},            // G to D: three steps down
      {0, u"8:b", 8, 4, true},             // C to F: four steps down
      {7, u"14:bbbbbbb", 14, 14, true},    // seven sharps to seven flats: two octaves down
      {14, u"7:#######", 7, -14, true},
      {3, u"3:###", 3, 0, true},           // the current key: nothing moves
      {5, u"15:オクターブ上", 5, -7, false},
      {5, u"16:オクターブ下", 5, 7, false},
      {5, u"(調号の選択)", 5, 0, false},
      {5, u"-", 5, 0, false},
      {20, u"15:オクターブ上", 20, -7, false},  // an index out of the table stays
      {20, u"1:#", 1, -4, true},           // and counts as tonic offset 0
  };
  for (const Case& c : cases) {
    const QString item = QString::fromUtf16(c.item);
    const KeyChoice r = ChooseKeyItem(c.from, item);
    EXPECT_EQ(r.keyN, c.keyN) << c.from << " " << item.toStdString();
    EXPECT_EQ(r.amount, c.amount) << c.from << " " << item.toStdString();
    // Choosing the current key and choosing the heading both give amount 0; only this flag tells
    // them apart.
    EXPECT_EQ(r.keyChosen, c.keyChosen) << c.from << " " << item.toStdString();
  }
}

TEST(Signatures, ChoosingAMetreFindsItsRow) {
  const QStringList items = TimeMenuTexts();
  for (int32_t t = 0; t < kTimeCount; ++t) EXPECT_EQ(ChooseTimeItem(items[2 + t]), t) << t;
  EXPECT_EQ(ChooseTimeItem(items[0]), -1);
  EXPECT_EQ(ChooseTimeItem(QStringLiteral("-")), -1);
  // The metre without its "5:" prefix matches no row.
  EXPECT_EQ(ChooseTimeItem(QStringLiteral("12/8")), -1);
}
