// The score library: the folder "ScoreBox" with its seven category folders
// "Score00" to "Score06", one score file per title in them.
//
// Where it lies. Beside the program when the program's folder can be
// written (run from the build, whose build lays the folders and the sample
// scores there); otherwise (an installed program) in the user's data folder,
// $XDG_DATA_HOME/Chordwell/ScoreBox, which is made on first use with the
// seven folders and a copy of the scores installed beside the program, so
// that a new user's library is not empty. Apart from that first copy the
// program makes no library folder.
//
// Moves never replace a file: a name that is taken at the target gives the
// moved file a numbered name ("曲名 2.note", "曲名 3.note", ...), so both
// files stay. The Trash keeps its own numbering and info files.
#pragma once

#include <QString>
#include <vector>

#include "framework/Files.h"

namespace library {

constexpr int kCategoryCount = 7;

// The name of a category folder: "Score0" and the index.
QString CategoryName(int index);

// The running number of a row at position (from 1): a blank and the
// number, of which only the last two characters show (" 1" .. "99", "00").
QString RunningNumber(int position);

// Whether a file name is a score's: its last five characters are ".note",
// compared ignoring case.
bool IsScoreFileName(const QString& name);
// The title of a score file: its name without the final ".note".
QString TitleOf(const QString& fileName);

struct Row {
  QString number;
  QString title;
  QString fileName;  // the entry's real name, as the folder spells it
};
// The rows of a category folder, in the folder's order: one for each file
// (not folder) whose name is a score's. None for a missing folder.
std::vector<Row> ListScores(const fw::FolderItemRef& category);

// The library folder (see above), and the same for a given program folder.
fw::FolderItemRef Root();
fw::FolderItemRef RootFor(const fw::FolderItemRef& programFolder, bool programFolderWritable);
// The category folder of that name in the library, existing or not; nil
// for a name that cannot be a folder's.
fw::FolderItemRef Category(const QString& name);

// Moves a file into a folder without replacing anything there (see above);
// the moved item, or nil when nothing was moved.
fw::FolderItemRef MoveKeepingBoth(const fw::FolderItemRef& file, const fw::FolderItemRef& folder);

}  // namespace library
