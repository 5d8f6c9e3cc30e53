// The real main window with its score files and library in temporary
// folders: the program's folder (holding ScoreBox), the user's Desktop and
// Trash; the file dialogs answered by a path, the message dialogs by a
// button.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MW.h"
#include "framework/Framework.h"
#include "notes/NoteCV.h"
#include "staff/Bars.h"
#include "staff/ScoreRecords.h"
#include "score_record_print.h"
#include "main_window_fixture.h"
#include "score_library_folder.h"
#include "test_support.h"

class FilesWindow : public testsupport::MainWindowTest {
 protected:
  FilesWindow() { withApplication = true; }
  void SetUp() override {
    OpenWindow();
    w->DelayTimer()->Fire();
    w->NoteChanged = false;
    asked.clear();
    explained.clear();
    looks.clear();
  }
  void TearDown() override {
    CloseWindow();
    testsupport::ScoreLibraryFolder::Uninstall();
    ReleaseFileTypeSet();
  }
  std::unique_ptr<fw::Application> MakeApplication() override { return std::make_unique<App>(); }
  void BeforeBuild(MW_MW&) override {
    BuildFileTypeSet();
    scoreLibrary.Install();
    QDir().mkpath(DesktopPath());
    QDir(TrashPath()).removeRecursively();
    fw::SetMessageDialogResponder([this](const fw::MessageDialog& d) {
      asked.push_back(d.Message);
      explained.push_back(d.Explanation);
      looks.push_back({d.Icon, d.ActionButton.Caption, d.ButtonNumber(d.DefaultButton())});
      return answer;
    });
    fw::SetFileDialogResponder([this](const fw::FileDialogRequest& r) {
      requests.push_back(r);
      return r.kind == fw::FileDialogRequest::Open ? openPath : savePath;
    });
  }

  QString Category(int i) const { return scoreLibrary.Category(i); }
  static QString DesktopPath() { return QDir::homePath() + QStringLiteral("/Desktop"); }
  static QString TrashPath() { return QDir::homePath() + QStringLiteral("/.local/share/Trash"); }

  static void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
  }
  static QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
  }

  // Saves through the dialog to path; the bytes written.
  QByteArray SaveTo(const QString& path) {
    savePath = path;
    w->SaveFile();
    return Contents(path);
  }

  std::vector<bars::NoteRecord> Notes() { return ScoreRecords(*w); }

  // Runs a canvas's contextual menu and picks the entry of that text.
  void ChooseFromMenu(fw::Canvas* canvas, const QString& text) {
    fw::SetPopupMenuResponder([&](const fw::Shared<fw::MenuItem>& base) {
      for (int i = 0; i < base->Count(); ++i)
        if (base->Item(i)->Text.get() == text) return base->Item(i);
      return fw::Shared<fw::MenuItem>();
    });
    canvas->RunContextualMenu(10, 10);
    fw::SetPopupMenuResponder(nullptr);
  }

  // How each message asked looked: its icon, its action button's caption
  // and the number of its default button.
  struct Look {
    int icon;
    QString action;
    int defaultButton;
  };
  std::vector<Look> looks;
  testsupport::ScoreLibraryFolder scoreLibrary;
  QTemporaryDir files;
  std::vector<fw::FileDialogRequest> requests;
  QString openPath, savePath;
};

// The example line of the score format, with its carriage return.
inline QByteArray ExampleFile() {
  return QByteArray("136,144,0,60,60,0,0,0,9,4,C494 168,136,0,0,0,0,0,0,0,4,0004 ;") +
         QStringLiteral("曲名;作曲家/解説;0;0;7;0;0;;0\r").toUtf8();
}

