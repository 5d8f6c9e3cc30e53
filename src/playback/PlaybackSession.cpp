/*
 * Holds each window's session and carries a play over the pause between two passes. BeginPause
 * notes which play is waiting and sets the resume timer; Resume starts the next pass only if that
 * play is still going, and CancelPause drops the wait. The list and score plays share one event
 * list and one start time.
 */
#include "playback/PlaybackSession.h"

#include "app/MW.h"
#include "notes/NoteCV.h"

namespace playback {

namespace {
std::vector<QPointer<Session>>& Sessions() {
  static std::vector<QPointer<Session>> all;
  return all;
}
}  // namespace

Session& Session::Of(MW_MW& w) {
  auto& all = Sessions();
  // A session dies with its parent window and leaves a null pointer here, which is cleared before
  // the search.
  std::erase_if(all, [](const QPointer<Session>& s) { return s.isNull(); });
  for (const auto& s : all)
    if (s->parent() == &w) return *s;
  auto* s = new Session(w);
  all.push_back(s);
  return *s;
}

Session::Session(MW_MW& w) : QObject(&w), w_(w) {
  resume_.Mode = 0;
  resume_.Period = 0;
  resume_.Name = QStringLiteral("PlaybackResume");
  resume_.OnAction.Bind(QStringLiteral("PlaybackResume"), [this](fw::Control*) { Resume(); });
}

NoteCV* Session::ControlOf(int32_t k) const {
  if (k < 0 || size_t(k) >= controls.size()) return nullptr;
  NoteCV* c = controls[size_t(k)].data();
  return c && !c->IsClosed() ? c : nullptr;
}

void Session::BeginPause(PassTimer t) {
  pause.pending = true;
  pause.timer = t;
  pause.play = IsListTimer(t) ? listPlay : scorePlay;
  pause.resumeAt = fw::Microseconds() + PauseSeconds(t) * 1e6;
  resume_.Mode = 1;
  resume_.WakeAt(pause.resumeAt);
}

void Session::CancelPause(bool list) {
  if (!pause.pending || IsListTimer(pause.timer) != list) return;
  pause.pending = false;
  resume_.Mode = 0;
  // The other play was held at the start of its pass: it starts it now.
  if (w_.playflag || w_.repeatflag) w_.startT = fw::Microseconds();
}

void Session::Resume() {
  if (!pause.pending) return;
  if (fw::Microseconds() < pause.resumeAt) {
    // Fired before its time (by hand): wait on.
    resume_.Mode = 1;
    resume_.WakeAt(pause.resumeAt);
    return;
  }
  const Pause p = pause;
  // Cleared before loading, so that when a failed load ends the list play, its CancelPause finds
  // nothing pending.
  pause.pending = false;
  const bool list = IsListTimer(p.timer);
  const bool same = list ? (w_.repeatflag && listPlay == p.play) : (w_.playflag && scorePlay == p.play);
  if (!same) return;
  fw::Ref<fw::Timer> own = TimerOf(w_, p.timer);
  // Switched on before loading, because a failed load ends the list play, which must leave the
  // list timers off.
  own->Mode = 2;
  w_.startT = fw::Microseconds();
  if (list && !LoadNextEntry(w_, p.timer == PassTimer::Ti4)) return;
  WakeForNextEvent(w_, *own);
}

}  // namespace playback
