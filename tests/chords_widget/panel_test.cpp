// The chord panel on the real window: root, type and register choices,
// what the labels show and what the score player sounds, real clicks and
// the pointer leaving the buttons.
#include "chord_window.h"

namespace {

using chordtest::ChordWindow;
using chordtest::HeardList;

HeardList Sounded(std::initializer_list<int> notes, int velocity) {
  HeardList out;
  for (int n : notes) out.push_back({n, velocity});
  return out;
}

std::vector<QString> Labels(MW_MW& w) {
  return {w.CST(0)->Text, w.CST(1)->Text, w.CST(2)->Text, w.CST(3)->Text};
}

}  // namespace

TEST_F(ChordWindow, ThePanelStartsOnCMajorAndARootSoundsUntilThePointerLeaves) {
  EXPECT_EQ(Labels(*w), (std::vector<QString>{"C", "", "", "C E G"}));
  EXPECT_EQ(w->kN, (std::vector<int32_t>{55, 60, 64, 67, 72, 76, 79, 84}));
  EXPECT_EQ(w->preNNBB, 60);
  EXPECT_EQ(w->keySF, 1);
  EXPECT_EQ(w->fP, 0);
  EXPECT_EQ(w->CordString.split(',')[14], QStringLiteral("A# D F"));
  EXPECT_TRUE(w->CKBB(0)->Value.get());
  EXPECT_TRUE(w->CTBB(0)->Value.get());

  ClickRoot(0);
  EXPECT_EQ(Heard(), Sounded({60, 64, 67, 72}, 50));
  fw::DefaultRecordingSink().Clear();
  PointerAway();
  EXPECT_EQ(Heard(), Sounded({60, 64, 67, 72}, 0));
  EXPECT_TRUE(w->CKBB(0)->Value.get());
}

TEST_F(ChordWindow, RootsTypesAndRegistersShowAndSoundTheirChord) {
  struct Case {
    int type, root, reg;  // buttons clicked: type, then root; reg the radio chosen first (-1 none)
    std::vector<QString> labels;
    std::initializer_list<int> sounded;
    int keySF;
  } cases[] = {
      {4, 15, -1, {"Bb", "m7", "", "Bb Db F Ab"}, {58, 61, 65, 68}, -1},
      {11, 0, -1, {"C", "add9", "", "C E G D"}, {60, 64, 67, 74}, 1},
      {6, 6, -1, {"E", "m7", "(-5)", "E G Bb D"}, {64, 67, 70, 74}, -1},
      {0, 0, 2, {"C", "", "", "C E G"}, {48, 52, 55, 60}, 1},
      {0, 0, 0, {"C", "", "", "C E G"}, {72, 76, 79, 84}, 1},
      {27, 13, 1, {"A", "7", "(13)", "A Db E G B D Gb"}, {57, 61, 64, 67}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.labels[0].toStdString() + c.labels[1].toStdString() + c.labels[2].toStdString());
    if (c.reg >= 0) Click(*w->RBC(c.reg));
    ClickType(c.type);
    PointerAway();
    fw::DefaultRecordingSink().Clear();
    ClickRoot(c.root);
    EXPECT_EQ(Labels(*w), c.labels);
    EXPECT_EQ(Heard(), Sounded(c.sounded, 50));
    EXPECT_EQ(w->keySF, c.keySF);
    EXPECT_EQ(w->preCNBB, c.type);
    EXPECT_EQ(w->preKNBB, c.root);
    // Only the chosen buttons show pressed.
    for (int32_t i = 0; i < 17; ++i) EXPECT_EQ(w->CKBB(i)->Value.get(), i == c.root) << i;
    for (int32_t i = 0; i < 29; ++i) EXPECT_EQ(w->CTBB(i)->Value.get(), i == c.type) << i;
    PointerAway();
    Click(*w->RBC(1));
  }
}

TEST_F(ChordWindow, ATypeClickShowsItsNameOnTheChosenRoot) {
  ClickRoot(3);  // D
  PointerAway();
  fw::DefaultRecordingSink().Clear();
  ClickType(19);  // 7(-9)
  EXPECT_EQ(Labels(*w), (std::vector<QString>{"D", "7", "(-9)", "D F# A C D#"}));
  EXPECT_EQ(Heard(), Sounded({62, 66, 69, 72}, 50));
  EXPECT_EQ(w->CordString.split(',').size(), 17);
  fw::DefaultRecordingSink().Clear();
  PointerAway();
  EXPECT_EQ(Heard(), Sounded({62, 66, 69, 72}, 0));
  // A register change voices the panel's chord again and sounds nothing.
  fw::DefaultRecordingSink().Clear();
  Click(*w->RBC(0));
  EXPECT_EQ(w->fP, 1);
  EXPECT_EQ(w->kN[1], 74);
  EXPECT_TRUE(Heard().empty());
}

TEST_F(ChordWindow, WhileBusyClicksChangeNothingButLeavingEndsTheTones) {
  ClickType(1);  // C minor
  PointerAway();
  const std::vector<int32_t> kN = w->kN;
  for (bool MW_MW::*flag : {&MW_MW::noteReading, &MW_MW::playflag, &MW_MW::repeatflag}) {
    (*w).*flag = true;
    ClickRoot(7);
    ClickType(3);
    EXPECT_EQ(Labels(*w), (std::vector<QString>{"C", "m", "", "C Eb G"}));
    EXPECT_EQ(w->kN, kN);
    EXPECT_FALSE(w->CKBB(7)->Value.get());
    EXPECT_TRUE(w->CKBB(0)->Value.get());
    EXPECT_FALSE(w->CTBB(3)->Value.get());
    EXPECT_TRUE(w->CTBB(1)->Value.get());
    // Leaving a button still ends the tones of the chord (keys drawn up).
    fw::DefaultRecordingSink().Clear();
    PointerAway();
    EXPECT_EQ(Heard(), Sounded({60, 63, 67, 72}, 0));
    // The register radios refuse the press.
    Click(*w->RBC(2));
    EXPECT_TRUE(w->RBC(1)->Value.get());
    EXPECT_FALSE(w->RBC(2)->Value.get());
    EXPECT_EQ(w->fP, 0);
    (*w).*flag = false;
  }
}

TEST_F(ChordWindow, AfterAConversionTheRegisterVoicesThePanelsChord) {
  ClickRoot(10);  // G
  PointerAway();
  w->EFC()->Text = QStringLiteral("Dm7 F#dim");
  Click(*w->MCBB());
  EXPECT_EQ(w->kN[1], 66);  // the last symbol's chord
  EXPECT_EQ(Labels(*w)[0], QStringLiteral("G"));
  Click(*w->RBC(2));
  EXPECT_EQ(w->kN, (std::vector<int32_t>{50, 55, 59, 62, 67, 71, 74, 79}));
}
