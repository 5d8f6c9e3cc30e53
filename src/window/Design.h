// The design of the main window's controls, read from the design files of
// src/window/design/ (see the README there): for every control its creation
// number and step, name, index, kind, the pictures it is given, its design
// record entries in record order and its event bindings in binding order.
//
// The creation steps give each control its pictures, then apply its record
// with RuntimeMassPropertySetter, then bind its events; the run-time
// constructors of the control sets do the same with their template member.
// The entries are converted to bytes for the target at hand, whose declared
// property types fix the widths.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "framework/DesignRecord.h"

struct DesignPicture {
  const char* property;  // "Backdrop" on a canvas, "Icon" on a bevel button
  const char* file;      // the picture's file in the catalogue: "n0.png"
};

struct DesignBinding {
  const char* event;    // "Action"
  const char* handler;  // "RBT_Action"
};

struct ControlDesign {
  int creation;          // 1 to 255, the order of creation
  int step;              // 0 to 8: made by CreateControls<step>
  const char* name;      // "ST"
  int32_t index;         // fw::kNoIndex for a single control
  const char* kind;      // framework class: "Label", "Canvas", "BevelButton", …
  std::vector<DesignPicture> pictures;
  std::vector<fw::DesignEntry> entries;  // in record order
  std::vector<DesignBinding> bindings;   // in binding order
  const char* file;      // where the control is written: "CreateControls0.design"
  int line;

  // "ST(17)", or "NPP" for a single control.
  QString Label() const;
  // "ST(17) (CreateControls0.design:31)", for messages.
  QString Where() const;
};

// All 255 in creation order.
const std::vector<const ControlDesign*>& AllDesigns();

// The design of a control; nullptr when there is none.
const ControlDesign* FindDesign(const QString& name, int32_t index);

// The template of a control set: its first-created member; nullptr for a
// name that is no set.
const ControlDesign* SetTemplate(const QString& set);

// The design record of a control, encoded for the target's declared types.
// Throws fw::RuntimeException when the control has no design.
QByteArray DesignRecordFor(const fw::PropertyOwner& target, const QString& name, int32_t index);
