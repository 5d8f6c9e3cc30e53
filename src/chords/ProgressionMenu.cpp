// The chord-progression menu and the progression presets. An item of the
// menu starts a new score from one of its songs, picked at random: title,
// progression and pattern, converted at once. MakeCordMusic composes a
// 16-bar progression from four random presets into the progression field.
// The tables are chords/Songs.h and chords/Presets.h.
#include <array>

#include "app/MW.h"
#include "chords/AccompanimentWriter.h"
#include "chords/Presets.h"
#include "chords/Songs.h"
#include "framework/Text.h"

bool MW_MW::cordpatt_Action(int32_t index) {
  if (Busy()) return false;
  if (chords::SongsOfItem(index).empty()) return false;
  // The new score replaces the old one with its title and comment: a
  // changed score is offered for saving first.
  if (NoteChanged && !chords::SavedBeforeReplacing(*this)) return false;
  ClearNotes2();
  const chords::Song* song = chords::SongFor(index, Rn->LessThan(chords::kSongDraws));
  cordpatt(mIndex[4])->Checked = false;
  cordpatt(index)->Checked = true;
  mIndex[4] = index;
  NPP()->Value = 1;
  ChangeBB(0)->Value = false;
  ChangeBB(1)->Value = true;
  EF(0)->Enabled = true;
  EF(1)->Enabled = true;
  EFC()->Enabled = true;
  pChange(song->pattern);
  EF(0)->Text = cordpatt(index)->Text.get() + QStringLiteral("(") + song->Title() + QStringLiteral(")");
  EFC()->Text = song->Progression();
  ChangeCordToNote(song->Progression());
  return false;
}

void MW_MW::MakeCordMusic() {
  const int32_t category = Rn->LessThan(chords::kPresetCategoryCount);
  const QString presets = CordData(category)->Text;
  const int32_t count = fw::CountFields(presets, QStringLiteral(","));
  std::array<QString, 4> picked;
  for (QString& p : picked) p = fw::NthField(presets, QStringLiteral(","), Rn->LessThan(count) + 1);
  EF(0)->Text = chords::PresetCategoryName(category);
  EFC()->Text = chords::ComposeProgression(picked, Rn->LessThan(chords::kPresetForms));
}
