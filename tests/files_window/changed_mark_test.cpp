// The score-changed mark on the real window: what a saved file holds marks
// the score changed when it changes; opening (by every road) and saving
// clear it; what leaves the score as it was (playback, scrolling, hovering,
// auditioning, a menu opened and closed, a command with nothing to do)
// leaves it as it is. The user's side of it: the quit that follows asks
// only about a changed score.
#include <QFile>
#include <cmath>
#include <functional>
#include <limits>

#include "app/Menus.h"
#include "chords/Songs.h"
#include "files_fixture.h"
#include "playback/PlaybackSession.h"

namespace {

// Two notes in bar 0 and one in bar 1, in D major, with a title, a
// comment and a progression; the first family and instrument, tempo step
// 7, 4/4, equal temperament.
QByteArray SavedScore() {
  return QStringLiteral("136,144,0,60,60,0,0,0,9,4,C494 168,141,0,62,62,0,0,0,9,4,D494 "
                        "300,144,0,60,60,0,0,0,9,4,C494 ;題;解説;0;0;7;2;0;C G;0\r")
      .toUtf8();
}

class ChangedMark : public FilesWindow {
 protected:
  void SetUp() override {
    FilesWindow::SetUp();
    saved = files.filePath(QStringLiteral("saved.note"));
    WriteFile(saved, SavedScore());
    fw::FolderItem::FromPath(saved)->SetMacType(QStringLiteral("TEXT"));
    WriteFile(Category(0) + QStringLiteral("/a.note"), SavedScore());
    WriteFile(Category(0) + QStringLiteral("/b.note"), SavedScore());
    w->LBList();
  }

  // The saved score opened from the File menu.
  void OpenSaved() {
    answer = 1;
    openPath = saved;
    w->FileOpen_Action();
    ASSERT_EQ(NoteCount(), 3);
    ASSERT_FALSE(w->NoteChanged);
    asked.clear();
  }

  // The quit asks only about a changed score; cancelled, it keeps the window.
  void ExpectQuitAsksNothing() {
    answer = 2;
    EXPECT_FALSE(w->Event_CancelClose(false));
    EXPECT_TRUE(asked.empty()) << (asked.empty() ? "" : asked[0].toStdString());
    asked.clear();
  }

  // Runs the playback timers for `us` microseconds of the manual clock, each
  // firing at the time it asked to wake, as the event loop would.
  void RunPlayback(double us) {
    const double until = double(clock.NowMicroseconds()) + us;
    fw::Timer* timers[] = {w->Ti2().get(), w->Ti21().get(), w->Ti41().get(), w->Ti4().get(),
                           &playback::Session::Of(*w).ResumeTimer()};
    for (int guard = 0; guard < 200000; ++guard) {
      fw::Timer* next = nullptr;
      double when = std::numeric_limits<double>::infinity();
      for (fw::Timer* t : timers) {
        if (!t || t->Mode.get() == 0) continue;
        const double at = t->WakeTime() ? *t->WakeTime() : double(clock.NowMicroseconds());
        if (at < when) when = at, next = t;
      }
      if (!next || when > until) break;
      clock.Set(std::max(clock.NowMicroseconds(), int64_t(std::ceil(when))));
      next->Fire();
    }
    clock.Set(std::max(clock.NowMicroseconds(), int64_t(std::ceil(until))));
  }
  bool Press(int transportButton) { return w->PlayCV_MouseDown(w->PlayCV(transportButton), 10, 10); }

  // Chooses row `row` of a bevel button's menu (none: the menu closes
  // without a choice), as the user does.
  void ChooseRow(fw::BevelButton& b, int row) {
    fw::SetPopupMenuResponder([row](const fw::Shared<fw::MenuItem>& base) {
      return row >= 0 && row < base->Count() ? base->Item(row) : fw::Shared<fw::MenuItem>();
    });
    b.OpenMenu();
    fw::SetPopupMenuResponder(nullptr);
  }

