#pragma once
// Pieces the file and command-line tests share: a temporary directory that
// also serves as the program directory, whole-file reads and writes, a popup
// recorder, and the option defaults of a fresh start.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "files/settings.h"
#include "link/kommun.h"
#include "model/options.h"
#include "model/session.h"
#include "runtime/clock.h"
#include "runtime/paths.h"
#include "runtime/popup.h"
#include "runtime/ports.h"
#include "support/files.h"
#include "support/popups.h"
#include "support/program.h"
#include "support/session.h"

namespace filestest {

using testsupport::ReadFile;
using testsupport::WriteFile;

using testsupport::RecordingPopups;

// Each test gets its own directory as the program directory (and a folder
// in it as the user's configuration folder), the option
// defaults of a fresh start and a fixed clock.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetProgram();
    std::string pattern = (std::filesystem::temp_directory_path() / "qd500-files-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    runtime::SetProgramDir(dir_);
    oldUserConfig_ = runtime::UserConfigDir();
    runtime::SetUserConfigDir(Path("user-config"));
    testsupport::TheSession().link.ports = {};
    runtime::FixClock(kWhen);
    testsupport::TheSession().link.popups = &popups_;
  }
  void TearDown() override {
    testsupport::TheSession().link.popups = nullptr;
    runtime::SetUserConfigDir(oldUserConfig_);
    runtime::ReleaseClock();
    testsupport::TheSession().link.ports = {};
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  static constexpr runtime::DateTime kWhen{2024, 3, 5, 9, 7, 1};
  std::string dir_;
  std::string oldUserConfig_;
  RecordingPopups popups_;
};

}  // namespace filestest
