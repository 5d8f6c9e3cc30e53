// Popup menus: a list of rows of which one (or none) is chosen.
//
// Every assignment of ListIndex raises Change, also when it assigns the row
// already chosen and also while the control is hidden; the event runs inside
// the assignment, so an exception from the handler reaches the assigning
// code. A row chosen by the user raises Change through the dispatch guard,
// also when it is the row chosen before. ListIndex -1 chooses no row; an
// index below -1 or past the last row raises OutOfBoundsException and leaves
// the choice as it was (no Change). While the window applies its design
// records the index is taken as given and checked once the window is built.
//
// A click leaves the keyboard focus where it was (Tab reaches the popup).
//
// InitialValue holds the rows as one text, separated by carriage returns
// (LF and CR LF are taken too; an empty last line adds no row). Assigning it
// replaces all rows and chooses none until ListIndex is assigned.
//
// Removing rows moves the choice with its row, and to -1 when the chosen row
// goes; DeleteAllRows chooses none. Neither raises Change.
#pragma once

#include <QComboBox>
#include <QVariant>

#include "framework/TextStyledControl.h"

namespace fw {

class PopupMenu : public TextStyledControl {
 public:
  PopupMenu();
  ~PopupMenu() override;

  Property<QString> InitialValue{this, "InitialValue", QString(), [this](const QString&) { InitialValueAssigned(); }};
  Property<int32_t> ListIndex{this, "ListIndex", -1, [this](const int32_t& old) { ListIndexAssigned(old); }};
  Property<QString> DataSource{this, "DataSource"};
  Property<QString> DataField{this, "DataField"};

  Event<void(Control*)> OnChange;
  virtual void Event_Change() { OnChange(this); }

  // Rows.
  void AddRow(const QString& text);
  void InsertRow(int row, const QString& text);
  void RemoveRow(int row);
  void DeleteAllRows();
  int ListCount() const;
  // The text of a row; OutOfBoundsException for a row that does not exist.
  QString List(int row) const;
  // The text of the chosen row (empty when none is chosen).
  QString Text() const;
  QVariant RowTag(int row) const;
  void SetRowTag(int row, const QVariant& tag);
  // The index of the row added last (-1 before any).
  int LastIndex() const { return lastIndex_; }

  void WindowBuilt() override;
  QString ShownText() const override { return Text(); }

  QComboBox* ComboBox() const { return combo_; }

 private:
  void TextStyleChanged() override { ApplyFont(); }
  bool InDesign() const;
  void CheckRow(int row) const;
  void ApplyFont();
  void InitialValueAssigned();
  void ListIndexAssigned(int32_t previous);
  void PushIndex();
  void UserChose(int row);

  QComboBox* combo_ = nullptr;
  bool pushing_ = false;
  int lastIndex_ = -1;
};

}  // namespace fw
