// The chord-input button and the accompaniment writers on the real window:
// one bar per press in the current pattern, the page turn after the sixth
// bar on view, the cursor that follows the scroll, the end of the staff,
// rests beyond the page and notes beyond the staff's range.
#include "chord_window.h"
#include "chords/Patterns.h"

namespace {

using chordtest::ChordWindow;
using chordtest::Written;

std::vector<QString> Tokens(const std::vector<Written>& notes) {
  std::vector<QString> out;
  for (const Written& n : notes) out.push_back(n.token);
  return out;
}

}  // namespace

TEST_F(ChordWindow, TheChordInputButtonWritesOneBarInTheCurrentPattern) {
  EXPECT_EQ(w->cordPat, 8);
  Click(*w->CIBB());
  // Pattern 8: root, third, fifth, third in quarters.
  const std::vector<Written> bar = Bar(0);
  ASSERT_EQ(bar.size(), 4u);
  EXPECT_EQ(Tokens(bar), (std::vector<QString>{"C494", "E494", "G494", "E494"}));
  EXPECT_EQ(bar[0].x, 136);
  EXPECT_EQ(bar[3].x, 232);
  EXPECT_EQ(w->preCord[0], 1);
  EXPECT_TRUE(w->NoteChanged);
  EXPECT_EQ(w->preNote[0], 136);  // the insertion point stays
  // A second press writes the next bar; the first stays as it was.
  w->pChange(1);
  Click(*w->CIBB());
  EXPECT_EQ(Bar(0).size(), 4u);
  EXPECT_EQ(Tokens(Bar(1)), (std::vector<QString>{"C490", "E490", "G490"}));
  EXPECT_EQ(w->preCord[0], 2);
  // Writing into a bar that holds notes replaces them, and only them.
  w->preCord[0] = 0;
  Click(*w->CIBB());
  EXPECT_EQ(Tokens(Bar(0)), (std::vector<QString>{"C490", "E490", "G490"}));
  EXPECT_EQ(Bar(1).size(), 3u);
  // While busy the button does nothing.
  w->playflag = true;
  const int32_t before = NoteCount();
  Click(*w->CIBB());
  EXPECT_EQ(NoteCount(), before);
  EXPECT_EQ(w->preCord[0], 1);
}

// Seven chords entered one after another: after the sixth the score turns
// a page of five bars and the seventh goes into the bar after the sixth.
TEST_F(ChordWindow, SevenEntriesTurnThePageWithoutOverwriting) {
  struct Chord {
    int root, type;
    const char* first;  // the first note of its bar in pattern 8
  } chords[] = {{0, 0, "C494"},  {3, 1, "D494"},  {6, 1, "E494"}, {7, 0, "F494"},
                {10, 2, "G494"}, {13, 1, "A394"}, {16, 6, "B394"}};
  for (int i = 0; i < 7; ++i) {
    ClickType(chords[i].type);
    ClickRoot(chords[i].root);
    PointerAway();
    Click(*w->CIBB());
    if (i == 5) {
      EXPECT_EQ(w->MSB()->Value.get(), 720);
      EXPECT_EQ(w->preCord[0], 1);
    }
  }
  EXPECT_EQ(w->preCord[0], 2);
  ASSERT_EQ(NoteCount(), 28);
  for (int b = 0; b < 7; ++b) {
    const std::vector<Written> bar = Bar(b);
    ASSERT_EQ(bar.size(), 4u) << b;
    EXPECT_EQ(bar[0].token, chords[b].first) << b;
    EXPECT_EQ(bar[0].x, 136 + 144 * b);
  }
  // The seventh bar is the second on view.
  EXPECT_EQ(w->ICV(25)->Left.get(), 280);
  const QString shot = Screenshot(QStringLiteral("chords-seven-entries.png"));
  EXPECT_TRUE(QFile::exists(shot));
}

