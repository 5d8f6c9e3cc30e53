// Loading the entries of the score list for the list play.
//
// An entry that gives no score (no row selected, an empty list, a score
// file that has gone, cannot be read or is refused: SetNotes raises
// EntryNotLoaded and leaves the staff as it was) ends the list play
// cleanly instead of leaving the window busy. The start tells the user in
// a message (Transport.cpp); an entry reached while the list plays on
// unattended is told in one line on stderr.
#include <cstdio>

#include "app/MW.h"
#include "app/Pictures.h"
#include "files/ScoreOpening.h"
#include "playback/PlaybackSession.h"

namespace playback {

namespace {

void Report(const QString& text) {
  std::fprintf(stderr, "chordwell: %s\n", text.toUtf8().constData());
  std::fflush(stderr);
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
  fw::Ref<fw::ListBox> list = w.LB0();
  if (list->ListCount() == 0) {
    Report(QStringLiteral("the score list is empty; the list play ends"));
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
    Report(QStringLiteral("the score list entry \"%1\" cannot be loaded (%2); the list play ends").arg(title, reason));
    EndListPlay(w);
  }
  return loaded;
}

void EndListPlay(MW_MW& w) {
  Session& s = Session::Of(w);
  w.repeatflag = false;
  ++s.listPlay;
  s.CancelPause(true);
  w.Ti4()->Mode = 0;
  w.Ti41()->Mode = 0;
  w.PlayCV(2)->Backdrop = PictureRepeatButton();
  if (w.noteReading) w.ReadNote(0);
  if (w.playflag) return;
  w.ST(13)->Visible = false;
  w.LB0()->Enabled = true;
  w.PMS()->Enabled = true;
  for (int32_t n = 21; n <= 108; ++n) w.KeyPush(n, 0);
  if (NoteCV* c = s.ControlOf(w.noteNo - 1)) {
    c->Refresh(true);
    w.MSB()->Value = 0;
  }
}

}  // namespace playback
