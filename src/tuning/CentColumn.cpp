/*
 * Tells a slider report caused by a calculation from a move through a flag for each row: Put
 * raises it, and the next SliderAt or Settle clears it.
 */
#include "tuning/CentColumn.h"

namespace tuning {

CentColumn::CentColumn() {
  for (int32_t i = 0; i < kRows; ++i) rows_[std::size_t(i)].cents = EqualCents(i);
}

void CentColumn::Put(int32_t i, int32_t cents, int32_t deviation) {
  Row& r = rows_.at(std::size_t(i));
  r.cents = cents;
  r.deviation = deviation;
  putting_.at(std::size_t(i)) = true;
}

const CentColumn::Row& CentColumn::SliderAt(int32_t i, int32_t value) {
  Row& r = rows_.at(std::size_t(i));
  if (putting_.at(std::size_t(i))) {
    putting_[std::size_t(i)] = false;
  } else {
    // Adding the difference keeps what the slider could not hold: deviation 62 at slider 50, moved
    // to 49, becomes 61.
    r.cents += value - r.slider;
    r.deviation += value - r.slider;
  }
  r.slider = value;
  return r;
}

void CentColumn::Settle(int32_t i, int32_t value) {
  rows_.at(std::size_t(i)).slider = value;
  putting_.at(std::size_t(i)) = false;
}

}  // namespace tuning
