// Bar arithmetic of the score: which notes a bar holds, how cutting and
// inserting a bar move the notes, and where pasted and repeated copies go.
// Values in, values out; the main window's bar commands (BarMethods.cpp)
// read and write the note controls with these.
//
// Bars. The score canvas shows the staff from window x 120 on; bar b of the
// current view covers b × 144 + 120 ≤ Left < b × 144 + 264 (half open). A
// bar index is negative for bars scrolled off to the left. A note belongs to
// a bar by its Left alone.
//
// A score holds more bars than the staff shows (its files keep notes up to a
// last place, scorefile::kLeftMax); inserting a bar and pasting one never
// put a note beyond that place: a command that would is refused whole, and
// nothing changes. Repeating the score stays far inside it (see below).
//
// The staff holds 72 bars (0 to 71 at the start of the score). Repeating the
// score appends a copy of every note shifted by the number of bars the score
// uses, counted from bar 0 to the bar of its rightmost note, so the copy
// starts on the bar after the last one and never lands on the notes
// themselves; a score of more than 36 bars would not fit twice and is left as
// it is.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace bars {

constexpr int32_t kBarWidth = 144;
constexpr int32_t kStaffStart = 120;  // window x of the start of bar 0
constexpr int32_t kStaffBars = 72;    // bars of the whole staff
constexpr int32_t kMaxRepeatedBars = kStaffBars / 2;

// The eleven values that describe one note, in the order of the score files.
struct NoteRecord {
  int32_t Left = 0;
  int32_t Top = 0;
  bool position = false;
  int32_t noteNo = 0;
  int32_t nline = 0;
  int32_t sf = 0;
  int32_t sib = 0;
  int32_t ks = 0;
  QString ve;
  QString dr;
  QString note;

  bool operator==(const NoteRecord&) const = default;
};

// Window x of the start of a bar of the view.
constexpr int32_t BarStart(int32_t bar) { return bar * kBarWidth + kStaffStart; }

// Whether a note at Left lies in the bar.
constexpr bool InBar(int32_t left, int32_t bar) { return left >= BarStart(bar) && left < BarStart(bar + 1); }

// The bar that holds a note at Left (rounding down, also left of bar 0).
int32_t BarOf(int32_t left);

// Cutting a bar: a note of the bar goes (nullopt); a note at or after the
// start of the next bar moves one bar left; a note before the bar stays.
std::optional<int32_t> LeftAfterCut(int32_t left, int32_t bar);

// Inserting an empty bar: every note at or after the bar's start moves one
// bar right, however far right it stands; a note before the bar stays.
int32_t LeftAfterInsert(int32_t left, int32_t bar);

// Whether a note at Left of a view scrolled by offset stands at or before
// the last place of the score.
constexpr bool WithinScore(int64_t left, int32_t offset, int32_t lastPlace) { return left + offset <= lastPlace; }

// The distance from the source bar to the target bar of a paste.
constexpr int32_t PasteOffset(int32_t target, int32_t source) { return (target - source) * kBarWidth; }

// The copies that pasting the source bar into the target bar creates, in
// the order of the score: the source bar's notes as they stand before the
// target is cleared, moved by the paste offset. Pasting a bar onto itself
// creates nothing (the bar keeps its notes).
std::vector<NoteRecord> PasteCopies(const std::vector<NoteRecord>& score, int32_t target, int32_t source);

// The number of bars that a score uses: from bar 0 to the bar of its
// rightmost note (at least 1); 0 for an empty score. Lefts are places in the
// whole score (the view at its start).
int32_t BarsUsed(const std::vector<int32_t>& lefts);

// How far repeating the score moves the copy: the bars used times 144, or
// nullopt when there is nothing to repeat or the score would not fit twice
// on the staff.
std::optional<int32_t> RepeatShift(const std::vector<int32_t>& lefts);

// The copies that repeating the score appends, in the order of the score
// (empty when RepeatShift gives nothing).
std::vector<NoteRecord> RepeatCopies(const std::vector<NoteRecord>& score);

}  // namespace bars
