// Text areas: plain text of one line or several.
//
// Text, TextChange, KeyDown and the selection behave as on a text field
// (TextField.h): assigning a different text raises TextChange inside the
// assignment, the same text raises nothing, and every change by the user
// raises it through the dispatch guard.
//
// Lines are separated by carriage returns, the framework's line ending: the
// text the user types reads back with CR between lines, and a text assigned
// with CR, LF or CR LF shows its lines. Text keeps what the program assigned.
//
// With Multiline false the area holds one line: Return and Enter insert
// nothing (KeyDown still sees them), and pasted line breaks become blanks.
// Selection offsets count characters, a line break as one. Keys stay with
// the focused area as with a text field.
#pragma once

#include <QPlainTextEdit>

#include "framework/EditableText.h"

namespace fw {

class TextArea : public EditableText {
 public:
  TextArea();
  ~TextArea() override;

  Property<bool> Multiline{this, "Multiline", true, [this](const bool&) { ApplyLook(); }};
  Property<bool> ScrollbarHorizontal{this, "ScrollbarHorizontal", false, [this](const bool&) { ApplyLook(); }};
  Property<bool> ScrollbarVertical{this, "ScrollbarVertical", true, [this](const bool&) { ApplyLook(); }};
  Property<bool> Border{this, "Border", true, [this](const bool&) { ApplyLook(); }};
  Property<bool> UseFocusRing{this, "UseFocusRing", true};
  Property<bool> Styled{this, "Styled", false};
  Property<Color> TextColor{this, "TextColor", Color(0, 0, 0), [this](const Color&) { ApplyLook(); }};
  Property<Color> BackColor{this, "BackColor", Color(255, 255, 255), [this](const Color&) { ApplyLook(); }};
  Property<bool> HasBackColor{this, "HasBackColor", false};
  Property<double> LineHeight{this, "LineHeight", 0.0};
  Property<double> LineSpacing{this, "LineSpacing", 1.0};
  Property<QString> Text{this, "Text", QString(), [this](const QString& old) { TextAssigned(old); }};
  Property<QString> Format{this, "Format"};
  Property<QString> Mask{this, "Mask"};
  Property<bool> ReadOnly{this, "ReadOnly", false, [this](const bool&) { ApplyLook(); }};
  // The most characters the user can bring in; 0 for no limit.
  Property<int32_t> LimitText{this, "LimitText", 0};
  Property<bool> AcceptTabs{this, "AcceptTabs", false, [this](const bool&) { ApplyLook(); }};
  // 0 default (left), 1 left, 2 centred, 3 right.
  Property<int32_t> Alignment{this, "Alignment", 0, [this](const int32_t&) { ApplyLook(); }};
  Property<bool> HideSelection{this, "HideSelection", true};
  Property<bool> AutomaticallyCheckSpelling{this, "AutomaticallyCheckSpelling", false};
  Property<QString> DataSource{this, "DataSource"};
  Property<QString> DataField{this, "DataField"};

  void SelectAll() override;

  QString ShownText() const override { return Text; }

  QPlainTextEdit* Editor() const { return edit_; }

 private:
  void TextStyleChanged() override { ApplyLook(); }
  class Filter;
  class Editor_;
  friend class Editor_;
  void ApplyLook();
  void TextAssigned(const QString& previous);
  void WidgetTextChanged();
  void SyncSelection();
  void SelStartAssigned() override;
  void SelLengthAssigned() override;
  void SelTextAssigned() override;
  QString WidgetText() const;

  QPlainTextEdit* edit_ = nullptr;
  Filter* filter_ = nullptr;
  bool pushing_ = false;
};

}  // namespace fw
