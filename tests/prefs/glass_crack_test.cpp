// The glass-crack figure and GlassBrake's drawing into a picture's mask.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "files/GlassCrack.h"
#include "prefs_fixture.h"

namespace {

using prefstest::PrefsWindow;

// Random values taken from a list, in order.
std::function<double()> Scripted(std::deque<double>& values) {
  return [&values] {
    const double v = values.front();
    values.pop_front();
    return v;
  };
}

double Distance(const std::vector<int32_t>& p, int vertex, int cx, int cy) {
  return std::hypot(p[size_t(2 * vertex - 1)] - cx, p[size_t(2 * vertex)] - cy);
}

TEST(GlassCrack, VerticesLieOnTheCoreCircleOrAtACrackTip) {
  // Crack 0 with a tip, crack 1 without (exactly 0.5 is no crack), crack 2
  // with a tip at the largest angle.
  std::deque<double> values{0.25, 0.9, 0.0, 0.5, 0.999999, 0.51};
  const std::vector<int32_t> p = glass::CrackPolygon(200, 150, Scripted(values));
  EXPECT_TRUE(values.empty());
  ASSERT_EQ(p.size(), 19u);
  EXPECT_EQ(p[0], 0);
  for (int v : {1, 3, 4, 6, 7, 9}) EXPECT_NEAR(Distance(p, v, 200, 150), 50, 1.5) << v;
  EXPECT_NEAR(Distance(p, 2, 200, 150), 100, 1.5);
  EXPECT_NEAR(Distance(p, 8, 200, 150), 100, 1.5);
  EXPECT_EQ(p[9], p[7]);  // no crack at j = 1: vertices 4 and 5 coincide
  EXPECT_EQ(p[10], p[8]);
  // θ = 0.5 for crack 0: (cx + 50 sin θ, cy + 50 cos θ), cut to integers.
  EXPECT_EQ(p[1], int32_t(200 + 50 * std::sin(0.5)));
  EXPECT_EQ(p[2], int32_t(150 + 50 * std::cos(0.5)));
  EXPECT_EQ(p[3], int32_t(200 + 100 * std::sin(0.5)));
  // Vertex 3j+3 lies 0.01 radian further on.
  EXPECT_EQ(p[5], int32_t(200 + 50 * std::sin(0.51)));
}

TEST(GlassCrack, AnglesStayInTheirSectorsAndCoordinatesMayLeaveThePicture) {
  fw::SeedRnd(7);
  for (int n = 0; n < 200; ++n) {
    const std::vector<int32_t> p = glass::CrackPolygon(3, 4, fw::Rnd);
    for (int j = 0; j < 3; ++j) {
      const double dx = p[size_t(6 * j + 1)] - 3, dy = p[size_t(6 * j + 2)] - 4;
      double theta = std::atan2(dx, dy);
      if (theta < -0.05) theta += 2 * M_PI;
      EXPECT_GE(theta, 2.0 * j - 0.05);
      EXPECT_LT(theta, 2.0 * j + 2 + 0.05);
    }
  }
  std::deque<double> values{0.5, 0.9, 0.5, 0.9, 0.5, 0.9};
  const std::vector<int32_t> edge = glass::CrackPolygon(0, 0, Scripted(values));
  bool negative = false;
  for (size_t i = 1; i < edge.size(); ++i) negative = negative || edge[i] < 0;
  EXPECT_TRUE(negative);
}

TEST_F(PrefsWindow, GlassBrakeFillsTheMaskOfThePictureTwice) {
  MW_MW& w = Open();

  // Without a picture nothing is drawn and no random value is taken.
  fw::SeedRnd(11);
  const double first = fw::Rnd();
  fw::SeedRnd(11);
  w.GlassBrake(100, 100);
  EXPECT_EQ(fw::Rnd(), first);

  w.canvasMasc = fw::MakeShared<fw::Picture>(300, 300);
  fw::SeedRnd(11);
  w.GlassBrake(150, 150);
  // Twelve values were taken.
  fw::SeedRnd(11);
  for (int i = 0; i < 12; ++i) fw::Rnd();
  const double thirteenth = fw::Rnd();
  fw::SeedRnd(11);
  for (int i = 0; i < 12; ++i) fw::Rnd();
  EXPECT_EQ(fw::Rnd(), thirteenth);

  ASSERT_TRUE(w.canvasMasc->HasMask());
  fw::PictureRef mask = w.canvasMasc->Mask(false);
  EXPECT_EQ(mask->Width(), 300);
  EXPECT_EQ(mask->Image().pixel(150, 150), qRgb(0, 255, 0));  // inside the core
  EXPECT_EQ(mask->Image().pixel(150, 290), qRgb(0, 0, 0));  // beyond the crack tips: untouched
  EXPECT_EQ(mask->Image().pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(mask->Surface().ForeColor(), fw::RGB(0, 200, 0));

  // The mask shows through: the picture is part clear where it was filled.
  const QImage shown = w.canvasMasc->Shown();
  EXPECT_LT(qAlpha(shown.pixel(150, 150)), 255);
  EXPECT_GT(qAlpha(shown.pixel(150, 150)), 0);
  EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 255);
}

TEST(PictureMask, MaskBrightnessHidesThePictureAndDrawingUpdatesIt) {
  auto pic = fw::MakeShared<fw::Picture>(10, 10);
  EXPECT_FALSE(pic->HasMask());
  EXPECT_TRUE(pic->Mask(false).IsNil());
  fw::PictureRef mask = pic->Mask(true);
  EXPECT_EQ(pic->Mask().get(), mask.get());  // the same mask every time
  EXPECT_EQ(qAlpha(pic->Shown().pixel(5, 5)), 255);  // a new mask hides nothing

  fw::Graphics& g = mask->Surface();
  EXPECT_EQ(&mask->Surface(), &g);
  g.SetForeColor(fw::RGB(255, 255, 255));
  g.FillRect(0, 0, 5, 10);
  EXPECT_EQ(qAlpha(pic->Shown().pixel(2, 5)), 0);
  EXPECT_EQ(qAlpha(pic->Shown().pixel(7, 5)), 255);

  // A polygon from element 1 on, closed back to its first vertex; element 0
  // is not read.
  g.SetForeColor(fw::RGB(128, 128, 128));
  g.FillPolygon({999, 0, 0, 9, 0, 9, 9});
  EXPECT_EQ(mask->Image().pixel(8, 2), qRgb(128, 128, 128));
  EXPECT_EQ(mask->Image().pixel(2, 8), qRgb(255, 255, 255));  // below the diagonal: as it was
  EXPECT_EQ(mask->Image().pixel(7, 8), qRgb(0, 0, 0));
  EXPECT_NEAR(qAlpha(pic->Shown().pixel(8, 2)), 127, 2);
}

}  // namespace
