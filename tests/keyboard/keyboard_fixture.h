// The real main window built offscreen, with the recording note player and
// helpers to read what the players heard and what the piano shows.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QWindow>
#include <memory>
#include <utility>
#include <vector>

#include "app/MW.h"
#include "framework/Framework.h"
#include "keyboard/KeyMap.h"
#include "keyboard/PianoGeometry.h"
#include "held_back_sink.h"
#include "main_window_fixture.h"
#include "test_support.h"

namespace kbtest {

struct Heard {
  int note;
  int velocity;
  bool operator==(const Heard& o) const { return note == o.note && velocity == o.velocity; }
};
inline std::ostream& operator<<(std::ostream& os, const Heard& h) {
  return os << "(" << h.note << ", " << h.velocity << ")";
}
using HeardList = std::vector<Heard>;

// A picture drawn at (x, 0).
struct Drawn {
  fw::PictureRef picture;
  int x;
};

// The main window with an application object and the system's clock; the
// keyboard poller has run once before a test starts, and a handler that
// throws fails the test.
class KeyboardWindow : public testsupport::MainWindowTest {
 protected:
  KeyboardWindow() {
    manualClock = false;
    withApplication = true;
    checkHandlers = true;
  }
  void SetUp() override {
    OpenWindow();
    // The event loop runs the keyboard poller, whose first tick finds every
    // key up and draws it released: let that pass before the test starts.
    QElapsedTimer waited;
    waited.start();
    while (!AllKeysPolled() && waited.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    handlerExceptions = fw::ReportedExceptionCount();
    Clean();
  }

  bool AllKeysPolled() const {
    for (const keyboard::KeyRow& r : keyboard::KeyMap())
      if (!MainWindowTest::w->flag[size_t(r.flag)]) return false;
    return true;
  }

  MW_MW& w() { return *MainWindowTest::w; }
  fw::Canvas& piano() { return *w().PianoCV(); }

  // A clean piano and nothing heard yet.
  void Clean() {
    piano().Refresh(true);
    fw::DefaultRecordingSink().Clear();
  }

  // What a player heard since the last Clean, in order.
  HeardList HeardOn(int player) {
    const int ch = w().NP(player)->Channel();
    HeardList out;
    for (const auto& e : fw::DefaultRecordingSink().Notes())
      if (e.channel == ch) out.push_back({e.note, e.velocity});
    return out;
  }

  // The piano canvas's overlay as it would be after drawing these pictures
  // in order onto a clean piano.
  QImage Expected(const std::vector<Drawn>& drawn) {
    QImage img(piano().Width.get(), piano().Height.get(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    for (const Drawn& d : drawn) p.drawImage(QPoint(d.x, 0), d.picture->Shown());
    return img;
  }
  // Whether the piano shows exactly these pictures over its backdrop.
  ::testing::AssertionResult Shows(const std::vector<Drawn>& drawn) {
    const QImage want = Expected(drawn);
    const QImage& got = piano().Overlay();
    if (drawn.empty()) {
      if (!piano().HasOverlay()) return ::testing::AssertionSuccess();
      return ::testing::AssertionFailure() << "something was drawn";
    }
    if (got.size() != want.size()) return ::testing::AssertionFailure() << "no overlay";
    if (got.convertToFormat(QImage::Format_ARGB32_Premultiplied) != want)
      return ::testing::AssertionFailure() << "the overlay differs from the key pictures";
    return ::testing::AssertionSuccess();
  }

  // A key picture by file name.
  static fw::PictureRef Pic(const char* name) {
    const QString n = QString::fromLatin1(name);
    for (int s = 1; s <= 7; ++s)
      for (bool pressed : {false, true})
        if (keyboard::PictureName(keyboard::KeyShape(s), pressed) == n)
          return keyboard::KeyPicture(keyboard::KeyShape(s), pressed);
    ADD_FAILURE() << "no key picture " << name;
    return fw::PictureRef();
  }

  // Mouse presses and releases through the window system's entry point, at
  // a point of a control.
  void Mouse(fw::RectControl& c, QPoint pos, QEvent::Type type) {
    QWidget* target = c.Widget();
    QWindow* win = target->window()->windowHandle();
    ASSERT_NE(win, nullptr);
    const QPoint global = target->mapToGlobal(pos);
    const QPointF local = win->mapFromGlobal(global);
    ts_ += type == QEvent::MouseButtonPress ? 5000 : 10;  // never a double click
    const bool press = type == QEvent::MouseButtonPress;
    qt_handleMouseEvent(win, local, global, press ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, type,
                        Qt::NoModifier, ts_);
    QApplication::processEvents();
  }
  void PressPiano(int x, int y) { Mouse(piano(), QPoint(x, y), QEvent::MouseButtonPress); }
  void ReleasePiano(int x, int y) { Mouse(piano(), QPoint(x, y), QEvent::MouseButtonRelease); }
  void ClickPiano(int x, int y) {
    PressPiano(x, y);
    ReleasePiano(x, y);
  }

  int ts_ = 100000;
};

// The window playing through a synthesiser that is made on a worker thread,
// as at start-up, and held back until the test calls Ready.
class WindowBeforeTheSynthesiser : public KeyboardWindow {
 protected:
  // The synthesiser the worker makes.
  virtual std::unique_ptr<fw::NoteSink> MakeSynthesiser() = 0;
  void BeforeBuild(MW_MW&) override {
    held_ = std::make_unique<testsupport::HeldBackSink>([this] { return MakeSynthesiser(); });
    fw::SetNoteSink(&held_->Sink());
  }
  void TearDown() override {
    Ready();
    KeyboardWindow::TearDown();
    fw::SetNoteSink(nullptr);
    held_.reset();
  }
  // The synthesiser is ready now; it, or null when none was made.
  fw::NoteSink* Ready() { return held_->Release(); }
  fw::BackgroundSink& Sink() { return held_->Sink(); }

 private:
  std::unique_ptr<testsupport::HeldBackSink> held_;
};

}  // namespace kbtest
