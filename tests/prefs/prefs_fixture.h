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
#include "test_support.h"
#include "window/ControlSets.h"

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

class PrefsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    RemovePrefs();
    PageSetupString().clear();
    fw::SetMessageDialogResponder([](const fw::MessageDialog&) { return 2; });
    fw::SetFileDialogResponder([](const fw::FileDialogRequest&) { return QString(); });
    fw::SetPrintResponder([this](fw::PrintRequest& r) {
      requests.push_back(r);
      return answer ? answer(r) : false;
    });
    app_ = std::make_unique<fw::Application>();
  }
  void TearDown() override {
    w_.reset();
    app_.reset();
    fw::SetMessageDialogResponder(nullptr);
    fw::SetFileDialogResponder(nullptr);
    fw::SetPrintResponder(nullptr);
    PageSetupString().clear();
    RemovePrefs();
    QApplication::processEvents();
  }

  // Builds a new main window (the one before it goes first), as a start of
  // the program does.
  MW_MW& Open() {
    w_.reset();
    QApplication::processEvents();
    w_ = std::make_unique<MW_MW>();
    app_->SetMainWindow(w_.get());
    exceptionsBefore_ = fw::ReportedExceptionCount();
    w_->Build();
    return *w_;
  }
  // How many handlers threw since the last Open.
  int ThrownSinceOpen() const { return fw::ReportedExceptionCount() - exceptionsBefore_; }

  MW_MW& w() { return *w_; }

  // A new note on the staff.
  NoteCV* AddNote(int32_t left, int32_t top, fw::PictureRef glyph, int32_t sib = 0) {
    auto* n = w_->New<MW_ICV>();
    n->Constructor();
    n->Left = left;
    n->Top = top;
    n->Backdrop = glyph;
    n->sib = sib;
    return n;
  }

  std::unique_ptr<fw::Application> app_;
  std::unique_ptr<MW_MW> w_;
  std::vector<fw::PrintRequest> requests;
  std::function<bool(fw::PrintRequest&)> answer;
  int exceptionsBefore_ = 0;
};

}  // namespace prefstest
