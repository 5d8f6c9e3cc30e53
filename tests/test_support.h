// Shared helpers of the test binaries.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <QtGui/qtguiglobal.h>
#include <QTemporaryDir>
#include <initializer_list>
#include <ostream>

class QWindow;

// The window system's own entry point for mouse input (exported by QtGui):
// a press delivered through it gets Qt's implicit grab and double-click
// detection, as a real click does.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
QT_END_NAMESPACE

// Readable QStrings in test failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace testsupport {

// The resources folder of the build (pictures drawn at build time).
inline QString ResourcesDir() { return QStringLiteral(CHORDWELL_RESOURCES_DIR); }
inline QString SourceDir() { return QStringLiteral(CHORDWELL_SOURCE_DIR); }
inline QString BinaryDir() { return QStringLiteral(CHORDWELL_BINARY_DIR); }

// Mouse input at screen points of a top-level window, through the window
// system's entry point: presses, moves (with the buttons held since the
// last press), releases. A release moves the time stamps on, so the press
// after it is never a double click of Qt's; the program's own tick counter
// decides its double presses.
class Mouse {
 public:
  explicit Mouse(QWidget* top) : top_(top) {}
  void Press(QPoint global, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    buttons_ |= b;
    Send(global, QEvent::MouseButtonPress, b, mods);
  }
  void Move(QPoint global) { Send(global, QEvent::MouseMove, Qt::NoButton, Qt::NoModifier); }
  void Release(QPoint global, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    buttons_ &= ~Qt::MouseButtons(b);
    Send(global, QEvent::MouseButtonRelease, b, mods);
    ts_ += 2000;  // the next press is no double click for Qt
  }
  void Click(QPoint global, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    Press(global, b, mods);
    Release(global, b, mods);
  }
  // A press, moves to each point with the button held, and the release at
  // the last one.
  void Drag(QPoint from, std::initializer_list<QPoint> through) {
    Press(from);
    QPoint last = from;
    for (QPoint p : through) Move(last = p);
    Release(last);
  }

 private:
  void Send(QPoint global, QEvent::Type type, Qt::MouseButton b, Qt::KeyboardModifiers mods) {
    QWindow* win = top_->windowHandle();
    ts_ += 10;
    qt_handleMouseEvent(win, win->mapFromGlobal(QPointF(global)), QPointF(global), buttons_, b, type, mods, ts_);
    QApplication::processEvents();
  }
  QWidget* top_;
  Qt::MouseButtons buttons_;
  static inline int ts_ = 500000;
};

}  // namespace testsupport
