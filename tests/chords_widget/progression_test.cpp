// Progressions on the real window: the progression field with its key
// filter, the convert button, the chord-progression menu with its songs,
// the question before a changed score is replaced, the presets, and the
// long song beyond the staff played, transposed and edited.
#include <QFile>
#include <algorithm>

#include "app/Pictures.h"
#include "chord_window.h"
#include "chords/ChordSymbols.h"
#include "chords/Songs.h"
#include "files/ScoreFormat.h"
#include "framework/Framework.h"

namespace {

using chordtest::ChordWindow;
using chordtest::Written;

const QString kReplaceQuestion = QStringLiteral("楽譜を置き換える前に、変更した楽譜を保存しますか？");

}  // namespace

TEST_F(ChordWindow, TheConvertButtonTurnsATypedProgressionIntoBars) {
  // Keys outside the symbols' characters are refused as they are typed.
  Type(*w->EFC(), QStringLiteral("Ccef F|  G7 2C "));
  EXPECT_EQ(w->EFC()->Text.get(), QStringLiteral("C F  G7 C "));
  EXPECT_TRUE(w->NoteChanged);
  w->NoteChanged = false;
  Click(*w->MCBB());
  EXPECT_TRUE(asked.empty());  // nothing to lose: no question
  EXPECT_EQ(w->preCord[0], 5);  // C, F, the empty symbol, G7, C
  const std::vector<QString> firsts{"C494", "F494", "C494", "G494", "C494"};
  for (int b = 0; b < 5; ++b) {
    ASSERT_EQ(Bar(b).size(), 4u) << b;
    EXPECT_EQ(Bar(b)[0].token, firsts[size_t(b)]) << b;
  }
  EXPECT_EQ(Bar(3)[3].token, QStringLiteral("B494"));  // G7's third
  EXPECT_EQ(w->preNote[0], 136);
  EXPECT_EQ(w->EFC()->Text.get(), QStringLiteral("C F  G7 C "));
  EXPECT_TRUE(w->NoteChanged);
  // An empty progression clears the score and writes nothing.
  w->EFC()->Text = QStringLiteral("   ");
  answer = 1;  // don't save
  Click(*w->MCBB());
  EXPECT_EQ(NoteCount(), 0);
  EXPECT_EQ(w->preCord[0], 0);
  // With nothing left to clear, the flag stays as it was.
  w->NoteChanged = false;
  Click(*w->MCBB());
  EXPECT_FALSE(w->NoteChanged);
}

// Pasted text and text from an input method do not pass the key filter;
// the conversion reads it all the same, unknown symbols as C or major.
TEST_F(ChordWindow, TextThatWasNotTypedConvertsToo) {
  w->EFC()->Text = QStringLiteral("Ｃｍ Dｍ7 Am\tB♭ ド 🎹 E9");
  Click(*w->MCBB());
  EXPECT_EQ(w->preCord[0], 6);
  const std::vector<QString> firsts{"C494", "D494", "A394", "C494", "C494", "E494"};
  for (int b = 0; b < 6; ++b) {
    ASSERT_EQ(Bar(b).size(), 4u) << b;
    EXPECT_EQ(Bar(b)[0].token, firsts[size_t(b)]) << b;
  }
  // "Ｃｍ" and "Dｍ7" have no quality of the table: C and D major; "Am\tB♭"
  // is the root A with an unknown quality: A major.
  EXPECT_EQ(Bar(0)[1].token, QStringLiteral("E494"));
  EXPECT_EQ(Bar(1)[1].token, QStringLiteral("F4#94"));
  EXPECT_EQ(Bar(2)[1].token, QStringLiteral("C4#94"));
}

