/*
 * Holds the song table, filters it by menu item and maps a draw to one entry.
 */
#include "chords/Songs.h"

namespace chords {

const std::vector<Song>& Songs() {
  static const std::vector<Song> songs{
#include "chords/SongTable.inc"
  };
  return songs;
}

std::vector<const Song*> SongsOfItem(int32_t item) {
  std::vector<const Song*> out;
  for (const Song& s : Songs())
    if (s.item == item) out.push_back(&s);
  return out;
}

const Song* SongFor(int32_t item, int32_t r) {
  const std::vector<const Song*> entries = SongsOfItem(item);
  if (entries.empty() || r < 0 || r >= kSongDraws) return nullptr;
  // Multiplying before dividing keeps the fraction: draw 3 of two entries gives 3 * 2 / 6 = 1.
  return entries[size_t(r) * entries.size() / kSongDraws];
}

}  // namespace chords
