// Printing the score: the page pictures and where each note lies on them.
//
// A page picture is 855 × 1210 pixels: the page background with the score
// header (title, comment, tempo, time and key signature) and the score in
// rows of five bars (720 pixels of score), 108 pixels apart, each starting
// at x 77; a page holds ten rows. A score longer than a page goes on over
// further pages with the same layout. Each page goes to the printer as the
// 605 × 855 page of the design, scaled to fit the printer's printable area
// with its proportions kept, at the top, centred from left to right. It is
// drawn there afresh at the printer's resolution, not copied from the page
// picture: its texts as text, its pictures from their finer drawings
// (app/PrintPictures.h).
#pragma once

#include <QRect>
#include <cstdint>

#include "staff/Bars.h"

namespace scoreprint {

constexpr int kPageWidth = 855;
constexpr int kPageHeight = 1210;
constexpr int kRowsPerPage = 10;
constexpr int kRowWidth = 5 * bars::kBarWidth;  // five bars: 720 pixels
constexpr int kRowSpacing = 108;
// The page of the design on the printer's drawing surface.
constexpr int kPrintWidth = 605;
constexpr int kPrintHeight = 855;

struct Place {
  int page;  // from 0
  int x;
  int y;
};

// The place of a note's glyph by its window position once the score is
// scrolled to its start (the first bar at x 120): d = left − 120; the row
// is d / 720 and x = 77 + d mod 720 (both taking the sign of d); the row's
// page is row / 10, and y = top + (row within the page) × 108 − 20. A note
// left of the first bar stays on the first page.
Place NotePlace(int32_t left, int32_t top);

// The rectangle into which a page goes on a printable area of that size.
QRect FitPage(int areaWidth, int areaHeight);

}  // namespace scoreprint
