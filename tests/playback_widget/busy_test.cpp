// The busy flags across the window: while a score-list entry is read
// (noteReading), a score plays (playflag) or the list plays (repeatflag),
// each guarded handler ignores the user for the flags it tests, and the
// sliders stay live. The score library is a temporary ScoreBox with two
// real scores, so the list play and the list's double-click load them.
#include <QDir>
#include <QFile>
#include <functional>

#include "playback_fixture.h"

namespace {

class BusyFlags : public pbtest::LibraryWindow {
 protected:
  void SetUp() override {
    LibraryWindow::SetUp();
    Entry(QStringLiteral("a"), {62});
    Entry(QStringLiteral("b"), {64});
    fw::SetPrintResponder([this](fw::PrintRequest&) {
      ++printDialogs;
      return false;
    });
  }
  void TearDown() override {
    fw::SetPrintResponder(nullptr);
    LibraryWindow::TearDown();
  }
  int printDialogs = 0;
  QString UnreadableScore() {
    const QString path = dir_.path() + QStringLiteral("/broken.note");
    QDir().mkpath(path);
    fw::FolderItem::FromPath(path)->SetMacType(QStringLiteral("TEXT"));
    return path;
  }
  QTemporaryDir dir_;
};

enum Flag { kPlay = 1, kRepeat = 2, kReading = 4, kAll = 7 };

struct Row {
  const char* handler;
  int tested;  // the flags that silence it
  // Runs the handler on a score of one quarter at 136; true when it acted.
  std::function<bool(MW_MW&)> acted;
};

TEST_F(BusyFlags, EveryGuardedHandlerIgnoresTheUserForTheFlagsItTests) {
  const Row rows[] = {
      {"RBT_MouseDown", kAll, [](MW_MW& w) { return !w.RBT_MouseDown(w.RBT(1), 5, 5); }},
      {"RBN_MouseDown", kAll, [](MW_MW& w) { return !w.RBN_MouseDown(w.RBN(0), 5, 5); }},
      {"RBC_MouseDown", kAll, [](MW_MW& w) { return !w.RBC_MouseDown(w.RBC(0), 5, 5); }},
      {"NBB_Action", kAll,
       [](MW_MW& w) {
         w.NBB_Action(w.NBB(2));
         return w.preNBB == 2;
       }},
      {"CKBB_Action", kAll,
       [](MW_MW& w) {
         w.CKBB_Action(w.CKBB(3));
         return w.preKNBB == 3;
       }},
      {"CTBB_Action", kAll,
       [](MW_MW& w) {
         w.CTBB_Action(w.CTBB(5));
         return w.preCNBB == 5;
       }},
      {"CIBB_Action", kAll,
       [](MW_MW& w) {
         w.NoteChanged = false;
         w.CIBB_Action(w.CIBB());
         return w.NoteChanged;  // the unsaved-changes flag was recomputed
       }},
      {"MCBB_Action", kAll,
       [](MW_MW& w) {
         w.NoteChanged = false;  // no save question before the score is replaced
         w.MCBB_Action(w.MCBB());
         return !w.ICV(1);  // the score was cleared for the progression
       }},
      {"MCV_MouseDown", kAll,
       [](MW_MW& w) {
         w.MCV_MouseDown(w.MCV(), 148, 102);
         return w.preNote[0] == 264;
       }},
      {"MSB_MouseEnter", kAll,
       [](MW_MW& w) {
         w.MSB_MouseEnter(w.MSB());
         const bool enabled = w.MSB()->Enabled.get();
         w.MSB_MouseExit(w.MSB());
         EXPECT_TRUE(w.MSB()->Enabled.get()) << "leaving enables it again";
         return enabled;
       }},
      {"LB0_DragRow", kPlay,
       [](MW_MW& w) {
         fw::DragItem drag(std::vector<QString>{});
         return w.LB0_DragRow(w.LB0(), drag, 0);
       }},
      {"PianoCV_MouseDown", kPlay | kRepeat,
       [this](MW_MW& w) {
         Clear();
         const bool taken = w.PianoCV_MouseDown(w.PianoCV(), 470, 150);
         return taken && !HeardSince(0).empty();
       }},
      {"PlayCV_MouseDown play score", kPlay | kReading,
       [](MW_MW& w) { return w.PlayCV_MouseDown(w.PlayCV(0), 10, 10); }},
      {"PlayCV_MouseDown play list", kRepeat | kReading,
       [this](MW_MW& w) {
         Refill();
         w.NoteChanged = false;
         return w.PlayCV_MouseDown(w.PlayCV(2), 10, 10) && Staff() == std::vector<int>{62};
       }},
      {"LB0_DoubleClick", kAll,
       [this](MW_MW& w) {
         Refill();
         w.NoteChanged = false;
         w.LB0_DoubleClick(w.LB0());
         return Staff() == std::vector<int>{62};  // the first row's score was opened
       }},
      {"PlayCV_MouseDown stop", kReading,
       [this](MW_MW& w) {
         Clear();
         w.PlayCV_MouseDown(w.PlayCV(1), 10, 10);
         return AllNotesEnded() > 0;
       }},
      {"Event_DropObject", kAll,
       [this](MW_MW& w) {
         fw::DragItem item(std::vector<QString>{UnreadableScore()});
         testing::internal::CaptureStderr();
         w.Event_DropObject(item, 0);
         return !testing::internal::GetCapturedStderr().empty();  // the file was looked at
       }},
      {"App.Event_OpenDocument", kAll,
       [this](MW_MW& w) {
         const size_t before = asked.size();
         app->Event_OpenDocument(fw::FolderItem::FromPath(UnreadableScore()));
         return asked.size() > before;  // the file was looked at and told
       }},
      {"FileOpen_Action", kAll,
       [this](MW_MW& w) {
         const int before = fileDialogs;
         w.FileOpen_Action();
         return fileDialogs > before;  // the open dialog was shown
       }},
      {"FileSave_Action", kAll,
       [this](MW_MW& w) {
         const int before = fileDialogs;
         w.FileSave_Action();
         return fileDialogs > before;
       }},
      {"FilePrint_Action", kAll,
       [this](MW_MW& w) {
         const int before = printDialogs;
         w.FilePrint_Action();
         return printDialogs > before;
       }},
      {"EditBar_Action", kAll,
       [](MW_MW& w) {
         w.preCord[0] = 0;
         w.EditBar_Action(4);  // insert a bar: the note moves one bar on
         return w.ICV(1)->Left.get() == 136 + 144;
       }},
      {"Scales_Action", kAll,
       [](MW_MW& w) {
         w.NoteChanged = false;  // no save question before the score is replaced
         w.Scales_Action(0);
         return w.ICV(2) && w.mIndex[0] == 0 && w.Scales(0)->Checked.get();
       }},
      {"patt_Action", kAll,
       [](MW_MW& w) {
         w.patt_Action(5);
         return w.mIndex[3] == 5;
       }},
      {"cordpatt_Action", kAll,
       [](MW_MW& w) {
         w.NoteChanged = false;  // no save question before the score is replaced
         w.cordpatt_Action(3);
         return w.mIndex[4] == 3;
       }},
      // Live whatever the flags.
      {"SL_ValueChanged tempo", 0,
       [](MW_MW& w) {
         w.SL(1)->Value = 12;
         return w.ST(5)->Text.get() == QStringLiteral("160");
       }},
      {"SL_ValueChanged volume", 0,
       [](MW_MW& w) {
         w.SL(0)->Value = 9;
         return w.SpeakerCV()->Backdrop.get() == PictureSpeaker3();
       }},
  };
  const std::pair<int, bool MW_MW::*> flags[] = {
      {kPlay, &MW_MW::playflag}, {kRepeat, &MW_MW::repeatflag}, {kReading, &MW_MW::noteReading}};

  auto fresh = [&] {
    w->ClearNotes();
    Note(136);
    w->LB0()->DeleteAllRows();
    w->MSB()->Enabled = true;
    w->preNBB = 4, w->preKNBB = 0, w->preCNBB = 0, w->preNote[0] = 0;
    w->mIndex[0] = 1, w->mIndex[3] = 8, w->mIndex[4] = 0;
    w->SL(1)->Value = 7;
    w->SL(0)->Value = 5;
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.handler);
    // Idle, the handler acts: the observation can tell.
    fresh();
    EXPECT_TRUE(r.acted(*w)) << "idle";
    MouseDown(1);  // stops whatever the row started
    for (const auto& [bit, member] : flags) {
      fresh();
      (*w).*member = true;
      EXPECT_EQ(r.acted(*w), !(r.tested & bit)) << "flag " << bit;
      (*w).*member = false;
      if (bit == kReading) w->ReadNote(0);
      MouseDown(1);
    }
  }
}

}  // namespace
