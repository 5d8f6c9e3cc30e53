// The desktop picture of the screen: setting it from a file, setting one
// chosen at random from desktopPictures in the system's folder of desktop
// pictures, and the file name of the one shown now. Nothing in the program
// calls these.
#include "app/MW.h"
#include "framework/DesktopPicture.h"

void MW_MW::SetDesktopImage(const QString& path) {
  // Whether the desktop takes the picture is not examined.
  fw::SetDesktopPicture(path);
}

void MW_MW::DTPicRndSelect() {
  // An empty list holds no name to choose.
  if (desktopPictures.empty()) return;
  const int32_t last = int32_t(desktopPictures.size()) - 1;
  const int32_t i = Rn ? Rn->InRange(0, last) : int32_t(fw::Rnd() * (last + 1));
  fw::FolderItemRef picture = fw::DesktopPicturesFolder()->Child(desktopPictures[size_t(i)]);
  if (!picture) return;  // a name that is no file name ("", or one holding "/")
  SetDesktopImage(picture->NativePath());
}

QString MW_MW::GetDesktopImageName() { return fw::PictureFileNameOf(fw::DesktopPictureURL()); }
