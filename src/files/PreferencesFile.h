// The preferences file "Chordwell.json": one JSON object in one line, with
// the main window's position, the keyboard layout, the volume and tempo
// steps, the performance instrument's two rows, the body style and the
// page-setup string (in Base64, lines of 76 characters).
#pragma once

#include <QRect>
#include <QString>
#include <QVector>
#include <cstdint>
#include <optional>

#include "framework/FileRead.h"

namespace prefs {

// The values written at close.
struct Values {
  int32_t left = 0;
  int32_t top = 0;
  int32_t keyboardFlag = 0;
  int32_t volumeStep = 0;  // "Sl0Value"
  int32_t tempoStep = 0;   // "Sl1Value"
  int32_t familyRow = 0;   // "BBI2MenuValue"
  int32_t instrumentRow = 0;  // "BBI3MenuValue"
  int32_t backFlag = 0;
  QString pageSetup;  // the page-setup string itself (not yet encoded)
};

// The file's text: the nine members in order, compact, without a line end.
QString FileText(const Values& v);

// What a file's text holds. A member that is missing, or not of its type (a
// whole number within 32 bits; a string for the page setup), is left out,
// so that the value it stands for keeps what the program had at start.
struct Stored {
  std::optional<int32_t> left, top, keyboardFlag, volumeStep, tempoStep, familyRow, instrumentRow, backFlag;
  std::optional<QString> pageSetup;  // decoded
};

// The most the preferences file is read of: a real one is a few hundred
// bytes (the page setup a few kilobytes more).
constexpr int64_t kMaxFileBytes = 1 << 20;

// Why a preferences file was not read, for the line on stderr.
QString WhyNotRead(const fw::RegularFileRead& read);

// Reads a file's text. An empty or blank text holds nothing. False, with
// the reason in error, for a text that is not one JSON object (nothing is
// read from it).
bool ReadFileText(const QString& text, Stored* out, QString* error);

// Where a window whose stored rectangle meets no screen goes: its top-left
// corner centred on the primary screen's available area (kept inside it
// where the window is larger). A window that meets a screen stays.
QPoint PlaceOnScreens(const QRect& window, const QVector<QRect>& screens, const QRect& primaryAvailable);

}  // namespace prefs
