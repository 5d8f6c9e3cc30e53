// The tuning panel's rows as the window shows them.
#pragma once

#include "tuning/Temperaments.h"

class MW_MW;

namespace tuning {

// Shows a calculation's twelve rows: ratio, cents, deviation slider, cent
// difference and frequency of each pitch class. The cent-difference column
// shows the row's deviation also where the slider cannot hold it.
void ShowRows(MW_MW& w, const Rows& rows);

}  // namespace tuning
