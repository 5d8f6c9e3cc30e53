/*
 * Owns four file-type objects in file-local slots. BuildFileTypeSet fills each slot from a row of
 * literals through Build, and ReleaseFileTypeSet empties them. The accessors lend raw pointers, so
 * one fetched earlier dangles after either call.
 */
#include "app/FileTypes.h"

#include <memory>

#include "framework/Files.h"

namespace {

std::unique_ptr<fw::FileType> g_textNote;
std::unique_ptr<fw::FileType> g_binaryPref;
std::unique_ptr<fw::FileType> g_binaryMidi;
std::unique_ptr<fw::FileType> g_textPlain;

// Rows are initialised by position, so swapping two adjacent strings still compiles.
struct TypeData {
  const char* name;
  const char* extensions;
  const char* macType;
  const char* macCreator;
  const char* mimeType;
  bool imported;
  const char* conformsTo;
  const char* uti;  // nullptr: not set
};

// On a rebuild the new object is constructed before the old one is destroyed, but registers only
// at ToString, after the old one has gone and the setters have run.
void Build(std::unique_ptr<fw::FileType>& slot, const TypeData& d) {
  slot = std::make_unique<fw::FileType>();  // the former object deregisters itself
  fw::FileType& t = *slot;
  t.SetName(QString::fromUtf8(d.name));
  t.SetExtensions(QString::fromUtf8(d.extensions));
  t.SetMacType(QString::fromUtf8(d.macType));
  t.SetMacCreator(QString::fromUtf8(d.macCreator));
  t.SetMimeType(QString::fromUtf8(d.mimeType));
  t.SetImported(d.imported);
  t.SetConformsTo(QString::fromUtf8(d.conformsTo));
  // A null pointer skips the setter, whereas an empty string would still be passed on.
  if (d.uti) t.SetUTI(QString::fromUtf8(d.uti));
  (void)t.ToString();  // the first conversion registers the type
}

}  // namespace

void BuildFileTypeSet() {
  Build(g_textNote, {"text/note", "note", "TEXT", "Gvek", "text/plain", false, "public.text",
                     "com.tavro.chordwell.doc"});
  Build(g_binaryPref, {"binary/pref", "", "pref", "Gvek", "", true, "", nullptr});
  Build(g_binaryMidi, {"binary/midi", "", "Midi", "Gvek", "", true, "", nullptr});
  Build(g_textPlain, {"text/plain", "", "TEXT", "????", "", true, "", nullptr});
}

// Resetting an empty slot does nothing, so a repeated release has no effect.
void ReleaseFileTypeSet() {
  g_textNote.reset();
  g_binaryPref.reset();
  g_binaryMidi.reset();
  g_textPlain.reset();
}

fw::FileType* FileTypeTextNote() { return g_textNote.get(); }
fw::FileType* FileTypeBinaryPref() { return g_binaryPref.get(); }
fw::FileType* FileTypeBinaryMidi() { return g_binaryMidi.get(); }
fw::FileType* FileTypeTextPlain() { return g_textPlain.get(); }
