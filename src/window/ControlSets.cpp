// The run-time constructors of the control sets, and the classes of the
// sets by name for the window's creation. A run-time member takes the
// template of its set (the first-created member's pictures, design record
// and event bindings, from the design files), then joins the window under
// the next free index.
#include "window/ControlSets.h"

#include <map>
#include <string>

#include "app/MW.h"
#include "window/Creation.h"
#include "window/Design.h"

namespace {

// The control's window as the main window class; a control without a
// window, or in a window of another class, cannot be bound to its handlers.
MW_MW* MainWindowOf(const fw::Control* c) {
  // The window must already be known here, although the control has not yet joined its set:
  // FromTemplate calls this before JoinSet.
  fw::Window* w = c->TrueWindow();
  if (!w) throw fw::NilObjectException("control set member without a window");
  // The pointer form of dynamic_cast yields null for a window of another class, so the mismatch is
  // reported below with its own message instead of a std::bad_cast.
  auto* mw = dynamic_cast<MW_MW*>(w);
  if (!mw) throw fw::NilObjectException("control set member in a window that is not the main window");
  return mw;
}

// Adds the member to its window's set; the window gives it the next free
// index.
void JoinSet(fw::Control* c, const char* set) {
  fw::Window* w = c->TrueWindow();
  if (!w) throw fw::NilObjectException("control set member without a window");
  w->AddControl(QString::fromLatin1(set), c);
}

// Builds a whole member from the template of the named set and makes joining the last step. If the
// template is absent or the handlers cannot be bound, the exception leaves before JoinSet, so a
// half-made control is not added to the set.
void FromTemplate(fw::Control* c, const char* set) {
  const ControlDesign* t = SetTemplate(QString::fromLatin1(set));
  if (!t) throw fw::RuntimeException(std::string("no design for the set ") + set);
  creation::GivePictures(c, *t);
  creation::ApplyDesign(c, *t);
  // The main window is looked up only when there are handlers to bind. A set whose template has
  // none can therefore join a window of another class, though JoinSet still insists on some
  // window.
  if (!t->bindings.empty()) creation::BindHandlers(c, *t, MainWindowOf(c));
  // A provisional value, not the member's final index; that one exists only once JoinSet has
  // returned.
  c->Index = 0;
  JoinSet(c, set);
}

// Each instantiation has the same signature, so it fits SetClass::make whatever the member class.
// The result is not yet in the window's set: the caller still has to add it and give it its design
// and bindings.
template <class C>
fw::Control* NewMember(MW_MW* w, int32_t index) {
  C* c = w->New<C>();
  // Must stay the overload with an argument; the one without would apply the template and join the
  // set by itself.
  c->Constructor(index);
  return c;
}

}  // namespace

// The index has to be set before AddControl, because the creation steps then fetch the control by
// it: NBB(17) runs Constructor(17), AddControl, then ControlByNameIndex("NBB", 17).
void MW_DCanvas::Constructor(int32_t index) { Index = index; }
// The literal is the key for both the template and the set joined. The compiler does not check it,
// so it must match the set's name elsewhere.
void MW_DCanvas::Constructor() { FromTemplate(this, "DCanvas"); }

void MW_ST::Constructor(int32_t index) { Index = index; }
// First-created does not mean lowest index: creation step 0 makes ST(17) before ST(7) and ST(13).
void MW_ST::Constructor() { FromTemplate(this, "ST"); }

void MW_GB::Constructor(int32_t index) { Index = index; }
void MW_GB::Constructor() { FromTemplate(this, "GB"); }

void MW_RBT::Constructor(int32_t index) { Index = index; }
void MW_RBT::Constructor() { FromTemplate(this, "RBT"); }

void MW_ChangeBB::Constructor(int32_t index) { Index = index; }
void MW_ChangeBB::Constructor() { FromTemplate(this, "ChangeBB"); }

void MW_NBB::Constructor(int32_t index) { Index = index; }
void MW_NBB::Constructor() { FromTemplate(this, "NBB"); }

void MW_VBB::Constructor(int32_t index) { Index = index; }
void MW_VBB::Constructor() { FromTemplate(this, "VBB"); }

void MW_CKBB::Constructor(int32_t index) { Index = index; }
void MW_CKBB::Constructor() { FromTemplate(this, "CKBB"); }

void MW_CTBB::Constructor(int32_t index) { Index = index; }
void MW_CTBB::Constructor() { FromTemplate(this, "CTBB"); }

void MW_CST::Constructor(int32_t index) { Index = index; }
void MW_CST::Constructor() { FromTemplate(this, "CST"); }

void MW_RBN::Constructor(int32_t index) { Index = index; }
void MW_RBN::Constructor() { FromTemplate(this, "RBN"); }

