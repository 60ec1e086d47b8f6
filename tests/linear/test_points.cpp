// The linearization editor's point rules on plain values: which grid point
// an entry or a drag means, how values read in percent or in a range's
// unit, and what Done takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "linear/linear.h"
#include "linear/points.h"
#include "model/konfig.h"

namespace {

TEST(EditorPoints, TypedInputSnapsToTheGridInTheInputUnit) {
  // 4 to 20 mA: 6.25 % per mA.
  const linear::Scale mA{true, 4.0f, linear::Gain(4.0f, 20.0f)};
  EXPECT_FLOAT_EQ(mA.gain, 6.25f);
  struct {
    float typed;
    int point;
    float shown;
  } const cases[] = {{12, 28, 12.0f}, {12.1f, 28, 12.0f}, {30, 56, 20.96f}, {-100, 0, 3.04f}};
  for (const auto& c : cases) {
    const int point = linear::InputGridPoint(mA, c.typed);
    EXPECT_EQ(point, c.point) << c.typed;
    EXPECT_NEAR(linear::ShownValue(mA, linear::GridX(point)), c.shown, 5e-4) << c.typed;
  }
}

TEST(EditorPoints, ArrowStepsInTheUnitShown) {
  // In percent the step stays as it is; in mA it is divided by the gain, so 2 % becomes 0.32 mA.
  // For 20 to 4 mA the gain is -6.25, and only its size may count.
  EXPECT_FLOAT_EQ(linear::ArrowStep(linear::Scale{}, 2.0f), 2.0f);
  EXPECT_NEAR(linear::ArrowStep({true, 4.0f, linear::Gain(4.0f, 20.0f)}, 2.0f), 2.0 / 6.25, 1e-6);
  // A falling range still steps by a positive amount.
  EXPECT_FLOAT_EQ(linear::ArrowStep({true, 20.0f, linear::Gain(20.0f, 4.0f)}, 0.5f), 0.08f);
}

TEST(EditorPoints, TypedInputInPercent) {
  const linear::Scale percent{};
  EXPECT_EQ(linear::InputGridPoint(percent, 50), 28);
  EXPECT_EQ(linear::InputGridPoint(percent, 0), 3);
  EXPECT_EQ(linear::InputGridPoint(percent, 100), 53);
  EXPECT_EQ(linear::InputGridPoint(percent, 1e30f), 56);  // far off lands on the end
  EXPECT_EQ(linear::InputGridPoint(percent, -1e30f), 0);
  EXPECT_FLOAT_EQ(linear::GridX(28), 50.0f);
  EXPECT_FLOAT_EQ(linear::ShownValue(percent, 37.5f), 37.5f);
}

TEST(EditorPoints, ADragMeansTheNearestGridPointHalfWayTheUpperOne) {
  struct {
    double x;
    int point;
  } const cases[] = {{0.0, 3}, {0.9, 3}, {1.0, 4}, {49.2, 28}, {-100.0, 0}, {200.0, 56}};
  for (const auto& c : cases) EXPECT_EQ(linear::DraggedGridPoint(c.x), c.point) << c.x;
}

TEST(EditorPoints, OutputInTheOutputUnit) {
  model::Konfig k;  // output 4 to 20 mA
  float percent = -1.0f;
  // In the unit, 16 mA is (16 - 4) * 6.25 = 75 %. With the flag false the number is already a
  // percentage and is handed on as it is.
  ASSERT_TRUE(linear::OutputPercent(k, true, 16.0f, &percent));
  EXPECT_FLOAT_EQ(percent, 75.0f);
  ASSERT_TRUE(linear::OutputPercent(k, false, 70.0f, &percent));
  EXPECT_FLOAT_EQ(percent, 70.0f);
  const linear::Scale mA{true, k.MinOutp, linear::Gain(k.MinOutp, k.MaxOutp)};
  EXPECT_NEAR(linear::ShownValue(mA, 50.0f), 12.0, 5e-4);
}

TEST(EditorPoints, AnOutputRangeWithoutSpanGivesNoPercent) {
  model::Konfig k;
  k.MinOutp = k.MaxOutp = 10.0f;  // loaded unchecked
  // An impossible start value: on failure the result must stay untouched, which the -1 shows
  // afterwards. Without a span the conversion would divide by zero.
  float percent = -1.0f;
  EXPECT_FALSE(linear::OutputPercent(k, true, 10.0f, &percent));
  EXPECT_FALSE(linear::OutputPercent(k, true, 12.0f, &percent));
  EXPECT_FLOAT_EQ(percent, -1.0f);
  EXPECT_TRUE(linear::OutputPercent(k, false, 12.0f, &percent));  // in percent it still is one
}

// 0 to 4 stand for themselves; a number outside the list, negative or too high, is shown as the
// user's own table.
TEST(EditorPoints, FunctionItemOfARecord) {
  EXPECT_EQ(linear::FunctionItem(0), 0);
  EXPECT_EQ(linear::FunctionItem(4), 4);
  EXPECT_EQ(linear::FunctionItem(5), model::kLinFunktUser);
  EXPECT_EQ(linear::FunctionItem(-1), model::kLinFunktUser);
}

TEST(EditorPoints, DoneTakesTheCurveAndOnlyAChangeCounts) {
  model::Konfig k;
  float table[model::kTablePoints];
  std::copy(std::begin(k.LinTable), std::end(k.LinTable), table);
  EXPECT_FALSE(linear::CurveChanged(k, table, k.LinFunkt));
  // The same points under another function count as a change, and so does a single different point
  // under the same function.
  EXPECT_TRUE(linear::CurveChanged(k, table, model::kLinFunktSqrt));
  table[28] = 70.0f;
  EXPECT_TRUE(linear::CurveChanged(k, table, k.LinFunkt));

  linear::TakeCurve(k, table, model::kLinFunktUser);
  EXPECT_EQ(k.LinFunkt, model::kLinFunktUser);
  EXPECT_EQ(k.LinTable[28], 70.0f);
  // TakeCurve stores both the points and the function, so comparing again with the same arguments
  // finds nothing left to take.
  EXPECT_FALSE(linear::CurveChanged(k, table, model::kLinFunktUser));
}

TEST(EditorPoints, AFunctionBeyondTheRingOpensAsUserDefinedWithoutAChange) {
  model::Konfig k;
  // The record is compared by the item it is shown as, not by its raw number. Opening the editor
  // and pressing Done thus leaves the 9 alone, while picking the linear function is a change even
  // with equal points.
  k.LinFunkt = 9;  // loaded unchecked
  EXPECT_FALSE(linear::CurveChanged(k, k.LinTable, linear::FunctionItem(k.LinFunkt)));
  EXPECT_TRUE(linear::CurveChanged(k, k.LinTable, model::kLinFunktLinear));
}

}  // namespace
