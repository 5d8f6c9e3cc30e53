// Replacing a text file as a whole: the text goes to a temporary file in the
// same folder, which then takes the file's name in one step, so a reader
// (or the next run) finds the old text or the new one, never a part.
//
// The bytes go to the temporary file unbuffered and are flushed to the
// disk; it takes the file's name only when the disk took every one of them
// and the file holds exactly as many. A buffered writer that reports the
// whole text taken and fails later, unseen, would put an empty or short
// file in the old one's place on a full disk.
//
// A link is followed to the file it names (the link stays); that file, or
// the path itself, must be a regular file or nothing yet: a device, a FIFO,
// a socket or a folder is refused, never replaced.
//
// The reason of a failure is for the user, in Japanese, and names the
// cause: a full disk, a read-only file system, no permission, a name too
// long, a missing folder, an input/output error, or what the path is when
// it is no regular file.
#pragma once

#include <sys/types.h>

#include <QString>
#include <functional>

#include "framework/Files.h"

namespace fw {

// Writes text (UTF-8, as it stands) into the file. True when the file holds
// the new text; false with the reason in error when it could not be
// written, and the old file, if any, stays as it was.
bool WriteTextFileAtomically(const FolderItemRef& file, const QString& text, QString* error = nullptr);

// The calls through which WriteTextFileAtomically puts the bytes on the
// disk, with the system's meaning (-1 and errno on failure): write(2) and
// fsync(2). Tests replace them to play a disk that fills or fails; an empty
// member is the system's own call, and the default restores both.
struct FileWriteCalls {
  std::function<ssize_t(int fd, const char* data, size_t size)> write;
  std::function<int(int fd)> sync;
};
void SetFileWriteCallsForTesting(FileWriteCalls calls = {});

// The reason, for the user, of a failure with this errno value.
QString FileErrorReason(int errorNumber);

}  // namespace fw
