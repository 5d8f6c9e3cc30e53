// The picture files that makepictures draws: name and whether white stands
// for transparent, from the program's own catalogue (src/app/PictureCatalogue.def).
#pragma once

struct PictureFile {
  const char* file;
  bool transparent;
};

inline constexpr PictureFile kPictureFiles[] = {
#define PICTURE(name, file, transparent) {file, transparent},
#include "app/PictureCatalogue.def"
#undef PICTURE
};

inline constexpr int kPictureFileCount = sizeof(kPictureFiles) / sizeof(kPictureFiles[0]);
