// The record's defaults: what a fresh start shows with the 100 mA input.
#include <gtest/gtest.h>

#include "model/konfig.h"
#include "model/pacascii.h"

namespace model {
namespace {

TEST(Konfig, FreshRecordIsTheDefaultConfiguration) {
  const Konfig k;
  EXPECT_EQ(k.MeasTask, 0);
  EXPECT_EQ(k.InpUnit, 0);
  EXPECT_EQ(k.MinInp, 4.0f);
  EXPECT_EQ(k.MaxInp, 20.0f);
  EXPECT_EQ(k.OutpType, 0);
  EXPECT_EQ(k.MinOutp, 4.0f);
  EXPECT_EQ(k.MaxOutp, 20.0f);
  EXPECT_EQ(k.TripType, 2);
  EXPECT_EQ(k.TripPoint, 90.0f);
  EXPECT_EQ(k.Hysteresis, 1.0f);
  EXPECT_EQ(k.EnergDel, 0.2f);
  EXPECT_EQ(k.DeenergDel, 0.2f);
  EXPECT_EQ(k.PowerOff, 1);
  EXPECT_EQ(k.AlarmFunction, 0);
  EXPECT_EQ(k.RespTime, 0);
  EXPECT_EQ(k.RippleSuppr, 0);
  EXPECT_EQ(k.LinFunkt, 0);
  EXPECT_EQ(k.Inversion, 0);
  EXPECT_EQ(k.TrimZero, 0.0f);
  EXPECT_EQ(k.TrimSpan, 0.0f);
  EXPECT_EQ(k.LinTable[0], -6.0f);
  EXPECT_EQ(k.LinTable[56], 106.0f);

  char text[49];
  UnpackASCII(k.Descr, text, kDescrBytes, 10);
  EXPECT_STREQ(text, "");
  for (int i = 0; i < kDescrBytes; i += 3) {
    EXPECT_EQ(k.Descr[i], 0x82);
    EXPECT_EQ(k.Descr[i + 1], 0x08);
    EXPECT_EQ(k.Descr[i + 2], 0x20);
  }
  UnpackASCII(k.Tag, text, kTagBytes, 10);
  EXPECT_STREQ(text, "");
}

}  // namespace
}  // namespace model
