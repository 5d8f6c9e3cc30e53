// What the text field and the text area share: the selection, the events
// TextChange and KeyDown, and the routing of their widget's typed keys and
// focus to the control's events. The behaviour is described in TextField.h.
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <optional>

#include "framework/TextStyledControl.h"

namespace fw {

class EditableText : public TextStyledControl {
 public:
  Attribute<int32_t> SelStart{0, [this](const int32_t&) { SelStartAssigned(); }};
  Attribute<int32_t> SelLength{0, [this](const int32_t&) { SelLengthAssigned(); }};
  Attribute<QString> SelText{QString(), [this](const QString&) { SelTextAssigned(); }};

  Event<void(Control*)> OnTextChange;
  Event<bool(Control*, QString)> OnKeyDown;

  virtual void Event_TextChange() { OnTextChange(this); }
  virtual bool Event_KeyDown(const QString& key) { return OnKeyDown(this, key); }
  virtual void Event_GotFocus() { OnGotFocus(this); }
  virtual void Event_LostFocus() { OnLostFocus(this); }

  // Selects the whole text.
  virtual void SelectAll() = 0;

 protected:
  virtual void SelStartAssigned() = 0;
  virtual void SelLengthAssigned() = 0;
  virtual void SelTextAssigned() = 0;

  // A key pressed in the widget, before the widget takes it: keys typed
  // with Ctrl or Meta (the edit shortcuts), keys with no text and, unless
  // acceptTabs, Tab go on without a KeyDown (nullopt). Any other key goes
  // to KeyDown through the dispatch guard; the result is whether the
  // handler rejected it.
  std::optional<bool> KeyPressed(QKeyEvent* ke, bool acceptTabs);
  // The widget's focus events as GotFocus and LostFocus.
  void FocusEvent(const QEvent* e);
};

}  // namespace fw
