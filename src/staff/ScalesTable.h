// The 36 scales of the Scales menu and the note token strings that write
// them on the staff: one octave up from C4 to C5 in eighth notes, C5 as a
// half note, an eighth rest, C5 again, back down to D4 in eighth notes, C4
// as a half note and a closing eighth rest.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace staff {

constexpr int kScaleCount = 36;

struct ScaleRow {
  const char16_t* caption;  // the menu item's caption
  int group;                // 1 classical, 2 modern, 3 ethnic
  const char* ascending;    // pitch names from C4 upwards, blank-separated
  const char* descending;   // pitch names downwards; empty: the ascending run
                            // reversed without its first name
};

// The table, index 0 to 35 in menu order.
const std::array<ScaleRow, kScaleCount>& ScaleRows();

// The pitch names of the two runs of a scale (empty lists outside 0..35).
QStringList ScaleAscending(int32_t index);
QStringList ScaleDescending(int32_t index);

// The scale's note token string: each ascending name + "98", then "C592",
// "0008", "C598", each descending name + "98", then "C492" and "0008", joined
// by one blank. Empty outside 0..35.
QString ScaleString(int32_t index);

// The score title that choosing a scale writes: the item's caption followed
// by "スケール", the caption used as it stands.
QString ScaleTitle(const QString& caption);

}  // namespace staff
