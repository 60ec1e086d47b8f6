// The output, trip and identification groups of the main panel.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <algorithm>
#include <cstring>
#include <iterator>

#include "linear/linear.h"
#include "model/konfig.h"
#include "model/pacascii.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "support/edit_fixture.h"

using namespace ids;

namespace edittest {
namespace {

using model::Save;

// Type 0 is current and type 1 voltage. The range is halved on the way to volts and doubled on the
// way back, so 4 to 20 mA becomes 2 to 10 V and returns unchanged.
TEST_F(EditTest, OutputTypeConvertsTheRangeBothWays) {
  shell::ShowAll();  // 4 to 20 mA
  Choose(shell::MainPanel, MAIN_OUTPTYPE, 1);
  EXPECT_EQ(Save.OutpType, 1);
  EXPECT_FLOAT_EQ(Save.MinOutp, 2.0f);
  EXPECT_FLOAT_EQ(Save.MaxOutp, 10.0f);
  EXPECT_NEAR(Number(shell::MainPanel, MAIN_MINOUTP), 2.0, 5e-4);
  EXPECT_NEAR(Number(shell::MainPanel, MAIN_MAXOUTP), 10.0, 5e-4);
  EXPECT_EQ(Text(shell::MainPanel, MAIN_OUTPUNIT), "V");

  Choose(shell::MainPanel, MAIN_OUTPTYPE, 0);
  EXPECT_EQ(Save.OutpType, 0);
  EXPECT_FLOAT_EQ(Save.MinOutp, 4.0f);
  EXPECT_FLOAT_EQ(Save.MaxOutp, 20.0f);
  EXPECT_EQ(Text(shell::MainPanel, MAIN_OUTPUNIT), "mA");
}

TEST_F(EditTest, OutputTypeToVoltageWidensASpanBelowTheMinimum) {
  Save.MinOutp = 0.0f;
  Save.MaxOutp = 1.0f;
  shell::ShowAll();
  // Halving 0 to 1 mA leaves a span of 0.5 V, less than the 1 V required. The begin stays and the
  // end moves up to 1 V.
  Choose(shell::MainPanel, MAIN_OUTPTYPE, 1);  // 0 to 0.5 V
  EXPECT_FLOAT_EQ(Save.MinOutp, 0.0f);
  EXPECT_FLOAT_EQ(Save.MaxOutp, 1.0f);
  EXPECT_NEAR(Number(shell::MainPanel, MAIN_MAXOUTP), 1.0, 5e-4);
}

// A numeric entry of the output or trip group: typed, corrected, stored and
// shown. widen: the form itself keeps the keyboard within the field's
// range; the handler must hold the limit on its own as well.
struct EntryCase {
  const char* name;
  int outpType;
  float minOutp, maxOutp;
  // 0 is off, 1 trips at a low limit and 2 at a high limit. The type decides on which side of the
  // trip point the hysteresis needs room.
  int tripType;
  float tripPoint, hysteresis;
  int control;
  const char* typed;
  // When false, the text goes through the control with the limits the form gave it.
  bool widen;
  // Expected both in Save and on the control, since a correction has to reach the two alike.
  float want;
};

class Entry : public EditTest, public ::testing::WithParamInterface<EntryCase> {};

// Finds the Save member behind a control, so that one test body can serve all the entry cases. A
// control added to the cases needs its line here.
float Field(int control) {
  switch (control) {
    case MAIN_MINOUTP:
      return Save.MinOutp;
    case MAIN_MAXOUTP:
      return Save.MaxOutp;
    case MAIN_TRIMZERO:
      return Save.TrimZero;
    case MAIN_TRIMSPAN:
      return Save.TrimSpan;
    case MAIN_TRIPPOINT:
      return Save.TripPoint;
    case MAIN_HYSTERESIS:
      return Save.Hysteresis;
    case MAIN_ENERGDEL:
      return Save.EnergDel;
    case MAIN_DEENERGDEL:
      return Save.DeenergDel;
    default:
      // Matches no expected value, so a case with an unmapped control fails instead of passing by
      // chance.
      return -12345.0f;
  }
}

TEST_P(Entry, IsCorrectedStoredAndShown) {
  const EntryCase& c = GetParam();
  Save.OutpType = c.outpType;
  Save.MinOutp = c.minOutp;
  Save.MaxOutp = c.maxOutp;
  Save.TripType = c.tripType;
  Save.TripPoint = c.tripPoint;
  Save.Hysteresis = c.hysteresis;
  // Copies Save to the controls, so the starting values must be in place by now. The entry is then
  // judged against them, such as a new begin against the stored end.
  shell::ShowAll();
  // Far outside every typed number, so nothing but the handler can bring the value back into
  // range.
  if (c.widen) Widen(shell::MainPanel, c.control, -100000.0, 100000.0);

  Type(shell::MainPanel, c.control, QString::fromLatin1(c.typed));

  EXPECT_FLOAT_EQ(Field(c.control), c.want);
  EXPECT_NEAR(Number(shell::MainPanel, c.control), c.want, 5e-4);
}

// Output begin and end stay at least 1 apart: 9.8 V against an end of 10 becomes 9. Trip point and
// release point must both lie within -10 to 110 %. A low-limit trip releases above its point, so
// with hysteresis 5 the point stops at 110 - 5 = 105; with the point at 100, the hysteresis stops
// at 10. A high-limit trip releases below: point 5 leaves 5 + 10 = 15. The trims end at 32.767 and
// -32.768, the range of a signed 16-bit word counting thousandths.
INSTANTIATE_TEST_SUITE_P(
    Cases, Entry,
    ::testing::Values(
        EntryCase{"VoltBegin9_8Becomes9", 1, 0, 10, 2, 90, 1, MAIN_MINOUTP, "9.8", false, 9.0f},
        EntryCase{"EndMinus25Becomes5", 0, 4, 20, 2, 90, 1, MAIN_MAXOUTP, "-25", true, 5.0f},
        EntryCase{"BeginMinus30BecomesMinus20", 0, -20, 20, 2, 90, 1, MAIN_MINOUTP, "-30", true,
                  -20.0f},
        EntryCase{"CurrentEndAboveLimit", 0, 4, 20, 2, 90, 1, MAIN_MAXOUTP, "25", true, 20.0f},
        EntryCase{"ZeroTrimAsTyped", 0, 4, 20, 2, 90, 1, MAIN_TRIMZERO, "-1.25", false, -1.25f},
        EntryCase{"SpanTrimAsTyped", 0, 4, 20, 2, 90, 1, MAIN_TRIMSPAN, "2.5", false, 2.5f},
        EntryCase{"TripPoint120Becomes110", 0, 4, 20, 2, 90, 1, MAIN_TRIPPOINT, "120", true,
                  110.0f},
        EntryCase{"TripPoint120LowLimitHyst5", 0, 4, 20, 1, 10, 5, MAIN_TRIPPOINT, "120", true,
                  105.0f},
        EntryCase{"TripPoint110LowLimitHyst5", 0, 4, 20, 1, 10, 5, MAIN_TRIPPOINT, "110", false,
                  105.0f},
        EntryCase{"TripPointMinus5HighLimitHyst10", 0, 4, 20, 2, 90, 10, MAIN_TRIPPOINT, "-5",
                  false, 0.0f},
        EntryCase{"Hysteresis0Becomes0_001", 0, 4, 20, 2, 90, 1, MAIN_HYSTERESIS, "0", false,
                  0.001f},
        EntryCase{"HysteresisLowLimitTP100", 0, 4, 20, 1, 100, 1, MAIN_HYSTERESIS, "20", false,
                  10.0f},
        // The release point of a high-limit trip lands on -10 %.
        EntryCase{"HysteresisHighLimitTP5", 0, 4, 20, 2, 5, 1, MAIN_HYSTERESIS, "20", false, 15.0f},
        // A trip point on the limit leaves no room, yet the hysteresis
        // keeps its smallest value rather than none.
        EntryCase{"HysteresisLowLimitTP110", 0, 4, 20, 1, 110, 1, MAIN_HYSTERESIS, "5", false,
                  0.001f},
        EntryCase{"HysteresisHighLimitTPMinus10", 0, 4, 20, 2, -10, 1, MAIN_HYSTERESIS, "5", false,
                  0.001f},
        EntryCase{"EnergDel5000Becomes1000", 0, 4, 20, 2, 90, 1, MAIN_ENERGDEL, "5000", true,
                  1000.0f},
        EntryCase{"EnergDel0_5Stays", 0, 4, 20, 2, 90, 1, MAIN_ENERGDEL, "0.5", false, 0.5f},
        EntryCase{"DeenergDel5000Becomes1000", 0, 4, 20, 2, 90, 1, MAIN_DEENERGDEL, "5000", true,
                  1000.0f},
        // Typed beyond what the control once allowed, as a person types:
        // every key lands and the handler's rule corrects the number.
        EntryCase{"TripPoint130Becomes110", 0, 4, 20, 2, 90, 1, MAIN_TRIPPOINT, "130", false,
                  110.0f},
        EntryCase{"TripPointMinus30BecomesMinus10", 0, 4, 20, 1, 10, 1, MAIN_TRIPPOINT, "-30",
                  false, -10.0f},
        EntryCase{"OutputBeginMinus30BecomesMinus20", 0, -20, 20, 2, 90, 1, MAIN_MINOUTP, "-30",
                  false, -20.0f},
        EntryCase{"VoltageEnd25Becomes10", 1, 0, 10, 2, 90, 1, MAIN_MAXOUTP, "25", false, 10.0f},
        EntryCase{"EnergDel4000Becomes1000", 0, 4, 20, 2, 90, 1, MAIN_ENERGDEL, "4000", false,
                  1000.0f},
        EntryCase{"DeenergDelMinus5Becomes0", 0, 4, 20, 2, 90, 1, MAIN_DEENERGDEL, "-5", false,
                  0.0f},
        EntryCase{"Hysteresis250Becomes100", 0, 4, 20, 1, 10, 1, MAIN_HYSTERESIS, "250", false,
                  100.0f},
        // A trim the device word cannot carry is held to its limit.
        EntryCase{"ZeroTrim50BecomesTheWordsLimit", 0, 4, 20, 2, 90, 1, MAIN_TRIMZERO, "50", false,
                  32.767f},
        EntryCase{"SpanTrimMinus40BecomesTheWordsLimit", 0, 4, 20, 2, 90, 1, MAIN_TRIMSPAN, "-40",
                  false, -32.768f}),
    NameOf());

// wantDelay applies to both delays, the energizing and the de-energizing one.
struct TripTypeCase {
  const char* name;
  int from, to;
  float wantTripPoint, wantHysteresis, wantDelay;
};

class TripTypeChange : public EditTest, public ::testing::WithParamInterface<TripTypeCase> {};

TEST_P(TripTypeChange, SetsDefaultsOnlyWhenSwitchedOn) {
  const TripTypeCase& c = GetParam();
  Save.TripType = c.from;
  // None of these values is a default, so the checks can tell a kept setting from one that was
  // overwritten.
  Save.TripPoint = 50.0f;
  Save.Hysteresis = 3.0f;
  Save.EnergDel = 5.0f;
  Save.DeenergDel = 5.0f;
  shell::ShowAll();

  Choose(shell::MainPanel, MAIN_TRIPTYPE, c.to);

  EXPECT_EQ(Save.TripType, c.to);
  EXPECT_FLOAT_EQ(Save.TripPoint, c.wantTripPoint);
  EXPECT_FLOAT_EQ(Save.Hysteresis, c.wantHysteresis);
  EXPECT_FLOAT_EQ(Save.EnergDel, c.wantDelay);
  EXPECT_FLOAT_EQ(Save.DeenergDel, c.wantDelay);
  EXPECT_NEAR(Number(shell::MainPanel, MAIN_TRIPPOINT), c.wantTripPoint, 5e-4);
  EXPECT_NEAR(Number(shell::MainPanel, MAIN_HYSTERESIS), c.wantHysteresis, 5e-4);
  // A wider tolerance than for the two values above, enough for a display with two decimals.
  EXPECT_NEAR(Number(shell::MainPanel, MAIN_ENERGDEL), c.wantDelay, 5e-3);
  // Trip type 0 dims the trip point and moves the MAIN_TRIPOFF ring to 1. The type ring itself
  // must stay usable, or the trip could not be switched on again.
  const int off = c.to == 0 ? 1 : 0;
  EXPECT_EQ(Dimmed(shell::MainPanel, MAIN_TRIPPOINT), off);
  EXPECT_EQ(Dimmed(shell::MainPanel, MAIN_TRIPTYPE), 0);
  EXPECT_EQ(Index(shell::MainPanel, MAIN_TRIPOFF), off);
}

// Leaving type 0 loads the defaults: trip point 90 for a high limit or 10 for a low one,
// hysteresis 1 and both delays 0.2. Changing between the two limits, or switching off, keeps what
// the user had set.
INSTANTIATE_TEST_SUITE_P(Cases, TripTypeChange,
                         ::testing::Values(TripTypeCase{"OffToHigh", 0, 2, 90, 1, 0.2f},
                                           TripTypeCase{"OffToLow", 0, 1, 10, 1, 0.2f},
                                           TripTypeCase{"HighToLowKeeps", 2, 1, 50, 3, 5},
                                           TripTypeCase{"LowToOffKeeps", 1, 0, 50, 3, 5}),
                         NameOf());

TEST_F(EditTest, InversionTwiceRestoresTheTable) {
  // On a straight line, reversing the points and taking 100 - y give the same table. A curved one
  // tells them apart.
  linear::BerechneFunktion(model::kLinFunktSqrt, Save.LinTable, Save);
  // Copied after the table is filled, since both the mirror check and the final comparison refer
  // to it.
  const model::Konfig before = Save;
  shell::ShowAll();

  Choose(shell::MainPanel, MAIN_INVERSION, 1);
  EXPECT_EQ(Save.Inversion, 1);
  EXPECT_EQ(Index(shell::MainPanel, MAIN_INVERSION), 1);
  // Point i takes the value of point 56 - i: 0 and 56 change places, and 28 in the middle keeps
  // its own.
  for (int i = 0; i < model::kTablePoints; ++i)
    EXPECT_EQ(Save.LinTable[i], before.LinTable[56 - i]) << i;
  // A second mirror would undo the first while Save.Inversion still said 1, so choosing the stored
  // entry again must do nothing.
  Choose(shell::MainPanel, MAIN_INVERSION, 1);  // re-selection: no second mirror
  EXPECT_EQ(Save.LinTable[0], before.LinTable[56]);

  Choose(shell::MainPanel, MAIN_INVERSION, 0);
  EXPECT_EQ(Save.Inversion, 0);
  // Mirroring moves values without calculating, so the round trip can be compared byte for byte.
  EXPECT_EQ(std::memcmp(Save.LinTable, before.LinTable, sizeof Save.LinTable), 0);
}

TEST_F(EditTest, RippleSuppressionRenamesTheResponseTimes) {
  Save.RespTime = 4;
  shell::ShowAll();
  auto* resp = qobject_cast<QComboBox*>(Widget(shell::MainPanel, MAIN_RESPTIME));
  // The cast gives null if the control is not a combo box, and the lines below dereference it.
  ASSERT_NE(resp, nullptr);

  Choose(shell::MainPanel, MAIN_RIPPLESUPPR, 1);
  EXPECT_EQ(Save.RippleSuppr, 1);
  // The setting is stored as an index, so just the wording of the entries may change: entry 4
  // reads 1.5 s without suppression and 1.2 s with it.
  EXPECT_EQ(Save.RespTime, 4);
  EXPECT_EQ(resp->currentIndex(), 4);
  EXPECT_EQ(resp->currentText().toStdString(), "1.2 s");
  // Looks at an entry that is not selected, to show that the whole list is renamed and not merely
  // the visible text.
  EXPECT_EQ(resp->itemText(14).toStdString(), "1260 s");

  Choose(shell::MainPanel, MAIN_RIPPLESUPPR, 0);
  EXPECT_EQ(Save.RippleSuppr, 0);
  EXPECT_EQ(resp->currentText().toStdString(), "1.5 s");
}

TEST_F(EditTest, IndexRingsStoreTheChosenItem) {
  shell::ShowAll();
  Choose(shell::MainPanel, MAIN_RESPTIME, 7);
  Choose(shell::MainPanel, MAIN_POWEROFF, 0);
  Choose(shell::MainPanel, MAIN_ALARMFUNCTION, 1);
  EXPECT_EQ(Save.RespTime, 7);
  EXPECT_EQ(Save.PowerOff, 0);
  EXPECT_EQ(Save.AlarmFunction, 1);
  EXPECT_EQ(Index(shell::MainPanel, MAIN_RESPTIME), 7);
  EXPECT_EQ(Index(shell::MainPanel, MAIN_POWEROFF), 0);
  EXPECT_EQ(Index(shell::MainPanel, MAIN_ALARMFUNCTION), 1);
}

// ---- identification ---------------------------------------------------------

std::string Unpacked(const unsigned char* packed, int bytes) {
  // Three packed bytes carry four characters of six bits each, plus one for the terminator. The
  // descriptor's 48 characters take 36 bytes, so the buffer has 36 / 3 * 4 + 1 = 49 places, and
  // the shorter tag fits as well.
  char text[model::kDescrBytes / 3 * 4 + 1];
  // The line feed is what the apostrophe code is turned into when unpacking, which the descriptor
  // test below depends on.
  model::UnpackASCII(packed, text, bytes, '\n');
  return text;
}

TEST_F(EditTest, TagIsShownAsTheDeviceWillHoldIt) {
  shell::ShowAll();
  Type(shell::MainPanel, MAIN_TAG, "ab-12");
  // Letters are stored as capitals, and the result is compared without any padding behind the five
  // characters.
  EXPECT_EQ(Unpacked(Save.Tag, model::kTagBytes), "AB-12");
  EXPECT_EQ(Text(shell::MainPanel, MAIN_TAG), "AB-12");

  // Ten characters for a field of eight: the last two are dropped, on the control as well as in
  // Save.
  Type(shell::MainPanel, MAIN_TAG, "abcdefghij");
  EXPECT_EQ(Unpacked(Save.Tag, model::kTagBytes), "ABCDEFGH");
  EXPECT_EQ(Text(shell::MainPanel, MAIN_TAG), "ABCDEFGH");
}

// Characters count as typed: an umlaut is one character of the field (it
// folds as its Latin-1 byte does), not the two bytes of its UTF-8 form.
TEST_F(EditTest, TagCountsCharactersAsTyped) {
  shell::ShowAll();
  Type(shell::MainPanel, MAIN_TAG, QStringLiteral("Müller"));
  // Six bits remain of the Latin-1 byte: ü is 0xFC, and 0xFC & 0x3F = 0x3C is '<'. Results below
  // 0x20 are read 0x40 higher, so ß, 0xDF, becomes 0x1F and comes back as 0x5F, '_'.
  EXPECT_EQ(Unpacked(Save.Tag, model::kTagBytes), "M<LLER");
  EXPECT_EQ(Text(shell::MainPanel, MAIN_TAG), "M<LLER");
  // Exactly eight characters but twelve bytes in UTF-8. Counting bytes would cut off part of the
  // "abcd".
  Type(shell::MainPanel, MAIN_TAG, QStringLiteral("äöüßabcd"));
  EXPECT_EQ(Unpacked(Save.Tag, model::kTagBytes), "$6<_ABCD");
}

// The box takes no more than the 48 characters the device keeps, so what
// it shows while the user types is what will be stored.
TEST_F(EditTest, DescriptorBoxTakesAtMost48Characters) {
  shell::ShowAll();
  auto* box = qobject_cast<QPlainTextEdit*>(Widget(shell::MainPanel, MAIN_DESCR));
  ASSERT_NE(box, nullptr);
  box->setFocus();
  // Selects what the box already holds, so the first key replaces it and the count starts from
  // zero.
  box->selectAll();
  QTest::keyClicks(box, QString(40, QLatin1Char('a')));
  QTest::keyClick(box, Qt::Key_Return);  // a line feed is a character too
  // The 40 letters and the line feed leave room for 7 more, so "bcdefgh" is taken and the
  // remaining six keys have no effect.
  QTest::keyClicks(box, QStringLiteral("bcdefghijklmn"));
  EXPECT_EQ(box->toPlainText(), QString(40, QLatin1Char('a')) + QStringLiteral("\nbcdefgh"));
  // Typing in the middle of a full box changes nothing.
  QTextCursor c = box->textCursor();
  // Inside the run of a's, where an accepted z would show up in the first five characters and push
  // others along.
  c.setPosition(3);
  box->setTextCursor(c);
  QTest::keyClicks(box, QStringLiteral("zz"));
  EXPECT_EQ(box->toPlainText().size(), 48);
  EXPECT_EQ(box->toPlainText().left(5), QStringLiteral("aaaaa"));
  // Folding to capitals happens on leaving the box, which is why the text above was still in small
  // letters. Of the 60 characters, 48 remain.
  TypeAndLeave(shell::MainPanel, MAIN_DESCR, QString(60, QLatin1Char('q')));
  EXPECT_EQ(Text(shell::MainPanel, MAIN_DESCR), std::string(48, 'Q'));
}

TEST_F(EditTest, DescriptorKeepsItsFirst48Characters) {
  shell::ShowAll();
  // A text box of several lines commits when the user leaves it.
  TypeAndLeave(shell::MainPanel, MAIN_DESCR,
               QStringLiteral("pressure line 7, tank b") + QString(30, QLatin1Char('x')));
  // The typed text has 23 characters before the x's, so 25 of the 30 x's fit into the 48.
  const std::string want = "PRESSURE LINE 7, TANK B" + std::string(25, 'X');
  EXPECT_EQ(Unpacked(Save.Descr, model::kDescrBytes), want);
  EXPECT_EQ(Text(shell::MainPanel, MAIN_DESCR), want);

  // A line feed travels as the apostrophe code, so an apostrophe comes back
  // as a line feed.
  TypeAndLeave(shell::MainPanel, MAIN_DESCR, QStringLiteral("o'clock"));
  EXPECT_EQ(Unpacked(Save.Descr, model::kDescrBytes), "O\nCLOCK");
  EXPECT_EQ(Text(shell::MainPanel, MAIN_DESCR), "O\nCLOCK");
}

}  // namespace
}  // namespace edittest
