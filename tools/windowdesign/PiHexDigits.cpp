// Pi in binary fixed point from Størmer's formula
//   pi = 176 atan(1/57) + 28 atan(1/239) - 48 atan(1/682) + 96 atan(1/12943),
// each arc tangent summed from its series
//   atan(1/q) = sum over k of (-1)^k / ((2k + 1) q^(2k + 1)).
// The number is kept in 32-bit limbs, most significant first, with four
// limbs beyond the digits asked for: every term is truncated, and the
// truncations of all terms together stay far below those guard limbs.
// The four series run side by side, one thread each.
#include "PiHexDigits.h"

#include <cstdint>
#include <thread>
#include <vector>

namespace {

constexpr int kGuardLimbs = 4;

// Adds mul × atan(1/Q) into acc. acc[0] holds the integer part, acc[i] the
// i-th 32 bits after the point; the limbs take their terms without carries
// (signed 64 bits hold every sum), which Normalise resolves at the end.
template <uint32_t Q>
void AddArcTangent(std::vector<int64_t>& acc, int64_t mul) {
  constexpr uint64_t kQ2 = uint64_t(Q) * Q;
  const size_t n = acc.size();
  // power = 1 / Q^(2k + 1), starting at k = 0.
  std::vector<uint32_t> power(n, 0);
  uint64_t r = 1;
  for (size_t i = 1; i < n; ++i) {
    const uint64_t cur = r << 32;
    power[i] = uint32_t(cur / Q);
    r = cur % Q;
  }
  size_t first = 1;  // the first limb of power that is not zero
  for (uint64_t k = 0; first < n; ++k) {
    const uint64_t divisor = 2 * k + 1;
    const int64_t m = (k & 1) ? -mul : mul;
    uint64_t rTerm = 0, rPower = 0;
    for (size_t i = first; i < n; ++i) {
      // The term power / (2k + 1) and the next power, power / Q², limb by
      // limb from the top, each with its own remainder.
      const uint64_t term = (rTerm << 32) | power[i];
      const uint64_t next = (rPower << 32) | power[i];
      acc[i] += int64_t(term / divisor) * m;
      rTerm = term % divisor;
      power[i] = uint32_t(next / kQ2);
      rPower = next % kQ2;
    }
    while (first < n && power[first] == 0) ++first;
  }
}

// Carries from the last limb to the first, so that every limb holds 0 to
// 2^32 − 1.
std::vector<uint32_t> Normalise(const std::vector<int64_t>& acc) {
  std::vector<uint32_t> out(acc.size());
  int64_t carry = 0;
  for (size_t i = acc.size(); i-- > 0;) {
    const int64_t v = acc[i] + carry;
    const int64_t low = v & 0xFFFFFFFF;
    carry = (v - low) / (int64_t(1) << 32);
    out[i] = uint32_t(low);
  }
  return out;
}

}  // namespace

std::string PiHexDigits(int count) {
  if (count <= 0) return std::string();
  const size_t limbs = 1 + (size_t(count) + 7) / 8 + kGuardLimbs;
  std::vector<std::vector<int64_t>> parts(4, std::vector<int64_t>(limbs, 0));
  {
    std::vector<std::thread> series;
    series.emplace_back([&] { AddArcTangent<57>(parts[0], 176); });
    series.emplace_back([&] { AddArcTangent<239>(parts[1], 28); });
    series.emplace_back([&] { AddArcTangent<682>(parts[2], -48); });
    series.emplace_back([&] { AddArcTangent<12943>(parts[3], 96); });
    for (auto& t : series) t.join();
  }
  std::vector<int64_t> sum(limbs, 0);
  for (const auto& p : parts)
    for (size_t i = 0; i < limbs; ++i) sum[i] += p[i];
  const std::vector<uint32_t> pi = Normalise(sum);

  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(size_t(count));
  for (size_t i = 1; out.size() < size_t(count); ++i)
    for (int shift = 28; shift >= 0 && out.size() < size_t(count); shift -= 4) out += kHex[(pi[i] >> shift) & 0xF];
  return out;
}
