// The transport buttons: play the score (PlayCV(0)), stop (PlayCV(1)) and
// play the score list (PlayCV(2)), all handled by PlayCV_MouseDown.
//
// A score play and a list play can run at once (each start tests only its
// own flag); both timers then play the one event list, and a first stop
// ends the score play only.
//
// The stop ends every note that sounds on the score player, whatever its
// number (the staff writes notes below A0 and above C8, and a score file's
// notes reach the player as they are), in one call to the note player,
// and shows every key of the piano released by repainting it once from
// its backdrop. It does not hand control to the event loop, so no click
// can come in half-way through the stop. It costs about 0.1 ms (median of
// bench_playback_bench; ending the notes 21 to 108 one by one, each key
// drawn released, took 2 to 6 ms, nearly all of it the key pictures).
//
// The score play is not started during the list play's pause: the list's
// next score is about to replace the staff's.
//
// The list play's start asks about an unsaved score first, as every other
// road that replaces the score does; an entry that cannot be loaded ends it
// at once with a message.
//
// An error while the handler runs ends every play cleanly (all four timers
// off, no flag left set, every picture and label at rest) and the press is
// not taken.
#include <exception>

#include "app/MW.h"
#include "app/Pictures.h"
#include "files/ScoreOpening.h"
#include "keyboard/PianoGeometry.h"
#include "notes/NoteCV.h"
#include "playback/PlaybackSession.h"

