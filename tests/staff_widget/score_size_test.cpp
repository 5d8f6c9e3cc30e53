// Large scores on the real main window: opening and clearing a score cost
// the window work in proportion to its notes (counted, not timed), and the
// score ends as it would note by note.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/MW.h"
#include "files/ScoreFormat.h"
#include "framework/Framework.h"
#include "notes/NoteCV.h"
#include "notes/NoteToken.h"
#include "notes/StaffCoords.h"
#include "main_window_fixture.h"

namespace {

class ScoreSizeWindow : public testsupport::MainWindowTest {};

// A score of `count` quarter notes in chords of three, a bar of four
// chords after another: most of them lie right of the view.
QString ScoreText(int count) {
  scorefile::Score s;
  for (int i = 0; i < count; ++i) {
    scorefile::Note n;
    n.Left = 136 + (i / 3) * 32;
    n.Top = 105 + 6 * (i % 3);
    const notes::RowPitch p = notes::PitchOfRow(n.Top, 0, 0);
    n.noteNo = p.noteNo;
    n.nline = p.nline;
    n.ve = QStringLiteral("9");
    n.dr = QStringLiteral("4");
    n.note = notes::NoteNameForSf(n.noteNo, 0) + QStringLiteral("94");
    s.notes.push_back(n);
  }
  return scorefile::ScoreLine(s);
}

}  // namespace

TEST_F(ScoreSizeWindow, OpeningAndClearingCostInProportionToTheNotes) {
  // Per note, whatever the size: a note's own shown state is worked out a
  // few times as it is made, never the whole window's; clearing moves no
  // note down its set and recomputes nothing but the closing notes.
  for (int count : {30, 300}) {
    SCOPED_TRACE(count);
    const uint64_t shownBefore = w->ShownUpdates();
    w->OpenFile1(ScoreText(count));
    ASSERT_EQ(NoteCount(), count);
    EXPECT_LE(w->ShownUpdates() - shownBefore, uint64_t(4 * count));
    EXPECT_TRUE(w->ICV(1)->IsShown());
    EXPECT_TRUE(w->ICV(count)->IsShown());
    EXPECT_EQ(w->ICV(count)->Left.get(), 136 + ((count - 1) / 3) * 32);

    w->NoteChanged = false;
    const uint64_t shownAtClear = w->ShownUpdates();
    const uint64_t movesAtClear = w->MemberMoves();
    w->ClearNotes();
    EXPECT_EQ(w->MemberMoves(), movesAtClear);
    EXPECT_LE(w->ShownUpdates() - shownAtClear, uint64_t(count));
    EXPECT_FALSE(w->ICV(1));
    EXPECT_TRUE(w->ICV(0));
    EXPECT_TRUE(w->NoteChanged);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The next note is the first one again.
  w->CopyNote(136, 117, false, 60, 60, 0, 0, 0, QStringLiteral("9"), QStringLiteral("4"), QStringLiteral("C494"));
  EXPECT_EQ(w->ICV(1)->Index.get(), 1);
  EXPECT_FALSE(w->ICV(2));
}

TEST_F(ScoreSizeWindow, ClearingEndsTheSoundOfTheNoteUnderThePointer) {
  w->OpenFile1(ScoreText(9));
  NoteCV* hovered = w->ICV(4);
  ASSERT_TRUE(hovered);
  const int32_t pitch = hovered->noteNo;
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(hovered->Widget(), &enter);
  ASSERT_TRUE(hovered->HoverSounding());
  fw::DefaultRecordingSink().Clear();
  w->ClearNotes();
  int offs = 0;
  for (const auto& e : NotesOf(1))
    if (e.note == pitch && e.velocity == 0) ++offs;
  EXPECT_EQ(offs, 1);
  EXPECT_FALSE(w->ICV(1));
}
