// The creation steps of the main window: one loop over the designs of each
// step, in creation order.
#include "window/Creation.h"

#include <map>
#include <string>
#include <string_view>

#include "app/MW.h"
#include "app/Pictures.h"
#include "notes/NoteCV.h"
#include "window/ControlSets.h"
#include "window/Handlers.h"

namespace {

// The message names the control and its place in the design file, as in "window design: ST(17)
// (CreateControls0.design:31): ...". As this never returns, callers can use a looked-up pointer
// straight after their null check.
[[noreturn]] void Refuse(const ControlDesign& d, const QString& why) {
  throw fw::RuntimeException(("window design: " + d.Where() + ": " + why).toStdString());
}

template <class C>
fw::Control* NewSingle(MW_MW* w) {
  return w->New<C>();
}

// The framework class of a single control, by its kind.
fw::Control* NewSingleOfKind(MW_MW* w, const ControlDesign& d) {
  // The string_view keys match a kind by its characters, not by the address of its literal. A
  // framework class used for single controls needs a row here.
  static const std::map<std::string_view, fw::Control* (*)(MW_MW*)> kinds = {
      {"Canvas", &NewSingle<fw::Canvas>},         {"Label", &NewSingle<fw::Label>},
      {"GroupBox", &NewSingle<fw::GroupBox>},     {"RadioButton", &NewSingle<fw::RadioButton>},
      {"BevelButton", &NewSingle<fw::BevelButton>}, {"PagePanel", &NewSingle<fw::PagePanel>},
      {"TextField", &NewSingle<fw::TextField>},   {"TextArea", &NewSingle<fw::TextArea>},
      {"Slider", &NewSingle<fw::Slider>},         {"ScrollBar", &NewSingle<fw::ScrollBar>},
      {"ListBox", &NewSingle<fw::ListBox>},       {"PopupMenu", &NewSingle<fw::PopupMenu>},
      {"PushButton", &NewSingle<fw::PushButton>}, {"Timer", &NewSingle<fw::Timer>},
      {"NotePlayer", &NewSingle<fw::NotePlayer>}, {"NoteCV", &NewSingle<NoteCV>},
  };
  auto it = kinds.find(d.kind);
  if (it == kinds.end()) Refuse(d, QStringLiteral("no kind of control is called %1").arg(QLatin1String(d.kind)));
  return it->second(w);
}

fw::Control* NewMemberOfSet(MW_MW* w, const ControlDesign& d) {
  const SetClass* s = FindSetClass(d.name);
  if (!s) Refuse(d, QStringLiteral("the set %1 has no class in ControlSets").arg(QLatin1String(d.name)));
  // The kind stands both in the design and in the set's class entry; a mismatch is refused before
  // any object is made.
  if (std::string_view(s->kind) != d.kind)
    Refuse(d, QStringLiteral("the members of %1 are of kind %2, not %3")
                  .arg(QLatin1String(d.name), QLatin1String(s->kind), QLatin1String(d.kind)));
  return s->make(w, d.index);
}

fw::PictureRef PictureOfDesign(const ControlDesign& d, const char* file) {
  const PictureEntry* e = FindPictureEntry(QLatin1String(file));
  if (!e) Refuse(d, QStringLiteral("no picture %1 in the catalogue").arg(QLatin1String(file)));
  return e->getter();
}

}  // namespace

namespace creation {

// The linear search keeps the order of first use: n0.png, n1.png, n0.png gives n0.png, n1.png.
QStringList DesignPictureFiles() {
  QStringList files;
  for (const ControlDesign* d : AllDesigns())
    for (const DesignPicture& p : d->pictures) {
      const QString f = QLatin1String(p.file);
      if (!files.contains(f)) files.push_back(f);
    }
  return files;
}

void GivePictures(fw::Control* c, const ControlDesign& d) {
  for (const DesignPicture& p : d.pictures) {
    const std::string_view property = p.property;
    if (property == "Backdrop") {
      // Backdrop is reached through the canvas class, so the cast is needed to set it and also
      // detects a design that gives it to another control.
      auto* canvas = dynamic_cast<fw::Canvas*>(c);
      if (!canvas) Refuse(d, QStringLiteral("only a canvas has a Backdrop"));
      canvas->Backdrop = PictureOfDesign(d, p.file);
    } else if (property == "Icon") {
      auto* button = dynamic_cast<fw::BevelButton*>(c);
      if (!button) Refuse(d, QStringLiteral("only a bevel button has an Icon"));
      button->Icon = PictureOfDesign(d, p.file);
    } else {
      Refuse(d, QStringLiteral("no picture property %1").arg(QLatin1String(p.property)));
    }
  }
}

void ApplyDesign(fw::Control* c, const ControlDesign& d) {
  fw::RuntimeMassPropertySetter(c, fw::EncodeDesignRecord(*c, d.entries));
}

// Binds in design order and stops at the first refusal; bindings made before it stay in place.
void BindHandlers(fw::Control* c, const ControlDesign& d, MW_MW* w) {
  for (const DesignBinding& b : d.bindings) {
    const Handler* h = FindHandler(b.handler);
    if (!h) Refuse(d, QStringLiteral("the program has no handler %1").arg(QLatin1String(b.handler)));
    // A handler entry names the one event it serves, so a handler listed for Action is refused
    // when a design binds it to Open.
    if (std::string_view(h->event) != b.event)
      Refuse(d, QStringLiteral("%1 serves %2, not %3")
                    .arg(QLatin1String(b.handler), QLatin1String(h->event), QLatin1String(b.event)));
    // A false result is reported as a control of the wrong class for this handler.
    if (!h->bind(c, w, QString::fromLatin1(b.handler)))
      Refuse(d, QStringLiteral("%1 takes a %2").arg(QLatin1String(b.handler), QLatin1String(h->cls)));
  }
}

// Goes through the whole design list and makes the controls of one step in list order. A step
// without designs makes nothing; after an exception, nothing here removes the controls already
// added.
void CreateStep(MW_MW* w, int step) {
  for (const ControlDesign* design : AllDesigns()) {
    if (design->step != step) continue;
    const ControlDesign& d = *design;
    // Only kNoIndex marks a single control; index 0 is an ordinary set member.
    fw::Control* c = d.index == fw::kNoIndex ? NewSingleOfKind(w, d) : NewMemberOfSet(w, d);
    w->AddControl(QString::fromLatin1(d.name), c);
    GivePictures(c, d);
    ApplyDesign(c, d);
    // Bound last, so that changes made by the pictures or the record cannot reach handlers through
    // these bindings.
    BindHandlers(c, d, w);
  }
}

}  // namespace creation

// The number passed must match the step stored in the designs; a design with a step outside 0 to 8
// is made by none of these methods.
void MW_MW::CreateControls0() { creation::CreateStep(this, 0); }
void MW_MW::CreateControls1() { creation::CreateStep(this, 1); }
void MW_MW::CreateControls2() { creation::CreateStep(this, 2); }
void MW_MW::CreateControls3() { creation::CreateStep(this, 3); }
void MW_MW::CreateControls4() { creation::CreateStep(this, 4); }
void MW_MW::CreateControls5() { creation::CreateStep(this, 5); }
void MW_MW::CreateControls6() { creation::CreateStep(this, 6); }
void MW_MW::CreateControls7() { creation::CreateStep(this, 7); }
void MW_MW::CreateControls8() { creation::CreateStep(this, 8); }
