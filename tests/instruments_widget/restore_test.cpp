// Restoring a stored instrument choice on the real window: the family and
// instrument methods of both pickers, the half-restored state between
// them, no event raised, and stored indexes that the rows do not have.
#include <climits>

#include "instruments/Catalogue.h"
#include "picker_window.h"

using namespace instruments;

namespace {

class Restore : public pickertest::PickerWindow {
 protected:
  // Counts the Action events of the four buttons, still running their
  // handlers.
  void CountActions() {
    struct B {
      fw::BevelButton* b;
      void (MW_MW::*handler)(fw::BevelButton*);
    } buttons[] = {{w().BBI0().get(), &MW_MW::BBI0_Action},
                   {w().BBI1().get(), &MW_MW::BBI1_Action},
                   {w().BBI2().get(), &MW_MW::BBI2_Action},
                   {w().BBI3().get(), &MW_MW::BBI3_Action}};
    for (const B& x : buttons) {
      MW_MW* win = &w();
      auto handler = x.handler;
      x.b->OnAction.Bind(x.b->OnAction.HandlerName(), [this, win, handler](fw::Control* c) {
        ++actions;
        (win->*handler)(static_cast<fw::BevelButton*>(c));
      });
    }
  }
  int actions = 0;
};

TEST_F(Restore, TheScorePickerOnTheWidePiano) {
  CountActions();
  w().BBI0Action(0);
  w().BBI1Action(8);
  EXPECT_EQ(w().BBI0()->Caption.get(), QStringLiteral("ピアノ系"));
  EXPECT_EQ(w().BBI0()->MenuValue.get(), 0);
  EXPECT_EQ(Rows(*w().BBI1()), InstrumentTexts(0));
  EXPECT_EQ(w().BBI1()->Caption.get(), QStringLiteral("(GS)グランドピアノワイド"));
  EXPECT_EQ(w().BBI1()->MenuValue.get(), 8);
  EXPECT_EQ(w().inst, 1025);
  EXPECT_EQ(PlayerInstrument(1), 1025);
  EXPECT_EQ(SinkInstrument(1), 1025);
  EXPECT_EQ(actions, 0);
}

TEST_F(Restore, ThePerformancePickerOnTheRoomKitLeavesTheScorePickerAlone) {
  Choose(w().BBI0(), 4);
  Choose(w().BBI1(), 1);
  CountActions();
  Clean();
  w().BBI2Action(17);
  w().BBI3Action(1);
  EXPECT_EQ(w().BBI2()->Caption.get(), QStringLiteral("ドラムセット"));
  EXPECT_EQ(w().BBI2()->MenuValue.get(), 17);
  EXPECT_EQ(Rows(*w().BBI3()), InstrumentTexts(17));
  EXPECT_EQ(w().BBI3()->Caption.get(), QStringLiteral("(GS)ライブハウスセット"));
  EXPECT_EQ(w().BBI3()->MenuValue.get(), 1);
  EXPECT_EQ(w().inst2, 16393);
  EXPECT_EQ(PlayerInstrument(0), 16393);
  EXPECT_EQ(w().inst, 34);
  EXPECT_EQ(PlayerInstrument(1), 34);
  EXPECT_EQ(SinkInstrument(1), std::nullopt);
  EXPECT_EQ(w().BBI1()->Caption.get(), QStringLiteral("エレキベース1(指弾き)"));
  EXPECT_EQ(actions, 0);
}

TEST_F(Restore, TheLastEffectRow) {
  w().BBI0Action(15);
  w().BBI1Action(40);
  EXPECT_EQ(w().BBI1()->ListCount(), 41);
  EXPECT_EQ(w().BBI1()->Caption.get(), QStringLiteral("(GS)爆発"));
  EXPECT_EQ(w().inst, 512);
  EXPECT_EQ(PlayerInstrument(1), 512);
}

TEST_F(Restore, TheFamilyMethodAloneLeavesCaptionAndPlayer) {
  w().BBI0Action(0);
  w().BBI1Action(8);
  Clean();
  CountActions();
  w().BBI0Action(3);
  EXPECT_EQ(Rows(*w().BBI1()), InstrumentTexts(3));
  EXPECT_EQ(w().BBI1()->Caption.get(), QStringLiteral("(GS)グランドピアノワイド"));
  EXPECT_EQ(w().BBI1()->MenuValue.get(), 8);
  EXPECT_EQ(w().inst, 25);
  EXPECT_EQ(w().instgroup, NumberList(3));
  EXPECT_EQ(PlayerInstrument(1), 1025);
  EXPECT_EQ(SinkInstrument(1), std::nullopt);
  EXPECT_EQ(actions, 0);
}

TEST_F(Restore, LaterChoicesMapThroughEachPickersOwnFamily) {
  w().BBI2Action(17);
  w().BBI3Action(0);
  w().BBI0Action(0);
  w().BBI1Action(0);
  Choose(w().BBI3(), 1);
  EXPECT_EQ(w().inst2, 16393);
  EXPECT_EQ(PlayerInstrument(0), 16393);
  Choose(w().BBI1(), 1);
  EXPECT_EQ(w().inst, 2);
  EXPECT_EQ(PlayerInstrument(1), 2);
}

// After a restore the buttons read back the stored rows, and the pickers
// are as after a user's choice of the same rows.
TEST_F(Restore, RestoredAndChosenAgreeAndReadBackTheStoredRows) {
  struct Case {
    int32_t family, instrument;
  } cases[] = {{0, 20}, {2, 11}, {7, 14}, {14, 12}, {17, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    w().BBI2Action(c.family);
    w().BBI3Action(c.instrument);
    const QStringList rows = Rows(*w().BBI3());
    const QString captions[2] = {w().BBI2()->Caption.get(), w().BBI3()->Caption.get()};
    const int32_t number = w().inst2;
    EXPECT_EQ(w().BBI2()->MenuValue.get(), c.family);
    EXPECT_EQ(w().BBI3()->MenuValue.get(), c.instrument);
    Choose(w().BBI2(), c.family);
    Choose(w().BBI3(), c.instrument);
    EXPECT_EQ(Rows(*w().BBI3()), rows);
    EXPECT_EQ(w().BBI2()->Caption.get(), captions[0]);
    EXPECT_EQ(w().BBI3()->Caption.get(), captions[1]);
    EXPECT_EQ(w().inst2, number);
    EXPECT_EQ(number, Instruments(c.family)[size_t(c.instrument)].number);
    EXPECT_EQ(PlayerInstrument(0), number);
  }
}

// Stored family indexes that name no family never throw: the family button
// shows no caption and keeps the stored row, the instrument button is left
// without rows, and the number, list and player stay. The instrument
// method then reads the kept list; with no row to show it shows no caption.
TEST_F(Restore, AFamilyThatIsNoFamily) {
  for (int32_t g : {16, 18, -1, 99, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(g);
    w().BBI2Action(9);
    w().BBI3Action(2);
    ASSERT_EQ(w().inst2, 75);
    CountActions();
    actions = 0;
    EXPECT_NO_THROW(w().BBI2Action(g));
    EXPECT_EQ(w().BBI2()->Caption.get(), QString());
    EXPECT_EQ(w().BBI2()->MenuValue.get(), g);
    EXPECT_EQ(w().BBI3()->ListCount(), 0);
    EXPECT_EQ(w().BBI3()->Caption.get(), QStringLiteral("リコーダー"));
    EXPECT_EQ(w().inst2, 75);
    EXPECT_EQ(w().instgroup2, NumberList(9));
    EXPECT_EQ(PlayerInstrument(0), 75);
    EXPECT_NO_THROW(w().BBI3Action(1));
    EXPECT_EQ(w().BBI3()->Caption.get(), QString());
    EXPECT_EQ(w().BBI3()->MenuValue.get(), 1);
    EXPECT_EQ(w().inst2, 74);
    EXPECT_EQ(PlayerInstrument(0), 74);
    EXPECT_EQ(actions, 0);
  }
}

// Stored instrument indexes past the family's rows give instrument 0.
TEST_F(Restore, AnInstrumentPastTheRows) {
  for (int32_t i : {21, -1, 1000, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(i);
    w().BBI0Action(0);
    EXPECT_NO_THROW(w().BBI1Action(i));
    EXPECT_EQ(w().BBI1()->Caption.get(), QString());
    EXPECT_EQ(w().BBI1()->MenuValue.get(), i);
    EXPECT_EQ(w().BBI1()->ListCount(), 21);
    EXPECT_EQ(w().inst, 0);
    EXPECT_EQ(PlayerInstrument(1), 0);
    // The user can choose a row again.
    Choose(w().BBI1(), 3);
    EXPECT_EQ(w().inst, 4);
  }
}

// Out-of-range rows from the preferences run inside the window's opening:
// nothing reaches the guard, so the rest of the opening goes on.
TEST_F(Restore, OutOfRangeRestoresInsideAnEventReportNothing) {
  const int before = fw::ReportedExceptionCount();
  fw::Dispatch(QStringLiteral("Event_Open"), [&] {
    w().BBI2Action(250);
    w().BBI3Action(-4);
    w().BBI0Action(16);
    w().BBI1Action(99);
  });
  EXPECT_EQ(fw::ReportedExceptionCount(), before);
  EXPECT_EQ(w().inst2, 0);
  EXPECT_EQ(w().inst, 0);
}

}  // namespace
