// The real main window built offscreen, with the preferences folder of the
// test's HOME emptied before each test, the dialogs answered by responders
// and helpers to write and read the preferences file.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <memory>
#include <vector>

#include "app/MW.h"
#include "app/NativeWindow.h"
#include "files/PrefWindow.h"
#include "framework/Framework.h"
#include "notes/NoteCV.h"
#include "main_window_fixture.h"
#include "test_support.h"

namespace prefstest {

inline QString PrefsFolderPath() {
  return fw::SpecialFolder::ApplicationData()->NativePath() + QStringLiteral("/Chordwell");
}
inline QString PrefsFilePath() { return PrefsFolderPath() + QStringLiteral("/Chordwell.json"); }

inline void RemovePrefs() {
  QDir(PrefsFolderPath()).removeRecursively();
  QFile::remove(PrefsFolderPath());
}

// Writes the preferences file with these bytes.
inline void WritePrefs(const QByteArray& bytes) {
  QDir().mkpath(PrefsFolderPath());
  QFile f(PrefsFilePath());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

inline QByteArray ReadPrefs() {
  QFile f(PrefsFilePath());
  if (!f.open(QIODevice::ReadOnly)) return QByteArray();
  return f.readAll();
}

// The window is built by the test, with Open, as often as it needs: each
// Open is a start of the program.
class PrefsWindow : public testsupport::BuiltWindowTest {
 protected:
  PrefsWindow() { withApplication = true; }
  void SetUp() override {
    RemovePrefs();
    PageSetupString().clear();
    fw::SetPrintResponder([this](fw::PrintRequest& r) {
      requests.push_back(r);
      return printAnswer ? printAnswer(r) : false;
    });
  }
  void TearDown() override {
    CloseWindow();
    fw::SetPrintResponder(nullptr);
    PageSetupString().clear();
    RemovePrefs();
    QApplication::processEvents();
  }
  void BeforeBuild(MW_MW&) override { exceptionsBefore_ = fw::ReportedExceptionCount(); }

  // Builds a new main window (the one before it goes first), as a start of
  // the program does.
  MW_MW& Open() {
    CloseWindow();
    QApplication::processEvents();
    OpenWindow();
    return *w;
  }
  // How many handlers threw since the last Open began to build.
  int ThrownSinceOpen() const { return fw::ReportedExceptionCount() - exceptionsBefore_; }

  // A new note on the staff.
  NoteCV* AddNote(int32_t left, int32_t top, fw::PictureRef glyph, int32_t sib = 0) {
    NoteCV* n = NewNote(*w);
    n->Left = left;
    n->Top = top;
    n->Backdrop = glyph;
    n->sib = sib;
    return n;
  }

  std::vector<fw::PrintRequest> requests;
  std::function<bool(fw::PrintRequest&)> printAnswer;  // nil: every print dialog is cancelled
  int exceptionsBefore_ = 0;
};

}  // namespace prefstest
