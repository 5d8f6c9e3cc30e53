// The volume and tempo sliders, the transport buttons and the playback
// timers. Until playback is built, the play buttons start nothing and the
// sliders change neither volume nor tempo.
#include "app/MW.h"
#include "app/Pictures.h"

// The tempo factor starts at the normal tempo.
void MW_MW::SL_Open(fw::Slider* c) { d = 1.0f; }
void MW_MW::SL_ValueChanged(fw::Slider* c) {}
// The slider handles the press itself.
bool MW_MW::SL_MouseDown(fw::Slider* c, int32_t x, int32_t y) { return false; }
void MW_MW::SL_MouseMove(fw::Slider* c, int32_t x, int32_t y) {}
void MW_MW::SL_MouseUp(fw::Slider* c, int32_t x, int32_t y) {}

void MW_MW::PlayCV_MouseExit(fw::Canvas* c) {}
void MW_MW::PlayCV_MouseEnter(fw::Canvas* c) {}
// The stop button shows itself at rest again after every release.
void MW_MW::PlayCV_MouseUp(fw::Canvas* c, int32_t x, int32_t y) { PlayCV(1)->Backdrop = PictureStopButton(); }
bool MW_MW::PlayCV_MouseDown(fw::Canvas* c, int32_t x, int32_t y) { return false; }

void MW_MW::Ti2_Action(fw::Timer* c) {}
void MW_MW::Ti21_Action(fw::Timer* c) {}
void MW_MW::Ti41_Action(fw::Timer* c) {}
void MW_MW::Ti4_Action(fw::Timer* c) {}
