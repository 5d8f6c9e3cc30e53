#include "framework/Guard.h"

#include <cstdio>

namespace fw {

namespace {
int g_reported = 0;
}

void ReportException(const QString& handler, const char* what) {
  ++g_reported;
  std::fprintf(stderr, "chordwell: unhandled exception in %s: %s\n",
               handler.toUtf8().constData(), what ? what : "");
  std::fflush(stderr);
}

void ReportProblem(const QString& text) {
  std::fprintf(stderr, "chordwell: %s\n", text.toUtf8().constData());
  std::fflush(stderr);
}

int ReportedExceptionCount() { return g_reported; }

}  // namespace fw
