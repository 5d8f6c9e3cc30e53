#include "app/App.h"

#include "app/FileTypes.h"
#include "app/MW.h"
#include "app/Menus.h"
#include "framework/Framework.h"

App::App() = default;

void App::Constructor() {}

void App::Event_Open() { MouseCursor = fw::MouseCursorKind::Finger; }

void App::Event_OpenDocument(const fw::Shared<fw::FolderItem>& item) {
  MW_MW& w = MW();
  if (w.Busy()) return;
  w.OpenScoreItem(item);
}

int RunChordwell(int argc, char** argv) {
  return fw::RunApplication(argc, argv, [] {
    BuildFileTypeSet();
    auto* app = new App;
    app->Constructor();
    app->MenuBar = MenuBarInstance();
    // The framework opens the default window: the main window.
    MW();
    return app;
  });
}
