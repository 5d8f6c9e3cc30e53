// What the shell and its menu commands rely on of the other parts of the
// window before those are complete: clearing the score and its bars, the
// clear confirmations, body styles, key pushes and the busy indicator.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/MW.h"
#include "app/Pictures.h"
#include "framework/Framework.h"
#include "notes/NoteCV.h"
#include "main_window_fixture.h"
#include "test_support.h"

namespace {

class Neighbours : public testsupport::BuiltWindowTest {
 protected:
  // Adds notes at these Left positions.
  void AddNotes(const std::vector<int32_t>& lefts) {
    for (int32_t left : lefts) {
      NoteCV* n = NewNote(w());
      n->Left = left;
    }
  }
  std::vector<int32_t> Lefts() {
    std::vector<int32_t> out;
    for (int32_t i = 1; auto n = w().ICV(i); ++i) out.push_back(n->Left);
    return out;
  }
  MW_MW& w() { return *MainWindowTest::w; }
};

TEST_F(Neighbours, BarCommandsOnTheCurrentBar) {
  // Bar 1 spans 264 up to, not including, 408.
  AddNotes({136, 264, 300, 407, 408, 500});
  w().preCord[0] = 1;
  w().BarClear();
  EXPECT_EQ(Lefts(), (std::vector<int32_t>{136, 408, 500}));

  AddNotes({270});
  w().BarDelete();  // removes 270 and pulls the later bars in by one bar
  EXPECT_EQ(Lefts(), (std::vector<int32_t>{136, 264, 356}));

  const int32_t templateLeft = w().ICV(0)->Left;
  w().BarAdd();  // opens bar 1 again; the template is never touched
  EXPECT_EQ(Lefts(), (std::vector<int32_t>{136, 408, 500}));
  EXPECT_EQ(w().ICV(0)->Left.get(), templateLeft);
  EXPECT_EQ(w().preCord[0], 1);
}

TEST_F(Neighbours, BarAddMovesEveryLaterNoteAlsoBeyondTheLastBar) {
  AddNotes({300, 10225, 400});
  w().preCord[0] = 0;
  w().BarAdd();
  EXPECT_EQ(Lefts(), (std::vector<int32_t>{444, 10369, 544}));
}

TEST_F(Neighbours, ClearNotesAndTheChangedCheck) {
  // Note entry's check marks the score changed however short it is.
  AddNotes(std::vector<int32_t>(19, 200));
  w().NoteChanged = false;
  w().noteChangedCheck();
  EXPECT_TRUE(w().NoteChanged);
  AddNotes({210});
  w().noteChangedCheck();
  EXPECT_TRUE(w().NoteChanged);
  w().preNote[0] = 500;
  w().preCord[0] = 3;
  w().ClearNotes();
  EXPECT_TRUE(Lefts().empty());
  EXPECT_TRUE(bool(w().ICV(0)));  // the template stays
  EXPECT_EQ(w().preNote[0], 136);
  EXPECT_EQ(w().preCord[0], 0);
  EXPECT_EQ(w().MSB()->Value.get(), 0);
}

TEST_F(Neighbours, DeleteAllAsksFirst) {
  std::vector<fw::MessageDialog> asked;
  int answer = 2;
  fw::SetMessageDialogResponder([&](const fw::MessageDialog& d) {
    asked.push_back(d);
    return answer;
  });
  AddNotes({136, 160});
  w().EF(0)->Text = QStringLiteral("題");
  w().keyN = 3;
  w().timeN = 2;

  // A changed score is offered for saving first, as before it is replaced;
  // a cancel keeps everything.
  w().NoteChanged = true;
  w().NoteDeleteDialog2();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Message, QStringLiteral("全音符を削除する前に、変更した楽譜を保存しますか？"));
  EXPECT_EQ(asked[0].Explanation, QStringLiteral("保存しない場合は、変更した部分は破棄されます。 "));
  EXPECT_EQ(asked[0].ActionButton.Caption, QStringLiteral("保存"));
  EXPECT_EQ(asked[0].AlternateActionButton.Caption, QStringLiteral("保存しない"));
  EXPECT_TRUE(asked[0].AlternateActionButton.Visible);
  EXPECT_TRUE(asked[0].CancelButton.Visible);
  w().NoteDeleteDialog();
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(Lefts().size(), 2u);
  EXPECT_EQ(w().EF(0)->Text.get(), QStringLiteral("題"));

  answer = 1;  // "保存しない"
  w().NoteDeleteDialog();  // notes only
  EXPECT_TRUE(Lefts().empty());
  EXPECT_EQ(w().EF(0)->Text.get(), QStringLiteral("題"));
  EXPECT_EQ(w().keyN, 3);

  AddNotes({136});
  w().NoteDeleteDialog2();  // notes and header
  EXPECT_EQ(asked.size(), 4u);
  EXPECT_TRUE(Lefts().empty());
  EXPECT_TRUE(w().EF(0)->Text.get().isEmpty());
  EXPECT_TRUE(w().EFC()->Text.get().isEmpty());
  EXPECT_EQ(w().keyN, 0);
  EXPECT_EQ(w().timeN, 0);
  EXPECT_EQ(w().KCV()->Backdrop.get().get(), PictureS0().get());
  EXPECT_EQ(w().TCV()->Backdrop.get().get(), PictureT4().get());
  EXPECT_EQ(w().MCV()->Backdrop.get().get(), PictureSheet1().get());
}

TEST_F(Neighbours, BodyStyles) {
  const struct {
    int32_t style;
    fw::PictureRef (*body)();
  } cases[] = {{0, PicturePianoBack0}, {7, PicturePianoBack7}, {10, PicturePianoBack10},
               {11, PicturePianoBack0}, {-1, PicturePianoBack0}};
  for (const auto& c : cases) {
    w().SetBodyStyle(c.style);
    EXPECT_EQ(w().backFlag, c.style);
    ASSERT_FALSE(c.body().IsNil());
    EXPECT_EQ(w().Backdrop.get().get(), c.body().get()) << c.style;
  }
}

TEST_F(Neighbours, KeyPushSoundsTheScoreVoice) {
  fw::DefaultRecordingSink().Clear();
  w().KeyPush(60, 100);
  w().KeyPush(60, 0);
  const auto notes = fw::DefaultRecordingSink().Notes();
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].channel, w().NP(1)->Channel());
  EXPECT_EQ(notes[0].note, 60);
  EXPECT_EQ(notes[0].velocity, 100);
  EXPECT_EQ(notes[1].velocity, 0);
}

TEST_F(Neighbours, BusyIndicator) {
  w().ReadNote(1);
  EXPECT_TRUE(w().noteReading);
  EXPECT_TRUE(w().ST(17)->Visible.get());
  EXPECT_EQ(w().MouseCursor.get(), fw::MouseCursorKind::Wait);
  w().ReadNote(0);
  EXPECT_FALSE(w().noteReading);
  EXPECT_FALSE(w().ST(17)->Visible.get());
  EXPECT_EQ(w().MouseCursor.get(), fw::MouseCursorKind::Finger);
}

}  // namespace
