// Where new notes and rests go: the calculations behind the main window's
// note entry (PlaceNotes.cpp) — the double-click on the score canvas, the
// insertion-point entry InScore and the positioned entries InScore1 and
// InScore2. Values in, values out; the staff coordinates themselves (grid,
// bar-line table, clamps, collision shift, glyph bands, rows) are those of
// notes/StaffCoords.h.
//
// The three entries differ in what they apply (see each function):
//   - the canvas click and InScore: bar lines and page, row clamp and the
//     collision shift for notes and rests;
//   - InScore1: bar lines and page for rests only, no shift;
//   - InScore2: nothing; the note stays at x on its row.
// A placed note whose collision shift passes the lowest row starts again at
// row 171; when every row it can reach at its Left is taken it is written on
// the last row tried (two notes then share that place).
#pragma once

#include <cstdint>
#include <vector>

#include "notes/StaffCoords.h"

namespace staff {

// A second click on the score canvas writes when it comes within this many
// ticks of the last click that wrote nothing.
constexpr int32_t kCanvasDoubleClickTicks = 24;
// The insertion point after a note written by InScore, whatever the note
// value's spacing.
constexpr int32_t kInsertionNoteStep = 32;
// Where clearing puts the insertion point (16 px into bar 0).
constexpr int32_t kInsertionStart = 136;

// --- The score canvas click -------------------------------------------------

struct CanvasClick {
  int32_t left = 0;  // the clicked point in window coordinates, snapped to the grid
  int32_t top = 0;
  int32_t bar = 0;   // the bar of the view under the click
};
// The place of a click at (x, y) in the canvas's own coordinates.
CanvasClick ClickedPlace(int32_t x, int32_t y);
// Whether a click at tick `now` writes: within 24 ticks of dCT.
bool ClickWrites(int64_t now, int32_t dCT);

// --- Pitch fields of a written note -----------------------------------------

struct Spelling {
  int32_t nline = 0;
  int32_t sib = 0;  // accidental drawn: 0 none, 1 sharp, 2 flat, 3 natural
  int32_t sf = 0;
  int32_t ks = 0;
  int32_t noteNo = 0;
};
// A natural note with a written accidental (0 none, 1 sharp, 2 flat) under
// the key signature; the key signature is tested on pitch class t. A sharp
// that the key gives loses its sign, a row that the key covers gets the
// natural sign when no accidental is asked for. An accidental against the
// key's own on that row (a flat on a row the key sharpens, a sharp on a row
// it flattens) is written on the neighbouring row that the key spells the
// pitch on: G flat in A major is the key's F sharp on the F row, with no
// sign. sf thus stays within -1..+1, the range of the note token and of
// every other reader of the note.
Spelling WithKeySignature(int32_t nline, int32_t accidental, int32_t t, int32_t keyN);
// The pitch written on the row of its white key, or of the white key
// beyond it in the direction (+1 up, -1 down) when it is a black key, with
// the sign that row needs under the key signature.
Spelling OnNeighbouringRow(int32_t pitch, int32_t direction, int32_t keyN);
// The pitch fields of a note clicked on row top: no accidental, the key
// signature of the row.
Spelling OfClickedRow(int32_t top, int32_t keyN);

// InScore1's spelling of a note number: a black key is the sharp of the
// white key below in the sharp keys and C major (keyN below 8), the flat of
// the white key above otherwise; the key signature is then tested on the
// pitch class of the note passed in, so it applies to white keys only.
Spelling SpellPositioned(int32_t note, int32_t keyN);
// InScore2's spelling: a black key is spelled in the direction keySF (+1
// from the white key below, -1 from the white key above); a key signature
// that moves that row the same way gives the offset instead of a sign, one
// that moves it the other way sends the note to the neighbouring row where
// the key spells it. No sign is drawn; noteNo is the note passed in.
Spelling SpellByDirection(int32_t note, int32_t keySF, int32_t keyN);

// --- Places -------------------------------------------------------------------

// The Left of a written note or rest after the bar lines and the page clamp.
inline int32_t PlacedLeft(int32_t left) { return notes::ClampPage(left); }
// The Top after the collision shift against the other notes of the score: a
// note moves 6 px at a time and wraps to 171 below the lowest row; a rest
// moves 18 px with no bound.
int32_t ShiftedTop(int32_t left, int32_t top, bool rest, const std::vector<notes::Place>& others);

// Where the insertion point goes after InScore: 32 px past a note, the
// value's spacing past a rest.
constexpr int32_t InsertionAfterEntry(int32_t left, bool rest, int32_t noteSpace) {
  return left + (rest ? noteSpace : kInsertionNoteStep);
}

}  // namespace staff
