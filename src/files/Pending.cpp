// Until the preferences are built: the preferences are neither read nor
// written. The piano body styles work already.
#include "app/MW.h"
#include "app/Pictures.h"

void MW_MW::PrefFile(const QString&) {}
void MW_MW::GlassBrake(int32_t, int32_t) {}
void MW_MW::SetDesktopImage(const QString&) {}
void MW_MW::DTPicRndSelect() {}
QString MW_MW::GetDesktopImageName() { return QString(); }

void MW_MW::SetBodyStyle(int32_t style) {
  using Getter = fw::PictureRef (*)();
  static const Getter kBodies[11] = {
      PicturePianoBack0, PicturePianoBack1, PicturePianoBack2, PicturePianoBack3,
      PicturePianoBack4, PicturePianoBack5, PicturePianoBack6, PicturePianoBack7,
      PicturePianoBack8, PicturePianoBack9, PicturePianoBack10,
  };
  Backdrop = (style >= 0 && style <= 10) ? kBodies[style]() : PicturePianoBack0();
  backFlag = style;
}
