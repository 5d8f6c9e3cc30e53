// The score that the check of the real program (scripts/desktop_check.sh)
// gives a new run on its command line: built in the window, saved through
// the save dialog, with a picture of the window as it was saved. The files
// go to $CHORDWELL_REOPEN_DIR, or to build/screenshots/reopen.
#include <QImage>
#include <QPixmap>

#include "files_fixture.h"
#include "staff/Signatures.h"

namespace {

using NextRun = FilesWindow;

TEST_F(NextRun, AScoreIsSavedThroughTheDialogWithAPictureOfTheWindow) {
  const QByteArray env = qgetenv("CHORDWELL_REOPEN_DIR");
  const QString dir = env.isEmpty() ? testsupport::BinaryDir() + QStringLiteral("/screenshots/reopen") : QString::fromUtf8(env);
  ASSERT_TRUE(QDir().mkpath(dir));
  const QString path = dir + QStringLiteral("/再演奏.note");
  QFile::remove(path);

  ChooseFromMenu(w->KCV().get(), staff::KeyMenuTexts()[2 + 3]);   // three sharps
  ChooseFromMenu(w->TCV().get(), staff::TimeMenuTexts()[2 + 2]);  // 3/4
  if (w->BBI0()->ListCount() > 0) {
    w->BBI0Action(0);
    w->BBI1Action(8);
  }
  const int32_t melody[] = {69, 73, 76, 78, 76, 73, 71, 74, 78, 81, 80, 76};
  for (int i = 0; i < 12; ++i) w->InScore1(128 + 48 * i, melody[i], QStringLiteral("A"), QStringLiteral("4"));
  w->InScore1(128 + 48 * 12, 0, QStringLiteral("0"), QStringLiteral("4"));
  for (int bar = 0; bar < 4; ++bar) w->InScore1(128 + 144 * bar, bar % 2 ? 52 : 45, QStringLiteral("7"), QStringLiteral("1"));
  w->EF(0)->Text = QStringLiteral("再演奏");
  w->EF(1)->Text = QStringLiteral("保存して、新しい起動で開く楽譜\r二行目");
  w->EFC()->Text = QStringLiteral("A E A E");
  w->SL(1)->Value = 12;
  w->PMS()->ListIndex = 3;

  savePath = path;
  w->SaveFile();
  ASSERT_TRUE(QFile::exists(path));
  EXPECT_FALSE(w->NoteChanged);
  EXPECT_TRUE(Contents(path).endsWith(";12;3;2;A E A E;3\r"));
  w->MCV()->Refresh(true);
  const QImage picture = w->grab().toImage();
  ASSERT_FALSE(picture.isNull());
  EXPECT_TRUE(picture.save(dir + QStringLiteral("/before.png")));
}

}  // namespace
