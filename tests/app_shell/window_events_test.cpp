// The main window's own events, its title-bar buttons, the body-style
// button and the title fields, on the real window built offscreen.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "app/MW.h"
#include "app/NativeWindow.h"
#include "app/Pictures.h"
#include "framework/Framework.h"
#include "playback/TempoVolume.h"
#include "main_window_fixture.h"
#include "test_support.h"

namespace {

// Answers the message dialogs with one button and keeps what they asked.
struct DialogAnswers {
  int button = 2;
  std::vector<fw::MessageDialog> asked;
  void Install() {
    fw::SetMessageDialogResponder([this](const fw::MessageDialog& d) {
      asked.push_back(d);
      return button;
    });
  }
};

// The window with an application object, built and not shown, on the
// system's clock (a test puts in its own).
class ShellWindow : public testsupport::MainWindowTest {
 protected:
  ShellWindow() {
    manualClock = false;
    withApplication = true;
    showWindow = false;
  }
  void BeforeBuild(MW_MW&) override {
    answers_.Install();
    exceptionsBefore_ = fw::ReportedExceptionCount();
  }
  void SetUp() override {
    OpenWindow();
    exceptionsAfterBuild_ = handlerExceptions;
  }
  MW_MW& w() { return *MainWindowTest::w; }

