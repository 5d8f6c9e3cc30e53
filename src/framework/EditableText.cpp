/*
 * Turns a text widget's key presses and focus changes into the control's events, each run through
 * Dispatch with a handler name.
 */
#include "framework/EditableText.h"

#include "framework/Guard.h"
#include "framework/KeyText.h"

namespace fw {

std::optional<bool> EditableText::KeyPressed(QKeyEvent* ke, bool acceptTabs) {
  // Shift and Alt are not tested here, so characters typed with them still reach KeyDown.
  if (ke->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return std::nullopt;
  const QString key = KeyText(ke);
  if (key.isEmpty()) return std::nullopt;
  if (key == QString(QChar(9)) && !acceptTabs) return std::nullopt;  // focus moves on
  return Dispatch(HandlerNameFor(OnKeyDown.HandlerName(), "KeyDown"), [&] { return Event_KeyDown(key); }, false);
}

void EditableText::FocusEvent(const QEvent* e) {
  if (e->type() == QEvent::FocusIn)
    Dispatch(HandlerNameFor(OnGotFocus.HandlerName(), "GotFocus"), [&] { Event_GotFocus(); });
  else if (e->type() == QEvent::FocusOut)
    Dispatch(HandlerNameFor(OnLostFocus.HandlerName(), "LostFocus"), [&] { Event_LostFocus(); });
}

}  // namespace fw
