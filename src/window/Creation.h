// Helpers of the creation steps: a control found again through the window's
// registry, and its design record applied.
#pragma once

#include "app/MW.h"
#include "window/Design.h"

namespace creation {

// The control again, through the window's registry; the wrong class raises
// IllegalCastException and a missing control NilObjectException.
template <class C>
C* Find(MW_MW* w, const char* name, int32_t index) {
  fw::Ref<fw::Control> r = index == fw::kNoIndex ? w->ControlByName(name) : w->ControlByNameIndex(name, index);
  return r.As<C>().operator->();
}

inline void ApplyDesign(MW_MW* w, const char* name, int32_t index) {
  fw::Control* c = Find<fw::Control>(w, name, index);
  fw::RuntimeMassPropertySetter(c, DesignRecordFor(*c, name, index));
}

}  // namespace creation
