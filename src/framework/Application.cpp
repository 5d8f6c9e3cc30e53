#include "framework/Application.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QGuiApplication>
#include <QTimer>
#include <cstdlib>

#include "framework/BackgroundSink.h"
#include "framework/Dialogs.h"
#include "framework/Files.h"
#include "framework/FluidSynthSink.h"
#include "framework/Guard.h"
#include "framework/Keyboard.h"
#include "framework/Picture.h"
#include "framework/Window.h"

namespace fw {

namespace {
Application* g_app = nullptr;
}

Application* CurrentApplication() { return g_app; }

Application::Application() {
  g_app = this;
  if (qApp) qApp->installEventFilter(this);
}

Application::~Application() {
  if (g_app == this) g_app = nullptr;
}

void Application::SetMainWindow(Window* w) {
  mainWindowPtr_ = w;
  mainWindow_ = w;
  if (w) connect(w, &QObject::destroyed, this, [this] { mainWindow_ = nullptr; mainWindowPtr_ = nullptr; });
}

Window* Application::MainWindow() const { return mainWindow_ ? mainWindowPtr_ : nullptr; }

bool Application::Quit() {
  if (quitting_) return true;
  quitting_ = true;
  if (Window* w = MainWindow(); w && w->IsBuilt() && !w->IsClosing() && !w->IsClosed()) {
    if (!w->RequestClose(true)) {
      // The close request was cancelled: the program goes on.
      quitting_ = false;
      return false;
    }
  }
  Dispatch(QStringLiteral("App.Close"), [&] { Event_Close(); });
  exitRequested_ = true;
  QCoreApplication::exit(0);
  return true;
}

void Application::OpenDocument(const QString& path) {
  Dispatch(QStringLiteral("App.OpenDocument"), [&] {
    Event_OpenDocument(FolderItem::FromPath(QFileInfo(path).absoluteFilePath()));
  });
}

bool Application::RunMenuCommand(const Shared<MenuItem>& item) { return menuHandlers_.Run(item); }

void Application::RunEnableMenuItems() {
  Dispatch(QStringLiteral("App.EnableMenuItems"), [&] { Event_EnableMenuItems(); });
}

bool Application::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FileOpen && o == qApp) {
    OpenDocument(static_cast<QFileOpenEvent*>(e)->file());
    return true;
  }
  return false;
}

Qt::CursorShape CursorShapeOf(MouseCursorKind kind) {
  switch (kind) {
    case MouseCursorKind::Arrow: return Qt::ArrowCursor;
    case MouseCursorKind::Finger: return Qt::PointingHandCursor;
    case MouseCursorKind::Hand: return Qt::OpenHandCursor;
    case MouseCursorKind::IBeam: return Qt::IBeamCursor;
    case MouseCursorKind::Cross: return Qt::CrossCursor;
    case MouseCursorKind::Wait: return Qt::WaitCursor;
    case MouseCursorKind::Busy: return Qt::BusyCursor;
  }
  return Qt::ArrowCursor;
}

void Application::ApplyCursor() {
  if (!qApp) return;
  const Qt::CursorShape shape = CursorShapeOf(MouseCursor.get());
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  if (shape != Qt::ArrowCursor) QApplication::setOverrideCursor(QCursor(shape));
}

bool HeadlessPlatform() {
  const QString p = QGuiApplication::platformName();
  return !qApp || p == QLatin1String("offscreen") || p == QLatin1String("minimal");
}

int RunApplication(int argc, char** argv, const std::function<Application*()>& make,
                   const QStringList& startPictures) {
  // The window is laid out in exact pixels.
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  unsetenv("QT_SCALE_FACTOR");
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication qapp(argc, argv);
  // Decoding starts once the application object exists: Qt takes the first
  // thread that uses it for its main thread, so no worker may touch Qt
  // before this one has (a worker taken for the main thread leaves the
  // program without its events), nor read the environment set above while
  // it changes.
  PicturePrefetch pictures(startPictures);
  InstallDialogTranslations();
  QApplication::setApplicationName(QStringLiteral("Chordwell"));
  QApplication::setQuitOnLastWindowClosed(false);
  Keyboard::Install();

  // The note players sound through one synthesiser for the whole program,
  // made on a worker thread while the window is built; what the players do
  // before it is ready is kept for it. The sink is handed back before the
  // synthesiser goes.
  BackgroundSink synth([] { return std::make_unique<FluidSynthSink>(); });
  SetNoteSink(&synth);
  struct RestoreSink {
    ~RestoreSink() { SetNoteSink(nullptr); }
  } restoreSink;

  Application* app = Dispatch(QStringLiteral("App.Constructor"), [&] { return make(); },
                              static_cast<Application*>(nullptr));
  if (!app) return 1;
  Dispatch(QStringLiteral("App.Open"), [&] { app->Event_Open(); });
  // Files named on the command line arrive once the window exists.
  QStringList files = qapp.arguments().mid(1);
  QTimer::singleShot(0, app, [app, files] {
    for (const QString& f : files)
      if (!f.startsWith(QLatin1Char('-'))) app->OpenDocument(f);
  });
  if (app->ExitRequested()) return 0;
  const int rc = qapp.exec();
  delete app;
  return rc;
}

}  // namespace fw
