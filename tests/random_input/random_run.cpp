/*
 * Drives the real main window with input drawn from one seeded generator, on a clock the run moves
 * itself, and checks the program between steps. Run() prepares a private folder and environment,
 * starts the program and calls Step() until the event count is reached. Step() lets time pass,
 * sends one action and settles. When the program blocks in a loop of its own, a timer inside
 * Step() keeps sending input through Pump(), so steps nest. Responders answer dialogs from the
 * same generator, so adding, removing or reordering a draw changes what a seed does from there on.
 */
#include "random_run.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MW.h"
#include "app/Menus.h"
#include "fault_report.h"
#include "known_faults.h"
#include "framework/Framework.h"
#include "keyboard/PianoGeometry.h"
#include "notes/NoteCV.h"
#include "staff_check.h"
#include "test_support.h"

// The window system's own entry point for key input (exported by QtGui, as
// the mouse entry of test_support.h is): the key goes to the focus object of
// the window, after the shortcut map has seen it, as a typed key does.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text, bool autorep, ushort count);
QT_END_NAMESPACE

namespace randomrun {

namespace {

// ---- Settings from the environment

bool EnvInt(const char* name, long long& out) {
  const char* v = std::getenv(name);
  if (!v || !*v) return false;
  char* end = nullptr;
  const long long n = std::strtoll(v, &end, 10);
  // The whole text must be a number: in "12x" the parse stops at the x, so the value is refused
  // and out keeps what the caller had in it.
  if (end == v || *end != '\0') {
    std::fprintf(stderr, "random-input: %s=\"%s\" is not a number; ignored\n", name, v);
    return false;
  }
  out = n;
  return true;
}

// ---- What the run types

struct KeyDef {
  int key;
  // A bare pointer that held_ keeps across events, so it has to point at storage that lasts, such
  // as a literal or the static arrays in HeldKeys().
  const char* text;
  Qt::KeyboardModifiers mods;
};

// Keys that a user holds and lets go: the letters, digits and punctuation of
// the main block (the computer-keyboard piano is among them), the space bar,
// Caps Lock and Shift, Delete, and the keypad plus and minus of the score
// library.
const std::vector<KeyDef>& HeldKeys() {
  static const std::vector<KeyDef> keys = [] {
    std::vector<KeyDef> k;
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz";
    // Static because each KeyDef stores only the pointer; every entry is one character and its
    // terminator.
    static char one[26][2];
    for (int i = 0; i < 26; ++i) {
      one[i][0] = letters[i];
      one[i][1] = 0;
      k.push_back({Qt::Key_A + i, one[i], Qt::NoModifier});
    }
    static char digit[10][2];
    for (int i = 0; i < 10; ++i) {
      digit[i][0] = char('0' + i);
      digit[i][1] = 0;
      k.push_back({Qt::Key_0 + i, digit[i], Qt::NoModifier});
    }
    const KeyDef more[] = {
        {Qt::Key_Minus, "-", Qt::NoModifier},        {Qt::Key_Equal, "=", Qt::NoModifier},
        {Qt::Key_BracketLeft, "[", Qt::NoModifier},  {Qt::Key_BracketRight, "]", Qt::NoModifier},
        {Qt::Key_Backslash, "\\", Qt::NoModifier},   {Qt::Key_Semicolon, ";", Qt::NoModifier},
        {Qt::Key_Apostrophe, "'", Qt::NoModifier},   {Qt::Key_Comma, ",", Qt::NoModifier},
        {Qt::Key_Period, ".", Qt::NoModifier},       {Qt::Key_Slash, "/", Qt::NoModifier},
        {Qt::Key_QuoteLeft, "`", Qt::NoModifier},    {Qt::Key_Space, " ", Qt::NoModifier},
        {Qt::Key_CapsLock, "", Qt::NoModifier},      {Qt::Key_Shift, "", Qt::NoModifier},
        {Qt::Key_Backspace, "\b", Qt::NoModifier},   {Qt::Key_Plus, "+", Qt::KeypadModifier},
        {Qt::Key_Minus, "-", Qt::KeypadModifier},
    };
    for (const KeyDef& d : more) k.push_back(d);
    return k;
  }();
  return keys;
}

// Keys pressed and let go at once.
const std::vector<KeyDef>& TappedKeys() {
  static const std::vector<KeyDef> keys = {
      {Qt::Key_Return, "\r", Qt::NoModifier},     {Qt::Key_Enter, "\r", Qt::KeypadModifier},
      {Qt::Key_Backspace, "\b", Qt::NoModifier},  {Qt::Key_Delete, "\x7f", Qt::NoModifier},
      {Qt::Key_Tab, "\t", Qt::NoModifier},        {Qt::Key_Backtab, "", Qt::ShiftModifier},
      {Qt::Key_Escape, "\x1b", Qt::NoModifier},   {Qt::Key_Left, "", Qt::NoModifier},
      {Qt::Key_Right, "", Qt::NoModifier},        {Qt::Key_Up, "", Qt::NoModifier},
      {Qt::Key_Down, "", Qt::NoModifier},         {Qt::Key_Home, "", Qt::NoModifier},
      {Qt::Key_End, "", Qt::NoModifier},          {Qt::Key_PageUp, "", Qt::NoModifier},
      {Qt::Key_PageDown, "", Qt::NoModifier},     {Qt::Key_Space, " ", Qt::NoModifier},
      {Qt::Key_F1, "", Qt::NoModifier},
  };
  return keys;
}

// Texts typed into whatever has the focus: chord symbols and progressions,
// numbers of the tuning fields, titles, and text no field expects.
const std::vector<QString>& Texts() {
  static const std::vector<QString> texts = {
      QStringLiteral("C"),          QStringLiteral("Am7"),         QStringLiteral("G7/B"),
      QStringLiteral("F#m7-5"),     QStringLiteral("Bbmaj7"),      QStringLiteral("Cadd9 Dm7 G7 C"),
      QStringLiteral("C-Am-F-G"),   QStringLiteral("|C|G|Am|F|"),  QStringLiteral("Xyz"),
      QStringLiteral("440"),        QStringLiteral("-12.5"),       QStringLiteral("1200"),
      QStringLiteral("0"),          QStringLiteral("99999999999"), QStringLiteral("−3"),
      QStringLiteral("曲名"),       QStringLiteral("作曲家/解説"), QStringLiteral("ｃｏｄｅ　Ｃ"),
      QStringLiteral("a;b;c"),      QStringLiteral("line\rbreak"), QStringLiteral("  "),
      QStringLiteral("!@#$%^&*()"), QStringLiteral("é ü ß"),       QStringLiteral("あいうえお"),
      QString(120, QLatin1Char('w')),
  };
  return texts;
}

// The Qt key of a typed character (the character's own key for ASCII
// letters, digits and punctuation, none for others).
int KeyOfChar(QChar c) {
  const ushort u = c.unicode();
  // Qt's letter keys carry the upper-case code, so 'c' and 'C' both become Qt::Key_C (0x43).
  if (u >= 'a' && u <= 'z') return Qt::Key_A + (u - 'a');
  if (u >= 'A' && u <= 'Z') return Qt::Key_A + (u - 'A');
  // For the rest of printable ASCII the Qt key equals the character code: '7' is 0x37, which is
  // Qt::Key_7.
  if (u >= 0x20 && u < 0x7f) return int(u);
  if (u == '\r') return Qt::Key_Return;
  return Qt::Key_unknown;
}

std::string Str(const QString& s) { return s.toStdString(); }

// The name of the control a widget belongs to (its own object name or its
// nearest named parent's).
std::string ControlName(const QWidget* w) {
  for (; w; w = w->parentWidget())
    if (!w->objectName().isEmpty()) return Str(w->objectName());
  return "nothing";
}

// The offscreen platform says on every popup and modal window that it
// cannot raise windows or grab the keyboard; the run leaves those lines out.
QtMessageHandler g_previousHandler = nullptr;
void QuietPlatformMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (g_previousHandler) g_previousHandler(type, context, message);
  else std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// A menu command by its name, with the index of an item array's member.
std::string CommandName(const fw::MenuItem& item) {
  return Str(item.Name.get()) + (item.IsArrayMember() ? "(" + std::to_string(item.Index.get()) + ")" : "");
}

std::string PointText(QPoint p) { return "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")"; }

std::string ModsText(Qt::KeyboardModifiers m) {
  std::string s;
  if (m & Qt::ControlModifier) s += "Ctrl+";
  if (m & Qt::ShiftModifier) s += "Shift+";
  if (m & Qt::AltModifier) s += "Alt+";
  if (m & Qt::MetaModifier) s += "Meta+";
  if (m & Qt::KeypadModifier) s += "Keypad+";
  return s;
}

std::string KeyName(int key) {
  const QString n = QKeySequence(key).toString();
  return n.isEmpty() ? "key " + std::to_string(key) : Str(n);
}

// ---- The driver

// The property of a modal window that holds how many more events it gets.
constexpr const char* kEventsLeft = "randomRunEventsLeft";

// One object serves one run, as nothing resets the counters or the generator. With checks off it
// keeps every log line in lines and records no faults, which is the mode EventLines() uses.
class Driver {
 public:
  Driver(const Settings& s, bool checks) : s_(s), checks_(checks), rng_(s.seed), tail_(size_t(std::max(1, s.tail))) {}

