// The two instrument pickers of the main window, each a family button and
// an instrument button that set one note player:
//
//   score picker        BBI0, BBI1   inst,  instgroup    NP(1)
//   performance picker  BBI2, BBI3   inst2, instgroup2   NP(0)
//
// Each picker keeps the number list of the family its own family button
// shows, so a row of one picker's instrument button always maps through
// that picker's family, whatever the other picker shows.
//
// The steps here are shared by the buttons' event handlers (a user's
// choice) and by the restoring methods BBI0Action to BBI3Action (a stored
// choice from a score or the preferences). Stored indexes are outside
// input: an index that the buttons have no row for never throws; the
// button then shows an empty caption, as it does for the separator row.
#pragma once

#include <QString>
#include <cstdint>

#include "app/MW.h"

namespace instruments {

struct Picker {
  fw::Ref<fw::BevelButton> family;
  fw::Ref<fw::BevelButton> instrument;
  int32_t& number;      // the picker's instrument number
  QString& numberList;  // the number list of the family shown
  int32_t player;       // index of the picker's note player in NP
};
Picker ScorePicker(MW_MW& w);
Picker PerformancePicker(MW_MW& w);

// The text of a button's row; empty where the button has no such row.
QString RowText(const fw::BevelButton& b, int32_t row);

// The family button shows row f: caption and chosen row. The instrument
// button's rows are replaced by family f's; when f names a family, the
// picker's number and number list become the family's first number and
// its list, otherwise both stay and the instrument button is left empty.
// The instrument button's caption and chosen row and the player are left
// as they were.
void ShowFamily(Picker& p, int32_t f);

// The instrument button shows row i: caption and chosen row; the picker's
// number becomes entry i of its number list (0 outside the list), and its
// note player gets it.
void ShowInstrument(MW_MW& w, Picker& p, int32_t i);

}  // namespace instruments
