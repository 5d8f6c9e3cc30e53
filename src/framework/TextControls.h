// What the text controls (Label, TextField, TextArea) share in front of
// their Qt widgets: line endings, alignment, colours and the keys that
// stay with a focused control.
#pragma once

#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "framework/Color.h"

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

}  // namespace fw::textcontrols
