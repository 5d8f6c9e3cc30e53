// Chord symbols and chord progressions.
//
// A chord symbol is a root name ("C", "F#", "Bb") followed directly by the
// quality text of a chord type ("" for the major triad, "m7", "7(-9)", …).
// A progression is chord symbols separated by one blank, one symbol per
// bar; blanks at the end are ignored, every other blank separates, so two
// blanks in a row enclose an empty symbol, which is a bar too.
//
// Reading never fails: a root that is not one of the 17 names reads as C
// (60), a quality that is not one of the 29 reads as the major triad. Case
// is ignored everywhere but in "M7" against "m7" and "M7(9)" against
// "m7(9)", so a lone "M" reads as "m" (minor) and "CM" is C minor.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace chords {

struct Chord {
  int32_t type = 0;   // chord type index 0 to 28
  int32_t root = 60;  // note number 57 to 68
  bool operator==(const Chord&) const = default;
};

// The note number of a root name, ignoring case; 60 for any other text.
int32_t RootNoteOfName(const QString& rootText);
// The chord type index of a quality text; 0 for any text that is none.
int32_t TypeOfQuality(const QString& quality);
// A symbol split into root and quality: when its second character is "#"
// or "b" (either case) the root is its first two characters, otherwise its
// first character. Characters, not UTF-16 units: a character outside the
// Basic Multilingual Plane counts once.
Chord ParseSymbol(const QString& symbol);

// The symbols of a progression, one per bar, empty symbols included.
QStringList ProgressionSymbols(const QString& progression);

}  // namespace chords
