#include "framework/FileRead.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace fw {

namespace {

RegularFileRead Refused(RegularFileRead::Status status, int error = 0) {
  RegularFileRead r;
  r.status = status;
  r.error = error;
  return r;
}

RegularFileRead::Status KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return RegularFileRead::Folder;
  if (!S_ISREG(mode)) return RegularFileRead::NotAFile;
  return RegularFileRead::Read;
}

}  // namespace

RegularFileRead ReadRegularFile(const QString& path, int64_t maxBytes) {
  if (path.isEmpty()) return Refused(RegularFileRead::Missing);
  const QByteArray native = QFile::encodeName(path);
  struct stat st {};
  // Looked at before it is opened: opening a device or a FIFO can itself
  // wait or do something.
  if (::stat(native.constData(), &st) != 0)
    return Refused(errno == ENOENT || errno == ENOTDIR ? RegularFileRead::Missing : RegularFileRead::Unreadable, errno);
  if (const auto kind = KindOf(st.st_mode); kind != RegularFileRead::Read) return Refused(kind);

  // Opened without waiting, and looked at again through the descriptor:
  // the path may have been replaced by something else in between.
  const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Refused(errno == ENOENT ? RegularFileRead::Missing : RegularFileRead::Unreadable, errno);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  if (::fstat(fd, &st) != 0) return Refused(RegularFileRead::Unreadable, errno);
  if (const auto kind = KindOf(st.st_mode); kind != RegularFileRead::Read) return Refused(kind);
  if (st.st_size > maxBytes) return Refused(RegularFileRead::TooLarge);

  // The size may be wrong (a file that grows, a file system that tells 0):
  // read up to one byte past the bound and no further.
  const int64_t limit = maxBytes + 1;
  QByteArray bytes;
  bytes.resize(qsizetype(std::min<int64_t>(limit, std::max<int64_t>(st.st_size, 0) + 1)));
  int64_t have = 0;
  for (;;) {
    if (have == bytes.size()) {
      if (have >= limit) break;
      bytes.resize(qsizetype(std::min<int64_t>(limit, std::max<int64_t>(have * 2, 4096))));
    }
    const ssize_t n = ::read(fd, bytes.data() + have, size_t(bytes.size() - have));
    if (n < 0) {
      if (errno == EINTR) continue;
      return Refused(RegularFileRead::Unreadable, errno);
    }
    if (n == 0) break;
    have += n;
  }
  if (have > maxBytes) return Refused(RegularFileRead::TooLarge);
  bytes.truncate(qsizetype(have));
  RegularFileRead r;
  r.status = RegularFileRead::Read;
  r.bytes = std::move(bytes);
  return r;
}

}  // namespace fw
