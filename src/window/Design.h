// The design of the main window's controls: for every control its name,
// index, creation number, kind and design record entries, in record order.
//
// The creation steps apply a control's record with RuntimeMassPropertySetter
// right after its pictures; the run-time constructors of the control sets
// apply their template member's record the same way. The entries are data,
// converted to bytes for the target at hand (whose declared property types
// fix the widths).
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "framework/DesignRecord.h"

struct ControlDesign {
  int creation;          // 1 to 255, the order of creation
  const char* name;      // "ST"
  int32_t index;         // fw::kNoIndex for a single control
  const char* kind;      // framework class: "Label", "Canvas", "BevelButton", …
  std::vector<fw::DesignEntry> entries;  // in record order
};

// Controls 1 to 120 (the first four creation steps).
const std::vector<ControlDesign>& DesignTableLayoutI();
// Controls 121 to 255 (creation steps 4 to 8).
const std::vector<ControlDesign>& DesignTableLayoutII();

// The design of a control; nullptr when there is none.
const ControlDesign* FindDesign(const QString& name, int32_t index);
// All 255 in creation order.
const std::vector<const ControlDesign*>& AllDesigns();

// The design record of a control, encoded for the target's declared types.
// Throws fw::RuntimeException when the control has no design.
QByteArray DesignRecordFor(const fw::PropertyOwner& target, const QString& name, int32_t index);
