// Note token strings: counting, reading and placing tokens, and the order
// in which the score is written back.
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "staff/TokenStrings.h"
#include "test_support.h"

namespace {

TEST(StaffTokensCalc, TokenPlacesFourToABar) {
  struct Case {
    int32_t i, left;
  } cases[] = {{1, 128}, {2, 160}, {3, 192}, {4, 224}, {5, 272},
               {6, 304}, {8, 368}, {9, 416}, {22, 880}, {192, 6992}};
  for (const Case& c : cases) EXPECT_EQ(staff::TokenLeft(c.i), c.left) << c.i;
  // No token falls into a bar-line zone (the last 16 px of a bar).
  for (int32_t i = 1; i <= staff::kMaxTokens; ++i) EXPECT_LT((staff::TokenLeft(i) - 120) % 144, 128) << i;
}

TEST(StaffTokensCalc, TokensAreTheFieldsThatAreNotEmpty) {
  using List = std::vector<QString>;
  EXPECT_EQ(staff::TokensOf(QString()), List{});
  EXPECT_EQ(staff::TokensOf(QStringLiteral(" ")), List{});
  EXPECT_EQ(staff::TokensOf(QStringLiteral("C498")), List{"C498"});
  EXPECT_EQ(staff::TokensOf(QStringLiteral("C498 D4b98 E4b98")), (List{"C498", "D4b98", "E4b98"}));
  // Doubled, leading and trailing blanks make empty fields, which are no
  // tokens: the trailing blank that writing leaves loads nothing.
  EXPECT_EQ(staff::TokensOf(QStringLiteral("C498  D498")), (List{"C498", "D498"}));
  EXPECT_EQ(staff::TokensOf(QStringLiteral(" C498 ")), List{"C498"});
  EXPECT_EQ(staff::TokensOf(QStringLiteral("C498 0008 ")), (List{"C498", "0008"}));
  QStringList many;
  for (int i = 0; i < 200; ++i) many << QStringLiteral("C4%1").arg(i % 10) + QStringLiteral("8");
  const List first = staff::TokensOf(many.join(QStringLiteral("  ")) + QStringLiteral(" "));
  ASSERT_EQ(first.size(), 192u);
  EXPECT_EQ(first.back(), many[191]);
}

TEST(StaffTokensCalc, ReadingTokens) {
  struct Case {
    const char* token;
    int32_t i;
    int32_t nline, sf, sib, noteNo, left, top;
    bool rest, position;
    const char* ve;
    const char* dr;
  } cases[] = {
      {"C498", 1, 60, 0, 0, 60, 128, 144, false, false, "9", "8"},
      {"D4b98", 2, 62, -1, 2, 61, 160, 141, false, false, "9", "8"},
      {"E4b98", 3, 64, -1, 2, 63, 192, 138, false, false, "9", "8"},
      {"C592", 1, 72, 0, 0, 72, 128, 123, false, false, "9", "2"},
      {"0008", 2, 60, 0, 0, 60, 160, 136, true, false, "0", "8"},
      {"F4#98", 5, 65, 1, 1, 66, 272, 135, false, false, "9", "8"},
      {"c4#98", 1, 60, 1, 1, 61, 128, 144, false, false, "9", "8"},
      // glyph sets by row: entry bands
      {"C694", 1, 84, 0, 0, 84, 128, 102, false, true, "9", "4"},
      {"B394", 1, 59, 0, 0, 59, 128, 147, false, false, "9", "4"},
      {"C394", 1, 48, 0, 0, 48, 128, 165, false, true, "9", "4"},
      {"C294", 1, 36, 0, 0, 36, 128, 186, false, true, "9", "4"},
      {"B194", 1, 35, 0, 0, 35, 128, 189, false, true, "9", "4"},
      {"A194", 1, 33, 0, 0, 33, 128, 192, false, false, "9", "4"},
      // a name that is no natural note stands below the staff
      {"X94", 1, 0, 0, 0, 0, 128, 249, false, false, "9", "4"},
      // an empty token (a doubled blank)
      {"", 2, 0, 0, 0, 0, 160, 249, false, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    const staff::LoadedToken t = staff::ReadToken(QString::fromUtf8(c.token), c.i);
    EXPECT_EQ(t.note, QString::fromUtf8(c.token));
    EXPECT_EQ(t.nline, c.nline);
    EXPECT_EQ(t.sf, c.sf);
    EXPECT_EQ(t.sib, c.sib);
    EXPECT_EQ(t.ks, 0);
    EXPECT_EQ(t.noteNo, c.noteNo);
    EXPECT_EQ(t.Left, c.left);
    EXPECT_EQ(t.Top, c.top);
    EXPECT_EQ(t.rest, c.rest);
    EXPECT_EQ(t.position, c.position);
    EXPECT_EQ(t.ve, QString(c.ve));
    EXPECT_EQ(t.dr, QString(c.dr));
  }
}

TEST(StaffTokensCalc, WritingOrderIsByLeftAndStable) {
  EXPECT_EQ(staff::TokenOrder({160, 128}), (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(staff::TokenOrder({128, 128, 100}), (std::vector<int32_t>{2, 0, 1}));
  EXPECT_EQ(staff::TokenOrder({300, 200, 300, 100, 200}), (std::vector<int32_t>{3, 1, 4, 0, 2}));
  EXPECT_TRUE(staff::TokenOrder({}).empty());

  EXPECT_EQ(staff::JoinTokens({QStringLiteral("D498"), QStringLiteral("C498")}), QStringLiteral("D498 C498 "));
  EXPECT_EQ(staff::JoinTokens({}), QString());
}

}  // namespace
