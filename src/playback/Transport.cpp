// The transport buttons: play the score (PlayCV(0)), stop (PlayCV(1)) and
// play the score list (PlayCV(2)), all handled by PlayCV_MouseDown.
//
// A score play and a list play can run at once (each start tests only its
// own flag); both timers then play the one event list, and a first stop
// ends the score play only.
//
// The stop ends every note from 21 to 108 on the score player in one go:
// the 88 note-offs take well under a millisecond and do not hand control
// to the event loop, so no click can come in half-way through the stop.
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

bool PlayScore(MW_MW& w) {
  if (!w.ICV(1) || w.playflag) return false;
  Session& s = Session::Of(w);
  w.LB0()->Enabled = false;
  w.PMS()->Enabled = false;
  w.MSB()->Value = 0;
  w.playflag = true;
  ++s.scorePlay;
  w.ST(13)->Visible = true;
  w.PlayCV(0)->Backdrop = PicturePlayButtonB();
  w.PlayCV(0)->Refresh(true);
  w.PlayNotes();
  ReadPlaybackPictures();
  fw::Ref<fw::Timer> t = w.RBT(0)->Value.get() ? w.Ti2() : w.Ti21();
  t->Mode = 2;
  WakeForNextEvent(w, *t);
  return true;
}

bool Stop(MW_MW& w) {
  Session& s = Session::Of(w);
  w.LB0()->Enabled = true;
  w.PMS()->Enabled = true;
  if (w.playflag) {
    w.playflag = false;
    ++s.scorePlay;
    s.CancelPause(false);
    w.PlayCV(0)->Backdrop = PicturePlayButton();
    w.PlayCV(2)->Backdrop = PictureRepeatButton();
    w.PlayCV(1)->Backdrop = PictureStopButtonB();
    w.PlayCV(1)->Refresh(true);
    w.ST(13)->Visible = false;
    w.Ti2()->Mode = 0;
    w.Ti21()->Mode = 0;
  } else if (w.repeatflag) {
    w.repeatflag = false;
    w.playflag = false;
    ++s.listPlay;
    s.CancelPause(true);
    w.PlayCV(2)->Backdrop = PictureRepeatButton();
    w.PlayCV(1)->Backdrop = PictureStopButtonB();
    w.ST(13)->Visible = false;
    w.Ti4()->Mode = 0;
    w.Ti41()->Mode = 0;
  }
  for (int32_t n = 21; n <= 108; ++n) w.KeyPush(n, 0);
  // Before any event list was built there is no last event to unmark.
  if (w.noteNo < 1) return false;
  if (NoteCV* c = s.ControlOf(w.noteNo - 1)) {
    c->Refresh(true);
    w.MSB()->Value = 0;
  }
  return true;
}

bool PlayList(MW_MW& w) {
  if (w.LB0()->ListCount() < 2 || w.repeatflag) return false;
  // The list's first score takes the staff's place: an unsaved score is
  // asked about first, and a cancel leaves everything as it was.
  if (!w.MayReplaceScore()) return false;
  Session& s = Session::Of(w);
  w.LB0()->Enabled = false;
  w.PMS()->Enabled = false;
  w.MSB()->Value = 0;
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
  ReadPlaybackPictures();
  fw::Ref<fw::Timer> t = w.RBT(0)->Value.get() ? w.Ti4() : w.Ti41();
  t->Mode = 2;
  WakeForNextEvent(w, *t);
  return true;
}

}  // namespace

void StopBeforeScoreIsReplaced(MW_MW& w, bool listPlayLoads) {
  const bool endList = w.repeatflag && !listPlayLoads;
  if (!w.playflag && !endList) return;
  Session& s = Session::Of(w);
  if (w.playflag) {
    w.playflag = false;
    ++s.scorePlay;
    s.CancelPause(false);
    w.Ti2()->Mode = 0;
    w.Ti21()->Mode = 0;
    w.PlayCV(0)->Backdrop = PicturePlayButton();
  }
  if (endList) {
    EndListPlay(w);  // ends the notes too
    return;
  }
  // The list play goes on loading: its signs stay.
  if (!w.repeatflag) {
    w.ST(13)->Visible = false;
    w.LB0()->Enabled = true;
    w.PMS()->Enabled = true;
  }
  for (int32_t n = 21; n <= 108; ++n) w.KeyPush(n, 0);
}

void EndEveryPlay(MW_MW& w) {
  Session& s = Session::Of(w);
  for (PassTimer t : {PassTimer::Ti2, PassTimer::Ti21, PassTimer::Ti41, PassTimer::Ti4})
    if (fw::Ref<fw::Timer> timer = TimerOf(w, t)) timer->Mode = 0;
  if (w.playflag) ++s.scorePlay;
  if (w.repeatflag) ++s.listPlay;
  w.playflag = false;
  w.repeatflag = false;
  s.pause.pending = false;
  s.ResumeTimer().Mode = 0;
  if (w.noteReading) w.ReadNote(0);
  w.PlayCV(0)->Backdrop = PicturePlayButton();
  w.PlayCV(2)->Backdrop = PictureRepeatButton();
  w.ST(13)->Visible = false;
  w.LB0()->Enabled = true;
  w.PMS()->Enabled = true;
  for (int32_t n = 21; n <= 108; ++n) w.KeyPush(n, 0);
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
