// The scale table and the note token strings of the Scales menu.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <set>

#include "framework/Text.h"
#include "staff/ScalesTable.h"
#include "test_support.h"

using namespace staff;

TEST(ScalesTable, ThirtySixScalesInThreeGroups) {
  // An assert, not an expect: the loop and the caption checks below index rows up to 35.
  ASSERT_EQ(ScaleRows().size(), 36u);
  // Groups are numbered from 1, so slot 0 stays zero.
  int groups[4] = {};
  for (int i = 0; i < kScaleCount; ++i) {
    const int g = ScaleRows()[i].group;
    // Must stop the test on failure, because g indexes the four-element array on the next line.
    ASSERT_TRUE(g >= 1 && g <= 3) << i;
    ++groups[g];
    EXPECT_EQ(g, i <= 8 ? 1 : i <= 19 ? 2 : 3) << i;
  }
  EXPECT_EQ(groups[1], 9);
  EXPECT_EQ(groups[2], 11);
  EXPECT_EQ(groups[3], 16);
  // Captions are compared character by character, so the half-width brackets here and the
  // full-width ones in row 24 both matter.
  EXPECT_EQ(QString::fromUtf16(ScaleRows()[0].caption), QStringLiteral("メージャー(イオニアン)"));
  EXPECT_EQ(QString::fromUtf16(ScaleRows()[19].caption), QStringLiteral("チェレプニン９音音階"));
  EXPECT_EQ(QString::fromUtf16(ScaleRows()[24].caption), QStringLiteral("中国スケール（メジャーペンタ）"));
  EXPECT_EQ(QString::fromUtf16(ScaleRows()[35].caption), QStringLiteral("ハンガリアン"));
}

// Seven rising notes, C592, a 0008, C598, six falling notes, then C492 and a closing 0008: 7 + 3 +
// 6 + 2 = 18 tokens.
TEST(ScalesTable, MajorScaleString) {
  EXPECT_EQ(ScaleString(0), QStringLiteral("C498 D498 E498 F498 G498 A498 B498 C592 0008 C598 B498 A498 G498 F498 "
                                           "E498 D498 C492 0008"));
}

TEST(ScalesTable, EveryStringIsWellFormed) {
  for (int i = 0; i < kScaleCount; ++i) {
    const QString s = ScaleString(i);
    const int n = fw::CountFields(s, QStringLiteral(" "));
    EXPECT_GE(n, 14) << i;
    EXPECT_LE(n, 22) << i;
    EXPECT_FALSE(s.startsWith(u' ') || s.endsWith(u' ') || s.contains(QStringLiteral("  "))) << i;
    const QStringList t = s.split(u' ');
    // The ascending list starts at C4 and leaves out C5, so its size is also the index of the top
    // C592 token.
    const int up = ScaleAscending(i).size();
    EXPECT_EQ(t[0], QStringLiteral("C498")) << i;
    EXPECT_EQ(t[up], QStringLiteral("C592")) << i;
    EXPECT_EQ(t[up + 1], QStringLiteral("0008")) << i;
    EXPECT_EQ(t[up + 2], QStringLiteral("C598")) << i;
    // Counted from the end, so the check holds whatever the length of the descending run.
    EXPECT_EQ(t[n - 2], QStringLiteral("C492")) << i;
    EXPECT_EQ(t[n - 1], QStringLiteral("0008")) << i;
    for (const QString& tok : t) {
      // The 0008 tokens have no note letter and would fail the pattern. The accidental follows the
      // octave, as in E4b98.
      if (tok == QStringLiteral("0008")) continue;
      // letter, octave 4 or 5, an optional accidental, then the two codes
      EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-G][45][#b]?9[28]$")).match(tok).hasMatch()) << i << " " << tok.toStdString();
    }
  }
  // The token count is rising notes plus falling notes plus 5, so 22 tokens mean 17 notes in the
  // two runs and 14 mean 9.
  EXPECT_EQ(fw::CountFields(ScaleString(19), QStringLiteral(" ")), 22);
  EXPECT_EQ(fw::CountFields(ScaleString(9), QStringLiteral(" ")), 14);
  EXPECT_TRUE(ScaleString(-1).isEmpty());
  EXPECT_TRUE(ScaleString(36).isEmpty());
}

TEST(ScalesTable, DescendingRuns) {
  // Mirrored: the ascending run reversed without C4.
  EXPECT_EQ(ScaleDescending(0), QStringList({"B4", "A4", "G4", "F4", "E4", "D4"}));
  // Rows of their own: the melodic minor comes down natural, the two
  // Japanese scales turn on A flat or A.
  EXPECT_EQ(ScaleAscending(3), QStringList({"C4", "D4", "E4b", "F4", "G4", "A4", "B4"}));
  EXPECT_EQ(ScaleDescending(3), QStringList({"B4b", "A4b", "G4", "F4", "E4b", "D4"}));
  // The rising run ends on B flat, but the falling one starts at A flat, so reversing the row
  // would give a wrong result.
  EXPECT_EQ(ScaleAscending(21).last(), QStringLiteral("B4b"));
  EXPECT_EQ(ScaleDescending(21), QStringList({"A4b", "G4", "F4", "D4b"}));
  EXPECT_EQ(ScaleAscending(22).last(), QStringLiteral("B4b"));
  EXPECT_EQ(ScaleDescending(22), QStringList({"A4", "G4", "F4", "D4"}));
}

// The equal strings form the sets 9 and 24, 10 and 20, and 29, 32 and 35. These drop 1 + 1 + 2
// duplicates, so 32 distinct strings remain and no other two scales may coincide.
TEST(ScalesTable, ScalesThatShareTheirString) {
  EXPECT_EQ(ScaleString(9), ScaleString(24));
  EXPECT_EQ(ScaleString(10), ScaleString(20));
  EXPECT_EQ(ScaleString(29), ScaleString(32));
  EXPECT_EQ(ScaleString(29), ScaleString(35));
  std::set<QString> distinct;
  for (int i = 0; i < kScaleCount; ++i) distinct.insert(ScaleString(i));
  EXPECT_EQ(distinct.size(), 36u - 4u);
}

// The suffix is added without looking at the caption, so one that already ends in the word gets it
// twice.
TEST(ScalesTable, TitleAppendsTheWordAlways) {
  EXPECT_EQ(ScaleTitle(QStringLiteral("オーギュメントスケール")), QStringLiteral("オーギュメントスケールスケール"));
  EXPECT_EQ(ScaleTitle(QStringLiteral("ドリアン")), QStringLiteral("ドリアンスケール"));
}
