// Loading the entries of the score list for the list play.
//
// An entry that gives no score (no row selected, an empty list, a score
// file that has gone, cannot be read or is refused: SetNotes raises
// EntryNotLoaded and leaves the staff as it was) ends the list play
// cleanly instead of leaving the window busy. The start tells the user in
// a message (Transport.cpp); an entry reached while the list plays on
// unattended is told in one line on stderr.
//
// A score changed while the list plays (its title, its tempo step, ...) is
// not replaced unasked: the next entry waits for the unsaved-score
// question, the list's timers held meanwhile, and a cancel (or a save that
// did not happen) ends the list play with the score kept.
#include "app/MW.h"
#include "files/ScoreOpening.h"
#include "playback/PlaybackSession.h"

namespace playback {

namespace {

bool MayLoadOverChanges(MW_MW& w) {
  if (!w.NoteChanged) return true;
  fw::Ref<fw::Timer> timers[] = {w.Ti4(), w.Ti41()};
  int32_t modes[2];
  for (int i = 0; i < 2; ++i) {
    modes[i] = timers[i]->Mode;
    timers[i]->Mode = 0;
  }
  const bool may = w.MayReplaceScore();
  for (int i = 0; i < 2; ++i) timers[i]->Mode = modes[i];
  return may;
}

}  // namespace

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
  if (!MayLoadOverChanges(w)) {
    EndListPlay(w);
    return false;
  }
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
