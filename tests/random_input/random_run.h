// A seeded, bounded run of random user input over the real main window.
//
// The run starts the program as it starts for a user (the application
// object with the menu bar, the main window built and shown) on Qt's
// offscreen platform, with the replaceable clock and the recording note
// player, and then sends it a stream of events drawn from one seeded
// generator: clicks, double-clicks, drags and contextual clicks (the right
// button and Control with the left) on the controls, the notes, the staff
// and anywhere on the body; pointer moves; the computer keyboard (piano
// keys held and let go, named keys, text typed into whatever has the focus,
// shortcuts with Control); every menu command, chosen through the menu bar
// model, by its shortcut or by clicking the menu bar and then the item.
// Dialogs are answered by the framework's responders with random answers,
// contextual and drop-down menus by a random entry or none, the print and
// page-setup dialogs by a confirmation (printing into a PDF file) or a
// cancel. A modal window the program opens (the preferences window) gets
// events of its own until the run closes it. When the program quits (its
// close button or the quit command), it is started again, as a user would,
// and reads the preferences it saved.
//
// The clock moves only by the run: in random small steps before every
// event, within a gesture (press to release, the two presses of a
// double-click) and now and then by seconds, and the run fires every
// running timer of the window when its period has passed on that clock, so
// double-clicks, the start-up timer and the playback timers follow the
// run's time. Where the program waits inside a handler (an event loop of
// its own), the run moves the clock on and goes on sending events.
//
// Checked after every event: the dispatch guard reported nothing, and
// every note control (ICV(1) onwards) is on the staff (staff_check.h); at
// checkpoints and at the end also that the program is alive (the window is
// open and shown and its event loop runs posted work) and, at the end, that
// a piano key still sounds and the body still shows a picture. A failed
// check prints the seed and the last events; a crash or a hang prints them
// too (fault_report.h). A note off the staff that is a known, not yet mended
// fault of the program (known_faults.h) is counted and does not fail the
// run.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace randomrun {

struct Settings {
  uint64_t seed = 1;
  int events = 1000;
  int tail = 60;           // events printed with a failure
  int checkpointEvery = 500;
  int hangSeconds = 60;    // a run that makes no progress this long hangs
  bool verbose = false;    // print every event as it is sent
  bool keepGoing = false;  // report every fault and go on (a failed check
                           // otherwise ends the run)

  // The defaults, overridden by CHORDWELL_RANDOM_SEED, _EVENTS, _TAIL,
  // _CHECKPOINT, _HANG_SECONDS, _VERBOSE and _KEEP_GOING.
  static Settings FromEnvironment(Settings defaults);
};

struct Summary {
  int events = 0;          // events sent, nested ones included
  int nestedEvents = 0;    // events sent while the program waited in a loop of its own
  int restarts = 0;        // the program quit and was started again
  int menuCommands = 0;
  int menuCommandsChosen = 0;  // distinct commands of the bar chosen
  int menuCommandsInBar = 0;
  int messageDialogs = 0;
  int fileDialogs = 0;
  int printDialogs = 0;
  int popupMenus = 0;
  int modalWindows = 0;
  int timerFires = 0;
  int mostNotes = 0;
  int checkpoints = 0;
  double clockSeconds = 0;  // time that passed on the run's clock
  double realSeconds = 0;
  std::vector<std::string> faults;  // each with the seed and the events before it
  std::map<std::string, int> knownFaults;  // known_faults.h: how often each was met
  std::string Text() const;
};

// Runs the program under random input and returns what happened. The
// caller owns the QApplication; the run leaves no window behind and puts
// the clock, the responders and the keyboard state back.
Summary RunRandomInput(const Settings& settings);

// The event lines of a run, without running checks: for the test that the
// same seed gives the same run.
std::vector<std::string> EventLines(const Settings& settings);

}  // namespace randomrun
