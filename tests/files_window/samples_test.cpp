// The sample scores shipped with the library: each opens on the window as
// the staff itself would have written it and saves back unchanged, and the
// build lays them into the ScoreBox beside the program.
#include <QDirIterator>

#include "files/ScoreFormat.h"
#include "files_fixture.h"
#include "notes/NoteToken.h"

namespace {

using Samples = FilesWindow;

QStringList SampleFiles() {
  QStringList out;
  QDirIterator it(testsupport::SourceDir() + QStringLiteral("/scorebox"), {QStringLiteral("*.note")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) out << it.next();
  out.sort();
  return out;
}

TEST_F(Samples, EverySampleOpensAndSavesBackUnchanged) {
  const QStringList samples = SampleFiles();
  ASSERT_GE(samples.size(), 5);
  for (const QString& path : samples) {
    SCOPED_TRACE(path.toStdString());
    const QByteArray bytes = Contents(path);
    const auto read = scorefile::ReadScore(QString::fromUtf8(bytes));
    ASSERT_TRUE(read.ok());
    ASSERT_FALSE(read.score.notes.empty());
    // The title is the file's name; each note agrees with its own values.
    EXPECT_EQ(read.score.header.title + QStringLiteral(".note"), QFileInfo(path).fileName());
    for (const auto& n : read.score.notes) {
      EXPECT_EQ(n.noteNo, notes::IsRestCode(n.ve) ? 0 : n.nline + n.sf + n.ks);
      EXPECT_EQ(n.note, (notes::IsRestCode(n.ve) ? QStringLiteral("00") : notes::NoteNameForSf(n.noteNo, n.sf)) + n.ve + n.dr);
    }
    w->NoteChanged = false;
    w->OpenFile1(QString::fromUtf8(bytes));
    EXPECT_EQ(Notes(), read.score.notes);
    EXPECT_EQ(SaveTo(files.filePath(QStringLiteral("again.note"))), bytes);
  }
}

TEST(SampleLibrary, TheBuildLaysTheSevenCategoriesWithTheSamples) {
  const QString box = testsupport::BinaryDir() + QStringLiteral("/ScoreBox");
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(QFileInfo(box + QStringLiteral("/Score0%1").arg(i)).isDir()) << i;
  const QString source = testsupport::SourceDir() + QStringLiteral("/scorebox/");
  for (const QString& path : SampleFiles())
    EXPECT_TRUE(QFileInfo::exists(box + u'/' + path.mid(source.size()))) << path.toStdString();
}

}  // namespace
