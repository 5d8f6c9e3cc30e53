// The application object: start-up, the open-document event, the mouse
// cursor and the quit path.
#pragma once

#include <QObject>
#include <Qt>
#include <QString>
#include <QStringList>
#include <functional>

#include "framework/Menu.h"
#include "framework/Property.h"
#include "framework/Ref.h"

class QApplication;

namespace fw {

class FolderItem;
class Window;

// Cursors the program sets: 0 the arrow, others as named.
enum class MouseCursorKind { Arrow = 0, Finger, Hand, IBeam, Cross, Wait, Busy };
// The Qt shape of a cursor kind.
Qt::CursorShape CursorShapeOf(MouseCursorKind kind);

class Application : public QObject, public PropertyOwner, public MenuHost {
 public:
  Application();
  ~Application() override;

  // The menu bar shown where no window shows one.
  Attribute<Shared<MenuItem>> MenuBar;
  Attribute<MouseCursorKind> MouseCursor{MouseCursorKind::Arrow, [this](const MouseCursorKind&) { ApplyCursor(); }};

  // Events; subclasses override.
  virtual void Event_Open() {}
  virtual void Event_OpenDocument(const Shared<FolderItem>& item) {}
  virtual void Event_EnableMenuItems() {}
  virtual void Event_Close() {}

  // The window whose close request the quit path raises.
  void SetMainWindow(Window* w);
  Window* MainWindow() const;

  // Quits: the main window's close request first (a cancelled request keeps
  // the program running), then its Close event, then the event loop ends
  // with exit code 0. True when the program is quitting.
  bool Quit();
  bool IsQuitting() const { return quitting_; }

  // Delivers a document as the open-document event, guarded.
  void OpenDocument(const QString& path);

  MenuHandlerTable& MenuHandlers() { return menuHandlers_; }
  bool RunMenuCommand(const Shared<MenuItem>& item) override;
  void RunEnableMenuItems() override;

  // Set when Quit was asked for outside an event loop (tests read it).
  bool ExitRequested() const { return exitRequested_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ApplyCursor();
  QObject* mainWindow_ = nullptr;  // QPointer-like through destroyed()
  Window* mainWindowPtr_ = nullptr;
  MenuHandlerTable menuHandlers_;
  bool quitting_ = false;
  bool exitRequested_ = false;
};

// The application object in use (nil before one is made).
Application* CurrentApplication();

// Runs the program: sets up Qt (offscreen-safe, no high-DPI scaling), makes
// the application object, raises its Open event, delivers each file named
// on the command line as an open-document event, and runs the event loop.
// The note player's synthesiser starts on a worker thread meanwhile
// (BackgroundSink.h), and the pictures named in startPictures are decoded
// ahead on others (PicturePrefetch, Picture.h), so that neither holds up
// the window.
int RunApplication(int argc, char** argv, const std::function<Application*()>& make,
                   const QStringList& startPictures = {});

// Whether there is no window system to show a menu or a dialog on: no Qt
// application, or Qt's offscreen or minimal platform.
bool HeadlessPlatform();

}  // namespace fw
