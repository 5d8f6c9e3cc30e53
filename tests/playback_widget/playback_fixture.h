// The real main window built offscreen with the replaceable clock and the
// recording note player, and a driver that runs the playback timers as the
// event loop would: the clock goes from one asked-for wake time to the next
// and the timer that asked fires there.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "app/App.h"
#include "app/MW.h"
#include "app/Pictures.h"
#include "framework/FluidSynthSink.h"
#include "framework/Framework.h"
#include "notes/NoteCV.h"
#include "notes/StaffCoords.h"
#include "playback/PlaybackSession.h"
#include "main_window_fixture.h"
#include "score_library_folder.h"
#include "test_support.h"

namespace pbtest {

struct Heard {
  int note;
  int velocity;
  double at;  // microseconds from the start of the pass given to HeardSince
};

// The main window shown, with an application object, the manual clock at
// 50 seconds (unless ManualTime says no) and a handler that throws failing
// the test; file dialogs are counted.
class PlaybackWindow : public testsupport::MainWindowTest {
 protected:
  PlaybackWindow() {
    withApplication = true;
    checkHandlers = true;
  }
  void SetUp() override {
    manualClock = ManualTime();
    OpenWindow();
  }
  void StartClock() override { clock.Set(50'000'000); }
  std::unique_ptr<fw::Application> MakeApplication() override { return std::make_unique<App>(); }
  // A subclass that installs more (a sink, a program folder) calls this too.
  void BeforeBuild(MW_MW&) override {
    fw::SetFileDialogResponder([this](const fw::FileDialogRequest&) {
      ++fileDialogs;
      return QString();
    });
  }
  // False: the system clock, for checks in real time.
  virtual bool ManualTime() const { return true; }

  // A quarter note at the starting tempo step 7 (110 a minute) as the event
  // list holds it: 60,000,000 / 110 microseconds, the fraction dropped.
  static constexpr double kQuarter = 545454;

  playback::Session& session() { return playback::Session::Of(*w); }
  double Now() { return fw::Microseconds(); }

  // A note (or, with velocity code "0", a rest) on a natural note number.
  void Note(int32_t left, int32_t note = 60, const char* dr = "4", const char* ve = "9") {
    w->CopyNote(left, 117, false, note, note, 0, 0, 0, QString::fromLatin1(ve), QString::fromLatin1(dr),
                QStringLiteral("C494"));
  }

  // A real press and release of a control through the window system.
  void Click(fw::RectControl& c, QPoint pos = QPoint(10, 10)) { mouse.Click(c.Widget(), pos); }
  void Press(int index) { Click(*w->PlayCV(index)); }
  // The handler itself, for its result.
  bool MouseDown(int index) { return w->PlayCV_MouseDown(w->PlayCV(index), 10, 10); }

  std::vector<fw::Timer*> PlaybackTimers() {
    return {w->Ti2().get(), w->Ti21().get(), w->Ti41().get(), w->Ti4().get(), &session().ResumeTimer()};
  }
  // Runs every playback timer and the resume up to the clock time `until`,
  // each firing at the time it asked to wake (a running timer that asked
  // for nothing fires at once, as its 1 ms period would have it).
  void RunTo(double until) {
    for (int guard = 0; guard < 200000; ++guard) {
      fw::Timer* next = nullptr;
      double when = std::numeric_limits<double>::infinity();
      for (fw::Timer* t : PlaybackTimers()) {
        if (!t || t->Mode.get() == 0) continue;
        const double at = t->WakeTime() ? *t->WakeTime() : Now();
        if (at < when) when = at, next = t;
      }
      if (!next || when > until) break;
      clock.Set(std::max(clock.NowMicroseconds(), int64_t(std::ceil(when))));
      next->Fire();
    }
    clock.Set(std::max(clock.NowMicroseconds(), int64_t(std::ceil(until))));
  }
  void RunFor(double us) { RunTo(Now() + us); }

  // The score player's notes since the last Clear, their times from `start`.
  std::vector<Heard> HeardSince(double start) {
    const int ch = w->NP(1)->Channel();
    std::vector<Heard> out;
    for (const auto& e : fw::DefaultRecordingSink().Notes())
      if (e.channel == ch) out.push_back({e.note, e.velocity, double(e.microseconds) - start});
    return out;
  }
  std::vector<Heard> NoteOns(double start) {
    std::vector<Heard> out;
    for (const Heard& h : HeardSince(start))
      if (h.velocity > 0) out.push_back(h);
    return out;
  }
  void Clear() { fw::DefaultRecordingSink().Clear(); }
  // How often every note of the score player was ended at once since the
  // last Clear.
  int AllNotesEnded() {
    const int ch = w->NP(1)->Channel();
    int n = 0;
    for (const auto& e : fw::DefaultRecordingSink().Entries())
      n += e.kind == fw::RecordingNoteSink::Kind::AllNotesOff && e.channel == ch;
    return n;
  }

