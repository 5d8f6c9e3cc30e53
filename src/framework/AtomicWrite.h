// Replacing a text file as a whole: the text goes to a temporary file in the
// same folder, which then takes the file's name in one step, so a reader
// (or the next run) finds the old text or the new one, never a part.
#pragma once

#include <QString>

#include "framework/Files.h"

namespace fw {

// Writes text (UTF-8, as it stands) into the file. True when the file holds
// the new text; false with the reason in error when it could not be
// written, and the old file, if any, stays as it was.
bool WriteTextFileAtomically(const FolderItemRef& file, const QString& text, QString* error = nullptr);

}  // namespace fw
