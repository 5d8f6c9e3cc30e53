// Opening a score on the main window: reading a score file, telling the
// user why one cannot be opened, and putting a read score on the staff.
// The window's OpenFile, OpenFile1 and OpenScoreFile and the score library
// are built from these.
#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

#include "files/ScoreFormat.h"
#include "framework/Files.h"

class MW_MW;

namespace scorefile {

// Tells why a score cannot be opened: a message dialog, or one line on
// stderr while the score list plays (nothing may wait for an answer then).
void ReportUnopenable(MW_MW& w, const QString& name, const QString& reason);

// Says in one line on stderr how many records of a read score were mended
// or left out (ReadResult); nothing when none was.
void ReportMendedRecords(const ReadResult& read, const QString& name);

// Reads and checks a score file; nullopt, reported, when it cannot be
// opened.
std::optional<Score> LoadScoreFile(MW_MW& w, const fw::FolderItemRef& file);

// Opens a file handed in by the desktop or named on the command line over
// the score on the staff, after the unsaved-score question. A file that
// cannot be read (missing, a folder, no permission) or is refused is told
// in the message dialog; a file of another type than "TEXT" (a score
// without its ".note" name) opens when its text reads as a score and is
// told otherwise. True when the score was opened.
bool OpenHandedDocument(MW_MW& w, const fw::FolderItemRef& file);

// Checks the whole text of a score file; nullopt, reported, when refused.
std::optional<Score> CheckScoreText(MW_MW& w, const QString& text, const QString& name);

// Replaces the score on the staff and its header by a read score. A score
// that plays stops first (the list play goes on when listPlay is true: it
// is loading its next score).
void ApplyScore(MW_MW& w, const Score& score, bool listPlay = false);

// What SetNotes raises when the selected row of the score list gives no
// score: no row is selected, the category folder or the row's file has
// gone, the file cannot be read, or it is refused. The list play catches
// it and ends; it never leaves the program's own code. what() is the
// reason, for the user.
class EntryNotLoaded : public std::runtime_error {
 public:
  EntryNotLoaded(const QString& title, const QString& reason);
  // The row's title (empty when no row is selected) and why it gives no
  // score.
  const QString& Title() const { return title_; }
  const QString& Reason() const { return reason_; }

 private:
  QString title_;
  QString reason_;
};

// The score of the score list's selected row, read and checked without
// telling anyone; raises EntryNotLoaded when there is none.
Score ReadSelectedEntry(MW_MW& w);

}  // namespace scorefile
