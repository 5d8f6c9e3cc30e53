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
    TooLarge,    // beyond kMaxChars bytes; not read beyond them
    NotAFile,    // a FIFO, a device or a socket (also through a link); not read
  };
  Status status = Unreadable;
  QString text;
  QString reason;  // why it is Unreadable, for the user
};

// Reads a score file whole as UTF-8 (a byte order mark skipped): only a
// regular file, and never more than kMaxChars + 1 bytes of it.
FileText ReadScoreFile(const fw::FolderItemRef& file);

// A score file read and checked.
struct FileScore {
  bool readable = false;  // false: missing, a folder, or refused by the file system
  QString reason;         // why it is not readable, for the user
  ReadResult result;      // the score, or the refusal (TooLarge also for a file too large to read,
                          // NotAFile for what is not a regular file)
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
