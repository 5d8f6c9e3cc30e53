// The project pictures: one getter per picture file of the resources
// folder. Each getter opens its file on first use, keeps the picture for the
// rest of the run and hands every caller the same shared object; a failed
// open keeps nothing, returns nil and is tried again at the next call.
// Pictures whose white stands for "see through" get Transparent = 1 right
// after they are loaded.
#pragma once

#include <QString>
#include <map>
#include <vector>

#include "framework/Picture.h"

// One getter per row of app/PictureCatalogue.def: PictureSheet1(),
// Picturen4(), PictureKeyS7(), …
#define PICTURE(name, file, transparent) fw::PictureRef Picture##name();
#include "app/PictureCatalogue.def"
#undef PICTURE

// The catalogue of the project pictures, in family order (171 entries).
struct PictureEntry {
  const char* file;
  bool transparent;
  fw::PictureRef (*getter)();
};
const std::vector<PictureEntry>& PictureCatalogue();
// The entry of a file name, exact in case; nil for a name the catalogue
// lacks.
const PictureEntry* FindPictureEntry(const QString& file);
// The picture of a file name: nil for a name the catalogue lacks, and
// while its file does not open.
fw::PictureRef PictureByFile(const QString& file);

// The finer drawings of the pictures that printed pages show
// (app/PrintPictures.h: the same pictures at kPrintScale times their size,
// with their transparency), for one print: each opens on first use and all
// are dropped with the object (the page background alone is 16 million
// pixels).
class PrintPictureSet {
 public:
  // The finer drawing of a picture; the picture itself for any other
  // picture, and where the finer file does not open.
  fw::PictureRef Of(const fw::PictureRef& shown);

 private:
  std::map<const fw::Picture*, fw::PictureRef> finer_;
};
