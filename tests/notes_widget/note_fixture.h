// The real main window for the note glyph control's tests: notes made as
// the placement code makes them, mouse and key input through Qt's own
// routing, the manual clock, and what the note players heard.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>

#include "app/MW.h"
#include "app/Pictures.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/Menu.h"
#include "framework/NotePlayer.h"
#include "notes/NoteCV.h"
#include "notes/NoteToken.h"
#include "main_window_fixture.h"
#include "test_support.h"

namespace notetest {

// Mouse input at screen points of the window, through the shared system
// mouse.
class Mouse {
 public:
  explicit Mouse(QWidget* top) : top_(top) {}
  void Press(QPoint global, Qt::MouseButton b = Qt::LeftButton) { m_.Press(top_, top_->mapFromGlobal(global), b); }
  void Move(QPoint global) { m_.Move(top_, top_->mapFromGlobal(global)); }
  void Release(QPoint global, Qt::MouseButton b = Qt::LeftButton) {
    m_.Release(top_, top_->mapFromGlobal(global), b);
  }
  void Click(QPoint global, Qt::MouseButton b = Qt::LeftButton) {
    Press(global, b);
    Release(global, b);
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
  QWidget* top_;
  testsupport::SystemMouse m_;
};

inline void SendKey(QWidget* target, int key, const QString& text, bool* accepted = nullptr) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  press.setAccepted(false);
  QApplication::sendEvent(target, &press);
  if (accepted) *accepted = press.isAccepted();
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

// Whether a note number still sounds on a channel after the recorded calls.
inline bool Sounding(const fw::RecordingNoteSink& sink, int channel, int note) {
  bool on = false;
  for (const auto& e : sink.Notes())
    if (e.channel == channel && e.note == note) on = e.velocity > 0;
  return on;
}

inline int CountPlays(const fw::RecordingNoteSink& sink, int channel, int note, bool on) {
  int n = 0;
  for (const auto& e : sink.Notes())
    if (e.channel == channel && e.note == note && (e.velocity > 0) == on) ++n;
  return n;
}

// The first item below base whose text is text.
inline fw::Shared<fw::MenuItem> FindItem(const fw::Shared<fw::MenuItem>& base, const QString& text) {
  fw::Shared<fw::MenuItem> found;
  base->ForEachDescendant([&](const fw::Shared<fw::MenuItem>& m) {
    if (!found && m->Count() == 0 && m->Text.get() == text) found = m;
  });
  return found;
}

class NoteWidget : public testsupport::MainWindowTest {
 protected:
  void StartClock() override { SetTick(100000); }
  void SetUp() override {
    OpenWindow();
    mouse = std::make_unique<Mouse>(w.get());
  }
  void TearDown() override {
    mouse.reset();
    CloseWindow();
  }

  // A note made as the placement code makes one: from the template, with its
  // fields, glyph and place, then shown.
  NoteCV* Place(int32_t left, int32_t top, int32_t nline, const QString& ve = QStringLiteral("9"),
                const QString& dr = QStringLiteral("4"), bool u = false) {
    NoteCV* n = NewNote(*w);
    n->nline = nline;
    n->sf = 0;
    n->ks = 0;
    n->ve = ve;
    n->dr = dr;
    n->position = u;
    n->ShowGlyph();
    n->Left = left;
    n->Top = top;
    n->Visible = true;
    QApplication::processEvents();
    return n;
  }

  // A screen point inside a note (its own coordinates).
  QPoint At(NoteCV* n, int x = 7, int y = 17) { return n->Widget()->mapToGlobal(QPoint(x, y)); }
  // Press and release on a note without moving: the drop in place.
  void ClickNote(NoteCV* n) { mouse->Click(At(n)); }

  int ScoreChannel() { return w->NP(1)->Channel(); }
  int PerformanceChannel() { return w->NP(0)->Channel(); }
  const fw::RecordingNoteSink& Sink() { return fw::DefaultRecordingSink(); }

  std::unique_ptr<Mouse> mouse;
};

class NoteMenuTest : public NoteWidget {
 protected:
  // A contextual click on the note that chooses the item of that text.
  void Choose(NoteCV* n, const QString& text) {
    fw::SetPopupMenuResponder([this, text](const fw::Shared<fw::MenuItem>& base) {
      lastMenu = base;
      return FindItem(base, text);
    });
    SetTick(Tick() + 100);
    mouse->Click(At(n), Qt::RightButton);
    fw::SetPopupMenuResponder(nullptr);
  }
  std::vector<QString> Checked(int submenu) {
    std::vector<QString> out;
    for (const auto& m : lastMenu->Item(submenu)->Children())
      if (m->Checked.get()) out.push_back(m->Text.get());
    return out;
  }
  fw::Shared<fw::MenuItem> lastMenu;
};

}  // namespace notetest
