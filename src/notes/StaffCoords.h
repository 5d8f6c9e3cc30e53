// The staff coordinate system of the score canvas, as plain functions.
//
// A note control's Left (window x) is its time position and its Top
// (window y) its staff row. Bars are 144 px wide and start at 120 + 144 b;
// the grid has a slot every 8 px; staff rows are the Tops 60 + 3 k
// (k = 0 … 51), one per white key, C8 at 60 down to A0 at 213.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "framework/Picture.h"

namespace notes {

// --- Geometry ---------------------------------------------------------------

constexpr int32_t kNoteWidth = 15;
constexpr int32_t kNoteHeight = 35;
constexpr int32_t kBarWidth = 144;
constexpr int32_t kGridX = 8;
constexpr int32_t kGridY = 3;
constexpr int32_t kFirstSlot = 120;   // first slot of the page
constexpr int32_t kLastSlot = 960;    // last slot of the page
constexpr int32_t kTopRow = 60;       // C8
constexpr int32_t kBottomRow = 213;   // A0
constexpr int32_t kMiddleCRow = 144;  // C4
constexpr int32_t kRestUpper = 136;   // rest height of the upper staff
constexpr int32_t kRestLower = 172;   // rest height of the lower staff
constexpr int32_t kNoteShiftStep = 6; // collision step of a note (a third)
constexpr int32_t kRestShiftStep = 18;
constexpr int32_t kWrapRow = 171;     // where a wrapping shift starts again

// The unsnapped note position of a point of the score canvas.
constexpr int32_t LeftOfCanvasX(int32_t x) { return x + 116; }
constexpr int32_t TopOfCanvasY(int32_t y) { return y + 42; }

// --- Placement tables -------------------------------------------------------

// Nearest multiple of 8 / of 3 (halves away from zero).
int32_t SnapLeft(int32_t left);
int32_t SnapTop(int32_t top);
// The bar-line zones of bars 0 to 4: 248 -> 240, 256 -> 264, … 832 -> 840;
// any other Left is returned as it is.
int32_t AvoidBarLine(int32_t left);
// The page clamp in one chain with the bar-line table: below 120 -> 120,
// the ten table entries, above 960 -> 960.
int32_t ClampPage(int32_t left);
// Below 60 -> 60, above 213 -> 213.
int32_t ClampRow(int32_t top);
// A rest's height from its snapped Top: below 147 -> 136, else 172.
int32_t RestHeight(int32_t snappedTop);

// --- Collision shift --------------------------------------------------------

struct Place {
  int32_t left = 0;
  int32_t top = 0;
};

// What a shift does when it passes the lowest row 213.
enum class PastLowest {
  Stop,  // stays on the last place above it (a placed rest: two rests then share that place)
  Hold,  // held at 213 (a dropped note)
  Wrap,  // goes to 171 (a placed note)
};

struct ShiftResult {
  int32_t top = 0;
  bool free = true;  // false: no free row was reachable; top is the last row tried
};

// Moves top down by step while another note of `others` stands exactly at
// (left, top). The shift always ends: when the walk would return to a row it
// has already tried (every reachable row is taken), or a Stop shift would
// pass the lowest row, it stops on the last row it tried and reports
// free = false.
ShiftResult CollisionShift(int32_t left, int32_t top, int32_t step, PastLowest past,
                           const std::vector<Place>& others);

// --- Rows and pitches -------------------------------------------------------

// The comma-separated natural notes of the 52 rows, top to bottom.
const QString& WhiteKeyRowTable();
constexpr int32_t kRowCount = 52;
// The natural note of row top: field (top - 57) / 3 of the row table, the
// fraction dropped; 0 where the table has no field.
int32_t NaturalNoteOfRow(int32_t top);
// The key-signature offset (+1, -1, 0) of the natural note nline under the
// key index keyN (1 to 7 sharps, 8 to 14 one to seven flats).
int32_t KeySignatureOffset(int32_t keyN, int32_t nline);

struct RowPitch {
  int32_t nline = 0;   // natural note of the row
  int32_t ks = 0;      // key-signature offset
  int32_t noteNo = 0;  // nline + sf + ks
};
// The pitch of a staff row for an accidental offset sf under keyN.
RowPitch PitchOfRow(int32_t top, int32_t sf, int32_t keyN);

// The staff row of a note number in sharp spelling (a black key on the row
// of the white key below it), by formula for any note number from 0 up.
int32_t NoteLine(int32_t note);
// The staff row in flat spelling (a black key on the row of the white key
// above it) for 20 to 108; 213 for every other note number.
int32_t NotePosition(int32_t note);

// --- Glyphs -----------------------------------------------------------------

// The two band sets that choose a note's stem form from its Top.
enum class GlyphBands {
  Pointer,  // placing or dropping with the mouse: 102 / 144 / 183
  Entry,    // writing at a given pitch: 105 / 147 / 189
};
// True: the u glyph set (the note's `position` True); false: the n set.
bool UsesUGlyphs(int32_t top, GlyphBands bands);

enum class GlyphSet { N, U, Rest };
// The picture file of a glyph set for a duration code, compared ignoring
// case ("a" -> "nA.png"); the empty text for any code other than one
// character "0" to "F".
QString GlyphPictureName(GlyphSet set, const QString& dur);
// The project picture itself; nil for a code that names no picture.
fw::PictureRef GlyphPicture(GlyphSet set, const QString& dur);
// The glyph of a note of stem form `position` (u set when true) or a rest.
fw::PictureRef NoteGlyph(bool position, const QString& dur);
fw::PictureRef RestGlyph(const QString& dur);
// The accidental drawn over the glyph: "Sh.png" for sib 1, "Fl.png" for 2,
// "Nt.png" for 3; none (empty / nil) for any other value.
QString AccidentalPictureName(int32_t sib);
fw::PictureRef AccidentalPicture(int32_t sib);

}  // namespace notes
