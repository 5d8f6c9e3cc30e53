// One-line text fields.
//
// Text: assigning a different text raises TextChange at once, inside the
// assignment (an exception from the handler reaches the assigning code);
// assigning the text the field already holds raises nothing. Every change
// made by the user (typing, deleting, pasting, undo) raises TextChange
// through the dispatch guard.
//
// KeyDown(key) comes before the field takes a typed key; a handler that
// returns true discards the key. The key is the typed character or the
// framework's control character of a special key (see KeyText.h). Keys typed
// with Ctrl or Meta held are the edit shortcuts (copy, paste, select all):
// they go to the field without a KeyDown, as menu shortcuts would. Keys
// the focused field does not use (Return, Escape, arrows) stay with it: the
// window's KeyDown is for keys typed while no control has the focus, so
// they do not reach the window (nor a default button); Tab and shortcuts go
// on as usual.
//
// SelStart, SelLength and SelText follow the field's selection (the
// insertion point when nothing is selected). Assigning SelStart moves the
// insertion point there and empties the selection; assigning SelLength
// selects that many characters from SelStart; assigning SelText replaces
// the selection (a change of Text, so TextChange is raised).
//
// A read-only field shows its text whole within its rectangle: a text that
// would run past it is drawn narrower (and, where that is not enough,
// smaller) instead of scrolling its start out of sight.
#pragma once

#include <QLineEdit>

#include "framework/EditableText.h"

namespace fw {

class TextField : public EditableText {
 public:
  TextField();
  ~TextField() override;

  Property<bool> Border{this, "Border", true, [this](const bool&) { ApplyLook(); }};
  Property<bool> Password{this, "Password", false, [this](const bool&) { ApplyLook(); }};
  Property<bool> UseFocusRing{this, "UseFocusRing", true};
  Property<Color> TextColor{this, "TextColor", Color(0, 0, 0), [this](const Color&) { ApplyLook(); }};
  Property<Color> BackColor{this, "BackColor", Color(255, 255, 255), [this](const Color&) { ApplyLook(); }};
  Property<QString> Format{this, "Format"};
  Property<QString> CueText{this, "CueText", QString(), [this](const QString&) { ApplyLook(); }};
  Property<QString> Text{this, "Text", QString(), [this](const QString& old) { TextAssigned(old); }};
  Property<QString> Mask{this, "Mask"};
  Property<bool> ReadOnly{this, "ReadOnly", false, [this](const bool&) { ApplyLook(); }};
  // The most characters the field takes; 0 for no limit.
  Property<int32_t> LimitText{this, "LimitText", 0, [this](const int32_t&) { ApplyLook(); }};
  Property<bool> AcceptTabs{this, "AcceptTabs", false};
  // 0 default (left), 1 left, 2 centred, 3 right.
  Property<int32_t> Alignment{this, "Alignment", 0, [this](const int32_t&) { ApplyLook(); }};
  Property<bool> AutomaticallyCheckSpelling{this, "AutomaticallyCheckSpelling", false};
  Property<QString> DataSource{this, "DataSource"};
  Property<QString> DataField{this, "DataField"};

  void SelectAll() override;

  // A password field never gives its text away.
  QString ShownText() const override { return Password.get() ? QString() : Text.get(); }

  QLineEdit* LineEdit() const { return edit_; }

 private:
  void TextStyleChanged() override { ApplyLook(); }
  class Filter;
  void ApplyLook();
  void TextAssigned(const QString& previous);
  void WidgetTextChanged(const QString& text);
  void SyncSelection();
  void SelStartAssigned() override;
  void SelLengthAssigned() override;
  void SelTextAssigned() override;

  QLineEdit* edit_ = nullptr;
  Filter* filter_ = nullptr;
  bool pushing_ = false;
};

}  // namespace fw
