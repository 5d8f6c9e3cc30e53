// The document file types, built and registered once at start-up.
//
// The program names a type by its name text wherever it filters dialogs or
// drops:
//   "text/note"   the score file: plain text with the extension "note",
//                 Mac type "TEXT", creator "Gvek", MIME type "text/plain",
//                 identifier "com.tavro.chordwell.doc" (declared by the
//                 program, conforming to "public.text")
//   "binary/pref" Mac type "pref", creator "Gvek" (registered, unused)
//   "binary/midi" Mac type "Midi", creator "Gvek" (registered, unused)
//   "text/plain"  any plain text file: Mac type "TEXT", creator "????"
#pragma once

#include <QString>

namespace fw {
class FileType;
}

// Builds the four types and registers them, in the order above. A second
// call replaces the types (the former objects go away and take their
// registration with them).
void BuildFileTypeSet();

// Releases the four types (final clean-up); their registrations end.
void ReleaseFileTypeSet();

// The type objects, nil before BuildFileTypeSet and after the release.
fw::FileType* FileTypeTextNote();
fw::FileType* FileTypeBinaryPref();
fw::FileType* FileTypeBinaryMidi();
fw::FileType* FileTypeTextPlain();
