// The pickers' event handlers: the buttons' Open events fill them with the
// piano family, the note players' Open event gives both the grand piano,
// and a user's choice of a family or an instrument reaches the picker's
// note player at once. No busy flag is consulted: the pickers stay live
// while a score plays.
#include "instruments/InstrumentPickers.h"

#include "instruments/Catalogue.h"

namespace instruments {

Picker ScorePicker(MW_MW& w) { return Picker{w.BBI0(), w.BBI1(), w.inst, w.instgroup, 1}; }

Picker PerformancePicker(MW_MW& w) { return Picker{w.BBI2(), w.BBI3(), w.inst2, w.instgroup2, 0}; }

QString RowText(const fw::BevelButton& b, int32_t row) {
  if (row < 0 || row >= b.ListCount()) return QString();
  return b.List(row);
}

void ShowFamily(Picker& p, int32_t f) {
  p.family->Caption = RowText(*p.family, f);
  p.family->MenuValue = f;
  p.instrument->DeleteAllRows();
  if (!IsFamily(f)) return;
  p.number = FirstInstrument(f);
  p.numberList = NumberList(f);
  for (const InstrumentRow& r : Instruments(f)) p.instrument->AddRow(r.text);
}

void ShowInstrument(MW_MW& w, Picker& p, int32_t i) {
  p.instrument->Caption = RowText(*p.instrument, i);
  p.instrument->MenuValue = i;
  p.number = InstrumentNumber(p.numberList, i);
  w.NP(p.player)->Instrument = p.number;
}

namespace {

void OpenFamilyButton(fw::BevelButton& b, int32_t& number, QString& numberList) {
  for (int32_t f = 0; f < kFamilyRowCount; ++f) {
    if (f == kSeparatorRow) b.AddSeparator();
    else b.AddRow(FamilyText(f));
  }
  b.MenuValue = 0;
  b.Caption = RowText(b, 0);
  number = 1;
  numberList = NumberList(0);
}

void OpenInstrumentButton(fw::BevelButton& b) {
  for (const QString& row : StartingRows()) b.AddRow(row);
  b.MenuValue = 0;
  b.Caption = RowText(b, 0);
}

// A family chosen by the user: the instrument returns to the family's
// first row, also when the family is the one already shown.
void ChooseFamily(MW_MW& w, Picker p) {
  ShowFamily(p, p.family->MenuValue);
  p.instrument->Caption = RowText(*p.instrument, 0);
  p.instrument->MenuValue = 0;
  w.NP(p.player)->Instrument = p.number;
}

void ChooseInstrument(MW_MW& w, Picker p) { ShowInstrument(w, p, p.instrument->MenuValue); }

}  // namespace

}  // namespace instruments

using namespace instruments;

void MW_MW::BBI0_Open(fw::BevelButton* c) { OpenFamilyButton(*c, inst, instgroup); }
void MW_MW::BBI2_Open(fw::BevelButton* c) { OpenFamilyButton(*c, inst2, instgroup2); }
void MW_MW::BBI1_Open(fw::BevelButton* c) { OpenInstrumentButton(*c); }
void MW_MW::BBI3_Open(fw::BevelButton* c) { OpenInstrumentButton(*c); }

namespace {

// The score instrument is saved with the score: a choice on its picker that
// changes the family or the instrument marks the score changed. A family's
// number list names the family (no two families hold the same
// instruments) and an instrument number the row within it.
template <typename Choose>
void ChooseScoreInstrument(MW_MW& w, Choose choose) {
  const QString family = w.instgroup;
  const int32_t instrument = w.inst;
  choose(w, ScorePicker(w));
  if (w.instgroup != family || w.inst != instrument) w.NoteChanged = true;
}

}  // namespace

void MW_MW::BBI0_Action(fw::BevelButton*) { ChooseScoreInstrument(*this, ChooseFamily); }
void MW_MW::BBI2_Action(fw::BevelButton*) { ChooseFamily(*this, PerformancePicker(*this)); }
void MW_MW::BBI1_Action(fw::BevelButton*) { ChooseScoreInstrument(*this, ChooseInstrument); }
void MW_MW::BBI3_Action(fw::BevelButton*) { ChooseInstrument(*this, PerformancePicker(*this)); }

// Both players start on the grand piano.
void MW_MW::NP_Open(fw::NotePlayer* c) { c->Instrument = 1; }