  QString saved;
};

struct Road {
  const char* name;
  std::function<void()> run;
};

// Each change of what the file holds marks the opened score changed.
TEST_F(ChangedMark, WhatASavedFileHoldsMarksTheScoreChanged) {
  const Road roads[] = {
      {"a note written", [&] { w->InScore(62, 0); }},
      {"a note deleted", [&] { w->ICV(1)->Event_KeyDown(QString(QChar(8))); }},
      {"the title", [&] { w->EF(0)->Text = QStringLiteral("新しい題"); }},
      {"the comment", [&] { w->EF(1)->Text = QStringLiteral("新しい解説"); }},
      {"the progression", [&] { w->EFC()->Text = QStringLiteral("Am"); }},
      {"the presets", [&] { w->MakeCordMusic(); }},
      {"the key", [&] { ChooseFromMenu(w->KCV().get(), QStringLiteral("1:#")); }},
      {"an octave up", [&] { ChooseFromMenu(w->KCV().get(), QStringLiteral("15:オクターブ上")); }},
      {"the time", [&] { ChooseFromMenu(w->TCV().get(), QStringLiteral("2:3/4")); }},
      {"the tempo step", [&] { w->SL(1)->Value = 9; }},
      {"the tempo step by the arrow key", [&] { w->Event_KeyDown(QString(QChar(29))); }},
      {"the temperament", [&] { w->PMS()->ListIndex = 1; }},
      {"the instrument family", [&] { ChooseRow(*w->BBI0(), 1); }},
      {"the instrument", [&] { ChooseRow(*w->BBI1(), 2); }},
      {"a bar cut", [&] { w->preCord[0] = 0; w->EditBar_Action(0); }},
      {"a bar pasted", [&] { w->preCord = {2, 0}; w->EditBar_Action(2); }},
      {"a bar cleared", [&] { w->preCord[0] = 1; w->EditBar_Action(3); }},
      {"a bar inserted", [&] { w->preCord[0] = 0; w->EditBar_Action(4); }},
      {"the score repeated", [&] { w->EditBar_Action(5); }},
      {"a chord written", [&] { w->preCord[0] = 3; w->InCord(w->cordPat); }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    OpenSaved();
    road.run();
    EXPECT_TRUE(w->NoteChanged);
    EXPECT_TRUE(asked.empty());
    // The quit asks; cancelled, the window stays.
    answer = 2;
    EXPECT_TRUE(w->Event_CancelClose(false));
    EXPECT_EQ(asked, std::vector<QString>{QStringLiteral("アプリを閉じる前に、変更した楽譜を保存しますか？")});
  }
}

// Two commands that undo each other are two changes: the second marks a
// score saved after the first.
TEST_F(ChangedMark, ATranspositionBackIsAChangeOfItsOwn) {
  OpenSaved();
  ChooseFromMenu(w->KCV().get(), QStringLiteral("15:オクターブ上"));
  ASSERT_TRUE(w->NoteChanged);
  SaveTo(files.filePath(QStringLiteral("up.note")));
  ASSERT_FALSE(w->NoteChanged);
  ChooseFromMenu(w->KCV().get(), QStringLiteral("16:オクターブ下"));
  EXPECT_TRUE(w->NoteChanged);
}

// Every road that opens a score leaves it unchanged: the same road again
// asks nothing, and neither does the quit.
TEST_F(ChangedMark, OpeningClearsTheMarkOnEveryRoad) {
  const Road roads[] = {
      {"menu", [&] { openPath = saved; w->FileOpen_Action(); }},
      {"canvas menu", [&] { openPath = saved; ChooseFromMenu(w->MCV().get(), QStringLiteral("7:楽譜を開く")); }},
      {"drop", [&] { fw::DragItem item({saved}); w->Event_DropObject(item, 0); }},
      {"open-document", [&] { app->Event_OpenDocument(fw::FolderItem::FromPath(saved)); }},
      {"library", [&] { w->LB0()->ListIndex = 0; w->LB0_DoubleClick(w->LB0().get()); }},
      {"list play", [&] {
         w->LB0()->ListIndex = 0;
         ASSERT_TRUE(Press(2));
         ASSERT_TRUE(w->repeatflag);
         RunPlayback(100'000);
         Press(1);
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    w->ClearNotes();
    w->InScore1(400, 62, QStringLiteral("9"), QStringLiteral("4"));
    ASSERT_TRUE(w->NoteChanged);
    answer = 1;  // "保存しない"
    road.run();
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(NoteCount(), 3);
    EXPECT_FALSE(w->NoteChanged);
    asked.clear();
    road.run();
    EXPECT_TRUE(asked.empty()) << (asked.empty() ? "" : asked[0].toStdString());
    EXPECT_FALSE(w->NoteChanged);
    ExpectQuitAsksNothing();
  }
}

// What changes nothing that a saved file holds leaves the opened score
// unchanged.
TEST_F(ChangedMark, WhatLeavesTheScoreAsItWasLeavesTheMark) {
  const Road roads[] = {
      {"play and stop", [&] { ASSERT_TRUE(Press(0)); RunPlayback(300'000); Press(1); }},
      {"play in input mode, marking the notes as it goes, and stop", [&] {
         w->RBT(1)->Value = true;
         ASSERT_TRUE(Press(0));
         RunPlayback(700'000);
         Press(1);
         w->RBT(0)->Value = true;
       }},
      {"play past the end into the pause, and stop", [&] {
         ASSERT_TRUE(Press(0));
         RunPlayback(3'000'000);
         Press(1);
       }},
      {"list play to the next entry", [&] {
         w->LB0()->ListIndex = 0;
         ASSERT_TRUE(Press(2));
         for (int step = 0; step < 200 && w->LB0()->ListIndex.get() == 0; ++step) RunPlayback(100'000);
         EXPECT_EQ(w->LB0()->ListIndex.get(), 1);
         EXPECT_TRUE(w->repeatflag);
         Press(1);
       }},
      {"scroll", [&] { w->MSB()->Value = 1440; w->MSB()->Value = 0; }},
      {"hover", [&] { w->ICV_MouseEnter(w->ICV(1).get()); w->ICV_MouseExit(w->ICV(1).get()); }},
      {"a piano key", [&] {
         fw::DefaultRecordingSink().Clear();
         ASSERT_TRUE(w->PianoCV_MouseDown(w->PianoCV(), 470, 150));
         w->PianoCV_MouseUp(w->PianoCV(), 470, 150);
         EXPECT_FALSE(NotesOf(0).empty());
       }},
      {"a chord sounded", [&] { w->CKBB(2)->Event_Action(); w->CKBB_MouseExit(w->CKBB(2).get()); }},
      {"the volume", [&] { w->SL(0)->Value = 2; }},
      {"the performance instrument", [&] { ChooseRow(*w->BBI2(), 1); ChooseRow(*w->BBI3(), 2); }},
      {"an accompaniment pattern", [&] { w->patt_Action(3); }},
      {"the menu bar opened", [&] { w->RunEnableMenuItems(); }},
      {"canvas menus opened and closed", [&] {
         for (fw::Canvas* c : {w->MCV().get(), w->KCV().get(), w->TCV().get(), w->PatCV().get(),
                               static_cast<fw::Canvas*>(w->ICV(1).get())})
           ChooseFromMenu(c, QStringLiteral("no such entry"));
       }},
      {"picker menus opened and closed", [&] { ChooseRow(*w->BBI0(), -1); ChooseRow(*w->BBI1(), -1); }},
      {"the family and instrument it has", [&] { ChooseRow(*w->BBI0(), 0); ChooseRow(*w->BBI1(), 0); }},
      {"the temperament it has", [&] { w->PMS()->ListIndex = 0; }},
      {"the key it has", [&] { ChooseFromMenu(w->KCV().get(), QStringLiteral("2:##")); }},
      {"the time it has", [&] { ChooseFromMenu(w->TCV().get(), QStringLiteral("0:4/4")); }},
      {"an empty bar cleared", [&] { w->preCord[0] = 3; w->EditBar_Action(3); }},
      {"an empty bar cut after the last note", [&] { w->preCord[0] = 5; w->EditBar_Action(0); }},
      {"a bar pasted onto itself", [&] { w->preCord = {0, 0}; w->EditBar_Action(2); }},
      {"a bar inserted after the last note", [&] { w->preCord[0] = 3; w->EditBar_Action(4); }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    OpenSaved();
    const auto opened = Notes();
    road.run();
    EXPECT_EQ(Notes(), opened);
    EXPECT_FALSE(w->NoteChanged);
    ExpectQuitAsksNothing();
  }
}

// Every road that replaces or clears the score, as the user reaches it. A
// changed score is offered for saving first, with the same three answers on
// every road, and each answer does what it says; an unchanged score goes
// without a question.
TEST_F(ChangedMark, EveryRoadThatReplacesTheScoreAsksFirst) {
  auto menuItem = [&](const char* name, int i) {
    return [&, name, i] {
      w->MenuHandlers().Run(MenuBarInstance()->FindByNameIndex(QString::fromLatin1(name), i));
    };
  };
  std::vector<std::pair<std::string, std::function<void()>>> roads;
  for (int i = 0; i < 36; ++i) roads.push_back({"Scales " + std::to_string(i), menuItem("Scales", i)});
  for (int i = 0; i < 18; ++i) {
    if (chords::SongsOfItem(i).empty()) continue;
    roads.push_back({"progression menu " + std::to_string(i), menuItem("cordpatt", i)});
  }
  roads.push_back({"convert button", [&] { w->MCBB()->Event_Action(); }});
  roads.push_back({"Edit menu 全音符を削除", menuItem("EditBar", 6)});
  roads.push_back({"bar menu 6:全音符を削除", [&] { ChooseFromMenu(w->MCV().get(), QStringLiteral("6:全音符を削除")); }});
  roads.push_back({"File menu", [&] { openPath = saved; w->FileOpen_Action(); }});
  roads.push_back({"bar menu 7:楽譜を開く", [&] {
                     openPath = saved;
                     ChooseFromMenu(w->MCV().get(), QStringLiteral("7:楽譜を開く"));
                   }});
  roads.push_back({"drop", [&] { fw::DragItem item({saved}); w->Event_DropObject(item, 0); }});
  roads.push_back({"open-document", [&] { app->Event_OpenDocument(fw::FolderItem::FromPath(saved)); }});
  roads.push_back({"library", [&] { w->LB0()->ListIndex = 0; w->LB0_DoubleClick(w->LB0().get()); }});
  roads.push_back({"list play", [&] {
                     w->LB0()->ListIndex = 0;
                     if (Press(2)) Press(1);
                   }});

  struct Asked {
    QString message, explanation, action, alternate;
    bool cancelShown;
  };
  std::vector<Asked> questions;
  fw::SetMessageDialogResponder([&](const fw::MessageDialog& d) {
    questions.push_back({d.Message, d.Explanation, d.ActionButton.Caption,
                         d.AlternateActionButton.Visible ? d.AlternateActionButton.Caption : QString(),
                         d.CancelButton.Visible});
    return answer;
  });
  // The opened score with a note added at 400: unsaved, or saved (then it
  // has no unsaved changes).
  auto changedScore = [&] {
    OpenSaved();
    w->InScore1(400, 62, QStringLiteral("9"), QStringLiteral("4"));
    ASSERT_TRUE(w->NoteChanged);
    questions.clear();
  };
  const QString mine = files.filePath(QStringLiteral("mine.note"));
  for (const auto& [name, road] : roads) {
    SCOPED_TRACE(name);
    // Cancel: the score stays, unsaved.
    changedScore();
    const auto before = Notes();
    answer = 2;
    road();
    EXPECT_EQ(questions.size(), 1u);
    for (const Asked& q : questions) {
      EXPECT_TRUE(q.message.endsWith(QStringLiteral("前に、変更した楽譜を保存しますか？"))) << q.message.toStdString();
      EXPECT_EQ(q.explanation, QStringLiteral("保存しない場合は、変更した部分は破棄されます。 "));
      EXPECT_EQ(q.action, QStringLiteral("保存"));
      EXPECT_EQ(q.alternate, QStringLiteral("保存しない"));
      EXPECT_TRUE(q.cancelShown);
    }
    EXPECT_EQ(Notes(), before);
    EXPECT_TRUE(w->NoteChanged);

    // "保存" with the save dialog cancelled: nothing saved, nothing lost.
    answer = 0;
    savePath.clear();
    questions.clear();
    road();
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(Notes(), before);
    EXPECT_TRUE(w->NoteChanged);

    // "保存" that saves: the file holds the user's score, then it goes.
    QFile::remove(mine);
    savePath = mine;
    road();
    EXPECT_TRUE(Contents(mine).contains("400,")) << "the user's score was saved before it went";
    EXPECT_NE(Notes(), before);

    // "保存しない": it goes unsaved.
    changedScore();
    QFile::remove(mine);
    answer = 1;
    road();
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_NE(Notes(), before);
    EXPECT_FALSE(QFile::exists(mine));

    // A score without unsaved changes goes without a question.
    changedScore();
    SaveTo(files.filePath(QStringLiteral("kept.note")));
    ASSERT_FALSE(w->NoteChanged);
    road();
    EXPECT_TRUE(questions.empty());
    EXPECT_NE(Notes(), before);
  }
}

// The list play writes each entry over the score: one changed while the
// list plays (a title typed as it listens) waits for the same question at
// the next entry, and nothing plays on meanwhile.
TEST_F(ChangedMark, AListPlayAsksBeforeItsNextEntryReplacesAChangedScore) {
  const QString mine = files.filePath(QStringLiteral("mine.note"));
  const QString typed = QStringLiteral("聴きながら書いた題");
  size_t heardWhileAsked = 0;
  int waiting = 0;
  fw::SetMessageDialogResponder([&](const fw::MessageDialog& d) {
    asked.push_back(d.Message);
    if (waiting > 0) return 2;  // asked again while the first question waits
    // The event loop runs on while the dialog waits.
    ++waiting;
    const size_t before = NotesOf(1).size();
    RunPlayback(5'000'000);
    heardWhileAsked += NotesOf(1).size() - before;
    --waiting;
    return answer;
  });
  const struct {
    const char* what;
    int answer;
    bool goesOn;
  } cases[] = {{"cancel", 2, false}, {"保存しない", 1, true}, {"保存", 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OpenSaved();
    w->LB0()->ListIndex = 0;
    ASSERT_TRUE(Press(2));
    EXPECT_TRUE(asked.empty());
    RunPlayback(100'000);
    w->EF(0)->Text = typed;
    QFile::remove(mine);
    savePath = mine;
    answer = c.answer;
    heardWhileAsked = 0;
    for (int step = 0; step < 300 && asked.empty(); ++step) RunPlayback(100'000);
    EXPECT_EQ(asked, std::vector<QString>{QStringLiteral("楽譜を開く前に、変更した楽譜を保存しますか？")});
    EXPECT_EQ(heardWhileAsked, 0u);
    EXPECT_EQ(w->repeatflag, c.goesOn);
    if (c.goesOn) {
      EXPECT_EQ(w->LB0()->ListIndex.get(), 1);
      EXPECT_EQ(w->EF(0)->Text.get(), QStringLiteral("題"));
      EXPECT_FALSE(w->NoteChanged);
      fw::DefaultRecordingSink().Clear();
      RunPlayback(1'200'000);
      EXPECT_FALSE(NotesOf(1).empty()) << "the next entry plays";
    } else {
      EXPECT_EQ(w->LB0()->ListIndex.get(), 0);
      EXPECT_EQ(w->EF(0)->Text.get(), typed);
      EXPECT_TRUE(w->NoteChanged);
    }
    EXPECT_EQ(Contents(mine).contains(typed.toUtf8()), c.answer == 0);
    Press(1);
    asked.clear();
  }
}

// A score handed in by the command line arrives before the window's
// start-up timer fills empty fields with their placeholders: the score is
// unchanged after both.
TEST_F(ChangedMark, AScoreOpenedAtStartStaysUnchangedThroughThePlaceholders) {
  const QString untitled = files.filePath(QStringLiteral("untitled.note"));
  WriteFile(untitled, QByteArray("136,144,0,60,60,0,0,0,9,4,C494 ;;;0;0;7;0;0;;0\r"));
  w->EF(0)->Text = QString();
  w->EF(1)->Text = QString();
  w->NoteChanged = false;
  app->Event_OpenDocument(fw::FolderItem::FromPath(untitled));
  ASSERT_EQ(NoteCount(), 1);
  EXPECT_FALSE(w->NoteChanged);
  w->DelayTimer()->Fire();
  EXPECT_EQ(w->EF(0)->Text.get(), QStringLiteral("曲名"));
  EXPECT_FALSE(w->NoteChanged);
  ExpectQuitAsksNothing();
}

// The window's first score is empty: clearing it leaves nothing to save.
// Clearing takes away a typed title, and that is a change.
TEST_F(ChangedMark, ClearingTheEmptyFirstScoreLeavesItUnchanged) {
  ASSERT_EQ(w->EF(0)->Text.get(), QStringLiteral("曲名"));  // the placeholder
  w->ClearNotes2();
  w->ClearNotes();
  w->EditBar_Action(5);  // nothing to repeat
  EXPECT_FALSE(w->NoteChanged);
  ExpectQuitAsksNothing();

  w->EF(0)->Text = QStringLiteral("私の曲");
  w->NoteChanged = false;  // as if saved
  w->ClearNotes2();
  EXPECT_TRUE(w->NoteChanged);
}

}  // namespace
