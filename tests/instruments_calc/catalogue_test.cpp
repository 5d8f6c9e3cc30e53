// The instrument catalogue without a window: its 17 families and 235 rows,
// the number lists, what each number selects on the synthesiser, and the
// lookups' answers outside the catalogue.
#include <gtest/gtest.h>

#include <QSet>
#include <climits>
#include <set>

#include "framework/FluidSynthSink.h"
#include "instruments/Catalogue.h"
#include "test_support.h"

using namespace instruments;

namespace {

// Compares the instrument catalogue with the expected tables kept here, then checks which bank and
// program each instrument number selects on the synthesiser. A family leads to its rows and to a
// comma-separated number list, and InstrumentNumber turns a row index counted from 0 into the
// number at that place in the list. Family numbers are not indexes into kFamilies: 16 is a
// separator row without instruments, so the drum sets are family 17 but the table's entry 16.
// Lookups outside the catalogue answer with an empty result or 0.
struct FamilyCase {
  int32_t family;
  const char* text;
  int rows;
  int32_t first;
};
// The family table: row text, number of rows, first instrument number.
const FamilyCase kFamilies[] = {
    {0, "ピアノ系", 21, 1},
    {1, "音階打楽器系", 12, 9},
    {2, "オルガン系", 16, 17},
    {3, "ギター系", 19, 25},
    {4, "ベース系", 12, 33},
    {5, "弦楽器系", 9, 41},
    {6, "アンサンブル系", 11, 49},
    {7, "管楽器系", 15, 57},
    {8, "リード楽器系", 8, 65},
    {9, "木管楽器系", 8, 73},
    {10, "シンセリード系", 12, 81},
    {11, "シンセパッド系", 8, 89},
    {12, "シンセエフェクト系", 11, 97},
    {13, "民族楽器系", 10, 105},
    {14, "打楽器系", 13, 113},
    {15, "効果音(SFX)系", 41, 121},
    {17, "ドラムセット", 9, 16385},
};

// The numbers stand in row order, since a number's place in the list is the only link back to its
// row.
struct ListCase {
  int32_t family;
  const char* numbers;
};
// Each family's number list as written beside its rows.
const ListCase kNumberLists[] = {
    {0, "1,2,3,4,5,6,7,8,1025,2049,1026,1027,1028,1029,2053,3077,1030,2054,1031,2055,3079"},
    {1, "9,10,11,12,13,14,15,16,1036,1037,1039,1167"},
    {2, "17,18,19,20,21,22,23,24,1041,2065,4113,1042,4114,1044,2068,1046"},
    {3, "25,26,27,28,29,30,31,32,1049,2073,4121,1050,2074,1051,1052,1053,2077,1055,1056"},
    {4, "33,34,35,36,37,38,39,40,167,1063,1064,2088"},
    {5, "41,42,43,44,45,46,47,48,1065"},
    {6, "49,50,51,52,53,54,55,56,1073,1075,4149"},
    {7, "57,58,59,60,61,62,63,64,186,189,1086,1087,2111,1088,2112"},
    {8, "65,66,67,68,69,70,71,72"},
    {9, "73,74,75,76,77,78,79,80"},
    {10, "81,82,83,84,85,86,87,88,209,1105,210,1106"},
    {11, "89,90,91,92,93,94,95,96"},
    {12, "97,98,99,100,101,102,103,104,227,231,359"},
    {13, "105,106,107,108,109,110,111,112,233,1132"},
    {14, "113,114,115,116,117,118,119,120,1140,1141,1142,1143,1271"},
    {15, "121,122,123,124,125,126,127,128,249,377,250,251,379,507,635,763,252,380,508,253,381,509,637,765,254,382,510,638,766,894,1022,1150,1278,255,383,511,639,767,256,384,512"},
    {17, "16385,16393,16401,16409,16410,16417,16425,16433,16441"},
};

TEST(Catalogue, SeventeenFamiliesOnEighteenRowsWith235Instruments) {
  // The loop below covers only what the table holds, so a missing entry has to fail here.
  ASSERT_EQ(std::size(kFamilies), 17u);
  int total = 0;
  for (const FamilyCase& c : kFamilies) {
    SCOPED_TRACE(c.family);
    EXPECT_TRUE(IsFamily(c.family));
    EXPECT_EQ(FamilyText(c.family), QString::fromUtf8(c.text));
    EXPECT_EQ(int(Instruments(c.family).size()), c.rows);
    EXPECT_EQ(InstrumentTexts(c.family).size(), c.rows);
    EXPECT_EQ(FirstInstrument(c.family), c.first);
    EXPECT_EQ(Instruments(c.family).front().number, c.first);
    total += c.rows;
  }
  // The row counts of the table add up to 235, so a row moved between families fails above and a
  // lost one fails here too.
  EXPECT_EQ(total, kInstrumentCount);
  EXPECT_EQ(kFamilyRowCount, 18);
  // The separator row and everything outside the rows name no family.
  for (int32_t f : {16, 18, -1, 99, INT32_MIN, INT32_MAX}) {
    // Both ends of int32_t are tried along with near misses, so the lookups have to check the
    // range before they use the number as an index.
    SCOPED_TRACE(f);
    EXPECT_FALSE(IsFamily(f));
    EXPECT_EQ(FamilyText(f), QString());
    EXPECT_TRUE(Instruments(f).empty());
    EXPECT_EQ(NumberList(f), QString());
    EXPECT_EQ(FirstInstrument(f), 0);
  }
}

TEST(Catalogue, NumberListsFollowTheRows) {
  ASSERT_EQ(std::size(kNumberLists), 17u);
  for (const ListCase& c : kNumberLists) {
    SCOPED_TRACE(c.family);
    const QString list = QString::fromLatin1(c.numbers);
    EXPECT_EQ(NumberList(c.family), list);
    const auto& rows = Instruments(c.family);
    // List and rows must agree place by place; otherwise choosing a row would play another row's
    // instrument.
    for (int32_t i = 0; i < int32_t(rows.size()); ++i) EXPECT_EQ(InstrumentNumber(list, i), rows[size_t(i)].number);
    // The index just past the last row gives 0, which no instrument has as its number.
    EXPECT_EQ(InstrumentNumber(list, int32_t(rows.size())), 0);
  }
}

TEST(Catalogue, RowsAreToldApartByPositionNotText) {
  std::set<QString> texts;
  for (const FamilyCase& c : kFamilies)
    for (const InstrumentRow& r : Instruments(c.family)) texts.insert(r.text);
  // Two texts occur twice, both in the organ family, so 235 rows have 233 different texts. Finding
  // a row by its text would always stop at the first of a pair and never reach number 1042 or
  // 4114.
  EXPECT_EQ(texts.size(), 233u);
  const auto& organ = Instruments(2);
  EXPECT_EQ(organ[8].text, organ[11].text);
  EXPECT_EQ(organ[8].text, QStringLiteral("(GS)電子オルガン(調子外れ)"));
  EXPECT_EQ(organ[10].text, organ[12].text);
  EXPECT_EQ(organ[10].text, QStringLiteral("(GS)電子オルガン(バリエーション)"));
  struct Row {
    int32_t family, index;
    const char* text;
    int32_t number;
  } rows[] = {
      {2, 8, "(GS)電子オルガン(調子外れ)", 1041},
      {2, 11, "(GS)電子オルガン(調子外れ)", 1042},
      {2, 10, "(GS)電子オルガン(バリエーション)", 4113},
      {2, 12, "(GS)電子オルガン(バリエーション)", 4114},
      {0, 15, "(GS)エレクトリックピアノ1(60年代)", 3077},
      {15, 40, "(GS)爆発", 512},
      {17, 0, "標準的セット", 16385},
      {17, 4, "(GS)ドラムマシンセット", 16410},
      // Texts with full-width and minus signs, kept as written.
      {10, 4, "シンセリード5(ギター＆サックス)", 85},
      {15, 8, "(GS)ギタ−(カッティング)", 249},
  };
  // Each row is checked by both routes, directly in the rows and by its index in the number list.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const InstrumentRow& got = Instruments(r.family)[size_t(r.index)];
    EXPECT_EQ(got.text, QString::fromUtf8(r.text));
    EXPECT_EQ(got.number, r.number);
    EXPECT_EQ(InstrumentNumber(NumberList(r.family), r.index), r.number);
  }
}

