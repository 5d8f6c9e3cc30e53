// The volume slider SL(0) and the tempo slider SL(1). Both work while a
// score or a list plays.
//
// The volume level is the program's own output gain, on everything that
// both note players sound (the synthesiser's gain); the slider's starting
// step has the synthesiser's starting gain, so nothing changes until the
// slider first moves to another level.
#include "app/MW.h"
#include "app/Pictures.h"
#include "playback/PlaybackSession.h"
#include "playback/TempoVolume.h"

namespace {

// The volume of the whole program: the gain of the one synthesiser that
// both note players sound through.
void SetVolume(int32_t level) { fw::CurrentNoteSink().SetGain(playback::VolumeGain(level)); }

// What the tempo slider's step sets: the set-tempo text, the tempo factor
// and the three labels.
void ShowTempoStep(MW_MW& w) {
  const int32_t step = w.SL(1)->Value.get();
  w.tempo = playback::TempoEvent(step);
  w.d = playback::TempoFactor(step);
  w.ST(5)->Text = playback::TempoNumber(step);
  w.ST(11)->Text = playback::TempoName(step);
  w.ST(25)->Text = w.ST(5)->Text.get();
}

}  // namespace

// The tempo starts as the step the tempo slider stands on, and the labels
// show it (not their design captions).
void MW_MW::SL_Open(fw::Slider* c) {
  if (c->Index.get() == 1) ShowTempoStep(*this);
}

void MW_MW::SL_ValueChanged(fw::Slider* c) {
  const int32_t index = c->Index.get();
  if (index == 0) {
    const int32_t level = playback::VolumeLevel(SL(0)->Value.get());
    SetVolume(level);
    using Getter = fw::PictureRef (*)();
    static const Getter kSpeakers[4] = {PictureSpeaker0, PictureSpeaker1, PictureSpeaker2, PictureSpeaker3};
    SpeakerCV()->Backdrop = kSpeakers[playback::SpeakerIndex(level)]();
  } else if (index == 1) {
    NoteChanged = true;  // the tempo step is saved with the score
    const float before = d;
    ShowTempoStep(*this);
    // A play goes on from where it stands at the new tempo; a running
    // playback timer wakes at once to take the next event's new time.
    playback::TempoChanged(*this, before);
    for (playback::PassTimer t : playback::kPassTimers)
      if (fw::Ref<fw::Timer> timer = playback::TimerOf(*this, t); timer && timer->Mode.get() != 0)
        timer->WakeAt(fw::Microseconds());
  }
}

// The slider handles the press itself.
bool MW_MW::SL_MouseDown(fw::Slider* c, int32_t x, int32_t y) { return false; }
void MW_MW::SL_MouseMove(fw::Slider* c, int32_t x, int32_t y) {}
void MW_MW::SL_MouseUp(fw::Slider* c, int32_t x, int32_t y) {}
