// A score library for the window tests: ScoreBox with its seven empty
// category folders in a temporary program folder, which the program then
// takes as its own (the library lies beside a writable program).
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "files/ScoreLibrary.h"
#include "framework/Files.h"

namespace testsupport {

class ScoreLibraryFolder {
 public:
  // Makes the category folders and puts the program folder in place.
  void Install() {
    fw::SetApplicationFolder(program_.path());
    for (int i = 0; i < library::kCategoryCount; ++i) QDir().mkpath(Category(i));
  }
  // The program's folder goes back to the real one.
  static void Uninstall() { fw::SetApplicationFolder(QString()); }

  QString Category(int i) const {
    return program_.filePath(QStringLiteral("ScoreBox/") + library::CategoryName(i));
  }

 private:
  QTemporaryDir program_;
};

}  // namespace testsupport