  // Whether a note control shows the sounding-note mark (and nothing else
  // drawn over its glyph).
  bool Marked(NoteCV* n) {
    if (!n || !n->HasOverlay()) return false;
    QImage want(n->Overlay().size(), QImage::Format_ARGB32_Premultiplied);
    want.fill(Qt::transparent);
    QPainter p(&want);
    p.drawImage(QPoint(0, 0), PicturenOn()->Shown());
    p.end();
    return n->Overlay().convertToFormat(QImage::Format_ARGB32_Premultiplied) == want;
  }

  int fileDialogs = 0;
  testsupport::SystemMouse mouse;
};

// The same window playing through the real synthesiser, rendered offline
// by the test.
class OfflineSynthWindow : public PlaybackWindow {
 protected:
  static constexpr int kRate = 48000;
  void BeforeBuild(MW_MW& window) override {
    PlaybackWindow::BeforeBuild(window);
    fw::FluidSynthSink::Options o;
    o.output = fw::FluidSynthSink::Output::Offline;
    o.audio.sampleRate = kRate;
    synth_ = std::make_unique<fw::FluidSynthSink>(o);
    fw::SetNoteSink(synth_.get());
  }
  void TearDown() override {
    PlaybackWindow::TearDown();
    fw::SetNoteSink(nullptr);
    synth_.reset();
  }
  // The peak of the next ms milliseconds of sound.
  float Peak(int ms) {
    std::vector<float> l(64), r(64);
    float peak = 0;
    for (int at = 0; at < kRate * ms / 1000; at += 64) {
      synth_->Render(l.data(), r.data(), 64);
      for (int i = 0; i < 64; ++i) peak = std::max({peak, std::fabs(l[size_t(i)]), std::fabs(r[size_t(i)])});
    }
    return peak;
  }
  std::unique_ptr<fw::FluidSynthSink> synth_;
};

// The same window with its score library in a temporary program folder:
// ScoreBox with its seven categories, filled by the test with real score
// files.
class LibraryWindow : public PlaybackWindow {
 public:
  void BeforeBuild(MW_MW& window) override {
    PlaybackWindow::BeforeBuild(window);
    library_.Install();
  }
  void TearDown() override {
    PlaybackWindow::TearDown();
    testsupport::ScoreLibraryFolder::Uninstall();
  }

  QString Category(int i) const { return library_.Category(i); }
  QString EntryPath(const QString& title, int category = 0) const {
    return Category(category) + u'/' + title + QStringLiteral(".note");
  }
  // A score file of quarter notes 32 px apart from x 136, each on its
  // staff line (notes::NoteLine: C4 at y 144, 3 px a diatonic step), at a
  // tempo step, its title in the header.
  static QByteArray ScoreText(const QString& title, std::vector<int> notes, int tempo = 7) {
    QString records;
    int left = 136;
    for (int n : notes) {
      const int top = notes::NoteLine(n);
      records += QStringLiteral("%1,%2,0,%3,%3,0,0,0,9,4,C494 ").arg(left).arg(top).arg(n);
      left += 32;
    }
    return (records + QStringLiteral(";%1;;0;0;%2;0;0;;0\r").arg(title).arg(tempo)).toUtf8();
  }
  void WriteEntry(const QString& title, const QByteArray& bytes, int category = 0) {
    QFile f(EntryPath(title, category));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << f.fileName().toStdString();
    f.write(bytes);
  }
  void Entry(const QString& title, std::vector<int> notes, int tempo = 7, int category = 0) {
    WriteEntry(title, ScoreText(title, std::move(notes), tempo), category);
  }
  // The list shows category 0 again, its first row selected.
  void Refill() { w->MBB(0)->Event_Action(); }
  // Opens a score file through the staff's menu, as the user would while
  // something plays.
  void OpenThroughTheStaffMenu(const QString& path) {
    fw::SetFileDialogResponder([path](const fw::FileDialogRequest&) { return path; });
    fw::SetPopupMenuResponder([](const fw::Shared<fw::MenuItem>& base) {
      for (int i = 0; i < base->Count(); ++i)
        if (base->Item(i)->Text.get() == QStringLiteral("7:楽譜を開く")) return base->Item(i);
      return fw::Shared<fw::MenuItem>();
    });
    w->MCV()->RunContextualMenu(10, 10);
    fw::SetPopupMenuResponder(nullptr);
  }
  // The note numbers of the score on the staff, in index order.
  std::vector<int> Staff() {
    std::vector<int> notes;
    for (int i = 1; w->ICV(i); ++i) notes.push_back(w->ICV(i)->noteNo.get());
    return notes;
  }

  testsupport::ScoreLibraryFolder library_;
};

}  // namespace pbtest
