// The cent column of the tuning panel, row by row: the cents a row shows,
// its deviation from equal temperament and the position of its slider.
//
// A calculation puts each row (cents and deviation) and then sets the row's
// slider; the slider's report inside that step is only where it came to
// stand (a slider holds -50..+50, so a deviation beyond that leaves it at
// its end). Any later report is a move: the row's cents and deviation
// change by as much as the slider moved, one cent per step, also where the
// slider could not hold the deviation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "tuning/Temperaments.h"

namespace tuning {

class CentColumn {
 public:
  struct Row {
    int32_t cents = 0;      // what the cent column shows
    int32_t deviation = 0;  // what the cent-difference column shows
    int32_t slider = 0;     // the slider position the row is in step with
  };
  static constexpr int32_t kRows = kPitchClassCount;

  // Rows of equal temperament: 100 i cents, no deviation, sliders at 0.
  CentColumn();

  // A calculation gives row i its cents and deviation; the slider's next
  // report (or Settle) is its position, not a move.
  void Put(int32_t i, int32_t cents, int32_t deviation);
  // The slider of row i reports its value; the row as it now stands.
  const Row& SliderAt(int32_t i, int32_t value);
  // Ends a Put whose slider assignment may have raised no report (the
  // slider was already there): the slider stands at value.
  void Settle(int32_t i, int32_t value);

  const Row& row(int32_t i) const { return rows_.at(std::size_t(i)); }

 private:
  std::array<Row, kRows> rows_;
  std::array<bool, kRows> putting_{};
};

}  // namespace tuning
