// The glass-crack figure: a ragged polygon of radius 50 around a point with
// up to three thin cracks reaching out to radius 100.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace glass {

// The point list of one polygon: 19 elements, element 0 unused (0), then
// nine vertices as x, y pairs. For each crack j = 0, 1, 2 two random values
// are drawn, in this order: the angle θ = 2j + 2r, and one that gives the
// crack a tip at radius 100 when it is greater than 0.5 (otherwise vertex
// 3j+2 equals vertex 3j+1). A vertex at distance d in direction θ is
// (cx + d·sin θ, cy + d·cos θ), its coordinates cut to whole numbers.
std::vector<int32_t> CrackPolygon(int32_t cx, int32_t cy, const std::function<double()>& random);

}  // namespace glass
