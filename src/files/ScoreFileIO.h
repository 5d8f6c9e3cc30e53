// Score files on disk: reading one whole, within the size a score can
// have, and writing one so that a failure never costs the file that was
// there before.
#pragma once

#include <QByteArray>
#include <QString>

#include "files/ScoreFormat.h"
#include "framework/Files.h"

namespace scorefile {

struct FileText {
  enum Status {
    Read,        // text holds the whole file
    Unreadable,  // missing, a folder, or refused by the file system
    TooLarge,    // beyond kMaxChars bytes; not read
  };
  Status status = Unreadable;
  QString text;
};

// Reads a score file whole as UTF-8 (a byte order mark skipped).
FileText ReadScoreFile(const fw::FolderItemRef& file);

// A score file read and checked.
struct FileScore {
  bool readable = false;  // false: missing, a folder, or refused by the file system
  ReadResult result;      // the score, or the refusal (TooLarge also for a file too large to read)
};
FileScore ReadAndCheckScoreFile(const fw::FolderItemRef& file);

// Writes a text file in UTF-8 through a temporary file in the same folder
// that then takes the place of the old file (fw::WriteTextFileAtomically):
// the old file stays whole until the new one is complete, and no partial
// file is ever left. False with a reason (for the user) when nothing was
// written.
bool WriteFileReplacing(const QString& path, const QString& text, QString* reason);

// The path of a score file chosen in the save dialog: the name keeps what
// the user chose and ends in ".note" (added when it does not, also after a
// name with a dot of its own, "No. 5").
QString WithScoreExtension(const QString& path);

}  // namespace scorefile
