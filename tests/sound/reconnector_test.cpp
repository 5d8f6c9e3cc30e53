// What an output does while its sound server is gone, without a server: the
// attempts that notes ask for (one at a time, spaced, given up when they
// hang) and the synthesiser's time, kept while nothing can hear it.
#include <gtest/gtest.h>

#include <fluidsynth.h>

#include <QFile>
#include <atomic>
#include <chrono>
#include <thread>

#include "framework/FluidSynthSink.h"
#include "framework/Reconnector.h"

using namespace fw;

namespace {

template <class F>
bool Eventually(int ms, F done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return done();
}

// A synthesiser with the General MIDI soundfont, rendered by no one but the
// reconnector.
struct Synth {
  fluid_settings_t* settings = new_fluid_settings();
  fluid_synth_t* synth = nullptr;
  Synth() {
    fluid_settings_setnum(settings, "synth.sample-rate", 48000);
    synth = new_fluid_synth(settings);
    const QString gm = FindSoundFonts().value(0);
    if (!gm.isEmpty()) fluid_synth_sfload(synth, QFile::encodeName(gm).constData(), 1);
  }
  ~Synth() {
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
  }
  int Voices() const { return fluid_synth_get_active_voice_count(synth); }
};

struct Attempts {
  std::atomic<int> made{0};
  std::atomic<int> abandoned{0};
  Reconnector* r = nullptr;
  bool fail = true;  // each attempt fails at once; else it hangs
};

Reconnector::Hooks HooksOf(Attempts& a) {
  return {[&a] {
            ++a.made;
            if (a.fail) a.r->Failed();
          },
          [&a] { ++a.abandoned; }};
}

TEST(Reconnector, NotesAskForOneAttemptAtATimeSpacedAndNoneWithoutNotes) {
  Synth s;
  ASSERT_FALSE(FindSoundFonts().value(0).isEmpty());
  Attempts a;
  // Spaced 150 ms apart.
  Reconnector r(s.synth, 48000, HooksOf(a), 150, 2000);
  a.r = &r;
  r.NoteCame();  // not lost: nothing to try
  r.Lost();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(a.made, 0) << "an attempt without a note";
  // A burst of notes: one attempt at once.
  for (int i = 0; i < 50; ++i) r.NoteCame();
  ASSERT_TRUE(Eventually(1000, [&] { return a.made == 1; }));
  // A note right after the failed attempt waits for the spacing, then is
  // tried: no note is left untried.
  const auto before = std::chrono::steady_clock::now();
  r.NoteCame();
  ASSERT_TRUE(Eventually(2000, [&] { return a.made == 2; }));
  EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(100));
  // Notes for 600 ms, one every 10 ms: at most one attempt per 150 ms.
  for (int i = 0; i < 60; ++i) {
    r.NoteCame();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_LE(a.made, 2 + 5);
  // Back: notes ask for nothing more.
  ASSERT_TRUE(Eventually(1000, [&] { return a.made >= 3; }));
  r.Back();
  const int made = a.made;
  r.NoteCame();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(a.made, made);
  EXPECT_FALSE(r.Active());
}

TEST(Reconnector, AnAttemptThatHangsIsGivenUpAndTheNextNoteTriesAgain) {
  Synth s;
  Attempts a;
  a.fail = false;
  Reconnector r(s.synth, 48000, HooksOf(a), 10, 300);
  a.r = &r;
  r.Lost();
  r.NoteCame();
  ASSERT_TRUE(Eventually(1000, [&] { return a.made == 1; }));
  // Notes while it hangs ask for no second one at the same time.
  r.NoteCame();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(a.made, 1);
  EXPECT_EQ(a.abandoned, 0);
  ASSERT_TRUE(Eventually(2000, [&] { return a.abandoned == 1; }));
  // The note that came while it hung is tried after it.
  ASSERT_TRUE(Eventually(1000, [&] { return a.made == 2; }));
}

// Notes played while the server is gone end in their own time, unheard, so
// that none is left to sound when a stream renders the synthesiser again;
// while an attempt is under way nothing is rendered, so that the note that
// asked for it is still whole when the new stream starts.
TEST(Reconnector, TheSynthesisersTimeGoesOnWhileGoneAndWaitsForAnAttempt) {
  Synth s;
  ASSERT_FALSE(FindSoundFonts().value(0).isEmpty());
  Attempts a;
  a.fail = false;
  Reconnector r(s.synth, 48000, HooksOf(a), 10, 60000);
  a.r = &r;
  r.Lost();
  fluid_synth_noteon(s.synth, 0, 60, 100);
  fluid_synth_noteoff(s.synth, 0, 60);
  ASSERT_GT(s.Voices(), 0);
  EXPECT_TRUE(Eventually(5000, [&] { return s.Voices() == 0; })) << "a released note never ended";

  // A note asks for an attempt, which hangs: the note is not rendered,
  // so its release does not run.
  fluid_synth_noteon(s.synth, 0, 64, 100);
  r.NoteCame();
  ASSERT_TRUE(Eventually(1000, [&] { return a.made == 1; }));
  fluid_synth_noteoff(s.synth, 0, 64);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_GT(s.Voices(), 0) << "rendered while an attempt was under way";
  // It fails: the time goes on again.
  r.Failed();
  EXPECT_TRUE(Eventually(5000, [&] { return s.Voices() == 0; }));
}

}  // namespace
