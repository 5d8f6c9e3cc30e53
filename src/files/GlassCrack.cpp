// GlassBrake: the glass-crack figure drawn twice into the mask of the
// picture canvasMasc. Nothing in the program calls it.
#include "files/GlassCrack.h"

#include <cmath>

#include "app/MW.h"

namespace glass {

std::vector<int32_t> CrackPolygon(int32_t cx, int32_t cy, const std::function<double()>& random) {
  std::vector<int32_t> p(19, 0);
  const auto at = [&](int vertex, double distance, double theta) {
    p[size_t(2 * vertex - 1)] = int32_t(double(cx) + distance * std::sin(theta));
    p[size_t(2 * vertex)] = int32_t(double(cy) + distance * std::cos(theta));
  };
  for (int j = 0; j < 3; ++j) {
    const double theta = 2.0 * j + 2.0 * random();
    at(3 * j + 1, 50, theta);
    at(3 * j + 2, random() > 0.5 ? 100 : 50, theta);
    at(3 * j + 3, 50, theta + 0.01);
  }
  return p;
}

}  // namespace glass

void MW_MW::GlassBrake(int32_t cx, int32_t cy) {
  // Without a picture there is no mask to draw into.
  if (!canvasMasc) return;
  canvasMasc->Mask(true)->Surface().SetForeColor(fw::RGB(0, 255, 0));
  for (int pass = 0; pass < 2; ++pass) {
    const std::vector<int32_t> points = glass::CrackPolygon(cx, cy, fw::Rnd);
    canvasMasc->Mask(true)->Surface().FillPolygon(points);
  }
  canvasMasc->Mask(true)->Surface().SetForeColor(fw::RGB(0, 200, 0));
}
