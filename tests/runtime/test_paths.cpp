#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/paths.h"
#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;

// A program folder laid out as an installed package has it:
// <root>/bin beside <root>/share/qd500nova.
class DataFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = qdtest::MakeTempDir("qd500-paths-");
    ASSERT_FALSE(root_.empty());
    fs::create_directories(root_ / "bin");
    fs::create_directories(root_ / "share" / "qd500nova");
    old_ = runtime::ProgramDir();
    runtime::SetProgramDir((root_ / "bin").string());
  }
  void TearDown() override {
    runtime::SetProgramDir(old_);
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  static void Touch(const fs::path& p) { std::ofstream(p) << "x"; }

  fs::path root_;
  std::string old_;
};

TEST_F(DataFiles, AreFoundBesideTheProgramFirstThenInItsShareFolder) {
  const fs::path beside = root_ / "bin" / "MainPan.uir";
  const fs::path shared = root_ / "share" / "qd500nova" / "MainPan.uir";
  // In neither place: the place beside the program is named.
  EXPECT_EQ(fs::path(runtime::DataFile("MainPan.uir")), beside);
  Touch(shared);
  // Compares the files themselves, since the returned path may be spelled differently from the
  // expected one.
  EXPECT_TRUE(fs::equivalent(runtime::DataFile("MainPan.uir"), shared));
  Touch(beside);
  EXPECT_EQ(fs::path(runtime::DataFile("MainPan.uir")), beside);
}

TEST_F(DataFiles, AFolderOfTheNameIsNoFile) {
  // A mere existence check would accept this folder; the lookup must pass over it and name the
  // place beside the program.
  fs::create_directory(root_ / "share" / "qd500nova" / "QD500eng.lwl");
  EXPECT_EQ(fs::path(runtime::DataFile("QD500eng.lwl")), root_ / "bin" / "QD500eng.lwl");
}

}  // namespace

namespace {

// What counts as installed decides where the settings go: a share folder of
// the program beside its bin folder, not a build folder or a portable copy.
TEST_F(DataFiles, TheShareFolderBesideBinMarksAnInstalledLayout) {
  EXPECT_TRUE(runtime::InstalledLayout());
  const fs::path build = root_ / "build" / "bin";
  fs::create_directories(build);
  Touch(build / "MainPan.uir");
  runtime::SetProgramDir(build.string());
  EXPECT_FALSE(runtime::InstalledLayout());
  // A file of that name is no folder of data files.
  fs::create_directories(root_ / "portable" / "share");
  Touch(root_ / "portable" / "share" / "qd500nova");
  runtime::SetProgramDir((root_ / "portable" / "bin").string());
  EXPECT_FALSE(runtime::InstalledLayout());
}

}  // namespace
