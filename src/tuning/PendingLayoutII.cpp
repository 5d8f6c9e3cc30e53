// The temperament panel. Until the temperaments are computed, choosing one
// only names it and records its number, and the table rows keep the cents of
// equal temperament.
#include "app/MW.h"

void MW_MW::PMS_Change(fw::PopupMenu* c) {
  const int32_t index = c->ListIndex.get();
  ST(35)->Text = c->Text();
  tuningflag = index < 0 ? 0 : index;
}

// Selecting the first entry raises the change event.
void MW_MW::PMS_Open(fw::PopupMenu* c) { c->ListIndex = 0; }

void MW_MW::PBS_Action(fw::PushButton* c) {}

// A cent slider shows its difference and the row's cents with it.
void MW_MW::SLN_ValueChanged(fw::Slider* c) {
  const int32_t i = c->Index.get();
  const int32_t value = c->Value.get();
  EFN(i)->Text = fw::Str(value);
  const int32_t base = i >= 0 && i < int32_t(sent.size()) ? sent[size_t(i)] : 0;
  EFS(i)->Text = fw::Str(base + value);
}

// The cents of equal temperament: 0, 100, ... 1100.
void MW_MW::EFS_Open(fw::TextField* c) {
  for (size_t i = 0; i < sent.size(); ++i) sent[i] = int32_t(i) * 100;
}
