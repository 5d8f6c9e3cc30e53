// What the benchmarks that build the real window set before Qt starts: the
// offscreen platform at one pixel a point (or, with offscreen false, the X
// display that DISPLAY names), and HOME and the XDG folders in a temporary
// folder, so a run neither reads nor leaves the user's files.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdlib>

inline void UseOffscreenAndTemporaryHome(const QString& home, bool offscreen = true) {
  setenv("QT_QPA_PLATFORM", offscreen ? "offscreen" : "xcb", 1);
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  const QByteArray h = home.toUtf8();
  setenv("HOME", h.constData(), 1);
  setenv("XDG_CONFIG_HOME", (h + "/.config").constData(), 1);
  setenv("XDG_DATA_HOME", (h + "/.local/share").constData(), 1);
  setenv("XDG_CACHE_HOME", (h + "/.cache").constData(), 1);
  setenv("XDG_RUNTIME_DIR", h.constData(), 1);
}
