// Decoded raster pictures, shared by reference.
#pragma once

#include <QImage>
#include <QString>

#include "framework/Ref.h"

namespace fw {

class Graphics;

class Picture {
 public:
  Picture() = default;
  // An off-screen picture of the given size, white, to draw into.
  Picture(int width, int height);
  explicit Picture(QImage image);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }

  // 1 shows the picture's pure white pixels as transparent wherever it is
  // shown; 0 shows it as decoded.
  int Transparent() const { return transparent_; }
  void SetTransparent(int t);

  // The picture as decoded (or as drawn).
  const QImage& Image() const { return image_; }
  // The picture as it is shown: with pure white cleared when Transparent is 1.
  const QImage& Shown() const;

  // Draws into an off-screen picture.
  Graphics NewGraphics();

 private:
  QImage image_;
  int transparent_ = 0;
  mutable QImage shown_;
  mutable bool shownValid_ = false;
};

using PictureRef = Shared<Picture>;

// Opens a picture file from the application's resources folder; nil when the
// file is missing or cannot be decoded.
PictureRef PictureOpenFromApp(const QString& fileName);

// The resources folder: "resources" beside the executable, unless set.
QString ResourcesFolder();
void SetResourcesFolder(const QString& path);

// How many files PictureOpenFromApp has tried to read (tests use it).
int PictureOpenCount();

}  // namespace fw
