// The status bar names the port in use and the result of the last exchange,
// as a receive against a device that answers well, then badly, leaves them.
#include <gtest/gtest.h>

#include "emulator/qd517.h"
#include "model/session.h"
#include "runtime/ports.h"
#include "runtime/status.h"
#include "shell/mainpan_panel.h"
#include "support/session.h"
#include "support/xfer_fixture.h"

using namespace ids;

namespace xfertest {
namespace {

class StatusLine : public XferTest {};

TEST_F(StatusLine, ShowsThePortAndTheLastReply) {
  UseDevice(Line::InProcess, Factory("QD517-1"));
  // The port field names the port and what it opens.
  EXPECT_EQ(runtime::CurrentStatus().port.rfind("COM1: ", 0), 0u) << runtime::CurrentStatus().port;
  Choose(MENUBAR_RECEIVE);
  EXPECT_EQ(runtime::CurrentStatus().link, "Last reply: ok");

  dev_->BadCrcNext(1000);  // every attempt of the next receive fails its check
  Choose(MENUBAR_RECEIVE, {Answer("ERRORBOX", ERRORBOX_OK)});
  EXPECT_EQ(runtime::CurrentStatus().link, "Last reply: bad CRC");
  dev_->BadCrcNext(0);

  dev_->SetSilent(true);
  Choose(MENUBAR_RECEIVE, {Answer("ERRORBOX", ERRORBOX_OK)});
  EXPECT_EQ(runtime::CurrentStatus().link, "No reply from the device");
  dev_->SetSilent(false);
}

TEST_F(StatusLine, ADemoPortIsNamedSo) {
  testsupport::TheSession().link.ports.SetOverride(2, "emu:QD517-1,fast");
  Choose(MENUBAR_COM2);
  EXPECT_EQ(runtime::CurrentStatus().port, "COM2: demo device");
  Choose(MENUBAR_COM1);
}

}  // namespace
}  // namespace xfertest
