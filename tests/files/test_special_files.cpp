// Files that are not regular files, and a disk that is full. A named pipe
// in place of a configuration or settings file must be refused at once, not
// waited on; a full disk must be named as such and change nothing.
#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "files/configfile.h"
#include "files/support.h"
#include "model/message_ids.h"
#include "model/session.h"
#include "runtime/ini.h"
#include "runtime/textfile.h"
#include "support/no_block.h"
#include "support/session.h"

namespace {

using files::FileResult;
using filestest::ReadFile;
using filestest::WriteFile;
using testsupport::WithoutWaitingOn;

files::Titles Titles() {
  files::Titles t;
  t.fill("T");
  return t;
}

FileResult Store(const std::string& path, bool append) {
  return files::StoreConfig(path, append, testsupport::TheSession().edited, 1, Titles(), "50 Hz",
                            runtime::DateTime{2024, 3, 5, 9, 7, 1});
}

class SpecialFiles : public filestest::FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    files::InitNeueDatei(testsupport::TheSession());
    fifo_ = Path("pipe.qd5");
    ASSERT_EQ(::mkfifo(fifo_.c_str(), 0600), 0);
  }
  bool StillAPipe() const {
    struct stat st {};
    return ::stat(fifo_.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
  }
  std::string fifo_;
};

TEST_F(SpecialFiles, APipeIsNeitherReadNorWaitedOn) {
  std::vector<std::string> items{"kept"};
  EXPECT_EQ(WithoutWaitingOn(fifo_, [&] { return files::ListConfigs(fifo_, items); }),
            FileResult::NotAFile);
  EXPECT_EQ(items, std::vector<std::string>{"kept"});
  files::LoadedConfig loaded;
  EXPECT_EQ(WithoutWaitingOn(fifo_, [&] { return files::LoadConfig(fifo_, 0, loaded); }),
            FileResult::NotAFile);
  runtime::Ini ini;
  EXPECT_FALSE(WithoutWaitingOn(fifo_, [&] { return ini.ReadFile(fifo_); }));
  // The same for the text file itself, in each of its modes.
  for (auto mode : {runtime::TextFile::Mode::Read, runtime::TextFile::Mode::Truncate,
                    runtime::TextFile::Mode::Append}) {
    runtime::TextFile file;
    EXPECT_FALSE(WithoutWaitingOn(fifo_, [&] { return file.Open(fifo_, mode); }));
    EXPECT_EQ(file.Error(), runtime::platform::kNotRegularFile);
  }
}

TEST_F(SpecialFiles, APipeIsNeitherWrittenNorReplaced) {
  EXPECT_EQ(WithoutWaitingOn(fifo_, [&] { return Store(fifo_, false); }), FileResult::NotAFile);
  EXPECT_EQ(WithoutWaitingOn(fifo_, [&] { return Store(fifo_, true); }), FileResult::NotAFile);
  EXPECT_TRUE(StillAPipe());
}

TEST_F(SpecialFiles, ADeviceIsNotReadAsAFile) {
  std::vector<std::string> items;
  EXPECT_EQ(files::ListConfigs("/dev/zero", items), FileResult::NotAFile);
  EXPECT_EQ(Store("/dev/null", true), FileResult::NotAFile);
  // A folder stays what it was: a file that cannot be opened.
  EXPECT_EQ(files::ListConfigs(dir_, items), FileResult::CannotOpen);
}

// A tiny file system of its own, filled up. Mounting needs the rights of
// the system's administrator; without them the test is skipped.
class FullDisk : public filestest::FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    files::InitNeueDatei(testsupport::TheSession());
    disk_ = Path("disk");
    std::filesystem::create_directory(disk_);
    if (::mount("tmpfs", disk_.c_str(), "tmpfs", 0, "size=64k") != 0)
      GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
    mounted_ = true;
    // An old configuration file, then everything else filled.
    old_ = disk_ + "/old.qd5";
    ASSERT_EQ(Store(old_, false), FileResult::Ok);
    // Blank lines up to a whole page, so that an append needs a new one.
    oldBytes_ = ReadFile(old_);
    while (oldBytes_.size() % 4096 != 0) oldBytes_ += oldBytes_.size() % 4096 == 4095 ? " " : "\n";
    WriteFile(old_, oldBytes_);
    runtime::TextFile fill;
    ASSERT_TRUE(fill.Open(disk_ + "/fill", runtime::TextFile::Mode::Truncate));
    const std::string block(4096, 'x');
    while (fill.Write(block) && fill.Flush()) {
    }
    fill.Close();
    ASSERT_EQ(fill.Error(), ENOSPC);
  }
  void TearDown() override {
    if (mounted_) ::umount2(disk_.c_str(), MNT_DETACH);
    FilesTest::TearDown();
  }
  std::string disk_, old_, oldBytes_;
  bool mounted_ = false;
};

TEST_F(FullDisk, SavingAndAppendingSayTheDiskIsFullAndChangeNothing) {
  EXPECT_EQ(Store(old_, false), FileResult::DiskFull);
  EXPECT_EQ(Store(old_, true), FileResult::DiskFull);
  EXPECT_EQ(Store(disk_ + "/new.qd5", false), FileResult::DiskFull);
  EXPECT_EQ(ReadFile(old_), oldBytes_);
  EXPECT_FALSE(std::filesystem::exists(disk_ + "/new.qd5"));
  // The error popup names the full disk, not a file that cannot be opened.
  files::ReportFailure(testsupport::TheSession().link.popups, FileResult::DiskFull);
  ASSERT_EQ(popups_.errors.size(), 1u);
  EXPECT_EQ(popups_.errors[0].kind, 6);
  EXPECT_EQ(popups_.errors[0].number, model::kMsgDiskFull);
}

}  // namespace
