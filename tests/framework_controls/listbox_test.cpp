// List boxes: rows and cells, the selection and Change, clicks, double
// clicks and claimed clicks, row drags, and the cell backgrounds.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <set>
#include <stdexcept>

#include "framework/DesignRecord.h"
#include "framework/Graphics.h"
#include "framework/ListBox.h"
#include "framework/Picture.h"
#include "control_window.h"

using namespace fw;
using ctltest::TestWindow;

namespace {

// The library list's design: two columns of 15 % and 85 %, one initial row.
ListBox* MakeList(TestWindow& w, std::vector<int32_t>* changes) {
  ListBox* lb = nullptr;
  w.make = [&](TestWindow* tw) {
    lb = tw->Add("LB0", new ListBox);
    RuntimeMassPropertySetter(lb, EncodeDesignRecord(*lb, {{"Left", int32_t(20)},
                                                           {"Top", int32_t(20)},
                                                           {"Width", int32_t(179)},
                                                           {"Height", int32_t(218)},
                                                           {"ColumnCount", int32_t(2)},
                                                           {"ColumnWidths", QString("15%,85%")},
                                                           {"HasHeading", false},
                                                           {"InitialValue", QString("No\t曲名")},
                                                           {"Border", false},
                                                           {"GridLinesHorizontal", int32_t(2)},
                                                           {"DefaultRowHeight", int32_t(-1)},
                                                           {"TextFont", QString("Osaka")},
                                                           {"TextSize", 9.0f},
                                                           {"_ScrollWidth", int32_t(-1)},
                                                           {"EnableDrag", true},
                                                           {"SelectionType", int32_t(0)}}));
    if (changes)
      lb->OnChange.Bind("LB0_Change", [lb, changes](Control*) { changes->push_back(lb->ListIndex.get()); });
  };
  ctltest::BuildAndShow(w);
  return lb;
}

void Fill(ListBox* lb, int n) {
  lb->DeleteAllRows();
  for (int i = 1; i <= n; ++i) {
    lb->AddRow("");
    lb->SetCell(lb->LastIndex(), 0, QString::number(i));
    lb->SetCell(lb->LastIndex(), 1, QStringLiteral("Score %1").arg(i));
  }
}

// The centre of a row's second cell, in the viewport's coordinates.
QPoint RowPoint(ListBox* lb, int row) {
  return QPoint(lb->ColumnWidth(0) + 20, (row - lb->ScrollPosition.get()) * lb->RowHeight() + lb->RowHeight() / 2);
}

QWidget* Viewport(ListBox* lb) { return lb->View()->viewport(); }

}  // namespace

TEST(ListBox, DesignRowAndColumnLayout) {
  TestWindow w;
  ListBox* lb = MakeList(w, nullptr);
  ASSERT_EQ(lb->ListCount(), 1);
  EXPECT_EQ(lb->Cell(0, 0), "No");
  EXPECT_EQ(lb->Cell(0, 1), "曲名");
  EXPECT_EQ(lb->ListIndex.get(), -1);
  EXPECT_NE(lb->FindProperty("_ScrollWidth"), nullptr);
  const int width = Viewport(lb)->width();
  EXPECT_EQ(width, 179);  // no border, no scroll bar needed
  EXPECT_EQ(lb->ColumnWidth(0), 27);  // 15 % of 179, rounded
  EXPECT_EQ(lb->ColumnWidth(0) + lb->ColumnWidth(1), width);
  EXPECT_GT(lb->RowHeight(), 9);  // follows the 9-pixel font
  EXPECT_THROW(lb->Cell(1, 0), OutOfBoundsException);
  EXPECT_THROW(lb->Cell(0, 2), OutOfBoundsException);
}