TEST_F(ChordWindow, AConversionOverAChangedScoreAsksFirst) {
  w->EFC()->Text = QStringLiteral("C F G7 C");
  Click(*w->MCBB());
  const std::vector<Written> before = Score();
  ASSERT_EQ(before.size(), 16u);
  w->pChange(1);
  // Cancel keeps the score.
  answer = 2;
  Click(*w->MCBB());
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], kReplaceQuestion);
  EXPECT_EQ(Score().size(), before.size());
  EXPECT_EQ(w->preCord[0], 4);
  // "保存しない" converts again, now in pattern 1.
  answer = 1;
  Click(*w->MCBB());
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(NoteCount(), 12);
  // A saved score is replaced without a question.
  w->NoteChanged = false;
  Click(*w->MCBB());
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(NoteCount(), 12);
  // "保存" saves first; a save that leaves the score unsaved keeps it.
  answer = 0;
  Click(*w->MCBB());
  EXPECT_EQ(asked.size(), 3u);
  EXPECT_EQ(NoteCount(), 12);
}

TEST_F(ChordWindow, AProgressionMenuItemStartsANewScoreFromOneOfItsSongs) {
  w->EF(0)->Text = QStringLiteral("題名");
  w->EF(1)->Text = QStringLiteral("作曲者");
  w->keyN = 10;  // three flats
  w->NoteChanged = false;
  NextDraws(2, 6);  // the second of three entries: the shortest song
  EXPECT_FALSE(w->cordpatt_Action(12));
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(w->EF(0)->Text.get(), QStringLiteral("名曲のコード進行01(この胸のときめきを)"));
  EXPECT_EQ(w->EF(1)->Text.get(), QString());
  EXPECT_EQ(w->EFC()->Text.get(), QStringLiteral("Am Dm G7 C F Dm D6 E7 "));
  EXPECT_EQ(w->cordPat, 9);
  EXPECT_EQ(w->PatCV()->Backdrop.get(), PicturePT09());
  EXPECT_TRUE(w->patt(8)->Checked.get());  // the pattern menu keeps its mark
  EXPECT_EQ(w->preCord[0], 8);
  EXPECT_EQ(w->preNote[0], 136);
  EXPECT_EQ(NoteCount(), 32);
  EXPECT_EQ(w->keyN, 0);
  // Pattern 9 arpeggiates; D6's sixth and E7's G# are spelled in C major.
  EXPECT_EQ(Bar(6)[3].token, QStringLiteral("B494"));
  EXPECT_EQ(Bar(7)[1].token, QStringLiteral("G4#94"));
  EXPECT_TRUE(w->cordpatt(12)->Checked.get());
  EXPECT_FALSE(w->cordpatt(0)->Checked.get());
  EXPECT_EQ(w->mIndex[4], 12);
  EXPECT_EQ(w->NPP()->Value.get(), 1);
  EXPECT_TRUE(w->ChangeBB(1)->Value.get());
  EXPECT_FALSE(w->ChangeBB(0)->Value.get());
  EXPECT_TRUE(w->EF(0)->Enabled.get());
  EXPECT_TRUE(w->EFC()->Enabled.get());
  EXPECT_TRUE(w->NoteChanged);
  EXPECT_EQ(w->kN[1], 64);  // E7, the last symbol
  const QString shot = Screenshot(QStringLiteral("chords-progression-menu.png"));
  EXPECT_TRUE(QFile::exists(shot));
}

TEST_F(ChordWindow, AProgressionMenuItemOverAChangedScoreAsksFirst) {
  w->EFC()->Text = QStringLiteral("C G");
  Click(*w->MCBB());
  w->EF(0)->Text = QStringLiteral("私の曲");
  ASSERT_TRUE(w->NoteChanged);
  const int32_t notes = NoteCount();
  answer = 2;  // cancel: nothing changes, not even the check mark
  EXPECT_FALSE(w->cordpatt_Action(3));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], kReplaceQuestion);
  EXPECT_EQ(NoteCount(), notes);
  EXPECT_EQ(w->EF(0)->Text.get(), QStringLiteral("私の曲"));
  EXPECT_TRUE(w->cordpatt(0)->Checked.get());
  EXPECT_FALSE(w->cordpatt(3)->Checked.get());
  answer = 1;  // don't save
  EXPECT_FALSE(w->cordpatt_Action(3));
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(w->EF(0)->Text.get(), QStringLiteral("マイナーダイアトニック(シバの女王)"));
  EXPECT_EQ(w->preCord[0], 32);
  EXPECT_TRUE(w->cordpatt(3)->Checked.get());
  // While busy the menu does nothing and asks nothing.
  w->repeatflag = true;
  EXPECT_FALSE(w->cordpatt_Action(8));
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_TRUE(w->cordpatt(3)->Checked.get());
  EXPECT_FALSE(w->cordpatt(8)->Checked.get());
}

