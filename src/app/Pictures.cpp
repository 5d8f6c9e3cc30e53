/*
 * Expands one table of pictures twice, first into a getter per row and then into a catalogue whose
 * function pointers lead back to those getters. Lookup by file name and the search for print
 * drawings both go through the catalogue, so they share the getters' static slots. Print drawings
 * are matched by object identity, which works because a getter keeps returning the same object.
 */
#include "app/Pictures.h"

#include <map>

#include "app/PrintPictures.h"

namespace {

// Steps of every getter: a loaded picture is returned as it is; otherwise
// the file is opened, and a picture that white shows through is marked
// transparent once, right after the load.
fw::PictureRef Load(fw::PictureRef& slot, const char* file, bool transparent) {
  if (slot) return slot;
  slot = fw::PictureOpenFromApp(QString::fromLatin1(file));
  if (slot && transparent) slot->SetTransparent(1);
  return slot;
}

}  // namespace

#define PICTURE(name, file, transparent)      \
  fw::PictureRef Picture##name() {            \
    static fw::PictureRef slot;               \
    return Load(slot, file, transparent);     \
  }

#include "app/PictureCatalogue.def"

#undef PICTURE

const std::vector<PictureEntry>& PictureCatalogue() {
  static const std::vector<PictureEntry> catalogue = {
#define PICTURE(name, file, transparent) {file, transparent, &Picture##name},
#include "app/PictureCatalogue.def"
#undef PICTURE
  };
  return catalogue;
}

const PictureEntry* FindPictureEntry(const QString& file) {
  static const std::map<QString, const PictureEntry*> byFile = [] {
    std::map<QString, const PictureEntry*> m;
    // The map points into the catalogue, which is static and never altered, so the pointers stay
    // valid. For a repeated file name the first row wins.
    for (const PictureEntry& e : PictureCatalogue()) m.emplace(QString::fromLatin1(e.file), &e);
    return m;
  }();
  const auto it = byFile.find(file);
  return it == byFile.end() ? nullptr : it->second;
}

fw::PictureRef PictureByFile(const QString& file) {
  const PictureEntry* e = FindPictureEntry(file);
  return e ? e->getter() : fw::PictureRef();
}

fw::PictureRef PrintPictureSet::Of(const fw::PictureRef& shown) {
  if (!shown) return shown;
  const auto it = finer_.find(shown.get());
  if (it != finer_.end()) return it->second;
  for (const PictureEntry& e : PictureCatalogue()) {
    const QString file = QString::fromLatin1(e.file);
    // The name test comes first because calling a getter may load its picture. A failed load gives
    // null, which cannot match here.
    if (!printpictures::IsPrinted(file) || e.getter().get() != shown.get()) continue;
    fw::PictureRef found = fw::PictureOpenFromApp(printpictures::Folder() + QLatin1Char('/') + file);
    // The fallback is remembered too, so a missing finer file is tried once per set.
    if (!found) found = shown;
    else if (e.transparent) found->SetTransparent(1);
    // The raw address is a sound key because the getter's slot keeps that picture alive.
    finer_.emplace(shown.get(), found);
    return found;
  }
  return shown;
}
