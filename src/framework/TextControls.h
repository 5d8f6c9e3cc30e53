// What the text controls (Label, TextField, TextArea) share in front of
// their Qt widgets: line endings, alignment, colours and the routing of
// typed keys and focus to the control's events.
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "framework/Color.h"
#include "framework/Guard.h"
#include "framework/KeyText.h"

namespace fw::textcontrols {

// The framework's line endings (CR, or CR LF) as Qt's LF.
QString WithLineFeeds(QString text);

// A key the focused control does not use stays with it: the window's
// KeyDown is for keys typed while no control has the focus. Tab (focus) and
// keys with Ctrl, Meta or Alt (shortcuts) go on as usual.
bool KeepsKey(const QKeyEvent* e);

// The horizontal alignment of an Alignment code: 2 centred, 3 right, any
// other left.
Qt::Alignment HorizontalAlignment(int32_t code);

// Gives the widget's text and base the colours.
void SetTextColours(QWidget* widget, Color text, Color back);

// A key pressed in the control's widget, before the widget takes it: keys
// typed with Ctrl or Meta (the edit shortcuts), keys with no text and, where
// the control does not accept tabs, Tab go on without a KeyDown (nullopt).
// Any other key goes to the control's KeyDown through the dispatch guard;
// the result is whether the handler rejected it. handlerName(event, name)
// is the control's HandlerNameFor of the event's bound handler.
template <class C, class Names>
std::optional<bool> DispatchKeyDown(C* control, QKeyEvent* ke, Names handlerName) {
  if (ke->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return std::nullopt;
  const QString key = KeyText(ke);
  if (key.isEmpty()) return std::nullopt;
  if (key == QString(QChar(9)) && !control->AcceptTabs.get()) return std::nullopt;  // focus moves on
  return Dispatch(handlerName(control->OnKeyDown, "KeyDown"),
                  [&] { return control->Event_KeyDown(key); }, false);
}

// The widget's focus events as the control's GotFocus and LostFocus.
template <class C, class Names>
void DispatchFocus(C* control, const QEvent* e, Names handlerName) {
  if (e->type() == QEvent::FocusIn)
    Dispatch(handlerName(control->OnGotFocus, "GotFocus"), [&] { control->Event_GotFocus(); });
  else if (e->type() == QEvent::FocusOut)
    Dispatch(handlerName(control->OnLostFocus, "LostFocus"), [&] { control->Event_LostFocus(); });
}

}  // namespace fw::textcontrols