TEST_F(ChordWindow, TheDrawPicksTheEntryOfTheItem) {
  struct Case {
    int32_t item, r;
    const char* title;
    int32_t pattern, bars;
  } cases[] = {
      {8, 2, "ロックンロール", 17, 12}, {8, 5, "ロックンロール", 17, 24}, {10, 4, "ベースライン", 7, 12},
      {10, 5, "ベースライン", 7, 32},   {7, 3, "5度進行のコード", 8, 36},     {10, 0, "メージャークリシェ", 1, 39},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    w->NoteChanged = false;
    NextDraws(c.r, 6);
    w->cordpatt_Action(c.item);
    EXPECT_TRUE(w->EF(0)->Text.get().endsWith(QStringLiteral("(") + QString::fromUtf8(c.title) + ")"));
    EXPECT_EQ(w->cordPat, c.pattern);
    EXPECT_EQ(w->preCord[0], c.bars);
  }
  // The 6th bar of the major cliché is "|": a C major bar in pattern 1.
  ASSERT_EQ(Bar(5).size(), 3u);
}

// The 86-bar song runs 14 bars past the staff's 72. Its notes are written
// at their places and stay there through scrolling, playing, transposing
// and bar editing.
TEST_F(ChordWindow, TheLongSongBeyondTheStaffIsKept) {
  NextDraws(4, 6);
  w->cordpatt_Action(0);
  ASSERT_EQ(w->preCord[0], 86);
  ASSERT_EQ(NoteCount(), 86 * 4);
  for (int b = 0; b < 86; ++b) ASSERT_EQ(Bar(b).size(), 4u) << b;
  EXPECT_EQ(Bar(85)[0].x, 85 * 144 + 136);
  EXPECT_EQ(Bar(85)[0].token, QStringLiteral("C494"));
  // Scrolling to the end and back keeps every place.
  const std::vector<Written> before = Score();
  w->MSB()->Value = 100000;
  EXPECT_EQ(w->MSB()->Value.get(), 9504);
  w->MSB()->Value = 0;
  const std::vector<Written> after = Score();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].x, before[i].x);
  // Playing builds its list from every note.
  w->PlayNotes();
  EXPECT_EQ(NoteCount(), 86 * 4);
  // An octave up moves every note, the last bars too.
  ChooseFromMenu(*w->KCV(), QStringLiteral("15:オクターブ上"));
  EXPECT_EQ(Bar(85)[0].token, QStringLiteral("C594"));
  EXPECT_EQ(Bar(85)[0].x, 85 * 144 + 136);
  // Cutting bar 2 moves the later bars one bar left; nothing else goes.
  w->preCord[0] = 2;
  w->BarDelete();
  EXPECT_EQ(NoteCount(), 85 * 4);
  EXPECT_EQ(Bar(84).size(), 4u);
  EXPECT_EQ(Bar(84)[0].token, QStringLiteral("C594"));
  EXPECT_TRUE(Bar(85).empty());
  // The chord-input button stops at the staff's end instead of writing on.
  w->preCord[0] = 85;
  Click(*w->CIBB());
  EXPECT_EQ(NoteCount(), 85 * 4);
  ASSERT_EQ(asked.size(), 1u);
}

// A score file keeps 1,000 bars. A progression longer than that (pasted
// into the field) is written up to the last of them and says so; no note
// goes where a saved score could not keep it.
TEST_F(ChordWindow, AProgressionStopsAtTheLastBarAScoreKeeps) {
  QStringList symbols;
  for (int k = 0; k < scorefile::kMaxBars + 2; ++k) symbols << QStringLiteral("C");
  w->EFC()->Text = symbols.join(' ');
  Click(*w->MCBB());
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], QStringLiteral("楽譜の最後の小節まで入力しました。"));
  EXPECT_EQ(w->preCord[0], scorefile::kMaxBars);
  EXPECT_EQ(NoteCount(), scorefile::kMaxBars * 4);
  int32_t rightmost = 0;
  for (const Written& n : Score()) rightmost = std::max(rightmost, n.x);
  EXPECT_EQ(Bar(scorefile::kMaxBars - 1).size(), 4u);
  EXPECT_LE(rightmost, scorefile::kLeftMax);
}

