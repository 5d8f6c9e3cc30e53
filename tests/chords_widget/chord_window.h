// The real main window built offscreen for the chord tests (the shared
// set-up of main_window_fixture.h, a handler that throws failing the test)
// with the chord page on show, and helpers to click the chord panel and
// read the score.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QWidget>
#include <vector>

#include "app/MW.h"
#include "framework/Framework.h"
#include "keyboard/keyboard_fixture.h"
#include "main_window_fixture.h"
#include "notes/NoteCV.h"
#include "test_support.h"

namespace chordtest {

// What a note player heard: the keyboard tests' record of it.
using kbtest::Heard;
using kbtest::HeardList;

// One note of the score as the tests read it: x counted from the start of
// the score (the view's Left plus the scroll offset).
struct Written {
  int32_t x;
  int32_t noteNo;
  QString token;
  QString ve, dr;
  int32_t top;
};

class ChordWindow : public testsupport::MainWindowTest {
 protected:
  ChordWindow() { checkHandlers = true; }
  void SetUp() override {
    OpenWindow();
    // The chord page on show, as its page button shows it.
    w->NPP()->Visible = true;
    w->NPP()->Value = 1;
    w->EFC()->Enabled = true;
    QApplication::processEvents();
    w->NoteChanged = false;
    asked.clear();
    fw::DefaultRecordingSink().Clear();
    handlerExceptions = fw::ReportedExceptionCount();
  }

  // A click at the centre of a control, through the window system's entry
  // point (never a double click).
  void Click(fw::RectControl& c) {
    QWidget* t = c.Widget();
    const QPoint mid(t->width() / 2, t->height() / 2);
    mouse.Move(t, mid);
    mouse.Click(t, mid);
  }
  // The pointer moves off the chord panel, onto the window's body.
  void PointerAway() { mouse.Move(w.get(), QPoint(1500, 640)); }

  void ClickRoot(int32_t i) { Click(*w->CKBB(i)); }
  void ClickType(int32_t i) { Click(*w->CTBB(i)); }

  // What the score player heard since the last clear.
  HeardList Heard() {
    HeardList out;
    for (const auto& e : NotesOf(1)) out.push_back({e.note, e.velocity});
    return out;
  }

  std::vector<Written> Score() {
    std::vector<Written> out;
    const int32_t offset = w->MSB()->Value;
    for (int32_t i = 1; auto n = w->ICV(i); ++i)
      out.push_back({n->Left.get() + offset, n->noteNo.get(), n->note.get(), n->ve.get(), n->dr.get(), n->Top.get()});
    return out;
  }
  // The notes of one bar of the whole score (bar b from x 120 + 144 b).
  std::vector<Written> Bar(int32_t b) {
    std::vector<Written> out;
    for (const Written& n : Score())
      if (n.x >= 120 + 144 * b && n.x < 264 + 144 * b) out.push_back(n);
    return out;
  }
  // Chooses the entry of that text in a canvas's contextual menu, as a
  // contextual click does; returns the menu's entries.
  fw::Shared<fw::MenuItem> ChooseFromMenu(fw::Canvas& c, const QString& text) {
    return testsupport::ChooseFromContextualMenu(c, text, QPoint(10, 10));
  }

  // Types text into a field key by key, as the keyboard does.
  void Type(fw::RectControl& field, const QString& keys) {
    QWidget* t = field.Widget();
    t->setFocus();
    for (QChar k : keys) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(k));
      QApplication::sendEvent(t, &press);
      QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(k));
      QApplication::sendEvent(t, &release);
    }
  }

  // A seed of the window's generator whose first draw below n is r.
  static int64_t SeedDrawing(int32_t r, int32_t n) {
    for (int64_t s = 1;; ++s)
      if (fw::Random(s).LessThan(n) == r) return s;
  }
  void NextDraws(int32_t r, int32_t n) { w->Rn->SetSeed(SeedDrawing(r, n)); }

  // A picture of the whole window into build/screenshots.
  QString Screenshot(const QString& name) {
    QApplication::processEvents();
    const QString dir = testsupport::BinaryDir() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name;
    EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
    return path;
  }

  testsupport::SystemMouse mouse;
};

}  // namespace chordtest