void MW_RBC::Constructor(int32_t index) { Index = index; }
void MW_RBC::Constructor() { FromTemplate(this, "RBC"); }

void MW_ICV::Constructor(int32_t index) { Index = index; }
void MW_ICV::Constructor() { FromTemplate(this, "ICV"); }

void MW_SL::Constructor(int32_t index) { Index = index; }
void MW_SL::Constructor() { FromTemplate(this, "SL"); }

void MW_PlayCV::Constructor(int32_t index) { Index = index; }
void MW_PlayCV::Constructor() { FromTemplate(this, "PlayCV"); }

void MW_NP::Constructor(int32_t index) { Index = index; }
void MW_NP::Constructor() { FromTemplate(this, "NP"); }

void MW_MBB::Constructor(int32_t index) { Index = index; }
void MW_MBB::Constructor() { FromTemplate(this, "MBB"); }

void MW_EF::Constructor(int32_t index) { Index = index; }
void MW_EF::Constructor() { FromTemplate(this, "EF"); }

void MW_CordData::Constructor(int32_t index) { Index = index; }
void MW_CordData::Constructor() { FromTemplate(this, "CordData"); }

void MW_SystemCV::Constructor(int32_t index) { Index = index; }
void MW_SystemCV::Constructor() { FromTemplate(this, "SystemCV"); }

void MW_SLN::Constructor(int32_t index) { Index = index; }
void MW_SLN::Constructor() { FromTemplate(this, "SLN"); }

void MW_EFN::Constructor(int32_t index) { Index = index; }
void MW_EFN::Constructor() { FromTemplate(this, "EFN"); }

void MW_EFS::Constructor(int32_t index) { Index = index; }
void MW_EFS::Constructor() { FromTemplate(this, "EFS"); }

void MW_EFF::Constructor(int32_t index) { Index = index; }
void MW_EFF::Constructor() { FromTemplate(this, "EFF"); }

void MW_EFR::Constructor(int32_t index) { Index = index; }
void MW_EFR::Constructor() { FromTemplate(this, "EFR"); }

const std::vector<SetClass>& SetClasses() {
  // Built on the first call and const afterwards, so the element addresses that FindSetClass hands
  // out stay valid. Several sets share a kind, such as BevelButton, so only the set name
  // identifies a row.
  static const std::vector<SetClass> table = {
      {"DCanvas", "Canvas", &NewMember<MW_DCanvas>},
      {"ST", "Label", &NewMember<MW_ST>},
      {"GB", "GroupBox", &NewMember<MW_GB>},
      {"RBT", "RadioButton", &NewMember<MW_RBT>},
      {"ChangeBB", "BevelButton", &NewMember<MW_ChangeBB>},
      {"NBB", "BevelButton", &NewMember<MW_NBB>},
      {"VBB", "BevelButton", &NewMember<MW_VBB>},
      {"CKBB", "BevelButton", &NewMember<MW_CKBB>},
      {"CTBB", "BevelButton", &NewMember<MW_CTBB>},
      {"CST", "Label", &NewMember<MW_CST>},
      {"RBN", "RadioButton", &NewMember<MW_RBN>},
      {"RBC", "RadioButton", &NewMember<MW_RBC>},
      {"ICV", "NoteCV", &NewMember<MW_ICV>},
      {"SL", "Slider", &NewMember<MW_SL>},
      {"PlayCV", "Canvas", &NewMember<MW_PlayCV>},
      {"NP", "NotePlayer", &NewMember<MW_NP>},
      {"MBB", "BevelButton", &NewMember<MW_MBB>},
      {"EF", "TextArea", &NewMember<MW_EF>},
      {"CordData", "Label", &NewMember<MW_CordData>},
      {"SystemCV", "Canvas", &NewMember<MW_SystemCV>},
      {"SLN", "Slider", &NewMember<MW_SLN>},
      {"EFN", "TextField", &NewMember<MW_EFN>},
      {"EFS", "TextField", &NewMember<MW_EFS>},
      {"EFF", "TextField", &NewMember<MW_EFF>},
      {"EFR", "TextField", &NewMember<MW_EFR>},
  };
  return table;
}

const SetClass* FindSetClass(std::string_view set) {
  static const std::map<std::string_view, const SetClass*> byName = [] {
    std::map<std::string_view, const SetClass*> m;
    // The reference matters: the map stores the address of the table's own row, and a copy would
    // dangle after each pass. Should a name appear twice, emplace keeps the first row.
    for (const SetClass& s : SetClasses()) m.emplace(s.set, &s);
    return m;
  }();
  auto it = byName.find(set);
  // The match is exact and case-sensitive. "NPP", which creation step 0 makes as a plain
  // fw::PagePanel, has no row and gives nullptr.
  return it == byName.end() ? nullptr : it->second;
}
