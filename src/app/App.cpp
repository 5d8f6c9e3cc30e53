#include "app/App.h"

#include <cstdio>

#include "app/FileTypes.h"
#include "app/MW.h"
#include "app/Menus.h"
#include "framework/Framework.h"

App::App() = default;

void App::Constructor() {}

void App::Event_Open() { MouseCursor = fw::MouseCursorKind::Finger; }

std::optional<QString> OpenDocumentText(const MW_MW& w, const fw::Shared<fw::FolderItem>& item) {
  if (w.Busy()) return std::nullopt;
  if (!item) return std::nullopt;
  if (!fw::TextEquals(item->MacType(), QStringLiteral("TEXT"))) return std::nullopt;
  // A document that cannot be read is ignored.
  auto stream = item->OpenAsTextFile();
  if (!stream) {
    std::fprintf(stderr, "chordwell: cannot read %s\n", item->NativePath().toUtf8().constData());
    return std::nullopt;
  }
  return stream->ReadAll();
}

void App::Event_OpenDocument(const fw::Shared<fw::FolderItem>& item) {
  MW_MW& w = MW();
  if (const std::optional<QString> text = OpenDocumentText(w, item)) w.OpenFile1(*text);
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
