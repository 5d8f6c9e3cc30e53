// What playback keeps beside the window's event list: the note control of
// every event, the plays that are going, and the pause between two passes.
//
// The pause. At the end of a pass the playing timer switches itself off and
// the session's resume timer fires once, 5 or 6 seconds later, through the
// dispatch guard; the window's event loop runs on meanwhile (nothing waits
// inside a handler). The resume carries on only if the same play is still
// going: a stop during the pause stays a stop, and a play started again
// after a stop is another play. While a pause is pending, the other
// playback timer (a score and a list can play at once, on one event list)
// skips its ticks, so that neither plays on through the other's pause.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <vector>

#include "framework/Framework.h"
#include "notes/NoteCV.h"

class MW_MW;

namespace playback {

// The four playback timers.
enum class PassTimer { Ti2, Ti21, Ti41, Ti4 };
constexpr PassTimer kPassTimers[] = {PassTimer::Ti2, PassTimer::Ti21, PassTimer::Ti41, PassTimer::Ti4};

// A score timer (Ti2, Ti21) or a list timer (Ti41, Ti4).
inline bool IsListTimer(PassTimer t) { return t == PassTimer::Ti41 || t == PassTimer::Ti4; }
// The timers of input mode mark the sounding note and turn the page.
inline bool IsInputTimer(PassTimer t) { return t == PassTimer::Ti21 || t == PassTimer::Ti41; }
// The pause after a pass, in seconds.
inline int PauseSeconds(PassTimer t) { return t == PassTimer::Ti21 ? 6 : 5; }

class Session : public QObject {
 public:
  // The session of a window, made on first use and deleted with it.
  static Session& Of(MW_MW& w);

  explicit Session(MW_MW& w);

  // The note control of every event of the list (element 0 the template),
  // as it was when the list was built; nil once that control has closed.
  std::vector<QPointer<NoteCV>> controls{nullptr};
  // The note control of event k, or nullptr when it has closed or k is no
  // event of the list.
  NoteCV* ControlOf(int32_t k) const;

  // The tempo factor d at which the event list's times were built.
  float listFactor = 0;

  // Every start and every end of the score play and of the list play
  // counts up, so that a pause knows whether its play is still the same.
  uint64_t scorePlay = 0;
  uint64_t listPlay = 0;

  struct Pause {
    bool pending = false;
    PassTimer timer = PassTimer::Ti2;
    uint64_t play = 0;
    double resumeAt = 0;  // Microseconds()
  };
  Pause pause;

  // Starts the pause of a timer's pass.
  void BeginPause(PassTimer t);
  // A stop of the score play (list false) or the list play (list true)
  // drops that play's pending pause; the other play, if it goes on, starts
  // its pass afresh.
  void CancelPause(bool list);

  // The single-shot timer of the resume (tests fire it).
  fw::Timer& ResumeTimer() { return resume_; }

 private:
  void Resume();
  MW_MW& w_;
  fw::Timer resume_;
};

// The window's timer of a kind.
fw::Ref<fw::Timer> TimerOf(MW_MW& w, PassTimer t);

// One tick of a playback timer: plays every event whose time has come, in
// order, and asks the timer to wake at the next event's time.
void Tick(MW_MW& w, fw::Timer* timer, PassTimer kind);

// When event k of the list is due, on the clock of Microseconds: its time
// in the list at the tempo of now, from the start of the pass.
double DueTime(MW_MW& w, int32_t k);

// The tempo factor has changed from `before` to the window's d: the pass
// goes on from where it stands, at the new tempo (the start of the pass
// moves so that the time already played counts at the new tempo as well).
void TempoChanged(MW_MW& w, float before);

// Asks a running timer to wake when the next event of the list is due.
void WakeForNextEvent(MW_MW& w, fw::Timer& timer);

// The list play moves to the next row of the score list (wrapping after
// the last), loads that score and builds its event list, with the loading
// signs in perform mode. False when the list is empty or the entry cannot
// be loaded: the list play has then ended, with one line on stderr (it
// went on unattended; nothing waits for an answer).
bool LoadNextEntry(MW_MW& w, bool showLoading);
// Loads the selected row of the score list (SetNotes) and builds its event
// list. False when the row gives no score, with the row's title and the
// reason for the user; the staff is then as it was.
bool LoadSelectedEntry(MW_MW& w, QString* title, QString* reason);

// Ends the list play cleanly, as the stop would: flag, timers, pictures,
// labels, enabled controls and the loading signs come back, and the last
// note's mark goes (the score play, if it goes on, keeps its own signs,
// notes and view).
void EndListPlay(MW_MW& w);
// Ends every note that sounds on the score player, whatever its number,
// in one go, and shows every key of the piano released.
void EndScorePlayerNotes(MW_MW& w);
// Ends every play: the four timers off, no flag set, every sign at rest and
// every note of the score player ended.
void EndEveryPlay(MW_MW& w);

// The score on the staff is about to be replaced: a score play ends first,
// and so does the list play unless it is the one loading its next score
// (listPlayLoads), so that no timer goes on with notes that are closing.
// Every sign comes back to rest as after a stop (the stop button, which
// no one pressed, keeps its picture); the score player's notes end.
void StopBeforeScoreIsReplaced(MW_MW& w, bool listPlayLoads);

}  // namespace playback
