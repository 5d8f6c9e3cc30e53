// The application object's open-document request on the real window: it
// opens a score file of the Mac type "TEXT" in any case, ignores other
// files, and does nothing while the window is busy.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MW.h"
#include "framework/Framework.h"
#include "notes/NoteCV.h"
#include "main_window_fixture.h"
#include "test_support.h"

namespace {

// The window with the program's application object, built and not shown.
class OpenDocument : public testsupport::MainWindowTest {
 protected:
  OpenDocument() {
    manualClock = false;
    withApplication = true;
    showWindow = false;
  }
  std::unique_ptr<fw::Application> MakeApplication() override { return std::make_unique<App>(); }
  void BeforeBuild(MW_MW&) override {
    fw::SetMessageDialogResponder([this](const fw::MessageDialog& d) {
      ++questions;
      told.push_back(d.Message + QStringLiteral(" / ") + d.Explanation);
      return 1;  // "保存しない"
    });
    fw::SetFileDialogResponder([this](const fw::FileDialogRequest&) { return savePath; });
  }
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    BuildFileTypeSet();
    OpenWindow();
    // One note saved as a score file, whose contents every file below has.
    w->InScore1(400, 62, QStringLiteral("9"), QStringLiteral("4"));
    savePath = dir.filePath(QStringLiteral("saved.note"));
    w->SaveFile();
    QFile saved(savePath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    score = saved.readAll();
    ASSERT_FALSE(score.isEmpty());
    w->ClearNotes();
    w->NoteChanged = false;
  }
  void TearDown() override {
    CloseWindow();
    ReleaseFileTypeSet();
  }
  // A file holding the saved score, with a stored Mac type code unless it
  // is empty.
  fw::Shared<fw::FolderItem> File(const QString& name, const QString& macType) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(score);
    f.close();
    fw::Shared<fw::FolderItem> item = fw::GetFolderItem(path);
    if (!macType.isEmpty()) item->SetMacType(macType);
    return item;
  }
  QTemporaryDir dir;
  QString savePath;
  QByteArray score;
  int questions = 0;
  std::vector<QString> told;  // message and explanation of each dialog
};

// Files of the type "TEXT" (in any case) open as they are; a score of
// another type, or without a type, as a score without its ".note" name is,
// opens when its text is a score's, and any other text is told in the
// message dialog (before, both were ignored without a word).
TEST_F(OpenDocument, ScoresOpenWhateverTheirTypeOtherTextIsTold) {
  struct Case {
    const char* name;
    const char* macType;  // "" for no stored code
    bool scoreText;       // the saved score, or a letter
    bool opens;
  } cases[] = {
      {"a.txt", "TEXT", true, true}, {"b.txt", "text", true, true}, {"c.txt", "TeXt", true, true},
      {"d.bin", "JPEG", true, true}, {"e.bin", "TEXTS", true, true}, {"f", "", true, true},
      // A score file without a code takes the type of its extension.
      {"g.note", "", true, true},
      // A text of the type "TEXT" is read as a score, whatever it holds.
      {"h.txt", "TEXT", false, true},
      {"i.txt", "", false, false}, {"j.bin", "JPEG", false, false},
  };
  const QByteArray saved = score;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w->ClearNotes();
    w->NoteChanged = false;
    told.clear();
    score = c.scoreText ? saved : QByteArray("Dear friend; here is the tune; 1;2;3;4;5;6;7;8\n");
    app->Event_OpenDocument(File(QString::fromLatin1(c.name), QString::fromLatin1(c.macType)));
    if (c.scoreText) {
      EXPECT_EQ(NoteCount(), 1);
      EXPECT_EQ(w->ICV(1)->Left.get(), 400);
    }
    if (c.opens) {
      EXPECT_TRUE(told.empty());
      EXPECT_EQ(w->EF(1)->Text.get(), c.scoreText ? QString() : QStringLiteral(" 1"));
    } else {
      EXPECT_EQ(NoteCount(), 0);
      ASSERT_EQ(told.size(), 1u);
      EXPECT_TRUE(told[0].startsWith(QStringLiteral("楽譜を開けません。"))) << told[0].toStdString();
      EXPECT_NE(told[0].indexOf(QString::fromLatin1(c.name)), -1) << told[0].toStdString();
    }
  }
  score = saved;
  w->ClearNotes();
  told.clear();
  app->Event_OpenDocument(fw::Shared<fw::FolderItem>());
  EXPECT_EQ(NoteCount(), 0);
  EXPECT_TRUE(told.empty());
}

// What cannot be read at all (a missing path, a folder, a file without
// read permission, a FIFO) is told in the same message dialog as a refused
// file; before, a line on stderr was all.
TEST_F(OpenDocument, WhatCannotBeReadIsToldInTheDialog) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.note")));
  const fw::Shared<fw::FolderItem> locked = File(QStringLiteral("locked.note"), QString());
  QFile::setPermissions(locked->NativePath(), QFileDevice::Permissions());
  const QString fifo = dir.filePath(QStringLiteral("fifo.note"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  struct Case {
    const char* name;
    const char* reason;
  } cases[] = {
      {"missing.note", "ファイルが見つかりません。"},
      {"missing.txt", "ファイルが見つかりません。"},
      {"folder.note", "フォルダは楽譜ファイルとして開けません。"},
      {"locked.note", "ファイルを読む権限がありません。"},
      {"fifo.note", "通常のファイルではないため、楽譜ファイルとして読めません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (geteuid() == 0 && QByteArray(c.name) == "locked.note") continue;  // root reads it
    told.clear();
    app->Event_OpenDocument(fw::FolderItem::FromPath(dir.filePath(QString::fromLatin1(c.name))));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], QStringLiteral("楽譜を開けません。 / 「%1」：%2")
                           .arg(QString::fromLatin1(c.name), QString::fromUtf8(c.reason)));
    EXPECT_EQ(NoteCount(), 0);
  }
}

TEST_F(OpenDocument, NothingOpensWhileTheWindowIsBusy) {
  const fw::Shared<fw::FolderItem> item = File(QStringLiteral("s.txt"), QStringLiteral("TEXT"));
  for (int flag = 0; flag < 3; ++flag) {
    SCOPED_TRACE(flag);
    w->noteReading = flag == 0;
    w->playflag = flag == 1;
    w->repeatflag = flag == 2;
    app->Event_OpenDocument(item);
    EXPECT_EQ(NoteCount(), 0);
  }
  EXPECT_EQ(questions, 0) << "a busy window asks nothing either";
  w->noteReading = w->playflag = w->repeatflag = false;
  app->Event_OpenDocument(item);
  EXPECT_EQ(NoteCount(), 1);
}

}  // namespace
