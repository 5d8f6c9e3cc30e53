// Loading the entries of the score list for the list play.
//
// An entry that cannot be loaded (no row selected, an empty list, or a
// score file that the library cannot read: its loading raises) ends the
// list play cleanly with one line on stderr, instead of leaving the window
// busy.
#include <cstdio>
#include <exception>

#include "app/MW.h"
#include "app/Pictures.h"
#include "playback/PlaybackSession.h"

namespace playback {

namespace {

void Report(const QString& text) { std::fprintf(stderr, "chordwell: %s\n", text.toUtf8().constData()); }

}  // namespace

bool LoadSelectedEntry(MW_MW& w) {
  fw::Ref<fw::ListBox> list = w.LB0();
  const int32_t row = list->ListIndex.get();
  if (row < 0 || row >= list->ListCount()) {
    Report(QStringLiteral("the score list has no selected entry; the list play ends"));
    return false;
  }
  try {
    w.SetNotes();
  } catch (const std::exception& e) {
    Report(QStringLiteral("the score list entry \"%1\" cannot be loaded (%2); the list play ends")
               .arg(list->Cell(row, 0), QString::fromUtf8(e.what())));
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
  if (showLoading) {
    w.ST(13)->Visible = false;
    w.ReadNote(1);
  }
  const bool loaded = LoadSelectedEntry(w);
  if (showLoading) {
    w.ReadNote(0);
    w.ST(13)->Visible = true;
  }
  if (!loaded) EndListPlay(w);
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
  if (!w.playflag) {
    w.ST(13)->Visible = false;
    w.LB0()->Enabled = true;
    w.PMS()->Enabled = true;
  }
}

}  // namespace playback
