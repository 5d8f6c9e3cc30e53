// The application object's open-document request: what it hands to the main
// window, by the window's busy flags and the file's Mac type.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MW.h"
#include "framework/Files.h"
#include "test_support.h"

namespace {

class OpenDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    BuildFileTypeSet();
    w = std::make_unique<MW_MW>();
    w->Build();
  }
  void TearDown() override {
    w.reset();
    ReleaseFileTypeSet();
  }
  // A file with the text and, unless empty, the stored Mac type code.
  fw::Shared<fw::FolderItem> File(const QString& name, const QString& text, const QString& macType) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
    f.close();
    fw::Shared<fw::FolderItem> item = fw::GetFolderItem(path);
    if (!macType.isEmpty()) item->SetMacType(macType);
    return item;
  }

  QTemporaryDir dir;
  std::unique_ptr<MW_MW> w;
};

TEST_F(OpenDocument, TextFilesOfAnyCaseOpenOthersAreIgnored) {
  const QString score = QStringLiteral("120,144,False,60,60,0,0,0,9,4,C494;題名");
  struct Case {
    const char* name;
    const char* macType;  // "" for no stored code
    bool opens;
  } cases[] = {
      {"a.txt", "TEXT", true}, {"b.txt", "text", true}, {"c.txt", "TeXt", true},
      {"d.bin", "JPEG", false}, {"e.bin", "TEXTS", false}, {"f.bin", "", false},
      // A score file without a code takes the type of its extension.
      {"g.note", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<QString> text =
        OpenDocumentText(*w, File(QString::fromLatin1(c.name), score, QString::fromLatin1(c.macType)));
    ASSERT_EQ(text.has_value(), c.opens);
    if (c.opens) EXPECT_EQ(*text, score);
  }
  EXPECT_FALSE(OpenDocumentText(*w, fw::Shared<fw::FolderItem>()));
}

TEST_F(OpenDocument, NothingOpensWhileTheWindowIsBusy) {
  const fw::Shared<fw::FolderItem> item = File(QStringLiteral("s.txt"), QStringLiteral("C494"), QStringLiteral("TEXT"));
  ASSERT_TRUE(OpenDocumentText(*w, item));
  for (int flag = 0; flag < 3; ++flag) {
    SCOPED_TRACE(flag);
    w->noteReading = flag == 0;
    w->playflag = flag == 1;
    w->repeatflag = flag == 2;
    EXPECT_FALSE(OpenDocumentText(*w, item));
  }
  w->noteReading = w->playflag = w->repeatflag = false;
  EXPECT_TRUE(OpenDocumentText(*w, item));
}

TEST_F(OpenDocument, AFileThatCannotBeReadIsIgnored) {
  // A folder of the text type, and a file that went away.
  const QString folder = dir.filePath(QStringLiteral("folder.txt"));
  ASSERT_TRUE(QDir().mkdir(folder));
  fw::Shared<fw::FolderItem> f = fw::GetFolderItem(folder);
  f->SetMacType(QStringLiteral("TEXT"));
  EXPECT_FALSE(OpenDocumentText(*w, f));
  fw::Shared<fw::FolderItem> gone = File(QStringLiteral("gone.txt"), QStringLiteral("C494"), QStringLiteral("TEXT"));
  ASSERT_TRUE(QFile::remove(gone->NativePath()));
  EXPECT_FALSE(OpenDocumentText(*w, gone));
}

}  // namespace