TEST(ListBox, RowsAndTheSelection) {
  TestWindow w;
  std::vector<int32_t> changes;
  ListBox* lb = MakeList(w, &changes);
  Fill(lb, 5);
  EXPECT_EQ(lb->ListCount(), 5);
  EXPECT_EQ(lb->Cell(4, 1), "Score 5");
  lb->SetRowTag(3, QStringLiteral("tag"));

  lb->ListIndex = 3;
  lb->ListIndex = 3;  // no real change
  EXPECT_EQ(changes, (std::vector<int32_t>{3}));
  EXPECT_TRUE(lb->Selected(3));
  lb->RemoveRow(0);  // the selection moves with its row
  EXPECT_EQ(lb->ListIndex.get(), 2);
  EXPECT_EQ(lb->RowTag(2).toString(), "tag");
  lb->InsertRow(0, "new");
  EXPECT_EQ(lb->ListIndex.get(), 3);
  EXPECT_EQ(lb->LastIndex(), 0);
  EXPECT_EQ(lb->Cell(0, 1), "");
  lb->RemoveRow(3);  // the selected row goes: none selected
  EXPECT_EQ(lb->ListIndex.get(), -1);
  EXPECT_EQ(changes.size(), 1u);  // removing rows raises nothing

  // Selecting past the end selects none; on an empty list too.
  lb->ListIndex = 1;
  lb->ListIndex = 99;
  EXPECT_EQ(lb->ListIndex.get(), -1);
  lb->DeleteAllRows();
  lb->ListIndex = 0;
  EXPECT_EQ(lb->ListIndex.get(), -1);
  EXPECT_EQ(changes, (std::vector<int32_t>{3, 1, -1}));
  EXPECT_THROW(lb->RemoveRow(0), OutOfBoundsException);
}

TEST(ListBox, ClicksSelectAndDoubleClickFollows) {
  TestWindow w;
  std::vector<int32_t> changes;
  ListBox* lb = MakeList(w, &changes);
  Fill(lb, 4);
  std::vector<int32_t> doubleClicks;
  lb->OnDoubleClick.Bind("LB0_DoubleClick", [&](Control*) { doubleClicks.push_back(lb->ListIndex.get()); });
  std::vector<QString> downs;
  lb->OnMouseDown.Bind("LB0_MouseDown", [&](Control*, int x, int y) {
    downs.push_back(QStringLiteral("%1,%2").arg(x).arg(y));
    return false;  // the list handles the click itself
  });
  ctltest::Mouse m;
  m.Click(Viewport(lb), RowPoint(lb, 2));
  EXPECT_EQ(lb->ListIndex.get(), 2);
  EXPECT_EQ(changes, (std::vector<int32_t>{2}));
  m.Click(Viewport(lb), RowPoint(lb, 2));  // the same row: no change
  EXPECT_EQ(changes.size(), 1u);
  m.DoubleClick(Viewport(lb), RowPoint(lb, 1));
  EXPECT_EQ(doubleClicks, (std::vector<int32_t>{1}));
  EXPECT_EQ(changes, (std::vector<int32_t>{2, 1}));
  ASSERT_FALSE(downs.empty());
  const QPoint p = RowPoint(lb, 2);
  EXPECT_EQ(downs.front(), QStringLiteral("%1,%2").arg(p.x()).arg(p.y()));  // no border: the same point
  // A click below the last row selects none; a double click there does nothing.
  m.DoubleClick(Viewport(lb), QPoint(50, 200));
  EXPECT_EQ(lb->ListIndex.get(), -1);
  EXPECT_EQ(doubleClicks.size(), 1u);
  // Arrow keys move the selection.
  ctltest::SendKey(lb->Widget(), Qt::Key_Down);
  ctltest::SendKey(lb->Widget(), Qt::Key_Down);
  EXPECT_EQ(lb->ListIndex.get(), 1);
  ctltest::SendKey(lb->Widget(), Qt::Key_Escape);
  EXPECT_TRUE(w.keys.empty());
}

