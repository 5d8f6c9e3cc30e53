// The song table of the chord-progression menu and the progression presets,
// without a window: the entries of every item, the bars of every song, the
// share of the random draws, and the presets' lists and forms.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "chords/ChordSymbols.h"
#include "chords/ChordTypes.h"
#include "chords/Presets.h"
#include "chords/Songs.h"
#include "framework/Text.h"
#include "test_support.h"
#include "window/LongTexts.h"

namespace {

// Per entry in menu order: item, title, pattern and bars.
struct Row {
  int item;
  const char* title;
  // The bar count includes bars without a symbol of their own: two blanks in a row make an empty
  // bar, so "C  F" counts as three.
  int pattern, bars;
};
// The order matters, since the rows are compared with the song table index by index. A title alone
// does not identify an entry: two titles of items 8 and 10 stand here twice, with different bar
// counts.
const Row kRows[] = {
    {0, "聖者の行進", 2, 16},           {0, "バラが咲いた", 6, 24},
    {0, "ビューティフルサンデー", 6, 32}, {0, "知床旅情", 8, 36},
    {0, "思い出のグリーングラス", 8, 86}, {0, "知りたくないの", 24, 12},
    {1, "雪がふる", 8, 24},             {1, "くちなしの花", 6, 24},
    {1, "銀座の恋の物語", 14, 28},       {2, "虹の彼方に", 1, 16},
    {2, "そっとおやすみ", 7, 28},        {3, "シバの女王", 6, 32},
    {4, "思い出のサンフランシスコ", 6, 32}, {5, "フライミートウザムーン", 7, 32},
    {6, "5度進行", 8, 36},              {6, "蛍の光", 8, 16},
    {7, "5度進行のコード", 8, 36},       {8, "12小節コード進行", 17, 12},
    {8, "ロックンロール", 17, 12},       {8, "ロックンロール", 17, 24},
    {9, "アメージンググレース", 8, 17},   {10, "メージャークリシェ", 1, 39},
    {10, "マイナークリシェ", 1, 38},     {10, "雨にぬれても", 6, 64},
    {10, "ソングフォーユー", 8, 50},     {10, "ベースライン", 7, 12},
    {10, "ベースライン", 7, 32},         {11, "ラブミーテンダー", 6, 40},
    {11, "亜麻色の髪の乙女", 7, 32},     {11, "上を向いて歩こう", 18, 24},
    {12, "朝日のあたる家", 26, 24},      {12, "この胸のときめきを", 9, 8},
    {12, "ある愛の詩", 8, 14},           {13, "好きにならずにいられない", 24, 20},
    {13, "花はどこにいった", 7, 26},      {13, "ミスターロンリー", 9, 16},
    {14, "ブルーシャトー", 6, 49},        {14, "ちいさな日記", 6, 16},
    {14, "さくらさくら", 5, 28},          {15, "世界は二人のために", 6, 17},
    {15, "星に祈りを", 6, 23},           {15, "時計", 10, 32},
    {16, "サマータイム", 8, 70},          {16, "嘘は罪", 7, 33},
    {16, "枯葉", 10, 32},               {17, "サンバ", 12, 16},
    {17, "世界一周", 24, 37},            {17, "オーシャンゼリゼ", 5, 16},
};

}  // namespace

TEST(SongTable, EveryEntryWithItsPatternAndBars) {
  const auto& songs = chords::Songs();
  // Stops the test when the lengths differ, because the loop below indexes kRows by the position
  // in the song table.
  ASSERT_EQ(songs.size(), std::size(kRows));
  for (size_t i = 0; i < songs.size(); ++i) {
    const chords::Song& s = songs[i];
    SCOPED_TRACE(s.title);
    EXPECT_EQ(s.item, kRows[i].item);
    EXPECT_EQ(s.Title(), QString::fromUtf8(kRows[i].title));
    EXPECT_EQ(s.pattern, kRows[i].pattern);
    EXPECT_EQ(chords::ProgressionSymbols(s.Progression()).size(), kRows[i].bars);
    // One blank after every symbol, except after the last of one song.
    EXPECT_EQ(s.Progression().endsWith(' '), s.Title() != QStringLiteral("ビューティフルサンデー"));
  }
}