  DialogAnswers answers_;
  int exceptionsBefore_ = 0;
  int exceptionsAfterBuild_ = 0;
};

TEST(ShellState, AtCreation) {
  MW_MW w;  // not built: the values before the layout runs
  EXPECT_EQ(w.flag.size(), 100u);
  EXPECT_EQ(w.key.size(), 10u);
  EXPECT_EQ(w.mIndex.size(), 7u);
  EXPECT_EQ(w.kN.size(), 8u);
  EXPECT_EQ(w.preNote.size(), 2u);
  EXPECT_EQ(w.oldSBValue.size(), 2u);
  EXPECT_EQ(w.preCord.size(), 2u);
  EXPECT_EQ(w.p.size(), 145u);
  EXPECT_EQ(w.h.size(), 145u);
  EXPECT_EQ(w.sent.size(), 12u);
  EXPECT_EQ(w.scale.size(), 12u);
  EXPECT_EQ(w.PPlace.size(), 1u);
  EXPECT_EQ(w.Pcha.size(), 1u);
  EXPECT_EQ(w.Ptime.size(), 1u);
  EXPECT_EQ(w.Pnote.size(), 1u);
  EXPECT_EQ(w.Pvel.size(), 1u);
  EXPECT_TRUE(w.desktopPictures.empty());
  EXPECT_FALSE(w.NoteChanged);
  EXPECT_EQ(w.tCT, 0);
  EXPECT_EQ(w.backFlag, 0);
  EXPECT_TRUE(w.Rn.IsNil());
  EXPECT_TRUE(w.printerP.IsNil());
  for (int32_t v : w.key) EXPECT_EQ(v, 0);
  EXPECT_EQ(w.ControlCount(), 0);
}

// Records, at the window's own open event, what had happened before it.
class ProbeWindow : public MW_MW {
 public:
  bool sawBuiltControls = false, accessorGaveThis = false, controlOpenHandlersRan = false, hadBody = false;
  void Event_Open() override {
    sawBuiltControls = ControlCount() == 255 && bool(DelayTimer()) && bool(SystemCV(2));
    accessorGaveThis = &MW() == this;
    controlOpenHandlersRan = preNBB == 4 && preVBB == 4 && tGT == 0.95f && d == playback::TempoFactor(7);
    hadBody = !Backdrop.get().IsNil();
    MW_MW::Event_Open();
  }
};

TEST(ShellStartUp, ControlsAndTheirOpenHandlersComeBeforeTheWindowsOpen) {
  auto w = std::make_unique<ProbeWindow>();
  const int before = fw::ReportedExceptionCount();
  w->Build();
  EXPECT_EQ(fw::ReportedExceptionCount(), before) << "an exception was reported while the window was built";
  EXPECT_TRUE(w->hadBody);
  EXPECT_TRUE(w->sawBuiltControls);
  EXPECT_TRUE(w->controlOpenHandlersRan);
  EXPECT_TRUE(w->accessorGaveThis);
  EXPECT_EQ(w->DelayTimer()->Mode.get(), 1);  // the window's open handler ran to its end
}

TEST(ShellStartUp, FirstAccessorCallBuildsTheWholeWindow) {
  ASSERT_EQ(MWIfExists(), nullptr);
  MW_MW* first = &MW();
  std::unique_ptr<MW_MW> owner(first);
  EXPECT_TRUE(first->IsBuilt());
  EXPECT_EQ(first->ControlCount(), 255);
  EXPECT_EQ(first->DelayTimer()->Mode.get(), 1);
  EXPECT_EQ(first->preNote[0], 136);
  EXPECT_EQ(&MW(), first);  // no second window
  EXPECT_EQ(&MW(), first);
}

TEST_F(ShellWindow, OpenEventSettings) {
  EXPECT_EQ(exceptionsAfterBuild_, exceptionsBefore_);
  // Clear background, full alpha.
  EXPECT_FALSE(WindowIsOpaque(NativeHandleOf(&w())));
  EXPECT_EQ(w().BackColor.get(), fw::RGB(255, 255, 255, 255));
  EXPECT_DOUBLE_EQ(w().windowOpacity(), 1.0);
  EXPECT_NE(std::find(w().AcceptedDropTypes().begin(), w().AcceptedDropTypes().end(), QStringLiteral("text/note")),
            w().AcceptedDropTypes().end());
  // No preferences file: JIS layout, body style 0, sliders at their design values.
  EXPECT_EQ(std::vector<int32_t>(w().key.begin(), w().key.begin() + 5), (std::vector<int32_t>{53, 36, 57, 94, 56}));
  EXPECT_EQ(w().backFlag, 0);
  ASSERT_FALSE(w().Backdrop.get().IsNil());
  EXPECT_EQ(w().Backdrop.get().get(), PicturePianoBack0().get());
  EXPECT_EQ(w().SL(0)->Value.get(), 5);
  EXPECT_EQ(w().SL(1)->Value.get(), 7);
  // Perform mode.
  EXPECT_TRUE(w().RBT(0)->Value.get());
  EXPECT_EQ(w().Ti0()->Mode.get(), 2);
  EXPECT_EQ(w().preNote[0], 136);
  EXPECT_EQ(w().preNote[1], 117);
  EXPECT_EQ(w().MouseCursor.get(), fw::MouseCursorKind::Finger);
  EXPECT_FALSE(w().Rn.IsNil());
  EXPECT_TRUE(w().patt(8)->Checked.get());
  EXPECT_TRUE(w().Scales(0)->Checked.get());
  EXPECT_TRUE(w().cordpatt(0)->Checked.get());
  EXPECT_EQ(w().mIndex[3], 8);
  EXPECT_EQ(w().mIndex[4], 0);
  EXPECT_EQ(w().cordPat, 8);
  EXPECT_EQ(w().DelayTimer()->Mode.get(), 1);
  EXPECT_EQ(w().DelayTimer()->Period.get(), 1500);
  EXPECT_EQ(w().focusEF, 0);
  EXPECT_FALSE(w().NoteChanged);
}

TEST(ShellStartUp, UsKeyTableByKeyboardFlag) {
  MW_MW w;
  w.keyboardFlag = 1;  // as the preferences would have set it
  w.Build();
  EXPECT_EQ(std::vector<int32_t>(w.key.begin(), w.key.end()),
            (std::vector<int32_t>{50, 42, 57, 56, 94, 0, 0, 0, 0, 0}));
}

TEST_F(ShellWindow, DelayTimerPutsPlaceholdersAndShowsTheHiddenControls) {
  EXPECT_FALSE(w().SL(0)->Visible.get());
  EXPECT_FALSE(w().NPP()->Visible.get());
  w().DelayTimer()->Fire();
  EXPECT_EQ(w().DelayTimer()->Mode.get(), 0);  // once only
  EXPECT_EQ(w().EF(0)->Text.get(), QStringLiteral("曲名"));
  EXPECT_EQ(w().EF(1)->Text.get(), QStringLiteral("作曲家/解説"));
  EXPECT_FALSE(w().NoteChanged);
  for (auto c : {fw::Ref<fw::RectControl>(w().SL(0)), fw::Ref<fw::RectControl>(w().SL(1)),
                 fw::Ref<fw::RectControl>(w().GB(1)), fw::Ref<fw::RectControl>(w().GB(2)),
                 fw::Ref<fw::RectControl>(w().LB0()), fw::Ref<fw::RectControl>(w().NPP())})
    EXPECT_TRUE(c->Visible.get()) << c->DisplayName().toStdString();
  for (int i = 0; i <= 11; ++i) EXPECT_TRUE(w().SLN(i)->Visible.get()) << i;
  EXPECT_FALSE(w().GB(0)->Visible.get());
  // Quitting right after start-up asks nothing.
  EXPECT_TRUE(w().RequestClose(true));
  EXPECT_TRUE(answers_.asked.empty());
}

TEST_F(ShellWindow, DelayTimerKeepsAScoreOpenedBeforeIt) {
  w().EF(0)->Text = QStringLiteral("ノクターン");  // a score read in the first 1.5 seconds
  ASSERT_TRUE(w().NoteChanged);
  w().DelayTimer()->Fire();
  EXPECT_EQ(w().EF(0)->Text.get(), QStringLiteral("ノクターン"));
  EXPECT_EQ(w().EF(1)->Text.get(), QStringLiteral("作曲家/解説"));  // the empty field gets its placeholder
  EXPECT_TRUE(w().NoteChanged);  // not only the placeholders changed the score
}

TEST_F(ShellWindow, ClosePromptAndItsAnswers) {
  w().DelayTimer()->Fire();
  w().EF(1)->Text = QStringLiteral("変更");
  ASSERT_TRUE(w().NoteChanged);

  // Cancel: the window stays, the quit is abandoned, nothing changes.
  answers_.button = 2;
  EXPECT_FALSE(app->Quit());
  EXPECT_FALSE(w().IsClosed());
  EXPECT_FALSE(app->IsQuitting());
  EXPECT_TRUE(w().NoteChanged);
  EXPECT_EQ(w().EF(1)->Text.get(), QStringLiteral("変更"));
  ASSERT_EQ(answers_.asked.size(), 1u);
  const fw::MessageDialog& d = answers_.asked[0];
  EXPECT_EQ(d.Icon, fw::MessageDialog::kIconCaution);
  EXPECT_EQ(d.Message, QStringLiteral("アプリを閉じる前に、変更した楽譜を保存しますか？"));
  EXPECT_EQ(d.Explanation, QStringLiteral("保存しない場合は、変更した部分は破棄されます。 "));
  EXPECT_EQ(d.ActionButton.Caption, QStringLiteral("保存"));
  EXPECT_TRUE(d.AlternateActionButton.Visible);
  EXPECT_EQ(d.AlternateActionButton.Caption, QStringLiteral("保存しない"));
  EXPECT_TRUE(d.CancelButton.Visible);
  EXPECT_EQ(d.DefaultButton(), &d.AlternateActionButton);
  EXPECT_TRUE(d.Title.isEmpty());

  // "保存" with the save dialog cancelled: the score is still unsaved, so the
  // window stays open.
  answers_.button = 0;
  EXPECT_FALSE(app->Quit());
  EXPECT_FALSE(w().IsClosed());
  EXPECT_FALSE(app->ExitRequested());
  EXPECT_TRUE(w().NoteChanged);

  // "保存しない": the window closes and the program quits, also when the
  // preferences cannot be written (their folder's place is taken by a file).
  const QString folder = fw::SpecialFolder::ApplicationData()->NativePath() + QStringLiteral("/Chordwell");
  QDir(folder).removeRecursively();  // written by the windows closed before
  QFile blocker(folder);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  answers_.button = 1;
  EXPECT_TRUE(app->Quit());
  EXPECT_TRUE(w().IsClosed());
  EXPECT_TRUE(app->ExitRequested());
  EXPECT_EQ(answers_.asked.size(), 3u);
  blocker.remove();
}

TEST_F(ShellWindow, CloseButtonGoesThroughTheClosePrompt) {
  w().NoteChanged = true;
  answers_.button = 2;
  EXPECT_TRUE(w().SystemCV(0)->Event_MouseDown(3, 3));
  EXPECT_EQ(answers_.asked.size(), 1u);
  EXPECT_FALSE(w().IsClosed());
  EXPECT_FALSE(app->IsQuitting());
  w().NoteChanged = false;
  EXPECT_TRUE(w().SystemCV(0)->Event_MouseDown(3, 3));
  EXPECT_EQ(answers_.asked.size(), 1u);  // nothing unsaved: no question
  EXPECT_TRUE(w().IsClosed());
  EXPECT_TRUE(app->ExitRequested());
}

TEST_F(ShellWindow, TitleBarButtonPictures) {
  auto backdrop = [&](int i) { return w().SystemCV(i)->Backdrop.get().get(); };
  ASSERT_NE(PicturerButtonX().get(), nullptr);
  EXPECT_EQ(backdrop(0), PicturerButton().get());
  w().SystemCV(0)->Event_MouseEnter();
  EXPECT_EQ(backdrop(0), PicturerButtonX().get());
  w().SystemCV(0)->Event_MouseExit();
  EXPECT_EQ(backdrop(0), PicturerButton().get());
  w().SystemCV(1)->Event_MouseEnter();
  EXPECT_EQ(backdrop(1), PictureyButtonD().get());
  w().SystemCV(1)->Event_MouseExit();
  EXPECT_EQ(backdrop(1), PictureyButton().get());
  // The third button only shows its picture.
  const int minimised = MiniaturizeRequestCount();
  const auto* green = backdrop(2);
  ASSERT_NE(green, nullptr);
  w().SystemCV(2)->Event_MouseEnter();
  EXPECT_TRUE(w().SystemCV(2)->Event_MouseDown(1, 1));
  w().SystemCV(2)->Event_MouseUp(1, 1);
  w().SystemCV(2)->Event_MouseExit();
  EXPECT_EQ(backdrop(2), green);
  EXPECT_EQ(MiniaturizeRequestCount(), minimised);
  EXPECT_FALSE(w().IsClosed());
  // The yellow one minimises.
  EXPECT_TRUE(w().SystemCV(1)->Event_MouseDown(1, 1));
  EXPECT_EQ(MiniaturizeRequestCount(), minimised + 1);
  EXPECT_TRUE(w().isMinimized());
}

TEST_F(ShellWindow, BodyStyleButton) {
  auto bcv = w().BCV();
  auto body = [&] { return w().Backdrop.get().get(); };
  ASSERT_NE(PicturePianoBack1().get(), nullptr);
  EXPECT_EQ(bcv->Backdrop.get().get(), PicturePianoIcon0().get());
  bcv->Event_MouseEnter();
  EXPECT_EQ(bcv->Backdrop.get().get(), PicturePianoIcon2().get());
  EXPECT_TRUE(bcv->Event_MouseDown(5, 5));
  EXPECT_EQ(bcv->Backdrop.get().get(), PicturePianoIcon1().get());
  EXPECT_EQ(w().backFlag, 1);
  EXPECT_EQ(body(), PicturePianoBack1().get());
  bcv->Event_MouseUp(5, 5);
  EXPECT_EQ(bcv->Backdrop.get().get(), PicturePianoIcon2().get());
  bcv->Event_MouseExit();
  EXPECT_EQ(bcv->Backdrop.get().get(), PicturePianoIcon0().get());

  w().backFlag = 10;
  bcv->Event_MouseDown(5, 5);
  EXPECT_EQ(w().backFlag, 0);
  EXPECT_EQ(body(), PicturePianoBack0().get());
  w().backFlag = 4;
  for (int i = 0; i < 11; ++i) bcv->Event_MouseDown(5, 5);
  EXPECT_EQ(w().backFlag, 4);
  EXPECT_EQ(body(), PicturePianoBack4().get());

  // A hand-edited preferences value below 0.
  w().backFlag = -3;
  const std::vector<int32_t> expected{-2, -1, 0, 1};
  for (int32_t want : expected) {
    bcv->Event_MouseDown(5, 5);
    EXPECT_EQ(w().backFlag, want);
    EXPECT_EQ(body(), want == 1 ? PicturePianoBack1().get() : PicturePianoBack0().get()) << want;
  }
}

TEST_F(ShellWindow, TitleFields) {
  EXPECT_EQ(w().focusEF, 0);
  w().EF_GotFocus(w().EF(1));
  EXPECT_EQ(w().focusEF, 1);
  w().EF_LostFocus(w().EF(1));
  EXPECT_EQ(w().focusEF, 1);
  w().NoteChanged = false;
  w().EF(0)->Text = QStringLiteral("題名");  // set by the program, as by typing
  EXPECT_TRUE(w().NoteChanged);
  w().NoteChanged = false;
  w().EF(1)->Text = QStringLiteral("作者");
  EXPECT_TRUE(w().NoteChanged);
}

TEST_F(ShellWindow, BodyDoubleClickMiniaturisesAtItsThreshold) {
  fw::SetClock(&clock);
  auto atTick = [&](int64_t t) { SetTick(t); };
  const int start = MiniaturizeRequestCount();
  atTick(360);
  EXPECT_TRUE(w().Event_MouseDown(10, 10));  // first press after start
  EXPECT_EQ(MiniaturizeRequestCount(), start);
  atTick(385);  // 25 ticks later
  w().Event_MouseDown(10, 10);
  EXPECT_EQ(MiniaturizeRequestCount(), start);
  atTick(409);  // 24 ticks later
  EXPECT_TRUE(w().Event_MouseDown(10, 10));
  EXPECT_EQ(MiniaturizeRequestCount(), start + 1);
  EXPECT_EQ(w().tCT, 409);  // set also on the press that miniaturised
  atTick(409 + 40);
  w().Event_MouseDown(10, 10);
  EXPECT_EQ(MiniaturizeRequestCount(), start + 1);

  // The first press after some 414 days of uptime (the tick count past 2^31,
  // the last press long ago) is a press, not the second of a double-click.
  w().tCT = 0;
  atTick((int64_t(1) << 31) + 100);
  w().Event_MouseDown(10, 10);
  EXPECT_EQ(MiniaturizeRequestCount(), start + 1);
  atTick((int64_t(1) << 31) + 110);
  w().Event_MouseDown(10, 10);
  EXPECT_EQ(MiniaturizeRequestCount(), start + 2);
}

TEST_F(ShellWindow, DraggingTheBodyMovesTheWindow) {
  w().Left = 100;
  w().Top = 80;
  w().Event_MouseDown(40, 30);
  w().Event_MouseDrag(47, 27);
  EXPECT_EQ(w().Left.get(), 107);
  EXPECT_EQ(w().Top.get(), 77);
  EXPECT_EQ(w().XX, 40);
  EXPECT_EQ(w().YY, 30);
  w().Event_MouseUp(47, 27);
  EXPECT_EQ(w().Left.get(), 107);
}

TEST_F(ShellWindow, ReturnSilencesEveryNoteOfBothPlayers) {
  fw::DefaultRecordingSink().Clear();
  w().playflag = true;  // a playing score is not stopped
  EXPECT_TRUE(w().Event_KeyDown(QString(QChar(13))));
  const auto notes = fw::DefaultRecordingSink().Notes();
  ASSERT_EQ(notes.size(), 254u);
  for (int n = 1; n <= 127; ++n) {
    const auto& a = notes[2 * (n - 1)];
    const auto& b = notes[2 * (n - 1) + 1];
    EXPECT_EQ(a.channel, w().NP(0)->Channel());
    EXPECT_EQ(b.channel, w().NP(1)->Channel());
    EXPECT_EQ(a.note, n);
    EXPECT_EQ(b.note, n);
    EXPECT_EQ(a.velocity, 0);
    EXPECT_EQ(b.velocity, 0);
  }
  EXPECT_TRUE(w().playflag);
}

TEST_F(ShellWindow, ArrowKeysStepTheSlidersWithinTheirRanges) {
  struct Case {
    int slider, from, code, to;
  } cases[] = {
      {0, 5, 30, 6}, {0, 9, 30, 9}, {0, 5, 31, 4}, {0, 0, 31, 0},
      {1, 7, 28, 6}, {1, 0, 28, 0}, {1, 7, 29, 8}, {1, 15, 29, 15},
  };
  for (const Case& c : cases) {
    w().SL(c.slider)->Value = c.from;
    EXPECT_TRUE(w().Event_KeyDown(QString(QChar(c.code))));
    EXPECT_EQ(w().SL(c.slider)->Value.get(), c.to) << c.slider << " " << c.from << " " << c.code;
  }
  // Other keys change nothing and still count as handled.
  w().SL(0)->Value = 3;
  EXPECT_TRUE(w().Event_KeyDown(QStringLiteral("a")));
  EXPECT_TRUE(w().Event_KeyDown(QString()));
  EXPECT_EQ(w().SL(0)->Value.get(), 3);
}

class ShellDrops : public ShellWindow {
 protected:
  // A score "file" that cannot be read: a folder with the score's type.
  QString UnreadableScore() {
    const QString path = dir_.path() + QStringLiteral("/broken.note");
    QDir().mkpath(path);
    fw::FolderItem::FromPath(path)->SetMacType(QStringLiteral("TEXT"));
    return path;
  }
  QString FileOfType(const QString& name, const QString& type) {
    const QString path = dir_.path() + QLatin1Char('/') + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(";score;;0;0;0;0;0;;0\r");
    f.close();
    if (!type.isEmpty()) fw::FolderItem::FromPath(path)->SetMacType(type);
    return path;
  }
  // Drops the paths on the window; what went to stderr.
  std::string Drop(std::vector<QString> paths) {
    fw::DragItem item(std::move(paths));
    testing::internal::CaptureStderr();
    w().Event_DropObject(item, 0);
    return testing::internal::GetCapturedStderr();
  }
  QTemporaryDir dir_;
};

TEST_F(ShellDrops, AnUnreadableScoreIsIgnoredWithOneLine) {
  const std::string err = Drop({UnreadableScore()});
  EXPECT_NE(err.find("broken.note"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  EXPECT_FALSE(w().IsClosed());
}

TEST_F(ShellDrops, BusyFlagsSilenceTheDrop) {
  const QString path = UnreadableScore();
  for (bool MW_MW::*flag : {&MW_MW::noteReading, &MW_MW::playflag, &MW_MW::repeatflag}) {
    w().*flag = true;
    EXPECT_EQ(Drop({path}), "");  // not even looked at
    w().*flag = false;
  }
  EXPECT_NE(Drop({path}), "");
}

TEST_F(ShellDrops, OnlyTheFirstItemOfTheScoreTypeIsOpened) {
  // No file in the drag.
  EXPECT_EQ(Drop({}), "");
  // A file of another type is ignored without a message, and so are the
  // items after the first.
  EXPECT_EQ(Drop({FileOfType(QStringLiteral("pic.png"), QStringLiteral("PNGf")), UnreadableScore()}), "");
  EXPECT_FALSE(w().OpenScoreItem(fw::FolderItem::FromPath(FileOfType(QStringLiteral("x.txt"), QStringLiteral("Midi")))));
  EXPECT_FALSE(w().OpenScoreItem(fw::Shared<fw::FolderItem>()));
  // A readable file of the type "TEXT" (compared ignoring case) is opened;
  // a score just opened is the file's, so the next one opens without a
  // question.
  answers_.button = 1;  // "保存しない"
  EXPECT_TRUE(w().OpenScoreItem(fw::FolderItem::FromPath(FileOfType(QStringLiteral("a.note"), QStringLiteral("TEXT")))));
  const size_t askedAfterFirst = answers_.asked.size();
  EXPECT_TRUE(w().OpenScoreItem(fw::FolderItem::FromPath(FileOfType(QStringLiteral("b.note"), QStringLiteral("text")))));
  EXPECT_EQ(Drop({FileOfType(QStringLiteral("c.note"), QStringLiteral("TEXT"))}), "");
  EXPECT_EQ(answers_.asked.size(), askedAfterFirst);
}

}  // namespace
