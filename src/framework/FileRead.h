// Reading a file whole, safely for whatever its path names.
//
// A path handed in from outside (the command line, the desktop, a dropped
// file, the preferences folder) may name a FIFO, a device or a socket, or a
// link to one: reading such a thing can wait for ever (a FIFO without a
// writer) or never end (/dev/zero). Only a regular file is read, and never
// more than the bound the caller gives.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace fw {

struct RegularFileRead {
  enum Status {
    Read,        // bytes holds the whole file
    Missing,     // nothing at the path (or a link that leads nowhere)
    Folder,      // a folder
    NotAFile,    // a FIFO, a device, a socket: never opened for reading
    TooLarge,    // more than the bound; bytes is empty
    Unreadable,  // refused by the file system (permission, an I/O error)
  };
  Status status = Missing;
  QByteArray bytes;
  int error = 0;  // errno of a refusal
};

// Reads the regular file at path (a link is followed) whole when it holds
// at most maxBytes bytes. A file beyond the bound costs at most maxBytes + 1
// bytes read, whatever its size claims; anything but a regular file is
// looked at and never read from, and nothing waits.
RegularFileRead ReadRegularFile(const QString& path, int64_t maxBytes);

}  // namespace fw
