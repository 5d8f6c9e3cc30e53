// The application object and the program's start-up.
#pragma once

#include "framework/Application.h"

class App : public fw::Application {
 public:
  App();
  // Does nothing: the application object has no state of its own.
  void Constructor();
  void Event_Open() override;
  void Event_OpenDocument(const fw::Shared<fw::FolderItem>& item) override;
};

// Starts the program and runs it until it quits.
int RunChordwell(int argc, char** argv);