TEST(ListBox, ClaimedClickAndRowDrag) {
  TestWindow w;
  std::vector<int32_t> changes;
  ListBox* lb = MakeList(w, &changes);
  Fill(lb, 4);
  bool claim = true;
  std::vector<QString> log;
  lb->OnMouseDown.Bind("LB0_MouseDown", [&](Control*, int, int) { return claim; });
  lb->OnMouseDrag.Bind("LB0_MouseDrag", [&](Control*, int, int) { log.push_back("drag"); });
  lb->OnMouseUp.Bind("LB0_MouseUp", [&](Control*, int, int) { log.push_back("up"); });
  lb->OnDragRow.Bind("LB0_DragRow", [&](Control*, DragItem& item, int row) {
    log.push_back(QStringLiteral("dragrow %1").arg(row));
    EXPECT_FALSE(item.FolderItemAvailable());
    return false;  // refuse: no drag starts
  });
  ctltest::Mouse m;
  m.Press(Viewport(lb), RowPoint(lb, 1));
  m.Move(Viewport(lb), RowPoint(lb, 1) + QPoint(0, 30));
  m.Release(Viewport(lb), RowPoint(lb, 1) + QPoint(0, 30));
  EXPECT_EQ(lb->ListIndex.get(), -1);
  EXPECT_EQ(log, (std::vector<QString>{"drag", "up"}));

  claim = false;
  log.clear();
  m.Press(Viewport(lb), RowPoint(lb, 1));
  m.Move(Viewport(lb), RowPoint(lb, 1) + QPoint(0, 30));
  m.Move(Viewport(lb), RowPoint(lb, 1) + QPoint(0, 40));
  m.Release(Viewport(lb), RowPoint(lb, 1) + QPoint(0, 40));
  EXPECT_EQ(lb->ListIndex.get(), 1);
  EXPECT_EQ(log, (std::vector<QString>{"dragrow 1"}));  // once per press, no MouseUp
}

TEST(ListBox, CellBackgroundsMakeOneScrollingPicture) {
  TestWindow w;
  ListBox* lb = MakeList(w, nullptr);
  Fill(lb, 40);
  lb->ListIndex = 0;
  const int rowH = lb->RowHeight();
  // A picture whose red channel tells its own y.
  auto back = MakeShared<Picture>(179, 1024);
  {
    QImage img(179, 1024, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(y % 256, 255 - y / 4, 128));
    back = MakeShared<Picture>(img);
  }
  std::set<std::pair<int, int>> cells;
  lb->OnCellBackgroundPaint.Bind("LB0_CellBackgroundPaint", [&](Control*, Graphics& g, int row, int column) {
    cells.insert({row, column});
    g.ClearRect(0, 0, g.Width(), g.Height());
    g.DrawPicture(back, 0, -row * lb->RowHeight());
    return false;
  });
  lb->ScrollPosition = 3;
  cells.clear();
  const QImage shot = Viewport(lb)->grab().toImage();
  const int places = (Viewport(lb)->height() + rowH - 1) / rowH;
  EXPECT_EQ(cells.size(), size_t(places) * 2);  // every row place in view, both columns
  EXPECT_EQ(cells.begin()->first, 3);
  EXPECT_EQ(cells.rbegin()->first, 3 + places - 1);
  // Row r shows the picture's strip that starts r row heights down: with row
  // 3 on top, the viewport's y 1 shows the picture's y 3 × rowH + 1, and y
  // 2 × rowH + 1 (row 5) its y 5 × rowH + 1, in both columns (away from the
  // texts).
  for (int x : {lb->ColumnWidth(0) - 3, Viewport(lb)->width() - 3}) {
    for (int y : {1, 2 * rowH + 1}) {
      const QRgb px = shot.pixel(x, y);
      EXPECT_EQ(qRed(px), (3 * rowH + y) % 256) << x << "," << y;
      EXPECT_EQ(qGreen(px), 255 - (3 * rowH + y) / 4) << x << "," << y;
    }
  }
}

