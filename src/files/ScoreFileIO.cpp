/*
 * Moves score text between disk and the format code, turning file trouble into a status or a
 * reason the user can be shown.
 */
#include "files/ScoreFileIO.h"

#include <QFileInfo>

#include "files/ScoreFormat.h"
#include "framework/AtomicWrite.h"

namespace scorefile {

FileText ReadScoreFile(const fw::FolderItemRef& file) {
  FileText out;
  if (!file || !file->Exists() || file->Directory()) return out;
  // Checked before opening, so an oversized file is not loaded. UTF-8 text has at least as many
  // bytes as UTF-16 units, so a file that passes also fits ReadScore's limit.
  if (file->Length() > kMaxChars) {
    out.status = FileText::TooLarge;
    return out;
  }
  auto stream = file->OpenAsTextFile();
  if (!stream) return out;
  out.text = stream->ReadAll();
  stream->Close();
  out.status = FileText::Read;
  return out;
}

FileScore ReadAndCheckScoreFile(const fw::FolderItemRef& file) {
  FileScore out;
  const FileText read = ReadScoreFile(file);
  switch (read.status) {
    case FileText::Unreadable: return out;
    case FileText::TooLarge: out.result.refusal = Refusal::TooLarge; break;
    case FileText::Read: out.result = ReadScore(read.text); break;
  }
  // Set for refused files too: callers must look at the refusal as well as at this flag.
  out.readable = true;
  return out;
}

bool WriteFileReplacing(const QString& path, const QString& text, QString* reason) {
  const QFileInfo target(path);
  // Tested ahead of the write so that these two cases get their own wording.
  if (target.isDir()) {
    *reason = QStringLiteral("同じ名前のフォルダがあります。");
    return false;
  }
  if (!QFileInfo(target.absolutePath()).isDir()) {
    *reason = QStringLiteral("保存先のフォルダがありません。");
    return false;
  }
  QString why;
  if (!fw::WriteTextFileAtomically(fw::FolderItem::FromPath(path), text, &why)) {
    *reason = QStringLiteral("書き込めません（%1）。").arg(why);
    return false;
  }
  return true;
}

QString WithScoreExtension(const QString& path) {
  // "song.NOTE" stays as it is.
  if (path.endsWith(QStringLiteral(".note"), Qt::CaseInsensitive)) return path;
  return path + QStringLiteral(".note");
}

}  // namespace scorefile