// Family k holds the General MIDI programs 8k+1 to 8k+8 in order, then
// variation tones of its own programs ("(GS)"); the drum sets are 16384 +
// set number. Each number reaches the synthesiser as its bank and program.
TEST(Catalogue, EveryNumberSelectsItsProgramVariationOrDrumKit) {
  // The variations that occur in the catalogue, as (number - 1) / 128 gives them. Variation 0, the
  // plain programs, is left out because it may not appear after a family's first eight rows.
  const std::set<int> variations{1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 24, 32};
  // Set numbers count from 1, so 16385 is set 1 and 16441 is set 57.
  const std::set<int> drumSets{1, 9, 17, 25, 26, 33, 41, 49, 57};
  const QString gs = QStringLiteral("(GS)");
  int checked = 0;
  for (const FamilyCase& c : kFamilies) {
    const auto& rows = Instruments(c.family);
    // The count goes up in the loop header, so the drum rows, which leave the body early by
    // continue, are counted too.
    for (size_t i = 0; i < rows.size(); ++i, ++checked) {
      const int32_t n = rows[i].number;
      SCOPED_TRACE(rows[i].text.toStdString() + " " + std::to_string(n));
      const fw::SynthSelection sel = fw::InstrumentSelection(n);
      // Drum sets are handled apart: the range check below would ask for programs 137 to 144 in
      // family 17. They select bank 128 with a program counted from 0, so 16410 gives program 25.
      if (c.family == kDrumFamily) {
        EXPECT_EQ(drumSets.count(n - 16384), 1u);
        EXPECT_EQ(rows[i].text.startsWith(gs), i > 0);
        EXPECT_EQ(sel, (fw::SynthSelection{128, n - 16385, true}));
        continue;
      }
      // A number is 128 * variation + program, with programs counted from 1. For 1167, 1166 / 128
      // is 9 with remainder 14, so it is variation 9 of program 15, inside family 1's range of 9
      // to 16.
      const int program = (n - 1) % 128 + 1, variation = (n - 1) / 128;
      EXPECT_GE(program, 8 * c.family + 1);
      EXPECT_LE(program, 8 * c.family + 8);
      // Every melodic family has at least eight rows, and the first eight are its plain programs
      // in order.
      if (i < 8) {
        EXPECT_EQ(n, 8 * c.family + 1 + int(i));
        EXPECT_FALSE(rows[i].text.startsWith(gs));
      } else {
        EXPECT_EQ(variations.count(variation), 1u);
        EXPECT_TRUE(rows[i].text.startsWith(gs));
      }
      // The variation serves as the bank, and the synthesiser counts programs from 0, hence the
      // minus 1.
      EXPECT_EQ(sel, (fw::SynthSelection{variation, program - 1, false}));
    }
  }
  EXPECT_EQ(checked, kInstrumentCount);
  // As the catalogue describes them.
  EXPECT_EQ(fw::InstrumentSelection(1025), (fw::SynthSelection{8, 0, false}));   // program 1, variation 8
  // 3076 = 24 * 128 + 4.
  EXPECT_EQ(fw::InstrumentSelection(3077), (fw::SynthSelection{24, 4, false}));  // program 5, variation 24
  // 1277 = 9 * 128 + 125.
  EXPECT_EQ(fw::InstrumentSelection(1278), (fw::SynthSelection{9, 125, false})); // program 126, variation 9
  EXPECT_EQ(fw::InstrumentSelection(16410), (fw::SynthSelection{128, 25, true}));
}

