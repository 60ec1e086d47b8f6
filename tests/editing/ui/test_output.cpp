// The output, trip and identification groups of the main panel.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "linear/linear.h"
#include "model/konfig.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "support/edit_fixture.h"
#include "support/entry_cases.h"

using namespace ids;

namespace edittest {
namespace {

TEST_F(EditTest, OutputTypeConvertsTheRangeBothWays) {
  shell::ShowAll(testsupport::TheWindow());  // 4 to 20 mA
  Choose(testsupport::Shell().MainPanel, MAIN_OUTPTYPE, 1);
  EXPECT_EQ(TheWindow().session.edited.OutpType, 1);
  EXPECT_FLOAT_EQ(TheWindow().session.edited.MinOutp, 2.0f);
  EXPECT_FLOAT_EQ(TheWindow().session.edited.MaxOutp, 10.0f);
  EXPECT_NEAR(Number(testsupport::Shell().MainPanel, MAIN_MINOUTP), 2.0, 5e-4);
  EXPECT_NEAR(Number(testsupport::Shell().MainPanel, MAIN_MAXOUTP), 10.0, 5e-4);
  EXPECT_EQ(Text(testsupport::Shell().MainPanel, MAIN_OUTPUNIT), "V");

  Choose(testsupport::Shell().MainPanel, MAIN_OUTPTYPE, 0);
  EXPECT_EQ(TheWindow().session.edited.OutpType, 0);
  EXPECT_FLOAT_EQ(TheWindow().session.edited.MinOutp, 4.0f);
  EXPECT_FLOAT_EQ(TheWindow().session.edited.MaxOutp, 20.0f);
  EXPECT_EQ(Text(testsupport::Shell().MainPanel, MAIN_OUTPUNIT), "mA");
}

TEST_F(EditTest, OutputTypeToVoltageWidensASpanBelowTheMinimum) {
  TheWindow().session.edited.MinOutp = 0.0f;
  TheWindow().session.edited.MaxOutp = 1.0f;
  shell::ShowAll(TheWindow());
  Choose(testsupport::Shell().MainPanel, MAIN_OUTPTYPE, 1);  // 0 to 0.5 V
  EXPECT_FLOAT_EQ(TheWindow().session.edited.MinOutp, 0.0f);
  EXPECT_FLOAT_EQ(TheWindow().session.edited.MaxOutp, 1.0f);
  EXPECT_NEAR(Number(testsupport::Shell().MainPanel, MAIN_MAXOUTP), 1.0, 5e-4);
}

// A numeric entry of the output, trim or trip group: typed, corrected,
// stored and shown; the model's tests apply the same cases to the rules.
using testsupport::EntryCase;
using testsupport::EntryField;

class Entry : public EditTest, public ::testing::WithParamInterface<EntryCase> {};

int ControlOf(EntryField field) {
  switch (field) {
    case EntryField::MinOutp:
      return MAIN_MINOUTP;
    case EntryField::MaxOutp:
      return MAIN_MAXOUTP;
    case EntryField::TrimZero:
      return MAIN_TRIMZERO;
    case EntryField::TrimSpan:
      return MAIN_TRIMSPAN;
    case EntryField::TripPoint:
      return MAIN_TRIPPOINT;
    case EntryField::Hysteresis:
      return MAIN_HYSTERESIS;
    case EntryField::EnergDel:
      return MAIN_ENERGDEL;
    case EntryField::DeenergDel:
      return MAIN_DEENERGDEL;
  }
  return -1;
}

float Stored(EntryField field) {
  switch (field) {
    case EntryField::MinOutp:
      return TheWindow().session.edited.MinOutp;
    case EntryField::MaxOutp:
      return TheWindow().session.edited.MaxOutp;
    case EntryField::TrimZero:
      return TheWindow().session.edited.TrimZero;
    case EntryField::TrimSpan:
      return TheWindow().session.edited.TrimSpan;
    case EntryField::TripPoint:
      return TheWindow().session.edited.TripPoint;
    case EntryField::Hysteresis:
      return TheWindow().session.edited.Hysteresis;
    case EntryField::EnergDel:
      return TheWindow().session.edited.EnergDel;
    case EntryField::DeenergDel:
      return TheWindow().session.edited.DeenergDel;
  }
  return -12345.0f;
}

TEST_P(Entry, IsCorrectedStoredAndShown) {
  const EntryCase& c = GetParam();
  TheWindow().session.edited = testsupport::Configured(c, TheWindow().session.edited);
  shell::ShowAll(TheWindow());
  const int control = ControlOf(c.field);
  if (c.widen) Widen(testsupport::Shell().MainPanel, control, -100000.0, 100000.0);

  Type(testsupport::Shell().MainPanel, control, QString::fromLatin1(c.typed));

  EXPECT_FLOAT_EQ(Stored(c.field), c.want);
  EXPECT_NEAR(Number(testsupport::Shell().MainPanel, control), c.want, 5e-4);
}

// The cases a person can type.
std::vector<EntryCase> Typeable() {
  std::vector<EntryCase> cases;
  for (const EntryCase& c : testsupport::kEntryCases)
    if (!c.ruleOnly) cases.push_back(c);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, Entry, ::testing::ValuesIn(Typeable()), NameOf());

using testsupport::TripTypeCase;

class TripTypeChange : public EditTest, public ::testing::WithParamInterface<TripTypeCase> {};

TEST_P(TripTypeChange, SetsDefaultsOnlyWhenSwitchedOn) {
  const TripTypeCase& c = GetParam();
  TheWindow().session.edited.TripType = c.from;
  TheWindow().session.edited.TripPoint = 50.0f;
  TheWindow().session.edited.Hysteresis = 3.0f;
  TheWindow().session.edited.EnergDel = 5.0f;
  TheWindow().session.edited.DeenergDel = 5.0f;
  shell::ShowAll(TheWindow());

  Choose(testsupport::Shell().MainPanel, MAIN_TRIPTYPE, c.to);

  EXPECT_EQ(TheWindow().session.edited.TripType, c.to);
  EXPECT_FLOAT_EQ(TheWindow().session.edited.TripPoint, c.wantTripPoint);
  EXPECT_FLOAT_EQ(TheWindow().session.edited.Hysteresis, c.wantHysteresis);
  EXPECT_FLOAT_EQ(TheWindow().session.edited.EnergDel, c.wantDelay);
  EXPECT_FLOAT_EQ(TheWindow().session.edited.DeenergDel, c.wantDelay);
  EXPECT_NEAR(Number(testsupport::Shell().MainPanel, MAIN_TRIPPOINT), c.wantTripPoint, 5e-4);
  EXPECT_NEAR(Number(testsupport::Shell().MainPanel, MAIN_HYSTERESIS), c.wantHysteresis, 5e-4);
  EXPECT_NEAR(Number(testsupport::Shell().MainPanel, MAIN_ENERGDEL), c.wantDelay, 5e-3);
  const int off = c.to == 0 ? 1 : 0;
  EXPECT_EQ(Dimmed(testsupport::Shell().MainPanel, MAIN_TRIPPOINT), off);
  EXPECT_EQ(Dimmed(testsupport::Shell().MainPanel, MAIN_TRIPTYPE), 0);
  EXPECT_EQ(Index(testsupport::Shell().MainPanel, MAIN_TRIPOFF), off);
}

INSTANTIATE_TEST_SUITE_P(Cases, TripTypeChange, ::testing::ValuesIn(testsupport::kTripTypeCases),
                         NameOf());

TEST_F(EditTest, InversionTwiceRestoresTheTable) {
  linear::BerechneFunktion(model::kLinFunktSqrt, TheWindow().session.edited.LinTable,
                           TheWindow().session.edited);
  const model::Konfig before = TheWindow().session.edited;
  shell::ShowAll(TheWindow());

  Choose(testsupport::Shell().MainPanel, MAIN_INVERSION, 1);
  EXPECT_EQ(TheWindow().session.edited.Inversion, 1);
  EXPECT_EQ(Index(testsupport::Shell().MainPanel, MAIN_INVERSION), 1);
  for (int i = 0; i < model::kTablePoints; ++i)
    EXPECT_EQ(TheWindow().session.edited.LinTable[i], before.LinTable[56 - i]) << i;
  Choose(testsupport::Shell().MainPanel, MAIN_INVERSION, 1);  // re-selection: no second mirror
  EXPECT_EQ(TheWindow().session.edited.LinTable[0], before.LinTable[56]);

  Choose(testsupport::Shell().MainPanel, MAIN_INVERSION, 0);
  EXPECT_EQ(TheWindow().session.edited.Inversion, 0);
  EXPECT_EQ(std::memcmp(TheWindow().session.edited.LinTable, before.LinTable,
                        sizeof TheWindow().session.edited.LinTable),
            0);
}

TEST_F(EditTest, RippleSuppressionRenamesTheResponseTimes) {
  TheWindow().session.edited.RespTime = 4;
  shell::ShowAll(TheWindow());
  auto* resp = qobject_cast<QComboBox*>(Widget(testsupport::Shell().MainPanel, MAIN_RESPTIME));
  ASSERT_NE(resp, nullptr);

  Choose(testsupport::Shell().MainPanel, MAIN_RIPPLESUPPR, 1);
  EXPECT_EQ(TheWindow().session.edited.RippleSuppr, 1);
  EXPECT_EQ(TheWindow().session.edited.RespTime, 4);
  EXPECT_EQ(resp->currentIndex(), 4);
  EXPECT_EQ(resp->currentText().toStdString(), "1.2 s");
  EXPECT_EQ(resp->itemText(14).toStdString(), "1260 s");

  Choose(testsupport::Shell().MainPanel, MAIN_RIPPLESUPPR, 0);
  EXPECT_EQ(TheWindow().session.edited.RippleSuppr, 0);
  EXPECT_EQ(resp->currentText().toStdString(), "1.5 s");
}

TEST_F(EditTest, IndexRingsStoreTheChosenItem) {
  shell::ShowAll(testsupport::TheWindow());
  Choose(testsupport::Shell().MainPanel, MAIN_RESPTIME, 7);
  Choose(testsupport::Shell().MainPanel, MAIN_POWEROFF, 0);
  Choose(testsupport::Shell().MainPanel, MAIN_ALARMFUNCTION, 1);
  EXPECT_EQ(TheWindow().session.edited.RespTime, 7);
  EXPECT_EQ(TheWindow().session.edited.PowerOff, 0);
  EXPECT_EQ(TheWindow().session.edited.AlarmFunction, 1);
  EXPECT_EQ(Index(testsupport::Shell().MainPanel, MAIN_RESPTIME), 7);
  EXPECT_EQ(Index(testsupport::Shell().MainPanel, MAIN_POWEROFF), 0);
  EXPECT_EQ(Index(testsupport::Shell().MainPanel, MAIN_ALARMFUNCTION), 1);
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
  shell::ShowAll(testsupport::TheWindow());
  Type(testsupport::Shell().MainPanel, MAIN_TAG, "ab-12");
  EXPECT_EQ(Unpacked(TheWindow().session.edited.Tag, model::kTagBytes), "AB-12");
  EXPECT_EQ(Text(testsupport::Shell().MainPanel, MAIN_TAG), "AB-12");

  Type(testsupport::Shell().MainPanel, MAIN_TAG, "abcdefghij");
  EXPECT_EQ(Unpacked(TheWindow().session.edited.Tag, model::kTagBytes), "ABCDEFGH");
  EXPECT_EQ(Text(testsupport::Shell().MainPanel, MAIN_TAG), "ABCDEFGH");
}

// An umlaut typed is written out as the device can hold it, never folded
// into an unrelated sign; the field then keeps what fits.
TEST_F(EditTest, TagCountsCharactersAsTyped) {
  shell::ShowAll(testsupport::TheWindow());
  Type(testsupport::Shell().MainPanel, MAIN_TAG, QStringLiteral("Müller"));
  EXPECT_EQ(Unpacked(TheWindow().session.edited.Tag, model::kTagBytes), "MUELLER");
  EXPECT_EQ(Text(testsupport::Shell().MainPanel, MAIN_TAG), "MUELLER");
  Type(testsupport::Shell().MainPanel, MAIN_TAG, QStringLiteral("äöüßabcd"));
  EXPECT_EQ(Unpacked(TheWindow().session.edited.Tag, model::kTagBytes), "AEOEUESS");
}

// The box takes no more than the 48 characters the device keeps, so what
// it shows while the user types is what will be stored.
TEST_F(EditTest, DescriptorBoxTakesAtMost48Characters) {
  shell::ShowAll(testsupport::TheWindow());
  auto* box = qobject_cast<QPlainTextEdit*>(Widget(testsupport::Shell().MainPanel, MAIN_DESCR));
  ASSERT_NE(box, nullptr);
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, QString(40, QLatin1Char('a')));
  QTest::keyClick(box, Qt::Key_Return);  // a line feed is a character too
  QTest::keyClicks(box, QStringLiteral("bcdefghijklmn"));
  EXPECT_EQ(box->toPlainText(), QString(40, QLatin1Char('a')) + QStringLiteral("\nbcdefgh"));
  // Typing in the middle of a full box changes nothing.
  QTextCursor c = box->textCursor();
  c.setPosition(3);
  box->setTextCursor(c);
  QTest::keyClicks(box, QStringLiteral("zz"));
  EXPECT_EQ(box->toPlainText().size(), 48);
  EXPECT_EQ(box->toPlainText().left(5), QStringLiteral("aaaaa"));
  TypeAndLeave(testsupport::Shell().MainPanel, MAIN_DESCR, QString(60, QLatin1Char('q')));
  EXPECT_EQ(Text(testsupport::Shell().MainPanel, MAIN_DESCR), std::string(48, 'Q'));
}

TEST_F(EditTest, DescriptorKeepsItsFirst48Characters) {
  shell::ShowAll(testsupport::TheWindow());
  // A text box of several lines commits when the user leaves it.
  TypeAndLeave(testsupport::Shell().MainPanel, MAIN_DESCR,
               QStringLiteral("pressure line 7, tank b") + QString(30, QLatin1Char('x')));
  const std::string want = "PRESSURE LINE 7, TANK B" + std::string(25, 'X');
  EXPECT_EQ(Unpacked(TheWindow().session.edited.Descr, model::kDescrBytes), want);
  EXPECT_EQ(Text(testsupport::Shell().MainPanel, MAIN_DESCR), want);

  // A line feed travels as the apostrophe code, so an apostrophe comes back
  // as a line feed.
  TypeAndLeave(testsupport::Shell().MainPanel, MAIN_DESCR, QStringLiteral("o'clock"));
  EXPECT_EQ(Unpacked(TheWindow().session.edited.Descr, model::kDescrBytes), "O\nCLOCK");
  EXPECT_EQ(Text(testsupport::Shell().MainPanel, MAIN_DESCR), "O\nCLOCK");
}

}  // namespace
}  // namespace edittest