TEST_F(ChordWindow, AProgressionClearsEachBarItWritesAsTheChordInputDoes) {
  // Over notes already on the score, a progression leaves exactly what
  // InCord1 bar after bar leaves: the bars it writes lose their notes, the
  // bars beyond keep theirs.
  struct Case {
    std::vector<int32_t> bars;  // bars holding a note before
    QString progression;
    size_t kept;                // of those notes, still on the score
  };
  const std::vector<Case> cases{
      {{1, 3}, QStringLiteral("C Am F G7 C Dm"), 0},  // the last bars lie right of every note
      {{0, 2, 20}, QStringLiteral("C F G7"), 1},
      {{}, QStringLiteral("C Am F G7"), 0},
  };
  auto prepare = [&](const Case& c) {
    w->ClearNotes();
    for (int32_t bar : c.bars)
      w->CopyNote(120 + 144 * bar + 60, 141, false, 48, 48, 0, 0, 0, QStringLiteral("9"), QStringLiteral("2"),
                  QStringLiteral("C392"));
    w->preCord[0] = 0;
    w->NoteChanged = false;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progression.toStdString());
    prepare(c);
    w->ChangeCordToNote(c.progression);
    const std::vector<Written> converted = Score();
    EXPECT_TRUE(w->NoteChanged);
    const int32_t cursor = w->preCord[0];
    prepare(c);
    for (const QString& symbol : chords::ProgressionSymbols(c.progression)) {
      const chords::Chord chord = chords::ParseSymbol(symbol);
      w->CordChange(chord.type, chord.root);
      w->InCord1(w->cordPat);
    }
    const std::vector<Written> barByBar = Score();
    EXPECT_EQ(w->preCord[0], cursor);
    ASSERT_EQ(converted.size(), barByBar.size());
    for (size_t i = 0; i < converted.size(); ++i) {
      EXPECT_EQ(converted[i].x, barByBar[i].x) << i;
      EXPECT_EQ(converted[i].top, barByBar[i].top) << i;
      EXPECT_EQ(converted[i].token, barByBar[i].token) << i;
    }
    const size_t kept = size_t(std::count_if(converted.begin(), converted.end(),
                                             [](const Written& n) { return n.token == QStringLiteral("C392"); }));
    EXPECT_EQ(kept, c.kept);
  }
}

TEST_F(ChordWindow, PresetsComposeAProgressionIntoTheField) {
  // A seed that draws category 5 first and form 1 (ABAB) last.
  int64_t seed = 1;
  for (;; ++seed) {
    fw::Random g(seed);
    const bool category5 = g.LessThan(8) == 5;
    for (int i = 0; i < 4; ++i) g.LessThan(10);
    if (category5 && g.LessThan(4) == 1) break;
  }
  w->Rn->SetSeed(seed);
  w->NoteChanged = false;
  w->MakeCordMusic();
  EXPECT_EQ(w->EF(0)->Text.get(), QStringLiteral("ポピュラーなコード進行(マイナー)"));
  // Sixteen symbols, the first two presets of the category twice over.
  const QStringList presets = w->CordData(5)->Text.get().split(',');
  const QStringList symbols = w->EFC()->Text.get().split(' ');
  ASSERT_EQ(symbols.size(), 16);
  const QString a = symbols.mid(0, 4).join(' '), b = symbols.mid(4, 4).join(' ');
  EXPECT_TRUE(presets.contains(a)) << a.toStdString();
  EXPECT_TRUE(presets.contains(b)) << b.toStdString();
  EXPECT_EQ(symbols.mid(8, 4).join(' '), a);
  EXPECT_EQ(symbols.mid(12, 4).join(' '), b);
  EXPECT_EQ(NoteCount(), 0);  // the score is not converted
  EXPECT_TRUE(w->NoteChanged);
}
