// The bevel button: a bevelled face with a caption and an icon, shown
// pressed while Value is true, with an optional drop-down list of rows.
//
// Codes of the design values:
//   CaptionAlign      0 flush left, 1 flush right, 2 the system's direction
//                     (left), 3 centred; CaptionDelta moves a flush caption
//                     that many pixels in from its edge
//   CaptionPlacement  where the caption stands beside an icon: 0 and 1 over
//                     the face (normal), 2 right of the icon, 3 left of it,
//                     4 below it, 5 above it
//   IconAlign         where the icon stands when a caption shares the face:
//                     0 and 1 centred, 2 left, 3 right, 4 top, 5 bottom,
//                     6 top left, 7 bottom left, 8 top right, 9 bottom
//                     right; without a caption the icon is always centred.
//                     IconDX, IconDY move it by that many pixels
//   Bevel             0 small (1 pixel), 1 normal (2), 2 large (3), 3
//                     rounded, 4 none
//   HasMenu           0 no drop-down; any other value: a press opens the
//                     rows (an arrow marks the face)
//   ButtonType        0 push button: a click leaves Value alone; 1 toggles:
//                     each click flips Value; 2 sticky: a click turns Value
//                     on
//
// Events: a click raises Action (for ButtonType 1 and 2 after Value has
// changed). With a drop-down, choosing a row sets MenuValue to its number
// and then raises Action; a dismissed list raises nothing. Separator rows
// take a row number and cannot be chosen. Setting Value, Caption or
// MenuValue from code raises nothing.
#pragma once

#include <QStringList>
#include <vector>

#include "framework/Color.h"
#include "framework/TextStyledControl.h"
#include "framework/Picture.h"

namespace fw {

class BevelButton : public TextStyledControl {
 public:
  BevelButton();
  ~BevelButton() override;

  Property<QString> Caption{this, "Caption", QString(), [this](const QString&) { Changed(); }};
  Property<int32_t> CaptionAlign{this, "CaptionAlign", 3, [this](const int32_t&) { Changed(); }};
  Property<int32_t> CaptionPlacement{this, "CaptionPlacement", 1, [this](const int32_t&) { Changed(); }};
  Property<int32_t> CaptionDelta{this, "CaptionDelta", 0, [this](const int32_t&) { Changed(); }};
  Property<int32_t> IconAlign{this, "IconAlign", 0, [this](const int32_t&) { Changed(); }};
  Property<int32_t> IconDX{this, "IconDX", 0, [this](const int32_t&) { Changed(); }};
  Property<int32_t> IconDY{this, "IconDY", 0, [this](const int32_t&) { Changed(); }};
  Property<int32_t> Bevel{this, "Bevel", 0, [this](const int32_t&) { Changed(); }};
  Property<int32_t> HasMenu{this, "HasMenu", 0, [this](const int32_t&) { Changed(); }};
  Property<bool> HasBackColor{this, "HasBackColor", false, [this](const bool&) { Changed(); }};
  Property<Color> BackColor{this, "BackColor", Color(0, 0, 0), [this](const Color&) { Changed(); }};
  Property<Color> TextColor{this, "TextColor", Color(0, 0, 0), [this](const Color&) { Changed(); }};
  Property<bool> Value{this, "Value", false, [this](const bool&) { Changed(); }};
  Property<int32_t> MenuValue{this, "MenuValue", 0};
  Property<int32_t> ButtonType{this, "ButtonType", 0};
  Property<bool> AcceptFocus{this, "AcceptFocus", false, [this](const bool&) { ApplyFocusPolicy(); }};

  Attribute<PictureRef> Icon{PictureRef(), [this](const PictureRef&) { Changed(); }};

  Event<void(Control*)> OnAction;
  virtual void Event_Action() { OnAction(this); }

  // The drop-down rows, numbered from 0 in the order added.
  void AddRow(const QString& text);
  void AddSeparator();
  void DeleteAllRows();
  // The text of row i ("" for a separator); OutOfBoundsException outside
  // 0 .. ListCount() - 1.
  QString List(int i) const;
  int ListCount() const { return int(rows_.size()); }
  bool RowIsSeparator(int i) const;

  // Whether the face is drawn pressed now (Value, or the button held).
  bool ShowsPressed() const;

  // Opens the drop-down as a press does (tests and the keyboard use it).
  void OpenMenu();

  QString ShownText() const override;

 private:
  void TextStyleChanged() override { Changed(); }
  class View;
  friend class View;
  struct Row {
    QString text;
    bool separator;
  };
  void ApplyFocusPolicy();
  void Clicked();
  std::vector<Row> rows_;
  View* view_ = nullptr;
};

}  // namespace fw