  Summary Run();
  std::vector<std::string> lines;  // every event line, when kept

 private:
  // A target of the pointer: a point of a widget in its own coordinates.
  struct Target {
    // The program may delete the widget between two events of a gesture. The pointer then turns
    // null and Mouse() drops the events that would still go to it.
    QPointer<QWidget> widget;
    QPoint pos;
    std::string name;
  };
  // A timer of the window, fired by the run when its period has passed.
  struct TimerTrack {
    QPointer<fw::Timer> timer;
    std::string name;
    // True while due holds for the timer's present mode and period. It is cleared when the timer
    // stops, so a restarted timer waits a full period again.
    bool armed = false;
    // Set while Fire() runs. The handler may block and bring the run back into FireDueTimers(),
    // which must not enter the same timer twice.
    bool firing = false;
    int32_t mode = 0;
    int32_t period = 0;
    // In microseconds of the run's clock, whereas period is in milliseconds.
    int64_t due = 0;
  };
  // One event being sent. The program waits inside it when a loop of its
  // own blocks for more events (a modal window, a pause on the clock).
  struct Frame {
    // A modal window that was already open when the event began is not news to Pump(); a different
    // one was opened during the event.
    QPointer<QWidget> modalAtStart;
    // Set when the event loop is about to sleep during this event, and cleared by Resumed() as
    // soon as the run sends input again.
    bool waiting = false;
  };

  // ---- Randomness
  uint64_t Next() { return rng_(); }
  // For n of 1 or less the result is 0 and nothing is drawn, so a choice with one outcome does not
  // move the generator on.
  int Below(int n) { return n <= 1 ? 0 : int(Next() % uint64_t(n)); }
  // Both ends are included: Between(2, 14) has 13 outcomes, from 2 + 0 to 2 + 12.
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
  bool Chance(int percent) { return Below(100) < percent; }
  // The list must not be empty: Below(0) is 0, and v[0] would read past the end. Callers test for
  // that first or pass a fixed list.
  template <class T>
  const T& Pick(const std::vector<T>& v) { return v[size_t(Below(int(v.size())))]; }

  // ---- Log
  void Log(const std::string& line);
  std::string Stamp() const;

  // ---- Program life
  void Prepare();
  void RestoreEnvironment();
  void StartProgram();
  void StopProgram();
  void InstallResponders();
  void RemoveResponders();

  // ---- Time
  void Advance(int64_t us);
  void AdvanceBeforeEvent();
  void FireDueTimers();
  // Milliseconds of the run's clock. Qt tells a double click by the timestamps of the presses, so
  // the outcome follows the seed and not the speed of the machine.
  int Timestamp() const { return int(clock_.NowMicroseconds() / 1000); }
  void Settle();
  // The run sends input again: the loop the program waited in has ended.
  void Resumed() {
    if (!frames_.empty()) frames_.back()->waiting = false;
  }

  // ---- Input
  void Mouse(QWidget* w, QPoint pos, QEvent::Type type, Qt::MouseButton b, Qt::KeyboardModifiers mods);
  void ModifierKeys(Qt::KeyboardModifiers mods, QEvent::Type type);
  void Click(const Target& t, Qt::MouseButton b, Qt::KeyboardModifiers mods);
  void DoubleClick(const Target& t, Qt::KeyboardModifiers mods);
  void Drag(const Target& from, QWidget* within, bool outside, Qt::KeyboardModifiers mods);
  void Key(QEvent::Type type, int key, Qt::KeyboardModifiers mods, const QString& text);
  void Tap(int key, Qt::KeyboardModifiers mods, const QString& text);
  QWindow* KeyWindow() const;

  // ---- Targets
  std::vector<fw::RectControl*> ShownControls(fw::Window& win) const;
  Target InControl(fw::RectControl& c);
  Target InWidget(QWidget* w, const std::string& name);
  Target BodyPoint(fw::Window& win, bool outside);
  Target NoteTarget();
  Target ControlTarget(fw::Window& win);

  // ---- Events
  void Step();
  void Pump(Frame& f);
  void MainStep();
  void PopupStep(QWidget* popup);
  void ModalStep(QWidget* modal);
  void CloseModal(QWidget* modal, bool quietly);
  void MenuStep();
  void MenuBarClick();
  void HeldKeyStep();
  void ReleaseHeldKeys();

  // ---- Checks
  void CheckAfterStep(bool topLevel);
  void Checkpoint();
  void FinalChecks();
  bool RunsPostedWork();
  void Fault(const std::string& what);

  // ---- Responders
  int AnswerMessage(const fw::MessageDialog& d);
  QString AnswerFile(const fw::FileDialogRequest& r);
  bool AnswerPrint(fw::PrintRequest& r);
  fw::Shared<fw::MenuItem> AnswerPopup(const fw::Shared<fw::MenuItem>& base);

  const Settings s_;
  const bool checks_;
  std::mt19937_64 rng_;
  mutable fw::ManualClock clock_;
  int64_t clockStart_ = 0;
  EventTail tail_;
  std::unique_ptr<FaultReporter> reporter_;
  QTemporaryDir work_;
  QStringList openable_;  // files the open dialog may answer
  QStringList saved_;     // files the program saved
  // The values Prepare() replaces. An empty optional marks a variable that was not set, which has
  // to be unset again and not set to an empty text.
  std::vector<std::pair<std::string, std::optional<std::string>>> environment_;
  int saveNo_ = 0;
  int printNo_ = 0;

  std::unique_ptr<App> app_;
  std::unique_ptr<MW_MW> w_;
  std::vector<TimerTrack> timers_;
  std::vector<fw::Shared<fw::MenuItem>> commands_;
  std::vector<std::pair<fw::Shared<fw::MenuItem>, QKeyCombination>> shortcuts_;
  // Indices into commands_. The deck outlives a restart of the program, so the dealing goes on
  // where it stopped although commands_ is rebuilt.
  std::vector<size_t> deck_;  // the menu commands still to deal
  std::set<QString> chosen_;  // the menu commands chosen, by name and index
  // Never more than six, since HeldKeyStep() lets one go when six are down.
  std::vector<KeyDef> held_;
  // Each mouse event has to carry the full set of pressed buttons, so the set is kept from one
  // event to the next.
  Qt::MouseButtons buttons_;

