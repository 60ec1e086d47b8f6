// The status bar after the transfers: what just happened, in the words of
// the current language, and the device's password protection after a
// receive.
#include <gtest/gtest.h>

#include <string>

#include "model/konfig.h"
#include "model/memmap.h"
#include "model/options.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "support/xfer_fixture.h"

using namespace ids;

namespace xfertest {
namespace {

namespace mem = model::mem;
namespace ui = runtime::ui;

std::string StatusField(int field) {
  std::string text = "(none)";
  EXPECT_EQ(ui::GetStatusBarText(shell::BkgndPanel, field, &text), 0);
  return text;
}

constexpr int kMessage = 0;
constexpr int kProtection = 3;

TEST_F(XferTest, ReceiveSaysWhereFromAndWhetherTheDeviceIsProtected) {
  struct Case {
    uint16_t flags;
    const char* protection;
  };
  for (const Case c :
       {Case{mem::kPasswordOn, "Password protection on"}, Case{0, "Password protection off"}}) {
    emulator::MemoryImage m = Factory("QD517-1");
    m[mem::FunctionFlags] = static_cast<uint16_t>((m[mem::FunctionFlags] & 0x0FFF) | c.flags);
    UseDevice(Line::InProcess, m);
    model::Kept = model::Save;  // nothing to ask about before the receive
    Choose(MENUBAR_RECEIVE);
    EXPECT_EQ(StatusField(kMessage), "Configuration received from the device on COM1");
    EXPECT_EQ(StatusField(kProtection), c.protection);
  }
}

TEST_F(XferTest, SendSaysWhatReachedTheDevice) {
  UseDevice(Line::InProcess, Factory("QD517-1"));
  Choose(MENUBAR_SEND);
  EXPECT_EQ(StatusField(kMessage), "Configuration sent to the device on COM1; device restarted");
  // A declined warning stops the send before anything is written: the bar
  // must not keep saying that the configuration went out.
  model::TripSupport = 0;
  Choose(MENUBAR_SEND, {{"WARNINGBOX", WARNINGBOX_NO}});
  EXPECT_EQ(StatusField(kMessage), "Nothing was sent to the device on COM1");
  // A device that falls silent during the write: the configuration got there
  // only in part.
  model::TripSupport = 1;
  dev_->onFrame = [this](const emulator::QD517::Frame& f) {
    if (f.request[0] == 'W') dev_->SetSilent(true);
  };
  Choose(MENUBAR_SEND, std::vector<Answer>(5, Answer("ERRORBOX", ERRORBOX_OK)));
  dev_->onFrame = nullptr;
  dev_->SetSilent(false);
  EXPECT_EQ(StatusField(kMessage),
            "Configuration sent to the device on COM1 only in part; check the device");
}

TEST_F(XferTest, AFailedReceiveSaysNothingCame) {
  UseDevice(Line::InProcess, Factory("QD517-1"));
  dev_->SetSilent(true);
  model::Kept = model::Save;
  Choose(MENUBAR_RECEIVE, {{"ERRORBOX", ERRORBOX_OK}});
  dev_->SetSilent(false);
  EXPECT_EQ(StatusField(kMessage), "Nothing was received from the device on COM1");
  EXPECT_EQ(StatusField(kProtection), "");  // nothing is known about the device
}

}  // namespace
}  // namespace xfertest
