/*
 * Finds the folder that holds the scores, lists a category's score files as numbered rows and
 * moves files between folders without overwriting. Root tests whether the program's folder is
 * writable and leaves the choice to RootFor; Category goes through Root on each call, so nothing
 * is cached and even a plain lookup can set up the user's library. That set-up selects files with
 * ListScores, so other files beside the program are not copied.
 */
#include "files/ScoreLibrary.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace library {

namespace {

const QString kExtension = QStringLiteral(".note");

QString UserLibraryPath() {
  QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (data.isEmpty()) data = QDir::homePath() + QStringLiteral("/.local/share");
  return data + QStringLiteral("/Chordwell/ScoreBox");
}

// The user's library, made with the seven category folders and a copy of
// the installed scores.
void MakeUserLibrary(const fw::FolderItemRef& user, const fw::FolderItemRef& installed) {
  QDir().mkpath(user->NativePath());
  for (int i = 0; i < kCategoryCount; ++i) {
    const fw::FolderItemRef category = user->Child(CategoryName(i));
    category->CreateAsFolder();
    const fw::FolderItemRef from = installed->Child(CategoryName(i));
    for (const Row& r : ListScores(from)) from->Child(r.fileName)->CopyFileTo(category);
  }
}

bool SameFolder(const fw::FolderItemRef& a, const fw::FolderItemRef& b) {
  // The canonical path resolves links and dots, so two spellings of one folder compare equal. It
  // is empty for a path that does not exist, and two missing folders must not count as the same.
  const QString ca = QFileInfo(a->NativePath()).canonicalFilePath();
  return !ca.isEmpty() && ca == QFileInfo(b->NativePath()).canonicalFilePath();
}

}  // namespace

QString CategoryName(int index) { return QStringLiteral("Score0") + QString::number(index); }

QString RunningNumber(int position) { return (u' ' + QString::number(position)).right(2); }

bool IsScoreFileName(const QString& name) { return name.endsWith(kExtension, Qt::CaseInsensitive); }

QString TitleOf(const QString& fileName) {
  return IsScoreFileName(fileName) ? fileName.left(fileName.size() - kExtension.size()) : fileName;
}

std::vector<Row> ListScores(const fw::FolderItemRef& category) {
  std::vector<Row> rows;
  if (!category || !category->Directory()) return rows;
  const int count = category->Count();
  for (int i = 1; i <= count; ++i) {
    const fw::FolderItemRef entry = category->Item(i);
    if (!entry || entry->Directory() || !IsScoreFileName(entry->Name())) continue;
    // The number comes from the rows kept so far, not from i, so skipped entries leave no gap.
    rows.push_back({RunningNumber(int(rows.size()) + 1), TitleOf(entry->Name()), entry->Name()});
  }
  return rows;
}

fw::FolderItemRef Root() {
  const fw::FolderItemRef program = fw::SpecialFolder::ApplicationFolder();
  return RootFor(program, program->IsWriteable());
}

fw::FolderItemRef RootFor(const fw::FolderItemRef& program, bool programWritable) {
  const fw::FolderItemRef beside = program->Child(QStringLiteral("ScoreBox"));
  if (programWritable) return beside;
  const fw::FolderItemRef user = fw::FolderItem::FromPath(UserLibraryPath());
  // Only a missing folder is filled: scores the user has removed do not come back at the next
  // call.
  if (!user->Exists()) MakeUserLibrary(user, beside);
  return user;
}

fw::FolderItemRef Category(const QString& name) { return Root()->Child(name); }

fw::FolderItemRef MoveKeepingBoth(const fw::FolderItemRef& file, const fw::FolderItemRef& folder) {
  if (!file || !folder || !file->Exists() || !folder->Directory()) return fw::FolderItemRef();
  // A file already in the folder would otherwise meet its own name there and could end up renamed
  // with a number.
  if (const fw::FolderItemRef parent = file->Parent(); parent && SameFolder(parent, folder))
    return fw::FolderItemRef();
  if (file->MoveFileTo(folder)) return file;
  if (file->LastErrorCode() != fw::kFileExists) return fw::FolderItemRef();
  const QString name = file->Name();
  // "Song.note" has 9 characters, so dot is 4 and the first name tried is "Song 2.note". With no
  // dot (-1) or only a leading one (0), the whole name is the stem and the number goes last.
  const qsizetype dot = IsScoreFileName(name) ? name.size() - kExtension.size() : name.lastIndexOf(u'.');
  const QString stem = dot > 0 ? name.left(dot) : name;
  const QString extension = dot > 0 ? name.mid(dot) : QString();
  for (int n = 2; n < 10000; ++n) {
    const fw::FolderItemRef target = folder->Child(stem + u' ' + QString::number(n) + extension);
    if (!target || target->Exists()) continue;
    if (file->MoveFileTo(target)) return file;
    // A name taken between the Exists test and the move just leads to the next number; another
    // error would recur, so it ends the search.
    if (file->LastErrorCode() != fw::kFileExists) break;
  }
  return fw::FolderItemRef();
}

}  // namespace library
