/*
 * Saves text by following the path's links to a final target, filling a new temporary file beside
 * it and renaming that over the target. WriteTextFileAtomically runs the helpers in that order;
 * they report failure through errno, which FileErrorReason turns into the user's message, so errno
 * has to be read before a cleanup call can change it. A failure before the rename removes the
 * temporary file and leaves the target alone.
 */
#include "framework/AtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>

namespace fw {

namespace {

FileWriteCalls& Calls() {
  static FileWriteCalls calls;
  return calls;
}

ssize_t WriteCall(int fd, const char* data, size_t size) {
  return Calls().write ? Calls().write(fd, data, size) : ::write(fd, data, size);
}

int SyncCall(int fd) { return Calls().sync ? Calls().sync(fd) : ::fsync(fd); }

// The mode comes from lstat on the resolved target, so a link never gets here; the last return
// takes whatever type the tests above it leave.
QString NotRegularReason(mode_t mode) {
  if (S_ISDIR(mode)) return QStringLiteral("同じ名前のフォルダがあります");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("デバイスは通常のファイルではないので置き換えません");
  if (S_ISFIFO(mode)) return QStringLiteral("名前付きパイプは通常のファイルではないので置き換えません");
  if (S_ISSOCK(mode)) return QStringLiteral("ソケットは通常のファイルではないので置き換えません");
  return QStringLiteral("通常のファイルではないので置き換えません");
}

// "a.txt" gives ".", "/a.txt" gives "/" and "/home/a.txt" gives "/home". The root has its own case
// because left(0) would be empty.
QByteArray FolderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return QByteArrayLiteral(".");
  if (slash == 0) return QByteArrayLiteral("/");
  return path.left(slash);
}

// Where the bytes go: the path, or the file that its links lead to. False
// with errno set when that cannot be told. exists and mode describe what is
// there.
bool ResolveTarget(QByteArray path, QByteArray* target, bool* exists, mode_t* mode) {
  // The limit ends a loop such as a link to b and b back to a; it leaves with ELOOP.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) {
      // Nothing there is a valid answer: the file will be created under this name, also when a
      // link led to it.
      if (errno != ENOENT) return false;
      *target = path;
      *exists = false;
      return true;
    }
    if (!S_ISLNK(st.st_mode)) {
      *target = path;
      *exists = true;
      *mode = st.st_mode;
      return true;
    }
    QByteArray link(4096, '\0');
    const ssize_t n = ::readlink(path.constData(), link.data(), size_t(link.size()));
    if (n < 0) return false;
    link.truncate(n);
    // A relative link counts from the folder that holds it: "/a/b" pointing to "../c" becomes
    // "/a/../c".
    path = link.startsWith('/') ? link : FolderOf(path) + '/' + link;
  }
  errno = ELOOP;
  return false;
}

// A new, empty temporary file in the folder; its descriptor, or -1 with
// errno set.
int CreateTemporary(const QByteArray& folder, mode_t mode, QByteArray* path) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    QByteArray name = folder + "/.saving-";
    // sizeof counts the terminating zero, 63 in all, and bounded excludes its limit, so the index
    // runs from 0 to 61.
    for (int i = 0; i < 8; ++i) name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    // O_EXCL refuses a name already in use, so no existing file is opened here; the loop then
    // draws another name.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) {
      *path = name;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// Writes all the bytes; false with errno set when the disk took fewer.
bool WriteAll(int fd, const QByteArray& bytes) {
  const char* at = bytes.constData();
  size_t left = size_t(bytes.size());
  // A write may take only part: of 10 bytes with 4 taken, the next round offers the remaining 6.
  // Empty text skips the loop and succeeds.
  while (left > 0) {
    const ssize_t n = WriteCall(fd, at, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write of zero bytes sets no errno, and trying again might never end, so the caller gets
    // EIO.
    if (n == 0) {
      errno = EIO;
      return false;
    }
    at += n;
    left -= size_t(n);
  }
  return true;
}

}  // namespace

