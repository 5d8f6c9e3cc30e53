// Helpers of the control tests: a window whose controls are made by the
// test, and mouse and key input that goes through Qt's real routing (the
// window system's entry point), so that the implicit mouse grab, double
// clicks and contextual-menu events behave as they do for a user.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <vector>

#include "framework/Window.h"
#include "test_support.h"

namespace ctltest {

class TestWindow : public fw::Window {
 public:
  std::function<void(TestWindow*)> make;
  std::vector<QString> keys;  // the window's own KeyDown events
  void CreateControls() override {
    if (make) make(this);
  }
  bool Event_KeyDown(const QString& key) override {
    keys.push_back(key);
    return false;
  }
  // Adds a control with a name (and optionally an index) and returns it.
  template <class C>
  C* Add(const QString& name, C* c, int32_t index = fw::kNoIndex) {
    c->Index.setQuietly(index);
    AddControl(name, c);
    return c;
  }
};

// Puts a control at (l, t) with the size w by h.
inline void Place(fw::RectControl* c, int l, int t, int w, int h) {
  c->Left = l;
  c->Top = t;
  c->Width = w;
  c->Height = h;
}

// Builds the window and lets it show.
inline void BuildAndShow(TestWindow& w) {
  w.Width = 800;
  w.Height = 500;
  w.Build();
  if (!w.isVisible()) w.show();
  QApplication::processEvents();
}

// Mouse input into a control's widget, in the widget's own coordinates,
// with modifier keys held at the press.
class Mouse {
 public:
  void Press(QWidget* target, QPoint pos, Qt::MouseButton b = Qt::LeftButton,
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
    buttons_ |= b;
    Send(target, pos, QEvent::MouseButtonPress, b, mods);
  }
  void Press(QWidget* target, QPoint pos, Qt::KeyboardModifiers mods) { Press(target, pos, Qt::LeftButton, mods); }
  void Move(QWidget* target, QPoint pos) { Send(target, pos, QEvent::MouseMove, Qt::NoButton, Qt::NoModifier); }
  void Release(QWidget* target, QPoint pos, Qt::MouseButton b = Qt::LeftButton) {
    buttons_ &= ~Qt::MouseButtons(b);
    Send(target, pos, QEvent::MouseButtonRelease, b, Qt::NoModifier);
    ts_ += 2000;  // the next press is no double click
  }
  void Click(QWidget* target, QPoint pos, Qt::MouseButton b = Qt::LeftButton,
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
    Press(target, pos, b, mods);
    Release(target, pos, b);
  }
  void Click(QWidget* target, QPoint pos, Qt::KeyboardModifiers mods) { Click(target, pos, Qt::LeftButton, mods); }
  // Two clicks in quick succession.
  void DoubleClick(QWidget* target, QPoint pos) {
    Press(target, pos);
    buttons_ = Qt::NoButton;
    Send(target, pos, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoModifier);
    ts_ += 20;
    Press(target, pos);
    Release(target, pos);
  }

 private:
  void Send(QWidget* target, QPoint pos, QEvent::Type type, Qt::MouseButton b, Qt::KeyboardModifiers mods) {
    QWindow* win = target->window()->windowHandle();
    const QPoint global = target->mapToGlobal(pos);
    const QPointF local = win->mapFromGlobal(global);
    ts_ += 10;
    qt_handleMouseEvent(win, local, global, buttons_, b, type, mods, ts_);
    QApplication::processEvents();
  }
  Qt::MouseButtons buttons_;
  // One clock for all tests of the process: Qt pairs a press with the one
  // before it into a double click when less time lies between them.
  static inline int ts_ = 100000;
};

inline void SendKey(QWidget* target, int key, const QString& text = QString(),
                    Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(target, &release);
}

// Types each character of text as a key.
inline void Type(QWidget* target, const QString& text) {
  for (QChar ch : text) {
    int key = ch.toUpper().unicode();
    if (ch == QLatin1Char(' ')) key = Qt::Key_Space;
    SendKey(target, key, QString(ch));
  }
}

}  // namespace ctltest
