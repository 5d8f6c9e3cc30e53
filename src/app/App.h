// The application object and the program's start-up.
#pragma once

#include <QString>
#include <optional>

#include "framework/Application.h"

class MW_MW;

class App : public fw::Application {
 public:
  App();
  // Does nothing: the application object has no state of its own.
  void Constructor();
  void Event_Open() override;
  void Event_OpenDocument(const fw::Shared<fw::FolderItem>& item) override;
};

// The text that an open-document request hands to the main window: none
// while the window is busy (a score-list entry is read, a score or a score
// list plays), for no file, or for a file whose Mac type is not "TEXT" (in
// any case, as the program compares text); a file that cannot be read gives
// none, with one line on stderr.
std::optional<QString> OpenDocumentText(const MW_MW& w, const fw::Shared<fw::FolderItem>& item);

// Starts the program and runs it until it quits.
int RunChordwell(int argc, char** argv);
