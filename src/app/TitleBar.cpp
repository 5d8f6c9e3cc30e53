// The window's own title-bar buttons, the body-style button and the title
// fields.
#include "app/MW.h"
#include "app/NativeWindow.h"
#include "app/Pictures.h"
#include "app/WindowEvents.h"

// ---- Title-bar buttons: 0 quits, 1 minimises, 2 only shows its picture.

void MW_MW::SystemCV_MouseEnter(fw::Canvas* c) {
  const int32_t index = c->Index;
  if (index == 0) SystemCV(0)->Backdrop = PicturerButtonX();
  else if (index == 1) SystemCV(1)->Backdrop = PictureyButtonD();
}

void MW_MW::SystemCV_MouseExit(fw::Canvas* c) {
  const int32_t index = c->Index;
  if (index == 0) SystemCV(0)->Backdrop = PicturerButton();
  else if (index == 1) SystemCV(1)->Backdrop = PictureyButton();
}

bool MW_MW::SystemCV_MouseDown(fw::Canvas* c, int32_t, int32_t) {
  const int32_t index = c->Index;
  if (index == 0) {
    // The quit goes through the window's close request, so the unsaved-score
    // prompt and the saving of the preferences are never skipped.
    if (auto* app = fw::CurrentApplication())
      app->Quit();
    else
      RequestClose(true);
  } else if (index == 1) {
    MiniaturizeMainWindow();
  }
  return true;
}

void MW_MW::SystemCV_MouseUp(fw::Canvas*, int32_t, int32_t) {}

void MW_MW::SystemCV_MouseDrag(fw::Canvas*, int32_t, int32_t) {}

// ---- Body-style button

bool MW_MW::BCV_MouseDown(fw::Canvas* c, int32_t, int32_t) {
  BCV()->Backdrop = PicturePianoIcon1();
  c->Refresh(true);  // the pressed picture shows before the body changes
  backFlag = NextBodyStyle(backFlag);
  SetBodyStyle(backFlag);
  return true;
}

void MW_MW::BCV_MouseUp(fw::Canvas*, int32_t, int32_t) { BCV()->Backdrop = PicturePianoIcon2(); }

void MW_MW::BCV_MouseEnter(fw::Canvas*) { BCV()->Backdrop = PicturePianoIcon2(); }

void MW_MW::BCV_MouseExit(fw::Canvas*) { BCV()->Backdrop = PicturePianoIcon0(); }

// ---- Title fields: EF(0) the title, EF(1) the composer or comment

void MW_MW::EF_Open(fw::TextArea*) { focusEF = 0; }

void MW_MW::EF_GotFocus(fw::TextArea* c) { focusEF = c->Index; }

void MW_MW::EF_LostFocus(fw::TextArea* c) { c->Refresh(true); }

void MW_MW::EF_TextChange(fw::TextArea*) { NoteChanged = true; }
