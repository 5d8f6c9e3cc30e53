// The chord panel: the root buttons, the type buttons and the register
// radios voice the chord into kN; a root or type click shows the chord's
// name and spelled tones and sounds its four lower tones until the pointer
// leaves the button. The voicing itself is chords/ChordTypes.h.
#include "app/MW.h"
#include "chords/ChordTypes.h"

void MW_MW::CordChange(int32_t type, int32_t root) {
  const chords::Voicing v = chords::Voice(type, root, fP);
  for (int32_t i = 0; i < chords::kToneCount; ++i) kN[size_t(i)] = v[size_t(i)];
}

void MW_MW::CordOn() {
  for (int32_t i = 1; i <= 4; ++i) KeyPush(kN[size_t(i)], 50);
}

void MW_MW::CordOff() {
  for (int32_t i = 1; i <= 4; ++i) KeyPush(kN[size_t(i)], 0);
}

void MW_MW::CKBB_Open(fw::BevelButton*) { preNNBB = 60; }

void MW_MW::CKBB_Action(fw::BevelButton* c) {
  const int32_t index = c->Index.get();
  if (Busy()) return;
  CKBB(preKNBB)->Value = false;
  CKBB(index)->Value = true;
  preKNBB = index;
  preNNBB = chords::RootNote(index);
  CordChange(preCNBB, preNNBB);
  CST(0)->Text = chords::RootName(index);
  CST(3)->Text = chords::ToneNamesInTable(CordString, index);
  CordOn();
}

void MW_MW::CKBB_MouseExit(fw::BevelButton*) { CordOff(); }

void MW_MW::CTBB_Open(fw::BevelButton*) {
  keySF = 1;
  CordString = chords::ToneNameTable(0);
}

void MW_MW::CTBB_Action(fw::BevelButton* c) {
  const int32_t index = c->Index.get();
  if (Busy()) return;
  CTBB(preCNBB)->Value = false;
  CTBB(index)->Value = true;
  preCNBB = index;
  CordChange(index, preNNBB);
  const chords::ChordType& t = chords::TypeOf(index);
  keySF = t.accidentals;
  CordString = chords::ToneNameTable(index);
  CST(1)->Text = QString::fromUtf8(t.typeText);
  CST(2)->Text = QString::fromUtf8(t.extension);
  CST(3)->Text = chords::ToneNamesInTable(CordString, preKNBB);
  CordOn();
}

void MW_MW::CTBB_MouseExit(fw::BevelButton*) { CordOff(); }

void MW_MW::RBC_Open(fw::RadioButton*) {
  fP = 0;
  CordChange(0, 60);
}

void MW_MW::RBC_Action(fw::RadioButton* c) {
  switch (c->Index.get()) {
    case 0: fP = 1; break;   // H
    case 1: fP = 0; break;   // M
    case 2: fP = -1; break;  // L
    default: break;
  }
  CordChange(preCNBB, preNNBB);
}

void MW_MW::RBC_MouseEnter(fw::RadioButton*) {}
void MW_MW::RBC_MouseExit(fw::RadioButton*) {}

// While a score is read or played the register stays: the press is refused.
bool MW_MW::RBC_MouseDown(fw::RadioButton*, int32_t, int32_t) { return Busy(); }
