// Decoded raster pictures, shared by reference.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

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
  // The picture as it is shown: with pure white cleared when Transparent is
  // 1, and through its mask when it has one.
  const QImage& Shown() const;

  // Draws into an off-screen picture.
  Graphics NewGraphics();

  // The picture's own drawing surface: the same object at every call, so
  // that its drawing state (colour, font, pen) stays from one call to the
  // next.
  Graphics& Surface();

  // The mask: a picture of the same size whose brightness gives each
  // pixel's transparency where the picture is shown (black shows the pixel,
  // white hides it, greys lie between; the brightness is Qt's qGray of the
  // mask pixel). With create, a picture without a mask is given one, all
  // black (nothing hidden); without, nil when there is none. Drawing into
  // the mask changes how the picture is shown.
  Shared<Picture> Mask(bool create = true);
  bool HasMask() const { return bool(mask_); }

  // Counts the changes of the picture (drawing, Transparent).
  uint64_t Version() const { return version_; }

 private:
  void Touched();
  QImage image_;
  int transparent_ = 0;
  mutable QImage shown_;
  mutable bool shownValid_ = false;
  mutable uint64_t shownMaskVersion_ = 0;
  uint64_t version_ = 0;
  std::shared_ptr<Picture> mask_;
  std::shared_ptr<Graphics> surface_;
};

using PictureRef = Shared<Picture>;

// Opens a picture file from the application's resources folder; nil when the
// file is missing or cannot be decoded. Such a file is told once a run, in
// one line on stderr that names it; a PNG file that is cut short or
// damaged is found by its chunks' checksums and never decoded.
PictureRef PictureOpenFromApp(const QString& fileName);

// The resources folder: "resources" beside the executable, unless set.
QString ResourcesFolder();
void SetResourcesFolder(const QString& path);

// How many files PictureOpenFromApp has tried to read (tests use it).
int PictureOpenCount();

// Decodes picture files of the resources folder ahead, on worker threads,
// for as long as the object lives: the pictures a window shows as it opens,
// decoded while the program starts. PictureOpenFromApp of a file on the
// list takes its decoded picture, waits for it while a worker decodes it,
// or decodes it itself when no worker has come to it yet; either way it
// gives what reading the file would give. A prefetched picture is handed
// out once (a later open reads the file again), and what no one asked for
// is dropped with the object. One at a time, and only once the application
// object exists (Qt's main thread is the first that uses Qt).
class PicturePrefetch {
 public:
  explicit PicturePrefetch(const QStringList& fileNames, int threads = 3);
  ~PicturePrefetch();
  PicturePrefetch(const PicturePrefetch&) = delete;
  PicturePrefetch& operator=(const PicturePrefetch&) = delete;

  // Waits until the workers have decoded every listed picture not yet taken.
  void Finish();

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace fw