namespace playback {

namespace {

// The pictures that playback draws are read before the first event, so
// that reading one cannot hold up the later notes of a chord.
void ReadPlaybackPictures() {
  for (int s = 1; s <= 7; ++s)
    for (bool pressed : {false, true}) keyboard::KeyPicture(keyboard::KeyShape(s), pressed);
  PicturenOn();
}

// While a play starts, the score list and the temperament popup take no
// input, and the staff shows its first bars.
void HoldControlsForPlay(MW_MW& w) {
  w.LB0()->Enabled = false;
  w.PMS()->Enabled = false;
  w.MSB()->Value = 0;
}

// The score list and the temperament popup take input again.
void ReleaseControls(MW_MW& w) {
  w.LB0()->Enabled = true;
  w.PMS()->Enabled = true;
}

// The playing sign goes and the controls take input again.
void ShowAtRest(MW_MW& w) {
  w.ST(13)->Visible = false;
  ReleaseControls(w);
}

// Starts the timer of a score play (list false) or a list play: the plain
// one in perform mode, the one that marks and turns pages in input mode.
void StartPassTimer(MW_MW& w, bool list) {
  ReadPlaybackPictures();
  const bool perform = w.RBT(0)->Value.get();
  fw::Ref<fw::Timer> t = list ? (perform ? w.Ti4() : w.Ti41()) : (perform ? w.Ti2() : w.Ti21());
  t->Mode = 2;
  WakeForNextEvent(w, *t);
}

// A score play (list false) or a list play ends: its flag, its count, its
// pause, its two timers and its button's picture.
void EndPlay(MW_MW& w, Session& s, bool list) {
  (list ? w.repeatflag : w.playflag) = false;
  ++(list ? s.listPlay : s.scorePlay);
  s.CancelPause(list);
  for (PassTimer t : kPassTimers)
    if (IsListTimer(t) == list) TimerOf(w, t)->Mode = 0;
  w.PlayCV(list ? 2 : 0)->Backdrop = list ? PictureRepeatButton() : PicturePlayButton();
}

// The stop button shows itself pressed.
void ShowStopPressed(MW_MW& w) { w.PlayCV(1)->Backdrop = PictureStopButtonB(); }

// The note of the last event played loses its mark and the staff goes back
// to its start; false when there is no such note.
bool UnmarkLastNote(MW_MW& w, Session& s) {
  NoteCV* c = s.ControlOf(w.noteNo - 1);
  if (!c) return false;
  c->Refresh(true);
  w.MSB()->Value = 0;
  return true;
}

bool PlayScore(MW_MW& w) {
  if (!w.ICV(1) || w.playflag) return false;
  Session& s = Session::Of(w);
  // In the list play's pause the staff holds a score that the list is about
  // to replace, and a score play would wait on that pause: nothing would
  // sound before it ended. The press is not taken.
  if (w.repeatflag && s.pause.pending && IsListTimer(s.pause.timer)) return false;
  HoldControlsForPlay(w);
  w.playflag = true;
  ++s.scorePlay;
  w.ST(13)->Visible = true;
  w.PlayCV(0)->Backdrop = PicturePlayButtonB();
  w.PlayCV(0)->Refresh(true);
  w.PlayNotes();
  StartPassTimer(w, false);
  return true;
}

bool Stop(MW_MW& w) {
  Session& s = Session::Of(w);
  ReleaseControls(w);
  if (w.playflag) {
    EndPlay(w, s, false);
    w.PlayCV(2)->Backdrop = PictureRepeatButton();
    ShowStopPressed(w);
    w.PlayCV(1)->Refresh(true);
    w.ST(13)->Visible = false;
  } else if (w.repeatflag) {
    EndPlay(w, s, true);
    ShowStopPressed(w);
    w.ST(13)->Visible = false;
  }
  EndScorePlayerNotes(w);
  // Before any event list was built there is no last event to unmark.
  if (w.noteNo < 1) return false;
  UnmarkLastNote(w, s);
  return true;
}

bool PlayList(MW_MW& w) {
  if (w.LB0()->ListCount() < 2 || w.repeatflag) return false;
  // The list's first score takes the staff's place: an unsaved score is
  // asked about first, and a cancel leaves everything as it was.
  if (!w.MayReplaceScore()) return false;
  Session& s = Session::Of(w);
  HoldControlsForPlay(w);
  w.repeatflag = true;
  ++s.listPlay;
  w.PlayCV(2)->Backdrop = PictureRepeatButtonB();
  w.PlayCV(2)->Refresh(true);
  w.ReadNote(1);
  QString title, reason;
  const bool loaded = LoadSelectedEntry(w, &title, &reason);
  w.ReadNote(0);
  if (!loaded) {
    // The user has just pressed the button: a message says why nothing
    // plays, once the window is at rest again.
    EndListPlay(w);
    scorefile::ReportUnopenable(w, title, reason);
    return false;
  }
  w.ST(13)->Visible = true;
  StartPassTimer(w, true);
  return true;
}

}  // namespace

void EndScorePlayerNotes(MW_MW& w) {
  w.NP(1)->EndAllNotes();
  w.PianoCV()->Refresh(true);
}

void EndListPlay(MW_MW& w) {
  Session& s = Session::Of(w);
  EndPlay(w, s, true);
  if (w.noteReading) w.ReadNote(0);
  if (w.playflag) return;
  ShowAtRest(w);
  EndScorePlayerNotes(w);
  UnmarkLastNote(w, s);
}

void StopBeforeScoreIsReplaced(MW_MW& w, bool listPlayLoads) {
  const bool endList = w.repeatflag && !listPlayLoads;
  if (!w.playflag && !endList) return;
  Session& s = Session::Of(w);
  if (w.playflag) EndPlay(w, s, false);
  if (endList) {
    EndListPlay(w);  // ends the notes too
    return;
  }
  // The list play goes on loading: its signs stay.
  if (!w.repeatflag) ShowAtRest(w);
  EndScorePlayerNotes(w);
}

void EndEveryPlay(MW_MW& w) {
  Session& s = Session::Of(w);
  for (PassTimer t : kPassTimers)
    if (fw::Ref<fw::Timer> timer = TimerOf(w, t)) timer->Mode = 0;
  if (w.playflag) ++s.scorePlay;
  if (w.repeatflag) ++s.listPlay;
  w.playflag = false;
  w.repeatflag = false;
  s.pause.pending = false;
  s.ResumeTimer().Mode = 0;
  // The sound first: the control whose loss raised the error may be one
  // that the signs below need too.
  EndScorePlayerNotes(w);
  if (w.noteReading) w.ReadNote(0);
  w.PlayCV(0)->Backdrop = PicturePlayButton();
  w.PlayCV(2)->Backdrop = PictureRepeatButton();
  ShowAtRest(w);
}

}  // namespace playback

bool MW_MW::PlayCV_MouseDown(fw::Canvas* c, int32_t x, int32_t y) {
  if (noteReading) return false;
  try {
    switch (c->Index.get()) {
      case 0: return playback::PlayScore(*this);
      case 1: return playback::Stop(*this);
      case 2: return playback::PlayList(*this);
      default: return true;
    }
  } catch (const std::exception& e) {
    fw::ReportException(QStringLiteral("PlayCV_MouseDown"), e.what());
  } catch (...) {
    fw::ReportException(QStringLiteral("PlayCV_MouseDown"), "unknown exception");
  }
  fw::Dispatch(QStringLiteral("PlayCV_MouseDown"), [&] { playback::EndEveryPlay(*this); });
  return false;
}

// The stop button shows itself at rest again after every release.
void MW_MW::PlayCV_MouseUp(fw::Canvas* c, int32_t x, int32_t y) {
  if (c->Index.get() == 1) PlayCV(1)->Backdrop = PictureStopButton();
}
void MW_MW::PlayCV_MouseEnter(fw::Canvas* c) {}
void MW_MW::PlayCV_MouseExit(fw::Canvas* c) {}
