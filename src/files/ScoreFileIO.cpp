/*
 * Turns disk files into checked scores and writes text back to disk. A read passes through two
 * stages: the bytes are fetched and decoded first, and only text that arrived whole goes on to the
 * format check. Failures travel as values, with a sentence for the user or a refusal code, and no
 * state is kept between calls.
 */
#include "files/ScoreFileIO.h"

#include <QFileInfo>
#include <cerrno>

#include "files/ScoreFormat.h"
#include "framework/AtomicWrite.h"
#include "framework/FileRead.h"

namespace scorefile {

FileText ReadScoreFile(const fw::FolderItemRef& file) {
  // Status starts as Unreadable, so the returns below that set only a reason already report
  // failure.
  FileText out;
  if (!file) {
    out.reason = QStringLiteral("ファイルが見つかりません。");
    return out;
  }
  fw::RegularFileRead read = fw::ReadRegularFile(file->NativePath(), kMaxChars);
  switch (read.status) {
    case fw::RegularFileRead::Read: break;
    case fw::RegularFileRead::Missing: out.reason = QStringLiteral("ファイルが見つかりません。"); return out;
    case fw::RegularFileRead::Folder: out.reason = QStringLiteral("フォルダは楽譜ファイルとして開けません。"); return out;
    case fw::RegularFileRead::Unreadable:
      out.reason = read.error == EACCES || read.error == EPERM
                       ? QStringLiteral("ファイルを読む権限がありません。")
                       : QStringLiteral("ファイルを読めません。");
      return out;
    case fw::RegularFileRead::TooLarge: out.status = FileText::TooLarge; return out;
    case fw::RegularFileRead::NotAFile: out.status = FileText::NotAFile; return out;
  }
  out.text = fw::TextInputStream(std::move(read.bytes)).ReadAll();
  out.status = FileText::Read;
  return out;
}

FileScore ReadAndCheckScoreFile(const fw::FolderItemRef& file) {
  FileScore out;
  const FileText read = ReadScoreFile(file);
  switch (read.status) {
    // Leaves readable false; the two refusals below break instead, so they end as readable with
    // result.refusal set, and callers must test both.
    case FileText::Unreadable: out.reason = read.reason; return out;
    case FileText::TooLarge: out.result.refusal = Refusal::TooLarge; break;
    case FileText::NotAFile: out.result.refusal = Refusal::NotAFile; break;
    case FileText::Read: out.result = ReadScore(read.text); break;
  }
  out.readable = true;
  return out;
}

bool WriteFileReplacing(const QString& path, const QString& text, QString* reason) {
  const QFileInfo target(path);
  if (target.isDir()) {
    *reason = QStringLiteral("同じ名前のフォルダがあります。");
    return false;
  }
  // A bare name such as "a.note" is checked against the current directory, since absolutePath
  // resolves it there.
  if (!QFileInfo(target.absolutePath()).isDir()) {
    *reason = QStringLiteral("保存先のフォルダがありません。");
    return false;
  }
  QString why;
  // reason is written only on failure and must not be null.
  if (!fw::WriteTextFileAtomically(fw::FolderItem::FromPath(path), text, &why)) {
    *reason = QStringLiteral("書き込めません（%1）。").arg(why);
    return false;
  }
  return true;
}

QString WithScoreExtension(const QString& path) {
  // "a.NOTE" stays as it is; "a.txt" becomes "a.txt.note".
  if (path.endsWith(QStringLiteral(".note"), Qt::CaseInsensitive)) return path;
  return path + QStringLiteral(".note");
}

}  // namespace scorefile
