// The unit a measured value is shown in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "model/konfig.h"
#include "model/units.h"

namespace {

// ---- the unit of a measured value ------------------------------------------

TEST(MeasurandInUnit, OnlyAMillivoltRangeScales) {
  struct Case {
    float reported;
    int inpUnit;
    float shown;
  };
  for (const Case& c : {Case{12.5f, 0, 12.5f}, Case{1.25f, 1, 1.25f}, Case{1.25f, 2, 1250.0f},
                        Case{-0.004f, 2, -4.0f}, Case{0.0f, 2, 0.0f}})
    EXPECT_FLOAT_EQ(model::MeasurandInUnit(c.reported, c.inpUnit), c.shown) << c.inpUnit;
}

}  // namespace