  Summary sum_;
  // 0 between steps, 1 in a step sent by Run(), and more in steps sent from a loop inside the
  // program.
  int depth_ = 0;
  bool stop_ = false;
  int guardSeen_ = 0;
  // The controls found off the staff by the last check. The addresses are compared and never
  // followed, as the controls may be gone.
  std::set<const void*> offStaff_;
  std::string event_;  // the lines of the event being sent (nested ones included)
  std::vector<Frame*> frames_;  // the events being sent, innermost last
  QElapsedTimer real_;
};

// ---- Log

std::string Driver::Stamp() const {
  char t[48];
  // Event 7, sent 1250000 microseconds after the start, gives "#7 t=1.250s".
  std::snprintf(t, sizeof t, "#%d t=%.3fs", sum_.events, double(clock_.NowMicroseconds() - clockStart_) / 1e6);
  return t;
}

void Driver::Log(const std::string& line) {
  // A line that begins with two spaces is a detail of the event above it and gets an indent in
  // place of the stamp.
  const std::string full = (line.rfind("  ", 0) == 0 ? std::string(12, ' ') + line : Stamp() + " " + line);
  // Actions are logged before they are sent, so a crash inside one still finds its line in the
  // tail. The same text goes to event_, where MatchKnownFault() looks for the command behind a
  // fault.
  tail_.Add(full);
  event_ += full + "\n";
  if (!checks_) lines.push_back(full);
  if (s_.verbose) std::fprintf(stderr, "%s\n", full.c_str());
}

// ---- Program life

void Driver::Prepare() {
  // A score library beside the program with files of every sort, and files
  // the open dialog may answer with.
  const QString root = work_.path();
  QDir().mkpath(root + "/app/ScoreBox");
  QDir().mkpath(root + "/saves");
  // A folder with the ending of a score file: the dialogs can answer with a path that exists but
  // cannot be read or written as a file.
  QDir().mkpath(root + "/files/folder.note");
  const QString example = QStringLiteral(
      "136,144,0,60,60,0,0,0,9,4,C494 168,136,0,0,0,0,0,0,0,4,0004 ;曲名;作曲家/解説;0;0;7;0;0;;0\r");
  // The garbage bytes need their length spelled out because the first one is NUL, which would end
  // the text at once. fields.note has letters and large or negative numbers among its values, and
  // short.note stops before the first semicolon.
  const std::pair<QString, QByteArray> files[] = {
      {"example.note", example.toUtf8()},
      {"empty.note", QByteArray()},
      {"garbage.note", QByteArray("\x00\xff\xfe;;;;;;;;;;;;,,,,\r\r\n", 20)},
      {"fields.note", QByteArray("9999999,-5,1,300,-1,7,9,4,Z,Q,?? x,y ;;;-3;999;99;-1;42;C D;12")},
      {"short.note", QByteArray("120,144,0,60,60,0,0,0,9,4,C494 ")},
      {"scale.note", QByteArray("120,144,0,60,60,0,0,0,9,4,C494 152,141,0,62,62,0,0,0,9,4,D494 "
                                "184,138,0,64,64,0,0,0,9,4,E494 216,135,0,65,65,0,0,0,9,4,F494 "
                                ";ドレミ;練習;3;2;15;9;8;C G Am F;5\r")},
  };
  for (const auto& [name, bytes] : files) {
    QFile f(root + "/files/" + name);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    openable_ << f.fileName();
  }
  // missing.note is never created, so the open dialog can also name a file that does not exist.
  openable_ << root + "/files/folder.note" << root + "/files/missing.note";
  for (int c = 0; c < 7; ++c) {
    const QString dir = root + QStringLiteral("/app/ScoreBox/Score0%1").arg(c);
    QDir().mkpath(dir);
    for (const auto& [name, bytes] : files) {
      // The garbage file goes to the even categories alone, so the run meets library folders with
      // it and without it.
      if (c % 2 == 1 && name == "garbage.note") continue;
      QFile::copy(root + "/files/" + name, dir + "/" + QStringLiteral("%1 %2").arg(c).arg(name));
    }
  }
  // Run() calls Prepare() before StartProgram(), so this folder and the variables set below are in
  // force when the program is constructed.
  fw::SetApplicationFolder(root + "/app");
  // A home of the run's own: the preferences, the Desktop and the Trash of
  // one run are never another's.
  for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
    const char* was = std::getenv(var);
    environment_.push_back({var, was ? std::optional<std::string>(was) : std::nullopt});
  }
  QDir().mkpath(root + "/home/Desktop");
  setenv("HOME", (root + "/home").toUtf8().constData(), 1);
  setenv("XDG_CONFIG_HOME", (root + "/home/.config").toUtf8().constData(), 1);
  setenv("XDG_DATA_HOME", (root + "/home/.local/share").toUtf8().constData(), 1);
  setenv("XDG_CACHE_HOME", (root + "/home/.cache").toUtf8().constData(), 1);
}

void Driver::RestoreEnvironment() {
  for (const auto& [var, value] : environment_) {
    if (value) setenv(var.c_str(), value->c_str(), 1);
    else unsetenv(var.c_str());
  }
  environment_.clear();
  fw::SetApplicationFolder(QString());
}

// Serves the first start and every restart. Keys and buttons still down belong to the previous
// program and are forgotten first. The timer, command and shortcut lists are rebuilt at the end,
// since they refer to the window and menu bar of this start.
void Driver::StartProgram() {
  fw::Keyboard::ReleaseAll();
  held_.clear();
  buttons_ = Qt::NoButton;
  app_ = std::make_unique<App>();
  app_->Constructor();
  app_->MenuBar = MenuBarInstance();
  w_ = std::make_unique<MW_MW>();
  app_->SetMainWindow(w_.get());
  w_->Build();
  fw::Dispatch(QStringLiteral("App.Open"), [&] { app_->Event_Open(); });
  if (!w_->isVisible()) w_->show();
  QApplication::processEvents();
  // The program's own random draws follow the run's seed.
  if (w_->Rn) w_->Rn->SetSeed(int64_t(Next() >> 1));
  // The shift leaves the top bit zero, so the seed is never negative as an int64_t, here and for
  // the draw above.
  fw::SeedRnd(int64_t(Next() >> 1));

  // Covers the timers the main window has at this moment; FireDueTimers() knows no others.
  timers_.clear();
  for (int i = 0; i < w_->ControlCount(); ++i)
    if (auto* t = dynamic_cast<fw::Timer*>(w_->ControlAt(i))) timers_.push_back({t, Str(t->DisplayName())});

  commands_.clear();
  shortcuts_.clear();
  // Only leaves count as commands: submenus and separators are passed over. Of a shortcut with
  // several strokes just the first is kept.
  MenuBarInstance()->ForEachDescendant([&](const fw::Shared<fw::MenuItem>& m) {
    if (m->Count() > 0 || m->IsSeparator()) return;
    commands_.push_back(m);
    const QKeySequence seq = m->Shortcut();
    if (!seq.isEmpty()) shortcuts_.push_back({m, seq[0]});
  });
  sum_.menuCommandsInBar = int(commands_.size());
}

void Driver::StopProgram() {
  // The window goes before the App that was given a pointer to it.
  w_.reset();
  app_.reset();
  QApplication::processEvents();
  // processEvents() does not carry out deleteLater() requests when it is called outside a running
  // event loop, so they are sent by hand, here and in Settle().
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  fw::Keyboard::ReleaseAll();
}

// The lambdas capture this, so RemoveResponders() must run before the driver is destroyed.
void Driver::InstallResponders() {
  fw::SetMessageDialogResponder([this](const fw::MessageDialog& d) { return AnswerMessage(d); });
  fw::SetFileDialogResponder([this](const fw::FileDialogRequest& r) { return AnswerFile(r); });
  fw::SetPrintResponder([this](fw::PrintRequest& r) { return AnswerPrint(r); });
  fw::SetPopupMenuResponder([this](const fw::Shared<fw::MenuItem>& base) { return AnswerPopup(base); });
}

void Driver::RemoveResponders() {
  fw::SetMessageDialogResponder(nullptr);
  fw::SetFileDialogResponder(nullptr);
  fw::SetPrintResponder(nullptr);
  fw::SetPopupMenuResponder(nullptr);
}

// ---- Responders

int Driver::AnswerMessage(const fw::MessageDialog& d) {
  ++sum_.messageDialogs;
  const int r = Below(100);
  // Of 100 rolls 40 give button 0, 25 give 1, 30 give 2 and 5 give -1; a roll of 70, for example,
  // gives 2.
  const int answer = r < 40 ? 0 : r < 65 ? 1 : r < 95 ? 2 : -1;
  Log("  message dialog \"" + Str(d.Message.left(40)) + "\" -> button " + std::to_string(answer));
  return answer;
}

QString Driver::AnswerFile(const fw::FileDialogRequest& r) {
  ++sum_.fileDialogs;
  QString path;
  const int roll = Below(100);
  if (r.kind == fw::FileDialogRequest::Open) {
    // A quarter of the answers are an empty path, 30 in 100 a file answered to an earlier save,
    // the rest a prepared file. Until something has been saved, the middle share goes to the
    // prepared files too.
    if (roll < 25) path = QString();
    else if (roll < 55 && !saved_.isEmpty()) path = saved_[Below(int(saved_.size()))];
    else path = openable_[Below(int(openable_.size()))];
  } else if (r.kind == fw::FileDialogRequest::Save) {
    // The tests are cumulative: 20 in 100 empty, 15 an earlier save, 5 a path in a folder that
    // does not exist, 5 the folder named like a score, 10 the library and 45 the saves folder.
    // While saved_ is empty, rolls 20 to 34 fall through to the path without a folder.
    if (roll < 20) path = QString();
    else if (roll < 35 && !saved_.isEmpty()) path = saved_[Below(int(saved_.size()))];
    else if (roll < 40) path = work_.path() + "/no such folder/score.note";
    else if (roll < 45) path = work_.path() + "/files/folder.note";
    else if (roll < 55) {
      // Into a category of the score library, where the list shows it.
      path = work_.path() + QStringLiteral("/app/ScoreBox/Score0%1/saved %2.note").arg(Below(7)).arg(saveNo_++ % 4);
      // Remembered when it is answered, before the program has written anything, so an entry in
      // saved_ need not exist as a file.
      if (!saved_.contains(path)) saved_ << path;
    } else {
      // A handful of names, so the run writes over its own files too.
      path = work_.path() + QStringLiteral("/saves/score%1.note").arg(saveNo_++ % 8);
      if (!saved_.contains(path)) saved_ << path;
    }
  } else {
    path = roll < 30 ? QString() : work_.path() + "/app";
  }
  // Indexed by r.kind, so the enumerators must keep the order open, save, folder.
  static const char* kinds[] = {"open", "save", "folder"};
  // The run's own folder differs from run to run: the log names it "<run>".
  QString shown = path;
  shown.replace(work_.path(), QStringLiteral("<run>"));
  Log(std::string("  ") + kinds[r.kind] + " dialog -> \"" + Str(shown) + "\"");
  return path;
}

bool Driver::AnswerPrint(fw::PrintRequest& r) {
  ++sum_.printDialogs;
  const bool ok = Chance(r.kind == fw::PrintRequest::PageSetup ? 70 : 55);
  if (ok && r.kind == fw::PrintRequest::PageSetup)
    r.layout.setOrientation(Chance(50) ? QPageLayout::Landscape : QPageLayout::Portrait);
  // Three names are used in turn, so the fourth print job writes over the first.
  if (ok && r.kind == fw::PrintRequest::Print)
    r.outputFile = work_.path() + QStringLiteral("/print%1.pdf").arg(printNo_++ % 3);
  Log(std::string("  ") + (r.kind == fw::PrintRequest::PageSetup ? "page setup" : "print") + " dialog -> " +
      (ok ? "confirmed" : "cancelled"));
  return ok;
}

fw::Shared<fw::MenuItem> Driver::AnswerPopup(const fw::Shared<fw::MenuItem>& base) {
  ++sum_.popupMenus;
  // leaves holds what a user could choose at this moment; any also holds the hidden and disabled
  // entries.
  std::vector<fw::Shared<fw::MenuItem>> leaves, any;
  base->ForEachDescendant([&](const fw::Shared<fw::MenuItem>& m) {
    if (m->Count() > 0 || m->IsSeparator()) return;
    any.push_back(m);
    if (m->Visible.get() && m->Enabled.get()) leaves.push_back(m);
  });
  fw::Shared<fw::MenuItem> hit;
  const int roll = Below(100);
  // 70 in 100 pick an entry on offer, 5 any entry, 25 none. When nothing is on offer, the first 70
  // fall through to the second test, so that 75 in 100 pick an entry that is hidden or disabled.
  if (roll < 70 && !leaves.empty()) hit = Pick(leaves);
  else if (roll < 75 && !any.empty()) hit = Pick(any);  // one the menu would not offer
  Log("  menu of " + std::to_string(any.size()) + " entries -> " + (hit ? "\"" + Str(hit->Text.get()) + "\"" : "none"));
  return hit;
}

// ---- Time

void Driver::Advance(int64_t us) {
  // The driver moves its clock nowhere else, so each step of time is followed by a look at the
  // timers.
  clock_.Advance(us);
  FireDueTimers();
}

void Driver::AdvanceBeforeEvent() {
  const int r = Below(1000);
  int64_t us;
  // 70% of the pauses last 1 to 40 ms, 20% 40 to 600 ms, 8% 0.6 to 3 s and 2% 3 to 10 s, so slow
  // timers get their turn as well as bursts of input.
  if (r < 700) us = Between(1, 40) * 1000;
  else if (r < 900) us = Between(40, 600) * 1000;
  else if (r < 980) us = Between(600, 3000) * 1000;
  else us = Between(3, 10) * 1000000;
  Advance(us);
}

void Driver::FireDueTimers() {
  const int64_t now = clock_.NowMicroseconds();
  // Fire() may run nested steps while this loop is under way. That leaves timers_ intact, because
  // the program is restarted, and the list rebuilt, only at depth 0.
  for (TimerTrack& t : timers_) {
    fw::Timer* timer = t.timer.data();
    if (!timer || timer->IsClosed() || t.firing) continue;
    if (!timer->IsRunning()) {
      t.armed = false;
      continue;
    }
    const int32_t mode = timer->Mode, period = std::max(1, timer->Period.get());
    // A timer that has just started, or whose mode or period has changed, waits a full period from
    // now and does not fire in this pass.
    if (!t.armed || mode != t.mode || period != t.period) {
      t.armed = true;
      t.mode = mode;
      t.period = period;
      t.due = now + int64_t(period) * 1000;
      continue;
    }
    if (now < t.due) continue;
    // Counted from now, not from the old due time, so missed periods are dropped. A jump of 1 s
    // fires a timer of 100 ms once, and it is due again 100 ms later.
    t.due = now + int64_t(period) * 1000;
    ++sum_.timerFires;
    if (t.name != "Ti0") Log("  timer " + t.name);
    t.firing = true;
    // Null after Fire() if the timer was deleted. It then matches the tracks whose timers are
    // gone, and those are skipped at the top of the loop anyway.
    QPointer<fw::Timer> keep(timer);
    timer->Fire();
    // The timer may have gone with its window.
    for (TimerTrack& u : timers_)
      if (u.timer == keep) u.firing = false;
    if (!w_ || w_->IsClosed()) return;
  }
}

void Driver::Settle() {
  Resumed();
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- Input

void Driver::Mouse(QWidget* w, QPoint pos, QEvent::Type type, Qt::MouseButton b, Qt::KeyboardModifiers mods) {
  // A target that vanished in mid-gesture arrives here as null, and the event is dropped.
  if (!w) return;
  Resumed();
  QWidget* top = w->window();
  QWindow* win = top ? top->windowHandle() : nullptr;
  if (!win) return;
  // The set changes before the event is sent, because Qt reports the state after the change: a
  // press includes its own button, a release no longer does.
  if (type == QEvent::MouseButtonPress) buttons_ |= b;
  if (type == QEvent::MouseButtonRelease) buttons_ &= ~Qt::MouseButtons(b);
  const QPointF local(w->mapTo(top, pos));
  const QPointF global = win->mapToGlobal(local);
  qt_handleMouseEvent(win, local, global, buttons_, type == QEvent::MouseMove ? Qt::NoButton : b, type, mods,
                      Timestamp());
}

// The modifier keys of a gesture, pressed before it and let go after it, so
// that the keyboard state agrees with the modifiers of the mouse events.
void Driver::ModifierKeys(Qt::KeyboardModifiers mods, QEvent::Type type) {
  const std::pair<Qt::KeyboardModifier, int> keys[] = {{Qt::ControlModifier, Qt::Key_Control},
                                                       {Qt::ShiftModifier, Qt::Key_Shift},
                                                       {Qt::AltModifier, Qt::Key_Alt},
                                                       {Qt::MetaModifier, Qt::Key_Meta}};
  // For Control with Shift, Control goes down first and then Shift, both events carrying the full
  // set; the releases carry no modifiers.
  for (const auto& [m, k] : keys)
    if (mods & m) Key(type, k, type == QEvent::KeyPress ? mods : Qt::KeyboardModifiers(), QString());
}

void Driver::Click(const Target& t, Qt::MouseButton b, Qt::KeyboardModifiers mods) {
  if (!t.widget) return;
  ModifierKeys(mods, QEvent::KeyPress);
  Mouse(t.widget, t.pos, QEvent::MouseMove, Qt::NoButton, mods);
  Mouse(t.widget, t.pos, QEvent::MouseButtonPress, b, mods);
  // Time passes with the button down, so a timer may fire in the middle of the click and even
  // remove the target before the release.
  Advance(Between(15, 180) * 1000);
  Mouse(t.widget, t.pos, QEvent::MouseButtonRelease, b, mods);
  ModifierKeys(mods, QEvent::KeyRelease);
}

void Driver::DoubleClick(const Target& t, Qt::KeyboardModifiers mods) {
  if (!t.widget) return;
  ModifierKeys(mods, QEvent::KeyPress);
  Mouse(t.widget, t.pos, QEvent::MouseMove, Qt::NoButton, mods);
  for (int i = 0; i < 2; ++i) {
    Mouse(t.widget, t.pos, QEvent::MouseButtonPress, Qt::LeftButton, mods);
    // From press to press 30 to 350 ms go by: 10 to 90 with the button down and 20 to 260 between
    // the clicks. Qt compares that time with its double-click interval.
    Advance(Between(10, 90) * 1000);
    Mouse(t.widget, t.pos, QEvent::MouseButtonRelease, Qt::LeftButton, mods);
    if (i == 0) Advance(Between(20, 260) * 1000);
  }
  ModifierKeys(mods, QEvent::KeyRelease);
}

// A press, a few moves (near the start, anywhere in the widget's window, or
// beyond its edges) and the release where the last move ended.
void Driver::Drag(const Target& from, QWidget* within, bool outside, Qt::KeyboardModifiers mods) {
  if (!from.widget || !within) return;
  ModifierKeys(mods, QEvent::KeyPress);
  QWidget* top = from.widget->window();
  // From here on positions are in the window's coordinates, so the path can leave the widget it
  // began in. Qt keeps sending the moves to the widget that took the press.
  QPoint at = from.widget->mapTo(top, from.pos);
  Mouse(top, at, QEvent::MouseMove, Qt::NoButton, mods);
  Mouse(top, at, QEvent::MouseButtonPress, Qt::LeftButton, mods);
  const int moves = Between(1, 8);
  const QRect area = QRect(within->mapTo(top, QPoint(0, 0)), within->size());
  const int margin = outside ? 80 : 0;
  // If the widget goes away the moves stop, but the release below is still sent through the
  // window, so the button does not stay down.
  for (int i = 0; i < moves && from.widget; ++i) {
    Advance(Between(8, 70) * 1000);
    // Six moves in ten are short steps from the last place, the others a jump into the area
    // widened by the margin. For an area 100 wide at x 20 and a margin of 80, the jump lands
    // between -60 and 199.
    if (Chance(60)) at += QPoint(Between(-60, 60), Between(-40, 40));
    else at = QPoint(area.left() - margin + Below(area.width() + 2 * margin), area.top() - margin + Below(area.height() + 2 * margin));
    // Short steps could wander off, so an inside drag is clamped. right() and bottom() are the
    // last pixels inside the rectangle, not the first ones beyond it.
    if (!outside) at = QPoint(std::clamp(at.x(), area.left(), area.right()), std::clamp(at.y(), area.top(), area.bottom()));
    Mouse(top, at, QEvent::MouseMove, Qt::LeftButton, mods);
  }
  Advance(Between(8, 70) * 1000);
  Mouse(top, at, QEvent::MouseButtonRelease, Qt::LeftButton, mods);
  ModifierKeys(mods, QEvent::KeyRelease);
  Log("  released at " + PointText(at));
}

QWindow* Driver::KeyWindow() const {
  // An open popup takes the keys ahead of a modal window, and that one ahead of the window with
  // the focus. The main window is the last resort; if there is none, Key() sends nothing.
  if (QWidget* p = QApplication::activePopupWidget()) return p->windowHandle();
  if (QWidget* m = QApplication::activeModalWidget()) return m->windowHandle();
  if (QWindow* f = QGuiApplication::focusWindow()) return f;
  return w_ ? w_->windowHandle() : nullptr;
}

void Driver::Key(QEvent::Type type, int key, Qt::KeyboardModifiers mods, const QString& text) {
  Resumed();
  // The window is looked up anew for each event, so when a press opens or closes a window, the
  // release goes to whichever window has the keys by then.
  if (QWindow* win = KeyWindow()) qt_handleKeyEvent(win, type, key, mods, text, false, 1);
}

void Driver::Tap(int key, Qt::KeyboardModifiers mods, const QString& text) {
  Key(QEvent::KeyPress, key, mods, text);
  Advance(Between(5, 120) * 1000);
  Key(QEvent::KeyRelease, key, mods, text);
}

// ---- Targets

std::vector<fw::RectControl*> Driver::ShownControls(fw::Window& win) const {
  std::vector<fw::RectControl*> out;
  for (int i = 0; i < win.ControlCount(); ++i) {
    auto* c = dynamic_cast<fw::RectControl*>(win.ControlAt(i));
    if (!c || c->IsClosed() || !c->Widget() || !c->IsShown() || !c->Widget()->isVisible()) continue;
    // A control that is scrolled or clipped out of sight has no pixel a pointer could reach.
    if (c->VisibleRect().isEmpty()) continue;
    out.push_back(c);
  }
  return out;
}

Driver::Target Driver::InControl(fw::RectControl& c) {
  // The point is taken from the visible part, in the widget's coordinates. Draws are x first, then
  // y, as the braces evaluate left to right.
  const QRect r = c.VisibleRect();
  return {c.Widget(), QPoint(r.x() + Below(r.width()), r.y() + Below(r.height())), Str(c.DisplayName())};
}

Driver::Target Driver::InWidget(QWidget* w, const std::string& name) {
  // A Target without a widget means there is nothing to aim at; callers test for it, and Click(),
  // DoubleClick() and Drag() ignore it.
  if (!w || w->width() <= 0 || w->height() <= 0) return {};
  return {w, QPoint(Below(w->width()), Below(w->height())), name};
}

Driver::Target Driver::BodyPoint(fw::Window& win, bool outside) {
  QWidget* body = win.Body();
  if (!outside) return InWidget(body, "body");
  return {body, QPoint(Between(-40, body->width() + 40), Between(-30, body->height() + 30)), "near the body"};
}

Driver::Target Driver::NoteTarget() {
  int count = 0;
  while (w_->ICV(count + 1)) ++count;
  if (count == 0) return {};
  // The notes are numbered from 1 and the count above stops at the first number without a control,
  // so with 3 notes the draw gives 1, 2 or 3.
  fw::Ref<NoteCV> n = w_->ICV(1 + Below(count));
  if (!n || n->VisibleRect().isEmpty()) return {};
  return InControl(*n);
}

// A shown control, the ones that act on a click three times as likely as
// labels and group boxes.
Driver::Target Driver::ControlTarget(fw::Window& win) {
  const std::vector<fw::RectControl*> shown = ShownControls(win);
  if (shown.empty()) return BodyPoint(win, false);
  std::vector<int> weight;
  int total = 0;
  for (fw::RectControl* c : shown) {
    const bool quiet = dynamic_cast<fw::Label*>(c) || dynamic_cast<fw::GroupBox*>(c);
    weight.push_back(quiet ? 1 : 3);
    total += weight.back();
  }
  // The roll walks along the weights. With weights 3, 1 and 3 and a roll of 4, the first takes 3
  // off, the second 1, and the remaining 0 picks the third control.
  int roll = Below(total);
  for (size_t i = 0; i < shown.size(); ++i) {
    if (roll < weight[i]) return InControl(*shown[i]);
    roll -= weight[i];
  }
  return InControl(*shown.back());
}

// ---- Events

void Driver::Step() {
  if (stop_ || !w_) return;
  ++depth_;
  ++sum_.events;
  if (depth_ > 1) ++sum_.nestedEvents;
  // Cleared for a top-level event only. Lines of nested steps join those of the event they happen
  // in, so the check afterwards still sees the command that began it all.
  if (depth_ == 1) event_.clear();
  if (reporter_) reporter_->Progress();
  Frame f;
  f.modalAtStart = QApplication::activeModalWidget();
  frames_.push_back(&f);
  // Where the program waits in a loop of its own while handling the event
  // (a modal window, a pause on the clock), the pump goes on with time and
  // input from inside that loop. The run itself never waits for events, so
  // a loop that is about to block is the program's.
  QTimer pump;
  pump.setTimerType(Qt::PreciseTimer);
  pump.setInterval(2);
  // The lambda holds f by reference, which works because pump is declared after f and so is
  // destroyed before it.
  QObject::connect(&pump, &QTimer::timeout, [this, &f] { Pump(f); });
  pump.start();

  // Comes after the frame and the pump are set up, because a timer fired here may itself open a
  // modal window and block.
  AdvanceBeforeEvent();
  // Without a window manager nothing activates the main window again when
  // a window in front of it closes: the run does what a desktop does.
  if (w_ && !w_->IsClosed() && !QApplication::activeModalWidget() && !QApplication::activePopupWidget()) {
    QWindow* focus = QGuiApplication::focusWindow();
    if (!focus || !focus->isVisible()) w_->activateWindow();
  }
  // Asked again at this point, since a timer fired above may have closed the main window.
  if (w_ && !w_->IsClosed()) {
    if (QWidget* popup = QApplication::activePopupWidget()) PopupStep(popup);
    else if (QWidget* modal = QApplication::activeModalWidget()) ModalStep(modal);
    else MainStep();
  }
  // Posted work run here can open a modal window too, so the pump is stopped only afterwards.
  Settle();
  pump.stop();
  frames_.pop_back();
  if (reporter_) reporter_->Progress();
  // Lowered before the check, so that depth_ is 0 there exactly when the step was sent from
  // outside any other.
  --depth_;
  CheckAfterStep(depth_ == 0);
}

void Driver::Pump(Frame& f) {
  if (!w_) return;
  QWidget* modal = QApplication::activeModalWidget();
  const bool newModal = modal && modal != f.modalAtStart;
  // Neither a new modal window nor a sleeping loop: the program is merely passing through its
  // event loop, and the step under way needs no help.
  if (!newModal && !f.waiting) return;
  // Steps nest three deep at most. At that depth a new modal window is closed and not worked in,
  // which bounds the stack.
  constexpr int kDeepest = 3;
  if (newModal) {
    // The events left for a modal window live on the window itself, so a
    // new window never inherits an old one's.
    if (!modal->property(kEventsLeft).isValid()) {
      modal->setProperty(kEventsLeft, Between(2, 14));
      ++sum_.modalWindows;
      auto* fwin = dynamic_cast<fw::Window*>(modal);
      Log("  a modal window opened: " + Str(fwin ? fwin->HandlerPrefix() : QString::fromLatin1(modal->metaObject()->className())));
    }
    // Once the run has to end, the window is closed without further steps; otherwise its loop
    // would keep the outer step from ever returning.
    if (stop_ || sum_.events >= s_.events || depth_ >= kDeepest) CloseModal(modal, true);
    else Step();
    return;
  }
  // The program waits on the clock: time goes on, and now and then the
  // user does something meanwhile.
  Advance(50000);
  // The clock has moved on above even if no more events are allowed, since the program's pause
  // would never end otherwise. A pause of 1 s takes 20 ticks of the pump, at 50 ms each.
  if (!stop_ && sum_.events < s_.events && depth_ < kDeepest && Chance(5)) Step();
}

void Driver::MainStep() {
  fw::Window& win = *w_;
  if (w_->isMinimized()) {
    Log("restore the minimised window");
    w_->showNormal();
    return;
  }
  Qt::KeyboardModifiers mods;
  // 6 in 100 actions get Shift, 3 Alt, 2 Meta and the rest no modifier. The draw is made even for
  // branches that ignore it. Control comes in through the contextual clicks and the shortcuts.
  const int m = Below(100);
  if (m < 6) mods = Qt::ShiftModifier;
  else if (m < 9) mods = Qt::AltModifier;
  else if (m < 11) mods = Qt::MetaModifier;

  // One roll out of 1000 chooses the action, and the limits below are cumulative: staff clicks
  // take 190, notes the next 80, and quitting the last 2. Moving a limit changes what existing
  // seeds do.
  const int r = Below(1000);
  if (r < 190) {  // the staff: clicks and double-clicks
    Target t = InControl(*w_->MCV());
    const bool twice = Chance(45);
    Log(std::string(twice ? "double-click " : "click ") + ModsText(mods) + t.name + " " + PointText(t.pos));
    twice ? DoubleClick(t, mods) : Click(t, Qt::LeftButton, mods);
  } else if (r < 270) {  // a note: press, double press
    Target t = NoteTarget();
    // With no note to aim at, the step falls back to the staff canvas, so it still sends
    // something.
    if (!t.widget) t = InControl(*w_->MCV());
    const bool twice = Chance(25);
    Log(std::string(twice ? "double-click " : "click ") + ModsText(mods) + t.name + " " + PointText(t.pos));
    twice ? DoubleClick(t, mods) : Click(t, Qt::LeftButton, mods);
  } else if (r < 340) {  // drag a note, sometimes beyond the canvas
    Target t = NoteTarget();
    if (!t.widget) t = InControl(*w_->MCV());
    const bool outside = Chance(30);
    Log("drag " + ModsText(mods) + t.name + " from " + PointText(t.pos) + (outside ? " (also beyond the window)" : ""));
    // An outside drag may roam the whole body and 80 px beyond it; the others stay within the
    // canvas.
    Drag(t, outside ? win.Body() : w_->MCV()->Widget(), outside, mods);
  } else if (r < 430) {  // the piano
    Target t = InControl(*w_->PianoCV());
    if (Chance(25)) {
      Log("drag over the piano from " + PointText(t.pos));
      Drag(t, w_->PianoCV()->Widget(), false, Qt::NoModifier);
    } else {
      Log("click " + t.name + " " + PointText(t.pos));
      Click(t, Qt::LeftButton, Qt::NoModifier);
    }
  } else if (r < 450) {  // the score's scroll bar: its arrows, its track, its thumb dragged
    Target t = InControl(*w_->MSB());
    if (Chance(30)) {
      Log("drag along MSB from " + PointText(t.pos));
      Drag(t, w_->MSB()->Widget(), Chance(20), Qt::NoModifier);
    } else {
      // Half of the clicks are moved to within 10 px of an end, where a random point seldom falls.
      // At a width of 200 that is x 0 to 9 or 190 to 199.
      if (Chance(50)) t.pos.setX(Chance(50) ? Below(10) : w_->MSB()->Widget()->width() - 1 - Below(10));
      Log("click " + t.name + " " + PointText(t.pos));
      Click(t, Qt::LeftButton, Qt::NoModifier);
    }
  } else if (r < 600) {  // any control
    Target t = ControlTarget(win);
    const bool twice = Chance(15);
    Log(std::string(twice ? "double-click " : "click ") + ModsText(mods) + t.name + " " + PointText(t.pos));
    twice ? DoubleClick(t, mods) : Click(t, Qt::LeftButton, mods);
  } else if (r < 630) {  // anywhere on the body
    Target t = BodyPoint(win, false);
    const bool twice = Chance(20);
    Log(std::string(twice ? "double-click " : "click ") + "body " + PointText(t.pos));
    twice ? DoubleClick(t, mods) : Click(t, Qt::LeftButton, mods);
  } else if (r < 660) {  // a drag from anywhere
    Target t = Chance(60) ? ControlTarget(win) : BodyPoint(win, false);
    Log("drag " + ModsText(mods) + t.name + " from " + PointText(t.pos));
    Drag(t, win.Body(), Chance(30), mods);
  } else if (r < 720) {  // contextual clicks
    Target t;
    const int which = Below(6);
    if (which == 0) t = NoteTarget();
    else if (which == 1) t = InControl(*w_->MCV());
    else if (which == 2) t = InControl(*w_->KCV());
    else if (which == 3) t = InControl(*w_->TCV());
    else if (which == 4 && w_->PatCV()->IsShown()) t = InControl(*w_->PatCV());
    // Reached for the sixth outcome, for a score without notes and for a canvas that is not shown;
    // any visible control then takes the click.
    if (!t.widget) t = ControlTarget(win);
    const bool right = Chance(50);
    Log(std::string(right ? "right-click " : "Control-click ") + t.name + " " + PointText(t.pos));
    if (right) Click(t, Qt::RightButton, Qt::NoModifier);
    else Click(t, Qt::LeftButton, Qt::ControlModifier);
  } else if (r < 745) {  // the pointer passes over things
    const int n = Between(1, 5);
    Log("move the pointer over " + std::to_string(n) + " places");
    for (int i = 0; i < n; ++i) {
      Target t = Chance(40) ? NoteTarget() : ControlTarget(win);
      if (!t.widget) t = BodyPoint(win, false);
      Advance(Between(5, 80) * 1000);
      Mouse(t.widget, t.pos, QEvent::MouseMove, Qt::NoButton, Qt::NoModifier);
      Log("  over " + t.name + " " + PointText(t.pos));
    }
  } else if (r < 835) {
    HeldKeyStep();
  } else if (r < 875) {  // a named key
    const KeyDef& k = Pick(TappedKeys());
    Log("key " + ModsText(k.mods) + KeyName(k.key));
    Tap(k.key, k.mods, QString::fromLatin1(k.text));
  } else if (r < 905) {  // text into the focus
    const QString text = Pick(Texts());
    QWidget* focus = QApplication::focusWidget();
    Log("type \"" + Str(text.left(40)) + "\" into " + ControlName(focus));
    bool typed = true;
    for (QChar c : text) {
      Tap(KeyOfChar(c), Qt::NoModifier, QString(c));
      // Once a character has closed the main window or opened another one, the rest would go
      // somewhere other than the field the log names, so the typing stops and no Return follows.
      if (!w_ || w_->IsClosed() || QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        typed = false;
        break;
      }
    }
    // Often the text is entered at once.
    if (typed && Chance(40)) {
      Log("  and Return");
      Tap(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    }
  } else if (r < 935) {  // a shortcut, of the menus or not
    QKeyCombination kc;
    if (!shortcuts_.empty() && Chance(75)) {
      kc = Pick(shortcuts_).second;
    } else {
      const int keys[] = {Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z, Qt::Key_Q, Qt::Key_W,
                          Qt::Key_1, Qt::Key_Comma, Qt::Key_Question, Qt::Key_Delete, Qt::Key_Return};
      kc = QKeyCombination(Chance(20) ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier,
                           Qt::Key(keys[Below(int(sizeof keys / sizeof keys[0]))]));
    }
    std::string of;
    // Looks up the name for the log only; if two commands share a combination, the last one is
    // named.
    for (const auto& [item, combination] : shortcuts_)
      if (combination == kc) of = " (" + CommandName(*item) + " \"" + Str(item->Text.get()) + "\")";
    Log("shortcut " + ModsText(kc.keyboardModifiers()) + KeyName(int(kc.key())) + of);
    ModifierKeys(kc.keyboardModifiers(), QEvent::KeyPress);
    Tap(int(kc.key()), kc.keyboardModifiers(), QString());
    ModifierKeys(kc.keyboardModifiers(), QEvent::KeyRelease);
  } else if (r < 975) {
    MenuStep();
  } else if (r < 990) {
    MenuBarClick();
  } else if (r < 998) {  // the user waits
    const int64_t us = Between(1, 8) * 1000000;
    Log("wait " + std::to_string(us / 1000000) + " s");
    // The wait is cut into slices of 0.1 s because a timer fires at most once per Advance(). One
    // jump of 8 s would give each timer a single tick, while 80 slices give a fast one up to 80.
    for (int64_t left = us; left > 0 && w_ && !w_->IsClosed(); left -= 100000) {
      Advance(100000);
      QApplication::processEvents();
    }
  } else {  // quit from the application menu
    Log("quit from the application menu");
    // If this closes the main window, CheckAfterStep() starts the program again once the step is
    // over.
    if (QAction* quit = w_->MenuView() ? w_->MenuView()->QuitAction() : nullptr) quit->trigger();
  }
}

void Driver::MenuStep() {
  if (commands_.empty() || !w_->MenuView()) return;
  // The commands are dealt in a shuffled order, so every one comes within
  // as many menu steps as there are commands.
  if (deck_.empty()) {
    for (size_t i = 0; i < commands_.size(); ++i) deck_.push_back(i);
    // Fisher-Yates shuffle: each place from the back is swapped with itself or one before it. The
    // cards are then dealt from the back.
    for (size_t i = deck_.size() - 1; i > 0; --i) std::swap(deck_[i], deck_[size_t(Below(int(i + 1)))]);
  }
  // The deck may date from before a restart, so the index is held within the present list.
  const fw::Shared<fw::MenuItem> item = commands_[std::min(deck_.back(), commands_.size() - 1)];
  deck_.pop_back();
  ++sum_.menuCommands;
  // Kept by name and index, not by item pointer, so that a command chosen before and after a
  // restart counts once.
  chosen_.insert(item->Name.get() + QLatin1Char('/') + QString::number(item->Index.get()));
  sum_.menuCommandsChosen = int(chosen_.size());
  const std::string name = CommandName(*item);
  if (Chance(80)) {
    Log("choose the menu command " + name + " \"" + Str(item->Text.get()) + "\"");
    w_->MenuView()->Choose(item);
  } else {
    // Through Qt's action, as a click on the shown item triggers it (the
    // menu showing first runs the enabling pass).
    Log("trigger the menu item " + name + " \"" + Str(item->Text.get()) + "\"");
    w_->MenuView()->RunEnablingPass();
    if (QAction* a = w_->MenuView()->ActionFor(item)) a->trigger();
  }
}

void Driver::MenuBarClick() {
  QMenuBar* bar = w_->QtMenuBar();
  // Without a bar or a title to click, the step becomes a menu command.
  if (!bar || !bar->isVisible()) return MenuStep();
  std::vector<QAction*> shown;
  for (QAction* a : bar->actions())
    if (a->isVisible() && !bar->actionGeometry(a).isEmpty()) shown.push_back(a);
  if (shown.empty()) return MenuStep();
  QAction* a = Pick(shown);
  const QRect g = bar->actionGeometry(a);
  const Target t{bar, g.center(), "menu bar \"" + Str(a->text()) + "\""};
  Log("click the " + t.name);
  Mouse(bar, t.pos, QEvent::MouseMove, Qt::NoButton, Qt::NoModifier);
  Mouse(bar, t.pos, QEvent::MouseButtonPress, Qt::LeftButton, Qt::NoModifier);
  Advance(Between(15, 120) * 1000);
  Mouse(bar, t.pos, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoModifier);
}

// A popup is open (a menu of the bar, a popup menu's list): the user picks
// something in it, clicks beside it or presses Escape.
void Driver::PopupStep(QWidget* popup) {
  const int r = Below(100);
  // One popup step in ten presses Escape, one clicks beside the popup and the other eight click
  // inside it.
  if (r < 10) {
    Log("key Escape in the popup " + Str(QString::fromLatin1(popup->metaObject()->className())));
    Tap(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    return;
  }
  if (r < 20) {
    Target t = BodyPoint(*w_, false);
    Log("click beside the popup, body " + PointText(t.pos));
    Click(t, Qt::LeftButton, Qt::NoModifier);
    return;
  }
  Target t;
  if (auto* menu = qobject_cast<QMenu*>(popup)) {
    std::vector<QAction*> items;
    // Disabled items stay in the list, because a user can click those as well.
    for (QAction* a : menu->actions())
      if (a->isVisible() && !a->isSeparator() && !menu->actionGeometry(a).isEmpty()) items.push_back(a);
    if (!items.empty()) {
      QAction* a = Pick(items);
      t = {menu, menu->actionGeometry(a).center(), "menu item \"" + Str(a->text()) + "\""};
    }
  }
  // A popup that is no QMenu, or a menu without items, is clicked at a random point.
  if (!t.widget) t = InWidget(popup, "popup " + Str(QString::fromLatin1(popup->metaObject()->className())));
  Log("click the " + t.name + " " + PointText(t.pos));
  Click(t, Qt::LeftButton, Qt::NoModifier);
}

// A modal window is open: the user works in it for a while, then closes it.
void Driver::ModalStep(QWidget* modal) {
  // Pump() sets this budget when it first sees the window. Without the property the value reads as
  // 0, and the window is closed at once.
  const int left = modal->property(kEventsLeft).toInt();
  if (left <= 0) return CloseModal(modal, false);
  // Counted down before the action, which may destroy the window or run nested steps on it.
  modal->setProperty(kEventsLeft, left - 1);
  auto* win = dynamic_cast<fw::Window*>(modal);
  const int r = Below(100);
  // A modal window that is not an fw::Window has no controls to list, so its rolls below 60 go to
  // the drag in the next branch.
  if (win && r < 60) {
    Target t = ControlTarget(*win);
    const bool twice = Chance(10);
    Log(std::string(twice ? "double-click " : "click ") + "in the modal window " + t.name + " " + PointText(t.pos));
    twice ? DoubleClick(t, Qt::NoModifier) : Click(t, Qt::LeftButton, Qt::NoModifier);
  } else if (r < 70) {
    Target t = win ? BodyPoint(*win, false) : InWidget(modal, "modal window");
    Log("drag in the modal window from " + PointText(t.pos));
    Drag(t, t.widget, true, Qt::NoModifier);
  } else if (r < 80) {
    Target t = win ? ControlTarget(*win) : InWidget(modal, "modal window");
    Log("right-click in the modal window " + t.name);
    Click(t, Qt::RightButton, Qt::NoModifier);
  } else {
    const KeyDef keys[] = {{Qt::Key_Return, "\r", Qt::NoModifier}, {Qt::Key_Escape, "\x1b", Qt::NoModifier},
                           {Qt::Key_Tab, "\t", Qt::NoModifier},    {Qt::Key_Down, "", Qt::NoModifier},
                           {Qt::Key_Up, "", Qt::NoModifier},       {Qt::Key_Space, " ", Qt::NoModifier},
                           {Qt::Key_A, "a", Qt::NoModifier},       {Qt::Key_W, "", Qt::ControlModifier}};
    const KeyDef& k = keys[Below(int(sizeof keys / sizeof keys[0]))];
    Log("key " + ModsText(k.mods) + KeyName(k.key) + " in the modal window");
    Tap(k.key, k.mods, QString::fromLatin1(k.text));
  }
}

void Driver::CloseModal(QWidget* modal, bool quietly) {
  if (!quietly) Log("close the modal window");
  // A QDialog is always rejected. For other windows a close that is not quiet is, half of the
  // time, a Return key, which may leave the window open; its budget stays at 0, so the next
  // ModalStep() tries again.
  if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
  else if (!quietly && Chance(50)) Tap(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  else modal->close();
}

// Piano playing on the computer keyboard: a key goes down and stays down
// while other things happen, or a held key comes up.
void Driver::HeldKeyStep() {
  if (!held_.empty() && (held_.size() >= 6 || Chance(50))) {
    const size_t i = size_t(Below(int(held_.size())));
    // A copy, taken out of held_ before the key is sent: the program may block in its handler, and
    // a nested HeldKeyStep() could then change the list.
    const KeyDef k = held_[i];
    held_.erase(held_.begin() + long(i));
    Log("let go of " + ModsText(k.mods) + KeyName(k.key));
    Key(QEvent::KeyRelease, k.key, k.mods, QString::fromLatin1(k.text));
    return;
  }
  const KeyDef& k = Pick(HeldKeys());
  // A key that is already down cannot go down again, so such a step ends without sending or
  // logging anything.
  for (const KeyDef& h : held_)
    if (h.key == k.key && h.mods == k.mods) return;
  held_.push_back(k);
  Log("hold down " + ModsText(k.mods) + KeyName(k.key));
  Key(QEvent::KeyPress, k.key, k.mods, QString::fromLatin1(k.text));
}

void Driver::ReleaseHeldKeys() {
  // Called between steps only, when no pump is active, so no nested step can change held_ during
  // the loop.
  for (const KeyDef& k : held_) Key(QEvent::KeyRelease, k.key, k.mods, QString::fromLatin1(k.text));
  held_.clear();
}

// ---- Checks

void Driver::Fault(const std::string& what) {
  std::ostringstream m;
  m << "random-input run, event #" << sum_.events << ": " << what << "\n"
    << (reporter_ ? reporter_->Reproduce() : std::string()) << "\nthe last events, oldest first:\n"
    << tail_.Text();
  sum_.faults.push_back(m.str());
  // Printed at once as well as stored, so the report is not lost if the process dies before Run()
  // returns.
  std::fprintf(stderr, "%s", m.str().c_str());
  // Ends the loop in Run() and makes Pump() close modal windows, so the nested steps unwind. With
  // keepGoing the run collects further faults.
  if (!s_.keepGoing) stop_ = true;
}

void Driver::CheckAfterStep(bool topLevel) {
  if (!checks_) {
    guardSeen_ = fw::ReportedExceptionCount();
  } else if (fw::ReportedExceptionCount() != guardSeen_) {
    // Taken over before the report, so that one exception leads to one fault and not to one after
    // every later step.
    guardSeen_ = fw::ReportedExceptionCount();
    Fault("the dispatch guard reported an exception (the line \"chordwell: unhandled exception in ...\" above names "
          "the handler)");
  }
  // The rest waits until the program has returned from its handlers. A restart from a nested step
  // would destroy the window while its own code is still on the stack.
  if (!topLevel || !w_) return;
  if (w_->IsClosed()) {
    Log("the program quit; start it again");
    ++sum_.restarts;
    ReleaseHeldKeys();
    StopProgram();
    StartProgram();
    return;
  }
  int notes = 0;
  while (w_->ICV(notes + 1)) ++notes;
  sum_.mostNotes = std::max(sum_.mostNotes, notes);
  if (checks_) {
    // Each note control is reported once, when it first leaves the staff.
    std::set<const void*> off;
    for (const OffStaffNote& n : NotesOffTheStaff(*w_)) {
      off.insert(n.control);
      // Still off the staff since an earlier check, so it has been reported already.
      if (offStaff_.count(n.control)) continue;
      if (const KnownFault* k = MatchKnownFault(n, event_)) {
        // A known fault is shown in full once and counted; the run goes on.
        if (sum_.knownFaults[k->name]++ == 0)
          std::fprintf(stderr, "random-input run, event #%d: the known fault \"%s\" (owed by %s): %s\n%s\n",
                       sum_.events, k->name, k->owner, n.description.c_str(), tail_.Text().c_str());
        Log("  known fault \"" + std::string(k->name) + "\": " + n.description);
        continue;
      }
      Fault("a note is off the staff: " + n.description);
    }
    // Replaced, not added to, so a note that goes back to the staff and leaves it again is
    // reported anew.
    offStaff_ = off;
  }
  // True when the number of events is a multiple of checkpointEvery, which must not be 0. With
  // 500, event 500 compares 1 with 0 and event 501 compares 1 with 1.
  if (sum_.events / s_.checkpointEvery != (sum_.events - 1) / s_.checkpointEvery) Checkpoint();
}

bool Driver::RunsPostedWork() {
  bool ran = false;
  // A timer of zero length has to come through within five rounds; more than one is allowed
  // because other pending work may be served first.
  QTimer::singleShot(0, w_.get(), [&ran] { ran = true; });
  for (int i = 0; i < 5 && !ran; ++i) QApplication::processEvents();
  return ran;
}

void Driver::Checkpoint() {
  ++sum_.checkpoints;
  // The recording keeps every note; what the checks need is kept below.
  fw::DefaultRecordingSink().Clear();
  if (!checks_) return;
  if (!w_->IsBuilt() || !w_->isVisible()) Fault("the main window is no longer shown");
  else if (!RunsPostedWork()) Fault("the event loop no longer runs posted work");
}

void Driver::FinalChecks() {
  // Whatever is open is closed, as a user would before leaving.
  for (int i = 0; i < 10 && QApplication::activePopupWidget(); ++i) {
    Tap(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    Settle();
  }
  ReleaseHeldKeys();
  // Ten tries at most, so a window that refuses to close cannot keep the run from ending.
  for (int i = 0; i < 10 && QApplication::activeModalWidget(); ++i) {
    CloseModal(QApplication::activeModalWidget(), true);
    Settle();
  }
  Settle();
  // The last event may have quit the program; this starts it again, so the checks below look at a
  // running window.
  CheckAfterStep(true);
  if (!checks_ || !w_) return;
  if (!w_->IsBuilt() || w_->IsClosed() || !w_->isVisible()) return Fault("at the end the main window is not shown");
  if (!RunsPostedWork()) return Fault("at the end the event loop does not run posted work");
  const QImage body = w_->Body()->grab().toImage();
  bool varied = false;
  // Samples every seventh pixel in both directions and stops at the first that differs from the
  // top left corner.
  for (int y = 0; y < body.height() && !varied; y += 7)
    for (int x = 0; x < body.width() && !varied; x += 7) varied = body.pixel(x, y) != body.pixel(0, 0);
  if (!varied) return Fault("at the end the window body is one colour");
  // A white key of the piano still sounds on the score player (unless a
  // score plays, when the piano takes no press).
  if (w_->playflag || w_->repeatflag) return;
  fw::Canvas& piano = *w_->PianoCV();
  QPoint key(-1, -1);
  for (int x = 2; x < piano.Width && key.x() < 0; ++x)
    if (keyboard::HitAt(x, piano.Height - 4).kind == keyboard::PianoHit::Kind::White) key = QPoint(x + 4, piano.Height - 4);
  if (key.x() < 0) return Fault("the piano has no white key to press");
  // Emptied so that the notes found below can come only from what happens after this point.
  fw::DefaultRecordingSink().Clear();
  Log("click the piano at " + PointText(key) + " (a key must sound)");
  // 700 ms is longer than Qt's default double-click interval of 400 ms, so this press does not
  // pair up with an earlier one.
  Advance(700000);
  Click({piano.Widget(), key, "PianoCV"}, Qt::LeftButton, Qt::NoModifier);
  Settle();
  const int channel = w_->NP(1)->Channel();
  bool sounded = false;
  // A velocity of 0 is how MIDI commonly spells a note's end, so it does not count as sound.
  for (const auto& e : fw::DefaultRecordingSink().Notes())
    if (e.channel == channel && e.velocity > 0) sounded = true;
  if (!sounded) Fault("at the end a click on a piano key sounds nothing");
}

Summary Driver::Run() {
  real_.start();
  g_previousHandler = qInstallMessageHandler(QuietPlatformMessages);
  // The run's clock is in place before anything of the program exists, so no time is ever taken
  // from another one.
  fw::SetClock(&clock_);
  clockStart_ = clock_.NowMicroseconds();
  Prepare();
  BuildFileTypeSet();
  InstallResponders();
  const QMetaObject::Connection blocking = QObject::connect(
      QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [this] {
        if (!frames_.empty()) frames_.back()->waiting = true;
      });
  reporter_ = std::make_unique<FaultReporter>(s_.seed, tail_, s_.hangSeconds);
  guardSeen_ = fw::ReportedExceptionCount();
  StartProgram();
  Log("the program started (seed " + std::to_string(s_.seed) + ")");
  CheckAfterStep(true);
  while (!stop_ && sum_.events < s_.events) Step();
  // Runs after a fault as well, as it also closes whatever is still open.
  FinalChecks();
  // The reporter goes first, so the watchdog cannot take the teardown for a hang. The program is
  // stopped before the responders, the environment and the clock are withdrawn, as its own
  // shutdown may still use them.
  reporter_.reset();
  QObject::disconnect(blocking);
  StopProgram();
  RemoveResponders();
  RestoreEnvironment();
  fw::SetClock(nullptr);
  qInstallMessageHandler(g_previousHandler);
  sum_.clockSeconds = double(clock_.NowMicroseconds() - clockStart_) / 1e6;
  sum_.realSeconds = double(real_.elapsed()) / 1000.0;
  return sum_;
}

}  // namespace

// ---- Public

Settings Settings::FromEnvironment(Settings d) {
  long long v = 0;
  // Any number is accepted as a seed; a negative one wraps, so -1 becomes 18446744073709551615.
  if (EnvInt("CHORDWELL_RANDOM_SEED", v)) d.seed = uint64_t(v);
  // Zero and negative counts are ignored and the default stays, here and for the tail and the
  // checkpoints.
  if (EnvInt("CHORDWELL_RANDOM_EVENTS", v) && v > 0) d.events = int(v);
  if (EnvInt("CHORDWELL_RANDOM_TAIL", v) && v > 0) d.tail = int(v);
  if (EnvInt("CHORDWELL_RANDOM_CHECKPOINT", v) && v > 0) d.checkpointEvery = int(v);
  // Zero is allowed here, as it turns the watchdog off.
  if (EnvInt("CHORDWELL_RANDOM_HANG_SECONDS", v) && v >= 0) d.hangSeconds = int(v);
  if (EnvInt("CHORDWELL_RANDOM_VERBOSE", v)) d.verbose = v != 0;
  if (EnvInt("CHORDWELL_RANDOM_KEEP_GOING", v)) d.keepGoing = v != 0;
  return d;
}

std::string Summary::Text() const {
  std::ostringstream o;
  o << events << " events (" << nestedEvents << " inside the program's own loops) in " << realSeconds << " s, "
    << clockSeconds << " s on the run's clock; " << restarts << " restarts, " << menuCommands << " menu commands, "
    << messageDialogs << " message dialogs, " << fileDialogs << " file dialogs, " << printDialogs
    << " print dialogs, " << popupMenus << " contextual and drop-down menus, " << modalWindows
    << " modal windows, " << timerFires << " timer ticks, at most " << mostNotes << " notes, " << checkpoints
    << " checkpoints, " << menuCommandsChosen << " of the " << menuCommandsInBar << " menu commands chosen, "
    << faults.size() << " faults";
  for (const auto& [name, count] : knownFaults) o << "; the known fault \"" << name << "\" " << count << " times";
  return o.str();
}

Summary RunRandomInput(const Settings& settings) {
  Driver d(settings, true);
  return d.Run();
}

// Runs without checks, so no fault can cut the run short and two runs of one seed can be compared
// line by line.
std::vector<std::string> EventLines(const Settings& settings) {
  Driver d(settings, false);
  d.Run();
  return d.lines;
}

}  // namespace randomrun
