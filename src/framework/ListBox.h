// List boxes: rows of cells in one or more columns.
//
// Rows. AddRow adds a row at the end (its first cell, or its cells in order),
// InsertRow before a given row, RemoveRow and DeleteAllRows take rows away;
// LastIndex is the row added or inserted last. Cell(row, column), List(row)
// (the first cell), RowTag(row) and Selected(row) read a row; a row or
// column that does not exist raises OutOfBoundsException.
//
// Selection. ListIndex is the selected row (the first one with several
// selected), -1 for none. Assigning it selects that row alone and brings it
// into view; an index outside the rows selects none. A real change of the
// selection raises Change: inside the assignment when the program changes
// it, through the dispatch guard when the user clicks or uses the arrow
// keys. Removing rows keeps the selected rows selected (and ListIndex
// follows them); removing the selected row or DeleteAllRows leaves none
// selected without raising Change. SelectionType 0 lets one row be selected,
// 1 several (Ctrl toggles a row, Shift extends). A click below the last row
// clears the selection unless RequiresSelection is true.
//
// Mouse. MouseDown(x, y) comes first, in the list's own coordinates; when it
// returns true the list does nothing with the press and the drag and the
// release go to MouseDrag and MouseUp. Otherwise the list selects; a double
// click on a row raises DoubleClick after the row is selected; dragging a
// row further than the platform's drag distance with EnableDrag true raises
// DragRow(item, row), and a true result starts the drag of the row's text.
// Files dropped on the list of a type accepted by AcceptFileDrop raise
// DropObject. KeyDown(key) comes before the arrow keys move the selection
// (true takes the key); keys the focused list does not use stay with it and
// do not reach the window's KeyDown.
//
// Drawing. Rows are DefaultRowHeight pixels high, or follow the font when it
// is -1 or 0. Scrolling moves by whole rows (ScrollPosition is the top row).
// For every row place in view, also the empty places below the last row (so
// that a background fills the list), and for every column, the list raises
// CellBackgroundPaint(g, row, column) with g covering the cell, (0, 0) at the
// cell's top left: drawing a picture at (0, -row × RowHeight()) in every cell
// makes one picture that scrolls with the rows. Where the handler draws
// nothing, or clears, the list's white base shows. When the handler returns
// false the list draws its own highlight over a selected row; true leaves
// the row as drawn. The cell's text is drawn over it in any case.
// ColumnWidths gives each column as pixels ("40"), a percentage of the width
// ("15%") or a share of what remains ("*", "2*"); columns it does not name
// share what remains. GridLinesHorizontal and GridLinesVertical: 0 and 1
// none, 2 thin dotted, 3 thin solid, 4 thick solid, 5 double.
#pragma once

#include <QAbstractScrollArea>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "framework/TextStyledControl.h"

namespace fw {

class DragItem;

class ListBox : public TextStyledControl {
 public:
  ListBox();
  ~ListBox() override;

  Property<int32_t> ColumnCount{this, "ColumnCount", 1, [this](const int32_t&) { ColumnCountAssigned(); }};
  Property<QString> ColumnWidths{this, "ColumnWidths", QString(), [this](const QString&) { Relayout(); }};
  Property<bool> HasHeading{this, "HasHeading", false, [this](const bool&) { Relayout(); }};
  Property<int32_t> HeadingIndex{this, "HeadingIndex", -1};
  Property<QString> InitialValue{this, "InitialValue", QString(), [this](const QString&) { InitialValueAssigned(); }};
  Property<bool> Border{this, "Border", true, [this](const bool&) { ApplyLook(); }};
  Property<bool> ScrollbarHorizontal{this, "ScrollbarHorizontal", false, [this](const bool&) { ApplyLook(); }};
  Property<bool> ScrollBarVertical{this, "ScrollBarVertical", true, [this](const bool&) { ApplyLook(); }};
  Property<bool> AutoHideScrollbars{this, "AutoHideScrollbars", true, [this](const bool&) { ApplyLook(); }};
  Property<int32_t> GridLinesHorizontal{this, "GridLinesHorizontal", 0, [this](const int32_t&) { Relayout(); }};
  Property<int32_t> GridLinesVertical{this, "GridLinesVertical", 0, [this](const int32_t&) { Relayout(); }};
  Property<int32_t> DefaultRowHeight{this, "DefaultRowHeight", -1, [this](const int32_t&) { Relayout(); }};
  Property<bool> ShowDropIndicator{this, "ShowDropIndicator", false};
  Property<int32_t> ScrollWidth{this, "_ScrollWidth", -1};
  Property<int32_t> ScrollOffset{this, "_ScrollOffset", 0};
  Property<bool> Hierarchical{this, "Hierarchical", false};
  Property<bool> EnableDrag{this, "EnableDrag", false};
  Property<bool> EnableDragReorder{this, "EnableDragReorder", false};
  // 0 one row at a time, 1 several rows.
  Property<int32_t> SelectionType{this, "SelectionType", 0};
  Property<bool> RequiresSelection{this, "RequiresSelection", false};
  Property<bool> ColumnsResizable{this, "ColumnsResizable", false};
  Property<bool> UseFocusRing{this, "UseFocusRing", true};
  Property<int32_t> ListIndex{this, "ListIndex", -1, [this](const int32_t& old) { ListIndexAssigned(old); }};

