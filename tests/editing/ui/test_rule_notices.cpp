// What the status bar says when a rule of a field stored something else
// than the user typed: the field, what was typed and what was stored; an
// entry kept as typed says nothing.
#include <QString>
#include <string>

#include "model/konfig.h"
#include "runtime/status.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "support/edit_fixture.h"

using namespace ids;

namespace edittest {
namespace {

struct NoticeCase {
  const char* name;
  int control;
  const char* typed;
  const char* said;  // nullptr: nothing is said
};

void PrintTo(const NoticeCase& c, std::ostream* os) {
  *os << c.name;
}

class RuleNotice : public EditTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(RuleNotice, TheStatusBarTellsWhatWasStoredInstead) {
  const NoticeCase& c = GetParam();
  shell::ShowAll(
      testsupport::TheWindow());  // the default configuration: 4 to 20 mA in, 4 to 20 mA out
  runtime::StatusMessage("before");
  if (c.control == MAIN_DESCR) {
    TypeAndLeave(testsupport::Shell().MainPanel, c.control, QString::fromUtf8(c.typed));
  } else {
    Type(testsupport::Shell().MainPanel, c.control, QString::fromUtf8(c.typed));
  }
  EXPECT_EQ(runtime::CurrentStatus().message, c.said ? c.said : "before");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RuleNotice,
    ::testing::Values(NoticeCase{"RangeEndAboveTheInput", MAIN_MAXINP, "500",
                                 "Measuring range end: 500 is not allowed here; 100 was stored"},
                      NoticeCase{"RangeEndKept", MAIN_MAXINP, "50", nullptr},
                      NoticeCase{"TripPointBeyondTheRange", MAIN_TRIPPOINT, "150",
                                 "Trip point: 150 is not allowed here; 110 was stored"},
                      NoticeCase{"TripPointKept", MAIN_TRIPPOINT, "12", nullptr},
                      NoticeCase{"SpanTrimBeyondItsCode", MAIN_TRIMSPAN, "99",
                                 "Span trim: 99 is not allowed here; 32.767 was stored"},
                      // The box takes 8 characters; written out, an umlaut needs two.
                      NoticeCase{"TagCutAfterItsUmlautIsWrittenOut", MAIN_TAG, "Schätzle",
                                 "Tag stored as the device can hold it: SCHAETZL"},
                      NoticeCase{"DescriptorAccents", MAIN_DESCR, "Tank 3 – Café",
                                 "Descriptor stored as the device can hold it: TANK 3 - CAFE"},
                      NoticeCase{"TagUmlaut", MAIN_TAG, "Müller",
                                 "Tag stored as the device can hold it: MUELLER"},
                      NoticeCase{"TagInSmallLettersIsNoChange", MAIN_TAG, "pt-101", nullptr}),
    NameOf());

}  // namespace
}  // namespace edittest