// The symbols of the songs are written as the reader reads them: a root name
// and a quality of the tables, so that every bar is the chord it says. The
// clichés of item 10 are the exceptions that the table keeps on purpose.
TEST(SongTable, EverySymbolIsAChordAsWritten) {
  // These would fail the root check below, as each reads as a plain major chord whose quality text
  // is empty, which leaves the whole symbol as the "root". The empty string stands for the empty
  // bars of the long song of item 0.
  const std::set<QString> kept{QStringLiteral("|"), QStringLiteral("add9"), QStringLiteral("Cmaj7"),
                               QStringLiteral("Amaug"), QString()};
  std::set<int> pitchClasses;
  std::set<QString> qualities;
  for (const chords::Song& s : chords::Songs()) {
    for (const QString& symbol : chords::ProgressionSymbols(s.Progression())) {
      if (kept.count(symbol)) continue;
      const chords::Chord c = chords::ParseSymbol(symbol);
      const QString quality = QString::fromUtf8(chords::TypeOf(c.type).quality);
      // The comparison is case-sensitive, although the reader is lenient: "CM" reads as C minor,
      // whose quality is "m", so a song that spelled it that way would fail here.
      EXPECT_TRUE(symbol.endsWith(quality)) << s.title << ": " << symbol.toStdString();
      const QString root = symbol.left(symbol.size() - quality.size());
      // The reader takes an unknown root as C ("H" reads as C major), so the chord alone would not
      // show a misspelled root. What is left after cutting off the quality must therefore be one
      // of these names; for "Cm7" that is "C".
      EXPECT_TRUE(QStringLiteral("C,C#,Db,D,D#,Eb,E,F,F#,Gb,G,G#,Ab,A,A#,Bb,B").split(',').contains(root))
          << s.title << ": " << symbol.toStdString();
      pitchClasses.insert(c.root % 12);
      qualities.insert(quality);
    }
  }
  // Roots run from 57 to 68, so the remainder by 12 makes C# and Db one pitch class, and together
  // the songs use all twelve.
  EXPECT_EQ(pitchClasses.size(), 12u);
  // An exact set: a song that brings in another quality, or the loss of the last song using one of
  // these, has to be matched here.
  const std::set<QString> used{"", "m", "7", "M7", "m7", "mM7", "m7(-5)", "6", "m6", "add9", "sus4", "aug", "dim"};
  EXPECT_EQ(qualities, used);
}

TEST(SongTable, TheSixDrawsShareTheEntriesOfAnItemEqually) {
  // Each count divides the six draws, which is what makes equal shares possible: three entries get
  // two draws each, six get one each. An item with four or five entries could not pass.
  const int entries[chords::kSongItemCount] = {6, 3, 2, 1, 1, 1, 2, 1, 3, 1, 6, 3, 3, 3, 3, 3, 3, 3};
  for (int32_t item = 0; item < chords::kSongItemCount; ++item) {
    const auto all = chords::SongsOfItem(item);
    ASSERT_EQ(int(all.size()), entries[item]) << item;
    // Counted by address and not by title, because the two entries of item 8 with the same title
    // must count as two songs.
    std::map<const chords::Song*, int> share;
    for (int32_t r = 0; r < chords::kSongDraws; ++r) ++share[chords::SongFor(item, r)];
    ASSERT_EQ(share.size(), all.size()) << item;
    for (const auto& [song, n] : share) EXPECT_EQ(n, 6 / entries[item]) << song->title;
    // Draws 0 and 5 give the first and the last entry.
    EXPECT_EQ(chords::SongFor(item, 0), all.front());
    EXPECT_EQ(chords::SongFor(item, 5), all.back());
  }
  // Items end at 17 and draws at 5; one past either end gives null instead of a song.
  EXPECT_EQ(chords::SongFor(18, 0), nullptr);
  EXPECT_EQ(chords::SongFor(0, 6), nullptr);
  // The two rock'n'roll entries and the two bass lines differ in length.
  EXPECT_EQ(chords::ProgressionSymbols(chords::SongFor(8, 2)->Progression()).size(), 12);
  // With three entries at two draws each, draw 4 already falls on the third, the only one of item
  // 8 with 24 bars.
  EXPECT_EQ(chords::ProgressionSymbols(chords::SongFor(8, 4)->Progression()).size(), 24);
  EXPECT_EQ(chords::ProgressionSymbols(chords::SongFor(10, 4)->Progression()).size(), 12);
  EXPECT_EQ(chords::ProgressionSymbols(chords::SongFor(10, 5)->Progression()).size(), 32);
}

