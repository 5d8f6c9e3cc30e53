/*
 * Encodes the text as UTF-8 and writes it through a QSaveFile, whose commit is the one step that
 * replaces the old file; each failure before it returns with that file untouched.
 */
#include "framework/AtomicWrite.h"

#include <QSaveFile>

namespace fw {

bool WriteTextFileAtomically(const FolderItemRef& file, const QString& text, QString* error) {
  if (!file) {
    if (error) *error = QStringLiteral("no file");
    return false;
  }
  QSaveFile out(file->NativePath());
  if (!out.open(QIODevice::WriteOnly)) {
    if (error) *error = out.errorString();
    return false;
  }
  const QByteArray bytes = text.toUtf8();
  // A short write counts as a failure too.
  if (out.write(bytes) != bytes.size()) {
    if (error) *error = out.errorString();
    out.cancelWriting();
    return false;
  }
  if (!out.commit()) {
    if (error) *error = out.errorString();
    return false;
  }
  return true;
}

}  // namespace fw
