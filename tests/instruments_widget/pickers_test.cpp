// The instrument pickers on the real window: the start state, the family
// drop-down with its separator, a family choice filling the instrument
// rows, every instrument row reaching its picker's note player and the
// synthesiser, and the two pickers keeping to themselves.
#include "instruments/Catalogue.h"
#include "picker_window.h"

using namespace instruments;

namespace {

const QString kPiano = QStringLiteral("ピアノ系");
const QString kGrand = QStringLiteral("グランドピアノ(普通の)");

// Gives both pickers one shape, so that a test body can run against either of them, and a by-value
// picture of a picker's state that can be compared after later choices.
class Pickers : public pickertest::PickerWindow {
 protected:
  // The pointers lead into the live window, so a Side taken once keeps reading current values
  // through later choices, but it must not outlive the window.
  struct Side {
    fw::BevelButton* family;
    fw::BevelButton* instrument;
    int32_t* number;
    QString* numberList;
    int player;
  };
  // The score picker feeds player 1 and the performance picker player 0, the reverse of the button
  // order; a mix-up here would make the checks read the other picker's player.
  Side Score() { return {w().BBI0().get(), w().BBI1().get(), &w().inst, &w().instgroup, 1}; }
  Side Performance() { return {w().BBI2().get(), w().BBI3().get(), &w().inst2, &w().instgroup2, 0}; }