TEST(SongTable, TheClichesAndTheLongSong) {
  const QStringList major = chords::ProgressionSymbols(chords::SongFor(10, 0)->Progression());
  ASSERT_EQ(major.size(), 39);
  // Bars are numbered from 1 here, hence the index bar - 1. The indexes 20 and 22 below are bars
  // 21 and 23.
  for (int bar : {6, 13, 19, 25, 30, 35}) EXPECT_EQ(major[bar - 1], "|") << bar;
  // The leading "a" is taken as the root A, and the remaining "dd9" is no known quality, which
  // leaves the major triad.
  EXPECT_EQ(chords::ParseSymbol(major[20]), (chords::Chord{0, 57}));  // "add9": A major
  EXPECT_EQ(chords::ParseSymbol(major[22]), (chords::Chord{0, 60}));  // "Cmaj7": C major
  const QStringList minor = chords::ProgressionSymbols(chords::SongFor(10, 1)->Progression());
  ASSERT_EQ(minor.size(), 38);
  for (int bar : {5, 11, 18, 25, 29, 34}) EXPECT_EQ(minor[bar - 1], "|") << bar;
  EXPECT_EQ(chords::ParseSymbol(minor[9]), (chords::Chord{0, 57}));  // "Amaug": A major
  const QStringList green = chords::ProgressionSymbols(chords::SongFor(0, 4)->Progression());
  ASSERT_EQ(green.size(), 86);
  // 37 bars with a symbol, 18 empty ones and 31 more make the 86. An empty symbol reads as C
  // major.
  for (int bar = 38; bar <= 55; ++bar) EXPECT_EQ(green[bar - 1], QString()) << bar;
  EXPECT_EQ(green[36], "C");
  EXPECT_EQ(green[55], "C");
}

TEST(ProgressionPresets, TheListsOfTheEightCategories) {
  struct Category {
    const char* name;
    int presets;
    const char* first;
  } categories[] = {
      {"基本的なコード進行(メジャー)", 35, "C F C G"},
      {"基本的なコード進行(マイナー)", 27, "Am Dm Am E"},
      {"モダンなコード進行(メジャー)", 32, "C F Bdim7 C"},
      {"モダンなコード進行(マイナー)", 23, "Am Dm G#dim7 Am"},
      {"ポピュラーなコード進行(メジャー)", 35, "C CM7 F G"},
      {"ポピュラーなコード進行(マイナー)", 10, "Am G F E7"},
      {"フュージョンなコード進行(メジャー)", 80, "C CM7 G F"},
      {"フュージョンなコード進行(マイナー)", 38, "Am C E7 Am"},
  };
  int total = 0;
  EXPECT_EQ(fw::CountFields(chords::PresetCategoryNamesText(), ","), chords::kPresetCategoryCount);
  for (int c = 0; c < chords::kPresetCategoryCount; ++c) {
    const QString& list = CordDataText(c);
    EXPECT_EQ(chords::PresetCategoryName(c), QString::fromUtf8(categories[c].name));
    EXPECT_EQ(fw::CountFields(list, ","), categories[c].presets) << c;
    // Fields are counted from 1, so this is the first preset of the list.
    EXPECT_EQ(fw::NthField(list, ",", 1), QString::fromUtf8(categories[c].first)) << c;
    total += fw::CountFields(list, ",");
  }
  EXPECT_EQ(total, 280);
  // The blank before "Am" belongs to the preset and has to survive, since it adds a bar when
  // presets are joined.
  EXPECT_TRUE(CordDataText(1).split(',').contains(QStringLiteral(" Am C Gm Em7")));
}

// With the four presets as A, B, C and D, the forms are ABCD, ABAB, AABA and ABCA, joined by one
// blank each. A form number past 3 gives an empty text.
TEST(ProgressionPresets, TheFourForms) {
  const std::array<QString, 4> p{QStringLiteral("C F C G"), QStringLiteral(" Am C Gm Em7"), QStringLiteral("Bb E Am"),
                                 QStringLiteral("Dm G7 C C")};
  EXPECT_EQ(chords::ComposeProgression(p, 0), QStringLiteral("C F C G  Am C Gm Em7 Bb E Am Dm G7 C C"));
  EXPECT_EQ(chords::ComposeProgression(p, 1), QStringLiteral("C F C G  Am C Gm Em7 C F C G  Am C Gm Em7"));
  EXPECT_EQ(chords::ComposeProgression(p, 2), QStringLiteral("C F C G C F C G  Am C Gm Em7 C F C G"));
  EXPECT_EQ(chords::ComposeProgression(p, 3), QStringLiteral("C F C G  Am C Gm Em7 Bb E Am C F C G"));
  EXPECT_EQ(chords::ComposeProgression(p, 4), QString());
  // The preset with a leading blank adds a C major bar; a three-chord preset
  // takes one bar less: 4 + 5 + 3 + 4.
  const QStringList bars = chords::ProgressionSymbols(chords::ComposeProgression(p, 0));
  EXPECT_EQ(bars.size(), 16);
  // The joining blank and the preset's own leading blank stand side by side after the first four
  // bars, and the gap between them is the fifth bar.
  EXPECT_EQ(bars[4], QString());
  // Form 1 uses only the first two presets, so the empty ones add no bars: 4 + 4 + 4 + 4.
  const std::array<QString, 4> four{QStringLiteral("Am G F E7"), QStringLiteral("F G Em Am"), QString(), QString()};
  EXPECT_EQ(chords::ProgressionSymbols(chords::ComposeProgression(four, 1)).size(), 16);
}
