// The tuning panel's rows as the window shows them.
#pragma once

#include "tuning/Temperaments.h"

class MW_MW;

namespace tuning {

// Shows a calculation's twelve rows: ratio, cents, deviation slider, cent
// difference and frequency of each pitch class. The cent-difference column
// shows the row's deviation also where the slider cannot hold it.
void ShowRows(MW_MW& w, const Rows& rows);

// Shows row i's cents in the cent column and its deviation from equal
// temperament in the cent-difference column.
void ShowCents(MW_MW& w, int32_t i, int32_t cents, int32_t deviation);

}  // namespace tuning
