// Writes fd 2 to a file while it lives; Lines() is what was written.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>

class StderrCapture {
 public:
  StderrCapture() : path_(dir_.filePath(QStringLiteral("stderr.txt"))) {
    std::fflush(stderr);
    // Not inherited by what the test starts: a server that a test starts
    // again would otherwise hold the sound check's pipe open.
    saved_ = fcntl(2, F_DUPFD_CLOEXEC, 0);
    FILE* f = std::fopen(QFile::encodeName(path_).constData(), "w");
    dup2(fileno(f), 2);
    std::fclose(f);
  }
  ~StderrCapture() { Restore(); }
  QStringList Lines() {
    Restore();
    QFile f(path_);
    f.open(QIODevice::ReadOnly);
    return QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
    saved_ = -1;
  }
  QTemporaryDir dir_;
  QString path_;
  int saved_ = -1;
};

