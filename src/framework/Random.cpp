/*
 * Draws random numbers from a 64-bit Mersenne Twister, either per object or through one generator
 * that is created on the first use of Rnd or SeedRnd. The integer draws go through Below, the
 * floating-point ones through Number.
 */
#include "framework/Random.h"

#include <cmath>

namespace fw {

namespace {

int64_t FreshSeed() {
  std::random_device rd;
  return int64_t((uint64_t(rd()) << 32) ^ uint64_t(rd()));
}

Random& RndGenerator() {
  static Random r;
  return r;
}

}  // namespace

Random::Random() { SetSeed(FreshSeed()); }

Random::Random(int64_t seed) { SetSeed(seed); }

void Random::SetSeed(int64_t seed) {
  seed_ = seed;
  gen_.seed(uint64_t(seed));
}

double Random::Number() {
  // 53 random bits: a multiple of 2^-53 below 1.
  return double(gen_() >> 11) * (1.0 / 9007199254740992.0);
}

// For n = 10 the limit is 18446744073709551610, a multiple of 10; the six draws from there up are
// repeated, as they would favour the remainders 0 to 5.
uint64_t Random::Below(uint64_t n) {
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
  uint64_t x;
  do x = gen_();
  while (x >= limit);
  return x % n;
}

int32_t Random::InRange(int32_t lo, int32_t hi) {
  if (hi < lo) return lo;
  // Subtracted in 64 bits: the full int32 range spans 2^32 values, which 32 bits cannot hold.
  const uint64_t span = uint64_t(int64_t(hi) - int64_t(lo)) + 1;
  return int32_t(int64_t(lo) + int64_t(Below(span)));
}

int32_t Random::LessThan(int32_t n) {
  if (n < 1) return 0;
  return int32_t(Below(uint64_t(n)));
}

double Random::Gaussian() {
  // Box-Muller on two uniform draws; 1 - Number() lies in (0, 1].
  const double u = 1.0 - Number(), v = Number();
  return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
}

double Rnd() { return RndGenerator().Number(); }

void SeedRnd(int64_t seed) { RndGenerator().SetSeed(seed); }

}  // namespace fw
