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

// Mouse input through the window system's entry point at points of a
// widget, in the widget's own coordinates (a point of the window body is a
// point of the window), with modifier keys: Qt's implicit grab, entry and
// exit and double-click detection work as for a real mouse. A press comes
// long after the event before it, so it is never the second of a double
// click, unless Soon() asks for the next press to follow within the
// double-click time.
class SystemMouse {
 public:
  void Press(QWidget* target, QPoint pos, Qt::MouseButton b = Qt::LeftButton,
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
    ts_ += soon_ ? 100 : 2000;
    soon_ = false;
    buttons_ |= b;
    Send(target, pos, QEvent::MouseButtonPress, b, mods);
  }
  void Release(QWidget* target, QPoint pos, Qt::MouseButton b = Qt::LeftButton,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
    ts_ += 10;
    buttons_ &= ~Qt::MouseButtons(b);
    Send(target, pos, QEvent::MouseButtonRelease, b, mods);
  }
  void Move(QWidget* target, QPoint pos, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    ts_ += 10;
    Send(target, pos, QEvent::MouseMove, Qt::NoButton, mods);
  }
  void Click(QWidget* target, QPoint pos, Qt::MouseButton b = Qt::LeftButton,
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
    Press(target, pos, b, mods);
    Release(target, pos, b, mods);
  }
  // The next press follows within the double-click time.
  void Soon() { soon_ = true; }

 private:
  void Send(QWidget* target, QPoint pos, QEvent::Type type, Qt::MouseButton b, Qt::KeyboardModifiers mods) {
    QWindow* win = target->window()->windowHandle();
    const QPointF global(target->mapToGlobal(pos));
    qt_handleMouseEvent(win, win->mapFromGlobal(global), global, buttons_, b, type, mods, ts_);
    QApplication::processEvents();
  }
  Qt::MouseButtons buttons_;
  bool soon_ = false;
  // One clock for the whole test binary: Qt pairs a press with the one
  // before it by their times.
  static inline int ts_ = 1000000;
};

}  // namespace testsupport
