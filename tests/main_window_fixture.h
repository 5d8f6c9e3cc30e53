// The real main window built offscreen for the tests that drive it, with
// what such a test needs around it, set up and taken down in one place.
//
// OpenWindow (SetUp): the key state released; the sink of MakeNoteSink in
// place of the recording one, where it makes one; the manual clock in place
// and started (StartClock) unless manualClock is false; message dialogs
// answered with `answer`, their messages kept in `asked` and their
// explanations in `explained`; file dialogs cancelled; an application
// object whose main window the window is, where withApplication asks for
// one; BeforeBuild; the window built as the
// program builds it and, where showWindow, shown with its first events
// processed. Then nothing is heard or asked yet, and the count of handler
// exceptions is taken.
//
// CloseWindow (TearDown): where checkHandlers, no handler threw since the
// build; the controls that closed go, then the window and the application
// with their deferred deletions; every responder, the clock, the key state
// and the note sink are reset.
//
// A fixture sets the switches in its constructor and puts its own
// responders in place in BeforeBuild.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPoint>
#include <QStringList>
#include <memory>
#include <vector>

#include "app/MW.h"
#include "framework/Framework.h"
#include "test_support.h"

namespace testsupport {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenWindow(); }
  void TearDown() override { CloseWindow(); }

  void OpenWindow() {
    fw::Keyboard::ReleaseAll();
    noteSink = MakeNoteSink();
    if (noteSink) fw::SetNoteSink(noteSink.get());
    if (manualClock) {
      fw::SetClock(&clock);
      StartClock();
    }
    fw::SetMessageDialogResponder([this](const fw::MessageDialog& d) {
      asked.push_back(d.Message);
      explained.push_back(d.Explanation);
      return answer;
    });
    fw::SetFileDialogResponder([](const fw::FileDialogRequest&) { return QString(); });
    if (withApplication) app = MakeApplication();
    w = std::make_unique<MW_MW>();
    if (app) app->SetMainWindow(w.get());
    BeforeBuild(*w);
    w->Build();
    if (showWindow) {
      if (!w->isVisible()) w->show();
      QApplication::processEvents();
    }
    asked.clear();
    explained.clear();
    fw::DefaultRecordingSink().Clear();
    handlerExceptions = fw::ReportedExceptionCount();
  }

  void CloseWindow() {
    if (checkHandlers) {
      EXPECT_EQ(fw::ReportedExceptionCount(), handlerExceptions) << "a handler threw";
    }
    // Controls that closed go while their window is there, as the event
    // loop would have let them go.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.reset();
    app.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fw::Keyboard::ReleaseAll();
    fw::SetPopupMenuResponder(nullptr);
    fw::SetMessageDialogResponder(nullptr);
    fw::SetFileDialogResponder(nullptr);
    fw::SetClock(nullptr);
    if (noteSink) fw::SetNoteSink(nullptr);
    noteSink.reset();
  }

  // Where the manual clock starts: 6000 ticks on.
  virtual void StartClock() { clock.AdvanceTicks(6000); }
  // The application object of withApplication.
  virtual std::unique_ptr<fw::Application> MakeApplication() { return std::make_unique<fw::Application>(); }
  // Runs after the window exists, before it is built.
  virtual void BeforeBuild(MW_MW&) {}
  // The note sink of the test in place of the recording one (the real
  // synthesiser, for the tests that listen): in place before the window is
  // made, taken away after it has gone. Nil keeps the recording sink.
  virtual std::unique_ptr<fw::NoteSink> MakeNoteSink() { return nullptr; }

  // The clock at exactly the start of tick t.
  void SetTick(int64_t t) { clock.Set((t * 1000000 + 59) / 60); }
  int64_t Tick() { return fw::Ticks(); }
  // How many notes the score holds (ICV(1) onwards).
  int NoteCount() {
    int n = 0;
    while (w->ICV(n + 1)) ++n;
    return n;
  }

  // The notes that player p sent to the recording sink since it was last
  // cleared, in order.
  std::vector<fw::RecordingNoteSink::Entry> NotesOf(int p) {
    const int ch = w->NP(p)->Channel();
    std::vector<fw::RecordingNoteSink::Entry> out;
    for (const auto& e : fw::DefaultRecordingSink().Notes())
      if (e.channel == ch) out.push_back(e);
    return out;
  }

  bool manualClock = true;
  bool withApplication = false;
  bool showWindow = true;
  bool checkHandlers = false;

  fw::ManualClock clock;
  std::unique_ptr<fw::Application> app;
  std::unique_ptr<fw::NoteSink> noteSink;
  std::unique_ptr<MW_MW> w;
  int answer = 2;  // the button every message dialog is answered with: cancel
  std::vector<QString> asked;
  std::vector<QString> explained;  // the explanation of each message asked
  int handlerExceptions = 0;
};

// The window built and not shown, on the system's clock.
class BuiltWindowTest : public MainWindowTest {
 protected:
  BuiltWindowTest() {
    manualClock = false;
    showWindow = false;
  }
};

// Opens a canvas's contextual menu at a point of it, as a contextual click
// does, and chooses the last top-level entry with that text (with none the
// menu is dismissed). Returns the menu as it was offered (nil when none
// opened).
inline fw::Shared<fw::MenuItem> ChooseFromContextualMenu(fw::Canvas& canvas, const QString& text, QPoint at) {
  fw::Shared<fw::MenuItem> offered;
  fw::SetPopupMenuResponder([&](const fw::Shared<fw::MenuItem>& base) {
    offered = base;
    fw::Shared<fw::MenuItem> pick;
    for (int i = 0; i < base->Count(); ++i)
      if (base->Item(i)->Text.get() == text) pick = base->Item(i);
    return pick;
  });
  canvas.RunContextualMenu(at.x(), at.y());
  fw::SetPopupMenuResponder(nullptr);
  return offered;
}

// The texts of a menu's top-level entries, in order.
inline QStringList EntryTexts(const fw::Shared<fw::MenuItem>& menu) {
  QStringList out;
  if (menu)
    for (int i = 0; i < menu->Count(); ++i) out << menu->Item(i)->Text.get();
  return out;
}

// The window as its creation steps leave it, before any open event.
inline std::unique_ptr<MW_MW> CreatedMainWindow() {
  auto w = std::make_unique<MW_MW>();
  w->Layout();
  w->CreateControls();
  return w;
}

// The window built as the program builds it, open events included, and not
// shown.
inline std::unique_ptr<MW_MW> BuiltMainWindow() {
  auto w = std::make_unique<MW_MW>();
  w->Build();
  return w;
}

}  // namespace testsupport
