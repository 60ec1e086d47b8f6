// Characteristic functions over the grid and the editor's interpolation
// between support points.
#include <gtest/gtest.h>

#include <cmath>

#include "linear/linear.h"
#include "support/program.h"

namespace linear {
namespace {

// The editor's state (yinp, fixed_ix, cursor, interpol) is global, so it is reset before each
// test; otherwise support points of one test would bend the curve of the next.
class LinearTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetProgram(); }
  // A default record with only the direction reversed.
  static model::Konfig Inverted() {
    model::Konfig k;
    k.Inversion = 1;
    return k;
  }
};

TEST(Grid, HoldsItsValuesFromTheStart) {
  // Checked before any test calls InitGrid: program start-up order must
  // not matter for the grid.
  for (int i = 0; i < kPoints; ++i) EXPECT_EQ(x[i], 2.0f * static_cast<float>(i - 3)) << i;
  // Filling the grid again must give the same values: 2 % per point from -6 to 106, with 0 % at
  // index 3 and 100 % at index 53.
  InitGrid();
  EXPECT_EQ(x[0], -6.0f);
  EXPECT_EQ(x[kFirstAnchor], 0.0f);
  EXPECT_EQ(x[kLastAnchor], 100.0f);
  EXPECT_EQ(x[56], 106.0f);
}

// The mirrored line is 100 - x: the first point, at -6 %, gives 106 and the last, at 106 %, gives
// -6.
TEST_F(LinearTest, LinearFunctionAndItsMirror) {
  float table[kPoints] = {};
  BerechneFunktion(model::kLinFunktLinear, table, model::Konfig{});
  for (int i = 0; i < kPoints; ++i) EXPECT_EQ(table[i], 2.0f * static_cast<float>(i) - 6.0f);
  BerechneFunktion(model::kLinFunktLinear, table, Inverted());
  for (int i = 0; i < kPoints; ++i) EXPECT_EQ(table[i], 106.0f - 2.0f * static_cast<float>(i));
}

// A new record must already carry the table its function stands for, or it would count as changed
// before anyone edited it.
TEST_F(LinearTest, DefaultRecordHoldsTheLinearTable) {
  model::Konfig k;
  float table[kPoints] = {};
  BerechneFunktion(model::kLinFunktLinear, table, k);
  for (int i = 0; i < kPoints; ++i) EXPECT_EQ(k.LinTable[i], table[i]);
  EXPECT_EQ(k.LinTable[0], -6.0f);
  EXPECT_EQ(k.LinTable[56], 106.0f);
}

// A root has no value below 0, so outside 0 to 100 % the first and last segments are drawn on as
// straight lines. At 2 % the curve is 100 * sqrt(0.02) = 14.142, and the three points below zero
// are -1, -2 and -3 times that.
TEST_F(LinearTest, SquareRootContinuesItsEndSegments) {
  float table[kPoints] = {};
  BerechneFunktion(model::kLinFunktSqrt, table, model::Konfig{});
  EXPECT_EQ(table[3], 0.0f);
  EXPECT_EQ(table[53], 100.0f);
  EXPECT_NEAR(table[4], 14.142f, 0.0005f);
  EXPECT_NEAR(table[2], -14.142f, 0.0005f);
  EXPECT_NEAR(table[1], -28.284f, 0.0005f);
  EXPECT_NEAR(table[0], -42.426f, 0.0005f);
  // The last segment rises by about 1.005, from 98.995 to 100, so three more steps end near
  // 103.015.
  const float e = table[53] - table[52];
  EXPECT_FLOAT_EQ(table[56], 100.0f + 3.0f * e);
}

// Index 28 is 50 % of the range, where the results are 100 times 0.5 to the power 0.5, 1.5 and
// 2.5. The ends stay exactly 0 and 100 for each law.
TEST_F(LinearTest, PowerLawsByNumber) {
  const struct {
    int function;
    float mid;  // at 50 % of the range
  } cases[] = {{model::kLinFunktSqrt, 70.7107f},
               {model::kLinFunktPow15, 35.3553f},
               {model::kLinFunktPow25, 17.6777f}};
  for (const auto& c : cases) {
    float table[kPoints] = {};
    BerechneFunktion(c.function, table, model::Konfig{});
    EXPECT_NEAR(table[28], c.mid, 0.0001f) << c.function;
    EXPECT_EQ(table[3], 0.0f) << c.function;
    EXPECT_EQ(table[53], 100.0f) << c.function;
  }
}

