// The name a score is saved under: a title longer than a file name can be
// is proposed cut to what the file system takes, and a name the user makes
// too long is told in Japanese.
#include <QFileInfo>

#include "files_fixture.h"

namespace {

using SaveNames = FilesWindow;

TEST_F(SaveNames, AVeryLongTitleIsProposedAsANameThatCanBeSaved) {
  for (const QString& title : {QString(275, u'a'), QString(275, u'曲'), QString(200, u'/') + QString(75, u'x')}) {
    SCOPED_TRACE(title.left(3).toStdString());
    QTemporaryDir dir;
    // The user accepts the proposed name in the dialog.
    fw::SetFileDialogResponder([&](const fw::FileDialogRequest& r) { return dir.filePath(r.defaultName); });
    asked.clear();
    w->EF(0)->Text = title;
    w->InScore1(136, 60, QStringLiteral("9"), QStringLiteral("4"));
    w->SaveFile();
    EXPECT_TRUE(asked.empty()) << (asked.empty() ? "" : explained[0].toStdString());
    EXPECT_FALSE(w->NoteChanged);
    const QStringList saved = Entries(dir.path());
    ASSERT_EQ(saved.size(), 1);
    EXPECT_LE(saved[0].toUtf8().size(), 255);
    EXPECT_GE(saved[0].toUtf8().size(), 250);
    EXPECT_TRUE(saved[0].endsWith(QStringLiteral(".note")));
    // The file keeps the whole title.
    EXPECT_TRUE(QString::fromUtf8(Contents(dir.filePath(saved[0]))).contains(u';' + title + u';'));
  }
}

TEST_F(SaveNames, ANameTooLongForTheFileSystemIsToldInJapanese) {
  w->InScore1(136, 60, QStringLiteral("9"), QStringLiteral("4"));
  savePath = files.filePath(QString(300, u'a'));
  w->SaveFile();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], QStringLiteral("楽譜を保存できませんでした。"));
  EXPECT_EQ(explained[0], QStringLiteral("「%1.note」：書き込めません（ファイル名が長すぎます）。").arg(QString(300, u'a')));
  EXPECT_TRUE(w->NoteChanged);
  EXPECT_TRUE(Entries(files.path()).isEmpty());
}

}  // namespace
