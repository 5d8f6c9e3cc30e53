// The songs of the chord-progression menu: for each of its 18 items a list
// of one to six entries (title, accompaniment pattern, progression), and the
// entry that a random draw from 0 to 5 picks. Every entry of an item gets
// the same share of the six draws: six entries one value each, three the
// pairs 0-1, 2-3, 4-5, two the halves 0-2 and 3-5, one every value.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace chords {

constexpr int32_t kSongItemCount = 18;
constexpr int32_t kSongDraws = 6;

struct Song {
  int32_t item;             // index of the menu item
  const char* title;
  int32_t pattern;          // accompaniment pattern number
  const char* progression;  // chord progression text
  QString Title() const { return QString::fromUtf8(title); }
  QString Progression() const { return QString::fromUtf8(progression); }
};

// Every entry, in menu order.
const std::vector<Song>& Songs();
// The entries of one item; empty for an index outside 0 to 17.
std::vector<const Song*> SongsOfItem(int32_t item);
// The entry that draw r (0 to 5) picks for an item; nullptr for an item
// without entries or a draw outside 0 to 5.
const Song* SongFor(int32_t item, int32_t r);

}  // namespace chords