  // The row shown at the top.
  Attribute<int32_t> ScrollPosition{0, [this](const int32_t&) { ScrollPositionAssigned(); }};

  Event<void(Control*)> OnChange;
  Event<void(Control*)> OnDoubleClick;
  Event<bool(Control*, fw::Graphics&, int, int)> OnCellBackgroundPaint;
  Event<bool(Control*, DragItem&, int)> OnDragRow;
  Event<bool(Control*, int, int)> OnMouseDown;
  Event<void(Control*, int, int)> OnMouseDrag;
  Event<void(Control*, int, int)> OnMouseUp;
  Event<void(Control*, DragItem&, int)> OnDropObject;
  Event<bool(Control*, QString)> OnKeyDown;

  virtual void Event_Change() { OnChange(this); }
  virtual void Event_DoubleClick() { OnDoubleClick(this); }
  virtual bool Event_CellBackgroundPaint(fw::Graphics& g, int row, int column) {
    return OnCellBackgroundPaint(this, g, row, column);
  }
  virtual bool Event_DragRow(DragItem& item, int row) { return OnDragRow(this, item, row); }
  virtual bool Event_MouseDown(int x, int y) { return OnMouseDown(this, x, y); }
  virtual void Event_MouseDrag(int x, int y) { OnMouseDrag(this, x, y); }
  virtual void Event_MouseUp(int x, int y) { OnMouseUp(this, x, y); }
  virtual void Event_DropObject(DragItem& item, int action) { OnDropObject(this, item, action); }
  virtual bool Event_KeyDown(const QString& key) { return OnKeyDown(this, key); }
  virtual void Event_GotFocus() { OnGotFocus(this); }
  virtual void Event_LostFocus() { OnLostFocus(this); }

  // Rows.
  void AddRow(const QString& text);
  void AddRow(const QStringList& cells);
  void InsertRow(int row, const QString& text);
  void RemoveRow(int row);
  void DeleteAllRows();
  int ListCount() const { return int(rows_.size()); }
  int LastIndex() const { return lastIndex_; }

  QString Cell(int row, int column) const;
  void SetCell(int row, int column, const QString& text);
  QString List(int row) const { return Cell(row, 0); }
  QVariant RowTag(int row) const;
  void SetRowTag(int row, const QVariant& tag);
  bool Selected(int row) const;
  // Selects or deselects a row (with SelectionType 0 selecting a row
  // deselects the others); Change is raised when ListIndex changes.
  void SetSelected(int row, bool selected);
  int SelCount() const;

  QString Heading(int column) const;
  void SetHeading(int column, const QString& text);

  // The headings, one blank apart, where the list shows them.
  QString ShownText() const override;

  // The height of a row in pixels and the width of a column as laid out now.
  int RowHeight() const;
  int ColumnWidth(int column) const;

  // Accepts dropped files of a registered file type (by name; "*" any file).
  void AcceptFileDrop(const QString& fileTypeName);

  void Refresh(bool eraseBackground = true) override;
  void Invalidate(bool eraseBackground = true) override;

  QAbstractScrollArea* View() const;

 protected:
  // Starts the drag of a row after DragRow allowed it.
  virtual void StartRowDrag(int row);

 private:
  void TextStyleChanged() override { Relayout(); }
  class ViewWidget;
  friend class ViewWidget;
  struct Row {
    QStringList cells;
    QVariant tag;
    bool selected = false;
  };

  void CheckRow(int row) const;
  void CheckColumn(int column) const;
  void ApplyLook();
  void Relayout();
  void ColumnCountAssigned();
  void InitialValueAssigned();
  void ListIndexAssigned(int32_t previous);
  void ScrollPositionAssigned();
  int HeadingHeight() const;
  int VisibleRowPlaces() const;
  void UpdateScrollRange();
  void EnsureVisible(int row);
  int FirstSelected() const;
  void SyncListIndex();
  // Selection by the user; raises Change through the guard on a change.
  void UserSelect(int row, Qt::KeyboardModifiers mods);
  void UserClearSelection();
  void AfterUserSelection(int before);
  std::vector<int> ColumnLefts() const;
  bool Accepts(const QString& path) const;

  ViewWidget* view_ = nullptr;
  std::vector<Row> rows_;
  QStringList headings_;
  std::vector<QString> dropTypes_;
  int lastIndex_ = -1;
  int anchor_ = -1;
  bool pushing_ = false;
};

}  // namespace fw