TEST(ListBox, HandlerResultDecidesTheHighlightAndTheBaseShowsWhereNothingIsDrawn) {
  TestWindow w;
  ListBox* lb = MakeList(w, nullptr);
  Fill(lb, 3);
  lb->SetCell(1, 0, "");
  lb->SetCell(1, 1, "");
  lb->ListIndex = 1;
  const int rowH = lb->RowHeight();
  const QPoint inRow1(lb->ColumnWidth(0) + 60, rowH + rowH / 2);
  const QPoint inRow2(lb->ColumnWidth(0) + 60, 2 * rowH + rowH / 2);

  // Unbound: the selected row shows the highlight, the others the white base.
  QImage shot = Viewport(lb)->grab().toImage();
  EXPECT_NE(shot.pixel(inRow1), qRgb(255, 255, 255));
  EXPECT_EQ(shot.pixel(inRow2), qRgb(255, 255, 255));

  bool result = true;
  lb->OnCellBackgroundPaint.Bind("LB0_CellBackgroundPaint", [&](Control*, Graphics& g, int row, int) {
    if (row == 1) {
      g.SetForeColor(RGB(0, 200, 0));
      g.FillRect(0, 0, g.Width(), g.Height());
    }
    return result;
  });
  shot = Viewport(lb)->grab().toImage();
  EXPECT_EQ(shot.pixel(inRow1), qRgb(0, 200, 0));  // true: the row stays as drawn
  result = false;
  shot = Viewport(lb)->grab().toImage();
  EXPECT_NE(shot.pixel(inRow1), qRgb(0, 200, 0));  // false: the list's highlight goes over it

  // A failing handler is reported; the list still paints.
  lb->OnCellBackgroundPaint.Bind("LB0_CellBackgroundPaint", [](Control*, Graphics&, int, int) -> bool {
    throw std::runtime_error("boom");
  });
  const int before = ReportedExceptionCount();
  shot = Viewport(lb)->grab().toImage();
  EXPECT_GT(ReportedExceptionCount(), before);
  EXPECT_EQ(shot.pixel(inRow2), qRgb(255, 255, 255));
}

TEST(ListBox, ScrollingByWholeRows) {
  TestWindow w;
  ListBox* lb = MakeList(w, nullptr);
  Fill(lb, 50);
  const int places = Viewport(lb)->height() / lb->RowHeight();
  EXPECT_EQ(lb->View()->verticalScrollBar()->maximum(), 50 - places);
  lb->ListIndex = 45;  // brought into view
  EXPECT_EQ(lb->ScrollPosition.get(), 45 - places + 1);
  lb->View()->verticalScrollBar()->setValue(2);  // the user scrolls
  EXPECT_EQ(lb->ScrollPosition.get(), 2);
  lb->ScrollPosition = 1000;
  EXPECT_EQ(lb->ScrollPosition.get(), 50 - places);
  lb->DeleteAllRows();
  EXPECT_EQ(lb->ScrollPosition.get(), 0);
}

TEST(ListBox, SeveralRowsWithSelectionType1) {
  TestWindow w;
  ListBox* lb = MakeList(w, nullptr);
  lb->SelectionType = 1;
  Fill(lb, 6);
  ctltest::Mouse m;
  m.Click(Viewport(lb), RowPoint(lb, 1));
  m.Click(Viewport(lb), RowPoint(lb, 3), Qt::ShiftModifier);
  EXPECT_EQ(lb->SelCount(), 3);
  m.Click(Viewport(lb), RowPoint(lb, 2), Qt::ControlModifier);
  EXPECT_EQ(lb->SelCount(), 2);
  EXPECT_FALSE(lb->Selected(2));
  EXPECT_EQ(lb->ListIndex.get(), 1);
  lb->ListIndex = 5;  // assigning selects that row alone
  EXPECT_EQ(lb->SelCount(), 1);
}