void SetFileWriteCallsForTesting(FileWriteCalls calls) { Calls() = std::move(calls); }

QString FileErrorReason(int errorNumber) {
  switch (errorNumber) {
    case ENOSPC: return QStringLiteral("ディスクの空きが足りません");
    case EDQUOT: return QStringLiteral("ディスクの使用量が上限に達しています");
    case EROFS: return QStringLiteral("保存先のファイルシステムは読み出し専用です");
    case EACCES:
    case EPERM: return QStringLiteral("書き込みが許可されていません");
    case ENAMETOOLONG: return QStringLiteral("ファイル名が長すぎます");
    case ENOENT:
    case ENOTDIR: return QStringLiteral("保存先のフォルダがありません");
    case EISDIR: return QStringLiteral("同じ名前のフォルダがあります");
    case ELOOP: return QStringLiteral("リンクが多すぎてたどれません");
    case EIO: return QStringLiteral("ディスクの読み書きに失敗しました");
    case EFBIG: return QStringLiteral("ファイルが大きすぎます");
    case EMFILE:
    case ENFILE: return QStringLiteral("開いているファイルが多すぎます");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("ファイルが使用中です");
    default: return QStringLiteral("書き込めませんでした（エラー番号 %1）").arg(errorNumber);
  }
}

bool WriteTextFileAtomically(const FolderItemRef& file, const QString& text, QString* error) {
  const auto fail = [error](const QString& reason) {
    if (error) *error = reason;
    return false;
  };
  if (!file) return fail(QStringLiteral("保存先のファイルがありません"));

  QByteArray target;
  bool exists = false;
  mode_t mode = 0;
  if (!ResolveTarget(QFile::encodeName(file->NativePath()), &target, &exists, &mode))
    return fail(FileErrorReason(errno));
  if (exists && !S_ISREG(mode)) return fail(NotRegularReason(mode));

  // A new file gets the usual permissions (less the umask), a replaced one
  // keeps its own.
  QByteArray temporary;
  // It has to be in the target's folder, because rename cannot cross file systems. 0600 keeps a
  // replacement private until fchmod gives it the old mode.
  const int fd = CreateTemporary(FolderOf(target), exists ? 0600 : 0666, &temporary);
  if (fd < 0) return fail(FileErrorReason(errno));
  // The reason is built from errno as the argument, before close and unlink run.
  const auto discard = [&](const QString& reason) {
    ::close(fd);
    ::unlink(temporary.constData());
    return fail(reason);
  };
  // The mask drops the file type bits, so 0100644 becomes 0644; unlike open, fchmod ignores the
  // umask.
  if (exists && ::fchmod(fd, mode & 07777) != 0) return discard(FileErrorReason(errno));

  const QByteArray bytes = text.toUtf8();
  if (!WriteAll(fd, bytes)) return discard(FileErrorReason(errno));
  // The sync comes before the rename, or a crash could leave the new name on incomplete contents.
  if (SyncCall(fd) != 0) return discard(FileErrorReason(errno));
  struct stat written {};
  if (::fstat(fd, &written) != 0) return discard(FileErrorReason(errno));
  if (written.st_size != bytes.size()) return discard(QStringLiteral("ファイルの一部しか書き込めませんでした"));
  // Close can still report a write error. Discard is not used from here on, since it would close
  // the descriptor a second time.
  if (::close(fd) != 0) {
    const int closeError = errno;
    ::unlink(temporary.constData());
    return fail(FileErrorReason(closeError));
  }
  // Renaming onto the resolved target, not the path given, is what keeps a link in place.
  if (::rename(temporary.constData(), target.constData()) != 0) {
    const int renameError = errno;
    ::unlink(temporary.constData());
    return fail(FileErrorReason(renameError));
  }
  // The new name itself on the disk; a failure here leaves the new file in
  // place all the same.
  const int folder = ::open(FolderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

}  // namespace fw
