// Characteristic functions over the grid and the editor's interpolation
// between support points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "linear/linear.h"

namespace linear {
namespace {

class LinearTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t = EditorTable{};
    other = EditorTable{};
  }
  EditorTable t;
  EditorTable other;  // a second curve edited beside t
  static model::Konfig Inverted() {
    model::Konfig k;
    k.Inversion = 1;
    return k;
  }
};

TEST(Grid, HoldsItsValuesFromTheStart) {
  // A constant known when the program is built: start-up order cannot
  // matter for the grid.
  static_assert(kGrid[kFirstAnchor] == 0.0f && kGrid[kLastAnchor] == 100.0f);
  for (int i = 0; i < kPoints; ++i) {
    EXPECT_EQ(kGrid[static_cast<size_t>(i)], 2.0f * static_cast<float>(i - 3)) << i;
    EXPECT_EQ(GridX(i), kGrid[static_cast<size_t>(i)]) << i;
  }
  EXPECT_EQ(kGrid[0], -6.0f);
  EXPECT_EQ(kGrid[kFirstAnchor], 0.0f);
  EXPECT_EQ(kGrid[kLastAnchor], 100.0f);
  EXPECT_EQ(kGrid[56], 106.0f);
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
  for (int i = 0; i < kPoints; ++i) t.yinp[i] = 77.0f;
  t.yinp[3] = 0.0f;
  t.yinp[20] = 50.0f;
  t.yinp[53] = 100.0f;
  t.cursor = 20;
  t.interpol = kInterpolLinear;
  CalcInterpol(t);
  EXPECT_EQ(t.fixed_ix[20], 1);
  for (int k = 3; k <= 20; ++k) EXPECT_NEAR(t.yinp[k], 50.0f * (k - 3) / 17.0f, 1e-4f) << k;
  for (int k = 20; k <= 53; ++k)
    EXPECT_NEAR(t.yinp[k], 50.0f + 50.0f * (k - 20) / 33.0f, 1e-4f) << k;
  for (int k : {0, 1, 2, 54, 55, 56}) EXPECT_EQ(t.yinp[k], 77.0f) << k;
}

TEST_F(LinearTest, LinearInterpolationKeepsEarlierSupportPoints) {
  t.fixed_ix[10] = 1;
  t.yinp[3] = 0.0f;
  t.yinp[10] = 70.0f;
  t.yinp[30] = 20.0f;
  t.yinp[53] = 100.0f;
  t.cursor = 30;
  t.interpol = kInterpolLinear;
  CalcInterpol(t);
  EXPECT_EQ(t.yinp[10], 70.0f);
  EXPECT_EQ(t.yinp[30], 20.0f);
  EXPECT_NEAR(t.yinp[20], 45.0f, 1e-4f);
  EXPECT_NEAR(t.yinp[40], 20.0f + 80.0f * 10.0f / 23.0f, 1e-4f);
}

TEST_F(LinearTest, SplineWithoutSupportPointsIsAnSCurve) {
  t.yinp[3] = 0.0f;
  t.yinp[53] = 100.0f;
  t.cursor = 2;
  t.interpol = kInterpolSpline;
  CalcInterpol(t);
  // Zero end slopes through two points: the cubic 3 s^2 - 2 s^3.
  for (int k = 3; k <= 53; ++k) {
    const double s = (k - 3) / 50.0;
    EXPECT_NEAR(t.yinp[k], 100.0 * (3 * s * s - 2 * s * s * s), 1e-4) << k;
  }
  EXPECT_LT(t.yinp[4], 2.0f * 0.5f);  // far below the straight line's 2 %
  EXPECT_NEAR(t.yinp[28], 50.0f, 1e-4f);
}

TEST_F(LinearTest, SplinePassesThroughItsSupportPoints) {
  t.yinp[3] = 10.0f;
  t.yinp[53] = 90.0f;
  t.fixed_ix[15] = 1;
  t.yinp[15] = 60.0f;
  t.yinp[40] = 30.0f;
  t.cursor = 40;
  t.interpol = kInterpolSpline;
  CalcInterpol(t);
  EXPECT_EQ(t.fixed_ix[40], 1);
  EXPECT_FLOAT_EQ(t.yinp[15], 60.0f);
  EXPECT_FLOAT_EQ(t.yinp[40], 30.0f);
  EXPECT_EQ(t.yinp[3], 10.0f);
  EXPECT_EQ(t.yinp[53], 90.0f);
  // A smooth curve has a maximum between the first two anchors above 60.
  float top = 0.0f;
  for (int k = 3; k <= 40; ++k) top = std::fmax(top, t.yinp[k]);
  EXPECT_GT(top, 60.0f);
}