// Inversion reads the table backwards. At 50 % both curves therefore meet at 35.3553, whereas 100
// - y(x) would give 64.6447 there. For the linear function the two readings agree, so only a power
// law can tell them apart.
TEST_F(LinearTest, PowerLawMirrorIsTheCurveOfTheMirroredInput) {
  float rising[kPoints] = {}, mirrored[kPoints] = {};
  BerechneFunktion(model::kLinFunktPow15, rising, model::Konfig{});
  BerechneFunktion(model::kLinFunktPow15, mirrored, Inverted());
  for (int i = 0; i < kPoints; ++i) EXPECT_EQ(mirrored[i], rising[kPoints - 1 - i]) << i;
  EXPECT_EQ(mirrored[3], 100.0f);  // y(100 - x), not 100 - y(x)
  EXPECT_NEAR(mirrored[28], 35.3553f, 0.0001f);
}

TEST_F(LinearTest, UserTableIsNeverTouched) {
  for (const model::Konfig& k : {model::Konfig{}, Inverted()}) {
    float table[kPoints];
    // Values that no built-in function gives, so recomputing even one point would show.
    for (int i = 0; i < kPoints; ++i) table[i] = static_cast<float>(i * i) * 0.5f;
    BerechneFunktion(model::kLinFunktUser, table, k);
    for (int i = 0; i < kPoints; ++i) EXPECT_EQ(table[i], static_cast<float>(i * i) * 0.5f);
  }
}

// The table rises by exactly 1 per point, so drawing on its end segments gives back the same
// values: point 2 becomes 3 - (4 - 3) = 2. That is why the whole table can be compared although
// its ends are recomputed.
TEST_F(LinearTest, UnknownFunctionKeepsTheRangeAndExtendsTheEnds) {
  for (int function : {-1, 5, 7, 1000}) {
    float table[kPoints];
    for (int i = 0; i < kPoints; ++i) table[i] = static_cast<float>(i);
    BerechneFunktion(function, table, model::Konfig{});
    for (int i = 0; i < kPoints; ++i) EXPECT_EQ(table[i], static_cast<float>(i)) << function;
  }
}

TEST_F(LinearTest, LinearInterpolationThroughOneSupportPoint) {
  // 77 serves as a marker: between the anchors it must be overwritten, outside them it must
  // remain.
  for (int i = 0; i < kPoints; ++i) yinp[i] = 77.0f;
  yinp[3] = 0.0f;
  yinp[20] = 50.0f;
  yinp[53] = 100.0f;
  cursor = 20;
  interpol = kInterpolLinear;
  CalcInterpol();
  // CalcInterpol itself turns the edited point into a support point; the test set only the cursor.
  EXPECT_EQ(fixed_ix[20], 1);
  for (int k = 3; k <= 20; ++k) EXPECT_NEAR(yinp[k], 50.0f * (k - 3) / 17.0f, 1e-4f) << k;
  for (int k = 20; k <= 53; ++k) EXPECT_NEAR(yinp[k], 50.0f + 50.0f * (k - 20) / 33.0f, 1e-4f) << k;
  for (int k : {0, 1, 2, 54, 55, 56}) EXPECT_EQ(yinp[k], 77.0f) << k;
}

TEST_F(LinearTest, LinearInterpolationKeepsEarlierSupportPoints) {
  // Stands for a point edited earlier. It splits the range into three pieces, 3 to 10, 10 to 30
  // and 30 to 53, so point 20 lies halfway between 70 and 20, at 45.
  fixed_ix[10] = 1;
  yinp[3] = 0.0f;
  yinp[10] = 70.0f;
  yinp[30] = 20.0f;
  yinp[53] = 100.0f;
  cursor = 30;
  interpol = kInterpolLinear;
  CalcInterpol();
  EXPECT_EQ(yinp[10], 70.0f);
  EXPECT_EQ(yinp[30], 20.0f);
  EXPECT_NEAR(yinp[20], 45.0f, 1e-4f);
  EXPECT_NEAR(yinp[40], 20.0f + 80.0f * 10.0f / 23.0f, 1e-4f);
}

