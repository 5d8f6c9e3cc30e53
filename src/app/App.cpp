#include "app/App.h"

#include "app/Pictures.h"
#include "framework/Framework.h"

namespace {

// The main window until the window class takes its place.
class BodyWindow : public fw::Window {
 public:
  void Layout() override {
    Backdrop = PicturePianoBack0();
    Width = 1580;
    Height = 670;
    Frame = 5;
    Title = QStringLiteral("Chordwell");
  }
  bool Event_MouseDown(int x, int y) override {
    xx_ = x;
    yy_ = y;
    return true;
  }
  void Event_MouseDrag(int x, int y) override {
    Left = Left + (x - xx_);
    Top = Top + (y - yy_);
  }

 private:
  int xx_ = 0, yy_ = 0;
};

}  // namespace

App::App() = default;

void App::Event_Open() { MouseCursor = fw::MouseCursorKind::Finger; }

void App::Event_OpenDocument(const fw::Shared<fw::FolderItem>&) {}

int RunChordwell(int argc, char** argv) {
  return fw::RunApplication(argc, argv, [] {
    auto* app = new App;
    auto* w = new BodyWindow;
    app->SetMainWindow(w);
    w->Build();
    return app;
  });
}