TEST_F(LinearTest, EditedPointOutsideTheRangeIsNoAnchor) {
  for (int mode : {kInterpolLinear, kInterpolSpline}) {
    for (int edited : {2, 55, 3, 53}) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << " point " << edited);
      SetUp();
      for (int i = 0; i < kPoints; ++i) t.yinp[i] = 5.0f;
      t.yinp[3] = 0.0f;
      t.yinp[53] = 100.0f;
      if (edited < kFirstAnchor || edited > kLastAnchor) t.yinp[edited] = 42.0f;
      t.cursor = edited;
      t.interpol = mode;
      CalcInterpol(t);
      for (int i = 0; i < kPoints; ++i) EXPECT_EQ(t.fixed_ix[i], 0) << i;
      for (int k : {0, 1, 2, 54, 55, 56}) {
        EXPECT_EQ(t.yinp[k], k == edited ? 42.0f : 5.0f) << k;
      }
      EXPECT_GT(t.yinp[28], 40.0f);  // recomputed between the anchors
      EXPECT_LT(t.yinp[28], 60.0f);
    }
  }
}

TEST_F(LinearTest, NoInterpolationChangesNothing) {
  for (int i = 0; i < kPoints; ++i) t.yinp[i] = static_cast<float>(i);
  t.cursor = 20;
  for (int mode : {kInterpolNone, 3, -1}) {
    t.interpol = mode;
    CalcInterpol(t);
    for (int i = 0; i < kPoints; ++i) EXPECT_EQ(t.yinp[i], static_cast<float>(i));
    EXPECT_EQ(t.fixed_ix[20], 0);
  }
}

TEST_F(LinearTest, CursorOutsideTheGridIsHarmless) {
  t.interpol = kInterpolLinear;
  for (int c : {-1, 57, 1000, -1000}) {
    t.cursor = c;
    CalcInterpol(t);
  }
  for (int i = 0; i < kPoints; ++i) EXPECT_EQ(t.fixed_ix[i], 0);
}

