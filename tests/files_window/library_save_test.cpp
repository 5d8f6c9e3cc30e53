// A score saved into the category that the library shows is in its list at
// once, and the row that was selected stays selected.
#include "files_fixture.h"

namespace {

class LibrarySave : public FilesWindow {
 protected:
  QStringList Titles() {
    QStringList titles;
    for (int r = 0; r < w->LB0()->ListCount(); ++r) titles << w->LB0()->Cell(r, 1);
    return titles;
  }
  QString SelectedTitle() {
    const int r = w->LB0()->ListIndex.get();
    return r >= 0 && r < w->LB0()->ListCount() ? w->LB0()->Cell(r, 1) : QString();
  }
};

TEST_F(LibrarySave, AScoreSavedIntoTheShownCategoryIsListedAtOnce) {
  WriteFile(Category(2) + QStringLiteral("/B.note"), ExampleFile());
  WriteFile(Category(2) + QStringLiteral("/D.note"), ExampleFile());
  w->MBB(2)->Event_Action();
  w->LB0()->ListIndex = 1;
  ASSERT_EQ(SelectedTitle(), QStringLiteral("D"));

  // A new score, by a path that names the folder another way.
  w->InScore1(136, 60, QStringLiteral("9"), QStringLiteral("4"));
  SaveTo(Category(2) + QStringLiteral("/../Score02/C.note"));
  ASSERT_FALSE(w->NoteChanged);
  EXPECT_EQ(Titles(), (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));
  EXPECT_EQ(SelectedTitle(), QStringLiteral("D"));

  // A listed score saved again keeps one row.
  SaveTo(Category(2) + QStringLiteral("/B.note"));
  EXPECT_EQ(Titles(), (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));

  // Another category's folder leaves the list as it is, until it is shown.
  SaveTo(Category(4) + QStringLiteral("/E.note"));
  EXPECT_EQ(Titles(), (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));
  w->MBB(4)->Event_Action();
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("E")});

  // An empty category: the saved score is listed and selected.
  w->MBB(5)->Event_Action();
  ASSERT_TRUE(Titles().isEmpty());
  SaveTo(Category(5) + QStringLiteral("/F.note"));
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("F")});
  EXPECT_EQ(SelectedTitle(), QStringLiteral("F"));
}

}  // namespace
