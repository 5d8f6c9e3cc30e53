#include "app/App.h"

#include "app/FileTypes.h"
#include "app/MW.h"
#include "app/Menus.h"
#include "app/Pictures.h"
#include "files/ScoreOpening.h"
#include "framework/Framework.h"
#include "window/Creation.h"

App::App() = default;

void App::Constructor() {}

void App::Event_Open() { MouseCursor = fw::MouseCursorKind::Finger; }

// A document named on the command line or handed in by the desktop: what
// does not open is told in the message dialog, and a score without its
// ".note" name opens when its text is a score's.
void App::Event_OpenDocument(const fw::Shared<fw::FolderItem>& item) {
  MW_MW& w = MW();
  if (w.Busy()) return;
  scorefile::OpenHandedDocument(w, item);
}

namespace {

// The pictures the window shows as it opens, decoded ahead while the
// program starts: its body (Layout) and its controls' pictures (their
// designs).
QStringList StartPictures() {
  QStringList files;
  for (const PictureEntry& e : PictureCatalogue())
    if (e.getter == &PicturePianoBack0) files.push_back(QLatin1String(e.file));
  files += creation::DesignPictureFiles();
  return files;
}

}  // namespace

int RunChordwell(int argc, char** argv) {
  return fw::RunApplication(argc, argv, [] {
    BuildFileTypeSet();
    auto* app = new App;
    app->Constructor();
    app->MenuBar = MenuBarInstance();
    // The framework opens the default window: the main window.
    MW();
    return app;
  }, StartPictures());
}