// A drag from point `last` to `now`: now takes y, the points strictly
// between lie on the line from last's value to y, nothing else moves; with
// interpolation on, the passed points inside the anchors become support
// points. A position off the grid changes nothing.
TEST_F(LinearTest, ADragSetsThePointsItPassed) {
  struct Case {
    const char* name;
    int last, now;
    float y;
    int interpol;
    int firstPassed, lastPassed;  // the points set on the way (none: first > last)
  };
  const Case cases[] = {
      {.name = "first position",
       .last = -1,
       .now = 20,
       .y = 9.0f,
       .interpol = kInterpolNone,
       .firstPassed = 1,
       .lastPassed = 0},
      {.name = "next point",
       .last = 19,
       .now = 20,
       .y = 9.0f,
       .interpol = kInterpolLinear,
       .firstPassed = 1,
       .lastPassed = 0},
      {.name = "right",
       .last = 10,
       .now = 20,
       .y = 9.0f,
       .interpol = kInterpolNone,
       .firstPassed = 11,
       .lastPassed = 19},
      {.name = "left over the lower anchor",
       .last = 8,
       .now = 0,
       .y = -20.0f,
       .interpol = kInterpolLinear,
       .firstPassed = 1,
       .lastPassed = 7},
      {.name = "right over the upper anchor",
       .last = 50,
       .now = 56,
       .y = 120.0f,
       .interpol = kInterpolSpline,
       .firstPassed = 51,
       .lastPassed = 55},
      {.name = "from off the grid",
       .last = 70,
       .now = 20,
       .y = 9.0f,
       .interpol = kInterpolLinear,
       .firstPassed = 1,
       .lastPassed = 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    BerechneFunktion(model::kLinFunktLinear, t.yinp, model::Konfig{});
    const EditorTable before = t;
    t.interpol = c.interpol;
    SetDraggedPoints(t, c.last, c.now, c.y);
    for (int k = 0; k < kPoints; ++k) {
      const bool passed = k >= c.firstPassed && k <= c.lastPassed;
      if (k == c.now) {
        EXPECT_EQ(t.yinp[k], c.y) << k;
      } else if (passed) {
        const float f = static_cast<float>(k - c.last) / static_cast<float>(c.now - c.last);
        EXPECT_FLOAT_EQ(t.yinp[k], before.yinp[c.last] + (c.y - before.yinp[c.last]) * f) << k;
      } else {
        EXPECT_EQ(t.yinp[k], before.yinp[k]) << k;
      }
      const bool support =
          passed && c.interpol != kInterpolNone && k > kFirstAnchor && k < kLastAnchor;
      EXPECT_EQ(t.fixed_ix[k], support ? 1 : 0) << k;
    }
  }
  for (int now : {-1, kPoints, 1000}) {
    SetUp();
    SetDraggedPoints(t, 10, now, 50.0f);
    for (int k = 0; k < kPoints; ++k) EXPECT_EQ(t.yinp[k], 0.0f) << now;
  }
}

// Two curves edited side by side: each keeps its own points, mode, current
// point and steps to undo, whatever is done to the other.
TEST_F(LinearTest, TwoTablesAreEditedIndependently) {
  for (EditorTable* e : {&t, &other}) {
    BerechneFunktion(model::kLinFunktLinear, e->yinp, model::Konfig{});
    e->interpol = kInterpolLinear;
  }
  const EditorTable opened = other;

  KeepForUndo(t, model::kLinFunktLinear);
  t.cursor = 20;
  t.yinp[20] = 90.0f;
  CalcInterpol(t);
  KeepForUndo(t, model::kLinFunktUser);
  SetDraggedPoints(t, 30, 40, 10.0f);
  EXPECT_TRUE(CanUndo(t));
  EXPECT_FALSE(CanUndo(other));
  EXPECT_EQ(t.fixed_ix[20], 1);
  EXPECT_EQ(t.fixed_ix[35], 1);
  EXPECT_EQ(std::memcmp(other.yinp, opened.yinp, sizeof other.yinp), 0);
  EXPECT_EQ(std::memcmp(other.fixed_ix, opened.fixed_ix, sizeof other.fixed_ix), 0);
  EXPECT_EQ(other.cursor, opened.cursor);

  // The other curve's own step, then undone: t's points and history stay.
  KeepForUndo(other, model::kLinFunktSqrt);
  other.cursor = 10;
  other.yinp[10] = -5.0f;
  int function = -1;
  ASSERT_TRUE(Undo(other, &function));
  EXPECT_EQ(function, model::kLinFunktSqrt);
  EXPECT_FALSE(Undo(other, &function));
  EXPECT_EQ(std::memcmp(other.yinp, opened.yinp, sizeof other.yinp), 0);
  EXPECT_EQ(other.cursor, opened.cursor);
  EXPECT_EQ(t.yinp[20], 90.0f);
  EXPECT_EQ(t.yinp[40], 10.0f);

  // t's history unwinds as it was kept, the other's untouched by it.
  ASSERT_TRUE(Undo(t, &function));
  EXPECT_EQ(function, model::kLinFunktUser);
  EXPECT_EQ(t.cursor, 20);
  EXPECT_EQ(t.yinp[20], 90.0f);
  EXPECT_EQ(t.fixed_ix[35], 0);
  ASSERT_TRUE(Undo(t, &function));
  EXPECT_EQ(function, model::kLinFunktLinear);
  EXPECT_EQ(t.yinp[20], 34.0f);
  EXPECT_EQ(t.fixed_ix[20], 0);
  EXPECT_FALSE(CanUndo(t));
  ClearUndo(other);
  EXPECT_FALSE(CanUndo(t));
}

// The history is a ring of kUndoSteps: the newest steps stay, in order;
// clearing it leaves the table as it stands.
TEST_F(LinearTest, UndoKeepsTheNewestStepsOfItsTable) {
  for (int i = 0; i < kUndoSteps + 7; ++i) {
    t.yinp[3] = static_cast<float>(i);
    t.cursor = i % kPoints;
    KeepForUndo(t, i % model::kLinFunktCount);
  }
  int undone = 0;
  int function = -1;
  float last = -1.0f;
  while (Undo(t, &function)) {
    const int i = kUndoSteps + 6 - undone;
    EXPECT_EQ(t.yinp[3], static_cast<float>(i)) << undone;
    EXPECT_EQ(t.cursor, i % kPoints) << undone;
    EXPECT_EQ(function, i % model::kLinFunktCount) << undone;
    last = t.yinp[3];
    ++undone;
    ASSERT_LE(undone, kUndoSteps);
  }
  EXPECT_EQ(undone, kUndoSteps);
  EXPECT_EQ(last, 7.0f);  // the seven oldest went
  Undo(t, nullptr);       // nothing left, no function to hand back: harmless

  KeepForUndo(t, 0);
  t.yinp[3] = 55.0f;
  ClearUndo(t);
  EXPECT_FALSE(CanUndo(t));
  EXPECT_FALSE(Undo(t, &function));
  EXPECT_EQ(t.yinp[3], 55.0f);
}

}  // namespace
}  // namespace linear
