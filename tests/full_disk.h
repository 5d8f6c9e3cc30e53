// Disks that fill or fail, for tests of saving: a small real file system,
// and the same faults played behind the framework's file writer where the
// machine gives no file system to mount.
//
// SmallDisk: a tmpfs mounted in a mount namespace of the calling thread alone, which
// goes back to its own namespace (and folder) when the disk goes away, so
// nothing of it is seen outside the test. Mounting needs the right to
// (root, or a user namespace the machine does not give here); where the
// machine refuses, ok() is false and why() says so.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <cerrno>
#include <cstring>
#include <memory>

#include "framework/AtomicWrite.h"

namespace testsupport {

class SmallDisk {
 public:
  // A disk of `bytes` at a new folder, or over the existing folder `at`
  // (whose entries it hides while it is there).
  explicit SmallDisk(qint64 bytes, const QString& at = QString()) { mounted_ = Mount(bytes, at); }
  ~SmallDisk() {
    if (mounted_) ::umount2(path_.toUtf8().constData(), MNT_DETACH);
    if (entered_) ::setns(savedNamespace_, CLONE_NEWNS);
    if (savedFolder_ >= 0) (void)::fchdir(savedFolder_);
    if (made_) ::rmdir(path_.toUtf8().constData());
    if (savedNamespace_ >= 0) ::close(savedNamespace_);
    if (savedFolder_ >= 0) ::close(savedFolder_);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool ok() const { return mounted_; }
  const QString& why() const { return why_; }
  QString FilePath(const QString& name) const { return path_ + QLatin1Char('/') + name; }

  // Fills the disk with one more file until not a byte more fits; then
  // frees `leaveFree` bytes that were set aside before (the file system
  // counts whole pages), so that a write fills it in its middle. The bytes
  // the filler took.
  qint64 Fill(qint64 leaveFree = 0) {
    const QByteArray spare = FilePath(QStringLiteral(".spare")).toUtf8();
    if (leaveFree > 0) WriteUntilFull(spare, leaveFree);
    const qint64 taken = WriteUntilFull(FilePath(QStringLiteral(".filler")).toUtf8(), -1);
    if (leaveFree > 0) ::unlink(spare.constData());
    return taken;
  }

  // Makes the file system read-only, keeping what it holds.
  bool MakeReadOnly() {
    return ::mount(nullptr, path_.toUtf8().constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

 private:
  bool Mount(qint64 bytes, const QString& at) {
    savedNamespace_ = ::open("/proc/thread-self/ns/mnt", O_RDONLY | O_CLOEXEC);
    savedFolder_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (savedNamespace_ < 0 || savedFolder_ < 0) return Refuse("the mount namespace cannot be kept");
    QByteArray where = at.toUtf8();
    if (at.isEmpty()) {
      where = QDir::tempPath().toUtf8() + "/small-disk-XXXXXX";
      if (!::mkdtemp(where.data())) return Refuse("no folder to mount on");
      made_ = true;
    }
    path_ = QString::fromUtf8(where);
    if (::unshare(CLONE_NEWNS) != 0) return Refuse("no mount namespace of its own");
    entered_ = true;
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      return Refuse("the mounts cannot be made private");
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, options.constData()) != 0)
      return Refuse("no tmpfs can be mounted");
    return true;
  }
  bool Refuse(const char* what) {
    why_ = QStringLiteral("%1 (%2): not allowed on this machine").arg(QString::fromUtf8(what),
                                                                        QString::fromUtf8(std::strerror(errno)));
    return false;
  }
  // Writes up to limit bytes (all that fit for -1); the bytes written.
  static qint64 WriteUntilFull(const QByteArray& path, qint64 limit) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return 0;
    const QByteArray block(4096, 'f');
    qint64 total = 0;
    for (;;) {
      const size_t want = limit < 0 ? size_t(block.size()) : size_t(std::min<qint64>(block.size(), limit - total));
      if (want == 0) break;
      const ssize_t n = ::write(fd, block.constData(), want);
      if (n <= 0) {
        if (want > 1 && limit < 0) {
          // The last page may take less than a block: one byte at a time.
          while (::write(fd, "f", 1) == 1) ++total;
        }
        break;
      }
      total += n;
    }
    ::close(fd);
    return total;
  }

  QString path_, why_;
  int savedNamespace_ = -1;
  int savedFolder_ = -1;
  bool made_ = false;
  bool entered_ = false;
  bool mounted_ = false;
};

// The framework's file writer on a faulty disk, until it goes away:
//   Filling  room for `room` more bytes: a write takes what fits, the next
//            one fails with ENOSPC, as a real disk does;
//   Lying    every write is said to be whole while no more than `room`
//            bytes in all reach the file (a buffer that fails unseen);
//   FailingFlush  the bytes are taken, the flush to the disk fails (EIO).
class FaultyDisk {
 public:
  enum Fault { Filling, Lying, FailingFlush };
  explicit FaultyDisk(Fault fault, qint64 room = 0) {
    auto left = std::make_shared<qint64>(room);
    fw::FileWriteCalls calls;
    if (fault == FailingFlush) {
      calls.sync = [](int) {
        errno = EIO;
        return -1;
      };
    } else {
      const bool lying = fault == Lying;
      calls.write = [left, lying](int fd, const char* data, size_t size) -> ssize_t {
        const size_t fits = size_t(std::min<qint64>(*left, qint64(size)));
        if (fits == 0 && !lying) {
          errno = ENOSPC;
          return -1;
        }
        const ssize_t n = fits > 0 ? ::write(fd, data, fits) : 0;
        if (n > 0) *left -= n;
        return lying ? ssize_t(size) : n;
      };
    }
    fw::SetFileWriteCallsForTesting(std::move(calls));
  }
  ~FaultyDisk() { fw::SetFileWriteCallsForTesting(); }
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;
};

// Whether a reason is told in Japanese: some kana or kanji and no Latin
// letters (an English system text would have them).
// The old file and what is in it afterwards.
inline void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  ASSERT_EQ(f.write(bytes), bytes.size());
}

inline QByteArray Contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Whether the file holds these bytes; its size when it does not.
inline testing::AssertionResult Holds(const QString& path, const QByteArray& bytes) {
  const QByteArray now = Contents(path);
  if (now == bytes) return testing::AssertionSuccess();
  return testing::AssertionFailure() << path.toStdString() << " holds " << now.size() << " other bytes";
}

inline bool IsJapaneseReason(const QString& reason) {
  return reason.contains(QRegularExpression(QStringLiteral("[\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}]"))) &&
         !reason.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

}  // namespace testsupport
