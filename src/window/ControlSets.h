// The member classes of the main window's control sets: one class per set,
// MW_<set>, derived from the framework class of the set's kind (MW_ICV from
// the note control). Every member of a set, created with the window or
// later, is an instance of its set's class; the handlers that serve a set
// convert the control they receive to that class and read its Index.
//
// Each class has two constructors (ordinary member functions, run after the
// window has created the object with New<C>()):
//  - Constructor(index): for a member created with the window; sets Index
//    and nothing else. The creation step then adds the member, gives it its
//    picture, design values and event bindings.
//  - Constructor(): makes a further member from the set's template (the
//    first-created member: its picture, design record and event bindings),
//    then adds it to the window, which gives it the next free index. Only
//    notes (MW_ICV) are made this way while the program runs.
// The run-time constructor of a set whose template binds handlers needs a
// window of class MW_MW: without one it throws fw::NilObjectException.
//
// A new set gets its class here and its row in SetClasses (ControlSets.cpp).
#pragma once

#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/Framework.h"
#include "notes/NoteCV.h"

class MW_DCanvas : public fw::Canvas {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_ST : public fw::Label {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_GB : public fw::GroupBox {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_RBT : public fw::RadioButton {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_ChangeBB : public fw::BevelButton {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_NBB : public fw::BevelButton {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_VBB : public fw::BevelButton {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_CKBB : public fw::BevelButton {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_CTBB : public fw::BevelButton {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_CST : public fw::Label {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_RBN : public fw::RadioButton {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_RBC : public fw::RadioButton {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_ICV : public NoteCV {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_SL : public fw::Slider {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_PlayCV : public fw::Canvas {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_NP : public fw::NotePlayer {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_MBB : public fw::BevelButton {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_EF : public fw::TextArea {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_CordData : public fw::Label {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_SystemCV : public fw::Canvas {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_SLN : public fw::Slider {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_EFN : public fw::TextField {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_EFS : public fw::TextField {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_EFF : public fw::TextField {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_EFR : public fw::TextField {
 public:
  void Constructor(int32_t index);
  void Constructor();
};

class MW_MW;

// The class of a set's members, by the set's name: the kind its members
// have in the design files and how the window's creation makes one (New<C>()
// and Constructor(index)).
struct SetClass {
  const char* set;   // "ST"
  const char* kind;  // "Label"
  fw::Control* (*make)(MW_MW* w, int32_t index);
};
const std::vector<SetClass>& SetClasses();
// nullptr for a name that has no set class.
const SetClass* FindSetClass(std::string_view set);
