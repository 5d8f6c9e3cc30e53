// Saving over a score on a disk that is full: the user is told why in
// Japanese, the old score stays, and the score stays unsaved, so the quit
// still asks.
#include <QFileInfo>

#include "files_fixture.h"
#include "full_disk.h"

namespace {

class SaveOnAFullDisk : public FilesWindow {
 protected:
  // Saves a changed score over the old score at path while the disk is
  // full, then quits answering "保存".
  void SaveOverOldScore(const QString& path) {
    w->InScore1(136, 60, QStringLiteral("9"), QStringLiteral("4"));
    ASSERT_TRUE(w->NoteChanged);
    savePath = path;
    w->SaveFile();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral("楽譜を保存できませんでした。"));
    EXPECT_EQ(explained[0], QStringLiteral("「%1」：書き込めません（ディスクの空きが足りません）。")
                                .arg(QFileInfo(path).fileName()));
    EXPECT_EQ(Contents(path), ExampleFile());
    EXPECT_TRUE(w->NoteChanged);

    // The quit asks, and its "保存" fails the same way and keeps the window.
    asked.clear(), explained.clear();
    answer = 0;
    EXPECT_FALSE(app->Quit());
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], QStringLiteral("アプリを閉じる前に、変更した楽譜を保存しますか？"));
    EXPECT_EQ(asked[1], QStringLiteral("楽譜を保存できませんでした。"));
    EXPECT_FALSE(w->IsClosed());
    EXPECT_EQ(Contents(path), ExampleFile());
  }
};

TEST_F(SaveOnAFullDisk, AFullFileSystemKeepsTheOldScoreAndTheScoreUnsaved) {
  testsupport::SmallDisk disk(64 * 1024);
  if (!disk.ok()) GTEST_SKIP() << disk.why().toStdString() << "; the faulty writer's test runs";
  const QString path = disk.FilePath(QStringLiteral("曲名.note"));
  WriteFile(path, ExampleFile());
  disk.Fill();
  SaveOverOldScore(path);
}

TEST_F(SaveOnAFullDisk, ADiskThatFillsKeepsTheOldScoreAndTheScoreUnsaved) {
  const QString path = files.filePath(QStringLiteral("曲名.note"));
  WriteFile(path, ExampleFile());
  testsupport::FaultyDisk disk(testsupport::FaultyDisk::Filling, 40);
  SaveOverOldScore(path);
}

}  // namespace