  // Everything a picker shows and holds, to compare before and after.
  struct State {
    QString familyCaption, instrumentCaption;
    int32_t familyRow, instrumentRow;
    QStringList instrumentRows;
    int32_t number;
    QString numberList;
    int32_t playerInstrument;
    // The defaulted comparison takes in each field, so a field added to State is compared without
    // further code, provided Snapshot fills it.
    bool operator==(const State&) const = default;
  };
  State Snapshot(const Side& s) {
    // The values must follow State's declaration order: the two rows are both int32_t, so swapping
    // them would still compile. The player is asked directly rather than inferred from the number,
    // since the two can differ.
    return {s.family->Caption.get(), s.instrument->Caption.get(), s.family->MenuValue.get(),
            s.instrument->MenuValue.get(), Rows(*s.instrument), *s.number, *s.numberList,
            PlayerInstrument(s.player)};
  }
};

TEST_F(Pickers, BothStartOnTheGrandPiano) {
  for (const Side& s : {Score(), Performance()}) {
    SCOPED_TRACE(s.player);
    EXPECT_EQ(s.family->Caption.get(), kPiano);
    EXPECT_EQ(s.family->MenuValue.get(), 0);
    EXPECT_EQ(s.instrument->Caption.get(), kGrand);
    EXPECT_EQ(s.instrument->MenuValue.get(), 0);
    // The starting rows are not the same texts as family 0's own rows: row 8 gains its "(GS)"
    // prefix once the family has been chosen.
    EXPECT_EQ(Rows(*s.instrument), StartingRows());
    EXPECT_EQ(*s.number, 1);
    EXPECT_EQ(*s.numberList, NumberList(0));
    EXPECT_EQ(PlayerInstrument(s.player), 1);
  }
}

TEST_F(Pickers, TheFamilyDropDownOffersSixteenFamiliesASeparatorAndTheDrumSets) {
  fw::BevelButton& b = *w().BBI0();
  ASSERT_EQ(b.ListCount(), 18);
  EXPECT_TRUE(b.RowIsSeparator(16));
  EXPECT_EQ(b.List(16), QString());
  const QStringList offered = Choose(b, std::nullopt);
  ASSERT_EQ(offered.size(), 18);
  // The separator holds an empty text as a button row but is offered as "-", so row 16 is compared
  // apart from the family texts.
  for (int f = 0; f < 18; ++f) EXPECT_EQ(offered[f], f == 16 ? QStringLiteral("-") : FamilyText(f)) << f;
  // The separator cannot be chosen: nothing changes.
  const State before = Snapshot(Score());
  // Row 16 is within the menu's count, so the responder really answers with the separator item;
  // this is a different path from the dismissal below, which answers with no item.
  Choose(b, 16);
  EXPECT_TRUE(Snapshot(Score()) == before);
  // A dismissed drop-down changes nothing either.
  Choose(b, std::nullopt);
  EXPECT_TRUE(Snapshot(Score()) == before);
}

TEST_F(Pickers, TheStartingWideRowKeepsItsNumberAndTheFamilyRowsCarryThePrefix) {
  Choose(w().BBI1(), 8);
  EXPECT_EQ(w().BBI1()->Caption.get(), QStringLiteral("グランドピアノワイド"));
  EXPECT_EQ(w().inst, 1025);
  EXPECT_EQ(PlayerInstrument(1), 1025);
  EXPECT_EQ(SinkInstrument(1), 1025);
  // Choosing the family already shown refills the rows and goes back to the first one, which is
  // why the number drops from 1025 to 1.
  Choose(w().BBI0(), 0);
  EXPECT_EQ(w().BBI1()->List(8), QStringLiteral("(GS)グランドピアノワイド"));
  EXPECT_EQ(w().inst, 1);
  Choose(w().BBI1(), 8);
  EXPECT_EQ(w().BBI1()->Caption.get(), QStringLiteral("(GS)グランドピアノワイド"));
  EXPECT_EQ(w().inst, 1025);
  EXPECT_EQ(PlayerInstrument(1), 1025);
}

TEST_F(Pickers, TheDrumSetsOnThePerformancePicker) {
  const State score = Snapshot(Score());
  Choose(w().BBI2(), 17);
  EXPECT_EQ(w().BBI2()->Caption.get(), QStringLiteral("ドラムセット"));
  EXPECT_EQ(w().BBI2()->MenuValue.get(), 17);
  EXPECT_EQ(Rows(*w().BBI3()), InstrumentTexts(17));
  EXPECT_EQ(w().BBI3()->ListCount(), 9);
  EXPECT_EQ(w().BBI3()->Caption.get(), QStringLiteral("標準的セット"));
  EXPECT_EQ(w().BBI3()->MenuValue.get(), 0);
  EXPECT_EQ(w().inst2, 16385);
  EXPECT_EQ(PlayerInstrument(0), 16385);
  EXPECT_EQ(SinkInstrument(0), 16385);
  EXPECT_TRUE(Snapshot(Score()) == score);
  // The fixture clears the recording at the end of its set-up, so an instrument sent to player 1
  // during this test would show here.
  EXPECT_EQ(SinkInstrument(1), std::nullopt);
}

TEST_F(Pickers, EachPickerMapsItsRowsThroughItsOwnFamily) {
  // Both families are set before either instrument row is picked. Row 2 then means 27 in family 3
  // and 16401 in family 17; were the number list shared, the later drum choice would spoil the
  // score picker's answer.
  Choose(w().BBI0(), 3);
  Choose(w().BBI2(), 17);
  Choose(w().BBI1(), 2);
  EXPECT_EQ(w().BBI1()->Caption.get(), QStringLiteral("ジャズギター"));
  EXPECT_EQ(w().inst, 27);
  EXPECT_EQ(PlayerInstrument(1), 27);
  Choose(w().BBI3(), 2);
  EXPECT_EQ(w().inst2, 16401);
  EXPECT_EQ(PlayerInstrument(0), 16401);
  EXPECT_EQ(w().inst, 27);
}

TEST_F(Pickers, TheLastEffectRow) {
  Choose(w().BBI0(), 15);
  EXPECT_EQ(w().BBI1()->ListCount(), 41);
  Choose(w().BBI1(), 40);
  EXPECT_EQ(w().BBI1()->Caption.get(), QStringLiteral("(GS)爆発"));
  EXPECT_EQ(w().inst, 512);
  EXPECT_EQ(PlayerInstrument(1), 512);
}

TEST_F(Pickers, ChoosingTheShownFamilyAgainReturnsToItsFirstRow) {
  Choose(w().BBI2(), 7);
  // Row 5 moves the number from the family's first, 57, to 62, so the return to row 0 below is a
  // visible change.
  Choose(w().BBI3(), 5);
  EXPECT_EQ(w().inst2, 62);
  Choose(w().BBI2(), 7);
  EXPECT_EQ(w().BBI3()->MenuValue.get(), 0);
  EXPECT_EQ(w().BBI3()->Caption.get(), QStringLiteral("トランペット"));
  EXPECT_EQ(w().inst2, 57);
  EXPECT_EQ(PlayerInstrument(0), 57);
}

// Every row of every family on both pickers, chosen from the drop-downs,
// reaches the picker's player and the synthesiser, and only those.
TEST_F(Pickers, EveryRowReachesItsPlayerAndNoOther) {
  int rows = 0;
  for (bool score : {true, false}) {
    const Side s = score ? Score() : Performance();
    const Side other = score ? Performance() : Score();
    // On the second pass this is taken after the score picker has run through its rows, so it
    // holds that picker's last choice and not the start state.
    const State untouched = Snapshot(other);
    for (int32_t f = 0; f < kFamilyRowCount; ++f) {
      if (!IsFamily(f)) continue;
      Clean();
      Choose(*s.family, f);
      EXPECT_EQ(s.family->Caption.get(), FamilyText(f));
      EXPECT_EQ(Rows(*s.instrument), InstrumentTexts(f));
      EXPECT_EQ(*s.numberList, NumberList(f));
      EXPECT_EQ(SinkInstrument(s.player), FirstInstrument(f)) << f;
      const auto& entries = Instruments(f);
      for (int32_t i = 0; i < int32_t(entries.size()); ++i) {
        // Row 0 has the number the family choice has just sent. Without clearing again, that older
        // entry would satisfy the check even if choosing the row sent nothing.
        Clean();
        Choose(*s.instrument, i);
        const InstrumentRow& r = entries[size_t(i)];
        EXPECT_EQ(s.instrument->Caption.get(), r.text);
        EXPECT_EQ(s.instrument->MenuValue.get(), i);
        EXPECT_EQ(*s.number, r.number) << f << "/" << i;
        EXPECT_EQ(PlayerInstrument(s.player), r.number) << f << "/" << i;
        EXPECT_EQ(SinkInstrument(s.player), r.number) << f << "/" << i;
        EXPECT_EQ(SinkInstrument(other.player), std::nullopt);
        // Counted on the score pass alone, because both passes walk the same catalogue and the
        // total is compared with a single count of it.
        if (score) ++rows;
      }
    }
    EXPECT_TRUE(Snapshot(other) == untouched);
  }
  EXPECT_EQ(rows, kInstrumentCount);
}

TEST_F(Pickers, ChoicesReachThePlayersDuringPlayback) {
  w().playflag = w().repeatflag = w().noteReading = true;
  Choose(w().BBI0(), 5);
  Choose(w().BBI1(), 2);
  // No instrument row follows here: the family choice by itself must bring its first instrument,
  // 73, to player 0.
  Choose(w().BBI2(), 9);
  EXPECT_EQ(PlayerInstrument(1), 43);
  EXPECT_EQ(PlayerInstrument(0), 73);
  w().playflag = w().repeatflag = w().noteReading = false;
}

// A family row that names no family (only the separator could be one) as
// the family handler meets it: the instrument button is left without rows
// and with no caption, the number and list stay, the player keeps them.
TEST_F(Pickers, AFamilyHandlerOnTheSeparatorRowLeavesTheInstrumentsEmpty) {
  Choose(w().BBI2(), 4);
  Choose(w().BBI3(), 3);
  fw::BevelButton& b = *w().BBI2();
  // Choosing the separator from the drop-down changes nothing, so the row is set directly and the
  // button's action raised by hand to bring the handler to this state.
  b.MenuValue = 16;
  fw::Dispatch(QStringLiteral("BBI2_Action"), [&] { b.Event_Action(); });
  EXPECT_EQ(b.Caption.get(), QString());
  EXPECT_EQ(w().BBI3()->ListCount(), 0);
  EXPECT_EQ(w().BBI3()->Caption.get(), QString());
  // The row falls back from 3 to 0 although no rows are left, while the number 36 from family 4,
  // row 3 stays in force.
  EXPECT_EQ(w().BBI3()->MenuValue.get(), 0);
  EXPECT_EQ(w().inst2, 36);
  EXPECT_EQ(w().instgroup2, NumberList(4));
  EXPECT_EQ(PlayerInstrument(0), 36);
}

}  // namespace
