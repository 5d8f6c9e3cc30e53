// Popup menus: rows from InitialValue, Change on every ListIndex assignment,
// the user's choice, bounds and the dispatch guard.
#include <gtest/gtest.h>

#include <QComboBox>
#include <stdexcept>

#include "framework/DesignRecord.h"
#include "framework/PopupMenu.h"
#include "control_window.h"

using namespace fw;
using ctltest::TestWindow;
using Popup = fw::PopupMenu;

namespace {

// Eight rows with no CR at the end, so the valid indexes run from 0 to 7 and 8 is the first one
// out of range.
const QString kTemperaments = QStringLiteral(
    "平均律音律\rピタゴラス音律\r純正律音律\rミーントーン音律\rヴェルクマイスター音律\r"
    "キルンベルガー音律\rヴァロッティ&ヤング音律\r倍音律音律");

// Builds and shows a window with one popup whose first row is chosen by its design record. The
// make callback refers to locals of this function, so the window has to be built before the
// return.
Popup* MakePopup(TestWindow& w, const QString& rows, std::vector<int32_t>* changes) {
  Popup* p = nullptr;
  w.make = [&](TestWindow* tw) {
    p = tw->Add("PMS", new Popup);
    RuntimeMassPropertySetter(p, EncodeDesignRecord(*p, {{"Left", int32_t(10)},
                                                         {"Top", int32_t(10)},
                                                         {"Width", int32_t(170)},
                                                         {"Height", int32_t(27)},
                                                         {"InitialValue", rows},
                                                         {"ListIndex", int32_t(0)}}));
    // Bound after the record is applied, so the design's ListIndex is not logged. p is captured by
    // value because the handler outlives this function. It reads ListIndex when called, so the log
    // holds the choice as the handler sees it.
    p->OnChange.Bind("PMS_Change", [p, changes](Control*) { changes->push_back(p->ListIndex.get()); });
  };
  ctltest::BuildAndShow(w);
  return p;
}

}  // namespace

TEST(PopupMenu, InitialValueRowsSplitAtLineBreaks) {
  // CR LF counts as one break, so the third text gives three rows, not four, and an empty text
  // gives no row at all instead of one empty row.
  struct Case {
    QString text;
    QStringList rows;
  } cases[] = {
      {kTemperaments, kTemperaments.split(QLatin1Char('\r'))},
      {"JISキーボード\rUSキーボード\r", {"JISキーボード", "USキーボード"}},  // a last CR adds no row
      {"a\r\nb\nc", {"a", "b", "c"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    Popup p;
    p.InitialValue = c.text;
    ASSERT_EQ(p.ListCount(), c.rows.size()) << c.text.toStdString();
    for (int i = 0; i < c.rows.size(); ++i) EXPECT_EQ(p.List(i), c.rows[i]);
    EXPECT_EQ(p.ListIndex.get(), -1);  // new rows: none chosen yet
  }
}

TEST(PopupMenu, EveryAssignmentRaisesChangeAlsoTheSameIndexAndWhileHidden) {
  TestWindow w;
  std::vector<int32_t> changes;
  Popup* p = MakePopup(w, kTemperaments, &changes);
  EXPECT_EQ(p->ListCount(), 8);
  EXPECT_EQ(p->Text(), "平均律音律");
  EXPECT_TRUE(changes.empty());  // the design's choice came before the binding

  p->ListIndex = 0;  // the row already chosen
  p->ListIndex = 0;
  p->ListIndex = 3;
  p->Visible = false;
  p->ListIndex = 3;
  EXPECT_EQ(changes, (std::vector<int32_t>{0, 0, 3, 3}));
  EXPECT_EQ(p->Text(), "ミーントーン音律");
  EXPECT_EQ(p->ComboBox()->currentIndex(), 3);
  // -1 is a valid assignment meaning no choice: it empties the text and raises Change as well.
  p->ListIndex = -1;
  EXPECT_EQ(p->Text(), "");
  EXPECT_EQ(changes.back(), -1);
}

TEST(PopupMenu, OutOfRangeIndexRaisesAndKeepsTheChoice) {
  TestWindow w;
  std::vector<int32_t> changes;
  Popup* p = MakePopup(w, kTemperaments, &changes);
  p->ListIndex = 2;
  changes.clear();
  // 8 is one past the last row and -2 one below the permitted -1. The log stays empty because a
  // refused index raises no Change.
  for (int32_t bad : {8, -2, 100}) {
    EXPECT_THROW(p->ListIndex = bad, OutOfBoundsException) << bad;
    EXPECT_EQ(p->ListIndex.get(), 2);
  }
  EXPECT_TRUE(changes.empty());
  EXPECT_THROW(p->List(8), OutOfBoundsException);
  EXPECT_THROW(p->RowTag(-1), OutOfBoundsException);
}

TEST(PopupMenu, UserChoiceRaisesChangeThroughTheGuard) {
  TestWindow w;
  std::vector<int32_t> changes;
  Popup* p = MakePopup(w, kTemperaments, &changes);
  ctltest::SendKey(p->Widget(), Qt::Key_Down);
  EXPECT_EQ(p->ListIndex.get(), 1);
  EXPECT_EQ(changes, (std::vector<int32_t>{1}));

  // An exception in the handler is reported and the popup goes on.
  p->OnChange.Bind("PMS_Change", [](Control*) -> void { throw std::runtime_error("boom"); });
  const int before = ReportedExceptionCount();
  ctltest::SendKey(p->Widget(), Qt::Key_Down);
  EXPECT_EQ(ReportedExceptionCount(), before + 1);
  EXPECT_EQ(p->ListIndex.get(), 2);
  // The program's own assignment lets the exception reach it.
  EXPECT_THROW(p->ListIndex = 5, std::runtime_error);
  // The index is stored before the handler runs, so the new choice stands although the assignment
  // threw.
  EXPECT_EQ(p->ListIndex.get(), 5);
}

TEST(PopupMenu, RowsMoveTheChoiceWithThem) {
  Popup p;
  p.AddRow("a");
  p.AddRow("b");
  p.AddRow("c");
  EXPECT_EQ(p.LastIndex(), 2);
  p.SetRowTag(2, 42);
  p.ListIndex = 2;
  p.InsertRow(0, "z");
  EXPECT_EQ(p.ListIndex.get(), 3);
  EXPECT_EQ(p.Text(), "c");
  EXPECT_EQ(p.RowTag(3).toInt(), 42);
  // The rows are z, a, b, c here; removing index 1 moves the choice from 3 to 2, still on c.
  p.RemoveRow(1);  // "a", before the choice
  EXPECT_EQ(p.ListIndex.get(), 2);
  EXPECT_EQ(p.Text(), "c");
  p.RemoveRow(2);  // the chosen row itself
  EXPECT_EQ(p.ListIndex.get(), -1);
  p.DeleteAllRows();
  EXPECT_EQ(p.ListCount(), 0);
  EXPECT_EQ(p.LastIndex(), -1);
}
