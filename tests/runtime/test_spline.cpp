// The clamped cubic spline against curves it must reproduce exactly.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/spline.h"

namespace runtime {
namespace {

// A clamped spline whose end slopes match a cubic is that cubic.
TEST(Spline, ReproducesACubicWithMatchingEndSlopes) {
  const auto f = [](double t) { return 0.5 * t * t * t - 2.0 * t * t + t + 3.0; };
  const auto df = [](double t) { return 1.5 * t * t - 4.0 * t + 1.0; };
  // Uneven spacing, from 0.1 to 2 wide, shows that interval widths are taken into account.
  const std::vector<double> x = {-2.0, -1.5, 0.0, 0.25, 1.0, 3.0, 3.1, 5.0};
  std::vector<double> y;
  for (double t : x) y.push_back(f(t));
  std::vector<double> d2(x.size());
  const int n = static_cast<int>(x.size());
  ASSERT_EQ(Spline(x.data(), y.data(), n, df(x.front()), df(x.back()), d2.data()), 0);
  // The second derivative of f is 3t - 4, so d2 must run from -10 at x = -2 to 11 at x = 5.
  for (size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(d2[i], 3.0 * x[i] - 4.0, 1e-9) << i;
  // 0.125 is exact in binary, so t lands on 5.0 itself and the last knot is tested too.
  for (double t = -2.0; t <= 5.0; t += 0.125)
    EXPECT_NEAR(SpInterp(x.data(), y.data(), d2.data(), n, t), f(t), 1e-9) << t;
  // Beyond the ends the end pieces continue, here still the same cubic.
  EXPECT_NEAR(SpInterp(x.data(), y.data(), d2.data(), n, 6.0), f(6.0), 1e-9);
  EXPECT_NEAR(SpInterp(x.data(), y.data(), d2.data(), n, -3.0), f(-3.0), 1e-9);
}

// The curve is 3t² - 2t³, with second derivative 6 - 12t: 6 at the start and -6 at the end. At
// 0.25 it gives 0.1875 - 0.03125 = 0.15625.
TEST(Spline, TwoPointsWithFlatEndsGiveTheSmoothStep) {
  const double x[] = {0.0, 1.0}, y[] = {0.0, 1.0};
  double d2[2];
  ASSERT_EQ(Spline(x, y, 2, 0.0, 0.0, d2), 0);
  EXPECT_NEAR(d2[0], 6.0, 1e-12);
  EXPECT_NEAR(d2[1], -6.0, 1e-12);
  EXPECT_NEAR(SpInterp(x, y, d2, 2, 0.25), 0.15625, 1e-12);
  EXPECT_NEAR(SpInterp(x, y, d2, 2, 0.5), 0.5, 1e-12);
}

TEST(Spline, StraightDataStaysStraight) {
  const double x[] = {0.0, 10.0, 30.0, 35.0}, y[] = {1.0, 3.0, 7.0, 8.0};
  double d2[4];
  // Every segment has slope 0.2 (2/10, 4/20, 1/5), matching the end slopes, so no curvature is
  // needed.
  ASSERT_EQ(Spline(x, y, 4, 0.2, 0.2, d2), 0);
  for (double v : d2) EXPECT_NEAR(v, 0.0, 1e-12);
  EXPECT_NEAR(SpInterp(x, y, d2, 4, 20.0), 5.0, 1e-12);
}

TEST(Spline, RejectsWhatHasNoSpline) {
  const double rising[] = {0.0, 1.0, 2.0}, flat[] = {0.0, 1.0, 1.0}, y[] = {0.0, 4.0, 2.0};
  // Filled with 9 so that the zeros checked below prove a refused call clears the array.
  double d2[3] = {9.0, 9.0, 9.0};
  // The repeated x of 1.0 makes an interval of zero width, which has no slope.
  EXPECT_EQ(Spline(flat, y, 3, 0.0, 0.0, d2), -1);
  for (double v : d2) EXPECT_EQ(v, 0.0);
  // With d2 zero the evaluation joins the points by straight lines.
  EXPECT_NEAR(SpInterp(rising, y, d2, 3, 1.5), 3.0, 1e-12);
  EXPECT_EQ(Spline(rising, y, 1, 0.0, 0.0, d2), -1);
  EXPECT_EQ(Spline(rising, y, 0, 0.0, 0.0, d2), -1);
  std::vector<double> many(kSplineMaxPoints + 1), d2many(many.size());
  // Strictly rising x leaves the number of points as the only ground for refusal.
  for (size_t i = 0; i < many.size(); ++i) many[i] = static_cast<double>(i);
  EXPECT_EQ(Spline(many.data(), many.data(), static_cast<int>(many.size()), 0, 0, d2many.data()),
            -1);
}

TEST(Spline, EvaluatesDegenerateInputWithoutFault) {
  const double x[] = {1.0}, y[] = {4.0}, d2[] = {0.0};
  // A single point has no interval to interpolate in, so its y is returned for any t; with no
  // points the result is 0.
  EXPECT_EQ(SpInterp(x, y, d2, 1, 7.0), 4.0);
  EXPECT_EQ(SpInterp(x, y, d2, 0, 7.0), 0.0);
}

}  // namespace
}  // namespace runtime
