// Helpers of these control tests: a window whose controls the test makes,
// and mouse and key input through Qt's real routing (the window system's
// entry point), so that grabs and double clicks behave as for a user.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <vector>
#include <ostream>

#include "framework/Guard.h"
#include "framework/Window.h"
#include "test_support.h"

namespace c2test {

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
  template <class C>
  C* Add(const QString& name, C* c, int32_t index = fw::kNoIndex) {
    c->Index.setQuietly(index);
    AddControl(name, c);
    return c;
  }
};

inline void BuildAndShow(TestWindow& w) {
  w.Width = 600;
  w.Height = 400;
  w.Build();
  if (!w.isVisible()) w.show();
  QApplication::processEvents();
}

class Mouse {
 public:
  void Press(QWidget* target, QPoint pos, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    buttons_ |= Qt::LeftButton;
    Send(target, pos, QEvent::MouseButtonPress, Qt::LeftButton, mods);
  }
  void Move(QWidget* target, QPoint pos) { Send(target, pos, QEvent::MouseMove, Qt::NoButton); }
  void Release(QWidget* target, QPoint pos) {
    buttons_ = Qt::NoButton;
    Send(target, pos, QEvent::MouseButtonRelease, Qt::LeftButton);
    ts_ += 2000;  // the next press is no double click
  }
  void Click(QWidget* target, QPoint pos, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    Press(target, pos, mods);
    Release(target, pos);
  }
  void DoubleClick(QWidget* target, QPoint pos) {
    Press(target, pos);
    buttons_ = Qt::NoButton;
    Send(target, pos, QEvent::MouseButtonRelease, Qt::LeftButton);
    ts_ += 20;
    Press(target, pos);
    Release(target, pos);
  }

 private:
  void Send(QWidget* target, QPoint pos, QEvent::Type type, Qt::MouseButton b,
            Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWindow* win = target->window()->windowHandle();
    const QPoint global = target->mapToGlobal(pos);
    const QPointF local = win->mapFromGlobal(global);
    ts_ += 10;
    qt_handleMouseEvent(win, local, global, buttons_, b, type, mods, ts_);
    QApplication::processEvents();
  }
  Qt::MouseButtons buttons_;
  int ts_ = 500000;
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

}  // namespace c2test