TEST_F(LinearTest, SplineWithoutSupportPointsIsAnSCurve) {
  yinp[3] = 0.0f;
  yinp[53] = 100.0f;
  // Just outside the anchors, so the edited point adds no support point and the spline has only
  // its two ends.
  cursor = 2;
  interpol = kInterpolSpline;
  CalcInterpol();
  // Zero end slopes through two points: the cubic 3 s^2 - 2 s^3.
  for (int k = 3; k <= 53; ++k) {
    const double s = (k - 3) / 50.0;
    EXPECT_NEAR(yinp[k], 100.0 * (3 * s * s - 2 * s * s * s), 1e-4) << k;
  }
  // At the first step s = 0.02 and the cubic gives about 0.118, against 2 for a straight line.
  EXPECT_LT(yinp[4], 2.0f * 0.5f);  // far below the straight line's 2 %
  EXPECT_NEAR(yinp[28], 50.0f, 1e-4f);
}

TEST_F(LinearTest, SplinePassesThroughItsSupportPoints) {
  yinp[3] = 10.0f;
  yinp[53] = 90.0f;
  fixed_ix[15] = 1;
  yinp[15] = 60.0f;
  yinp[40] = 30.0f;
  cursor = 40;
  interpol = kInterpolSpline;
  CalcInterpol();
  EXPECT_EQ(fixed_ix[40], 1);
  EXPECT_FLOAT_EQ(yinp[15], 60.0f);
  EXPECT_FLOAT_EQ(yinp[40], 30.0f);
  EXPECT_EQ(yinp[3], 10.0f);
  EXPECT_EQ(yinp[53], 90.0f);
  // A smooth curve has a maximum between the first two anchors above 60.
  float top = 0.0f;
  // Straight pieces would peak at the support point itself, at exactly 60. Anything higher shows
  // that the curve runs smoothly through it.
  for (int k = 3; k <= 40; ++k) top = std::fmax(top, yinp[k]);
  EXPECT_GT(top, 60.0f);
}

// Points 2 and 55 lie outside the range and 3 and 53 are its fixed ends. Editing any of them still
// recomputes the curve, but marks no support point.
TEST_F(LinearTest, EditedPointOutsideTheRangeIsNoAnchor) {
  for (int mode : {kInterpolLinear, kInterpolSpline}) {
    for (int edited : {2, 55, 3, 53}) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << " point " << edited);
      // Called by hand because all eight combinations share one test and the previous one has left
      // its curve and cursor behind.
      SetUp();
      for (int i = 0; i < kPoints; ++i) yinp[i] = 5.0f;
      yinp[3] = 0.0f;
      yinp[53] = 100.0f;
      // Only points outside the range get the odd value; points 3 and 53 keep 0 and 100, on which
      // the check of the middle relies.
      if (edited < kFirstAnchor || edited > kLastAnchor) yinp[edited] = 42.0f;
      cursor = edited;
      interpol = mode;
      CalcInterpol();
      for (int i = 0; i < kPoints; ++i) EXPECT_EQ(fixed_ix[i], 0) << i;
      for (int k : {0, 1, 2, 54, 55, 56}) {
        EXPECT_EQ(yinp[k], k == edited ? 42.0f : 5.0f) << k;
      }
      EXPECT_GT(yinp[28], 40.0f);  // recomputed between the anchors
      EXPECT_LT(yinp[28], 60.0f);
    }
  }
}

TEST_F(LinearTest, NoInterpolationChangesNothing) {
  for (int i = 0; i < kPoints; ++i) yinp[i] = static_cast<float>(i);
  cursor = 20;
  // 3 and -1 are not defined modes and must act like none: no values are computed and the edited
  // point is not marked.
  for (int mode : {kInterpolNone, 3, -1}) {
    interpol = mode;
    CalcInterpol();
    for (int i = 0; i < kPoints; ++i) EXPECT_EQ(yinp[i], static_cast<float>(i));
    EXPECT_EQ(fixed_ix[20], 0);
  }
}

TEST_F(LinearTest, CursorOutsideTheGridIsHarmless) {
  interpol = kInterpolLinear;
  // 57 is one past the last index, so using any of these cursors as an index would leave the
  // arrays.
  for (int c : {-1, 57, 1000, -1000}) {
    cursor = c;
    CalcInterpol();
  }
  for (int i = 0; i < kPoints; ++i) EXPECT_EQ(fixed_ix[i], 0);
}

}  // namespace
}  // namespace linear
