// The text of a key event as the program's key handlers receive it: the
// typed character, or the framework's control character of a special key
// (Return 13, Enter 3, Backspace 8, Tab 9, Escape 27, Delete 127, arrows
// left 28, right 29, up 30, down 31).
#pragma once

#include <QKeyEvent>
#include <QString>

namespace fw {

inline QString KeyText(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return: return QString(QChar(13));
    case Qt::Key_Enter: return QString(QChar(3));
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Tab: return QString(QChar(9));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Delete: return QString(QChar(127));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    default: break;
  }
  return e->text();
}

}  // namespace fw
