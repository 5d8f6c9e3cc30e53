// Loading the entries of the score list for the list play.
//
// An entry that gives no score (no row selected, an empty list, a score
// file that has gone, cannot be read or is refused: SetNotes raises
// EntryNotLoaded and leaves the staff as it was) ends the list play
// cleanly instead of leaving the window busy. The start tells the user in
// a message (Transport.cpp); an entry reached while the list plays on
// unattended is told in one line on stderr.
#include "app/MW.h"
#include "files/ScoreOpening.h"
#include "playback/PlaybackSession.h"

namespace playback {

bool LoadSelectedEntry(MW_MW& w, QString* title, QString* reason) {
  try {
    w.SetNotes();
  } catch (const scorefile::EntryNotLoaded& e) {
    *title = e.Title();
    *reason = e.Reason();
    return false;
  }
  w.PlayNotes();
  return true;
}

bool LoadNextEntry(MW_MW& w, bool showLoading) {
  fw::Ref<fw::ListBox> list = w.LB0();
  if (list->ListCount() == 0) {
    fw::ReportProblem(QStringLiteral("the score list is empty; the list play ends"));
    EndListPlay(w);
    return false;
  }
  if (list->ListIndex.get() == list->ListCount() - 1) list->ListIndex = 0;
  else list->ListIndex = list->ListIndex.get() + 1;
  QString title, reason;
  bool loaded = false;
  try {
    if (showLoading) {
      w.ST(13)->Visible = false;
      w.ReadNote(1);
    }
    loaded = LoadSelectedEntry(w, &title, &reason);
    if (showLoading) {
      w.ReadNote(0);
      w.ST(13)->Visible = true;
    }
  } catch (...) {
    // A fault of the program itself: the list play does not stay half
    // loaded, and the dispatch guard reports the fault.
    EndListPlay(w);
    throw;
  }
  if (!loaded) {
    fw::ReportProblem(
        QStringLiteral("the score list entry \"%1\" cannot be loaded (%2); the list play ends").arg(title, reason));
    EndListPlay(w);
  }
  return loaded;
}

}  // namespace playback
