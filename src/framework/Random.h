// Random numbers: generator objects and the global Rnd.
//
// A generator is a 64-bit Mersenne Twister. A new generator is seeded from
// the system's entropy source, so two runs draw different numbers; setting
// Seed makes the draws reproducible.
#pragma once

#include <cstdint>
#include <random>

namespace fw {

class Random {
 public:
  Random();
  explicit Random(int64_t seed);

  int64_t Seed() const { return seed_; }
  // Restarts the sequence from the seed.
  void SetSeed(int64_t seed);

  // A Double from 0 up to but not including 1.
  double Number();
  // An integer from lo to hi, both included, each equally likely. When hi
  // is below lo the range holds no value and lo is returned.
  int32_t InRange(int32_t lo, int32_t hi);
  // An integer from 0 to n - 1, each equally likely; 0 for n below 1.
  int32_t LessThan(int32_t n);
  // A normally distributed Double (mean 0, standard deviation 1).
  double Gaussian();

 private:
  uint64_t Below(uint64_t n);  // uniform in [0, n), n > 0
  int64_t seed_ = 0;
  std::mt19937_64 gen_;
};

// The framework's global random function: a Double from 0 up to but not
// including 1, from one generator shared by the whole program.
double Rnd();
// Reseeds the generator behind Rnd (tests make it reproducible).
void SeedRnd(int64_t seed);

}  // namespace fw