// After a conversion the cursor stands right of the view; the page turn
// then moves the view and the cursor together, so each press writes the bar
// after the one before.
TEST_F(ChordWindow, ACursorRightOfTheViewFollowsTheScroll) {
  w->EFC()->Text = QStringLiteral("C Dm Em F G Am Bdim C");
  Click(*w->MCBB());
  EXPECT_EQ(w->preCord[0], 8);
  EXPECT_EQ(w->MSB()->Value.get(), 0);
  ClickType(2);
  PointerAway();
  for (int press = 0; press < 3; ++press) Click(*w->CIBB());
  for (int b = 0; b < 8; ++b) EXPECT_EQ(Bar(b).size(), 4u) << b;
  EXPECT_EQ(Tokens(Bar(7)), (std::vector<QString>{"C494", "E494", "G494", "E494"}));
  for (int b = 8; b < 11; ++b) EXPECT_EQ(Bar(b).size(), 4u) << b;
  EXPECT_EQ(w->MSB()->Value.get(), 2 * 720);  // after bars 8 and 10
  EXPECT_EQ(w->MSB()->Value.get() / 144 + w->preCord[0], 11);
}

// The staff has 72 bars. Near its end the page turn scrolls as far as the
// scroll bar goes; after the last bar the button writes nothing and says so.
TEST_F(ChordWindow, AtTheStaffsLastBarTheWriterStopsAndSaysSo) {
  w->MSB()->Value = 9072;  // bars 63 to 68 on view
  w->preCord[0] = 5;
  Click(*w->CIBB());  // bar 68; the scroll can go three bars further
  EXPECT_EQ(w->MSB()->Value.get(), 9504);
  EXPECT_EQ(w->preCord[0], 3);
  Click(*w->CIBB());
  Click(*w->CIBB());
  Click(*w->CIBB());  // bar 71, the last
  for (int b = 68; b <= 71; ++b) EXPECT_EQ(Bar(b).size(), 4u) << b;
  EXPECT_EQ(w->preCord[0], 6);
  EXPECT_TRUE(asked.empty());
  const int32_t before = NoteCount();
  Click(*w->CIBB());
  EXPECT_EQ(NoteCount(), before);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], QStringLiteral("楽譜の最後の小節まで入力しました。"));
  EXPECT_EQ(w->preCord[0], 6);
  // Choosing an earlier bar writes there again.
  w->preCord[0] = 2;
  Click(*w->CIBB());
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(w->preCord[0], 3);
}

// Pattern 36 has two rests a bar. Bars right of the page keep their rests
// in their own bar instead of at the page's last slot.
TEST_F(ChordWindow, RestsOfAProgressionKeepTheirOwnBar) {
  w->pChange(36);
  w->EFC()->Text = QStringLiteral("C F G C Am Dm G7 C");
  Click(*w->MCBB());
  ASSERT_EQ(NoteCount(), 64);
  for (int b = 0; b < 8; ++b) {
    const std::vector<Written> bar = Bar(b);
    ASSERT_EQ(bar.size(), 8u) << b;
    int rests = 0;
    for (const Written& n : bar)
      if (n.ve == "0") {
        ++rests;
        EXPECT_TRUE(n.x == 136 + 144 * b + 8 || n.x == 136 + 144 * b + 40) << b << " " << n.x;
      }
    EXPECT_EQ(rests, 2) << b;
  }
}

// Pattern 40 climbs four octaves above the third; on a high chord its top
// notes fold back onto the staff, every one a named note within A0 to C8.
TEST_F(ChordWindow, ArpeggioNotesAboveTheStaffAreFoldedOntoIt) {
  Click(*w->RBC(0));
  ClickType(13);  // sus4
  ClickRoot(11);  // G#
  PointerAway();
  w->pChange(40);
  Click(*w->CIBB());
  const std::vector<Written> bar = Bar(0);
  ASSERT_EQ(bar.size(), 13u);
  for (const Written& n : bar) {
    EXPECT_GE(n.noteNo, 21) << n.token.toStdString();
    EXPECT_LE(n.noteNo, 108) << n.token.toStdString();
    EXPECT_FALSE(n.token.startsWith("00")) << n.token.toStdString();
    EXPECT_LT(n.top, 213) << n.token.toStdString();
  }
  EXPECT_EQ(bar.back().noteNo, 97);  // 133 three octaves down
  // Hovering the top note sounds a valid note number.
  fw::DefaultRecordingSink().Clear();
  mouse.Move(w->ICV(13)->Widget(), QPoint(7, 20));
  for (const auto& h : Heard()) EXPECT_TRUE(h.note >= 0 && h.note <= 127) << h.note;
}
