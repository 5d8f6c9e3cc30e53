// The body styles and SetBodyStyle, which puts one on the main window.
#include "files/BodyStyles.h"

#include "app/MW.h"
#include "app/Pictures.h"
#include "files/PrefWindow.h"

fw::PictureRef BodyStylePicture(int32_t style) {
  using Getter = fw::PictureRef (*)();
  static const Getter kBodies[kBodyStyleCount] = {
      PicturePianoBack0, PicturePianoBack1, PicturePianoBack2, PicturePianoBack3,
      PicturePianoBack4, PicturePianoBack5, PicturePianoBack6, PicturePianoBack7,
      PicturePianoBack8, PicturePianoBack9, PicturePianoBack10,
  };
  return IsBodyStyle(style) ? kBodies[style]() : PicturePianoBack0();
}

// The style's name comes from the body-style popup of the preferences
// window, which is built for the purpose (its Open event selects the row of
// the style, and of the keyboard layout) and closed again before the event
// loop runs, so it never shows.
void MW_MW::SetBodyStyle(int32_t style) {
  Backdrop = BodyStylePicture(style);
  ST(26)->TextColor = fw::RGB(0, 255, 255);
  backFlag = style;
  PrefWindow_PrefWindow& prefs = PrefWindow();
  ST(26)->Text = prefs.backPM()->Text();
  prefs.RequestClose();
}