// The largest int32_t is among the cases because adding 1 to it, to turn an index into a field
// number, would overflow. A list of one number without a comma still has an entry at index 0.
TEST(Catalogue, AnIndexOutsideTheListGivesInstrumentZero) {
  const QString list = QStringLiteral("16385,16393,16401");
  struct Case {
    QString list;
    int32_t index;
    int32_t number;
  } cases[] = {
      {list, 0, 16385}, {list, 2, 16401},       {list, 3, 0},         {list, -1, 0},
      {list, INT32_MAX, 0}, {list, INT32_MIN, 0}, {QString(), 0, 0},   {QStringLiteral("7"), 0, 7},
  };
  for (const Case& c : cases) EXPECT_EQ(InstrumentNumber(c.list, c.index), c.number) << c.list.toStdString() << " " << c.index;
}

TEST(Catalogue, InstrumentButtonsStartOnThePianoRowsWithOnePlainWideRow) {
  const QStringList start = StartingRows();
  const QStringList piano = InstrumentTexts(0);
  ASSERT_EQ(start.size(), 21);
  for (int i = 0; i < 21; ++i) {
    // Row 8 is compared on its own below, as its starting text lacks the "(GS)" prefix.
    if (i == 8) continue;
    EXPECT_EQ(start[i], piano[i]) << i;
  }
  EXPECT_EQ(start[8], QStringLiteral("グランドピアノワイド"));
  EXPECT_EQ(piano[8], QStringLiteral("(GS)グランドピアノワイド"));
  // The different text does no harm, because the number comes from the row's position: index 8
  // still gives 1025.
  EXPECT_EQ(InstrumentNumber(NumberList(0), 8), 1025);
}

}  // namespace
