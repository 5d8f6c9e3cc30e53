// The tuning panel: the temperament pop-up, the deviation sliders, the
// button that builds a temperament from the cent column, and the rows.
#include "tuning/TuningPanel.h"

#include "app/MW.h"

namespace tuning {

void ShowCents(MW_MW& w, int32_t i, int32_t cents, int32_t deviation) {
  w.EFN(i)->Text = fw::Str(deviation);
  w.EFS(i)->Text = fw::Str(cents);
}

void ShowRows(MW_MW& w, const Rows& rows) {
  for (int32_t i = 0; i < kPitchClassCount; ++i) {
    const Row& row = rows[size_t(i)];
    w.EFR(i)->Text = row.ratio;
    w.centColumn.Put(i, row.cents, row.deviation);
    fw::Ref<fw::Slider> slider = w.SLN(i);
    slider->Value = row.deviation;  // held within the slider's range
    w.centColumn.Settle(i, slider->Value);
    ShowCents(w, i, row.cents, row.deviation);
    w.EFF(i)->Text = row.frequency;
  }
}

}  // namespace tuning

// Runs the chosen entry's temperament, then names it and records its index
// (also an index of no entry, which names nothing and computes equal
// temperament).
void MW_MW::PMS_Change(fw::PopupMenu* c) {
  const int32_t index = c->ListIndex;
  switch (index) {
    case 1: PythagoScale(); break;
    case 2: PureScale(); break;
    case 3:
    case 4:
    case 5:
    case 6: OldTempertment(index - 2); break;
    case 7: HarmonicScale(); break;
    default: TempertmentScale(); break;
  }
  ST(35)->Text = c->Text();
  // The score keeps its temperament's index; choosing the same one again
  // changes nothing.
  if (index != tuningflag) NoteChanged = true;
  tuningflag = index;
}

// Selecting the first entry raises the change event, which computes equal
// temperament.
void MW_MW::PMS_Open(fw::PopupMenu* c) { c->ListIndex = 0; }

// A slider step moves its row by one cent: the cent column shows the row's
// cents moved by the slider's change, the cent-difference column the row's
// deviation from equal temperament.
void MW_MW::SLN_ValueChanged(fw::Slider* c) {
  const int32_t i = c->Index;
  if (i < 0 || i >= tuning::CentColumn::kRows) return;
  const tuning::CentColumn::Row& row = centColumn.SliderAt(i, c->Value);
  tuning::ShowCents(*this, i, row.cents, row.deviation);
}

// The cent column, read as cents above C, becomes the tuned-pitch table,
// the frequency column and the ratio column (against the key's tonic).
void MW_MW::PBS_Action(fw::PushButton*) {
  std::array<double, tuning::kPitchClassCount> cents{};
  for (int32_t i = 0; i < tuning::kPitchClassCount; ++i) cents[size_t(i)] = fw::Val(EFS(i)->Text);
  const tuning::CentColumnTexts texts = tuning::CentColumnTemperament(cents, keyN, p);
  for (int32_t i = 0; i < tuning::kPitchClassCount; ++i) {
    EFF(i)->Text = texts.frequencies[size_t(i)];
    EFR(i)->Text = texts.ratios[size_t(i)];
  }
}

// The cents of equal temperament, 0 to 1100, before any temperament is
// computed.
void MW_MW::EFS_Open(fw::TextField*) {
  for (size_t i = 0; i < sent.size(); ++i) sent[i] = tuning::EqualCents(int32_t(i));
}
