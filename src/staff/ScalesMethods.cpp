// The Scales menu: each of its 36 items writes its scale on the staff, one
// octave up from C4 and back, and names the score after it. The scale
// replaces the score: a changed score is offered for saving first, and a
// cancel changes nothing, not even the check mark.
#include "app/MW.h"
#include "staff/ScalesTable.h"

bool MW_MW::Scales_Action(int32_t index) {
  if (Busy()) return false;
  if (!MayReplaceScore(ScoreLoss::Replace)) return false;
  NPP()->Value = 0;
  Scales(mIndex[0])->Checked = false;
  Scales(index)->Checked = true;
  mIndex[0] = index;
  scaleSt = staff::ScaleString(index);
  ChangeTavro(scaleSt);
  EF(0)->Text = staff::ScaleTitle(Scales(index)->Text);
  // The score was replaced: it is unsaved even when the title already read
  // the same and its field reported no change.
  NoteChanged = true;
  return false;
}
