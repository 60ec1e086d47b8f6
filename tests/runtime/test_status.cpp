// The status fields' view: shown every change to the one view installed,
// with the data it was installed with, and taken away only by its owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/status.h"

namespace {

struct Seen {
  std::string message;
  void* data;
};
std::vector<Seen> seen;

void Record(const runtime::StatusFields& f, void* data) {
  seen.push_back({f.message, data});
}

class StatusView : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime::SetStatusView(nullptr, nullptr);
    runtime::ResetStatus();
    seen.clear();
  }
  void TearDown() override { runtime::SetStatusView(nullptr, nullptr); }
  int mine = 0, other = 0;
};

TEST_F(StatusView, TheViewIsHandedItsDataAndGoesOnlyWithItsOwner) {
  runtime::SetStatusView(&Record, &mine);
  ASSERT_EQ(seen.size(), 1u);  // shown at once
  EXPECT_EQ(seen[0].data, &mine);
  runtime::StatusMessage("one");
  runtime::ForgetStatusView(&other);  // not the owner: the view stays
  runtime::StatusMessage("two");
  runtime::ForgetStatusView(&mine);
  runtime::StatusMessage("three");  // nobody to show it to
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1].message, "one");
  EXPECT_EQ(seen[2].message, "two");
  EXPECT_EQ(seen[2].data, &mine);
  EXPECT_EQ(runtime::CurrentStatus().message, "three");  // still kept
}

}  // namespace
