// Random numbers.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "framework/Random.h"

using namespace fw;

namespace {

// Draws from the random generator and checks three things: values stay within their bounds and
// spread evenly, equal seeds give equal sequences, and the global Rnd can be reseeded in the same
// way. The statistical tolerances are met by seeded generators, so a run repeats the same draws
// and cannot fail by chance.
TEST(RandomNumbers, BoundsOverManyDraws) {
  Random r(12345);
  std::array<int, 6> less{};
  std::array<int, 4> range{};
  double lo = 1, hi = 0;
  for (int i = 0; i < 60000; ++i) {
    const double x = r.Number();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    lo = std::min(lo, x);
    hi = std::max(hi, x);
    const int k = r.LessThan(6);
    ASSERT_GE(k, 0);
    ASSERT_LE(k, 5);
    ++less[k];
    const int m = r.InRange(-1, 2);
    ASSERT_GE(m, -1);
    ASSERT_LE(m, 2);
    // Both ends of the range can be drawn, so -1 to 2 fills slots 0 to 3.
    ++range[m + 1];
  }
  EXPECT_LT(lo, 0.001);
  EXPECT_GT(hi, 0.999);
  // Every value turns up about equally often (expected 10000 / 15000).
  for (int c : less) EXPECT_NEAR(c, 10000, 600);
  // The standard deviation of each count is about 106, so 700 leaves more than six of them.
  for (int c : range) EXPECT_NEAR(c, 15000, 700);
}

TEST(RandomNumbers, EdgesOfTheRanges) {
  Random r(7);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(r.LessThan(1), 0);
    EXPECT_EQ(r.InRange(5, 5), 5);
  }
  // An empty range holds no value: the low end comes back.
  EXPECT_EQ(r.InRange(0, -1), 0);
  EXPECT_EQ(r.LessThan(0), 0);
  EXPECT_EQ(r.LessThan(-4), 0);
  // The whole Int32 range.
  std::set<bool> signs;
  // This range holds 2^32 values, a count that wraps to 0 in 32 bits.
  for (int i = 0; i < 64; ++i) signs.insert(r.InRange(INT32_MIN, INT32_MAX) < 0);
  EXPECT_EQ(signs.size(), 2u);
}

TEST(RandomNumbers, SeedMakesDrawsReproducible) {
  Random a(42), b(42), c(43);
  EXPECT_EQ(a.Seed(), 42);
  bool differs = false;
  for (int i = 0; i < 20; ++i) {
    const int x = a.InRange(0, 1000000);
    EXPECT_EQ(x, b.InRange(0, 1000000));
    differs |= x != c.InRange(0, 1000000);
  }
  EXPECT_TRUE(differs);
  const double first = Random(9).Number();
  // Reseeding must restart the sequence exactly as a new generator would.
  a.SetSeed(9);
  EXPECT_EQ(a.Number(), first);

  // New generators get different seeds.
  Random d, e;
  EXPECT_NE(d.Seed(), e.Seed());
}

TEST(RandomNumbers, GlobalRnd) {
  SeedRnd(5);
  std::vector<double> first;
  for (int i = 0; i < 12; ++i) {
    const double x = Rnd();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    first.push_back(x);
  }
  SeedRnd(5);
  for (double x : first) EXPECT_EQ(Rnd(), x);
  // The Gaussian draws have mean near 0 and spread near 1.
  Random g(3);
  double sum = 0, sq = 0;
  for (int i = 0; i < 20000; ++i) {
    const double x = g.Gaussian();
    sum += x;
    sq += x * x;
  }
  EXPECT_NEAR(sum / 20000, 0.0, 0.05);
  EXPECT_NEAR(sq / 20000, 1.0, 0.05);
}

}  // namespace
